#include "sheets/werewolf/WolfSheetWindow.h"

WolfSheetWindow::WolfSheetWindow(QWidget* parent) : sheets::SheetWindow(QSize(885, 585), parent)
{
    construct();
}

WolfSheetWindow::~WolfSheetWindow() = default;

void WolfSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Werewolf"));
}

void WolfSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}

// The sheet's own commands (save, export, close prompt, starting points) are not written
// yet; until they are, their menu items answer as on any other window.
void WolfSheetWindow::AddMenuHandlers() {}

// A new character's values and the popups' rows come with the sheet's commands; the form
// itself needs nothing more once it is built.
void WolfSheetWindow::Event_Open() {}

// Nothing on the sheet can be changed yet that a prompt would have to save.
bool WolfSheetWindow::Event_CancelClose(bool) { return false; }
