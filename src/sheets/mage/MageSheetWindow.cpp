#include "sheets/mage/MageSheetWindow.h"

MageSheetWindow::MageSheetWindow(QWidget* parent) : sheets::SheetWindow(QSize(885, 585), parent)
{
    construct();
}

MageSheetWindow::~MageSheetWindow() = default;

void MageSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Mage"));
}

void MageSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}

// The sheet's own commands (save, export, close prompt, starting points) are not written
// yet; until they are, their menu items answer as on any other window.
void MageSheetWindow::AddMenuHandlers() {}

// A new character's values, the popups' rows and the captions of the last two tabs come
// with the sheet's commands; the form itself needs nothing more once it is built.
void MageSheetWindow::Event_Open() {}

// The save prompt comes with the sheet's commands; until then a close is never held up.
bool MageSheetWindow::Event_CancelClose(bool) { return false; }
