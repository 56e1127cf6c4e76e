// The Changeling sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Changeling arrays and
// settings: ten-dot attribute and skill rows under the Wyrd cap, twenty willpower dots, the
// Clarity ladder and nineteen merit rows. Wyrd, Glamour and the contract rows are the line's own.

#include "sheets/changeling/ChangelingSheetWindow.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/EquipmentAndPortraitHandlers.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

#include <QLabel>

namespace {

using sheets::TraitGroup;

constexpr int MeritRows = 19;
constexpr int ContractRows = 9;

}  // namespace

sheets::TraitLine ChangelingSheetWindow::changelingTraits()
{
    sheets::TraitLine t;
    t.mentalAttributes = chMentalAttributes;
    t.physicalAttributes = chPhysicalAttributes;
    t.socialAttributes = chSocialAttributes;
    t.mentalSkills = chMentalSkills;
    t.physicalSkills = chPhysicalSkills;
    t.socialSkills = chSocialSkills;
    t.health = &chHealth;
    t.healthDamage = chHealthDamage;
    t.willpower = &chWillpower;
    t.willpowerSpent = chWillpowerSpent;
    t.humanity = &chClarity;
    t.picture = &chPic;
    t.merits = chMerits;
    t.meritRows = MeritRows;
    t.meritData = &Data::ctlmeritdata;
    t.attributeDots = t.skillDots = traits::TenDots;
    t.willpowerDots = traits::TwentyDots;
    t.cap = [this] { return traits::powerStatCap(chWyrd); };
    t.moralityDefault = 7;
    t.rowsPage = 1;  // "Other Traits"
    t.drawPageRows = [this] {
        for (int i = 0; i < MeritRows; ++i)
            DrawMeritDots(i);
        for (int i = 0; i < ContractRows; ++i)
            DrawContractDots(i);
        UpdateContractsListBox();
    };
    t.pickerLine = QStringLiteral("Changeling");
    return t;
}

// ===== drawing =============================================================================

void ChangelingSheetWindow::DrawMentalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Mental, index); }
void ChangelingSheetWindow::DrawPhysicalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Physical, index); }
void ChangelingSheetWindow::DrawSocialAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Social, index); }
void ChangelingSheetWindow::DrawMentalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Mental, index); }
void ChangelingSheetWindow::DrawPhysicalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Physical, index); }
void ChangelingSheetWindow::DrawSocialSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Social, index); }
void ChangelingSheetWindow::DrawMeritDots(int index) { traitEditor.drawMerit(index); }
void ChangelingSheetWindow::DrawWillpowerDots() { traitEditor.drawWillpowerDots(); }
void ChangelingSheetWindow::DrawWillpowerSpent() { traitEditor.drawWillpowerSpent(); }
void ChangelingSheetWindow::DrawHealthDots() { traitEditor.drawHealthDots(); }
void ChangelingSheetWindow::DrawHealth() { traitEditor.drawHealth(); }
void ChangelingSheetWindow::DrawClarityDots() { traitEditor.drawLadder(); }

// The Wyrd row is drawn on every page; the cap it sets holds whenever it is drawn, so a read
// file's over-cap ratings are lowered too. The derived traits stay as they were.
void ChangelingSheetWindow::DrawWyrdDots()
{
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("WyrdCanvas")), traits::TenDots, chWyrd);
    traitEditor.lowerAboveCap();
}

// Marks beyond the pool stay as they are and show again once Wyrd grows the pool.
void ChangelingSheetWindow::DrawGlamour()
{
    traits::drawPool(findControl<platform::Canvas>(QStringLiteral("GlamourCanvas")), traits::poolSize(chWyrd),
                     chGlamourSpent);
}

void ChangelingSheetWindow::ShowSAstats()
{
    auto* info = findControl<QLabel>(QStringLiteral("InfoText"));
    if (!info || !Data::wodSAdata)
        return;
    try {
        if (const auto text = traits::advantageText(*Data::wodSAdata, QStringLiteral("wyrd"), chWyrd, traits::WyrdFields))
            info->setText(*text);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// ===== attributes, derived traits, tracks ==================================================

void ChangelingSheetWindow::TabPanel1_Change() { traitEditor.pageChanged(); }

bool ChangelingSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Mental, index, x);
}

bool ChangelingSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Physical, index, x);
}

bool ChangelingSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Social, index, x);
}

