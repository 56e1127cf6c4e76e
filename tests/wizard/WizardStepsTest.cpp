// The wizard's steps through the doors a user takes: opening, the attribute and skill dot
// rows with their budgets, the page buttons, the choice of a line and the derived traits.

#include "TestSupport.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/PagedPanel.h"
#include "wizard/WoDWizard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Being inline lets more than one test source of the same program carry this definition without a
// clash at link time.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using testsupport::dialogs;

namespace {

class WizardSteps : public ::testing::Test {
protected:
    // The virtues text has a blank after a comma and two commas in a row, to show how the popup
    // treats untrimmed and empty names. It is swapped in before the window is built, as the first
    // test expects it in the popups of a freshly opened wizard.
    void SetUp() override
    {
        shipped = Data::vicesvirtuesdata;
        Data::vicesvirtuesdata = xml::XmlDocument::parseText(
            "<vicesvirtues><virtues>Charity, Faith,,Hope</virtues><vices>Envy</vices></vicesvirtues>");
        w.reset(new WoDWizard);
    }
    void TearDown() override
    {
        // The window is destroyed while the fixture document is still in place; only then does the
        // shipped one return for later tests.
        w.reset();
        Data::vicesvirtuesdata = shipped;
    }

    // The shared base class lets one helper fetch both push buttons and radio buttons. For
    // NextButton and BackButton the index is the page they stand on, counted from 0.
    QAbstractButton* button(const char* name, int index) const
    {
        return w->findControl<QAbstractButton>(QString::fromLatin1(name), index);
    }
    // Only x matters for the result, as it picks the dot: 0 to 11 is the first, 12 to 23 the
    // second. The fixed 5 merely keeps the point inside the row.
    void click(const char* canvas, int index, int x) const
    {
        QTest::mouseClick(w->control(QString::fromLatin1(canvas), index), Qt::LeftButton, {}, QPoint(x, 5));
    }
    // Reads the page counted from 0, so the wizard's fifth page is 4. The default is the panel of
    // the main steps; the template and trait panels are asked for by name.
    int page(const char* panel = "PagePanel1") const
    {
        return w->findControl<sheets::PagedPanel>(QString::fromLatin1(panel))->value();
    }
    // How many of the row's dots are drawn filled: the filled dot is darker than the circle.
    int drawnDots(const char* canvas, int index = sheets::NoIndex) const
    {
        const QImage picture = w->findControl<platform::Canvas>(QString::fromLatin1(canvas), index)->backdrop();
        int filled = 0;
        // Samples the middle of each 12-pixel dot. Transparent pixels may read as black, so they
        // count only if they have some alpha.
        for (int x = 0; x + 12 <= picture.width(); x += 12)
            filled += qGray(picture.pixel(x + 6, 6)) < 128 && qAlpha(picture.pixel(x + 6, 6)) > 0;
        return filled;
    }

    struct Deleter {
        void operator()(WoDWizard* p) const { delete p; }
    };
    std::unique_ptr<WoDWizard, Deleter> w;
    xml::DocPtr shipped;
};

}  // namespace

TEST_F(WizardSteps, OpensOnPageOneWithEveryAttributeAtOneAndThePopupsFilled)
{
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(w->chCharacterType, QStringLiteral("WoD"));
    // A sum of 3 would also fit uneven ratings; the loop over the nine canvases below pins each
    // row to one dot.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->chMentalAttributes[i] + w->chPhysicalAttributes[i] + w->chSocialAttributes[i], 3) << i;
    }
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(drawnDots("AttributeCanvas", i), 1) << i;
    auto* virtues = w->findControl<QComboBox>(QStringLiteral("VirtuePopup"));
    QStringList rows;
    for (int i = 0; i < virtues->count(); ++i)
        rows << virtues->itemText(i);
    EXPECT_EQ(rows, (QStringList{"Charity", " Faith", "", "Hope"}));  // kept as written
    EXPECT_EQ(virtues->currentIndex(), -1);
    EXPECT_EQ(w->findControl<QComboBox>(QStringLiteral("VicePopup"))->count(), 1);
    // With all attributes at one, each group costs 3, far from the 8, 7 and 6 that have to be
    // spent.
    EXPECT_FALSE(button("NextButton", 0)->isEnabled());
}

