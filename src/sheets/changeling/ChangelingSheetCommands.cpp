// The Changeling line's settings of the shared commands, a new Changeling's starting values,
// and the first page's identity: seeming, kith and court.

#include "sheets/changeling/ChangelingSheetWindow.h"

#include "app/App.h"
#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/core/SeemingRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Supplies what the shared sheet code needs to know about this line and runs the seeming, kith and
// court controls. changelingLine() bundles the labels, file filter and popup sources, while
// NewCharacter() sets the starting Wyrd and redraws. A change of seeming, kith or court goes
// through UpdateBlessingCurse(), which reads the fields back and rewrites the notes. The menus and
// the court hover query the same Data::ctlseemingkithcourtdata, check it for null first, and turn
// an XML exception into a message box. Choosing a menu item just sets the field's text, and the
// change handler does the rest.
const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Seeming (+1 bonus Attribute; see p. 92)\r"
    "•Kith (optional)\r"
    "•Court\r"
    "•Wyrd 1 (May be increased with Merit points)\r"
    "•Contracts 5 (Two dots must be Seeming or Court Contracts, only one dot Goblin Contracts may be purchased.)\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human-sized Kindred\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Clarity = 7\r"
    "•Glamour =  1/2 total Glamour pool (rounded up)");

// Position of the tab that Event_Open() captions; it has to follow if tabs are added or moved
// ahead of that one.
constexpr int PledgesTab = 7;

}  // namespace

// changelingLine() runs while the base class is still being built, so it cannot rely on any member
// of this class.
ChangelingSheetWindow::ChangelingSheetWindow(QWidget* parent)
    : sheets::TraitSheet(QSize(885, 585), changelingLine(), parent)
{
    // Called from the body, where this class's members exist and C++ dispatches virtual calls to
    // this class's versions.
    construct();
}

ChangelingSheetWindow::~ChangelingSheetWindow() = default;

sheets::SheetLine ChangelingSheetWindow::changelingLine()
{
    using sheets::PopupFill;
    // Each popup carries the address of a Data pointer, not its present value, so data assigned
    // later is still seen. Seemings are searched for at any depth and ask for name attributes; the
    // other two use a fixed path and the default fill.
    return {
        .label = QStringLiteral("Changeling"),
        .dialogFilter = FileTypes::QelChangeling().dialogFilter(),
        .saveProblem = QStringLiteral("There was a problem saving the file. Please try again."),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = QStringLiteral("Changeling Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")},
                   {QStringLiteral("SeemingPopup"), &Data::ctlseemingkithcourtdata, QStringLiteral("//seeming"),
                    PopupFill::From::NameAttributes}},
    };
}

void ChangelingSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Changeling"));
}

void ChangelingSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    // The form takes a begin and end pointer pair, the end lying one past the last entry, so an
    // empty table is an empty range.
    buildForm(table.data(), table.data() + table.size(), formEvents());
}

void ChangelingSheetWindow::NewCharacter()
{
    // Set before the draws because both read it: DrawWyrdDots() also lowers ratings above the cap
    // this Wyrd gives, and DrawGlamour() sizes the pool from it.
    chWyrd = 1;
    DrawWyrdDots();
    DrawGlamour();
    traitEditor.newCharacter();
}

void ChangelingSheetWindow::Event_Open()
{
    // A form without this panel skips the caption but still runs the base handler.
    if (auto* tabs = findControl<sheets::TabPanel>(QStringLiteral("TabPanel1")))
        tabs->setCaption(PledgesTab, QStringLiteral("Pledges"));
    // Qualified with the base class so that its version runs; a plain call would re-enter this
    // function.
    sheets::CharacterSheet::Event_Open();
}

// ===== seeming, kith and court =============================================================

