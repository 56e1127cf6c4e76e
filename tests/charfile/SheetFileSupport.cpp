/*
 * Finds controls on a sheet by name, reads and renders the bytes of character files, and opens
 * files as windows. openText writes its text to a temporary file and hands it to openFile, which
 * tells the new sheet from older ones by comparing the top-level windows before and after the
 * load.
 */
#include "SheetFileSupport.h"

#include "app/App.h"
#include "sheets/common/core/CharacterFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace filetest {

QLineEdit* field(sheets::SheetWindow& sheet, const char* name, int index)
{
    // A miss is a non-fatal failure, so null still goes back to the caller.
    auto* f = sheet.findControl<QLineEdit>(QLatin1String(name), index);
    EXPECT_NE(f, nullptr) << name << " " << index;
    return f;
}

QTextEdit* styledField(sheets::SheetWindow& sheet, const char* name)
{
    auto* f = sheet.findControl<QTextEdit>(QLatin1String(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
}

QComboBox* popup(sheets::SheetWindow& sheet, const char* name)
{
    auto* p = sheet.findControl<QComboBox>(QLatin1String(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fileText(const xml::DocPtr& doc) { return doc ? charfile::documentText(*doc) + '\n' : QByteArray(); }

namespace {

QSet<QWidget*> sheetsOf(const QMetaObject& sheetClass)
{
    QSet<QWidget*> found;
    // Hidden windows and subclasses count too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->metaObject()->inherits(&sheetClass))
            found.insert(w);
    return found;
}

}  // namespace

QWidget* openFile(const QString& path, const QMetaObject& sheetClass)
{
    const QSet<QWidget*> before = sheetsOf(sheetClass);
    App::instance()->LoadXMLSheet(path);
    // A sheet waiting for deleteLater is still a top-level window; deleting it now keeps it from
    // being returned below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* sheet : sheetsOf(sheetClass))
        if (!before.contains(sheet))
            return sheet;
    return nullptr;
}

QWidget* openText(const QByteArray& text, const QMetaObject& sheetClass)
{
    // The folder is removed on return, so the sheet's path then names a file that is gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("character.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    f.write(text);
    f.close();
    return openFile(path, sheetClass);
}

}  // namespace filetest