TEST_F(WizardSteps, AttributeClicksFollowTheBudgetBothWays)
{
    // Mental 4, 3, 1 (8); Physical 3, 2, 2 (7); Social 2, 2, 2 (6).
    const struct {
        int row, x;
    } clicks[] = {{0, 40}, {1, 30}, {3, 30}, {4, 15}, {5, 15}, {6, 15}, {7, 15}};
    // Next is checked before each click, so it must stay off through all the unfinished states and
    // not just at the end.
    for (const auto& c : clicks) {
        EXPECT_FALSE(button("NextButton", 0)->isEnabled());
        click("AttributeCanvas", c.row, c.x);
    }
    EXPECT_FALSE(button("NextButton", 0)->isEnabled()) << "Social still costs 5";
    // Raises the last Social row to 2, which brings the group from 5 to 6 and completes 8, 7, 6.
    click("AttributeCanvas", 8, 15);
    EXPECT_TRUE(button("NextButton", 0)->isEnabled());
    EXPECT_EQ(w->attributeSet, QStringLiteral("Social"));
    EXPECT_EQ(drawnDots("AttributeCanvas", 0), 4);
    click("AttributeCanvas", 0, 2);  // the first dot rates 1, never 0
    EXPECT_EQ(w->chMentalAttributes[0], 1);
    EXPECT_EQ(drawnDots("AttributeCanvas", 0), 1);
    EXPECT_FALSE(button("NextButton", 0)->isEnabled());
    // Mental stands at 1, 3, 1 before this click. The two checks that follow show that
    // overspending blocks Next just as underspending does.
    click("AttributeCanvas", 2, 50);  // 1, 3, 5 costs 10
    EXPECT_FALSE(button("NextButton", 0)->isEnabled());
    click("AttributeCanvas", 1, 2);   // 1, 1, 5 costs 8 with the fifth dot's extra point
    EXPECT_TRUE(button("NextButton", 0)->isEnabled());
}

TEST_F(WizardSteps, SkillClicksAndThePageButtons)
{
    // Writing the member does not redraw the row, so the three dots checked below can only come
    // from the change of page.
    w->chSocialSkills[2] = 3;  // bought earlier, shown again when page 2 is reached
    // Calls the handler directly because the button itself is disabled: the attribute budgets are
    // not spent in this test.
    w->NextButton_Action(0);
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(drawnDots("SocialSkillCanvas", 2), 3);
    EXPECT_EQ(drawnDots("MentalSkillCanvas", 0), 0);
    // Takes the three dots back out, or the four placed on Social below would make 7 instead of
    // the 4 its budget needs.
    w->chSocialSkills[2] = 0;

    // Mental 5, 4, 1 (11 with the fifth dot's extra point), Physical 4, 3 (7), Social 4.
    click("MentalSkillCanvas", 0, 50);
    click("MentalSkillCanvas", 1, 40);
    click("MentalSkillCanvas", 2, 2);
    click("PhysicalSkillCanvas", 0, 40);
    click("PhysicalSkillCanvas", 7, 30);
    EXPECT_FALSE(button("NextButton", 1)->isEnabled());
    click("SocialSkillCanvas", 0, 40);
    EXPECT_TRUE(button("NextButton", 1)->isEnabled());
    // Mental drops from 11 to 10, so Next goes off; the same click repeated rates the skill 1
    // again and restores the budget.
    click("MentalSkillCanvas", 2, 2);  // the first dot clears a rated skill
    EXPECT_EQ(w->chMentalSkills[2], 0);
    EXPECT_FALSE(button("NextButton", 1)->isEnabled());
    click("MentalSkillCanvas", 2, 2);
    EXPECT_TRUE(button("NextButton", 1)->isEnabled());

    // From here the real buttons are pressed. A disabled button ignores click(), so the moves also
    // show that they are enabled.
    button("NextButton", 1)->click();
    EXPECT_EQ(page(), 2);
    button("BackButton", 2)->click();
    EXPECT_EQ(page(), 1);
    button("BackButton", 1)->click();
    EXPECT_EQ(page(), 0);
    // Called directly, to check that the first page has nowhere to go back to and stays at 0.
    w->BackButton_Action(0);
    EXPECT_EQ(page(), 0);
}

