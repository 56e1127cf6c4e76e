/*
 * Starts the Skinchanger window and builds its form from one static control table and events made
 * per window.
 */
#include "sheets/skinchanger/SkinchangerWindow.h"

SkinchangerWindow::SkinchangerWindow(QWidget* parent)
    : sheets::TraitSheet(QSize(690, 585), skinchangerLine(), parent)
{
    // Must follow member initialisation: the arrays and traitEditor are ready only here.
    construct();
}

SkinchangerWindow::~SkinchangerWindow() = default;

void SkinchangerWindow::Layout()
{
    applyWindowSettings(QStringLiteral("Skinchanger"));
}

void SkinchangerWindow::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
}
