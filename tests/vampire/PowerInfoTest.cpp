// The pop-up descriptions of powers, devotions and rituals: bold labels, plain values.

#include "sheets/common/PowerInfoPopup.h"
#include "sheets/common/core/PowerInfo.h"
#include "windows/DescriptionWindows.h"

#include "RulesFixtures.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>

using namespace sheets;
using vampiretest::rules;

namespace {

const QString Two = QStringLiteral("\u25CF\u25CF\u25CB\u25CB\u25CB");
const QString One = QStringLiteral("\u25CF\u25CB\u25CB\u25CB\u25CB");

// "*Label*value" per line pair, so bold and plain runs can be read off at once.
QString marked(const std::optional<Data::StyledText>& text)
{
    // A visible marker for "no value" lets the tests compare strings throughout and keeps it apart
    // from a text without runs.
    if (!text)
        return QStringLiteral("<none>");
    QString out;
    for (const Data::StyleRun& run : text->runs) {
        // Bold is the only styling a run may carry. A run with its own size, font, italics or
        // underline fails here, in whichever test called this.
        EXPECT_FALSE(run.italic || run.underline || run.size != 0 || !run.font.isEmpty());
        // The asterisks enclose the run exactly, so the blank after a label's colon is seen to
        // belong to the bold part.
        out += run.bold ? u'*' + run.text + u'*' : run.text;
    }
    return out;
}

}  // namespace

TEST(PowerInfo, DisciplinePower)
{
    const xml::DocPtr d = rules("disciplines.xml");
    // Lines without data are dropped rather than left blank: "Odd" below has no cost and so no
    // Cost line. The last line ends without a newline.
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Quicker")),
              "*Discipline: *Celerity " + Two + "\n*Power: *Quicker\n*Cost: *2 Vitae\n*Action: *Reflexive\n"
              "*Book: *Core p. 13");
    // A level that is no dot text: the discipline's name and a blank.
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Odd")),
              "*Discipline: *Majesty \n*Power: *Odd\n*Action: *Instant\n*Book: *Core p. 21");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Discipline, "Nothing")), "<none>");
    // The brackets, slashes and quote marks are part of the name looked for; they must not widen
    // the search to other entries.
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
    // The Prerequisites label stays even with nothing after it, whereas the Dice Pool line
    // vanishes when the entry has none. Each prerequisite brings its own leading blank, as the
    // neighbouring cases show.
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Devotion, "Open Hand")),
              "*Devotion: *Open Hand\n*Prerequisites: *\n*Cost: *None\n*Action: *Instant\n*XP Cost:*5\n"
              "*Book: *Core p. 41");
    EXPECT_EQ(marked(powerInfo(*d, PowerKind::Devotion, "Odd Path")),
              "*Devotion: *Odd Path\n*Prerequisites: * Celerity  Majesty \n*XP Cost:*7\n*Book: *Core p. 42");
    EXPECT_EQ(powerInfoTitle(PowerKind::Devotion), "Devotion Information");
}

TEST(PowerInfo, OneSharedWindowTakesTheLatestEntryAndItsKind)
{
    const xml::DocPtr d = rules("disciplines.xml");
    showPowerInfo(d, PowerKind::Devotion, "Open Hand");
    // Kept to compare with the instance after the second call: a new entry must reuse this window
    // and replace both its title and its text.
    VampirePowerInfoWindow* window = VampirePowerInfoWindow::instance();
    EXPECT_EQ(window->windowTitle(), "Devotion Information");
    showPowerInfo(d, PowerKind::Ritual, "Rite Three");
    ASSERT_EQ(VampirePowerInfoWindow::instance(), window);
    EXPECT_EQ(window->windowTitle(), "Ritual Information");
    // A reference to the live document, not a copy, so the checks at the end see whatever the last
    // call left there.
    const QTextDocument& doc = *window->EditField1->document();
    EXPECT_EQ(doc.toPlainText(), "Discipline: Cruac - Rites of Blood " + QStringLiteral("\u25CF\u25CF\u25CF\u25CB\u25CB") +
                                     "\nRitual: Rite Three\nCost: 2 Vitae\nDice Pool: -\nAction: Extended\nBook: Core p. 30");
    // Within a block Qt splits the text into fragments wherever the format changes. The first
    // fragment must be the bold label alone and the second the plain value.
    const QTextBlock first = doc.firstBlock();
    EXPECT_EQ(first.begin().fragment().text(), "Discipline: ");
    EXPECT_EQ(first.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ((++first.begin()).fragment().charFormat().fontWeight(), QFont::Normal);

    // An entry the rules data do not hold leaves the window as it is.
    showPowerInfo(d, PowerKind::Discipline, "Rite Five\"");
    // The call asked for a discipline, so an unchanged title shows that the kind is not applied
    // when the lookup finds nothing.
    EXPECT_EQ(window->windowTitle(), "Ritual Information");
    EXPECT_TRUE(doc.toPlainText().endsWith("Core p. 30"));
    // The window is shared by the whole process; closing it keeps it from staying on screen during
    // later tests.
    testsupport::closeAllWindows();
}
