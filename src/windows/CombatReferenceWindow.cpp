/*
 * Holds a combat summary: a table whose rows are edited in place, damaged or healed through a row
 * menu, and saved as an XML document. The list box reports edits through callbacks and signals,
 * and the handlers set modified, which decides whether closing asks to save. Two members carry
 * state between events: editing_row is the row opened with Edit, and damageAtHealthEdit is the
 * damage track as it stood when a Health cell was opened. Commands that read or remove existing
 * rows commit the open cell editor first, so that they work on what was typed.
 */
#include "windows/CombatReferenceWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/core/FileTypes.h"
#include "platform/ContextMenu.h"
#include "platform/DesignPalette.h"
#include "platform/LineEdits.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"
#include "windows/core/CombatReferenceFile.h"
#include "windows/core/CombatRules.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace {

// Each new summary a little lower and to the right of the one before.
QPoint staggeredPlace()
{
    static int count = 0;
    // The offset starts over after ten windows: the first opens at 60, the second at 82, the tenth
    // at 258 and the eleventh at 60 again.
    const int step = 22 * (count++ % 10);
    return {60 + step, 60 + step};
}

// These texts are both the menu entries and the commands: ListBox1_ConstructContextualMenu() shows
// them and ListBox1_ContextualMenuAction() compares the chosen text with them.
const char* const kDamageItems[] = {"Add Bash", "Add Lethal", "Add Aggravated"};
const char* const kHealItems[] = {"Heal Bash", "Heal Lethal", "Heal Aggravated", "Heal All"};
// Runs parallel to both lists above: entries 0 to 2 serve damage and healing alike, while "all"
// belongs to healing alone.
const char* const kKinds[] = {"bash", "lethal", "agg", "all"};

}  // namespace

CombatReferenceWindow::CombatReferenceWindow(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    // The order matters: Layout() makes the central widget that CreateControls() fills, and
    // ListBox1_Open() needs the list made there. The window is shown last, complete but without
    // rows.
    Layout();
    CreateControls();
    AddMenuHandlers();
    ListBox1_Open();
    show();
}

void CombatReferenceWindow::Layout()
{
    // The menu bar goes in first because its height is added to the window's below. That leaves
    // 540 by 245 for the content, which the list fills from y 47 down.
    MenuBar1::instance().installOn(this);
    setWindowTitle(QStringLiteral("Combat Summary"));
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    content->installEventFilter(this);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(540, 245 + menuBar()->sizeHint().height());
    move(staggeredPlace());
}

void CombatReferenceWindow::CreateControls()
{
    using E = Qt::Edge;
    QWidget* content = centralWidget();
    const QFont font = formkit::arial(10);

    StaticText1 = new QLabel(QStringLiteral("Campaign:"), content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(font);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anchors.add(StaticText1, {319, 14, 69, 20}, E::RightEdge);

    CampaignField = platform::keepWholeText(new QLineEdit(content));
    CampaignField->setObjectName(QStringLiteral("CampaignField"));
    CampaignField->setFont(font);
    anchors.add(CampaignField, {400, 15, 120, 20}, E::RightEdge);

    ListBox1 = new sheets::ListBox(content);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFont(font);
    // Cells are addressed by position when a summary is filled, edited and saved, so a change in
    // this order has to be carried through to the column names and to CharManagerWindow's rows.
    ListBox1->setHeadings(QStringLiteral("Name\tInitiative\tAttack 1\tAttack 2\tDefense\tArmor\tSpeed\tHealth\tDamage\tNotes"));
    ListBox1->setMultipleSelection(true);
    ListBox1->setRowFills(sheets::ListBox::RowFills{QColor(232, 235, 255), QColor(66, 82, 255), Qt::white});
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    anchors.add(ListBox1, {0, 47, 540, 198}, E::LeftEdge | E::TopEdge | E::RightEdge | E::BottomEdge);

    connect(CampaignField, &QLineEdit::textChanged, this, &CombatReferenceWindow::CampaignField_TextChange);
    ListBox1->onCellKeyEvent = [this](int row, int column, const QKeyEvent& key) {
        return ListBox1_CellKeyDown(row, column, key);
    };
    ListBox1->onCellGotFocus = [this](int row, int column) { ListBox1_CellGotFocus(row, column); };
    ListBox1->onCellClick = [this](int row, int column, int, int) { return ListBox1_CellClick(row, column); };
    connect(ListBox1, &sheets::ListBox::change, this, &CombatReferenceWindow::ListBox1_Change);
    connect(ListBox1, &sheets::ListBox::selectionChange, this, &CombatReferenceWindow::ListBox1_Change);
    connect(ListBox1, &sheets::ListBox::cellTextChange, this, &CombatReferenceWindow::ListBox1_CellTextChange);
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The chosen entry comes back as a pointer, so the menu stays in a local variable until
        // its text has been used.
        const platform::MenuItem menu = ListBox1_ConstructContextualMenu();
        if (const platform::MenuItem* chosen = platform::execContextMenu(menu, ListBox1->mapToGlobal(at), this))
            ListBox1_ContextualMenuAction(chosen->text);
    });
}

