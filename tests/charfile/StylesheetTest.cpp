// The mortal HTML stylesheet on the export form of a character.

#include "data/DataUi.h"
#include "platform/core/Xml.h"

#include "TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using testsupport::dialogs;

namespace {

// The file is parsed afresh on every call, so a test may alter its document without affecting
// another.
xml::DocPtr exportForm()
{
    return xml::XmlDocument::parseFile(testsupport::fixture("charfile/mortal-html-form.xml"), xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

}  // namespace

TEST(Stylesheet, RendersTheCharacterSheet)
{
    const QString html = Data::RunTransform(QStringLiteral("wod_wod.xsl"), exportForm());
    ASSERT_FALSE(html.isEmpty());
    // With the tags reduced to bars, one expected string can check a row's label, its dots and
    // their order together, without depending on the markup around them.
    const QString text = cells(html);
    // Where each fact lands is the stylesheet's whole job: the file names no skill and no level.
    const struct {
        const char* what;
        QString expected;
    } facts[] = {
        {"page title", QStringLiteral("<title>Margit Olsen · Mortal</title>")},
        {"the fifth mental skill is Medicine", QStringLiteral("|Medicine|Trauma care, Pharmacology|●●●|○○|")},
        {"the eleventh skill is Drive", QStringLiteral("|Drive|Ambulance|●●●|○○|")},
        {"Wits 3 of 5", QStringLiteral("|Wits|●●●|○○|")},
        {"health 8: lethal, two bashing, five unhurt", QStringLiteral("|Health|●●●●●●●●|○○|☒◩◩☐☐☐☐☐|")},
        {"willpower 5: one spent", QStringLiteral("|Willpower|●●●●●|○○○○○|☒☐☐☐☐|")},
        {"derangement beside level 5", QStringLiteral("|5|●|\u00a0|Insomnia|")},
        {"lines of a styled field", QStringLiteral("Trauma kit<br>Pager<br>Battered Volvo estate")},
        {"weapon row", QStringLiteral("Flare pistol &amp; flares")},
    };
    for (const auto& f : facts) {
        // A leading bar picks the reduced text. The title, the br tags and the escaped ampersand
        // need the raw HTML.
        const QString& in = f.expected.startsWith(u'|') ? text : html;
        EXPECT_TRUE(in.contains(f.expected)) << f.what;
    }
    // Empty merit rows and empty styled fields are left out.
    EXPECT_FALSE(text.contains(QStringLiteral("Mentor")));
}

TEST(Stylesheet, OddValuesStillRenderAndTextStaysText)
{
    const xml::DocPtr doc = exportForm();
    const xml::XmlNode root = doc->root();
    // The old text node is removed first; otherwise the new text would be added after the original
    // name.
    root.firstChildElement(QStringLiteral("name")).firstChild().unlinkAndFree();
    root.firstChildElement(QStringLiteral("name")).appendText(QStringLiteral("<b>Bold</b> & \"Co\""));
    // This is the largest signed 32-bit number. A stylesheet that drew one dot for each point
    // would hardly finish, so the dots must stop at a limit and the number be written beside them.
    root.firstChildElement(QStringLiteral("skills")).firstChildElement().setAttribute(QStringLiteral("value"), QStringLiteral("2147483647"));
    // A negative rating has to count as none: ten hollow dots and no damage boxes.
    root.firstChildElement(QStringLiteral("health")).setAttribute(QStringLiteral("value"), QStringLiteral("-4"));
    // This value is not a number. No check below looks at it; it only has to leave the rest of the
    // page rendering.
    root.firstChildElement(QStringLiteral("willpower")).setAttribute(QStringLiteral("value"), QStringLiteral("many"));
    root.firstChildElement(QStringLiteral("merits")).firstChildElement().setAttribute(QStringLiteral("value"), QStringLiteral("40"));
    // The row has an empty name and a range, so the range is the only thing by which it can be
    // found on the page.
    xml::XmlNode unnamed = root.firstChildElement(QStringLiteral("weapons")).appendElement(QStringLiteral("weapon"));
    unnamed.setAttribute(QStringLiteral("name"), QString());
    unnamed.setAttribute(QStringLiteral("range"), QStringLiteral("5/10/20"));

    const QString html = Data::RunTransform(QStringLiteral("wod_wod.xsl"), doc);
    ASSERT_FALSE(html.isEmpty());
    // The name was added as plain text, so its angle brackets and ampersand must come out escaped
    // and create no element. Double quotes need no escape in text.
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt; &amp; \"Co\"")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Bold</b>")));
    const QString text = cells(html);
    // Past the limit the row ends with the number itself, here and for the merit rated 40.
    EXPECT_TRUE(text.contains(QStringLiteral("|Academics|First aid|●●●●●●●●●●●●●●●| 2147483647|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|Allies (Hospital)|●●●●●●●●●●●●●●●| 40|")));
    EXPECT_TRUE(text.contains(QStringLiteral("|Health|○○○○○○○○○○|☐ unhurt")));
    EXPECT_TRUE(text.contains(QStringLiteral("|5/10/20|")));  // a row without a name still shows
}
