// Reading a Werewolf character file into a new Werewolf sheet, through the document
// dispatcher: the complete file, the wizard's shorter groups, groups too short to read,
// Size and the cap as the file is opened, and the writer's own file written back.

#include "WerewolfFileSupport.h"

#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

using namespace werewolftest;
using testsupport::dialogs;

namespace {

// Wraps elements in the root whose type attribute marks a Werewolf character, so each test writes
// only the groups it is about.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"Werewolf\">" + elements + "</wod_ulm>"; }

QByteArray repeat(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

// Returns one row's cells as text, from the first column to the last. The list must exist on the
// sheet, since the pointer isn't checked.
QStringList listRow(WolfSheetWindow& sheet, const char* list, int row)
{
    auto* box = sheet.findControl<sheets::ListBox>(QLatin1String(list));
    QStringList cells;
    for (int c = 0; c < box->columnCount(); ++c)
        cells << box->cell(row, c);
    return cells;
}

}  // namespace

using WerewolfReader = WerewolfFileTest;

TEST_F(WerewolfReader, TheCompleteFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/werewolf-complete.xml");
    WolfSheetWindow* sheet = openFile(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Werewolf: Maren Kell"));
    EXPECT_EQ(sheet->saveaspath, path);
    // Filling the controls from a file must not count as an edit, or closing an untouched sheet
    // would ask to save it.
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());

    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Faith"));
    EXPECT_EQ(popup(*sheet, "AuspicePopup")->currentText(), QStringLiteral("Rahu"));
    EXPECT_EQ(styledField(*sheet, "AuspiceAbilityField")->toPlainText(), QStringLiteral("Full Moon fury"))
        << "the auspice chosen while reading leaves the file's ability";
    EXPECT_EQ(field(*sheet, "TribeField")->text(), QStringLiteral("Blood Talons"));
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{2, 3, 2, 0}));
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{4, 3, 3, 0}));
    EXPECT_EQ(sheet->chPhysicalSkills[1], 3);
    EXPECT_EQ(field(*sheet, "PhysicalSkill", 1)->text(), QStringLiteral("Claws"));
    EXPECT_EQ(field(*sheet, "MeritField", 17)->text(), QStringLiteral("Iron Stamina"));
    EXPECT_EQ(sheet->chMerits[17], 3);
    EXPECT_EQ(field(*sheet, "GiftField", 0)->text(), QStringLiteral("Warning Growl ●○○○○"));
    EXPECT_EQ(field(*sheet, "GiftField", 19)->text(), QStringLiteral("My own gift"));
    // Compares the five renown ratings in one check, so a value that landed in its neighbour's
    // place shows up beside the others.
    EXPECT_EQ(std::make_tuple(sheet->chPurity, sheet->chGlory, sheet->chHonor, sheet->chWisdom, sheet->chCunning),
              std::make_tuple(2, 1, 0, 3, 1));
    EXPECT_EQ(sheet->chHumanity, 6);
    EXPECT_EQ(field(*sheet, "HMField", 1)->text(), QStringLiteral("Rage"));
    EXPECT_EQ(field(*sheet, "HMField", 10)->text(), QStringLiteral("Vows"));
    EXPECT_EQ(sheet->chHealth, 8) << "the file's Health, not Stamina + Size";
    EXPECT_EQ(sheet->chHealthDamage[0], 2);
    EXPECT_EQ(sheet->chHealthDamage[1], 3) << "kept in file order";
    EXPECT_EQ(sheet->chHealthDaluDamage[0], 1);
    EXPECT_EQ(sheet->chHealthDaluDamage[1], 2);
    EXPECT_EQ(sheet->chHealthUrshulDamage, 3);
    EXPECT_EQ(sheet->chHealthGauruDamage, 1);
    EXPECT_EQ(sheet->chPrimalUrge, 2);
    EXPECT_TRUE(sheet->chEssenceSpent[70]) << "spent beyond the pool stays";
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[19]);
    EXPECT_EQ(sheet->chRitual, 2);
    EXPECT_EQ(sheet->findControl<QPlainTextEdit>(QStringLiteral("RitesField"))->toPlainText(),
              QStringLiteral("Banish ●○○○○\nSacred Hunt ●●○○○"));
    // Size 4: the shapes' Size fields follow it while Health stays the file's.
    const QStringList sizes{field(*sheet, "DaluSizeField")->text(), field(*sheet, "GarouSizeField")->text(),
                            field(*sheet, "UshulSizeField")->text(), field(*sheet, "UrhanSizeField")->text()};
    // From Size 4 the shapes add 1, 2, 1 and -1, which gives 5, 6, 5 and 3.
    EXPECT_EQ(sizes, (QStringList{"5", "6", "5", "3"}));
    // These are compared as text, so the leading zero counts.
    EXPECT_EQ(field(*sheet, "DaluInitiativeModField")->text(), QStringLiteral("05"));
    EXPECT_EQ(field(*sheet, "UrshulSpeedField")->text(), QStringLiteral("19"));
    EXPECT_EQ(field(*sheet, "ExperienceField2")->text(), QStringLiteral("23"));
    EXPECT_EQ(field(*sheet, "PerceptionField")->text(), QStringLiteral("+2"));
    EXPECT_EQ(listRow(*sheet, "WeaponsList", 0).first(), QStringLiteral("Boat hook"));
    EXPECT_EQ(styledField(*sheet, "TotemField")->toPlainText(), QStringLiteral("The Grey Heron"));
    EXPECT_EQ(field(*sheet, "FirstChangeField")->text(), QStringLiteral("At sea"));

    // The first page looks as it does after visiting another page and coming back.
    auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // Grabbing renders the window to pixels. If something were laid out or drawn only on a page
    // change, the picture taken before the visit would differ from the one taken after it.
    const QImage opened = sheet->grab().toImage();
    tabs->setValue(2);
    tabs->setValue(0);
    EXPECT_EQ(sheet->grab().toImage(), opened);
}

