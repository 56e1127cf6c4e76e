#include "wizard/WoDWizard.h"

#include "sheets/common/PopupMenu.h"

WoDWizard::WoDWizard(QWidget* parent) : sheets::FormWindow(QSize(650, 400), parent)
{
    construct();
}

WoDWizard::~WoDWizard() = default;

WoDWizard* WoDWizard::Open()
{
    auto* wizard = new WoDWizard;
    wizard->show();
    wizard->raise();
    wizard->activateWindow();
    return wizard;
}

void WoDWizard::Layout()
{
    applyWindowSettings(QStringLiteral("Qel Electronic Character Creator"));
    keepDesignedSize();
}

void WoDWizard::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
    // The rows come from the rules data, whose names and a gift's dots outgrow the boxes drawn
    // for them: a closed box shows whichever row is chosen whole.
    for (auto* popup : content()->findChildren<sheets::PopupMenu*>())
        popup->widenToRows();
}

// The wizard answers no menu item: with it in front, only the application's items work.
void WoDWizard::AddMenuHandlers() {}
