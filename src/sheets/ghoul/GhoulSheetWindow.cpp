/*
 * Builds the Ghoul sheet's window: the base class receives the size and line settings, then
 * construct() sets up the sheet from the constructor.
 */
#include "sheets/ghoul/GhoulSheetWindow.h"

GhoulSheetWindow::GhoulSheetWindow(QWidget* parent)
    : sheets::TraitSheet(QSize(690, 585), ghoulLine(), parent)
{
    construct();
}

GhoulSheetWindow::~GhoulSheetWindow() = default;

void GhoulSheetWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Ghoul"));
}

void GhoulSheetWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}
