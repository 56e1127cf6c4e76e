// The NPC sheet's editing: its attribute block with the general categories, its four tracks,
// its free-text traits with their rules-data menus, and the portrait. Health, willpower,
// the portrait and the title go through the shared trait editor; the rating clicks are the
// NPC's own, since every NPC row (attributes included) may be cleared to 0 and no derived
// trait follows an attribute here.

#include "sheets/npc/NPCSheetWindow.h"

#include "data/EditStyledField.h"
#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/HealthDamage.h"
#include "sheets/common/core/MeritMenus.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextCursor>

#include <algorithm>

namespace {

constexpr int AttributeRows = 3;
constexpr int HealthBoxes = 25;

const char* const CaptionArrays[AttributeRows] = {"PowerText", "FinesseText", "ResistanceText"};
const char* const NineCaptions[AttributeRows] = {"Intelligence", "Wits", "Resolve"};
const char* const GeneralCaptions[AttributeRows] = {"Power", "Finesse", "Resistance"};

// The mean of three ratings to the nearest whole number: a sum of whole numbers divided by
// three never ends in a half. Worked in 64 bits so ratings read from a file cannot overflow.
int roundedMean(int a, int b, int c)
{
    const long long sum = static_cast<long long>(a) + b + c;
    const long long q = sum >= 0 ? (sum + 1) / 3 : -((-sum + 1) / 3);
    return static_cast<int>(q);
}

}  // namespace

// ===== rows ====================================================================================

const traits::RowLayout& NPCSheetWindow::tenDotRow()
{
    static const traits::RowLayout row{10};
    return row;
}

// The 25-position rows take their fourth gap off only past 255, and the spendable-trait
// boxes measure theirs from 125 and 190: the rows were laid out by hand.
const traits::RowLayout& NPCSheetWindow::healthRow()
{
    static const traits::RowLayout row = [] {
        traits::RowLayout r{25};
        r.gapThresholds = {60, 120, 180, 255};
        return r;
    }();
    return row;
}

const traits::RowLayout& NPCSheetWindow::stBoxRow()
{
    static const traits::RowLayout row = [] {
        traits::RowLayout r{25};
        r.gapThresholds = {60, 125, 190, 255};
        return r;
    }();
    return row;
}

const traits::RowLayout& NPCSheetWindow::willpowerRow()
{
    static const traits::RowLayout row{20};
    return row;
}

sheets::TraitLine NPCSheetWindow::npcTraits()
{
    sheets::TraitLine t;
    t.health = &chHealth;
    t.healthDamage = std::span<int>(chHealthDamage).first(HealthBoxes);
    t.willpower = &chWillpower;
    t.willpowerSpent = chWillpowerSpent;
    t.picture = &chPic;
    t.healthDots = healthRow();
    t.willpowerDots = willpowerRow();
    t.rowsPage = -1;
    return t;
}

// A click on a dot row: the first dot clears a rating of exactly 1, any other sets its own
// number. Every click marks the sheet, also one that leaves the rating as it was.
bool NPCSheetWindow::rateRow(int& rating, const traits::RowLayout& layout, int x)
{
    rating = traits::clickDot({layout, traits::FirstDot::ClearsOne}, rating, x).rating;
    modified = true;
    return false;
}

// ===== attributes ==============================================================================

void NPCSheetWindow::DrawMentalAttributeDots(int row)
{
    if (row >= 0 && row < AttributeRows)
        traits::drawDotRow(traitEditor.canvas("MentalAttributeDot", row), tenDotRow(), chMentalAttributes[row]);
}

void NPCSheetWindow::DrawPhysicalAttributeDots(int row)
{
    if (row >= 0 && row < AttributeRows)
        traits::drawDotRow(traitEditor.canvas("PhysicalAttributeDot", row), tenDotRow(), chPhysicalAttributes[row]);
}

void NPCSheetWindow::DrawSocialAttributeDots(int row)
{
    if (row >= 0 && row < AttributeRows)
        traits::drawDotRow(traitEditor.canvas("SocialAttributeDot", row), tenDotRow(), chSocialAttributes[row]);
}

bool NPCSheetWindow::MentalAttributeDot_MouseDown(int row, int x, int)
{
    if (row < 0 || row >= AttributeRows)
        return false;
    rateRow(chMentalAttributes[row], tenDotRow(), x);
    DrawMentalAttributeDots(row);
    return false;
}

bool NPCSheetWindow::PhysicalAttributeDot_MouseDown(int row, int x, int)
{
    if (row < 0 || row >= AttributeRows)
        return false;
    rateRow(chPhysicalAttributes[row], tenDotRow(), x);
    DrawPhysicalAttributeDots(row);
    return false;
}

