/*
 * Checks how styled text moves between three forms: a list of runs in memory, an XML element and
 * an editor field. The XML holds the text twice, first as plain p paragraphs and then as sr runs
 * with their styles; the tests read only the sr elements back. The round trip goes from runs to a
 * field, from the field to XML text and from there to runs again, comparing text and styles on the
 * way.
 */
#include "data/DataUi.h"
#include "data/EditStyledField.h"
#include "data/core/Data.h"

#include "TestSupport.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using Data::StyledText;
using Data::StyleRun;

namespace {

// The defaults are plain black Serif of size 0, so a case names only what differs. Runs are
// compared whole, so these defaults count in the expected values too.
StyleRun run(const QString& text, bool b = false, bool i = false, bool u = false, const QString& font = "Serif",
             int size = 0, QColor color = QColor(0, 0, 0))
{
    StyleRun r;
    r.text = text;
    r.bold = b;
    r.italic = i;
    r.underline = u;
    r.font = font;
    r.size = size;
    r.color = color;
    return r;
}

xml::XmlNode write(const StyledText& text, xml::DocPtr& doc)
{
    // Replaces whatever document the caller passed in; the caller gets the whole tree through doc
    // and the notes element as the result.
    doc = xml::XmlDocument::create("wod_ulm");
    Data::ConvertStyledTextToXML(text, doc, doc->root(), "notes");
    return doc->root().firstChildElement("notes");
}

TEST(StyledText, WritesParagraphsThenRuns)
{
    StyledText text;
    // Paragraphs split at line ends and not at run borders: the runs join to "Hello a", "b" and,
    // after the last line end, an empty third paragraph.
    text.runs = {run("Hello", true, false, false, "Geneva", 12, QColor(255, 0, 10)), run(" a\nb\n")};
    xml::DocPtr doc;
    write(text, doc);
    // Two children are the line break with its indentation and the notes element; any other count
    // compares an empty text and fails.
    EXPECT_EQ(QString::fromUtf8(doc->root().children().size() == 2 ? doc->toText(false) : QByteArray()),
              "<wod_ulm>\n    <notes styled=\"True\">"
              "\n        <p>Hello a</p>\n        <p>b</p>\n        <p></p>"
              "\n        <sr b=\"t\" i=\"f\" u=\"f\" f=\"Geneva\" c=\"#FF000A\" cd=\"255 0 10\" s=\"12\">Hello</sr>"
              "\n        <sr b=\"f\" i=\"f\" u=\"f\" f=\"Serif\" c=\"#000000\" cd=\"0 0 0\" s=\"0\"> a\nb\n</sr></notes></wod_ulm>");
}

TEST(StyledText, ReadsLenientlyAndCaseInsensitiveFlags)
{
    const xml::DocPtr doc = xml::XmlDocument::parseText(
        "<n><sr/><sr b='T' i='true' u='1' f='Mono' s='12.6' cd='300 x 7'>x</sr><sr cd='5'>  </sr></n>");
    const StyledText t = Data::ConvertXMLToStyledText(doc->xql("//sr"));
    ASSERT_EQ(t.runs.size(), 3);
    EXPECT_EQ(t.runs[0], run("\n", false, false, false, "", 0)) << "no child reads as one line end, no attributes as defaults";
    // 'T' reads as on, but 'true' and '1' as off. The size 12.6 rounds to 13, and in the colour
    // 300 is held at 255 while x counts as 0.
    EXPECT_EQ(t.runs[1], run("x", true, false, false, "Mono", 13, QColor(255, 0, 7)));
    EXPECT_EQ(t.runs[2].text, "  ") << "a run of blanks reads back as blanks";
    EXPECT_EQ(t.runs[2].color, QColor(5, 0, 0));
}

// What a writer stores and a reader gets back through a character file on disk.
StyledText roundTrip(const StyledText& text)
{
    xml::DocPtr doc;
    write(text, doc);
    // DropFormatting takes out the indentation the writer added, yet runs made of blanks must
    // survive it; the blanks case below depends on that.
    const xml::DocPtr reread = xml::XmlDocument::parseText(doc->toText(), xml::Whitespace::DropFormatting);
    return Data::ConvertXMLToStyledText(reread->xql("//notes/sr"));
}

TEST(StyledText, RoundTripsThroughAFieldAndAFile)
{
    const QList<StyledText> cases = [] {
        StyledText styles;
        styles.runs = {run("Bold ", true), run("italic ", false, true), run("under ", false, false, true),
                       run("big red", false, false, false, "Monospace", 18, QColor(200, 10, 20)), run("   ")};
        StyledText paragraphs;
        // The style changes right at a line end, with an empty paragraph in the middle and another
        // at the end.
        paragraphs.runs = {run("first line\nsecond", true), run("\n\nthird\n")};
        StyledText blanks;
        blanks.runs = {run("   "), run("\n", true), run(" ", false, true)};
        return QList<StyledText>{styles, paragraphs, blanks, StyledText()};
    }();
    for (const StyledText& original : cases) {
        EditStyledField field;
        Data::StyledTextQuick(&field, original);
        EXPECT_EQ(field.toPlainText(), original.text());
        EXPECT_FALSE(field.textCursor().hasSelection());
        EXPECT_EQ(field.textCursor().position(), 0);
        EXPECT_TRUE(field.isHidden()) << "filling a field never shows it";

        const StyledText fromField = field.styledText();
        EXPECT_EQ(fromField.text(), original.text());
        const StyledText back = roundTrip(fromField);
        EXPECT_EQ(back.text(), original.text());
        // Same styles at every character.
        StyledText joined;
        for (const StyleRun& r : back.runs)
            joined.appendRun(r);
        StyledText expected;
        for (const StyleRun& r : original.runs)
            expected.appendRun(r);
        // Both sides were rebuilt with appendRun, so a difference in how the text was cut into
        // runs is treated alike on each.
        EXPECT_EQ(joined.runs, expected.runs);
    }
}

TEST(StyledText, LineEndsOfAnyKindBecomeParagraphs)
{
    StyledText t;
    // "\r\n" counts as one line end, which makes four paragraphs and not five.
    t.runs = {run("a\r\nb\rc\nd")};
    EditStyledField field;
    Data::StyledTextQuick(&field, t);
    EXPECT_EQ(field.document()->blockCount(), 4);
    EXPECT_EQ(field.toPlainText(), "a\nb\nc\nd");
    xml::DocPtr doc;
    // Written from the raw text and not from the field, so the XML writer has to split the line
    // ends itself.
    const xml::XmlNode notes = write(t, doc);
    EXPECT_EQ(notes.childElements("p").size(), 4);
}

}  // namespace
