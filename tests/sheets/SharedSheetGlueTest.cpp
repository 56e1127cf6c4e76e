// The commands and trait editing every line shares, on a small supernatural sheet of the
// tests' own (not a mortal sheet): ten-dot rows capped by a power stat, its own label,
// messages, popups, Morality and redraws, all given as data.

#include "TestSupport.h"

#include "platform/Canvas.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/TraitEditor.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "app/StartingPtsWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

#include <array>

using namespace sheets;
using K = sheets::Kind;
using testsupport::dialogs;

namespace {

// clang-format off
const std::vector<ControlSpec> glueForm = {
    {K::TextField,   "NameField",          NoIndex, 0, "", {10, 10, 100, 20}, "", S},
    {K::TextField,   "SizeField",          NoIndex, 0, "", {10, 40, 40, 20},  "", S},
    {K::TextField,   "DefenseField",       NoIndex, 0, "", {60, 40, 40, 20},  "", S},
    {K::TextField,   "InitiativeModField", NoIndex, 0, "", {110, 40, 40, 20}, "", S},
    {K::TextField,   "SpeedField",         NoIndex, 0, "", {160, 40, 40, 20}, "", S},
    {K::PopupMenu,   "ClanPopup",          NoIndex, 0, "", {10, 70, 100, 20}, "", S},
    {K::BevelButton, "LockButton",         NoIndex, 0, "", {120, 70, 60, 22}, "Lock Dots", S.toggleButton()},
    {K::Canvas,      "MentalAttributeDot", 0,       0, "", {10, 100, 125, 12}, "", S},
    {K::Canvas,      "MentalAttributeDot", 1,       0, "", {10, 115, 125, 12}, "", S},
    {K::Canvas,      "MentalAttributeDot", 2,       0, "", {10, 130, 125, 12}, "", S},
    {K::Canvas,      "PhysicalAttributeDot", 0,     0, "", {150, 100, 125, 12}, "", S},
    {K::Canvas,      "PhysicalAttributeDot", 1,     0, "", {150, 115, 125, 12}, "", S},
    {K::Canvas,      "PhysicalAttributeDot", 2,     0, "", {150, 130, 125, 12}, "", S},
    {K::Canvas,      "MentalSkillDot",     0,       0, "", {10, 150, 125, 12}, "", S},
    {K::Canvas,      "HealthDotsCanvas",   NoIndex, 0, "", {10, 170, 190, 12}, "", S},
    {K::Canvas,      "HealthCanvas",       NoIndex, 0, "", {10, 185, 190, 12}, "", S},
    {K::StaticText,  "InfoText",           NoIndex, 0, "", {10, 270, 380, 20}, "", S},
};
// clang-format on

xml::DocPtr clans;

// Built by value for each sheet, but the ClanPopup entry holds the address of the file-level clans
// document, so the popup shows whatever SetUp parsed last, not a copy made here.
SheetLine glueLine()
{
    return {
        .label = QStringLiteral("Kindred"),
        .dialogFilter = QStringLiteral("XML Document (*.xml)"),
        .saveProblem = QStringLiteral("There was a problem saving the file. Please try again."),
        .saveAsProblem = QStringLiteral("There was a problem saving the character. Please try again."),
        .startingPointsTitle = QStringLiteral("Kindred Starting Points"),
        .startingPointsText = QStringLiteral("•One\r•Two "),
        .popups = {{QStringLiteral("ClanPopup"), &clans, QStringLiteral("/clansbloodlines/clan"),
                    PopupFill::From::NameAttributes}},
    };
}

class GlueSheet : public CharacterSheet {
public:
    // The construct() call sits in this body because virtual calls made from the base constructor
    // would not reach the overrides below. By now the member initialisers have also run, so traits
    // exists when NewCharacter and the text handlers use it.
    GlueSheet() : CharacterSheet(QSize(400, 300), glueLine()) { construct(); }

    // The trait editor works on these arrays themselves, so a test reads the result of a click
    // here and can plant a rating directly. All start at zero; NewCharacter then sets the opening
    // ratings.
    std::array<int, 4> chMentalAttributes{}, chPhysicalAttributes{}, chSocialAttributes{};
    std::array<int, 9> chMentalSkills{}, chPhysicalSkills{}, chSocialSkills{};
    int chHealth = 0;
    std::array<int, 21> chHealthDamage{};
    int chHumanity = 0;
    int chPowerStat = 1;
    // Stands in for redrawing: it counts how often the editor calls afterStaminaOrSize, and
    // nothing is painted.
    int poolRedraws = 0;

