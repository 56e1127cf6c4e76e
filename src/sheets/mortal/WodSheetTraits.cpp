// The mortal sheet's trait editing: dot rows, health and willpower tracks, the morality
// ladder, derived traits, skills with specialties, text traits, the weapon and armor lists
// and the portrait. The arithmetic and the drawing are shared with every sheet
// (sheets/common); this file only says which row is which.

#include "sheets/mortal/WodSheetWindow.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/PortraitWell.h"
#include "sheets/common/SpecialtyField.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/HealthDamage.h"
#include "sheets/common/core/TraitRules.h"
#include "windows/SelectWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int AttributeRows = 3;
constexpr int SkillRows = 8;
constexpr int MeritRows = 9;
constexpr int OtherTraitsPage = 1;

// Attribute cells in sheet order.
enum { Intelligence = 0, Wits = 1, Resolve = 2 };
enum { Strength = 0, Dexterity = 1, Stamina = 2 };
enum { Presence = 0, Manipulation = 1, Composure = 2 };

const QString NewWeapon = QStringLiteral("New Weapon");
const QString NewArmor = QStringLiteral("New Armor");
const QString NoPicture = QStringLiteral("Insufficient memory or no picture loaded.");

bool inRows(int index, int rows) { return index >= 0 && index < rows; }

bool dotsLocked(const WodSheetWindow& w)
{
    const auto* lock = w.findControl<QAbstractButton>(QStringLiteral("LockButton"));
    return lock && lock->isChecked();
}

bool showsOtherTraits(const WodSheetWindow& w)
{
    const auto* tabs = w.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    return tabs && tabs->value() == OtherTraitsPage;
}

platform::Canvas* canvas(const WodSheetWindow& w, const char* name, int index = sheets::NoIndex)
{
    return w.findControl<platform::Canvas>(QLatin1String(name), index);
}

void setFieldText(const WodSheetWindow& w, const char* name, int value)
{
    if (auto* field = w.findControl<QLineEdit>(QLatin1String(name)))
        field->setText(QString::number(value));
}

QString fieldText(const WodSheetWindow& w, const char* name, int index = sheets::NoIndex)
{
    const auto* field = w.findControl<QLineEdit>(QLatin1String(name), index);
    return field ? field->text() : QString();
}

// One skill group: its controls, its ratings and its drawing method.
struct SkillGroup {
    const char* label;
    const char* field;
    const char* dots;
    std::array<int, 9> WodSheetWindow::*ratings;
    void (WodSheetWindow::*draw)(int);
};

const SkillGroup Mental{"MentalSkillText", "MentalSkill", "MentalSkillDot", &WodSheetWindow::chMentalSkills,
                        &WodSheetWindow::DrawMentalSkillDots};
const SkillGroup Physical{"PhysicalSkillText", "PhysicalSkill", "PhysicalSkillDot", &WodSheetWindow::chPhysicalSkills,
                          &WodSheetWindow::DrawPhysicalSkillDots};
const SkillGroup Social{"SocialSkillText", "SocialSkill", "SocialSkillDot", &WodSheetWindow::chSocialSkills,
                        &WodSheetWindow::DrawSocialSkillDots};

QString skillCaption(const WodSheetWindow& w, const SkillGroup& g, int index)
{
    const auto* label = w.findControl<QLabel>(QLatin1String(g.label), index);
    return label ? label->text() : QString();
}

bool clickSkill(WodSheetWindow& w, const SkillGroup& g, int index, int x)
{
    if (!inRows(index, SkillRows) || dotsLocked(w))
        return false;
    int& rating = (w.*g.ratings)[static_cast<std::size_t>(index)];
    rating = traits::clickDot(traits::SkillRow, rating, x).rating;
    (w.*g.draw)(index);
    w.modified = true;
    return false;
}

