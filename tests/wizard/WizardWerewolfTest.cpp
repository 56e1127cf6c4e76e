// The Werewolf template page through the user's doors: auspice, tribe and specialty popups,
// renown clicks, the gift lists and the ritual dot. A small rules fixture holds a gift list
// with a quote in its name, a list name shared by two lists and odd costs.

#include "TestSupport.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/TemplateRules.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Tests the Werewolf page on a small set of rules that replaces the shared rules data while a test
// runs. The fixture class swaps the data in, builds a wizard and opens the template; its helpers
// then choose rows, click canvases and read back popups, renown and painted dots. The page keeps
// its state between steps, so the expected values in a test build on the choices before them.
// Other tests call the rule functions directly with edge cases, and the last one compares the
// exported XML character by character.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// The oddities are deliberate inputs: "occult" and "purity" test matching without regard to letter
// case, the blanks after commas in Blanks must not be trimmed, and Blanks has no ability element.
// Tidying this text would empty those tests of meaning.
const char AuspiceFixture[] = R"(<auspicestribes>
  <auspice name="Cahalith"><ability>Sees &amp; sings</ability><gifts>Gibbous Moon,Dream,Say "Hi"</gifts><specialties>Crafts,Expression,occult</specialties><renown>Glory</renown></auspice>
  <auspice name="Blanks"><gifts>Half Moon, Dream</gifts><specialties>Crafts, Expression, Persuasion</specialties><renown>Honour</renown></auspice>
  <tribe name="Hunters"><gifts>Dream,Crescent Moon</gifts><renown>Glory</renown></tribe>
  <tribe name="Lords"><gifts>Nature</gifts><renown>purity</renown></tribe>
</auspicestribes>)";
// Choosing Dream has to gather gifts from both lists of that name. The cost 3 lies above the
// renown most steps reach, and the cost x is no rating at all.
const char GiftFixture[] = R"(<giftsrites>
  <giftlist name="Gibbous Moon"><gift name="Moongift" cost="1"/></giftlist>
  <giftlist name="Dream"><gift name="One" cost="1"/><gift name="Three" cost="3"/><gift name="Odd" cost="x"/></giftlist>
  <giftlist name='Say "Hi"'><gift name="Quoted" cost="2"/></giftlist>
  <giftlist name="Crescent Moon"><gift name="Crescent" cost="1"/></giftlist>
  <giftlist name="Dream"><gift name="Again" cost="2"/></giftlist>
  <rites><rite name="Rite A" cost="1"/><rite name="Rite B" cost="2"/></rites>
</giftsrites>)";