    // Must stay declared after the ch members, whose initialisers would otherwise run later and
    // overwrite what the editor had been given. The lambda is called on the spot, so the TraitLine
    // is filled in once per sheet.
    TraitEditor traits{*this, [this] {
        TraitLine t;
        t.mentalAttributes = chMentalAttributes;
        t.physicalAttributes = chPhysicalAttributes;
        t.socialAttributes = chSocialAttributes;
        t.mentalSkills = chMentalSkills;
        t.physicalSkills = chPhysicalSkills;
        t.socialSkills = chSocialSkills;
        t.health = &chHealth;
        t.healthDamage = chHealthDamage;
        t.humanity = &chHumanity;
        t.attributeDots = t.skillDots = traits::TenDots;
        // A function rather than a number, so a test that assigns chPowerStat gets the new cap at
        // the next click without rebuilding the editor.
        t.cap = [this] { return traits::powerStatCap(chPowerStat); };
        t.moralityDefault = 6;
        t.rowsPage = -1;
        t.afterStaminaOrSize = [this] { ++poolRedraws; };
        return t;
    }()};

    xml::DocPtr ExportXML(bool) override { return nullptr; }  // as after a writer's XML error

    void Layout() override { applyWindowSettings(QStringLiteral("Kindred")); }
    void CreateControls() override
    {
        // Only these two fields are wired to handlers. The dot canvases have none, so the tests
        // call attributeClicked and skillClicked themselves with an x position.
        buildForm(glueForm.data(), glueForm.data() + glueForm.size(),
                  {{"SizeField", Event::TextChange, on(this, &GlueSheet::SizeField_TextChange)},
                   {"NameField", Event::TextChange, on(this, &GlueSheet::NameField_TextChange)}});
    }
    void NewCharacter() override { traits.newCharacter(); }

    void SizeField_TextChange() { traits.sizeChanged(); }
    void NameField_TextChange() { traits.nameChanged(); }
};

// Dots are counted from 1 but origin() from 0, so dot 10 asks for origin(9). The 2 added moves the
// point off the dot's left edge and into it.
int xOfDot(const traits::RowLayout& layout, int dot) { return layout.origin(dot - 1).x() + 2; }

QString infoText(const GlueSheet& sheet) { return sheet.findControl<QLabel>(QStringLiteral("InfoText"))->text(); }

class SharedSheetGlue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document has to exist before the sheet is built, since the popup is filled during
        // construction. Daeva appears twice so that a fill which dropped duplicates would give two
        // items instead of three.
        clans = xml::XmlDocument::parseText(
            "<clansbloodlines><clan name=\"Daeva\"/><clan name=\"Gangrel\"/><clan name=\"Daeva\"/></clansbloodlines>");
        sheet = new GlueSheet;
    }
    void TearDown() override
    {
        // The QPointer turns null if the sheet has already been destroyed, which prevents a second
        // delete. Tests may leave modified set, so it is cleared first. The clans document goes
        // last, because the sheet was given its address.
        if (sheet) {
            sheet->modified = false;
            delete sheet.data();
        }
        clans.reset();
    }
    QPointer<GlueSheet> sheet;
};

}  // namespace

TEST_F(SharedSheetGlue, ALineThatIsNotMortalOpensWithItsOwnSettings)
{
    // Going through the SheetWindow base makes this a run-time check: the shared commands below
    // work on a sheet that is no WodSheetWindow.
    EXPECT_EQ(dynamic_cast<WodSheetWindow*>(static_cast<SheetWindow*>(sheet.data())), nullptr);
    EXPECT_EQ(sheet->chMentalAttributes[2], 1);
    EXPECT_EQ(sheet->chHumanity, 6);
    // Health is Stamina plus Size, here 1 + 5 = 6. Humanity, checked above, comes from
    // moralityDefault.
    EXPECT_EQ(sheet->chHealth, 6);
    // Filling in a new character goes through the same editor as the user's changes, yet must not
    // count as an edit.
    EXPECT_FALSE(sheet->modified);
    auto* popup = sheet->findControl<QComboBox>(QStringLiteral("ClanPopup"));
    ASSERT_EQ(popup->count(), 3);
    EXPECT_EQ(popup->itemText(2), "Daeva");
    EXPECT_EQ(popup->currentIndex(), -1);

    // setText raises TextChange, which runs NameField_TextChange and then nameChanged; that puts
    // the label in front of the name in the title.
    sheet->findControl<QLineEdit>(QStringLiteral("NameField"))->setText(QStringLiteral("Ann"));
    EXPECT_EQ(sheet->windowTitle(), "Kindred: Ann");

    sheet->HelpStartingPoints_Action();
    EXPECT_EQ(StartingPtsWindow::instance()->windowTitle(), "Kindred Starting Points");
    // The window is a shared instance, so it is hidden here rather than left showing for later
    // tests.
    StartingPtsWindow::instance()->hide();
}

