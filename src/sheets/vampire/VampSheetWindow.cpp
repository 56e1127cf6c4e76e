#include "sheets/vampire/VampSheetWindow.h"

VampSheetWindow::VampSheetWindow(QWidget* parent) : sheets::SheetWindow(QSize(885, 585), parent)
{
    construct();
}

VampSheetWindow::~VampSheetWindow() = default;

void VampSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Vampire"));
}

void VampSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}

// The sheet's own commands (save, export, close prompt, starting points) are not written
// yet; until they are, their menu items answer as on any other window.
void VampSheetWindow::AddMenuHandlers() {}

// A new character's values and the popups' rows come with the sheet's editing; the form
// itself needs nothing more once it is built.
void VampSheetWindow::Event_Open() {}

// Nothing on the sheet can be changed yet that a prompt would have to save.
bool VampSheetWindow::Event_CancelClose(bool) { return false; }
