// The Werewolf line's settings of the shared commands: its file type, its two save messages,
// its starting points and the popups every open fills.

#include "sheets/werewolf/WolfSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "sheets/common/SheetFile.h"

namespace {

// "Kindred" and "Starting Humanity" are the summary's own words.
const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Choose Auspice (gain 1 specialty from list of possible skills)\r"
    "•Choose Tribe\r"
    "•Renown. One dot for the auspice, one dot for the tribe, and a third dot may be placed where ever you choose.\r"
    "•Primal Urge 1 (May be increased with Merit points)\r"
    "•Gifts 3 (One dot from the Auspice list, one dot from the Tribe list, one dot for a list of player's choice)\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human-sized Kindred\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Humanity = 7\r"
    "•Essence = Starting Harmony \r"
    "•Harmony dots may be traded for +5 Experience a piece");

}  // namespace

// Builds a fresh settings object on each call. LoadWerewolf passes the label on to the file
// reader, while ExportXML spells the same word itself, so the two should be changed together.
sheets::SheetLine WolfSheetWindow::werewolfLine()
{
    using sheets::PopupFill;
    // Designated initializers must keep the order in which SheetLine declares its members. The
    // popups take the address of each Data pointer, not its present value, so rules data loaded
    // after this call can still be found through it. Virtues and vices come from one document by
    // different paths; the auspice entry alone sets PopupFill::From::NameAttributes, and its path
    // finds auspice elements at any depth.
    return {
        .label = QStringLiteral("Werewolf"),
        .dialogFilter = FileTypes::QelWerewolf().dialogFilter(),
        .saveProblem = sheets::file::saveProblemMessage(),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = QStringLiteral("Werewolf Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")},
                   {QStringLiteral("AuspicePopup"), &Data::wtfauspicetribedata, QStringLiteral("//auspice"),
                    PopupFill::From::NameAttributes}},
    };
}
