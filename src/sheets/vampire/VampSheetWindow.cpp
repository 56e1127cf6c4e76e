/*
 * Sets up the Vampire sheet at its fixed starting size; construct() runs in this constructor's
 * body, where virtual hooks already resolve to this class.
 */
#include "sheets/vampire/VampSheetWindow.h"

VampSheetWindow::VampSheetWindow(QWidget* parent) : sheets::TraitSheet(QSize(885, 585), vampireLine(), parent)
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
