#pragma once

// What the character-file tests of every line share: opening a file the way every road
// does, reaching a sheet's controls, and the bytes a save writes.

#include "platform/core/Xml.h"
#include "sheets/common/SheetWindow.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QTextEdit;

namespace filetest {

QLineEdit* field(sheets::SheetWindow& sheet, const char* name, int index = -1);
QTextEdit* styledField(sheets::SheetWindow& sheet, const char* name);
QComboBox* popup(sheets::SheetWindow& sheet, const char* name);

QByteArray readFile(const QString& path);
// What a save writes for the document.
QByteArray fileText(const xml::DocPtr& doc);

// Opens a character file through App::LoadXMLSheet and returns the new sheet of that
// class it made, or nullptr when none was made.
QWidget* openFile(const QString& path, const QMetaObject& sheetClass);
// The same for a document text written to a temporary file first.
QWidget* openText(const QByteArray& text, const QMetaObject& sheetClass);

template <class Sheet> Sheet* openFile(const QString& path)
{
    return static_cast<Sheet*>(openFile(path, Sheet::staticMetaObject));
}
template <class Sheet> Sheet* openText(const QByteArray& text)
{
    return static_cast<Sheet*>(openText(text, Sheet::staticMetaObject));
}

}  // namespace filetest
