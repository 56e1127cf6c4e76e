// The Ghoul line's settings of the shared commands, and a new Ghoul's starting values.

#include "sheets/ghoul/GhoulSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "sheets/common/SheetFile.h"

namespace {

// The Health, Willpower, Defense, Initiative and Speed lines restate formulas computed in
// TraitRules.cpp, so a change there must be repeated here.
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
    "•Starting Morality = 6\r"
    "•Starting Disciplines = 2 ");

}  // namespace

sheets::SheetLine GhoulSheetWindow::ghoulLine()
{
    using sheets::PopupFill;
    // Designated initializers must stay in the order in which SheetLine declares its members. Each
    // popup row pairs a control name with the address of a Data member and the XPath of its
    // entries; clans and covenants take their names from attributes, while virtues and vices use
    // the default source.
    return {
        .label = QStringLiteral("Ghoul"),
        .dialogFilter = FileTypes::QelGhoul().dialogFilter(),
        .saveProblem = sheets::file::saveProblemMessage(),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = QStringLiteral("Ghoul Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")},
                   {QStringLiteral("ClanPopup"), &Data::clanbloodlinedata, QStringLiteral("/clansbloodlines/clan"),
                    PopupFill::From::NameAttributes},
                   {QStringLiteral("CovenantCombo"), &Data::covenantsdata, QStringLiteral("/covenants/covenant"),
                    PopupFill::From::NameAttributes}},
    };
}

void GhoulSheetWindow::NewCharacter()
{
    // This must run before DrawVitae, which takes its number of boxes from the current Stamina;
    // the other way round, the track could show the previous character's count.
    traitEditor.newCharacter();
    DrawVitae();
}
