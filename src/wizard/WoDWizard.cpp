#include "wizard/WoDWizard.h"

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
}

// The wizard answers no menu item: with it in front, only the application's items work.
void WoDWizard::AddMenuHandlers() {}
