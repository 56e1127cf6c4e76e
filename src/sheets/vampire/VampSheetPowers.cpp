// The Vampire sheet's own traits: blood potency with its cap and vitae pool, clan,
// bloodline and covenant, the discipline rows, the devotions and rituals fields, and the
// Notes page lists with their pop-ups. The rules are shared (sheets/common/core); this file
// says which control is which.

#include "sheets/vampire/VampSheetWindow.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PowerInfoPopup.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/ClanRules.h"
#include "sheets/common/core/Disciplines.h"
#include "sheets/common/core/PowerStat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Taken from the class, so that the loop and the range test below follow the window when its
// number of rows changes.
constexpr int DisciplineRows = VampSheetWindow::DisciplineRows;
// Compared with the tab panel's value in TabPanel1_Change, so it has to be changed with the order
// of the pages.
constexpr int NotesPage = 5;

// Every handler that indexes chDisciplines with a number it was given asks this first. With nine
// rows, 0 and 8 pass, while -1 and 9 do not.
bool isDisciplineRow(int index) { return index >= 0 && index < DisciplineRows; }

// A missing control and an empty field give the same empty text, so callers need no null test but
// cannot tell the two apart. Without an index it looks for a control that stands alone.
QString lineText(const VampSheetWindow& w, const char* name, int index = sheets::NoIndex)
{
    const auto* field = w.findControl<QLineEdit>(QLatin1String(name), index);
    return field ? field->text() : QString();
}

// The clan is passed on by the name shown, not by its position in the popup, so the rules can look
// it up in the data.
QString clanText(const VampSheetWindow& w)
{
    const auto* popup = w.findControl<QComboBox>(QStringLiteral("ClanPopup"));
    return popup ? popup->currentText() : QString();
}

// Only the characters are returned, without their styles, with line breaks between paragraphs.
// That is all the Notes page needs to find devotions and rituals.
QString styledText(const VampSheetWindow& w, const char* name)
{
    const auto* field = w.findControl<QTextEdit>(QLatin1String(name));
    return field ? field->toPlainText() : QString();
}

// All hover texts of this file share the one InfoText label, so each replaces the last. If the
// label is missing, the text is dropped without a message.
void setHover(const VampSheetWindow& w, const QString& text)
{
    if (auto* info = w.findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(text);
}

// The handlers catch data errors themselves and end here, because Qt does not support exceptions
// that escape from a slot into its event handling.
void showXmlError(VampSheetWindow& w, const xml::XmlException& e)
{
    platform::MsgBox(e.displayText(), &w);
}

// The discipline rows as the rules see them: each row's text with its rating.
QList<sheets::RatedTrait> disciplineRows(const VampSheetWindow& w)
{
    // Empty rows are kept, so an entry's position in the list is still its row on the sheet.
    QList<sheets::RatedTrait> rows;
    for (int i = 0; i < DisciplineRows; ++i)
        rows.append({lineText(w, "DisciplineField", i), w.chDisciplines[static_cast<std::size_t>(i)]});
    return rows;
}

// Appended at the very end of the field with a cursor, in no style of its own, so the
// styles of what stands there stay.
void appendLine(const VampSheetWindow& w, const char* name, const QString& line)
{
    auto* field = w.findControl<QTextEdit>(QLatin1String(name));
    if (!field)
        return;
    // A cursor made from the document is separate from the field's own, so the user's selection is
    // neither used nor replaced by the text.
    QTextCursor cursor(field->document());
    cursor.movePosition(QTextCursor::End);
    // The text goes in as it is and no line break is added, so a caller that wants a new line has
    // to have the break in the text.
    cursor.insertText(line, QTextCharFormat());
}

}  // namespace

// The shared reset runs first, then potency is set before either drawing. DrawPotencyDots applies
// the cap that belongs to it, and DrawVitae takes the number of boxes from it.
void VampSheetWindow::NewCharacter()
{
    traitEditor.newCharacter();
    chBloodPotency = 1;
    DrawPotencyDots();
    DrawVitae();
}

// ===== blood potency and vitae =============================================================

bool VampSheetWindow::PotencyCanvas_MouseDown(int x, int)
{
    // Tested before anything is changed, so a click on a locked sheet leaves rating, drawing and
    // modified alone.
    if (traitEditor.dotsLocked())
        return false;
    // The new rating depends on the old one as well as on x, so both go in.
    chBloodPotency = traits::clickDot(traits::PowerStatRow, chBloodPotency, x).rating;
    DrawPotencyDots();
    // The pool grows or shrinks with potency, so the boxes have to be redrawn after each change of
    // the dots.
    DrawVitae();
    // The mouse is still over the canvas and will not enter it again, so the text for the new
    // rating has to be shown here.
    ShowSAstats();
    modified = true;
    return false;
}

