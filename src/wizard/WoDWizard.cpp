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

// The steps still to come (template sections, merits, Finish): the events reach these and
// nothing happens yet.

void WoDWizard::ClanPopup_Change() {}
void WoDWizard::AttributeRadio1_Action() {}
void WoDWizard::AttributeRadio2_Action() {}
bool WoDWizard::DisciplineCanvas_MouseDown(int, int, int) { return false; }
void WoDWizard::AuspicePopup_Change() {}
void WoDWizard::SpecialtyPopup_Change() {}
void WoDWizard::TribePopup_Change() {}
bool WoDWizard::CunningCanvas_MouseDown(int, int) { return false; }
bool WoDWizard::GloryCanvas_MouseDown(int, int) { return false; }
bool WoDWizard::HonorCanvas_MouseDown(int, int) { return false; }
bool WoDWizard::PurityCanvas_MouseDown(int, int) { return false; }
bool WoDWizard::WisdomCanvas_MouseDown(int, int) { return false; }
void WoDWizard::GiftList_Change(int) {}
bool WoDWizard::RitualCanvas_MouseDown(int, int) { return false; }
void WoDWizard::PathPopup_Change() {}
bool WoDWizard::ArcanaCanvas_MouseDown(int, int, int) { return false; }
bool WoDWizard::RotesListBox_KeyDown(const QString&) { return false; }
bool WoDWizard::RotesListBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WoDWizard::RotesListBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void WoDWizard::RegnantClanPopup_Change() {}
bool WoDWizard::GhoulDisciplineCanvas_MouseDown(int, int, int) { return false; }
