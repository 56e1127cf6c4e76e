#pragma once

// How a chosen item reaches a sheet, written once for every line: which picker property
// holds the sheet, which page of its TabPanel1 holds the weapon and armor lists and which
// the equipment text, and the sheet's own flags. Each line's sheet has one row in the table.

#include <QList>
#include <QPointer>
#include <QString>

class SelectWindow;
namespace sheets {
class ListBox;
class SheetWindow;
}

namespace equipment {

struct SheetLine {
    QString parenttype;                                   // as the picker's link holds it, ignoring case
    QPointer<sheets::SheetWindow> SelectWindow::*parent;  // the picker's property for the line
    int listsPage;                                        // page of WeaponsList and ArmorList
    int equipmentPage;                                    // page of EquipmentField
    // The sheet's equipselectopen and modified; nullptr until the line's sheet class exists.
    bool* (*equipselectopen)(sheets::SheetWindow* sheet);
    bool* (*modified)(sheets::SheetWindow* sheet);
};

// In the order the Select button tries them: WoD, Vampire, Mage, Werewolf, Ghoul,
// Skinchanger, Changeling.
const QList<SheetLine>& SheetLines();
const SheetLine* LineOf(const QString& parenttype);

// Row r of the item list as a new last row of the sheet's list ("WeaponsList" or
// "ArmorList"), cell by cell in column order; then that list's page is shown.
void AddRow(sheets::SheetWindow* sheet, const SheetLine& line, const QString& listName, const sheets::ListBox& items, int r);
// Row r of the item list as one line of text at the end of the sheet's EquipmentField,
// leaving the styled text already there as it was; then that field's page is shown.
void AddEquipment(sheets::SheetWindow* sheet, const SheetLine& line, const sheets::ListBox& items, int r);

}  // namespace equipment