// Drawing the row also holds every attribute and skill to the new cap; what it lowers stays
// lowered, and is no change of the player's (a file read in is held to its cap the same way).
void VampSheetWindow::DrawPotencyDots()
{
    // Drawing uses TenDots while clicks are measured with PowerStatRow, so the two layouts have to
    // agree on where the dots stand.
    traits::drawDotRow(traitEditor.canvas("PotencyCanvas"), traits::TenDots, chBloodPotency);
    traitEditor.lowerAboveCap();
}

void VampSheetWindow::DrawVitae()
{
    // The size of the pool is worked out anew at each drawing and not stored. The state to keep is
    // potency and the spent marks.
    traits::drawPool(traitEditor.canvas("VitaeCanvas"), traits::poolSize(chBloodPotency), chVitaeSpent);
}

// Spending vitae stays live on a locked sheet; a click where no box is drawn changes nothing.
bool VampSheetWindow::VitaeCanvas_MouseDown(int x, int y)
{
    // The size passed here is the one DrawVitae uses, so the boxes that react are those on screen.
    // Redrawing and marking the sheet as changed wait for a click that did toggle a box.
    if (traits::togglePoolBox(chVitaeSpent, traits::poolSize(chBloodPotency), x, y)) {
        DrawVitae();
        modified = true;
    }
    return false;
}

// Both canvases show the same text, since the vitae pool follows from blood potency.
void VampSheetWindow::PotencyCanvas_MouseEnter() { ShowSAstats(); }
void VampSheetWindow::VitaeCanvas_MouseEnter() { ShowSAstats(); }

