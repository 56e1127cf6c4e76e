// The Mage line's settings of the shared commands: its file type, its save message, its
// starting points and the popups every open fills.

#include "sheets/mage/MageSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"

namespace {

// Each entry ends with a carriage return except the last. The Arcana entry is split over two
// literals that the compiler joins, so it stays one line of text.
const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Choose Path\r"
    "•Choose Order  (gain 1 specialty from list of rote specialties)\r"
    "•Gnosis 1 (May be increased with Merit points)\r"
    "•Arcana - Choose 2 dots in one Arcanum, 2 in a second, 1 in third. Two of these Arcana must be from Path. "
    "One more dot may be placed in a fourth arcanum or used to improve one of the three already chosen.\r"
    "•Rotes - Choose 6 dots for which you have the requisite Arcana.\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human-sized Kindred\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Wisdom = 7\r"
    "•Starting Mana = Starting Wisdom");

// These numbers are positions in TabPanel1, so moving a page means changing them; SpellListPage
// has a twin in MageSheetMagic.cpp that must agree with it.
constexpr int NotesPage = 5;
constexpr int SpellListPage = 6;

}  // namespace

sheets::SheetLine MageSheetWindow::mageLine()
{
    using sheets::PopupFill;
    // Designated initialisers must follow the order in which SheetLine declares its fields. Each
    // popup entry names a control, the rules data and the path of the nodes to list; path and
    // order ask for the name attributes.
    return {
        .label = QStringLiteral("Mage"),
        .dialogFilter = FileTypes::QelMage().dialogFilter(),
        .saveProblem = sheets::file::saveProblemMessage(),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = QStringLiteral("Mage Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")},
                   {QStringLiteral("PathPopup"), &Data::mtapathorderdata, QStringLiteral("//path"),
                    PopupFill::From::NameAttributes},
                   {QStringLiteral("OrderCombo"), &Data::mtapathorderdata, QStringLiteral("//order"),
                    PopupFill::From::NameAttributes}},
    };
}

void MageSheetWindow::Event_Open()
{
    if (auto* tabs = findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))) {
        // The doubled ampersand shows as a single one, since Qt takes a lone ampersand in a label
        // as a shortcut mark.
        tabs->setCaption(NotesPage, QStringLiteral("Notes && History"));
        tabs->setCaption(SpellListPage, QStringLiteral("Spell List"));
    }
    // Runs whether or not the tab panel was found, so the shared opening steps are not lost.
    sheets::CharacterSheet::Event_Open();
}

void MageSheetWindow::NewCharacter()
{
    traitEditor.newCharacter();
    // Gnosis is set before either drawing call: DrawGnosisDots also holds attributes and skills to
    // its cap, and DrawMana takes the pool size from it.
    chGnosis = 1;
    DrawGnosisDots();
    DrawMana();
}
