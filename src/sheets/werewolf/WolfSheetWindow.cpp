/*
 * Builds the Werewolf sheet by passing its size and rules line to the shared base class and its
 * table of controls to the form builder.
 */
#include "sheets/werewolf/WolfSheetWindow.h"

WolfSheetWindow::WolfSheetWindow(QWidget* parent) : sheets::TraitSheet(QSize(885, 585), werewolfLine(), parent)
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
