#include "wizard/WoDWizard.h"

#include "sheets/common/PagedPanel.h"
#include "sheets/common/PopupMenu.h"

#include <QGroupBox>

#include <algorithm>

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
    designedWindowSize = size();
}

void WoDWizard::CreateControls()
{
    const std::vector<sheets::ControlSpec>& table = formTable();
    buildForm(table.data(), table.data() + table.size(), formEvents());
    // The rows come from the rules data, whose names and a gift's dots outgrow the boxes drawn
    // for them: a closed box shows whichever row is chosen whole.
    for (auto* popup : content()->findChildren<sheets::PopupMenu*>())
        popup->widenToRows();
    holdWerewolfBoxes();
}

void WoDWizard::holdWerewolfBoxes()
{
    auto* templates = findControl<sheets::PagedPanel>(QStringLiteral("TemplatePanel"));
    werewolfFrame = findControl<QGroupBox>(QStringLiteral("WerewolfGroupBox"));
    for (QWidget* control : templates->controlsOf(templates->pageOf(werewolfFrame)))
        if (auto* box = qobject_cast<sheets::PopupMenu*>(control)) {
            werewolfBoxes.append(box);
            connect(box, &sheets::PopupMenu::fitted, this, &WoDWizard::fitWerewolfFrame);
        }
    werewolfFrameDesigned = werewolfFrame->geometry();
    connect(templates, &sheets::PagedPanel::change, this, &WoDWizard::showWerewolfFrame);
    connect(findControl<sheets::PagedPanel>(QStringLiteral("PagePanel1")), &sheets::PagedPanel::change, this,
            &WoDWizard::showWerewolfFrame);
    showWerewolfFrame();
}

void WoDWizard::showWerewolfFrame()
{
    // A window that changed size under the mouse while the user picks a gift list would move
    // what they are about to click: the frame is sized as the page shows, for the widest row
    // any gift box may come to hold with the rules data in use, and the boxes widen within it.
    werewolfBoxesRight = 0;
    if (werewolfFrame->isVisibleTo(this))
        for (const sheets::PopupMenu* box : std::as_const(werewolfBoxes)) {
            const QStringList rows = rowsGiftBoxMayHold(box->objectName());
            const int width = std::max(box->width(), rows.isEmpty() ? 0 : box->widthForRows(rows));
            werewolfBoxesRight = std::max(werewolfBoxesRight, box->designedGeometry().left() + width - 1);
        }
    fitWerewolfFrame();
}

void WoDWizard::fitWerewolfFrame()
{
    // The gift boxes widen with the rules data's names past the frame drawn for them: the
    // frame keeps its designed room beside the rightmost box. While it shows, the window grows
    // as far as the frame then needs, its margin on the right as on the left; any other page
    // shows in the designed window. A box that outgrows what was measured still lies inside.
    int designedRight = 0;
    int right = werewolfBoxesRight;
    for (const sheets::PopupMenu* box : std::as_const(werewolfBoxes)) {
        const QRect designed = box->designedGeometry();
        designedRight = std::max(designedRight, designed.right());
        right = std::max(right, designed.left() + box->width() - 1);
    }
    const QRect frame = werewolfFrameDesigned.adjusted(0, 0, std::max(0, right - designedRight), 0);
    werewolfFrame->setGeometry(frame);
    const int widen =
        werewolfFrame->isVisibleTo(this) ? std::max(0, frame.right() + 1 + frame.left() - designSize().width()) : 0;
    if (size() != designedWindowSize + QSize(widen, 0)) {
        setFixedSize(designedWindowSize + QSize(widen, 0));
        content()->resize(designSize() + QSize(widen, 0));
    }
}

// The wizard answers no menu item: with it in front, only the application's items work.
void WoDWizard::AddMenuHandlers() {}