void CombatReferenceWindow::ListBox1_Open()
{
    // Name, Damage and Notes lie outside this range and keep the list's own alignment.
    for (int column = Initiative; column <= Health; ++column)
        ListBox1->setColumnAlignment(column, Qt::AlignHCenter);
}

bool CombatReferenceWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The controls are placed by the size of the content widget, which excludes the menu bar, so
    // its resize is watched rather than the window's.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        anchors.apply(centralWidget()->size());
    return QMainWindow::eventFilter(watched, event);
}

void CombatReferenceWindow::fill(const combatfile::Table& table)
{
    CampaignField->setText(table.campaign);
    // Drawn once, when all rows are in.
    ListBox1->setUpdatesEnabled(false);
    for (const QStringList& cells : table.rows) {
        // Rows are appended to those already there. A row with too few cells is accepted, because
        // value() gives an empty string past the end: nine cells leave Notes blank.
        const int row = ListBox1->addRow(cells.value(Name));
        for (int column = Initiative; column < ColumnCount; ++column)
            ListBox1->setCell(row, column, cells.value(column));
    }
    ListBox1->setUpdatesEnabled(true);
    widenToShowEveryColumn();
    // Filling the field and the list can run the handlers that set modified, so the flag is
    // cleared last.
    modified = false;
}

void CombatReferenceWindow::widenToShowEveryColumn()
{
    // If the list is 540 wide and needs 700, 160 are missing and a window 540 wide grows to 700,
    // provided the screen has room.
    const int missing = ListBox1->widthShowingEveryColumn() - ListBox1->width();
    if (missing <= 0)
        return;
    const int frame = frameGeometry().width() - width();
    // QRect::right() is one less than the true edge, hence the + 1. With the screen ending at
    // 1920, the window's left at 1400 and a frame of 16, the room is 504; the outer qMax then
    // keeps a width of 540 instead of shrinking it.
    const int room = platform::WindowRegistry::screenAvailable().right() + 1 - frameGeometry().left() - frame;
    // The list follows the window's edges, so every pixel the window gains goes to it.
    resize(qMax(width(), qMin(width() + missing, room)), height());
}

// ---- editing --------------------------------------------------------------------------------

void CombatReferenceWindow::CampaignField_TextChange() { modified = true; }

void CombatReferenceWindow::ListBox1_Change() { modified = true; }

void CombatReferenceWindow::openCell(int row, int column)
{
    // Must be taken before typing starts, since ListBox1_CellTextChange() rewrites the Damage cell
    // from this copy each time the Health text changes.
    if (column == Health)
        damageAtHealthEdit = ListBox1->cell(row, Damage);
    ListBox1->editCell(row, column);
}