bool NPCSheetWindow::SocialAttributeDot_MouseDown(int row, int x, int)
{
    if (row < 0 || row >= AttributeRows)
        return false;
    rateRow(chSocialAttributes[row], tenDotRow(), x);
    DrawSocialAttributeDots(row);
    return false;
}

void NPCSheetWindow::UseGeneralCheck_Action()
{
    ToggleGeneralAttributes();
    modified = true;
}

void NPCSheetWindow::ToggleGeneralAttributes()
{
    const auto* check = findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"));
    const bool general = check && check->isChecked();
    for (int i = 0; i < AttributeRows; ++i) {
        if (general) {
            chMentalAttributes[i] = roundedMean(chMentalAttributes[i], chPhysicalAttributes[i], chSocialAttributes[i]);
            chPhysicalAttributes[i] = chSocialAttributes[i] = 0;
        } else {
            chPhysicalAttributes[i] = chSocialAttributes[i] = chMentalAttributes[i];
        }
    }
    for (int i = 0; i < AttributeRows; ++i) {
        DrawMentalAttributeDots(i);
        DrawPhysicalAttributeDots(i);
        DrawSocialAttributeDots(i);
    }
    showGeneralView(general);
}

// Only the tab panel shows and hides page controls: the columns folded away are hidden on
// purpose there, so choosing a page again never brings them back.
void NPCSheetWindow::showGeneralView(bool general)
{
    auto* tabs = findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    for (int row = 0; row < AttributeRows; ++row) {
        if (auto* caption = findControl<QLabel>(QLatin1String(CaptionArrays[row]), 0))
            caption->setText(QLatin1String(general ? GeneralCaptions[row] : NineCaptions[row]));
    }
    if (!tabs)
        return;
    for (int column = 1; column < AttributeRows; ++column)
        for (const char* name : CaptionArrays)
            if (QWidget* caption = control(QLatin1String(name), column))
                tabs->setControlHidden(caption, general);
    for (int row = 0; row < AttributeRows; ++row)
        for (const char* name : {"PhysicalAttributeDot", "SocialAttributeDot"})
            if (QWidget* dots = control(QLatin1String(name), row))
                tabs->setControlHidden(dots, general);
}

// ===== tracks ==================================================================================

void NPCSheetWindow::DrawSADots() { traits::drawDotRow(traitEditor.canvas("SADotsCanvas"), tenDotRow(), chSAAbility); }
void NPCSheetWindow::DrawSTDots() { traits::drawDotRow(traitEditor.canvas("STDotsCanvas"), healthRow(), chSpendableTraits); }

void NPCSheetWindow::DrawSTSpent()
{
    traits::drawSpentBoxes(traitEditor.canvas("STCanvas"), healthRow(), chSpendableTraits,
                           std::span<const bool>(chSpendableTraitsSpent).first(HealthBoxes));
}

void NPCSheetWindow::drawAll()
{
    for (int row = 0; row < AttributeRows; ++row) {
        DrawMentalAttributeDots(row);
        DrawPhysicalAttributeDots(row);
        DrawSocialAttributeDots(row);
    }
    DrawSADots();
    DrawSTDots();
    DrawSTSpent();
    DrawHealthDots();
    DrawHealth();
    DrawWillpowerDots();
    DrawWillpowerSpent();
}

bool NPCSheetWindow::HealthDotsCanvas_MouseDown(int x, int)
{
    rateRow(chHealth, healthRow(), x);
    DrawHealthDots();
    DrawHealth();
    return false;
}

// A plain click cycles one shown box in place; the contextual click belongs to the damage
// menu. A shown box marks the sheet even when its cell holds no kind of damage.
bool NPCSheetWindow::HealthCanvas_MouseDown(int x, int)
{
    if (isContextualClick())
        return false;
    const int box = healthRow().indexAt(x);
    if (box < 0 || box >= traits::shownBoxes(chHealth, healthRow().positions, HealthBoxes))
        return false;
    traits::cycleDamageBox(std::span<int>(chHealthDamage).first(HealthBoxes), healthRow(), chHealth, box);
    DrawHealth();
    modified = true;
    return false;
}

bool NPCSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendDamageMenu(base);
    return true;
}

// The health arithmetic works on the 25 boxes the track has, so with a Health above 21 no
// mark is cut off; a choice that changes the track is a change to the character.
bool NPCSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return true;
}

bool NPCSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int)
{
    rateRow(chWillpower, willpowerRow(), x);
    DrawWillpowerDots();
    DrawWillpowerSpent();
    return false;
}

bool NPCSheetWindow::SADotsCanvas_MouseDown(int x, int)
{
    rateRow(chSAAbility, tenDotRow(), x);
    DrawSADots();
    return false;
}

bool NPCSheetWindow::STDotsCanvas_MouseDown(int x, int)
{
    rateRow(chSpendableTraits, healthRow(), x);
    DrawSTDots();
    DrawSTSpent();
    return false;
}