void hoverSkill(const WodSheetWindow& w, const SkillGroup& g, int index)
{
    traits::showSpecialtyHover(w.findControl<QLabel>(QStringLiteral("InfoText")), skillCaption(w, g, index),
                               w.findControl<QLineEdit>(QLatin1String(g.field), index));
}

}  // namespace

// ===== drawing =============================================================================

void WodSheetWindow::DrawMentalAttributeDots(int index)
{
    if (inRows(index, AttributeRows))
        traits::drawDotRow(canvas(*this, "MentalAttributeDot", index), traits::FiveDots, chMentalAttributes[index]);
}

void WodSheetWindow::DrawPhysicalAttributeDots(int index)
{
    if (inRows(index, AttributeRows))
        traits::drawDotRow(canvas(*this, "PhysicalAttributeDot", index), traits::FiveDots, chPhysicalAttributes[index]);
}

void WodSheetWindow::DrawSocialAttributeDots(int index)
{
    if (inRows(index, AttributeRows))
        traits::drawDotRow(canvas(*this, "SocialAttributeDot", index), traits::FiveDots, chSocialAttributes[index]);
}

void WodSheetWindow::DrawMentalSkillDots(int index)
{
    if (inRows(index, SkillRows))
        traits::drawDotRow(canvas(*this, "MentalSkillDot", index), traits::FiveDots, chMentalSkills[index]);
}

void WodSheetWindow::DrawPhysicalSkillDots(int index)
{
    if (inRows(index, SkillRows))
        traits::drawDotRow(canvas(*this, "PhysicalSkillDot", index), traits::FiveDots, chPhysicalSkills[index]);
}

void WodSheetWindow::DrawSocialSkillDots(int index)
{
    if (inRows(index, SkillRows))
        traits::drawDotRow(canvas(*this, "SocialSkillDot", index), traits::FiveDots, chSocialSkills[index]);
}

// Merit and power rows, and the ladder, are drawn while "Other Traits" is shown; showing the
// page draws them all (TabPanel1_Change).
void WodSheetWindow::DrawMeritDots(int index)
{
    if (inRows(index, MeritRows) && showsOtherTraits(*this))
        traits::drawDotRow(canvas(*this, "MeritDot", index), traits::FiveDots, chMerits[index]);
}

void WodSheetWindow::DrawPowerDots(int index)
{
    if (inRows(index, MeritRows) && showsOtherTraits(*this))
        traits::drawDotRow(canvas(*this, "PowerDot", index), traits::FiveDots, chPowers[index]);
}

void WodSheetWindow::DrawWillpowerDots()
{
    traits::drawDotRow(canvas(*this, "WillpowerDotsCanvas"), traits::TenDots, chWillpower);
}

void WodSheetWindow::DrawHealthDots()
{
    traits::drawDotRow(canvas(*this, "HealthDotsCanvas"), traits::FifteenDots, chHealth);
}

void WodSheetWindow::DrawHealth()
{
    traits::drawHealthBoxes(canvas(*this, "HealthCanvas"), traits::FifteenDots, chHealth, chHealthDamage);
}

void WodSheetWindow::DrawWillpowerSpent()
{
    traits::drawSpentBoxes(canvas(*this, "WillpowerCanvas"), traits::TenDots, chWillpower, chWillpowerSpent);
}

void WodSheetWindow::DrawHumanityDots()
{
    if (showsOtherTraits(*this))
        traits::drawLadder(canvas(*this, "HMDotCanvas"), traits::MoralityLadder, chHumanity);
}

void WodSheetWindow::TabPanel1_Change()
{
    if (!showsOtherTraits(*this))
        return;
    DrawHumanityDots();
    for (int i = 0; i < MeritRows; ++i)
        DrawMeritDots(i);
    for (int i = 0; i < MeritRows; ++i)
        DrawPowerDots(i);
}

// ===== attributes and derived traits =======================================================