TEST_F(WizardSteps, ChoosingALineSetsItsPagesAndPowerStat)
{
    auto* templates = w->findControl<QComboBox>(QStringLiteral("TemplatePopup"));
    const auto choose = [&](const char* row) { templates->setCurrentText(QString::fromLatin1(row)); };
    // The character type is already "WoD" at this point, yet Next waits until the user has picked
    // a row.
    EXPECT_FALSE(button("NextButton", 2)->isEnabled());
    choose("Mortal (Human)");
    // Picking the mortal row leaves the type as it was, so Next depends on the choice having been
    // made, not on a changed type.
    EXPECT_TRUE(button("NextButton", 2)->isEnabled());
    EXPECT_EQ(w->chCharacterType, QStringLiteral("WoD"));
    EXPECT_EQ(page("TemplatePanel"), 0);

    choose("Ghoul");  // the popup's second row shows the panel's fifth page
    EXPECT_EQ(page("TemplatePanel"), 4);
    // A Ghoul has a template page of its own but shares the first trait page with mortals.
    EXPECT_EQ(page("TraitPanel"), 0);
    choose("Vampire");
    EXPECT_EQ(page("TemplatePanel"), 1);
    EXPECT_EQ(page("TraitPanel"), 1);
    EXPECT_EQ(drawnDots("PotencyCanvas"), 1);
    choose("Werewolf");
    // Moving on to Werewolf leaves the Vampire's stat at 1 and starts the new line's stat at 1 as
    // well.
    EXPECT_EQ(w->chBloodPotency, 1);
    EXPECT_EQ(w->chPrimalUrge, 1);
    EXPECT_EQ(page("TraitPanel"), 2);

    // Sets up merit dots, a merit name, a favored attribute and a checked radio button, so that
    // the next choice of a line has something to clear or keep.
    w->chMerit[0] = 2;
    w->findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Resources"));
    w->chAttributeBonus = QStringLiteral("Dexterity");
    // The radio button must be enabled first, as click() does nothing on a disabled one.
    button("AttributeRadio1", sheets::NoIndex)->setEnabled(true);
    button("AttributeRadio1", sheets::NoIndex)->click();
    choose("Mage");
    EXPECT_EQ(w->chCharacterType, QStringLiteral("Mage"));
    // The change to Mage clears the rating but leaves the merit's name in its field.
    EXPECT_EQ(w->chMerit[0], 0);
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->text(), QStringLiteral("Resources"));
    EXPECT_EQ(w->chGnosis, 1);
    EXPECT_EQ(page("TraitPanel"), 3);
    // The favored attribute went with the line that chose it.
    EXPECT_TRUE(w->chAttributeBonus.isEmpty());
    EXPECT_FALSE(button("AttributeRadio1", sheets::NoIndex)->isChecked());

    // A Mage leaves the template page only with two path arcana; no Mage data: never.
    w->findControl<sheets::PagedPanel>(QStringLiteral("PagePanel1"))->setValue(2);
    // No arcana have been chosen, so the press is answered with a message and the page stays at 2.
    button("NextButton", 2)->click();
    EXPECT_EQ(page(), 2);
    // Comparing the whole list also shows that exactly one message came up.
    EXPECT_EQ(dialogs().takeMessages(),
              QStringList{"You must select two of your Arcana to be one of your two Path Arcana (they are listed in the "
                          "first Arcana popup)."});
}

TEST_F(WizardSteps, TraitsPageFollowsSizeAndTheLine)
{
    // Strength 2, Dexterity 3 and Stamina 2 here, then Wits 2 and Resolve 3, then Composure 4.
    // Each array has a fourth entry, left at 0.
    w->chPhysicalAttributes = {2, 3, 2, 0};
    w->chMentalAttributes = {1, 2, 3, 0};
    w->chSocialAttributes = {1, 1, 4, 0};
    // The handler is called directly, since the merit points are not spent and the button would be
    // off. Arriving on page 4 fills in the traits.
    w->NextButton_Action(3);
    EXPECT_EQ(page(), 4);
    // Initiative is 3 + 4, defense the lower of Dexterity 3 and Wits 2, and speed 2 + 3 + 5 with
    // the starting size of 5.
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("InitiativeModField"))->text(), QStringLiteral("7"));
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("DefenseField"))->text(), QStringLiteral("2"));
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SpeedField"))->text(), QStringLiteral("10"));
    EXPECT_EQ(drawnDots("HealthCanvas"), 7);
    EXPECT_EQ(drawnDots("WillpowerCanvas"), 7);
    EXPECT_EQ(w->chMorality, 7);
    EXPECT_EQ(drawnDots("MoralityCanvas"), 7);

    // Changing the text is enough to work out the traits again, without leaving the page: speed
    // becomes 2 + 3 + 4 = 9 and health 2 + 4 = 6.
    w->findControl<QLineEdit>(QStringLiteral("SizeField"))->setText(QStringLiteral("4"));
    EXPECT_EQ(w->chSize, 4);
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SpeedField"))->text(), QStringLiteral("9"));
    EXPECT_EQ(drawnDots("HealthCanvas"), 6);

    w->findControl<QComboBox>(QStringLiteral("TemplatePopup"))->setCurrentText(QStringLiteral("Vampire"));
    // Enters the traits page once more after the change of line, so that caption and rating are
    // set for a Vampire.
    w->NextButton_Action(3);
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("MoralityField"))->text(), QStringLiteral("Humanity"));
    EXPECT_EQ(w->chHumanity, 7);
}

