// The Skinchanger line's settings of the shared commands, and a new Skinchanger's starting
// values.

#include "sheets/skinchanger/SkinchangerWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "sheets/common/SheetFile.h"

#include <algorithm>

namespace {

const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Aspects 9\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Morality = 6");

}  // namespace

sheets::SheetLine SkinchangerWindow::skinchangerLine()
{
    return {
        .label = QStringLiteral("Skinchanger"),
        .dialogFilter = FileTypes::QelSkinchanger().dialogFilter(),
        .saveProblem = sheets::file::saveProblemMessage(),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = QStringLiteral("Skinchanger Starting Points"),
        .startingPointsText = kStartingPoints,
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")}},
    };
}

void SkinchangerWindow::NewCharacter()
{
    traitEditor.newCharacter();
    // A new Skinchanger starts with every Essence box marked.
    std::fill_n(chEssenceSpent.begin(), 6, true);
    DrawEssence();
}

// The Skinchanger character file is not written yet: no document makes every save and export
// report its problem and write nothing, so the sheet stays open with its changes.
xml::DocPtr SkinchangerWindow::ExportXML(bool) { return nullptr; }