namespace {

void deriveWillpower(WodSheetWindow& w)
{
    w.chWillpower = traits::willpowerOf(w.chMentalAttributes[Resolve], w.chSocialAttributes[Composure]);
    w.DrawWillpowerDots();
    w.DrawWillpowerSpent();
}

void deriveHealth(WodSheetWindow& w)
{
    w.chHealth = traits::healthOf(w.chPhysicalAttributes[Stamina], traits::sizeFromText(fieldText(w, "SizeField")));
    w.DrawHealthDots();
    w.DrawHealth();
}

void deriveDefense(const WodSheetWindow& w)
{
    setFieldText(w, "DefenseField", traits::defenseOf(w.chPhysicalAttributes[Dexterity], w.chMentalAttributes[Wits]));
}

void deriveInitiative(const WodSheetWindow& w)
{
    setFieldText(w, "InitiativeModField",
                 traits::initiativeModOf(w.chPhysicalAttributes[Dexterity], w.chSocialAttributes[Composure]));
}

void deriveSpeed(const WodSheetWindow& w)
{
    setFieldText(w, "SpeedField", traits::speedOf(w.chPhysicalAttributes[Strength], w.chPhysicalAttributes[Dexterity]));
}

// Rates the clicked attribute; false when the click changes nothing (locked, no such row).
bool rateAttribute(WodSheetWindow& w, std::array<int, 4>& group, int index, int x)
{
    if (!inRows(index, AttributeRows) || dotsLocked(w))
        return false;
    group[static_cast<std::size_t>(index)] = traits::clickDot(traits::AttributeRow, group[index], x).rating;
    return true;
}

}  // namespace

bool WodSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    if (!rateAttribute(*this, chMentalAttributes, index, x))
        return false;
    DrawMentalAttributeDots(index);
    deriveWillpower(*this);
    deriveDefense(*this);
    modified = true;
    return false;
}

bool WodSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    if (!rateAttribute(*this, chPhysicalAttributes, index, x))
        return false;
    DrawPhysicalAttributeDots(index);
    deriveHealth(*this);
    deriveDefense(*this);
    deriveInitiative(*this);
    deriveSpeed(*this);
    modified = true;
    return false;
}

bool WodSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    if (!rateAttribute(*this, chSocialAttributes, index, x))
        return false;
    DrawSocialAttributeDots(index);
    deriveWillpower(*this);
    deriveInitiative(*this);
    modified = true;
    return false;
}

void WodSheetWindow::SizeField_TextChange()
{
    // A reader fills Size and Health from the file; Health must stay as the file has it.
    if (App::instance()->loading)
        return;
    deriveHealth(*this);
    modified = true;
}

void WodSheetWindow::InitiativeModField_TextChange() { modified = true; }
void WodSheetWindow::ArmorField_TextChange() { modified = true; }
void WodSheetWindow::DefenseField_TextChange() { modified = true; }
void WodSheetWindow::SpeedField_TextChange() { modified = true; }

void WodSheetWindow::ExperienceField_TextChange()
{
    if (auto* mirror = findControl<QLineEdit>(QStringLiteral("ExperienceField2")))
        mirror->setText(fieldText(*this, "ExperienceField"));
    modified = true;
}

// ===== health ==============================================================================

bool WodSheetWindow::HealthDotsCanvas_MouseDown(int x, int)
{
    if (dotsLocked(*this))
        return false;
    chHealth = traits::clickDot(traits::HealthRow, chHealth, x).rating;
    DrawHealthDots();
    DrawHealth();
    modified = true;
    return false;
}

// Damage boxes stay live on a locked sheet.
bool WodSheetWindow::HealthCanvas_MouseDown(int x, int)
{
    if (isContextualClick())
        return false;
    if (traits::cycleDamageBox(chHealthDamage, traits::FifteenDots, chHealth, traits::FifteenDots.indexAt(x))) {
        DrawHealth();
        modified = true;
    }
    return false;
}