namespace {

class WizardMerits : public WizardSteps {
protected:
    void SetUp() override
    {
        // The base class builds the window before the merits are swapped in. The tests therefore
        // rely on the wizard reading Data::wodmeritdata at the time of a click or menu, and would
        // break if it kept a copy from its construction.
        WizardSteps::SetUp();
        shippedMerits = Data::wodmeritdata;
        // A prerequisite has up to three parts split by "/": attributes, skills, merits. Within a
        // part ";" joins conditions that must all hold and "|" offers alternatives; the number is
        // the minimum and brackets name a specialty. The cost lists the ratings that may be taken,
        // so "1,3" allows one or three dots but not two.
        Data::wodmeritdata = xml::XmlDocument::parseText(
            "<merits>"
            "<merit name=\"Giant\" type=\"physical\" prerequisite=\"\" cost=\"4\"/>"
            "<merit name=\"Fast Reflexes\" type=\"physical\" prerequisite=\"Dexterity,3|Wits,3\" cost=\"1,2\"/>"
            "<merit name=\"Iron Stamina\" type=\"physical\" prerequisite=\"Stamina,3\" cost=\"1,2,3\"/>"
            "<merit name=\"Encyclopedic\" type=\"mental\" prerequisite=\"/Academics,2(Research)\" cost=\"1\"/>"
            "<merit name=\"Resources\" type=\"social\" prerequisite=\"\" cost=\"1,2,3,4,5\"/>"
            "<merit name=\"Retainer\" type=\"social\" prerequisite=\"//Resources,2\" cost=\"1,2,3\"/>"
            "<merit name='Saint &quot;Odd&quot; Luck' type=\"social\" prerequisite=\"Presence,2\" cost=\"1\"/>"
            "<merit name=\"Wrestler\" type=\"physical\" prerequisite=\"Strength,2;Stamina,3/Athletics,2|Brawl,2/\""
            " cost=\"1,3\" roll=\"Strength + Brawl\"/>"
            "</merits>");
    }
    // Undoes SetUp in reverse order: first the merits, then the base class removes the window and
    // restores its own document.
    void TearDown() override
    {
        Data::wodmeritdata = shippedMerits;
        WizardSteps::TearDown();
    }
    void name(int row, const char* merit) const
    {
        w->findControl<QLineEdit>(QStringLiteral("MeritField"), row)->setText(QString::fromUtf8(merit));
    }
    xml::DocPtr shippedMerits;
};

}  // namespace

