#include "sheets/changeling/ChangelingSheetWindow.h"

ChangelingSheetWindow::ChangelingSheetWindow(QWidget* parent) : sheets::SheetWindow(QSize(885, 585), parent)
{
    construct();
}

ChangelingSheetWindow::~ChangelingSheetWindow() = default;

void ChangelingSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Changeling"));
}

void ChangelingSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}

// The sheet's own commands (save, export, close prompt, starting points) are not written
// yet; until they are, their menu items answer as on any other window.
void ChangelingSheetWindow::AddMenuHandlers() {}

// A new character's values, the popups' rows and the eighth tab's caption come with the
// sheet's commands; the form itself needs nothing more once it is built.
void ChangelingSheetWindow::Event_Open() {}

// Nothing on the sheet can be changed yet that a prompt would have to save.
bool ChangelingSheetWindow::Event_CancelClose(bool) { return false; }