bool WodSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendDamageMenu(base);
    return false;
}

bool WodSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    if (traits::applyDamageChoice(chHealthDamage, chHealth, chosen.text, [this] { DrawHealth(); }))
        modified = true;
    return false;
}

// ===== willpower ===========================================================================

bool WodSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int)
{
    if (dotsLocked(*this))
        return false;
    chWillpower = traits::clickDot(traits::WillpowerRow, chWillpower, x).rating;
    DrawWillpowerDots();
    DrawWillpowerSpent();
    modified = true;
    return false;
}

// Spending and regaining willpower stay live on a locked sheet.
bool WodSheetWindow::WillpowerCanvas_MouseDown(int x, int)
{
    if (traits::toggleSpentBox(chWillpowerSpent, traits::TenDots, chWillpower, traits::TenDots.indexAt(x))) {
        DrawWillpowerSpent();
        modified = true;
    }
    return false;
}

// ===== morality ============================================================================

bool WodSheetWindow::HMDotCanvas_MouseDown(int, int y)
{
    if (dotsLocked(*this))
        return false;
    chHumanity = traits::MoralityLadder.levelAt(y);
    DrawHumanityDots();
    modified = true;
    return false;
}

void WodSheetWindow::HMField_TextChange(int) { modified = true; }

// ===== skills ==============================================================================

void WodSheetWindow::MentalSkill_TextChange(int) { modified = true; }
void WodSheetWindow::PhysicalSkill_TextChange(int) { modified = true; }
void WodSheetWindow::SocialSkill_TextChange(int) { modified = true; }

void WodSheetWindow::MentalSkill_MouseEnter(int index) { hoverSkill(*this, Mental, index); }
void WodSheetWindow::PhysicalSkill_MouseEnter(int index) { hoverSkill(*this, Physical, index); }
void WodSheetWindow::SocialSkill_MouseEnter(int index) { hoverSkill(*this, Social, index); }

bool WodSheetWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traits::appendSpecialtyMenu(base, skillCaption(*this, Mental, index));
    return false;
}

bool WodSheetWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traits::appendSpecialtyMenu(base, skillCaption(*this, Physical, index));
    return false;
}

bool WodSheetWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traits::appendSpecialtyMenu(base, skillCaption(*this, Social, index));
    return false;
}

bool WodSheetWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traits::addSpecialty(findControl<QLineEdit>(QStringLiteral("MentalSkill"), index), chosen.text);
    return true;
}

bool WodSheetWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traits::addSpecialty(findControl<QLineEdit>(QStringLiteral("PhysicalSkill"), index), chosen.text);
    return true;
}

bool WodSheetWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traits::addSpecialty(findControl<QLineEdit>(QStringLiteral("SocialSkill"), index), chosen.text);
    return true;
}

bool WodSheetWindow::MentalSkillDot_MouseDown(int index, int x, int) { return clickSkill(*this, Mental, index, x); }
bool WodSheetWindow::PhysicalSkillDot_MouseDown(int index, int x, int) { return clickSkill(*this, Physical, index, x); }
bool WodSheetWindow::SocialSkillDot_MouseDown(int index, int x, int) { return clickSkill(*this, Social, index, x); }

// ===== text traits =========================================================================

void WodSheetWindow::NameField_TextChange()
{
    setWindowTitle(QStringLiteral("Mortal: ") + fieldText(*this, "NameField"));
    modified = true;
}

