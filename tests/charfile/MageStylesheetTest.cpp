// The Mage HTML stylesheet on the export form of a character.

#include "data/DataUi.h"
#include "platform/core/Xml.h"

#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Turns a stored character into an HTML page with the Mage stylesheet and checks what a reader of
// that page would see. Each test parses the fixture into a fresh document, may change values in
// it, runs it through wod_mage.xsl and looks for expected pieces in the result. Reducing the page
// to bars and text lets an expectation pin the order of neighbouring cells without fixing the
// markup between them. Changes to the document must come before transform(), because the returned
// page is a plain string that no longer follows it.
xml::DocPtr exportForm()
{
    return xml::XmlDocument::parseFile(testsupport::fixture("charfile/mage-html-form.xml"), xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

QString transform(const xml::DocPtr& doc)
{
    const QString html = Data::RunTransform(QStringLiteral("wod_mage.xsl"), doc);
    // GLOAMHOLD_KEEP_HTML names a file to look at the page in a browser.
    if (const QByteArray keep = qgetenv("GLOAMHOLD_KEEP_HTML"); !keep.isEmpty()) {
        QFile f(QString::fromLocal8Bit(keep));
        // A file that cannot be opened is passed over, so the tests judge the page the same way
        // with or without a kept copy.
        if (f.open(QIODevice::WriteOnly))
            f.write(html.toUtf8());
    }
    return html;
}

void setValue(const xml::DocPtr& doc, const char* path, const char* attribute, const QString& value)
{
    doc->first(QLatin1String(path)).setAttribute(QLatin1String(attribute), value);
}

}  // namespace

TEST(MageStylesheet, RendersTheCharacterSheet)
{
    const QString html = transform(exportForm());
    ASSERT_FALSE(html.isEmpty());
    const QString text = cells(html);
    // Each string spans several cells, so it also proves their order. Health 7 reads as seven
    // filled dots grouped five and two, three empty ones up to ten, then seven boxes: one lethal,
    // two bashing, four free.
    const struct {
        const char* what;
        QString expected;
    } facts[] = {
        {"page title", QStringLiteral("<title>Corvin \"Lamp\" Ashgrove · Mage</title>")},
        {"path, order, legacy", QStringLiteral("|Path|Mastigos|Order|Mysterium|Legacy|Clavicularius|")},
        {"cabal", QStringLiteral("|Cabal|The Ninth Lamp|")},
        {"Intelligence 4 of ten dots", QStringLiteral("|Intelligence|●●●●|○| |○○○○○|")},
        {"a rote specialty shows its mark", QStringLiteral("|Academics|✶|Archives, Latin|●●●|○○| |○○○○○|")},
        {"a plain specialty has none", QStringLiteral("|Stealth|Shadows|●●|")},
        {"the named arcana only", QStringLiteral("|Arcana|Space|●●●|○○|Mind|●●|○○○|Prime|●|○○○○|Death|●|○○○○|Rotes|")},
        {"rotes with their levels", QStringLiteral("|Scry|●●|○○○|Untouchable|●●●|○○|Merits|")},
        {"a merit with its name", QStringLiteral("|Status \"Mysterium\"|●|○○○○|")},
        {"gnosis 3", QStringLiteral("|Gnosis|●●●|○○| |○○○○○|")},
        {"twelve mana boxes, the first two spent", QStringLiteral("|Mana |(12; ☒ spent)|☒☒☐☐☐☐☐☐☐☐☐☐|")},
        {"health 7: lethal, two bashing", QStringLiteral("|Health|●●●●● ●●|○○○|☒◩◩☐☐☐☐|")},
        {"willpower 5: one spent", QStringLiteral("|Willpower|●●●●● |○○○○○|☐☒☐☐☐|")},
        {"derangement beside level 2", QStringLiteral("|2|●|\u00a0|Hoarding|")},
        {"the legacy's notes", QStringLiteral("|Legacy: Clavicularius|Bound a hearth demon|Owes it a favour|")},
        {"combat values", QStringLiteral("|Initiative Mod|5|Speed|8|")},
        {"experience", QStringLiteral("|Total|12|Spent|30|Arcane|4|")},
        {"lines of a styled field", QStringLiteral("English<br>Latin<br>Enochian")},
        {"enchanted items", QStringLiteral("|Enchanted Items|Mirror of Hollow Sight|")},
        {"a weapon row without a name", QStringLiteral("|Concealed|1B|Thrown \"brick\"|")},
        {"armor", QStringLiteral("|Reinforced coat|1/0|")},
        {"awakening", QStringLiteral("|Awakening|Winter 2009|")},
        {"background", QStringLiteral("|Familiar|A jackdaw named Tick|")},
        {"sanctum", QStringLiteral("|Sanctum|Back room of the shop|")},
        {"history", QStringLiteral("|History|Awakened in the burning archive.|Joined the Mysterium.|")},
    };
    for (const auto& f : facts) {
        // A leading bar marks an expectation about the reduced text. The title and the br lines
        // need the raw page, since cells() would remove the very tags they check.
        const QString& in = f.expected.startsWith(u'|') ? text : html;
        EXPECT_TRUE(in.contains(f.expected)) << f.what;
    }
    // Empty styled fields (no p, or one empty p) are left out.
    EXPECT_FALSE(text.contains(QStringLiteral("|Mentor||")));
}

TEST(MageStylesheet, ThePoolFollowsGnosisAndOddValuesStillRender)
{
    // Gnosis 0, 11 and a word that is no number give no boxes at all, yet the Mana heading must
    // still be there.
    const struct {
        QString gnosis;
        int boxes;
    } pools[] = {{QStringLiteral("0"), 0},  {QStringLiteral("1"), 10}, {QStringLiteral("5"), 14}, {QStringLiteral("7"), 20},
                 {QStringLiteral("8"), 30}, {QStringLiteral("9"), 50}, {QStringLiteral("10"), 100}, {QStringLiteral("11"), 0},
                 {QStringLiteral("many"), 0}};
    for (const auto& p : pools) {
        // Parsed again for each value, so no earlier change carries over.
        const xml::DocPtr doc = exportForm();
        setValue(doc, "/wod_ulm/gnosis", "value", p.gnosis);
        const QString text = cells(transform(doc));
        const qsizetype from = text.indexOf(QStringLiteral("|Mana |"));
        ASSERT_GE(from, 0);
        // Cut off at the Health heading, because Health and Willpower draw the same box
        // characters.
        const QString pool = text.mid(from, text.indexOf(QStringLiteral("|Health|")) - from);
        EXPECT_EQ(pool.count(u'☐') + pool.count(u'☒') - 1, p.boxes) << qPrintable(p.gnosis);  // one ☒ in the legend
        // A box right after a bar starts a row, and the first row is taken off. 30 boxes make two
        // rows, so 2 - 1 equals (30 - 1) / 25 = 1; 100 boxes give 3. The legend's mark follows a
        // space and is not counted.
        EXPECT_EQ(pool.count(QStringLiteral("|☐")) + pool.count(QStringLiteral("|☒")) - (p.boxes > 0),
                  p.boxes > 25 ? (p.boxes - 1) / 25 : 0)
            << "25 to a row";
    }

    const xml::DocPtr doc = exportForm();
    // The old text node goes first, so the name consists of the new text alone. That text looks
    // like markup and must reach the page escaped.
    doc->root().firstChildElement(QStringLiteral("name")).firstChild().unlinkAndFree();
    doc->root().firstChildElement(QStringLiteral("name")).appendText(QStringLiteral("<b>Bold</b> & \"Co\""));
    // Twelve is beyond the ten places, yet all twelve dots are drawn, in groups of five, five and
    // two.
    setValue(doc, "/wod_ulm/arcana/*[1]", "value", QStringLiteral("12"));
    // A rote level of 9 has no dots to show, so a dash takes their place.
    setValue(doc, "/wod_ulm/rotes/*[1]", "value", QStringLiteral("9"));
    setValue(doc, "/wod_ulm/legacy", "name", QString());
    const QString html = transform(doc);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; \"Co\"")));
    const QString text = cells(html);
    EXPECT_TRUE(text.contains(QStringLiteral("|Space|●●●●● ●●●●● ●●|○○○|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|The Outward and Inward Eye|—|")));
    // Notes without a legacy name still show, under the bare heading.
    EXPECT_TRUE(text.contains(QStringLiteral("|Legacy|Bound a hearth demon|")));
}
