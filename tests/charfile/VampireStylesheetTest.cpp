// The Vampire HTML stylesheet on the export form of a character.

#include "data/DataUi.h"
#include "platform/core/Xml.h"

#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Parses the file afresh on each call, so a test may change its document without touching what
// another one gets.
xml::DocPtr exportForm()
{
    return xml::XmlDocument::parseFile(testsupport::fixture("charfile/vampire-html-form.xml"), xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

QString transform(const xml::DocPtr& doc)
{
    const QString html = Data::RunTransform(QStringLiteral("wod_vampire.xsl"), doc);
    // GLOAMHOLD_KEEP_HTML names a file to look at the page in a browser.
    if (const QByteArray keep = qgetenv("GLOAMHOLD_KEEP_HTML"); !keep.isEmpty()) {
        // Opening for writing empties the file, so after several transforms it holds the last
        // page. If it cannot be opened, the test goes on without it.
        QFile f(QString::fromLocal8Bit(keep));
        if (f.open(QIODevice::WriteOnly))
            f.write(html.toUtf8());
    }
    return html;
}

// Changes an attribute on the first element the path finds, which lets a test set one odd value in
// an otherwise complete character.
void setValue(const xml::DocPtr& doc, const char* path, const char* attribute, const QString& value)
{
    doc->first(QLatin1String(path)).setAttribute(QLatin1String(attribute), value);
}

}  // namespace

// Looks for short pieces of the finished page instead of comparing it whole, so changes to the
// markup between cells do not break the test.
TEST(VampireStylesheet, RendersTheCharacterSheet)
{
    const QString html = transform(exportForm());
    ASSERT_FALSE(html.isEmpty());
    const QString text = cells(html);
    const struct {
        const char* what;
        QString expected;
    } facts[] = {
        {"page title", QStringLiteral("<title>Ilse Marrow · Vampire</title>")},
        {"clan, bloodline, covenant", QStringLiteral("|Clan|Mekhet|Bloodline|Khaibit|Covenant|Ordo Dracul|")},
        {"Wits 6 of ten dots", QStringLiteral("|Wits|●●●●● ●|○○○○|")},
        {"Resolve 2 of ten dots", QStringLiteral("|Resolve|●●|○○○| |○○○○○|")},
        {"the third physical skill is Drive", QStringLiteral("|Drive|Boats|●●●●|○| |○○○○○|")},
        // Only rows with a name: the empty ones of the nineteen and nine are left out.
        {"the disciplines", QStringLiteral("|Disciplines|Auspex|●●●|○○|Obfuscate|●●|○○○|Celerity|●|○○○○|"
                                           "Coils of the Dragon|●|○○○○|Merits|")},
        {"a merit with its name", QStringLiteral("|Contacts \"Harbour\" &amp; Customs|●●|○○○|")},
        {"health 8: aggravated, lethal, two bashing", QStringLiteral("|Health|●●●●● ●●●|○○|■☒◩◩☐☐☐☐|")},
        {"willpower 6: two spent", QStringLiteral("|Willpower|●●●●● ●|○○○○|☒☐☐☐☐☒|")},
        {"blood potency 6", QStringLiteral("|Blood Potency|●●●●● ●|○○○○|")},
        {"fifteen vitae boxes, three and the fifteenth spent", QStringLiteral("|Vitae |(15; ☒ spent)|☒☒☒☐☐☐☐☐☐☐☐☐☐☐☒|")},
        {"derangement beside level 2", QStringLiteral("|2|●|\u00a0|Fear of open water|")},
        {"top of the ladder, above humanity", QStringLiteral("|10|○|\u00a0|Vows|")},
        {"combat values", QStringLiteral("|Initiative Mod|8|Speed|11|")},
        {"lines of a styled field", QStringLiteral("Ferry keys<br>Flare gun<br>Oilskin coat")},
        {"weaknesses", QStringLiteral("|Weaknesses|Sunlight burns twice as fast.|Shadows answer her.|")},
        {"a weapon row without a name", QStringLiteral("|10/20/40|1|1+1|")},
        {"armor", QStringLiteral("|Oilskin &amp; cork vest|1/0|")},
        {"date of death", QStringLiteral("|R.I.P.|2 Nov 1943|")},
        {"background", QStringLiteral("|Haven|The old lighthouse at Skagen|")},
        {"lineage", QStringLiteral("|Lineage|Sired by Brede; grand-childe of the Keeper|")},
    };
    for (const auto& f : facts) {
        // An expected piece that starts with a bar is looked up in the text with its tags reduced
        // to bars, and one without in the raw HTML. The title and the line breaks need the second
        // way, because their tags are part of what is checked.
        const QString& in = f.expected.startsWith(u'|') ? text : html;
        EXPECT_TRUE(in.contains(f.expected)) << f.what;
    }
    // Empty styled fields (no p, or one empty p) are left out.
    EXPECT_FALSE(text.contains(QStringLiteral("|Rituals|")));
    // The bars on both sides ask for a cell with exactly this heading, so the word inside a longer
    // text does not count.
    EXPECT_FALSE(text.contains(QStringLiteral("|Resources|")));
    EXPECT_FALSE(text.contains(QStringLiteral("|Retainers|")));
}

// First checks the number of vitae boxes for a range of blood potencies, where 0, 11 and a word
// give none. Then it puts odd names and ratings into one document.
TEST(VampireStylesheet, ThePoolFollowsBloodPotencyAndOddValuesStillRender)
{
    const struct {
        QString potency;
        int boxes;
    } pools[] = {{QStringLiteral("0"), 0},  {QStringLiteral("1"), 10}, {QStringLiteral("5"), 14}, {QStringLiteral("7"), 20},
                 {QStringLiteral("8"), 30}, {QStringLiteral("9"), 50}, {QStringLiteral("10"), 100}, {QStringLiteral("11"), 0},
                 {QStringLiteral("many"), 0}};
    for (const auto& p : pools) {
        // A fresh document for each potency keeps the changes from adding up.
        const xml::DocPtr doc = exportForm();
        setValue(doc, "/wod_ulm/bloodpotency", "value", p.potency);
        const QString text = cells(transform(doc));
        const qsizetype from = text.indexOf(QStringLiteral("|Vitae |"));
        // The cut below needs a valid start, and a position of -1 would take the wrong part of the
        // page.
        ASSERT_GE(from, 0);
        // Only the part from Vitae up to Humanity is kept, since health and willpower use the same
        // box signs.
        const QString pool = text.mid(from, text.indexOf(QStringLiteral("|Humanity|")) - from);
        EXPECT_EQ(pool.count(u'☐') + pool.count(u'☒') - 1, p.boxes) << qPrintable(p.potency);  // one ☒ in the legend
        // A box right after a bar starts a row, and the first row is taken off when there are
        // boxes at all. For 30 boxes, 29 / 25 leaves 1 further row; for 100, 99 / 25 leaves 3; for
        // 20 there is none.
        EXPECT_EQ(pool.count(QStringLiteral("|☐")) + pool.count(QStringLiteral("|☒")) - (p.boxes > 0),
                  p.boxes > 25 ? (p.boxes - 1) / 25 : 0)
            << "25 to a row";
    }

    const xml::DocPtr doc = exportForm();
    doc->root().firstChildElement(QStringLiteral("name")).firstChild().unlinkAndFree();
    // Added as text, so the tag inside is only characters and must appear escaped on the page.
    doc->root().firstChildElement(QStringLiteral("name")).appendText(QStringLiteral("<b>Bold</b> & \"Co\""));
    setValue(doc, "/wod_ulm/attributes/*[1]", "intelligence", QStringLiteral("2147483647"));
    setValue(doc, "/wod_ulm/health", "value", QStringLiteral("-4"));
    setValue(doc, "/wod_ulm/merits/*[1]", "value", QStringLiteral("12"));
    const QString html = transform(doc);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; \"Co\"")));
    const QString text = cells(html);
    // The row stops at twenty dots, in four groups of five, and prints the number behind them.
    // Without that limit this rating would ask for over two billion dots.
    EXPECT_TRUE(text.contains(QStringLiteral("|Intelligence|●●●●● ●●●●● ●●●●● ●●●●● 2147483647|")));
    // 12 gives two full groups and two dots of a third, which three empty ones then complete.
    EXPECT_TRUE(text.contains(QStringLiteral("|Haven (Lighthouse)|●●●●● ●●●●● ●●|○○○|")));
    // A negative rating draws no filled dot, only the ten empty ones, and no health boxes to mark.
    EXPECT_TRUE(text.contains(QStringLiteral("|Health|○○○○○| |○○○○○|☐ unhurt")));
}