void VampSheetWindow::ShowSAstats()
{
    // Without the rules document the label keeps what it showed before.
    if (!Data::wodSAdata)
        return;
    try {
        // No text for this rating also leaves the label as it is instead of clearing it.
        if (const auto text = traits::advantageText(*Data::wodSAdata, QStringLiteral("bloodpotency"), chBloodPotency,
                                                    traits::BloodPotencyFields))
            setHover(*this, *text);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

// ===== clan, bloodline and covenant ========================================================

void VampSheetWindow::ClanPopup_Change() { UpdateWeakness(); }
void VampSheetWindow::ClanPopup_MouseEnter() { UpdateDisciplineList(); }

// The clan's weakness and the bloodline's replace whatever the field held; while a file is
// read, its own weakness text stands.
void VampSheetWindow::UpdateWeakness()
{
    // Leaving here also skips the last line, so while a file is read this method does not mark the
    // sheet as changed.
    if (App::instance()->loading || !Data::clanbloodlinedata)
        return;
    try {
        // Having no value and having an empty text differ: the first leaves the field alone, the
        // second clears it.
        const auto weakness = sheets::weaknessText(*Data::clanbloodlinedata, clanText(*this), lineText(*this, "BloodlineField"));
        if (weakness)
            if (auto* field = findControl<QTextEdit>(QStringLiteral("WeaknessField")))
                field->setPlainText(*weakness);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
        // The field was not rewritten, so the failed lookup does not mark the sheet as changed
        // either.
        return;
    }
    modified = true;
}

// Serves both the clan popup and a filled bloodline field, so the two show the same line for the
// same clan and bloodline.
void VampSheetWindow::UpdateDisciplineList()
{
    if (!Data::clanbloodlinedata)
        return;
    try {
        // The line is shown without a test, unlike the covenant and discipline hovers, so an empty
        // result would clear the label.
        setHover(*this, sheets::disciplineListLine(*Data::clanbloodlinedata, clanText(*this),
                                                   lineText(*this, "BloodlineField")));
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

void VampSheetWindow::BloodlineField_TextChange()
{
    // Runs for each change of the text, so a name is looked up while it is still being typed.
    UpdateWeakness();
    modified = true;
}

void VampSheetWindow::BloodlineField_MouseEnter()
{
    if (lineText(*this, "BloodlineField").isEmpty())
        setHover(*this, sheets::bloodlineHover(*Data::clanbloodlinedata, clanText(*this), QString()));
    else
        UpdateDisciplineList();
}

bool VampSheetWindow::BloodlineField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (!Data::clanbloodlinedata)
        return false;
    try {
        // The menu is built for the clan now shown, so it has to be made afresh each time it
        // opens.
        sheets::appendBloodlineMenu(base, *Data::clanbloodlinedata, clanText(*this));
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
        // The error may come halfway through, so entries already added are removed instead of
        // showing part of a menu.
        base.children.clear();
    }
    return false;
}

bool VampSheetWindow::BloodlineField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    // Setting the text raises the field's change signal, and BloodlineField_TextChange then
    // updates the weakness and marks the sheet as changed. Choosing the name already there raises
    // no signal.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("BloodlineField")))
        field->setText(chosen.text);
    return false;
}

void VampSheetWindow::CovenantField_TextChange()
{
    // The text a file puts into the field is no edit by the player, so it must not mark the sheet
    // as changed.
    if (!App::instance()->loading)
        modified = true;
}

void VampSheetWindow::CovenantField_MouseEnter()
{
    if (!Data::covenantsdata)
        return;
    try {
        // A text the covenant data gives no hover for, such as a name half typed, leaves the label
        // as it was.
        if (const auto hover = sheets::covenantHover(*Data::covenantsdata, lineText(*this, "CovenantField")))
            setHover(*this, *hover);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

bool VampSheetWindow::CovenantField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (!Data::covenantsdata)
        return false;
    try {
        sheets::appendCovenantMenu(base, *Data::covenantsdata);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
        base.children.clear();
    }
    return false;
}

bool VampSheetWindow::CovenantField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    // The change signal raised by the new text is what marks the sheet as changed, just as with
    // typing.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("CovenantField")))
        field->setText(chosen.text);
    return false;
}

// ===== disciplines =========================================================================

void VampSheetWindow::DrawDisciplineDots(int index)
{
    // A row number out of range is ignored, so that it cannot read past the ratings.
    if (isDisciplineRow(index))
        traitEditor.drawPageRow("DisciplineDot", index, chDisciplines[static_cast<std::size_t>(index)]);
}

void VampSheetWindow::DisciplineField_TextChange(int) { modified = true; }
// The name and its dots show the same text, so the mouse may rest on either part of the row.
void VampSheetWindow::DisciplineField_MouseEnter(int index) { ShowDisciplineData(index); }
void VampSheetWindow::DisciplineDot_MouseEnter(int index) { ShowDisciplineData(index); }

void VampSheetWindow::ShowDisciplineData(int index)
{
    // The row is checked as well as the data, since the number comes from the control that was
    // entered.
    if (!isDisciplineRow(index) || !Data::disciplinedata)
        return;
    try {
        if (const auto hover = sheets::disciplineHover(*Data::disciplinedata, lineText(*this, "DisciplineField", index)))
            setHover(*this, *hover);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

// No cap and no prerequisite: a discipline's first dot clears only a rating of 1.
bool VampSheetWindow::DisciplineDot_MouseDown(int index, int x, int)
{
    // The range test has to come before the array is touched in the lines below.
    if (!isDisciplineRow(index) || traitEditor.dotsLocked())
        return false;
    // A reference, so that the result of the click lands in the array itself; a copy would leave
    // the row unchanged.
    int& rating = chDisciplines[static_cast<std::size_t>(index)];
    // With a rating of 1 a click on the first dot gives 0; with a rating of 3 the same click does
    // not clear the row.
    rating = traits::clickDot(traits::PowerRow, rating, x).rating;
    DrawDisciplineDots(index);
    modified = true;
    return false;
}

bool VampSheetWindow::DisciplineField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    // The menu draws on disciplines, clans and covenants together, so if one document is missing
    // there is no menu at all.
    if (!Data::disciplinedata || !Data::clanbloodlinedata || !Data::covenantsdata)
        return false;
    try {
        sheets::appendDisciplineMenu(base, *Data::disciplinedata, *Data::clanbloodlinedata, *Data::covenantsdata);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
        base.children.clear();
        return false;
    }
    return true;
}

bool VampSheetWindow::DisciplineField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    // The row number picks the field, so the chosen name goes into the row whose menu was opened.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("DisciplineField"), index))
        field->setText(chosen.text);
    return false;
}

// ===== the Other Traits and Notes pages ====================================================

namespace {

// The Notes page lists what the sheet names, as the page is chosen; nothing is kept.
void fillNotesLists(VampSheetWindow& w)
{
    auto* disciplines = w.findControl<sheets::ListBox>(QStringLiteral("DisciplinesListBox"));
    auto* devotions = w.findControl<sheets::ListBox>(QStringLiteral("DevotionsListBox"));
    auto* rituals = w.findControl<sheets::ListBox>(QStringLiteral("RitualsListBox"));
    // The lists are emptied before the test for data, so without the document they stand empty
    // instead of showing names from an earlier visit.
    for (sheets::ListBox* list : {disciplines, devotions, rituals})
        if (list)
            list->setRowCount(0);
    if (!Data::disciplinedata)
        return;
    try {
        const xml::XmlDocument& rules = *Data::disciplinedata;
        // A missing list is passed over, so the other two are still filled.
        const auto fill = [](sheets::ListBox* list, const QStringList& names) {
            if (list)
                for (const QString& name : names)
                    list->addRow(name);
        };
        // Disciplines come from the rows and their ratings, devotions and rituals from the free
        // text of their fields. Because each list is filled in turn, an error while the devotions
        // are looked up leaves the first list filled and the rituals empty.
        fill(disciplines, sheets::disciplinePowerList(rules, disciplineRows(w)));
        fill(devotions, sheets::devotionList(rules, styledText(w, "DevotionsField")));
        fill(rituals, sheets::ritualList(rules, styledText(w, "RitualsField")));
    } catch (const xml::XmlException& e) {
        showXmlError(w, e);
    }
}

}  // namespace

void VampSheetWindow::TabPanel1_Change()
{
    // The shared page change runs for every page, the lists only for the Notes page.
    traitEditor.pageChanged();
    const auto* tabs = findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // The lists are rebuilt each time the page is chosen, so a discipline changed on another page
    // shows up on the next visit.
    if (tabs && tabs->value() == NotesPage)
        fillNotesLists(*this);
}

// ===== devotions and rituals ===============================================================

void VampSheetWindow::DevotionsField_TextChange() { modified = true; }
void VampSheetWindow::RitualsField_TextChange() { modified = true; }

bool VampSheetWindow::DevotionsField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    // The edit and format entries come first and need no rules, so the field still has a menu when
    // the discipline data is missing.
    traits::appendEditFormatMenu(base);
    if (!Data::disciplinedata)
        return true;
    try {
        // The rows go in with their ratings and the bloodline by its text, as they stand when the
        // menu opens.
        sheets::appendDevotionMenus(base, *Data::disciplinedata, disciplineRows(*this), lineText(*this, "BloodlineField"));
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
        // This removes the edit and format entries as well, and false is returned, whereas the
        // rituals menu keeps what it has after an error.
        base.children.clear();
        return false;
    }
    return true;
}

bool VampSheetWindow::DevotionsField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    if (!Data::disciplinedata)
        return false;
    try {
        // The menu also holds edit and format entries, so the chosen text need not be a devotion.
        // Without a match neither the label nor the field is touched.
        const auto choice = sheets::devotionChoice(*Data::disciplinedata, chosen.text);
        if (!choice)
            return false;
        setHover(*this, choice->hover);
        // The insertion changes the field's text, so DevotionsField_TextChange marks the sheet as
        // changed, and no line here has to.
        appendLine(*this, "DevotionsField", choice->line);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
    return false;
}

bool VampSheetWindow::RitualsField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendEditFormatMenu(base);
    if (!Data::disciplinedata)
        return true;
    try {
        sheets::appendRitualMenus(base, *Data::disciplinedata, disciplineRows(*this));
    } catch (const xml::XmlException& e) {
        // Entries added before the error stay, and the menu is still offered, so editing and
        // formatting remain available.
        showXmlError(*this, e);
    }
    return true;
}