TEST_F(SharedSheetGlue, SaveAndSaveAsShowTheirOwnLinesMessages)
{
    // ExportXML returns null, so both commands fail. Each must show its own message, in call
    // order, and modified must stay set because nothing was saved.
    sheet->modified = true;
    sheet->FileSave_Action();
    sheet->FileSaveAs_Action();
    EXPECT_EQ(dialogs().takeMessages(),
              (QStringList{"There was a problem saving the file. Please try again.",
                           "There was a problem saving the character. Please try again."}));
    EXPECT_TRUE(sheet->modified);
}

TEST_F(SharedSheetGlue, ClicksPastThePowerStatCapRateTheCapAndSaySo)
{
    // The rating becomes the smaller of the clicked dot and the cap, and the message appears only
    // when the click was above the cap. A power stat of 0 or 1 still allows 5 dots, while 7 allows
    // 7: a click on dot 9 then gives 7 and a message. The second row clicks the dot that the first
    // row already reached; the rating stays 5 and the sheet still counts as modified.
    const struct {
        int powerStat, dot, rating;
        const char* message;
    } cases[] = {
        {0, 10, 5, "Your maximum score for Attributes is 5 dots."},
        {1, 5, 5, ""},
        {7, 9, 7, "Your maximum score for Attributes is 7 dots."},
        {10, 10, 10, ""},
    };
    for (const auto& c : cases) {
        sheet->chPowerStat = c.powerStat;
        // Cleared for each case, or the message from the row before would remain where an empty
        // text is expected.
        sheet->findControl<QLabel>(QStringLiteral("InfoText"))->clear();
        sheet->modified = false;
        sheet->traits.attributeClicked(TraitGroup::Mental, 0, xOfDot(traits::TenDots, c.dot));
        EXPECT_EQ(sheet->chMentalAttributes[0], c.rating) << c.powerStat;
        EXPECT_EQ(infoText(*sheet), c.message) << c.powerStat;
        EXPECT_TRUE(sheet->modified);
    }
    sheet->chPowerStat = 6;
    sheet->traits.skillClicked(TraitGroup::Mental, 0, xOfDot(traits::TenDots, 8));
    EXPECT_EQ(sheet->chMentalSkills[0], 6);
    EXPECT_EQ(infoText(*sheet), "Your maximum score for Skills is 6 dots.");

    // The power stat falls: what lies above the new cap comes down, unmarked.
    sheet->chMentalAttributes[1] = 9;
    // A power stat of 2 gives a cap of 5, so the attribute drops from 9 to 5 and the skill from 6
    // to 5. The attribute at 1 is under the cap and must not be raised.
    sheet->chPowerStat = 2;
    sheet->modified = false;
    sheet->traits.lowerAboveCap();
    EXPECT_EQ(sheet->chMentalAttributes[1], 5);
    EXPECT_EQ(sheet->chMentalSkills[0], 5);
    EXPECT_EQ(sheet->chMentalAttributes[2], 1);
    EXPECT_FALSE(sheet->modified);

    // Lock Dots stops every rating click.
    sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->setChecked(true);
    // Without the lock this click would bring the rating from 5 down to 1.
    sheet->traits.attributeClicked(TraitGroup::Mental, 1, xOfDot(traits::TenDots, 1));
    EXPECT_EQ(sheet->chMentalAttributes[1], 5);
    EXPECT_FALSE(sheet->modified);
}

TEST_F(SharedSheetGlue, StaminaAndSizeRedrawWhatTheLineAsksFor)
{
    // Building the sheet may already have run the callback, so only the increase from here on is
    // compared.
    const int before = sheet->poolRedraws;
    // Index 2 of the physical row is Stamina. At 3 dots Health becomes 3 + 5 = 8; Size 4 then
    // gives 3 + 4 = 7. Each of the two changes must run the callback exactly once.
    sheet->traits.attributeClicked(TraitGroup::Physical, 2, xOfDot(traits::TenDots, 3));
    EXPECT_EQ(sheet->chHealth, 8);
    sheet->findControl<QLineEdit>(QStringLiteral("SizeField"))->setText(QStringLiteral("4"));
    EXPECT_EQ(sheet->chHealth, 7);
    EXPECT_EQ(sheet->poolRedraws, before + 2);
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("SpeedField"))->text(), "7");
}
