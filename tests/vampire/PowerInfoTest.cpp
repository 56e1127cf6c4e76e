// The pop-up descriptions of powers, devotions and rituals: bold labels, plain values.

#include "sheets/common/core/PowerInfo.h"

#include "RulesFixtures.h"

#include <gtest/gtest.h>

using namespace sheets;
using vampiretest::rules;

namespace {

const QString Two = QStringLiteral("\u25CF\u25CF\u25CB\u25CB\u25CB");
const QString One = QStringLiteral("\u25CF\u25CB\u25CB\u25CB\u25CB");

// "*Label*value" per line pair, so bold and plain runs can be read off at once.
QString marked(const std::optional<Data::StyledText>& text)
{
    if (!text)
        return QStringLiteral("<none>");
    QString out;
    for (const Data::StyleRun& run : text->runs) {
        EXPECT_FALSE(run.italic || run.underline || run.size != 0 || !run.font.isEmpty());
        out += run.bold ? u'*' + run.text + u'*' : run.text;
    }
    return out;
}

}  // namespace

TEST(PowerInfo, DisciplinePower)
{
    const xml::DocPtr d = rules("disciplines.xml");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Quicker")),
              "*Discipline: *Celerity " + Two + "\n*Power: *Quicker\n*Cost: *2 Vitae\n*Action: *Reflexive\n"
              "*Book: *Core p. 13");
    // A level that is no dot text: the discipline's name and a blank.
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Odd")),
              "*Discipline: *Majesty \n*Power: *Odd\n*Action: *Instant\n*Book: *Core p. 21");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Nothing")), "<none>");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Quick\"]|//*[\"")), "<none>");
    EXPECT_EQ(powerInfoTitle(PowerKind::Discipline), "Discipline Information");
}

TEST(PowerInfo, RitualReadsOnlyRitualsAndHasNoBookLineWithoutABook)
{
    const xml::DocPtr d = rules("disciplines.xml");
    // A discipline power of the same name stands earlier in the document; it lends nothing.
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Ritual, "Rite One")),
              "*Discipline: *Cruac - Rites of Blood " + One + "\n*Ritual: *Rite One\n*Cost: *1 Vitae\n"
              "*Dice Pool: *Ritual dice\n*Action: *Extended");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Ritual, "Quick")), "<none>") << "a discipline power is no ritual";
    EXPECT_EQ(powerInfoTitle(PowerKind::Ritual), "Ritual Information");
}

TEST(PowerInfo, DevotionWithPrerequisiteDotsAndXpCost)
{
    const xml::DocPtr d = rules("disciplines.xml");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Devotion, "Quick Step")),
              "*Devotion: *Quick Step\n*Prerequisites: * Celerity " + Two + " Vigor " + One + "\n"
              "*Cost: *1 Vitae\n*Dice Pool: *-\n*Action: *Reflexive\n*XP Cost:*12\n*Book: *Core p. 40");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Devotion, "Open Hand")),
              "*Devotion: *Open Hand\n*Prerequisites: *\n*Cost: *None\n*Action: *Instant\n*XP Cost:*5\n"
              "*Book: *Core p. 41");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Devotion, "Odd Path")),
              "*Devotion: *Odd Path\n*Prerequisites: * Celerity  Majesty \n*XP Cost:*7\n*Book: *Core p. 42");
    EXPECT_EQ(powerInfoTitle(PowerKind::Devotion), "Devotion Information");
}