bool CombatReferenceWindow::ListBox1_CellKeyDown(int row, int column, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        // The editor moves along its row only, never wrapping; the Tab never reaches the list.
        const bool back = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        // Tab moves the editor only in a row opened with Edit. At either end of the row it stays
        // where it is, and the key is still claimed.
        if (editing_row >= 0 && back && column > 0)
            openCell(row, column - 1);
        else if (editing_row >= 0 && !back && column < ListBox1->columnCount() - 1)
            openCell(row, column + 1);
        return true;
    }
    // Enter ends the row edit, so later clicks no longer open cells, and the key itself is left to
    // the list.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        editing_row = -1;
    return false;
}

void CombatReferenceWindow::ListBox1_CellGotFocus(int, int)
{
    // Typing replaces what the cell held.
    if (QLineEdit* editor = ListBox1->cellEditor())
        editor->selectAll();
}

bool CombatReferenceWindow::ListBox1_CellClick(int row, int column)
{
    if (row != editing_row)
        editing_row = -1;
    // After the test above editing_row is either the clicked row or -1, so a click opens a cell
    // only within the row being edited. A click on another row ends that mode.
    if (editing_row >= 0)
        openCell(editing_row, column);
    return false;
}

void CombatReferenceWindow::ListBox1_CellTextChange(int row, int column, const QString& text)
{
    // Fitted from the track as the editor found it, so passing a small number on the way to
    // a larger one cuts no mark away.
    if (column == Health)
        ListBox1->setCell(row, Damage, combat::FitTrackToHealth(damageAtHealthEdit, text));
}

// ---- row menu -------------------------------------------------------------------------------

platform::MenuItem CombatReferenceWindow::ListBox1_ConstructContextualMenu() const
{
    platform::MenuItem menu;
    for (const char* item : {"Add", "Edit", "Remove", "Duplicate"})
        menu.append(QString::fromLatin1(item));
    menu.appendSeparator();
    for (const char* item : kDamageItems)
        menu.append(QString::fromLatin1(item));
    menu.appendSeparator();
    for (const char* item : kHealItems)
        menu.append(QString::fromLatin1(item));
    return menu;
}

int CombatReferenceWindow::firstSelectedRow() const { return ListBox1->listIndex(); }

bool CombatReferenceWindow::ListBox1_ContextualMenuAction(const QString& item)
{
    auto is = [&item](const char* text) { return item.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (is("Add")) {
        ListBox1->addRow(QStringLiteral("Name"));
        return true;
    }
    if (is("Edit")) {
        const int row = firstSelectedRow();
        if (row >= 0) {
            openCell(row, Name);
            // From here on Tab and clicks carry the editor along this row, until Enter or a click
            // on another row.
            editing_row = row;
        }
        return true;
    }
    if (is("Remove")) {
        ListBox1->commitEdit();
        // The index stays put after a removal because the next row slides into its place. With
        // rows 1 and 2 selected, removing row 1 brings the old row 2 to index 1, where it is
        // tested next.
        for (int row = 0; row < ListBox1->rowCount();) {
            if (ListBox1->isRowSelected(row))
                ListBox1->removeRow(row);
            else
                ++row;
        }
        return true;
    }
    if (is("Duplicate")) {
        ListBox1->commitEdit();
        // The selected rows are gathered before any copy is made, since each copy raises the
        // rowCount() this loop runs to.
        QList<int> sources;
        for (int row = 0; row < ListBox1->rowCount(); ++row)
            if (ListBox1->isRowSelected(row))
                sources.append(row);
        for (const int source : sources) {
            const int copy = ListBox1->addRow(ListBox1->cell(source, Name));
            for (int column = 1; column < ListBox1->columnCount(); ++column)
                ListBox1->setCell(copy, column, ListBox1->cell(source, column));
        }
        return true;
    }
    // Entries 0 to 2 are the damage items and 3 to 6 the healing ones. For i = 4 the text is "Heal
    // Lethal" and the kind "lethal"; for i = 6 they are "Heal All" and "all".
    for (int i = 0; i < 7; ++i) {
        const bool heal = i >= 3;
        if (!is(heal ? kHealItems[i - 3] : kDamageItems[i]))
            continue;
        // A Health value still being typed has to be in its cell before the track is worked out
        // from it.
        ListBox1->commitEdit();
        // Unlike Remove and Duplicate, damage and healing act on a single row even when several
        // are selected. With no selection the command does nothing.
        const int row = firstSelectedRow();
        if (row < 0)
            return true;
        const QString kind = QString::fromLatin1(kKinds[heal ? i - 3 : i]);
        const QString track = ListBox1->cell(row, Damage);
        const int health = combat::TrackHealth(ListBox1->cell(row, Health));
        ListBox1->setCell(row, Damage, heal ? combat::HealDamage(track, kind, health) : combat::AddDamage(track, kind, health));
        return true;
    }
    return true;
}

// ---- document and commands ------------------------------------------------------------------

xml::DocPtr CombatReferenceWindow::ExportXML(bool) const
{
    combatfile::Table table;
    table.campaign = CampaignField->text();
    for (int row = 0; row < ListBox1->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ColumnCount; ++column)
            cells.append(ListBox1->cell(row, column));
        table.rows.append(cells);
    }
    // A failure is shown to the user here and returned as null, on which save() stops without a
    // message of its own.
    try {
        return combatfile::Write(table);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        return nullptr;
    }
}

