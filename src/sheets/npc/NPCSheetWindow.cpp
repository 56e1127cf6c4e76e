/*
 * Supplies the shared trait sheet with its NPC parts: line settings at construction, then window
 * settings, the form and the first drawing of the rows.
 */
#include "sheets/npc/NPCSheetWindow.h"

#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "sheets/common/SheetFile.h"

NPCSheetWindow::NPCSheetWindow(QWidget* parent) : sheets::TraitSheet(QSize(690, 585), npcLine(), parent)
{
    // Called from this body because overrides such as CreateControls() are reachable, and the
    // rating arrays and traitEditor initialised, only once the base constructor has finished.
    construct();
}

NPCSheetWindow::~NPCSheetWindow() = default;

// Evaluated as a base constructor argument, before any member exists, so it must stay static.
sheets::SheetLine NPCSheetWindow::npcLine()
{
    return {
        .label = QStringLiteral("NPC"),
        .dialogFilter = FileTypes::QelNPC().dialogFilter(),
        .saveProblem = sheets::file::saveProblemMessage(),
        .saveAsProblem = sheets::file::saveProblemMessage(),
        .startingPointsTitle = {},
        .startingPointsText = {},
        .popups = {{QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/virtues")},
                   {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("/vicesvirtues/vices")}},
    };
}

void NPCSheetWindow::Layout() { applyWindowSettings(QStringLiteral("NPC")); }

void NPCSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}

void NPCSheetWindow::NewCharacter() { drawAll(); }