TEST_F(WerewolfReader, TheWizardsShorterGroupsAndGroupsTooShortToRead)
{
    // The wizard's shape: 15 health boxes, 10 willpower boxes, 9 gifts, 9 merits, an
    // unstyled ability.
    const QByteArray wizard = character(
        "<ability>Moon sight</ability>"
        "<merits>" + repeat("<merit name=\"Danger Sense\" value=\"1\"/>", 9) + "</merits>"
        "<gifts><gift name=\"Warning Growl\"/><gift name=\"\"/>" + repeat("<gift name=\"Fog\"/>", 7) + "</gifts>"
        "<health value=\"7\">" + repeat("<healthbox damage=\"1\"/>", 15) + "</health>"
        "<willpower value=\"4\">" + repeat("<willpowerspent value=\"True\"/>", 10) + "</willpower>"
        "<rites ritual=\"3\"/><primalurge/><renown glory=\"2\"/>");
    // Each group here has just enough children to be read. The groups that are absent altogether
    // must leave their controls blank without stopping the rest.
    QPointer<WolfSheetWindow> sheet = openText(wizard);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(styledField(*sheet, "AuspiceAbilityField")->toPlainText(), QStringLiteral("Moon sight"));
    EXPECT_EQ(field(*sheet, "PerceptionField")->text(), QString()) << "files before Perception was written";
    // Nine merits fill indexes 0 to 8, so index 9 is the first that must stay empty.
    EXPECT_EQ(sheet->chMerits[8], 1);
    EXPECT_EQ(field(*sheet, "MeritField", 9)->text(), QString());
    EXPECT_EQ(field(*sheet, "GiftField", 0)->text(), QStringLiteral("Warning Growl"));
    // The gift with an empty name still takes index 1, so the seven Fog entries fill 2 to 8. Were
    // it skipped, index 8 would be empty.
    EXPECT_EQ(field(*sheet, "GiftField", 8)->text(), QStringLiteral("Fog"));
    EXPECT_EQ(sheet->chHealth, 7);
    EXPECT_EQ(sheet->chHealthDamage[14], 1);
    // The file has no boxes for the other shapes, and damage on the base track must not spill into
    // theirs. One sum covers all three, as no damage value is below 0.
    EXPECT_EQ(sheet->chHealthDaluDamage[0] + sheet->chHealthUrshulDamage + sheet->chHealthGauruDamage, 0);
    EXPECT_TRUE(sheet->chWillpowerSpent[9]);
    // Ten boxes fill indexes 0 to 9, and the next one keeps its unspent state.
    EXPECT_FALSE(sheet->chWillpowerSpent[10]);
    // The rites element has no text, yet its rating is read.
    EXPECT_EQ(sheet->chRitual, 3);
    EXPECT_EQ(sheet->chGlory, 2);
    // An element without its value attribute reads as 0.
    EXPECT_EQ(sheet->chPrimalUrge, 0);

    // Groups one child short are skipped whole.
    const QByteArray shortGroups = character(
        "<attributes><a intelligence=\"3\"/><b strength=\"3\"/></attributes>"
        "<skills>" + repeat("<mentalskill value=\"2\">x</mentalskill>", 23) + "</skills>"
        "<merits>" + repeat("<merit name=\"M\" value=\"1\"/>", 8) + "</merits>"
        "<harmony value=\"4\">" + repeat("<derangement>d</derangement>", 9) + "</harmony>"
        "<health value=\"9\">" + repeat("<healthbox damage=\"2\"/>", 14) + "</health>"
        "<essence>" + repeat("<essencespent checked=\"True\"/>", 99) + "</essence>"
        "<willpower value=\"6\">" + repeat("<willpowerspent value=\"True\"/>", 9) + "</willpower>");
    // The limits show against the wizard's file above: 8 merits where 9 are read, 14 health boxes
    // where 15 are, 9 willpower boxes where 10 are. Attributes likewise have two children here
    // instead of three.
    QPointer<WolfSheetWindow> skipped = openText(shortGroups);
    ASSERT_FALSE(skipped.isNull());
    EXPECT_EQ(skipped->chMentalAttributes[0] + skipped->chMentalSkills[0] + skipped->chMerits[0], 0);
    // The rating on the group's own element is dropped with its children: health says 9 and
    // willpower 6, yet both stay 0.
    EXPECT_EQ(skipped->chHumanity + skipped->chHealth + skipped->chWillpower, 0);
    EXPECT_FALSE(skipped->chEssenceSpent[0]);
    EXPECT_EQ(field(*skipped, "MeritField", 0)->text(), QString());
}