void CombatReferenceWindow::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileSave"), [this] { _FileSave_Action(); });
    bindMenuHandler(QStringLiteral("FileSaveAs"), [this] { _FileSaveAs_Action(); });
    bindMenuHandler(QStringLiteral("FileClose"), [this] { _FileClose_Action(); });
}

void CombatReferenceWindow::Event_EnableMenuItems() { MenuBar1::enableItems({"FileClose", "FileSave", "FileSaveAs"}); }

bool CombatReferenceWindow::_FileSave_Action()
{
    SaveFile();
    return false;
}

bool CombatReferenceWindow::_FileSaveAs_Action()
{
    SaveFileAs();
    return false;
}

bool CombatReferenceWindow::_FileClose_Action()
{
    close();
    return false;
}

QString CombatReferenceWindow::saveProblemMessage()
{
    return QStringLiteral("There was a problem saving the combat summary. Please try again.");
}

// The outcome is returned for the close prompt, which calls these two directly; the menu handlers
// ignore it.
bool CombatReferenceWindow::SaveFile() { return save(false); }
bool CombatReferenceWindow::SaveFileAs() { return save(true); }

bool CombatReferenceWindow::save(bool askForFile)
{
    // ExportXML() reads the cells, not the open editor, so an uncommitted entry would be missing
    // from the file.
    ListBox1->commitEdit();
    // Built before any dialog: what is written is the table as it stood.
    const xml::DocPtr document = ExportXML(false);
    if (!document)
        return false;
    const FileType& type = FileTypes::CombatSummary();
    return sheets::file::saveDocument(
        this, charfile::documentText(*document) + '\n',
        {.title = {},
         .proposedName = charfile::defaultFileName(CampaignField->text(), QStringLiteral("_cs.xml")),
         .filter = type.dialogFilter(),
         .defaultSuffix = type.defaultSuffix(),
         .folder = {}},
        askForFile, saveaspath, modified, saveProblemMessage());
}

bool CombatReferenceWindow::Event_CancelClose(bool)
{
    // Committing comes before the test because the entry may be the only change, and modified
    // would not yet show it.
    ListBox1->commitEdit();
    if (!modified)
        return false;
    // If the user chooses to save, a summary without a path asks for a file, and one that has a
    // path is written there.
    return sheets::file::askToSaveBeforeClosing(this, CampaignField->text(),
                                                [this] { return saveaspath.isEmpty() ? SaveFileAs() : SaveFile(); });
}

void CombatReferenceWindow::closeEvent(QCloseEvent* event)
{
    const App* app = App::instance();
    // True means the window must stay open. The ignored event then also keeps Qt from deleting it,
    // which happens only once a close is accepted.
    if (Event_CancelClose(app && app->isQuitting())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