void WodSheetWindow::PlayerField_TextChange() { modified = true; }
void WodSheetWindow::ChronicleField_TextChange() { modified = true; }
void WodSheetWindow::ConceptField_TextChange() { modified = true; }
void WodSheetWindow::VirtuePopup_Change() { modified = true; }
void WodSheetWindow::VicePopup_Change() { modified = true; }
void WodSheetWindow::SpentExperienceField_TextChange() { modified = true; }
void WodSheetWindow::AgeField_TextChange() { modified = true; }
void WodSheetWindow::ApparentAgeField_TextChange() { modified = true; }
void WodSheetWindow::DoBField_TextChange() { modified = true; }
void WodSheetWindow::HairField_TextChange() { modified = true; }
void WodSheetWindow::EyesField_TextChange() { modified = true; }
void WodSheetWindow::RaceField_TextChange() { modified = true; }
void WodSheetWindow::NationalityField_TextChange() { modified = true; }
void WodSheetWindow::HeightField_TextChange() { modified = true; }
void WodSheetWindow::WeightField_TextChange() { modified = true; }
void WodSheetWindow::GenderField_TextChange() { modified = true; }

void WodSheetWindow::LanguageField_TextChange() { modified = true; }
void WodSheetWindow::FlawField_TextChange() { modified = true; }
void WodSheetWindow::DerangementField_TextChange() { modified = true; }
void WodSheetWindow::SpentOnField_TextChange() { modified = true; }
void WodSheetWindow::MorePowersField_TextChange() { modified = true; }
void WodSheetWindow::MoreSkillsField_TextChange() { modified = true; }
void WodSheetWindow::MoreMeritsField_TextChange() { modified = true; }
void WodSheetWindow::AppearanceField_TextChange() { modified = true; }
void WodSheetWindow::AlliesField_TextChange() { modified = true; }
void WodSheetWindow::MentorField_TextChange() { modified = true; }
void WodSheetWindow::ContactsField_TextChange() { modified = true; }
void WodSheetWindow::ResourcesField_TextChange() { modified = true; }
void WodSheetWindow::RetainersField_TextChange() { modified = true; }
void WodSheetWindow::EquipmentField_TextChange() { modified = true; }
void WodSheetWindow::NotesField_TextChange() { modified = true; }
void WodSheetWindow::HistoryField_TextChange() { modified = true; }

// A contextual click in a styled area offers the menu bar's Edit items and its Format menu.
namespace {
bool styledAreaMouseDown(WodSheetWindow& w, const char* field, int x, int y)
{
    if (w.isContextualClick())
        traits::popUpEditFormatMenu(w.control(QLatin1String(field)), QPoint(x, y));
    return false;
}
}  // namespace

bool WodSheetWindow::LanguageField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "LanguageField", x, y); }
bool WodSheetWindow::DerangementField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "DerangementField", x, y); }
bool WodSheetWindow::SpentOnField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "SpentOnField", x, y); }
bool WodSheetWindow::MorePowersField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "MorePowersField", x, y); }
bool WodSheetWindow::MoreSkillsField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "MoreSkillsField", x, y); }
bool WodSheetWindow::MoreMeritsField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "MoreMeritsField", x, y); }
bool WodSheetWindow::AppearanceField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "AppearanceField", x, y); }
bool WodSheetWindow::AlliesField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "AlliesField", x, y); }
bool WodSheetWindow::MentorField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "MentorField", x, y); }
bool WodSheetWindow::ContactsField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "ContactsField", x, y); }
bool WodSheetWindow::ResourcesField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "ResourcesField", x, y); }
bool WodSheetWindow::RetainersField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "RetainersField", x, y); }
bool WodSheetWindow::EquipmentField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "EquipmentField", x, y); }
bool WodSheetWindow::NotesField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "NotesField", x, y); }
bool WodSheetWindow::HistoryField_MouseDown(int x, int y) { return styledAreaMouseDown(*this, "HistoryField", x, y); }

bool WodSheetWindow::FlawField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendPasteSelectAllMenu(base);
    return true;
}

// ===== weapons and armor ===================================================================

namespace {
sheets::ListBox* list(const WodSheetWindow& w, const char* name)
{
    return w.findControl<sheets::ListBox>(QLatin1String(name));
}
}  // namespace

