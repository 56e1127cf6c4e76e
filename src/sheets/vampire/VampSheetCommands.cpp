// The Vampire line's settings of the shared commands: its file type, its two save messages,
// its starting points and the popups every open fills.

#include "sheets/vampire/VampSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"

namespace {

// Lines are parted by a lone carriage return, with none after the last, so a line added at the end
// needs one put before it. The bullets are not ASCII, so the source has to be read as UTF-8.
const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Clan (+1 bonus Attribute; see p. 92)\r"
    "•Covenant\r"
    "•Blood Potency 1 (May be increased with Merit points)\r"
    "•Disciplines 3 (Two dots must be in-clan)\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human-sized Kindred\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Humanity = 7\r"
    "•Vitae = d10 roll ");

}  // namespace

sheets::SheetLine VampSheetWindow::vampireLine()
{
    using sheets::PopupFill;
    // Designated initialisers must keep the order in which SheetLine declares its members. The
    // popups take the address of the Data members, not the documents they hold now, so a document
    // loaded later can still be found through them. The clan popup alone names its source,
    // NameAttributes; the virtue and vice popups leave that member at its default.
    return {
        .label = QStringLiteral("Vampire"),
        .dialogFilter = FileTypes::QelVampire().dialogFilter(),
        .saveProblem = QStringLiteral("There was a problem saving the file. Please try again."),
        .saveAsProblem = QStringLiteral("There was a problem saving the character. Please try again."),
        .startingPointsTitle = QStringLiteral("Vampire Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")},
                   {QStringLiteral("ClanPopup"), &Data::clanbloodlinedata, QStringLiteral("/clansbloodlines/clan"),
                    PopupFill::From::NameAttributes}},
    };
}
