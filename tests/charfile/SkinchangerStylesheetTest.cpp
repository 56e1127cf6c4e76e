// The Skinchanger HTML stylesheet on the export form of a character read from a file.

#include "SkinchangerFileSupport.h"

#include "data/DataUi.h"

#include "TestSupport.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>

using namespace skinchangerfiletest;

namespace {

// The export form of a Skinchanger file, as its sheet writes it.
xml::DocPtr exportForm(const char* fixture)
{
    QPointer<SkinchangerWindow> sheet = openFile(testsupport::fixture(QLatin1String(fixture)));
    EXPECT_FALSE(sheet.isNull());
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded above
    // and an empty pointer is returned.
    if (sheet.isNull())
        return {};
    xml::DocPtr doc = sheet->ExportXML(true);
    // The document is complete before the window goes and is still read afterwards, so it must not
    // depend on the sheet.
    delete sheet.data();
    // The export form parsed as the transform sees it.
    return xml::XmlDocument::parseText(doc->toText(false), xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

QString transform(const xml::DocPtr& doc)
{
    const QString html = Data::RunTransform(QStringLiteral("wod_skinchanger.xsl"), doc);
    // GLOAMHOLD_KEEP_HTML names a file to look at the page in a browser.
    if (const QByteArray keep = qgetenv("GLOAMHOLD_KEEP_HTML"); !keep.isEmpty()) {
        // The variable holds a path in the local encoding, while the page is written as UTF-8. A
        // file that cannot be opened is passed over and does not fail the test.
        QFile f(QString::fromLocal8Bit(keep));
        if (f.open(QIODevice::WriteOnly))
            f.write(html.toUtf8());
    }
    return html;
}

}  // namespace

using SkinchangerStylesheet = SkinchangerFileTest;

TEST_F(SkinchangerStylesheet, RendersTheCharacterSheet)
{
    const QString html = transform(exportForm("charfile/skinchanger-reader.xml"));
    ASSERT_FALSE(html.isEmpty());
    // Neighbouring cells holding Bite and ●● become |Bite|●●|, whatever tags lie between them.
    // White space between two tags would split the run and leave a bar on each side of it.
    const QString text = cells(html);
    const struct {
        const char* what;
        QString expected;
    } facts[] = {
        {"page title", QStringLiteral("<title>Sigrun Hallvard · Skinchanger</title>")},
        {"caption", QStringLiteral("SKINCHANGER · WEARER OF STOLEN SKINS")},
        {"the first two aspect rows by their kind, then the used ones",
         QStringLiteral("|Aspects|Thieving Aspect|Stolen Skin|●●●|○○|Talisman Aspect|Wolf Pelt|●●|○○○|Swift|●|○○○○|Bite|●●|○○○|")},
        {"essence: boxes 1, 2, 5 and 6 spent", QStringLiteral("|Essence|☒☒☐☐☒☒|☒ spent|")},
        {"willpower 5, one spent", QStringLiteral("|Willpower|●●●●●|○○○○○|☒☐☐☐☐|")},
        {"derangement beside level 3", QStringLiteral("|3|●|\u00a0|Fear of iron|")},
        {"the runs of both flaws", QStringLiteral("|Flaws|Hunted Moon-struck|")},
        {"a weapon without a name", QStringLiteral("|20/40/80|")},
        {"armor", QStringLiteral("|Bear hide|1/1|")},
    };
    for (const auto& f : facts) {
        // An expected string that starts with a bar is looked for in the reduced text, any other
        // in the raw HTML, where the title's tags are still present.
        const QString& in = f.expected.startsWith(u'|') ? text : html;
        EXPECT_TRUE(in.contains(f.expected)) << f.what;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Vitae")));
}

TEST_F(SkinchangerStylesheet, EmptyAspectSlotsAndAnEmptyOrOneEmptyLineFieldShowNothing)
{
    // contacts has no content at all and allies has one empty paragraph, the two ways a field can
    // be blank. mentor has text, to show that the section itself is still drawn.
    const xml::DocPtr doc = xml::XmlDocument::parseText(
        "<wod_ulm type=\"Skinchanger\"><name>Sigrun</name><powers><power name=\"\" value=\"0\"/></powers>"
        "<contacts/><allies><p></p></allies><mentor><p>Old Ragna</p></mentor><essence/></wod_ulm>",
        xml::Whitespace::DropFormatting);
    const QString text = cells(transform(doc));
    // With no named power left, the first row still appears under its kind, with a dash for the
    // name.
    EXPECT_TRUE(text.contains(QStringLiteral("|Aspects|Thieving Aspect|—|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|Essence|—|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|Background|Mentor|Old Ragna|")));
    // The bars on both sides make this match a whole cell, so the word inside a longer text would
    // not count.
    EXPECT_FALSE(text.contains(QStringLiteral("|Allies|")));
    EXPECT_FALSE(text.contains(QStringLiteral("|Contacts|")));
}