void ChangelingSheetWindow::UpdateBlessingCurse()
{
    // A file being read brings its own notes.
    if (App::instance()->loading || !Data::ctlseemingkithcourtdata)
        return;
    // If the lookup throws, setText has not run yet, so the field keeps its old notes and the
    // sheet is not marked here.
    try {
        const QString notes = sheets::blessingCurseText(*Data::ctlseemingkithcourtdata,
                                                        sheets::file::text(*this, QStringLiteral("SeemingPopup")),
                                                        sheets::file::text(*this, QStringLiteral("KithField")));
        // Replaces the field's whole text, including anything typed in by hand.
        sheets::file::setText(*this, QStringLiteral("SeemingBlessingCurseField"), sheets::NoIndex, notes);
        modified = true;
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void ChangelingSheetWindow::SeemingPopup_Change()
{
    UpdateBlessingCurse();
    // UpdateBlessingCurse() can leave before it sets modified, for instance when the data is
    // absent, so the change is marked here as well.
    modified = true;
}

void ChangelingSheetWindow::KithField_TextChange()
{
    UpdateBlessingCurse();
    modified = true;
}

// The court is not an input to the notes; a change here writes them again from the current seeming
// and kith.
void ChangelingSheetWindow::CourtField_TextChange()
{
    modified = true;
    UpdateBlessingCurse();
}

namespace {

void appendNames(platform::MenuItem& base, const QStringList& names)
{
    for (const QString& name : names)
        base.append(name);
}

}  // namespace

bool ChangelingSheetWindow::KithField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (!Data::ctlseemingkithcourtdata)
        return false;
    try {
        // The seeming is read each time the menu is built, so the list follows the popup's current
        // choice.
        appendNames(base, sheets::kithNames(*Data::ctlseemingkithcourtdata,
                                            sheets::file::text(*this, QStringLiteral("SeemingPopup"))));
    } catch (const xml::XmlException& e) {
        // Empties the whole menu, so a failure cannot leave a partial list.
        base.children.clear();
        platform::MsgBox(e.displayText(), this);
    }
    return false;
}

bool ChangelingSheetWindow::CourtField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (!Data::ctlseemingkithcourtdata)
        return false;
    try {
        // Takes no seeming, so the court list is the same for every character.
        appendNames(base, sheets::courtNames(*Data::ctlseemingkithcourtdata));
    } catch (const xml::XmlException& e) {
        base.children.clear();
        platform::MsgBox(e.displayText(), this);
    }
    return false;
}

// Setting the text raises the field's own change handler, which rebuilds the notes.
bool ChangelingSheetWindow::KithField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    sheets::file::setText(*this, QStringLiteral("KithField"), sheets::NoIndex, chosen.text);
    return false;
}

bool ChangelingSheetWindow::CourtField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    // CourtField_TextChange() follows from this and marks the sheet, so modified is not set here.
    sheets::file::setText(*this, QStringLiteral("CourtField"), sheets::NoIndex, chosen.text);
    return false;
}

void ChangelingSheetWindow::KithField_MouseEnter()
{
    // Once a kith is entered, hovering leaves InfoText showing whatever it held.
    if (traitEditor.fieldText("KithField").isEmpty())
        if (auto* info = findControl<QLabel>(QStringLiteral("InfoText")))
            info->setText(QStringLiteral("Right click for a list of Kiths available to your Seeming."));
}

void ChangelingSheetWindow::CourtField_MouseEnter()
{
    auto* info = findControl<QLabel>(QStringLiteral("InfoText"));
    if (!info)
        return;
    const QString court = traitEditor.fieldText("CourtField");
    // There is no return after the hint: the lookup below still runs with the empty name, and a
    // result would replace the hint.
    if (court.isEmpty())
        info->setText(QStringLiteral("Right click for a list of Courts."));
    if (!Data::ctlseemingkithcourtdata)
        return;
    try {
        // A court without a matching advantage gives an empty optional, and InfoText keeps its
        // previous text.
        if (const auto advantage = sheets::courtAdvantage(*Data::ctlseemingkithcourtdata, court))
            info->setText(*advantage);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}