void ChangelingSheetWindow::SizeField_TextChange() { traitEditor.sizeChanged(); }
void ChangelingSheetWindow::InitiativeModField_TextChange() { modified = true; }
void ChangelingSheetWindow::ArmorField_TextChange() { modified = true; }
void ChangelingSheetWindow::DefenseField_TextChange() { modified = true; }
void ChangelingSheetWindow::SpeedField_TextChange() { modified = true; }
void ChangelingSheetWindow::ExperienceField_TextChange() { traitEditor.experienceChanged(); }

bool ChangelingSheetWindow::HealthDotsCanvas_MouseDown(int x, int) { return traitEditor.healthDotsClicked(x); }
bool ChangelingSheetWindow::HealthCanvas_MouseDown(int x, int) { return traitEditor.healthBoxClicked(x); }

bool ChangelingSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base, true);
    return false;
}

bool ChangelingSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return false;
}

bool ChangelingSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int) { return traitEditor.willpowerDotsClicked(x); }
bool ChangelingSheetWindow::WillpowerCanvas_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }
bool ChangelingSheetWindow::HMDotCanvas_MouseDown(int, int y) { return traitEditor.ladderClicked(y); }
void ChangelingSheetWindow::HMField_TextChange(int) { modified = true; }

// The first dot clears Wyrd only from 1; the new cap lowers what lies above it.
bool ChangelingSheetWindow::WyrdCanvas_MouseDown(int x, int)
{
    if (traitEditor.dotsLocked())
        return false;
    chWyrd = traits::clickDot(traits::PowerStatRow, chWyrd, x).rating;
    DrawWyrdDots();
    DrawGlamour();
    ShowSAstats();
    modified = true;
    return false;
}

// The pool stays usable while the dots are locked; a click where no box is drawn changes
// nothing.
bool ChangelingSheetWindow::GlamourCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chGlamourSpent, traits::poolSize(chWyrd), x, y)) {
        DrawGlamour();
        modified = true;
    }
    return false;
}

void ChangelingSheetWindow::WyrdCanvas_MouseEnter() { ShowSAstats(); }
void ChangelingSheetWindow::GlamourCanvas_MouseEnter() { ShowSAstats(); }

// ===== skills ==============================================================================

void ChangelingSheetWindow::MentalSkill_TextChange(int) { modified = true; }
void ChangelingSheetWindow::PhysicalSkill_TextChange(int) { modified = true; }
void ChangelingSheetWindow::SocialSkill_TextChange(int) { modified = true; }

void ChangelingSheetWindow::MentalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Mental, index); }
void ChangelingSheetWindow::PhysicalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Physical, index); }
void ChangelingSheetWindow::SocialSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Social, index); }

bool ChangelingSheetWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool ChangelingSheetWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool ChangelingSheetWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Social, index, base);
    return false;
}

bool ChangelingSheetWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool ChangelingSheetWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool ChangelingSheetWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

bool ChangelingSheetWindow::MentalSkillDot_MouseDown(int index, int x, int)
{
    return traitEditor.skillClicked(TraitGroup::Mental, index, x);
}

bool ChangelingSheetWindow::PhysicalSkillDot_MouseDown(int index, int x, int)
{
    return traitEditor.skillClicked(TraitGroup::Physical, index, x);
}

bool ChangelingSheetWindow::SocialSkillDot_MouseDown(int index, int x, int)
{
    return traitEditor.skillClicked(TraitGroup::Social, index, x);
}

// ===== merit rows ==========================================================================

void ChangelingSheetWindow::MeritField_TextChange(int) { modified = true; }
void ChangelingSheetWindow::MeritField_MouseEnter(int index) { traitEditor.showMeritPrereqs(index); }
void ChangelingSheetWindow::MeritDot_MouseEnter(int index) { traitEditor.showMeritPrereqs(index); }

bool ChangelingSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    traitEditor.meritMenu(base);
    return true;
}

bool ChangelingSheetWindow::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.meritMenuChosen(index, chosen);
    return true;
}

bool ChangelingSheetWindow::MeritDot_MouseDown(int index, int x, int) { return traitEditor.meritDotClicked(index, x); }

// ===== text traits =========================================================================

