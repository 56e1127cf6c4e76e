/*
 * Lets the user pick equipment for one character sheet and copies the picked row into that sheet.
 * Choosing a category fills the type list and sets up the item columns, clicking a type fills the
 * item list, and "Select" hands the selected row over. What differs between game lines sits in a
 * table of equipment::SheetLine entries, whose member pointers tell which field of the picker
 * holds the sheet. That field must be set by linkTo() before anything can be handed over, and it
 * is cleared when the sheet announces that it is going away.
 */
#include "windows/SelectWindow.h"

#include "app/MenuBar1.h"
#include "data/core/Data.h"
#include "platform/DesignPalette.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PopupMenu.h"
#include "sheets/common/SheetWindow.h"
#include "windows/EquipmentHandOver.h"
#include "windows/core/EquipmentLayouts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

SelectWindow::SelectWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    Layout();
    CreateControls();
    CategoryPopupMenu_Open();
    // The application's menu commands keep their keys while this window is in front.
    MenuBar1::instance().addShortcutsTo(this);
}

// Makes a new picker on each call, so several can be open at once. The picker has no parent widget
// and is freed by WA_DeleteOnClose; the returned pointer is valid until it closes.
SelectWindow* SelectWindow::OpenFor(sheets::SheetWindow* sheet, const QString& line, const QString& characterName)
{
    auto* picker = new SelectWindow;
    picker->linkTo(sheet, line);
    picker->ParentNameText->setText(characterName);
    picker->show();
    return picker;
}

// Stores the line name and puts the sheet into the field that the line's table entry points to.
// For an unknown line it returns false with the name stored but no sheet linked, and handOver()
// later finds no entry for that name and does nothing.
bool SelectWindow::linkTo(sheets::SheetWindow* sheet, const QString& line)
{
    parenttype = line;
    const equipment::SheetLine* link = equipment::LineOf(line);
    if (!link)
        return false;
    this->*(link->parent) = sheet;
    // Every picker of a sheet goes with it, not only the one the sheet kept. The sheet may be
    // half destroyed by then: the picker lets go of it first, so closing touches nothing of it.
    if (sheet)
        connect(sheet, &sheets::SheetWindow::goingAway, this, [this] {
            unlink();
            close();
        });
    return true;
}

// Clears the field of every known line, so it need not know which one was in use. Event_Close()
// and handOver() take a null field to mean that the sheet has gone.
void SelectWindow::unlink()
{
    for (const equipment::SheetLine& line : equipment::SheetLines())
        this->*(line.parent) = nullptr;
}

void SelectWindow::Layout()
{
    setWindowTitle(QStringLiteral("Equipment Selection"));
    resize(564, 450);
    setMinimumSize(64, 64);
}

