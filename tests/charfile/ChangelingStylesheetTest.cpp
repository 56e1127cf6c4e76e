// The Changeling HTML stylesheet on the export form of a character.

#include "data/DataUi.h"
#include "platform/core/Xml.h"

#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Parses the fixture anew on each call, so a test may change its document without affecting
// another. Whitespace that merely indents the file is dropped and doesn't turn into text nodes.
xml::DocPtr exportForm()
{
    return xml::XmlDocument::parseFile(testsupport::fixture("charfile/changeling-html-form.xml"), xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

// Opening with WriteOnly truncates the file, so when a test transforms several documents the last
// page is the one left to look at.
QString transform(const xml::DocPtr& doc)
{
    const QString html = Data::RunTransform(QStringLiteral("wod_changeling.xsl"), doc);
    // GLOAMHOLD_KEEP_HTML names a file to look at the page in a browser.
    if (const QByteArray keep = qgetenv("GLOAMHOLD_KEEP_HTML"); !keep.isEmpty()) {
        QFile f(QString::fromLocal8Bit(keep));
        if (f.open(QIODevice::WriteOnly))
            f.write(html.toUtf8());
    }
    return html;
}

// The path is an XPath expression and its first match is changed. A step such as *[1] picks an
// element by position, whatever its name.
void setValue(const xml::DocPtr& doc, const char* path, const char* attribute, const QString& value)
{
    doc->first(QLatin1String(path)).setAttribute(QLatin1String(attribute), value);
}

}  // namespace

TEST(ChangelingStylesheet, RendersTheCharacterSheet)
{
    const QString html = transform(exportForm());
    ASSERT_FALSE(html.isEmpty());
    const QString text = cells(html);
    // Each expected string spans neighbouring cells, so it checks their order as well as their
    // content. The bars at both ends pin a cell down: "|●●●|" can't match inside a longer row of
    // dots. Dots come in groups of five, so 6 of ten reads as five, a space and one, then four
    // hollow. Entities are left as they are, hence &amp;.
    const struct {
        const char* what;
        QString expected;
    } facts[] = {
        {"page title", QStringLiteral("<title>Maren Thistlewood · Changeling</title>")},
        {"seeming, kith, court", QStringLiteral("|Seeming|Fairest|Kith|Flowering|Court|Spring|")},
        {"motley and entitlement", QStringLiteral("|Motley|The Lantern Crew|Entitlement|Bridge-Wardens of the Thaw|")},
        {"Presence 6 of ten dots", QStringLiteral("|Presence|●●●●● ●|○○○○|")},
        {"the sixth physical skill is Stealth, with its specialty", QStringLiteral("|Stealth|Hiding in crowds|●●●|○○| |○○○○○|")},
        // Only rows with a name: the empty ones of the nine and nineteen are left out.
        {"the contracts", QStringLiteral("|Contracts|Vainglory|●●●|○○|Dream|●●|○○○|Eternal Spring|●|○○○○|Mirror|●|○○○○|Merits|")},
        {"a merit with its name", QStringLiteral("|Contacts \"Goblin Market\" &amp; Docks|●●●|○○|")},
        {"health 7: lethal, bashing", QStringLiteral("|Health|●●●●● ●●|○○○|☒◩☐☐☐☐☐|")},
        {"willpower 5: one spent", QStringLiteral("|Willpower|●●●●● |○○○○○|☒☐☐☐☐|")},
        {"wyrd 6", QStringLiteral("|Wyrd|●●●●● ●|○○○○|")},
        {"fifteen glamour boxes, three and the fifteenth spent", QStringLiteral("|Glamour |(15; ☒ spent)|☒☒☒☐☐☐☐☐☐☐☐☐☐☐☒|")},
        {"the ladder above Clarity 7", QStringLiteral("|Clarity|10|○|\u00a0|9|○|\u00a0|8|○|\u00a0|7|●|")},
        {"derangement beside level 3", QStringLiteral("|3|●|\u00a0|Hears the Hedge at night|")},
        {"derangement beside level 6", QStringLiteral("|6|●|\u00a0|Fear of mirrors|")},
        {"combat values", QStringLiteral("|Initiative Mod|6|Speed|10|")},
        {"lines of a styled field", QStringLiteral("Silver harp<br>Travelling cloak<br>Token: the Thorn Key")},
        {"blessing and curse", QStringLiteral("|Blessing and Curse|Fairest: Spend 1 Glamour")},
        {"goblin contracts", QStringLiteral("|Goblin Contracts|Borrowed Fortune •|")},
        {"a weapon row without a name", QStringLiteral("|Cold iron \"bane\"|2B|Harp string garrotte|")},
        {"armor", QStringLiteral("|Bramble mail|2/1|2|-1|0|3|Hedge-grown|")},
        {"date taken", QStringLiteral("|Date Taken|Midsummer 2009|")},
        {"background", QStringLiteral("|Hollow|A mill-house beyond the Hedge, door of briar|")},
        {"pledges", QStringLiteral("|Pledges|Vow of safe passage with the ferryman (a year and a day)|")},
    };
    for (const auto& f : facts) {
        // A string that begins with a bar is looked up in the text without tags; the title and the
        // styled lines contain tags and need the raw page.
        const QString& in = f.expected.startsWith(u'|') ? text : html;
        EXPECT_TRUE(in.contains(f.expected)) << f.what;
    }
}

TEST(ChangelingStylesheet, ThePoolFollowsWyrdAndOddValuesStillRender)
{
    // The pool grows unevenly with Wyrd, so the values on both sides of its jumps are listed. A
    // number above the table, 12, or a word gives no boxes, yet the page must still render.
    const struct {
        QString wyrd;
        int boxes;
    } pools[] = {{QStringLiteral("0"), 0},  {QStringLiteral("1"), 10}, {QStringLiteral("5"), 14}, {QStringLiteral("7"), 20},
                 {QStringLiteral("8"), 30}, {QStringLiteral("9"), 50}, {QStringLiteral("10"), 100}, {QStringLiteral("12"), 0},
                 {QStringLiteral("much"), 0}};
    for (const auto& p : pools) {
        const xml::DocPtr doc = exportForm();
        setValue(doc, "/wod_ulm/wyrd", "value", p.wyrd);
        const QString text = cells(transform(doc));
        const qsizetype from = text.indexOf(QStringLiteral("|Glamour |"));
        ASSERT_GE(from, 0);
        // Cutting the text from Glamour to Clarity keeps the Health and Willpower boxes, which use
        // the same signs, out of the count.
        const QString pool = text.mid(from, text.indexOf(QStringLiteral("|Clarity|")) - from);
        EXPECT_EQ(pool.count(u'☐') + pool.count(u'☒') - 1, p.boxes) << qPrintable(p.wyrd);  // one ☒ in the legend
        // A box right after a bar starts a row; the legend's sign follows a space and isn't
        // counted. Taking off the first row, if there is one, leaves the further rows: 30 boxes
        // give (30 - 1) / 25 = 1, 50 also give 1, and 100 give 3.
        EXPECT_EQ(pool.count(QStringLiteral("|☐")) + pool.count(QStringLiteral("|☒")) - (p.boxes > 0),
                  p.boxes > 25 ? (p.boxes - 1) / 25 : 0)
            << "25 to a row";
    }

    // Empty styled fields (no p, or one empty p), odd numbers and markup in a name.
    const xml::DocPtr doc = exportForm();
    // The old text node is removed first, because appendText adds to what is there. The new text
    // goes in as plain characters, so its <b> must reach the page escaped and not as a tag.
    doc->root().firstChildElement(QStringLiteral("name")).firstChild().unlinkAndFree();
    doc->root().firstChildElement(QStringLiteral("name")).appendText(QStringLiteral("<b>Bold</b> & \"Co\""));
    // The element is replaced by one without any p, while retainers below keeps its p and loses
    // the text in it. Both kinds of empty field must drop their heading.
    doc->root().firstChildElement(QStringLiteral("tokens")).unlinkAndFree();
    doc->root().appendElement(QStringLiteral("tokens"));
    doc->root().firstChildElement(QStringLiteral("retainers")).firstChildElement(QStringLiteral("p")).firstChild().unlinkAndFree();
    // This is the largest 32-bit signed integer: drawing a dot for each point would swamp the
    // page, and adding one to it would overflow an int.
    setValue(doc, "/wod_ulm/attributes/*[1]", "intelligence", QStringLiteral("2147483647"));
    setValue(doc, "/wod_ulm/health", "value", QStringLiteral("-4"));
    setValue(doc, "/wod_ulm/contracts/*[1]", "value", QStringLiteral("9"));
    const QString html = transform(doc);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; \"Co\"")));
    const QString text = cells(html);
    // The dots stop at twenty, in four groups of five, and the number itself follows.
    EXPECT_TRUE(text.contains(QStringLiteral("|Intelligence|●●●●● ●●●●● ●●●●● ●●●●● 2147483647|")));
    // A 9 goes past the usual five dots: five and four filled, then one hollow to make ten.
    EXPECT_TRUE(text.contains(QStringLiteral("|Vainglory|●●●●● ●●●●|○|")));
    // A negative value fills no dots, leaving two hollow groups of five, and no damage boxes come
    // before the legend.
    EXPECT_TRUE(text.contains(QStringLiteral("|Health|○○○○○| |○○○○○|☐ unhurt")));
    EXPECT_FALSE(text.contains(QStringLiteral("|Tokens|")));
    EXPECT_FALSE(text.contains(QStringLiteral("|Retainers|")));
}
