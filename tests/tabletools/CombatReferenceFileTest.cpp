/*
 * Checks the combat summary's file format without any window: a table is written to XML and
 * compared with text written by hand, XML is read back into a table, and odd values go both ways.
 * A row is ten strings in a fixed order, from the name to the notes, and that order ties the cells
 * to the attributes.
 */
#include "windows/core/CombatReferenceFile.h"

#include "sheets/common/core/CharacterFile.h"

#include <gtest/gtest.h>

using combatfile::Table;

TEST(CombatReferenceFile, WritesTheLayoutByHand)
{
    // Double quotes stay as they are in the campaign's element text, while the ampersand in the
    // notes attribute has to be escaped.
    const Table table{"Night's \"Watch\"", {{"Ann", "5", "Brawl 4", "", "2", "1", "9", "7", " OOOOO OO", ""},
                                           {"", "", "", "", "", "", "", "", "", "a & b"}}};
    const QByteArray text = charfile::documentText(*combatfile::Write(table));
    EXPECT_EQ(text,
              "\n<wod_ulm type=\"CombatReference\">\n     <campaignname>Night's \"Watch\"</campaignname>\n"
              "     <character name=\"Ann\" initiative=\"5\" attack1=\"Brawl 4\" attack2=\"\" defense=\"2\" armor=\"1\" "
              "speed=\"9\" health=\"7\" damage=\" OOOOO OO\" notes=\"\"/>\n"
              "     <character name=\"\" initiative=\"\" attack1=\"\" attack2=\"\" defense=\"\" armor=\"\" speed=\"\" "
              "health=\"\" damage=\"\" notes=\"a &amp; b\"/>\n</wod_ulm>");

    // An empty table: the indentation, an empty campaign, the closing line end.
    const xml::DocPtr empty = combatfile::Write({});
    const QList<xml::XmlNode> children = empty->root().children();
    ASSERT_EQ(children.size(), 3);
    EXPECT_EQ(children.at(0).value(), "\n     ");
    EXPECT_EQ(children.at(1).name(), "campaignname");
    EXPECT_EQ(children.at(1).firstChildValue(), "");
    EXPECT_EQ(children.at(2).value(), "\n");
}

TEST(CombatReferenceFile, ReadsNamesIgnoringCaseInAnyOrder)
{
    const xml::DocPtr doc = xml::XmlDocument::parseText(R"(<wod_ulm type="combatreference">
  <CHARACTER Name="x" health="3" damage="/OO " notes="n"/>
  <campaignname>First</campaignname>
  <other><character name="deep"/></other>
  <!-- a comment -->
  <campaignname/>
  <character/>
  <CampaignName>Last</CampaignName>
</wod_ulm>)");
    const Table t = combatfile::Read(*doc);
    // The last campaign name wins, even after an empty one. The nested character is skipped
    // because only the root's own children count.
    EXPECT_EQ(t.campaign, "Last");
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows.at(0), QStringList({"", "", "", "", "", "", "", "3", "/OO ", "n"}));  // attribute names keep their case
    EXPECT_EQ(t.rows.at(1), QStringList(10, QString()));

    const Table none = combatfile::Read(*xml::XmlDocument::parseText("<wod_ulm type=\"CombatReference\"/>"));
    EXPECT_EQ(none.campaign, "");
    EXPECT_TRUE(none.rows.isEmpty());
}

TEST(CombatReferenceFile, RoundTripsOddValues)
{
    // XML parsers turn a raw tab or line break in an attribute into a blank, so these cells come
    // back whole only if they were written as character references.
    const Table table{"a<b>&\"c\"\tline\nend", {{"Ünï", "\"q\"", "<x>", "&", "\t", "a\nb", " ", "12", "@X/OO ", "é"}}};
    const QByteArray text = charfile::documentText(*combatfile::Write(table));
    const Table back = combatfile::Read(*xml::XmlDocument::parseText(text));
    EXPECT_EQ(back.campaign, table.campaign);
    EXPECT_EQ(back.rows, table.rows);
}
