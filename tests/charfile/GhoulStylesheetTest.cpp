// The Ghoul HTML stylesheet on the export form of a character read from a file.

#include "GhoulFileSupport.h"

#include "data/DataUi.h"

#include "TestSupport.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

using namespace ghoultest;

namespace {

// The export form of the hand-written Ghoul file, as its sheet writes it.
xml::DocPtr exportForm()
{
    QPointer<GhoulSheetWindow> sheet = openFile(testsupport::fixture("charfile/ghoul-reader.xml"));
    EXPECT_FALSE(sheet.isNull());
    if (sheet.isNull())
        return {};
    xml::DocPtr doc = sheet->ExportXML(true);
    delete sheet.data();
    // What the file form alone keeps: the export form is parsed as the transform sees it.
    return xml::XmlDocument::parseText(doc->toText(false), xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

QString transform(const xml::DocPtr& doc)
{
    const QString html = Data::RunTransform(QStringLiteral("wod_ghoul.xsl"), doc);
    // GLOAMHOLD_KEEP_HTML names a file to look at the page in a browser.
    if (const QByteArray keep = qgetenv("GLOAMHOLD_KEEP_HTML"); !keep.isEmpty()) {
        QFile f(QString::fromLocal8Bit(keep));
        if (f.open(QIODevice::WriteOnly))
            f.write(html.toUtf8());
    }
    return html;
}

}  // namespace

using GhoulStylesheet = GhoulFileTest;

TEST_F(GhoulStylesheet, RendersTheCharacterSheet)
{
    const QString html = transform(exportForm());
    ASSERT_FALSE(html.isEmpty());
    const QString text = cells(html);
    const struct {
        const char* what;
        QString expected;
    } facts[] = {
        {"page title", QStringLiteral("<title>Tobias Wren · Ghoul</title>")},
        {"caption", QStringLiteral("GHOUL · BOUND BY VITAE")},
        {"regnant, clan, covenant", QStringLiteral("|Regnant|Ilse Marrow|Clan|Ventrue|Covenant|The Tollkeepers|")},
        {"the power rows as disciplines", QStringLiteral("|Disciplines|Vigor|●|○○○○|Resilience|●|○○○○|")},
        {"the last skill with its specialty", QStringLiteral("|Subterfuge|Lying for her|●●●|○○|")},
        {"vitae: Stamina 4, the first two spent", QStringLiteral("|Vitae|☒☒☐☐|")},
        {"willpower 5, one spent", QStringLiteral("|Willpower|●●●●●|○○○○○|☒☐☐☐☐|")},
        {"derangement beside level 3", QStringLiteral("|3|●|\u00a0|Vitae craving|")},
        {"notes", QStringLiteral("|Owes Ilse everything|")},
        {"a weapon without a name", QStringLiteral("|20/40/80|")},
        {"armor", QStringLiteral("|Leather jacket|1/0|")},
    };
    for (const auto& f : facts) {
        const QString& in = f.expected.startsWith(u'|') ? text : html;
        EXPECT_TRUE(in.contains(f.expected)) << f.what;
    }
}

TEST_F(GhoulStylesheet, TheVitaeRowFollowsStaminaAndOddValuesStillRender)
{
    struct Case {
        const char* stamina;
        QString expected;
    };
    const Case cases[] = {
        {"0", QStringLiteral("|Vitae|—|")},
        {"many", QStringLiteral("|Vitae|—|")},
        {"1", QStringLiteral("|Vitae|☒|one box")},
        // At most the hundred boxes of the pool, 25 to a line.
        {"500", QStringLiteral("|Vitae|☒☒") + QString(23, QChar(u'☐')) + QStringLiteral("|")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamina);
        const xml::DocPtr doc = exportForm();
        ASSERT_TRUE(doc);
        doc->first(QStringLiteral("/wod_ulm/attributes/physicalattributes"))
            .setAttribute(QStringLiteral("stamina"), QLatin1String(c.stamina));
        const QString text = cells(transform(doc));
        const qsizetype from = text.indexOf(QStringLiteral("|Vitae|"));
        const QString row = text.mid(from, text.indexOf(QStringLiteral("|one box"), from) - from);
        EXPECT_TRUE(text.contains(c.expected)) << qPrintable(row);
        const qsizetype boxes = row.count(u'☐') + row.count(u'☒');
        EXPECT_EQ(boxes, std::min(100, std::max(0, QByteArray(c.stamina).toInt())));
    }
}