void SelectWindow::CreateControls()
{
    using E = Qt::Edge;
    const QFont font = formkit::arial(10);
    const Qt::Edges topLeft = E::LeftEdge | E::TopEdge;

    CategoryPopupMenu = new sheets::PopupMenu(this);
    CategoryPopupMenu->setObjectName(QStringLiteral("CategoryPopupMenu"));
    CategoryPopupMenu->setFont(font);
    // The rectangles passed to anchors belong to the 564 by 450 size set in Layout(). The item
    // list, for example, starts at 20 and is 524 wide, which leaves 20 at the right. resizeEvent()
    // applies the anchors again for each new size.
    anchors.add(CategoryPopupMenu, {20, 14, 145, 20}, topLeft);

    Placard1 = new QFrame(this);
    Placard1->setObjectName(QStringLiteral("Placard1"));
    Placard1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    anchors.add(Placard1, {17, 78, 148, 40}, topLeft);

    TypeListBox = new sheets::ListBox(this);
    TypeListBox->setObjectName(QStringLiteral("TypeListBox"));
    TypeListBox->setFont(font);
    TypeListBox->setColumnCount(1);
    TypeListBox->horizontalHeader()->hide();
    anchors.add(TypeListBox, {177, 14, 367, 173}, topLeft | E::RightEdge);

    ItemListBox = new sheets::ListBox(this);
    ItemListBox->setObjectName(QStringLiteral("ItemListBox"));
    ItemListBox->setFont(font);
    ItemListBox->setHeadings(QString());  // one column, its heading blank until a category is chosen
    anchors.add(ItemListBox, {20, 199, 524, 173}, topLeft | E::RightEdge | E::BottomEdge);

    StaticText1 = new QLabel(QStringLiteral("Equipment for:"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(font);
    anchors.add(StaticText1, {20, 46, 100, 20}, topLeft);

    // Inside the placard, at its window position.
    ParentNameText = new QLabel(Placard1);
    ParentNameText->setObjectName(QStringLiteral("ParentNameText"));
    ParentNameText->setFont(formkit::arial(10, true));
    ParentNameText->setTextFormat(Qt::PlainText);
    // A child's position counts from its parent's corner. The placard stands at (17, 78), so
    // window position (26, 88) becomes (9, 10) here.
    ParentNameText->setGeometry(26 - 17, 88 - 78, 131, 20);

    SelectButton = new QPushButton(QStringLiteral("Select"), this);
    SelectButton->setObjectName(QStringLiteral("SelectButton"));
    SelectButton->setFont(font);
    SelectButton->setDefault(true);
    anchors.add(SelectButton, {464, 383, 80, 20}, E::RightEdge | E::BottomEdge);

    CancelButton = new QPushButton(QStringLiteral("Close"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setFont(font);
    CancelButton->setAutoDefault(false);
    anchors.add(CancelButton, {464, 416, 80, 20}, E::RightEdge | E::BottomEdge);

    // List-box rows, not table rows.
    for (sheets::ListBox* list : {TypeListBox, ItemListBox})
        list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);

    // Connected before the constructor fills the menu, so CategoryPopupMenu_Open() has to block
    // the menu's signals while it works.
    connect(CategoryPopupMenu, &QComboBox::currentIndexChanged, this, [this] { CategoryPopupMenu_Change(); });
    TypeListBox->onCellClick = [this](int row, int column, int x, int y) { return TypeListBox_CellClick(row, column, x, y); };
    connect(SelectButton, &QPushButton::clicked, this, &SelectWindow::SelectButton_Action);
    connect(CancelButton, &QPushButton::clicked, this, &SelectWindow::CancelButton_Action);
}

void SelectWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    anchors.apply(size());
}

// Return presses "Select", Escape "Close".
void SelectWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        SelectButton->click();
    else if (event->key() == Qt::Key_Escape)
        CancelButton->click();
    else
        QWidget::keyPressEvent(event);
}

namespace {

// Before the first load of the rules data there is no equipment document: no categories.
QList<xml::XmlNode> equipmentQuery(const QString& xpath, const xml::XPathVars& vars = {})
{
    return Data::wodequipmentdata ? Data::wodequipmentdata->xql(xpath, vars) : QList<xml::XmlNode>();
}

}  // namespace

void SelectWindow::CategoryPopupMenu_Open()
{
    QStringList names;
    for (const xml::XmlNode& category : equipmentQuery(QStringLiteral("//category")))
        names.append(category.attribute(QStringLiteral("name")));
    // Adding the first items to an empty combo box makes Qt select entry 0 and signal the change.
    // Blocked, that passes unnoticed, and the index is set back to -1 before the blocker goes out
    // of scope.
    const QSignalBlocker quiet(CategoryPopupMenu);
    CategoryPopupMenu->addItems(equipment::SortedDistinct(names));
    // The picker opens with no category chosen.
    CategoryPopupMenu->setCurrentIndex(-1);
}

// Refills the type list first, then rebuilds the item list for the category's layout. A category
// without a layout returns before the item list is touched. The name goes into the query as the
// variable $c, so quotes in it cannot break the XPath expression.
void SelectWindow::CategoryPopupMenu_Change()
{
    const QString category = CategoryPopupMenu->currentText();
    QStringList types;
    for (const xml::XmlNode& type : equipmentQuery(QStringLiteral("//category[@name=$c]/type"), {{QStringLiteral("c"), category}}))
        types.append(type.attribute(QStringLiteral("name")));
    TypeListBox->setRowCount(0);
    for (const QString& name : equipment::SortedDistinct(types))
        TypeListBox->addRow(name);

    const equipment::Layout* layout = equipment::LayoutFor(category);
    if (!layout)
        return;
    ItemListBox->setRowCount(0);
    // The old rows are gone and the column count is set before headings, alignment and widths are
    // applied column by column. The headings travel as one string with tabs between them.
    ItemListBox->setColumnCount(static_cast<int>(layout->columns.size()));
    QStringList headings;
    for (const equipment::Column& c : layout->columns)
        headings.append(c.heading);
    ItemListBox->setHeadings(headings.join(QLatin1Char('\t')));
    for (int i = 0; i < layout->columns.size(); ++i)
        ItemListBox->setColumnAlignment(i, layout->columns.at(i).centred ? Qt::AlignHCenter : Qt::AlignLeft);
    ItemListBox->setColumnWidths(layout->widths);
}

// Lists the items of the clicked type. Column 0 takes the item's name, so the loop over the layout
// starts at 1 and reads the attribute each further column names. Without a layout the rows hold
// names alone.
bool SelectWindow::TypeListBox_CellClick(int row, int, int, int)
{
    const QString type = TypeListBox->cell(row, 0);
    const QList<xml::XmlNode> items =
        equipmentQuery(QStringLiteral("//type[@name=$t]/item"), {{QStringLiteral("t"), type}});
    ItemListBox->setRowCount(0);
    const equipment::Layout* layout = equipment::LayoutFor(CategoryPopupMenu->currentText());
    for (const xml::XmlNode& item : items) {
        const int n = ItemListBox->addRow(item.attribute(QStringLiteral("name")));
        if (!layout)
            continue;
        for (int i = 1; i < layout->columns.size(); ++i)
            ItemListBox->setCell(n, i, item.attribute(layout->columns.at(i).attribute));
    }
    return false;
}

// A negative index means that no row is selected, and nothing happens. "Weapon" and "Armor" are
// matched without regard to case; any other category text, an empty one included, goes over as
// general equipment.
void SelectWindow::SelectButton_Action()
{
    const int r = ItemListBox->listIndex();
    if (r < 0)
        return;
    const QString category = CategoryPopupMenu->currentText();
    Pattern pattern = Pattern::Equipment;
    if (category.compare(QStringLiteral("Weapon"), Qt::CaseInsensitive) == 0)
        pattern = Pattern::Weapon;
    else if (category.compare(QStringLiteral("Armor"), Qt::CaseInsensitive) == 0)
        pattern = Pattern::Armor;
    handOver(parenttype, pattern, r);
}

// The one path by which rows reach a sheet, used by "Select" and by the AddXToYParent methods. The
// order of the checks matters: the line gives the field, the field gives the sheet, and a null
// sheet closes the picker before the row is looked at. Rows count from 0, so with five items 0 to
// 4 are accepted and 5 is ignored.
void SelectWindow::handOver(const QString& lineName, Pattern pattern, int r)
{
    // A line the picker does not know hands nothing over.
    const equipment::SheetLine* line = equipment::LineOf(lineName);
    if (!line)
        return;
    sheets::SheetWindow* sheet = this->*(line->parent);
    // The sheet has gone: there is nothing left to hand anything to.
    if (!sheet) {
        close();
        return;
    }
    if (r < 0 || r >= ItemListBox->rowCount())
        return;
    // Weapons and armor go to a list of the sheet found by name; general equipment has its own
    // function, which takes no list name.
    switch (pattern) {
    case Pattern::Weapon: equipment::AddRow(sheet, *line, QStringLiteral("WeaponsList"), *ItemListBox, r); break;
    case Pattern::Armor: equipment::AddRow(sheet, *line, QStringLiteral("ArmorList"), *ItemListBox, r); break;
    case Pattern::Equipment: equipment::AddEquipment(sheet, *line, *ItemListBox, r); break;
    }
}

void SelectWindow::CancelButton_Action() { close(); }

// A window can receive more than one close event before it is deleted. The flag makes sure that
// the sheet is told once.
void SelectWindow::closeEvent(QCloseEvent* event)
{
    if (!closeReported) {
        closeReported = true;
        Event_Close();
    }
    event->accept();
}

// Resets the sheet's flag that a picker is open. equipselectopen is a function that gives the
// address of that flag; the line may have no such function, the sheet may have gone and the
// address may be null, and in each case nothing is written.
void SelectWindow::Event_Close()
{
    const equipment::SheetLine* line = equipment::LineOf(parenttype);
    if (!line || !line->equipselectopen)
        return;
    if (sheets::SheetWindow* sheet = this->*(line->parent))
        if (bool* open = line->equipselectopen(sheet))
            *open = false;
}

// These methods fix the line name themselves and do not look at parenttype. If the field of the
// named line holds no sheet, handOver() closes the picker.
void SelectWindow::AddWeaponToWoDParent(int r) { handOver(QStringLiteral("WoD"), Pattern::Weapon, r); }
void SelectWindow::AddWeaponToVampParent(int r) { handOver(QStringLiteral("Vampire"), Pattern::Weapon, r); }
void SelectWindow::AddWeaponToMageParent(int r) { handOver(QStringLiteral("Mage"), Pattern::Weapon, r); }
void SelectWindow::AddWeaponToWolfParent(int r) { handOver(QStringLiteral("Werewolf"), Pattern::Weapon, r); }
void SelectWindow::AddWeaponToGhoulParent(int r) { handOver(QStringLiteral("Ghoul"), Pattern::Weapon, r); }
void SelectWindow::AddWeaponToSkinchangerParent(int r) { handOver(QStringLiteral("Skinchanger"), Pattern::Weapon, r); }
void SelectWindow::AddWeaponToChangelingParent(int r) { handOver(QStringLiteral("Changeling"), Pattern::Weapon, r); }
// The same for armor: the row goes to the sheet's ArmorList whatever category the menu shows.
void SelectWindow::AddArmorToWodParent(int r) { handOver(QStringLiteral("WoD"), Pattern::Armor, r); }
void SelectWindow::AddArmorToGhoulParent(int r) { handOver(QStringLiteral("Ghoul"), Pattern::Armor, r); }
void SelectWindow::AddArmorToWolfParent(int r) { handOver(QStringLiteral("Werewolf"), Pattern::Armor, r); }
void SelectWindow::AddArmorToMageParent(int r) { handOver(QStringLiteral("Mage"), Pattern::Armor, r); }
void SelectWindow::AddArmorToVampParent(int r) { handOver(QStringLiteral("Vampire"), Pattern::Armor, r); }
void SelectWindow::AddArmorToSkinchangerParent(int r) { handOver(QStringLiteral("Skinchanger"), Pattern::Armor, r); }
void SelectWindow::AddArmorToChangelingParent(int r) { handOver(QStringLiteral("Changeling"), Pattern::Armor, r); }
// The same for general equipment. The line name must match an entry known to equipment::LineOf(),
// or the call has no effect.
void SelectWindow::AddEquipmentToWoDParent(int r) { handOver(QStringLiteral("WoD"), Pattern::Equipment, r); }
void SelectWindow::AddEquipmentToWolfParent(int r) { handOver(QStringLiteral("Werewolf"), Pattern::Equipment, r); }
void SelectWindow::AddEquipmentToMageParent(int r) { handOver(QStringLiteral("Mage"), Pattern::Equipment, r); }
void SelectWindow::AddEquipmentToVampParent(int r) { handOver(QStringLiteral("Vampire"), Pattern::Equipment, r); }
void SelectWindow::AddEquipmentToGhoulParent(int r) { handOver(QStringLiteral("Ghoul"), Pattern::Equipment, r); }
void SelectWindow::AddEquipmentToSkinchangerParent(int r) { handOver(QStringLiteral("Skinchanger"), Pattern::Equipment, r); }
void SelectWindow::AddEquipmentToChangelingParent(int r) { handOver(QStringLiteral("Changeling"), Pattern::Equipment, r); }