// Owns the wizard and the saved rules for one test, so tests do not see each other's changes.
class WizardWerewolf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rules are static members shared by the whole program, so they are kept here and put
        // back in TearDown. The order in the array is auspices and tribes first, gifts second.
        saved = {Data::wtfauspicetribedata, Data::wtfgiftdata};
        Data::wtfauspicetribedata = xml::XmlDocument::parseText(AuspiceFixture);
        Data::wtfgiftdata = xml::XmlDocument::parseText(GiftFixture);
        // Built after both fixtures are in place, so it finds these rules whenever it reads them.
        w.reset(new WoDWizard);
        // Set directly on the wizard and before an auspice is chosen, because the specialty popup
        // offers just those skills that have dots.
        w->chMentalSkills[5] = 1;  // Occult
        w->chSocialSkills[2] = 2;  // Expression
        popup("TemplatePopup")->setCurrentText(QStringLiteral("Werewolf"));
    }
    void TearDown() override
    {
        // The wizard goes first, while the rules it worked with are still in place.
        w.reset();
        Data::wtfauspicetribedata = saved[0];
        Data::wtfgiftdata = saved[1];
    }

    // The index picks one of several popups with the same name, such as GiftList 0 to 2; leave it
    // out for a single one.
    QComboBox* popup(const char* name, int index = sheets::NoIndex) const
    {
        return w->findControl<QComboBox>(QString::fromLatin1(name), index);
    }
    void choose(const char* name, const QString& row, int index = sheets::NoIndex) const
    {
        QComboBox* p = popup(name, index);
        // Matches the whole text and takes the first hit, which matters where Dream stands in a
        // list twice; -1 means no such row. The assertion then leaves this helper but not the
        // calling test. Choosing the row that is already current raises no change signal.
        const int at = p->findText(row);
        ASSERT_GE(at, 0) << row.toStdString();
        p->setCurrentIndex(at);
    }
    QStringList rows(const char* name, int index = sheets::NoIndex) const
    {
        QStringList out;
        for (int i = 0; i < popup(name, index)->count(); ++i)
            out << popup(name, index)->itemText(i);
        return out;
    }
    void click(const char* canvas) const
    {
        // Clicks the same point on whichever canvas is named. In a row of 12-pixel dots, x = 50
        // lies in the fifth one, yet the tests expect one more dot and not five: the position does
        // not set the rating.
        QTest::mouseClick(w->control(QString::fromLatin1(canvas)), Qt::LeftButton, {}, QPoint(50, 5));
    }
    std::array<int, 5> renown() const
    {
        // Alphabetical order, which the expected arrays below follow.
        return {w->chRenCunning, w->chRenGlory, w->chRenHonor, w->chRenPurity, w->chRenWisdom};
    }
    int drawnDots(const char* canvas) const
    {
        // Judges the picture the canvas really shows, so a value that changed without a repaint is
        // noticed.
        const QImage picture = w->findControl<platform::Canvas>(QString::fromLatin1(canvas))->backdrop();
        int filled = 0;
        // Looks at the middle pixel of each 12-pixel cell and counts it when dark. The alpha test
        // is needed because a fully transparent pixel can also have grey value 0. A picture 12
        // pixels wide has one cell; an incomplete last cell is skipped.
        for (int x = 0; x + 12 <= picture.width(); x += 12)
            filled += qGray(picture.pixel(x + 6, 6)) < 128 && qAlpha(picture.pixel(x + 6, 6)) > 0;
        return filled;
    }

    struct Deleter {
        void operator()(WoDWizard* p) const { delete p; }
    };
    std::unique_ptr<WoDWizard, Deleter> w;
    std::array<xml::DocPtr, 2> saved;
};

}  // namespace

