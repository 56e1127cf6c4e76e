#include "MortalFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "sheets/common/core/CharacterFile.h"

#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QTemporaryDir>
#include <QFile>
#include <QLineEdit>
#include <QTextEdit>

namespace mortaltest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    Data::EnsureDocuments();
    Data::LoadVicesVirtues(xml::XmlDocument::parseFile(testsupport::fixture("charfile/vicesvirtues.xml")));
}

QLineEdit* field(WodSheetWindow& sheet, const char* name, int index)
{
    auto* f = sheet.findControl<QLineEdit>(QLatin1String(name), index);
    EXPECT_NE(f, nullptr) << name << " " << index;
    return f;
}

QTextEdit* styledField(WodSheetWindow& sheet, const char* name)
{
    auto* f = sheet.findControl<QTextEdit>(QLatin1String(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
}

QComboBox* popup(WodSheetWindow& sheet, const char* name)
{
    auto* p = sheet.findControl<QComboBox>(QLatin1String(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray fileText(const xml::DocPtr& doc) { return doc ? charfile::documentText(*doc) + '\n' : QByteArray(); }

namespace {

QSet<WodSheetWindow*> sheets()
{
    QSet<WodSheetWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<WodSheetWindow*>(w))
            found.insert(sheet);
    return found;
}

}  // namespace

WodSheetWindow* openFile(const QString& path)
{
    const QSet<WodSheetWindow*> before = sheets();
    App::instance()->LoadXMLSheet(path);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (WodSheetWindow* sheet : sheets())
        if (!before.contains(sheet))
            return sheet;
    return nullptr;
}

WodSheetWindow* openText(const QByteArray& text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("character.xml"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return nullptr;
    f.write(text);
    f.close();
    return openFile(path);
}

void MortalFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace mortaltest