TEST_F(WizardMerits, DotClicksTestPrerequisitesAndAllowedDots)
{
    // The before step runs ahead of the click and sets up what the case needs; current is the
    // rating the row has at that moment.
    struct Case {
        const char* what;
        std::function<void()> before;
        const char* merit;
        int current, x;
        int expected;
    };
    // What a before step sets stays for the cases after it, so their order matters. "skill and
    // specialty" needs the text "Old Research" from the case above it, and the Wrestler case has
    // to lower Stamina to 1 because an earlier one raised it to 3. In that case Brawl 2 meets the
    // skill part, but Stamina 1 misses its minimum of 3 and the merit is refused.
    const Case cases[] = {
        {"no name: rated without a test", [] {}, "", 0, 50, 5},
        {"a value the merit lists", [] {}, "Giant", 0, 40, 4},
        {"a value it does not list", [] {}, "Giant", 0, 20, 0},
        {"the first dot clears a rated merit, whatever it lists", [] {}, "Giant", 4, 2, 0},
        {"an attribute below its minimum", [] {}, "Iron Stamina", 0, 2, 0},
        {"the attribute at its minimum", [&] { w->chPhysicalAttributes[2] = 3; }, "Iron Stamina", 0, 14, 2},
        {"either of an any-of list", [&] { w->chMentalAttributes[1] = 3; }, "Fast Reflexes", 0, 14, 2},
        {"a specialty alone is not enough", [&] { w->findControl<QLineEdit>(QStringLiteral("MentalSkill"), 0)->setText(QStringLiteral("Old Research")); }, "Encyclopedic", 0, 2, 0},
        {"skill and specialty", [&] { w->chMentalSkills[0] = 2; }, "Encyclopedic", 0, 2, 1},
        {"a merit row the merit needs", [&] { name(5, "Resources"); w->chMerit[5] = 2; }, "Retainer", 0, 2, 1},
        {"a name with quotes looked up as a value", [&] { w->chSocialAttributes[0] = 1; }, "Saint \"Odd\" Luck", 0, 2, 0},
        {"its prerequisite met", [&] { w->chSocialAttributes[0] = 2; }, "Saint \"Odd\" Luck", 0, 2, 1},
        {"a rated merit whose prerequisite no longer holds is cleared by its first dot",
         [&] { w->chSocialAttributes[0] = 1; }, "Saint \"Odd\" Luck", 1, 2, 0},
        {"a met any-of list after an unmet attribute does not outweigh it",
         [&] { w->chPhysicalAttributes[0] = 2; w->chPhysicalAttributes[2] = 1; w->chPhysicalSkills[1] = 2; }, "Wrestler", 0, 2, 0},
        {"every part met", [&] { w->chPhysicalAttributes[2] = 3; }, "Wrestler", 0, 2, 1},
    };
    for (const Case& c : cases) {
        c.before();
        name(0, c.merit);
        w->chMerit[0] = c.current;
        // Assigning chMerit does not redraw. Without this call a refused click could leave the
        // previous case's dots in the picture and fail the check on drawnDots.
        w->DrawMeritDots();
        click("MeritCanvas", 0, c.x);
        EXPECT_EQ(w->chMerit[0], c.expected) << c.what;
        EXPECT_EQ(drawnDots("MeritCanvas", 0), w->chMerit[0]) << c.what;
    }
}

TEST_F(WizardMerits, NextFollowsTheSevenPointsWithThePowerStat)
{
    w->chMerit = {};
    name(0, "Resources");
    // Resources lists all ratings from 1 to 5, so the fifth dot is allowed.
    click("MeritCanvas", 0, 50);  // 5
    click("MeritCanvas", 1, 14);  // 2 on an unnamed row
    EXPECT_TRUE(button("NextButton", 3)->isEnabled());
    click("MeritCanvas", 2, 2);   // 8: applied, and Next goes off
    EXPECT_EQ(w->chMerit[2], 1);
    EXPECT_FALSE(button("NextButton", 3)->isEnabled());
    // The first dot of a rated row clears it, which brings the total from 8 back to 7.
    click("MeritCanvas", 2, 2);
    EXPECT_TRUE(button("NextButton", 3)->isEnabled());

    // A Vampire's Blood Potency 2 costs 3: the same seven merit dots are now too many.
    w->findControl<QComboBox>(QStringLiteral("TemplatePopup"))->setCurrentText(QStringLiteral("Vampire"));
    EXPECT_TRUE(button("NextButton", 3)->isEnabled()) << "Blood Potency 1 costs nothing";
    // x 14 is the second dot, which costs 3. The click is refused as a whole, so the stat stays at
    // 1.
    click("PotencyCanvas", sheets::NoIndex, 14);
    EXPECT_EQ(w->chBloodPotency, 1) << "7 + 3 passes seven";
    EXPECT_TRUE(button("NextButton", 3)->isEnabled()) << "a refused click leaves the current cost";
    // The total is now 2 + 2 = 4, below seven, so Next goes off and there is room for the stat.
    click("MeritCanvas", 0, 14);  // Resources 2: 4 merit dots
    EXPECT_FALSE(button("NextButton", 3)->isEnabled());
    // The same click that was refused before now fits, as 4 + 3 makes exactly 7.
    click("PotencyCanvas", sheets::NoIndex, 14);
    EXPECT_EQ(w->chBloodPotency, 2);
    EXPECT_TRUE(button("NextButton", 3)->isEnabled());
    // The third dot would cost 6, and 4 + 6 is too much; the stat keeps its 2 and Next stays on.
    click("PotencyCanvas", sheets::NoIndex, 26);
    EXPECT_EQ(w->chBloodPotency, 2);
    EXPECT_TRUE(button("NextButton", 3)->isEnabled());
    click("PotencyCanvas", sheets::NoIndex, 2);  // the first dot is always taken
    EXPECT_EQ(w->chBloodPotency, 1);
    EXPECT_FALSE(button("NextButton", 3)->isEnabled());

    // Back to a mortal: the stat no longer counts, and Next follows at once.
    click("PotencyCanvas", sheets::NoIndex, 14);
    // The potency had just been raised to 2 again, which made seven. Without its 3 points at most
    // the four merit dots are left, so Next must go off without a further click.
    w->findControl<QComboBox>(QStringLiteral("TemplatePopup"))->setCurrentText(QStringLiteral("Mortal (Human)"));
    EXPECT_FALSE(button("NextButton", 3)->isEnabled());
}

