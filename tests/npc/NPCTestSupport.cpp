/*
 * Opens character files through the application's own loader and finds the resulting window by
 * comparing the open sheets before and after. Text input takes the same path by way of a temporary
 * file.
 */
#include "NPCTestSupport.h"

#include "TestSupport.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "sheets/common/core/CharacterFile.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace npctest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before loading starts, so a load that throws is not attempted again by the next suite.
    loaded = true;
    Data::EnsureDocuments();
    Data::LoadVicesVirtues(xml::XmlDocument::parseFile(testsupport::fixture("charfile/vicesvirtues.xml")));
}

namespace {

QSet<NPCSheetWindow*> sheets()
{
    QSet<NPCSheetWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<NPCSheetWindow*>(w))
            found.insert(sheet);
    return found;
}

}  // namespace

NPCSheetWindow* openFile(const QString& path)
{
    const QSet<NPCSheetWindow*> before = sheets();
    App::instance()->LoadXMLSheet(path);
    // Windows already marked with deleteLater are destroyed here, so the second look does not
    // return one of them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (NPCSheetWindow* sheet : sheets())
        if (!before.contains(sheet))
            return sheet;
    return nullptr;
}

NPCSheetWindow* openText(const QByteArray& text, const QString& name)
{
    // The folder is deleted on return, so the file behind the returned sheet no longer exists.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    f.write(text);
    // Closing flushes the buffered text to disk before the loader reads it.
    f.close();
    return openFile(path);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray fileText(const xml::DocPtr& doc) { return doc ? charfile::documentText(*doc) + '\n' : QByteArray(); }

void NPCTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace npctest