// The cap is 5 or Primal Urge, whichever is higher. Strength 7 opens as 5 at Primal Urge 3 and as
// 6 at Primal Urge 6, while Strength 5 is within the cap and stays.
TEST_F(WerewolfReader, RatingsAboveTheCapAreLoweredAsTheSheetOpens)
{
    struct Case {
        int strength, primalUrge, opened;
    };
    for (const Case c : {Case{7, 3, 5}, {7, 6, 6}, {5, 3, 5}}) {
        // The empty m and s elements are needed: attributes with fewer than three children are
        // skipped whole, and Strength would then read 0. Primal Urge comes after the attributes,
        // so the cap can't be settled while Strength is being read.
        const QByteArray text = character(
            QStringLiteral("<attributes><m/><p strength=\"%1\"/><s/></attributes><primalurge value=\"%2\"/>")
                .arg(c.strength)
                .arg(c.primalUrge)
                .toLatin1());
        QPointer<WolfSheetWindow> sheet = openText(text);
        ASSERT_FALSE(sheet.isNull());
        EXPECT_EQ(sheet->chPhysicalAttributes[0], c.opened) << c.strength << " at " << c.primalUrge;
        // Lowering a rating on opening is not an edit by the user, so the sheet still counts as
        // saved.
        EXPECT_FALSE(sheet->modified);
        // Closes this case's sheet before the next one opens.
        delete sheet.data();
    }
}

TEST_F(WerewolfReader, AMalformedFileShowsItsErrorAndLeavesNoSheet)
{
    // The skills element and the root are never closed, so parsing fails after the name has gone
    // by. No half-filled sheet may be left behind, and the user sees one message, not several.
    QPointer<WolfSheetWindow> sheet = openText("<wod_ulm type=\"Werewolf\"><name>Half</name><skills>");
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(dialogs().takeMessages().size(), 1);
}