void WodSheetWindow::WeaponsList_Open() { traits::centreColumns(list(*this, "WeaponsList"), 1, 7); }
void WodSheetWindow::ArmorList_Open() { traits::centreColumns(list(*this, "ArmorList"), 1, 5); }

bool WodSheetWindow::WeaponsList_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendListMenu(base, NewWeapon);
    return false;
}

bool WodSheetWindow::ArmorList_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendListMenu(base, NewArmor);
    return false;
}

bool WodSheetWindow::WeaponsList_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traits::applyListMenuChoice(list(*this, "WeaponsList"), chosen.text, NewWeapon);
    return false;
}

bool WodSheetWindow::ArmorList_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traits::applyListMenuChoice(list(*this, "ArmorList"), chosen.text, NewArmor);
    return false;
}

bool WodSheetWindow::WeaponsList_CellClick(int row, int column, int, int)
{
    if (auto* l = list(*this, "WeaponsList"))
        l->editCell(row, column);
    return false;
}

bool WodSheetWindow::ArmorList_CellClick(int row, int column, int, int)
{
    if (auto* l = list(*this, "ArmorList"))
        l->editCell(row, column);
    return false;
}

bool WodSheetWindow::WeaponsList_CellKeyDown(int row, int column, const QString& key)
{
    return traits::walkOnTab(list(*this, "WeaponsList"), row, column, key);
}

bool WodSheetWindow::ArmorList_CellKeyDown(int row, int column, const QString& key)
{
    return traits::walkOnTab(list(*this, "ArmorList"), row, column, key);
}

// The list reports every change of its rows and cells, the picker's additions included.
void WodSheetWindow::WeaponsList_Change() { modified = true; }
void WodSheetWindow::ArmorList_Change() { modified = true; }

bool WodSheetWindow::WeaponsList_KeyDown(const QString& key) { return traits::removeOnKey(list(*this, "WeaponsList"), key); }
bool WodSheetWindow::ArmorList_KeyDown(const QString& key) { return traits::removeOnKey(list(*this, "ArmorList"), key); }

void WodSheetWindow::EquipmentSelectButton_Action()
{
    // Every press opens a new picker; the sheet keeps the newest.
    const auto* name = findControl<QLineEdit>(QStringLiteral("NameField"));
    EquipmentSelectWindow = SelectWindow::OpenFor(this, QStringLiteral("Wod"), name ? name->text() : QString());
    equipselectopen = true;
}

// ===== portrait ============================================================================

void WodSheetWindow::CharImageWell_Open()
{
    if (auto* well = findControl<sheets::PictureWell>(QStringLiteral("CharImageWell")))
        well->acceptDrops(true, traits::portraitFileExtensions());
}

// A drop that brings no readable picture leaves the portrait as it was.
void WodSheetWindow::CharImageWell_DropObject(const sheets::DropItem& item, int)
{
    const QImage dropped = traits::droppedPicture(item);
    if (dropped.isNull()) {
        platform::MsgBox(NoPicture, this);
        return;
    }
    chPic = dropped;
    DisplayImage();
    modified = true;
}

void WodSheetWindow::DisplayImage()
{
    auto* well = findControl<sheets::PictureWell>(QStringLiteral("CharImageWell"));
    const QImage fitted = well ? traits::fitToWell(chPic, well->size()) : QImage();
    if (fitted.isNull()) {
        platform::MsgBox(NoPicture, this);
        return;
    }
    well->setImage(fitted);
    chPic = fitted;
}

void WodSheetWindow::ClearImageButton_Action()
{
    if (auto* well = findControl<sheets::PictureWell>(QStringLiteral("CharImageWell")))
        well->setImage({});
    if (!chPic.isNull())
        modified = true;
    chPic = QImage();
}

void WodSheetWindow::CopyImageButton_Action()
{
    if (const auto* well = findControl<sheets::PictureWell>(QStringLiteral("CharImageWell")))
        traits::copyPicture(well->image());
}