TEST_F(WizardMerits, TheMenuOffersTheLinesMeritsAndAChoiceOnlyNamesTheRow)
{
    platform::MenuItem base;
    w->MeritField_ConstructContextualMenu(3, base, 0, 0);
    QStringList offered;
    // The merits may sit at any depth of submenu, so the walk goes down recursively and collects
    // only items without children. It is a std::function because a lambda stored with auto could
    // not call itself by name.
    std::function<void(const platform::MenuItem&)> walk = [&](const platform::MenuItem& m) {
        for (const platform::MenuItem& child : m.children) {
            if (child.children.isEmpty())
                offered << child.text;
            walk(child);
        }
    };
    walk(base);
    EXPECT_TRUE(offered.contains(QStringLiteral("Fast Reflexes")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Retainer")));
    platform::MenuItem chosen;
    chosen.text = QStringLiteral("Giant");
    // Giant allows only four dots, so a rating of 2 that survives the choice shows that picking a
    // name neither tests nor changes the dots.
    w->chMerit[3] = 2;
    EXPECT_TRUE(w->MeritField_ContextualMenuAction(3, chosen));
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("MeritField"), 3)->text(), QStringLiteral("Giant"));
    EXPECT_EQ(w->chMerit[3], 2);
}

TEST_F(WizardMerits, PointingAtARowShowsItsMeritsPrerequisitesAndAllowedDots)
{
    auto* prereq = w->findControl<QPlainTextEdit>(QStringLiteral("PrereqField"));
    // Minimums become dots before the name, ";" turns into a comma and "|" into "or". An empty
    // prerequisite leaves only the allowed dots in brackets. The unknown merit must stay after
    // Giant, as it is expected to show Giant's text again.
    const struct {
        const char* merit;
        const char* shown;
    } rows[] = {
        {"Wrestler", "Prerequisites: \u25cf\u25cfStrength, \u25cf\u25cf\u25cfStamina, \u25cf\u25cfAthletics or "
                     "\u25cf\u25cfBrawl. (\u25cf,\u25cf\u25cf\u25cf)"},
        {"Giant", "(\u25cf\u25cf\u25cf\u25cf)"},
        {"No Such Merit", "(\u25cf\u25cf\u25cf\u25cf)"},  // the field keeps what it showed
    };
    for (const auto& r : rows) {
        name(6, r.merit);
        // The enter event is sent straight to the field, so the test does not depend on where the
        // mouse pointer is; sendEvent returns after it has been handled.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->control(QStringLiteral("MeritField"), 6), &enter);
        EXPECT_EQ(prereq->toPlainText(), QString::fromUtf8(r.shown)) << r.merit;
    }
    // Pointing at a row's dots fills the same field as pointing at its name, here with a merit as
    // the prerequisite.
    name(2, "Retainer");
    w->MeritCanvas_MouseEnter(2);
    EXPECT_EQ(prereq->toPlainText(), QString::fromUtf8("Prerequisites: \u25cf\u25cfResources. (\u25cf,\u25cf\u25cf,\u25cf\u25cf\u25cf)"));
}
