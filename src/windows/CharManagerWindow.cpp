/*
 * Keeps one small window that lists the visible sheet windows by title and, on request, gathers
 * their combat numbers into a new summary. A one-second timer rebuilds the list from the window
 * registry, and the same pass pushes other windows clear of the pinned list. The pin rests on two
 * shared members: winTop, which must be recorded before a move may snap the window back, and
 * pinning, which stops the window's own moves from pinning again. Rows carry titles and no
 * pointers, so a double click finds its window by comparing titles.
 */
#include "windows/CharManagerWindow.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/DesignPalette.h"
#include "platform/WindowRegistry.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/core/CombatRules.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <span>

namespace {

// The guarded pointer turns null by itself when the window is deleted on closing, so instance()
// can make the next one without any reset.
QPointer<CharManagerWindow>& theWindow()
{
    static QPointer<CharManagerWindow> window;
    return window;
}

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Looks for a one-line field first, then a styled one. A sheet with neither gives an empty string,
// which leaves its cell in the summary blank.
QString fieldText(const sheets::SheetWindow& sheet, const char* name)
{
    const QString control = QString::fromLatin1(name);
    if (const auto* field = sheet.findControl<QLineEdit>(control))
        return field->text();
    if (const auto* styled = sheet.findControl<QTextEdit>(control))
        return styled->toPlainText();
    return {};
}

// An index past the end reads as 0, so a sheet with fewer traits than asked for still gives usable
// numbers.
int at(std::span<const int> values, std::size_t index) { return index < values.size() ? values[index] : 0; }

// The row of one sheet, columns 0 to 8; empty for a window that is no character's sheet.
QStringList summaryRow(const sheets::SheetWindow& sheet)
{
    const std::optional<sheets::CombatTraits> traits = sheet.combatTraits();
    if (!traits)
        return {};
    const int strength = at(traits->physicalAttributes, 0);
    const int dexterity = at(traits->physicalAttributes, 1);
    combat::AttackTexts attacks;
    // An empty skill span marks a sheet without rated skills. Its attack comes from the general
    // traits if that box is ticked, otherwise from the text of its skills field.
    if (!traits->physicalSkills.empty()) {
        attacks = combat::ChooseAttacks(combat::FullSheetPools(strength, dexterity, at(traits->physicalSkills, 1),
                                                               at(traits->physicalSkills, 3), at(traits->physicalSkills, 7)));
    } else if (const auto* general = sheet.findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"));
               general && general->isChecked()) {
        // Power + Finesse, summed wide: values read from a file are kept as read.
        const long long pool = static_cast<long long>(at(traits->mentalAttributes, 0)) + at(traits->mentalAttributes, 1);
        // With 3 and 2 the cell reads "Brawl 5". A sum beyond the int range is cut to the nearest
        // limit instead of overflowing.
        attacks.first = QStringLiteral("Brawl ") + QString::number(std::clamp<long long>(pool, INT_MIN, INT_MAX));
    } else {
        attacks = combat::ChooseAttacks(combat::NpcSkillPools(fieldText(sheet, "SkillsField"), strength, dexterity));
    }
    // The order must match the headings of CombatReferenceWindow from Name to Damage, because
    // BevelButton1_Action() copies the cells by position. Notes has no cell here.
    return {fieldText(sheet, "NameField"), fieldText(sheet, "InitiativeModField"), attacks.first, attacks.second,
            fieldText(sheet, "DefenseField"), fieldText(sheet, "ArmorField"), fieldText(sheet, "SpeedField"),
            QString::number(traits->health), combat::FirstTrackText(traits->health)};
}

}  // namespace

CharManagerWindow* CharManagerWindow::instance()
{
    QPointer<CharManagerWindow>& w = theWindow();
    if (!w) {
        w = new CharManagerWindow;
        w->show();
        w->Event_Open();
    }
    return w;
}

CharManagerWindow* CharManagerWindow::existing() { return theWindow(); }

CharManagerWindow::CharManagerWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    // Layout() moves the window before EnableDragCheckbox exists. Qt holds back the move event of
    // a hidden widget until it is about to be shown, so moveEvent() finds the checkbox in place.
    Layout();
    CreateControls();
}

void CharManagerWindow::Layout()
{
    setWindowTitle(QStringLiteral("Characters"));
    setMinimumSize(64, 64);
    resize(150, 323);
    // In effect this chooses the top, since Event_Open() later sets the left to 1. On a free area
    // of 1920 by 1040 the window goes to (885, 358) and then opens at (1, 358).
    const QRect screen = platform::WindowRegistry::screenAvailable();
    move(screen.center() - rect().center());
}