TEST_F(WizardWerewolf, AuspiceOffersRatedSpecialtiesRenownAndGiftLists)
{
    EXPECT_EQ(rows("AuspicePopup"), (QStringList{"Cahalith", "Blanks"}));
    EXPECT_EQ(rows("TribePopup"), (QStringList{"Hunters", "Lords"}));
    // Nothing may be preselected, so an untouched page does not count as a choice.
    EXPECT_EQ(popup("AuspicePopup")->currentIndex(), -1);

    choose("AuspicePopup", QStringLiteral("Cahalith"));
    EXPECT_EQ(rows("SpecialtyPopup"), (QStringList{"Expression", "occult"}));  // Crafts has no dots
    // The text field stays disabled until a specialty has been picked.
    EXPECT_FALSE(w->control(QStringLiteral("SpecialtyField"))->isEnabled());
    EXPECT_EQ(renown(), (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(drawnDots("GloryCanvas"), 1);
    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("RitualCanvas"))->backdrop().width(), 12);
    EXPECT_EQ(rows("GiftList", 0), (QStringList{"Gibbous Moon", "Dream", "Say \"Hi\""}));
    EXPECT_TRUE(rows("GiftList", 1).isEmpty());
    // The third popup holds the auspice's moon lists and then the lists of the data without "Moon"
    // in their name, in file order. So Dream appears twice and Crescent Moon is left out.
    EXPECT_EQ(rows("GiftList", 2), (QStringList{"Gibbous Moon", "Dream", "Say \"Hi\"", "Dream"}));
    choose("SpecialtyPopup", QStringLiteral("occult"));
    EXPECT_TRUE(w->control(QStringLiteral("SpecialtyField"))->isEnabled());

    choose("TribePopup", QStringLiteral("Hunters"));
    // Auspice and tribe both give Glory, and the dots add up to 2.
    EXPECT_EQ(renown(), (std::array<int, 5>{0, 2, 0, 0, 0}));
    EXPECT_EQ(rows("GiftList", 1), (QStringList{"Dream", "Crescent Moon"}));
    EXPECT_EQ(rows("GiftList", 2).first(), QStringLiteral("Gibbous Moon")) << "a tribe's moon list is no auspice's";

    // Blanks stay part of the names, which then match no skill; "Honour" is no renown.
    choose("AuspicePopup", QStringLiteral("Blanks"));
    EXPECT_TRUE(rows("SpecialtyPopup").isEmpty());
    // The one dot left comes from the tribe Hunters, which is still chosen.
    EXPECT_EQ(renown(), (std::array<int, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(rows("GiftList", 0), (QStringList{"Half Moon", " Dream"}));
}

TEST_F(WizardWerewolf, RenownClickMovesTheOneFreeDot)
{
    // The dot placed here disappears with the later choices: the next expected state has Cunning
    // 0.
    click("CunningCanvas");  // before any choice: that renown alone
    EXPECT_EQ(renown(), (std::array<int, 5>{1, 0, 0, 0, 0}));
    choose("AuspicePopup", QStringLiteral("Cahalith"));
    choose("TribePopup", QStringLiteral("Lords"));  // "purity" in other letter case counts
    EXPECT_EQ(renown(), (std::array<int, 5>{0, 1, 0, 1, 0}));
    // Starting from Glory 1 and Purity 1, a click gives that base plus one dot on the clicked
    // renown, so the total stays at 3. The repeated Cunning click must change nothing.
    const struct {
        const char* canvas;
        std::array<int, 5> expected;
    } clicks[] = {
        {"PurityCanvas", {0, 1, 0, 2, 0}},
        {"CunningCanvas", {1, 1, 0, 1, 0}},
        {"CunningCanvas", {1, 1, 0, 1, 0}},
        {"GloryCanvas", {0, 2, 0, 1, 0}},
    };
    for (const auto& c : clicks) {
        click(c.canvas);
        EXPECT_EQ(renown(), c.expected) << c.canvas;
        // Cutting the six letters of "Canvas" leaves the renown's name, whose place in RenownNames
        // picks the expected value. That list must therefore have the same order as renown().
        EXPECT_EQ(drawnDots(c.canvas), c.expected[wizard::RenownNames.indexOf(QString::fromLatin1(c.canvas).chopped(6))]);
    }
    // The free dot was on Glory. Had it been kept, Glory would be 3 here; 2 is auspice plus tribe.
    choose("TribePopup", QStringLiteral("Hunters"));  // a tribe change drops the free dot
    EXPECT_EQ(renown(), (std::array<int, 5>{0, 2, 0, 0, 0}));
}

TEST_F(WizardWerewolf, GiftsUpToTheHighestRenown)
{
    click("WisdomCanvas");  // lists the gifts with no auspice chosen
    EXPECT_TRUE(rows("GiftList", 0).isEmpty());
    EXPECT_EQ(rows("GiftList", 2), (QStringList{"Dream", "Say \"Hi\"", "Dream"}));
    // Wisdom 1 would allow One, so the empty result comes from the missing auspice and not from
    // the rating.
    choose("GiftList", QStringLiteral("Dream"), 2);
    EXPECT_TRUE(rows("GiftPowersList", 2).isEmpty()) << "no auspice, no gifts";

    choose("AuspicePopup", QStringLiteral("Cahalith"));
    choose("TribePopup", QStringLiteral("Hunters"));  // Glory 2
    choose("GiftList", QStringLiteral("Dream"), 0);
    // The highest renown is 2: One and Again fit, Three with cost 3 does not. Odd has no valid
    // rating and is listed without dots. Again shows that the second Dream list is read too.
    EXPECT_EQ(rows("GiftPowersList", 0),
              (QStringList{QStringLiteral("One \u25CF\u25CB\u25CB\u25CB\u25CB"), "Odd",
                           QStringLiteral("Again \u25CF\u25CF\u25CB\u25CB\u25CB")}));
    // The quotes in the name must survive the lookup of the list.
    choose("GiftList", QStringLiteral("Say \"Hi\""), 0);
    EXPECT_EQ(rows("GiftPowersList", 0), (QStringList{QStringLiteral("Quoted \u25CF\u25CF\u25CB\u25CB\u25CB")}));
    choose("GiftList", QStringLiteral("Dream"), 1);

    // Raises the limit from 2 to 3. Choices made under the old limit are cleared, so the list has
    // to be chosen again before Three can show up.
    click("GloryCanvas");  // Glory 3: the lists start over and offer more
    EXPECT_EQ(popup("GiftList", 0)->currentIndex(), -1);
    EXPECT_TRUE(rows("GiftPowersList", 1).isEmpty());
    choose("GiftList", QStringLiteral("Dream"), 1);
    EXPECT_TRUE(rows("GiftPowersList", 1).contains(QStringLiteral("Three \u25CF\u25CF\u25CF\u25CB\u25CB")));
}

TEST_F(WizardWerewolf, RitualDotTradesTheThirdListForARite)
{
    choose("AuspicePopup", QStringLiteral("Cahalith"));
    // Picked so that the trade has a current choice to clear.
    choose("GiftList", QStringLiteral("Dream"), 2);
    click("RitualCanvas");
    EXPECT_EQ(w->chWerewolfRitual, 1);
    EXPECT_EQ(drawnDots("RitualCanvas"), 1);
    EXPECT_TRUE(popup("RitePopup")->isEnabled());
    // Rite B has cost 2 and stays out, because the Ritual rating is 1.
    EXPECT_EQ(rows("RitePopup"), (QStringList{"Rite A"}));
    EXPECT_TRUE(rows("GiftList", 2).isEmpty());
    EXPECT_TRUE(rows("GiftPowersList", 2).isEmpty());
    choose("RitePopup", QStringLiteral("Rite A"));

    click("HonorCanvas");  // gifts listed again while traded: only the auspice's moon lists
    // Relisting must respect the trade: the lists without "Moon" stay away, and the rite already
    // chosen is kept.
    EXPECT_EQ(rows("GiftList", 2), (QStringList{"Gibbous Moon"}));
    EXPECT_EQ(popup("RitePopup")->currentText(), QStringLiteral("Rite A"));

    click("RitualCanvas");  // undone: the lists without "Moon" come back after what is there
    EXPECT_EQ(w->chWerewolfRitual, 0);
    EXPECT_FALSE(popup("RitePopup")->isEnabled());
    EXPECT_TRUE(rows("RitePopup").isEmpty());
    EXPECT_EQ(rows("GiftList", 2), (QStringList{"Gibbous Moon", "Dream", "Say \"Hi\"", "Dream"}));

    // Traded once more, so that the change of auspice has something to undo.
    click("RitualCanvas");
    choose("AuspicePopup", QStringLiteral("Blanks"));  // a new auspice undoes the trade
    EXPECT_EQ(w->chWerewolfRitual, 0);
    EXPECT_EQ(drawnDots("RitualCanvas"), 0);
    EXPECT_FALSE(popup("RitePopup")->isEnabled());
    // Half Moon comes from the auspice though the gift data has no such list. Its " Dream" is no
    // moon list and is not taken; both Dream rows come from the data.
    EXPECT_EQ(rows("GiftList", 2), (QStringList{"Half Moon", "Dream", "Say \"Hi\"", "Dream"}));
}

TEST(WerewolfRules, DotStringsBothWaysAndGiftEntries)
{
    // The index is the rating. The empty first and last entries say that 0 and 6, just outside the
    // range, give no dots.
    const QString dots[] = {"", "\u25CF\u25CB\u25CB\u25CB\u25CB", "\u25CF\u25CF\u25CB\u25CB\u25CB",
                            "\u25CF\u25CF\u25CF\u25CB\u25CB", "\u25CF\u25CF\u25CF\u25CF\u25CB",
                            "\u25CF\u25CF\u25CF\u25CF\u25CF", ""};
    for (int rating = 0; rating <= 6; ++rating) {
        EXPECT_EQ(wizard::dotString(rating), dots[rating]) << rating;
        if (rating >= 1 && rating <= 5) {
            // The name contains a blank, so the rating has to be read from the end of the entry
            // and not after the first word.
            EXPECT_EQ(wizard::ratingOfDotEntry(QStringLiteral("Two Words ") + dots[rating]), rating);
            EXPECT_EQ(wizard::giftEntry(QStringLiteral("G"), QString::number(rating)), QStringLiteral("G ") + dots[rating]);
        }
    }
    // Costs count only as a plain 1 to 5. Zero, six, a leading blank, a decimal and an empty text
    // all leave the name bare.
    for (const char* bare : {"0", "6", " 2", "2.0", "x", ""})
        EXPECT_EQ(wizard::giftEntry(QStringLiteral("G"), QString::fromLatin1(bare)), QStringLiteral("G")) << bare;
    // "Odd 12345" ends in five characters after a blank, just as a rated entry does, but they are
    // no dots, so the rating is 0.
    for (const char* entry : {"Bare", "Odd 12345", ""})
        EXPECT_EQ(wizard::ratingOfDotEntry(QString::fromLatin1(entry)), 0) << entry;
}

TEST(WerewolfRules, BaseRenownAndThirdList)
{
    // The rows cover the same renown twice (2 dots), a name that is no renown, a different letter
    // case, an empty auspice, and a trailing blank that makes "Glory " match nothing.
    const struct {
        const char *auspice, *tribe;
        std::array<int, 5> expected;
    } renown[] = {
        {"Purity", "Purity", {0, 0, 0, 2, 0}}, {"Honour", "Wisdom", {0, 0, 0, 0, 1}},
        {"", "cunning", {1, 0, 0, 0, 0}},      {"Glory ", "Honor", {0, 0, 1, 0, 0}},
    };
    for (const auto& c : renown)
        EXPECT_EQ(wizard::baseRenown(QString::fromLatin1(c.auspice), QString::fromLatin1(c.tribe)), c.expected)
            << c.auspice << "/" << c.tribe;

    const QStringList auspice{"Full Moon", "Rage", "new moon"};
    const QStringList all{"Full Moon", "Rage", "Crescent Moon", "Nature"};
    // The auspice's moon lists come first, in any letter case, then the others without "Moon".
    // Rage stands in both inputs but is listed once, and Crescent Moon is dropped because the
    // auspice does not have it.
    EXPECT_EQ(wizard::thirdGiftLists(auspice, all, false), (QStringList{"Full Moon", "new moon", "Rage", "Nature"}));
    // The last argument is the trade for a rite, which leaves the moon lists alone.
    EXPECT_EQ(wizard::thirdGiftLists(auspice, all, true), (QStringList{"Full Moon", "new moon"}));
    EXPECT_EQ(wizard::thirdGiftLists({}, all, false), (QStringList{"Rage", "Nature"}));
    // The pair is skill group and place in the group, both from 0, so 2 is the social group. A
    // name that matches no skill gives -1 twice, and a leading blank is enough for that.
    EXPECT_EQ(wizard::skillOfSpecialty(QStringLiteral("socialize")), std::make_pair(2, 5));
    EXPECT_EQ(wizard::skillOfSpecialty(QStringLiteral(" Crafts")), std::make_pair(-1, -1));
}

namespace {

// Builds the 100 pool elements with no line ends between them: boxes(box, 7) gives 7 times
// "False", then 93 times "True".
QString boxes(const char* box, int unspent)
{
    QString out;
    for (int i = 0; i < 100; ++i)
        out += QStringLiteral("<%1 checked=\"%2\"/>").arg(QLatin1String(box), i < unspent ? "False" : "True");
    return out;
}

}  // namespace

TEST_F(WizardWerewolf, AdditionsFollowNotesInTheFilesLayout)
{
    choose("AuspicePopup", QStringLiteral("Cahalith"));
    choose("TribePopup", QStringLiteral("Hunters"));
    // Clicked before the gifts, because a renown click would clear them. It gives Glory 2 and
    // Purity 1, as the renown element below shows.
    click("PurityCanvas");
    choose("GiftList", QStringLiteral("Dream"), 0);
    // The gift comes from the second Dream list, but the file records just the list's name.
    choose("GiftPowersList", QStringLiteral("Again \u25CF\u25CF\u25CB\u25CB\u25CB"), 0);
    choose("GiftList", QStringLiteral("Dream"), 1);
    choose("GiftPowersList", QStringLiteral("Odd"), 1);
    click("RitualCanvas");
    choose("RitePopup", QStringLiteral("Rite A"));
    // Set directly, as these values are not entered on this page. Harmony 7 is what leaves seven
    // Essence boxes unspent.
    w->chPrimalUrge = 2;
    w->chHarmony = 7;

    // Line ends with 5 and 10 blanks, the indents of the elements and of the gifts inside them.
    const QString i1 = QStringLiteral("\n     "), i2 = QStringLiteral("\n          ");
    // Starts a fresh document at each call, so the second export below is not added to the first.
    // The notes element stands in front to show where the template's elements are attached.
    const auto written = [&] {
        const xml::DocPtr doc = xml::XmlDocument::create(QStringLiteral("wod_ulm"));
        doc->root().appendElement(QStringLiteral("notes")).appendText(QString());
        w->ExportWerewolfTemplate(*doc);
        // Serialised with an encoding declaration, so the dots read back as UTF-8 characters.
        return QString::fromUtf8(doc->toText(true));
    };
    // Odd carries no dots in its name and is therefore written with value 0.
    QString gifts = i2 + QStringLiteral("<gift list=\"Dream\" name=\"Again \u25CF\u25CF\u25CB\u25CB\u25CB\" value=\"2\"/>") + i2 +
                    QStringLiteral("<gift list=\"Dream\" name=\"Odd\" value=\"0\"/>");
    // Seven empty entries fill the list up to nine gifts.
    for (int i = 2; i < 9; ++i)
        gifts += i2 + QStringLiteral("<gift list=\"\" name=\"\" value=\"0\"/>");
    // The renown attributes have an order of their own, unlike the array in renown(). No line end
    // stands before the auspice or after the totem, so the text must be kept exactly.
    const QString expected =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<wod_ulm><notes></notes><auspice>Cahalith</auspice>") + i1 + QStringLiteral("<tribe>Hunters</tribe>") + i1 +
        QStringLiteral("<lodge></lodge>") + i1 + QStringLiteral("<ability>Sees &amp; sings</ability>") + i1 + i1 +
        QStringLiteral("<gifts>") + gifts + i1 + QStringLiteral("</gifts>") + i1 +
        QStringLiteral("<renown purity=\"1\" glory=\"2\" honor=\"0\" wisdom=\"0\" cunning=\"0\"/>") + i1 +
        QStringLiteral("<primalurge value=\"2\"/>") + i1 + QStringLiteral("<essence>") + boxes("essencespent", 7) + i1 +
        QStringLiteral("</essence>") + i1 + QStringLiteral("<rites ritual=\"1\">Rite A</rites>") + i1 +
        QStringLiteral("<extragifts></extragifts>") + i1 + QStringLiteral("<firstchange></firstchange>") + i1 +
        QStringLiteral("<totem></totem></wod_ulm>\n");
    EXPECT_EQ(written(), expected);

    // An auspice without an ability writes none; the two line ends before gifts stay.
    choose("AuspicePopup", QStringLiteral("Blanks"));
    const QString withoutAbility = written();
    EXPECT_FALSE(withoutAbility.contains(QLatin1String("<ability>")));
    EXPECT_TRUE(withoutAbility.contains(QStringLiteral("<lodge></lodge>") + i1 + i1 + QStringLiteral("<gifts>")));
    // The new auspice undid the trade, so the rating is back at 0 and the rite chosen earlier is
    // gone.
    EXPECT_TRUE(withoutAbility.contains(QStringLiteral("<rites ritual=\"0\"></rites>")));
}