// Only a drawn box flips, as on every other pool: a mark past the rating would change
// unseen. The boxes keep their own gap thresholds.
bool NPCSheetWindow::STCanvas_MouseDown(int x, int)
{
    if (traits::toggleSpentBox(std::span<bool>(chSpendableTraitsSpent).first(HealthBoxes), stBoxRow(),
                               chSpendableTraits, stBoxRow().indexAt(x))) {
        DrawSTSpent();
        modified = true;
    }
    return false;
}

// ===== text traits =============================================================================

void NPCSheetWindow::SAField_TextChange() { modified = true; }
void NPCSheetWindow::STField_TextChange() { modified = true; }
void NPCSheetWindow::SizeField_TextChange() { modified = true; }
void NPCSheetWindow::MoralityField_TextChange() { modified = true; }
void NPCSheetWindow::SkillsField_TextChange() { modified = true; }
void NPCSheetWindow::MeritsField_TextChange() { modified = true; }
void NPCSheetWindow::PowersField_TextChange() { modified = true; }

namespace {

// The Edit items and the Format submenu act on the field under the pointer.
void beginFieldMenu(QWidget* field, platform::MenuItem& base)
{
    if (field)
        field->setFocus(Qt::MouseFocusReason);
    traits::appendEditFormatMenu(base);
}

QStringList sortedIgnoringCase(QStringList names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

}  // namespace

bool NPCSheetWindow::SkillsField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    beginFieldMenu(control(QStringLiteral("SkillsField")), base);
    if (!Data::skilldata)
        return true;
    for (const char* type : {"Mental", "Physical", "Social"}) {
        QStringList names;
        for (const xml::XmlNode& skill : Data::skilldata->xql(QStringLiteral("//skill[@type=$t]"), {{QStringLiteral("t"), QLatin1String(type)}}))
            names << skill.attribute(QStringLiteral("name"));
        base.append(sheets::submenuOf(QStringLiteral("Add %1 Skill").arg(QLatin1String(type)), names));
    }
    return true;
}

bool NPCSheetWindow::MeritsField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    beginFieldMenu(control(QStringLiteral("MeritsField")), base);
    try {
        if (Data::wodmeritdata)
            sheets::appendMeritMenu(base, *Data::wodmeritdata);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return true;
}

// Power types as the rules data spells them, each once (compared ignoring case, the first
// spelling kept), sorted; a type is matched as a value, so any character in it works.
bool NPCSheetWindow::PowersField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    beginFieldMenu(control(QStringLiteral("PowersField")), base);
    if (!Data::numinadata)
        return true;
    try {
        QStringList types;
        for (const xml::XmlNode& power : Data::numinadata->xql(QStringLiteral("//power"))) {
            const QString type = power.attribute(QStringLiteral("type"));
            if (!types.contains(type, Qt::CaseInsensitive))
                types << type;
        }
        for (const QString& type : sortedIgnoringCase(types)) {
            QStringList names;
            for (const xml::XmlNode& power : Data::numinadata->xql(QStringLiteral("//power[@type=$t]"), {{QStringLiteral("t"), type}}))
                names << power.attribute(QStringLiteral("name"));
            base.append(sheets::submenuOf(type, sortedIgnoringCase(names)));
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return true;
}

// A chosen name goes to the end of the field's text, after ", " when there is text already;
// the text's own styles stay as they were.
bool NPCSheetWindow::appendChosenName(const char* field, const platform::MenuItem& chosen)
{
    if (traits::runMenuBarEntry(chosen))
        return true;
    auto* edit = findControl<QTextEdit>(QLatin1String(field));
    if (!edit || chosen.text.isEmpty())
        return true;
    QTextCursor end(edit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(edit->document()->isEmpty() ? chosen.text : QStringLiteral(", ") + chosen.text);
    return true;
}

bool NPCSheetWindow::SkillsField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    if (traits::runMenuBarEntry(chosen))
        return true;
    platform::MenuItem skill(chosen.text + QStringLiteral(" 1"));
    return appendChosenName("SkillsField", skill);
}

bool NPCSheetWindow::MeritsField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    return appendChosenName("MeritsField", chosen);
}

bool NPCSheetWindow::PowersField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    return appendChosenName("PowersField", chosen);
}

// ===== portrait ================================================================================

void NPCSheetWindow::CharImageWell_Open() { traitEditor.portraitWellOpened(); }
void NPCSheetWindow::CharImageWell_DropObject(const sheets::DropItem& item, int) { traitEditor.pictureDropped(item); }
void NPCSheetWindow::ClearImageButton_Action() { traitEditor.clearImage(); }
void NPCSheetWindow::CopyImageButton_Action() { traitEditor.copyImage(); }
