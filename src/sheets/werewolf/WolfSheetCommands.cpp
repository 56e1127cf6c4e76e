// The Werewolf line's settings of the shared commands: its file type, its two save messages,
// its starting points and the popups every open fills.

#include "sheets/werewolf/WolfSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"

sheets::SheetLine WolfSheetWindow::werewolfLine()
{
    using sheets::PopupFill;
    return {
        .label = QStringLiteral("Werewolf"),
        .dialogFilter = FileTypes::QelWerewolf().dialogFilter(),
        .saveProblem = QStringLiteral("There was a problem saving the file. Please try again."),
        .saveAsProblem = QStringLiteral("There was a problem saving the character. Please try again."),
        .startingPointsTitle = {},
        .startingPointsText = {},
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")},
                   {QStringLiteral("AuspicePopup"), &Data::wtfauspicetribedata, QStringLiteral("//auspice"),
                    PopupFill::From::NameAttributes}},
    };
}

// The character file comes with the sheet's commands; until then the menu items answer as
// on any other window and nothing is offered to be saved.
void WolfSheetWindow::AddMenuHandlers() {}
bool WolfSheetWindow::Event_CancelClose(bool) { return false; }
xml::DocPtr WolfSheetWindow::ExportXML(bool) { return nullptr; }
