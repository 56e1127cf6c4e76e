// The mortal line's settings of the shared commands, and a new mortal's starting values.

#include "sheets/mortal/WodSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "sheets/common/SheetFile.h"

namespace {

// Each rule but the last ends in a carriage return, which separates the lines. This is a
// namespace-scope object that mortalLine() copies from, so no sheet may be built during another
// file's static initialisation.
const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Morality = 7");

}  // namespace

// Static because the constructor calls it to make an argument for the base class, before any
// member of the sheet exists.
sheets::SheetLine WodSheetWindow::mortalLine()
{
    using sheets::PopupFill;
    // Designated initialisers must stay in the order the struct declares them. Both popups point
    // at the same rules document and differ only in the path they read.
    return {
        .label = QStringLiteral("Mortal"),
        .dialogFilter = FileTypes::QelWoD().dialogFilter(),
        .saveProblem = sheets::file::saveProblemMessage(),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = QStringLiteral("WoD Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")}},
    };
}

// Mortals add nothing to the shared starting values. The moralityDefault of 7 in mortalTraits()
// has to agree with the last line of kStartingPoints.
void WodSheetWindow::NewCharacter() { traitEditor.newCharacter(); }
