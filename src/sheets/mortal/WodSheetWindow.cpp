/*
 * Builds the mortal sheet's window, from its size and the "Mortal" window settings to the controls
 * and events of its form table.
 */
#include "sheets/mortal/WodSheetWindow.h"

WodSheetWindow::WodSheetWindow(QWidget* parent) : sheets::TraitSheet(QSize(690, 585), mortalLine(), parent)
{
    construct();
}

WodSheetWindow::~WodSheetWindow() = default;

void WodSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Mortal"));
}

void WodSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    // The second pointer is one past the last row, so rows added to the table need no change here.
    buildForm(table.data(), table.data() + table.size(), formEvents());
}