void CharManagerWindow::CreateControls()
{
    using E = Qt::Edge;
    const QFont font = formkit::arial(10);

    ListBox1 = new sheets::ListBox(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(font);
    ListBox1->setHeadings(QString());
    ListBox1->setHeadingRowVisible(false);
    ListBox1->setRowsDraggable(false);
    ListBox1->setShowGrid(false);
    // The rectangles are given for the 150 by 323 window that anchors was set up with, and
    // resizeEvent() adapts them to the real size.
    anchors.add(ListBox1, {0, 0, 150, 256}, E::LeftEdge | E::TopEdge | E::RightEdge | E::BottomEdge);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    BevelButton1 = new QToolButton(this);
    BevelButton1->setObjectName(QStringLiteral("BevelButton1"));
    BevelButton1->setText(QStringLiteral("Make CS"));
    BevelButton1->setFont(font);
    anchors.add(BevelButton1, {45, 295, 60, 22}, E::LeftEdge | E::BottomEdge);

    EnableDragCheckbox = new QCheckBox(QStringLiteral("Move this window"), this);
    EnableDragCheckbox->setObjectName(QStringLiteral("EnableDragCheckbox"));
    EnableDragCheckbox->setFont(font);
    anchors.add(EnableDragCheckbox, {17, 268, 116, 20}, E::LeftEdge | E::BottomEdge);

    connect(ListBox1, &sheets::ListBox::doubleClick, this, &CharManagerWindow::ListBox1_DoubleClick);
    connect(Timer1, &QTimer::timeout, this, &CharManagerWindow::Timer1_Action);
    connect(BevelButton1, &QToolButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(EnableDragCheckbox, &QCheckBox::clicked, this, &CharManagerWindow::EnableDragCheckbox_Action);
    // The first rebuild comes with the first timeout, so a new window shows an empty list for
    // about a second.
    Timer1->start();
}

void CharManagerWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    anchors.apply(size());
}

void CharManagerWindow::Event_Open()
{
    // Its top is not recorded yet: the move must not snap it anywhere.
    pinning = true;
    App::setWindowTopLeft(this, QPoint(1, App::windowTopLeft(this).y()));
    pinning = false;
    // Read back after the move, so that the pin compares later moves with the place the window
    // really got.
    winTop = App::windowTopLeft(this).y();
}

void CharManagerWindow::pin()
{
    // Setting the place raises a move event of its own; that one must not pin again.
    if (pinning)
        return;
    pinning = true;
    App::setWindowTopLeft(this, QPoint(1, winTop));
    pinning = false;
}

void CharManagerWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // While the box is off, dragging the window from (1, 200) to (40, 260) sends it back to (1,
    // 200). A move that arrives before the window is visible is left alone.
    if (!EnableDragCheckbox->isChecked() && App::windowTopLeft(this) != QPoint(1, winTop) && isVisible())
        pin();
}

void CharManagerWindow::EnableDragCheckbox_Action()
{
    Data::characterWindowDrag = EnableDragCheckbox->isChecked();
    // Without this, a window dragged away would stay there after the box is cleared, until its
    // next move event.
    if (!EnableDragCheckbox->isChecked())
        pin();
}

void CharManagerWindow::Timer1_Action() { ListCharacters(); }

void CharManagerWindow::ListCharacters()
{
    // Emptying the list loses the selection, so it is remembered by title; row numbers may shift
    // between two rebuilds.
    const int selected = ListBox1->listIndex();
    const QString remembered = selected >= 0 ? ListBox1->cell(selected, 0) : QString();
    ListBox1->setRowCount(0);
    const QList<QWidget*> windows = platform::WindowRegistry::instance().windows();
    if (windows.size() <= 1)
        return;
    const bool pinned = !EnableDragCheckbox->isChecked();
    // At x 1 and 150 wide the edge is 151: a window whose left is 90 moves to 151 and keeps its
    // top, while one at 151 or beyond stays.
    const int rightEdge = App::windowTopLeft(this).x() + width();
    QStringList titles;
    for (QWidget* w : windows) {
        if (!w->isVisible())
            continue;
        const QString title = w->windowTitle();
        if (App::isSheetLabel(App::windowLabel(title)))
            titles.append(title);
        // Every other window keeps clear of the pinned list, sheet or not.
        if (pinned && !sameText(title, windowTitle())) {
            const QPoint place = App::windowTopLeft(w);
            if (place.x() < rightEdge)
                App::setWindowTopLeft(w, QPoint(rightEdge, place.y()));
        }
    }
    // Titles that differ at most in case keep the order the registry gave them.
    std::stable_sort(titles.begin(), titles.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Rebuilt every second: drawn once, not row by row.
    ListBox1->setUpdatesEnabled(false);
    for (const QString& title : titles)
        ListBox1->addRow(title);
    // The first row with the remembered title is selected again. If that sheet was closed or
    // retitled, nothing is selected here.
    if (!remembered.isEmpty())
        for (int row = 0; row < ListBox1->rowCount(); ++row)
            if (sameText(ListBox1->cell(row, 0), remembered)) {
                ListBox1->setListIndex(row);
                break;
            }
    ListBox1->setUpdatesEnabled(true);
    // Closing also schedules the deletion of this window and its timer, so it comes last.
    if (ListBox1->rowCount() == 0)
        close();
}

void CharManagerWindow::ListBox1_DoubleClick()
{
    const int row = ListBox1->listIndex();
    if (row < 0)
        return;
    const QString title = ListBox1->cell(row, 0);
    // The loop does not stop at the first match: windows sharing a title are all raised, and the
    // last one found is activated last.
    for (QWidget* w : platform::WindowRegistry::instance().windows())
        if (sameText(w->windowTitle(), title)) {
            w->show();
            w->raise();
            w->activateWindow();
        }
}

CombatReferenceWindow* CharManagerWindow::BevelButton1_Action()
{
    // The summary shows itself in its constructor and deletes itself when closed, so it needs no
    // parent and nobody has to free it.
    auto* summary = new CombatReferenceWindow;
    for (QWidget* w : platform::WindowRegistry::instance().windows()) {
        if (!App::isSheetLabel(App::windowLabel(w->windowTitle())))
            continue;
        // A window titled like a sheet but holding none (a summary named after a line) is passed by.
        const auto* sheet = qobject_cast<const sheets::SheetWindow*>(w);
        const QStringList cells = sheet ? summaryRow(*sheet) : QStringList();
        if (cells.isEmpty())
            continue;
        const int row = summary->ListBox1->addRow(cells.first());
        for (int column = 1; column < cells.size(); ++column)
            summary->ListBox1->setCell(row, column, cells.at(column));
    }
    summary->widenToShowEveryColumn();
    // A fresh summary: nothing to save yet.
    summary->modified = false;
    return summary;
}
