#include "VampireFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "sheets/common/core/CharacterFile.h"

#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>

namespace vampiretest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    Data::EnsureDocuments();
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata"));
    const auto parse = [&shipped](const char* name) { return xml::XmlDocument::parseFile(shipped.filePath(QLatin1String(name))); };
    Data::LoadVicesVirtues(parse("vicesvirtues.xml"));
    Data::LoadClanBloodlineData(parse("clansbloodlines.xml"));
    Data::LoadCovenantsData(parse("covenants.xml"));
    Data::LoadDisciplineData(parse("disciplinesritualsdevotions.xml"));
    Data::LoadWoDSAData(parse("supernatural_advantage.xml"));
}

QLineEdit* field(VampSheetWindow& sheet, const char* name, int index)
{
    auto* f = sheet.findControl<QLineEdit>(QLatin1String(name), index);
    EXPECT_NE(f, nullptr) << name << " " << index;
    return f;
}

QTextEdit* styledField(VampSheetWindow& sheet, const char* name)
{
    auto* f = sheet.findControl<QTextEdit>(QLatin1String(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
}

QComboBox* popup(VampSheetWindow& sheet, const char* name)
{
    auto* p = sheet.findControl<QComboBox>(QLatin1String(name));
    EXPECT_NE(p, nullptr) << name;
    return p;
}

namespace {

QSet<VampSheetWindow*> sheets()
{
    QSet<VampSheetWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<VampSheetWindow*>(w))
            found.insert(sheet);
    return found;
}

}  // namespace

VampSheetWindow* openFile(const QString& path)
{
    const QSet<VampSheetWindow*> before = sheets();
    App::instance()->LoadXMLSheet(path);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (VampSheetWindow* sheet : sheets())
        if (!before.contains(sheet))
            return sheet;
    return nullptr;
}

VampSheetWindow* openText(const QByteArray& text)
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

VampSheetWindow* loadingSheet()
{
    App::instance()->loading = true;
    auto* sheet = new VampSheetWindow;
    App::instance()->loading = false;
    return sheet;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray fileText(const xml::DocPtr& doc) { return doc ? charfile::documentText(*doc) + '\n' : QByteArray(); }

void VampireFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace vampiretest