bool VampSheetWindow::RitualsField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    // The line is made from the entry's text alone, so no document is needed, unlike for a
    // devotion.
    appendLine(*this, "RitualsField", sheets::ritualLine(chosen.text));
    modified = true;
    return false;
}

QString VampSheetWindow::GetRituals(const QString& name)
{
    // The namespace has to be written out: inside this method the bare name would find the method
    // itself. Without data the answer is an empty text.
    return Data::disciplinedata ? sheets::GetRituals(*Data::disciplinedata, name) : QString();
}

// ===== power descriptions ==================================================================

namespace {

// Shared by the three lists of the Notes page. The list supplies only a name, so the kind has to
// say which sort of power to describe.
void describeSelected(VampSheetWindow& w, const char* listName, sheets::PowerKind kind)
{
    const auto* list = w.findControl<sheets::ListBox>(QLatin1String(listName));
    if (!list)
        return;
    // The topmost selected row.
    for (int row = 0; row < list->rowCount(); ++row) {
        // A cell may have no item, so that is tested before its selection is asked for.
        if (list->item(row, 0) && list->item(row, 0)->isSelected()) {
            sheets::showPowerInfo(Data::disciplinedata, kind, list->cell(row, 0), &w);
            // Stops after the first hit, so several selected rows still open one description. With
            // nothing selected, the loop ends without opening any.
            return;
        }
    }
}

}  // namespace

// List name and kind have to match, or a name from one list would be looked up as another sort of
// power.
void VampSheetWindow::DisciplinesListBox_DoubleClick() { describeSelected(*this, "DisciplinesListBox", sheets::PowerKind::Discipline); }
void VampSheetWindow::DevotionsListBox_DoubleClick() { describeSelected(*this, "DevotionsListBox", sheets::PowerKind::Devotion); }
void VampSheetWindow::RitualsListBox_DoubleClick() { describeSelected(*this, "RitualsListBox", sheets::PowerKind::Ritual); }
