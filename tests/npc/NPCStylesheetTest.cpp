// The NPC HTML stylesheet on the export form of a character, in both attribute modes.

#include "TestSupport.h"

#include "data/DataUi.h"
#include "platform/core/Xml.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Turns a fixture's short name into its export file, so "npc-nine" reads npc/npc-nine-html.xml.
// RunTransform then gets a parsed document without formatting whitespace.
xml::DocPtr exportForm(const char* name)
{
    return xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("npc/%1-html.xml").arg(QLatin1String(name))),
                                       xml::Whitespace::DropFormatting);
}

// The page's text with every run of tags turned into one "|".
QString cells(QString html) { return html.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|")); }

}  // namespace

TEST(NPCStylesheet, RendersTheSheetInBothAttributeModes)
{
    // The assertion stops the test on an empty page, since each later search would then fail for
    // the same reason.
    const QString nine = Data::RunTransform(QStringLiteral("wod_npc.xsl"), exportForm("npc-nine"));
    ASSERT_FALSE(nine.isEmpty());
    const QString text = cells(nine);
    // Each entry is matched against the flattened page, where neighbouring tags count as one bar
    // however many there are. The outer bars pin whole cells: "|Wits|●●|○○○|" would not match a
    // row with three filled dots.
    const char* const facts[] = {
        "|Wits|●●|○○○|",                                   // the second mental attribute
        "|Presence|●●●●●●●|",                               // above five: more dots
        "|Health/Corpus|●●●●●●●●●●●●●●●●●●●●●●●|○○|",       // 23 of 25
        "|Essence|●●●●●●●●●●●●|○○○○○○○○○○○○○|☐☒☐☐☐☐☐☐☐☐☐☐|",  // box 2 spent
        "|Dread \"Aura\"|●●●●|○○○○○○|",
        "|Brawl 3|Stealth 2|",
        "|Guards the gate.|Never sleeps.|",
        "|Morality|4a|",
    };
    for (const char* f : facts)
        EXPECT_TRUE(text.contains(QString::fromUtf8(f))) << f;
    // This searches the raw page because cells would have replaced the title tags with bars. The
    // entities show that the angle brackets and ampersand in the name are escaped.
    EXPECT_TRUE(nine.contains(QStringLiteral("<title>Gate Warden &lt;old&gt; &amp; grim · NPC</title>")));

    // The general form must show Power and Resistance but not Strength. The last check goes back
    // to the first page, which must not show Finesse.
    const QString general = cells(Data::RunTransform(QStringLiteral("wod_npc.xsl"), exportForm("npc-general")));
    EXPECT_TRUE(general.contains(QStringLiteral("|Power|●●●●|○|")));
    EXPECT_TRUE(general.contains(QStringLiteral("|Resistance|")));
    EXPECT_FALSE(general.contains(QStringLiteral("|Strength|")));
    EXPECT_FALSE(text.contains(QStringLiteral("|Finesse|")));
}

TEST(NPCStylesheet, ABlankSheetRenders)
{
    const QString html = Data::RunTransform(
        QStringLiteral("wod_npc.xsl"),
        xml::XmlDocument::parseText(R"(<wod_ulm type="NPC"><name/><attributes/><skills/><notes/></wod_ulm>)"));
    ASSERT_FALSE(html.isEmpty());
    // An empty name element gets a fallback heading, and an empty notes element gets no heading.
    EXPECT_TRUE(html.contains(QStringLiteral("Unnamed character")));
    EXPECT_FALSE(html.contains(QStringLiteral("<h2>Notes</h2>")));
}
