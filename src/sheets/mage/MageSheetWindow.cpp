/*
 * Builds the Mage sheet's window: fixed size, stored window settings, then controls made from the
 * form table and wired to its events.
 */
#include "sheets/mage/MageSheetWindow.h"

MageSheetWindow::MageSheetWindow(QWidget* parent) : sheets::TraitSheet(QSize(885, 585), mageLine(), parent)
{
    // Called here because virtual calls from the base constructor would not reach this class's
    // Layout and CreateControls.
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