void ChangelingSheetWindow::NameField_TextChange() { traitEditor.nameChanged(); }
void ChangelingSheetWindow::PlayerField_TextChange() { modified = true; }
void ChangelingSheetWindow::ChronicleField_TextChange() { modified = true; }
void ChangelingSheetWindow::ConceptField_TextChange() { modified = true; }
void ChangelingSheetWindow::VirtuePopup_Change() { modified = true; }
void ChangelingSheetWindow::VicePopup_Change() { modified = true; }
void ChangelingSheetWindow::MotleyField_TextChange() { modified = true; }
void ChangelingSheetWindow::EntitlementField_TextChange() { modified = true; }
void ChangelingSheetWindow::SpentExperienceField_TextChange() { modified = true; }
void ChangelingSheetWindow::AgeField_TextChange() { modified = true; }
void ChangelingSheetWindow::ApparentAgeField_TextChange() { modified = true; }
void ChangelingSheetWindow::DoBField_TextChange() { modified = true; }
void ChangelingSheetWindow::TakenField_TextChange() { modified = true; }
void ChangelingSheetWindow::HairField_TextChange() { modified = true; }
void ChangelingSheetWindow::EyesField_TextChange() { modified = true; }
void ChangelingSheetWindow::RaceField_TextChange() { modified = true; }
void ChangelingSheetWindow::NationalityField_TextChange() { modified = true; }
void ChangelingSheetWindow::HeightField_TextChange() { modified = true; }
void ChangelingSheetWindow::WeightField_TextChange() { modified = true; }
void ChangelingSheetWindow::GenderField_TextChange() { modified = true; }

void ChangelingSheetWindow::EquipmentField_TextChange() { modified = true; }
void ChangelingSheetWindow::DerangementField_TextChange() { modified = true; }
void ChangelingSheetWindow::MoreContractsField_TextChange() { modified = true; }
void ChangelingSheetWindow::SeemingBlessingCurseField_TextChange() { modified = true; }
void ChangelingSheetWindow::MoreSkillsField_TextChange() { modified = true; }
void ChangelingSheetWindow::MoreMeritsField_TextChange() { modified = true; }
void ChangelingSheetWindow::LanguageField_TextChange() { modified = true; }
void ChangelingSheetWindow::FlawField_TextChange() { modified = true; }
void ChangelingSheetWindow::SpentOnField_TextChange() { modified = true; }
void ChangelingSheetWindow::AppearanceField_TextChange() { modified = true; }
void ChangelingSheetWindow::AlliesField_TextChange() { modified = true; }
void ChangelingSheetWindow::MentorField_TextChange() { modified = true; }
void ChangelingSheetWindow::ContactsField_TextChange() { modified = true; }
void ChangelingSheetWindow::ResourcesField_TextChange() { modified = true; }
void ChangelingSheetWindow::TokenField_TextChange() { modified = true; }
void ChangelingSheetWindow::RetainersField_TextChange() { modified = true; }
void ChangelingSheetWindow::HollowField_TextChange() { modified = true; }
void ChangelingSheetWindow::PledgesField_TextChange() { modified = true; }
void ChangelingSheetWindow::NotesField_TextChange() { modified = true; }
void ChangelingSheetWindow::HistoryField_TextChange() { modified = true; }

bool ChangelingSheetWindow::EquipmentField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EquipmentField", x, y); }
bool ChangelingSheetWindow::DerangementField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("DerangementField", x, y); }
bool ChangelingSheetWindow::MoreContractsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreContractsField", x, y); }
bool ChangelingSheetWindow::SeemingBlessingCurseField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SeemingBlessingCurseField", x, y); }
bool ChangelingSheetWindow::MoreSkillsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreSkillsField", x, y); }
bool ChangelingSheetWindow::MoreMeritsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreMeritsField", x, y); }
bool ChangelingSheetWindow::LanguageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LanguageField", x, y); }
bool ChangelingSheetWindow::FlawField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FlawField", x, y); }
bool ChangelingSheetWindow::SpentOnField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SpentOnField", x, y); }
bool ChangelingSheetWindow::AppearanceField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AppearanceField", x, y); }
bool ChangelingSheetWindow::AlliesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AlliesField", x, y); }
bool ChangelingSheetWindow::MentorField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MentorField", x, y); }
bool ChangelingSheetWindow::ContactsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ContactsField", x, y); }
bool ChangelingSheetWindow::ResourcesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ResourcesField", x, y); }
bool ChangelingSheetWindow::TokenField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("TokenField", x, y); }
bool ChangelingSheetWindow::RetainersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("RetainersField", x, y); }
bool ChangelingSheetWindow::HollowField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HollowField", x, y); }
bool ChangelingSheetWindow::PledgesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("PledgesField", x, y); }
bool ChangelingSheetWindow::NotesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("NotesField", x, y); }
bool ChangelingSheetWindow::HistoryField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HistoryField", x, y); }

// ===== weapons and armor ===================================================================

GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS(ChangelingSheetWindow)
