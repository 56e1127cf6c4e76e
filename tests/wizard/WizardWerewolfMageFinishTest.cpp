// Finish for a Werewolf and a Mage made through the wizard's own doors on the shipped rules
// data: the document written equals a hand-written one byte for byte, and the sheet that opens
// holds every choice of the wizard in its controls.

#include "WizardDriver.h"

#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "wizard/core/WizardDocument.h"

#include <QLineEdit>

#include <array>

// Plays a user who fills in the wizard's pages in order, presses NextButton after each of three
// pages and then takes the finished sheet. Each test enters its choices through a helper object,
// passes the wizard to finish for the comparison with a stored document, and reads the sheet back
// through its controls, pictures and public arrays. Choices depend on earlier ones, so the steps
// cannot be freely reordered: skills come before the specialty, renown before gifts, arcana dots
// before rotes. Changing an input means changing the stored document and the expected values on
// the sheet together.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using wizardtest::User;
using WizardFinishOnShippedRules = wizardtest::ShippedRules;

// Ratings 1 to 3 as list entries spell them: five characters, filled circles first and empty ones
// after. They are appended to a name and a blank, so the whole text has to match a row exactly.
const QString D1 = QStringLiteral("\u25CF\u25CB\u25CB\u25CB\u25CB");
const QString D2 = QStringLiteral("\u25CF\u25CF\u25CB\u25CB\u25CB");
const QString D3 = QStringLiteral("\u25CF\u25CF\u25CF\u25CB\u25CB");

// A user of the Mage's pages too, with the rotes list's menu.
struct Player : User {
    // Hands pick two callbacks, one that lets the window fill a menu and one that passes an item
    // to the window's action handler. The entry is given by its text, name and dots together.
    void rote(const QString& entry) const
    {
        pick([&](platform::MenuItem& m) { w.RotesListBox_ConstructContextualMenu(m, 0, 0); },
             [&](const platform::MenuItem& i) { w.RotesListBox_ContextualMenuAction(i); }, entry);
    }
};

// The index tells apart controls that share a name, such as the rows of MeritField, and counts
// from 0. Leave it out for a control that stands alone.
QString text(const sheets::SheetWindow& s, const char* control, int index = sheets::NoIndex)
{
    // Goes through the reader in the sheet file code, so edit fields and popups can be asked for
    // in the same way.
    return sheets::file::text(s, QString::fromLatin1(control), index);
}

QImage drawn(const sheets::SheetWindow& s, const char* canvas)
{
    // The control is dereferenced at once, so the name must be that of a Canvas on this sheet,
    // spelled exactly as the sheet spells it.
    return s.findControl<platform::Canvas>(QString::fromLatin1(canvas))->backdrop();
}
// A power stat's row of ten and its pool (11 boxes at 2) as the first page shows them.
QImage powerRow(int stat) { return traits::paintPlacements(QSize(125, 12), traits::dotRowPlacements(traits::TenDots, stat)); }
// Paints the expected pool with the same drawing functions the tests use for dot rows. Comparing
// the images then checks that the sheet passed the right box count and spent flags, not how a box
// looks.
template <std::size_t N> QImage poolOf(int boxes, const std::array<bool, N>& spent)
{
    return traits::paintPlacements(QSize(300, 48), traits::poolPlacements(boxes, spent));
}

// Cuts a longer array down so it can be compared with a literal of three; the source needs at
// least three entries.
template <std::size_t N> std::array<int, 3> first3(const std::array<int, N>& a) { return {a[0], a[1], a[2]}; }
// The same for a group of eight skills. Entries past the eighth are not looked at, and a source
// shorter than eight would be read past its end.
template <std::size_t N> std::array<int, 8> first8(const std::array<int, N>& a)
{
    std::array<int, 8> out{};
    std::copy_n(a.begin(), 8, out.begin());
    return out;
}
// How many of the pool's 100 boxes lead unspent, and whether all the others are spent.
template <std::size_t N> std::pair<int, bool> pool(const std::array<bool, N>& spent)
{
    // Example: entries 0 to 6 false and 7 to 99 true give {7, true}; one more false at 50 gives
    // {7, false}. The bound is tested before the entry is read, so a wholly unspent pool stops at
    // 100 and yields {100, true}.
    int unspent = 0;
    while (unspent < 100 && !spent[unspent])
        ++unspent;
    bool restSpent = true;
    for (int i = unspent; i < 100; ++i)
        restSpent = restSpent && spent[i];
    return {unspent, restSpent};
}

// The document of the wizard twice (writing changes nothing), then Finish.
template <class Sheet> Sheet* finish(WoDWizard& w, const char* fixture)
{
    // The fixture is read first and must not be empty, so a missing text is reported under its own
    // name and not just as a difference. The checks are EXPECT because ASSERT needs a function
    // returning void; callers test the returned pointer themselves.
    const QByteArray expected = wizardtest::fixtureText(fixture);
    EXPECT_FALSE(expected.isEmpty()) << fixture;
    // Compared as std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(wizard::fileText(*w.CharacterDocument()).toStdString(), expected.toStdString());
    EXPECT_EQ(wizard::fileText(*w.CharacterDocument()), expected) << "writing changes the wizard";
    // Comes last, since both documents have to be taken from the wizard while it is still open.
    return wizardtest::finishedSheet<Sheet>(w);
}

}  // namespace

TEST_F(WizardFinishOnShippedRules, AWerewolfFinishedInTheWizardIsTheHandWrittenDocumentAndOpensWithEveryChoice)
{
    // The QPointer turns null by itself if the window is destroyed during the test, which the
    // delete at the end relies on.
    QPointer<WoDWizard> w = new WoDWizard;
    w->show();
    const User u{*w};
    u.type("NameField", QStringLiteral("Mara \"Ashfang\" Kell"));
    u.type("PlayerField", QStringLiteral("Jo"));
    u.type("ChronicleField", QStringLiteral("Iron City"));
    u.type("ConceptField", QStringLiteral("Courier"));
    u.choose("VirtuePopup", QStringLiteral("Fortitude"));
    u.choose("VicePopup", QStringLiteral("Wrath"));
    // Nine values in the order mental, physical, social, three to a group. The sheet is later
    // expected to hold {2, 3, 2}, {3, 3, 2} and {1, 2, 3}.
    u.attributes({2, 3, 2, 3, 3, 2, 1, 2, 3});

    // Three groups of eight in the same order, adding up to 4, 11 and 7 dots. The 3 at physical
    // index 1 is Brawl, which the specialty popup offers later because it has dots.
    u.skills({{{0, 0, 0, 1, 1, 2, 0, 0}, {2, 3, 0, 0, 0, 2, 2, 2}, {2, 1, 0, 2, 0, 0, 2, 0}}});
    // Index 1 is the skill that gets a second specialty on the template page, so the test covers
    // joining and not just copying.
    u.type("PhysicalSkill", QStringLiteral("Claws"), 1);
    u.type("SocialSkill", QStringLiteral("Wolves"), 0);
    u.press("NextButton", 1);

    u.choose("TemplatePopup", QStringLiteral("Werewolf"));
    // Has to precede the specialty, since the auspice decides which rows that popup holds.
    u.choose("AuspicePopup", QStringLiteral("Rahu"));
    u.choose("SpecialtyPopup", QStringLiteral("Brawl"));  // joins the specialty typed on the skills page
    u.type("SpecialtyField", QStringLiteral("Grappling"));
    u.choose("TribePopup", QStringLiteral("Storm Lords"));
    // Auspice and tribe give Honor 1 and Purity 1. This click makes it Honor 2 and Purity 1, and
    // the next one takes the free dot away again for Honor 1 and Purity 2.
    u.dot("HonorCanvas", 1);
    u.dot("PurityCanvas", 3);  // the free dot moves: Purity 2 beside Honor 1
    // Gifts follow the renown clicks because a renown click starts the gift lists over. The list
    // is chosen before the power, as it fills the power popup. Two dots is the highest rating that
    // Purity 2 allows.
    u.choose("GiftList", QStringLiteral("Full Moon"), 0);
    u.choose("GiftPowersList", QStringLiteral("Crushing Blow ") + D2, 0);
    u.choose("GiftList", QStringLiteral("Weather"), 1);
    u.choose("GiftPowersList", QStringLiteral("Call the Breeze ") + D1, 1);
    // Chosen although it is given up two steps later: the document and the sheet must show no
    // trace of it.
    u.choose("GiftList", QStringLiteral("Nature"), 2);
    u.choose("GiftPowersList", QStringLiteral("Nature's Bounty ") + D2, 2);
    u.dot("RitualCanvas", 1);  // the third gift traded for a rite
    u.choose("RitePopup", QStringLiteral("Rite of the Shroud"));
    u.press("NextButton", 2);

    u.merit(0, QStringLiteral("Wolf Ally"), 2);  // wants Animal Ken 2
    u.merit(1, QStringLiteral("Fetish"), 2);
    u.dot("PrimalUrgeCanvas", 2);
    u.press("NextButton", 3);

    // The template argument names the window type expected for a Werewolf; a null pointer ends the
    // test here, before the sheet is used.
    auto* sheet = finish<WolfSheetWindow>(*w, "wizard/werewolf.xml");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Werewolf: Mara \"Ashfang\" Kell"));
    EXPECT_EQ(text(*sheet, "PlayerField"), QStringLiteral("Jo"));
    EXPECT_EQ(text(*sheet, "ChronicleField"), QStringLiteral("Iron City"));
    EXPECT_EQ(text(*sheet, "ConceptField"), QStringLiteral("Courier"));
    EXPECT_EQ(text(*sheet, "VirtuePopup"), QStringLiteral("Fortitude"));
    EXPECT_EQ(text(*sheet, "VicePopup"), QStringLiteral("Wrath"));
    EXPECT_EQ(first3(sheet->chMentalAttributes), (std::array<int, 3>{2, 3, 2}));
    EXPECT_EQ(first3(sheet->chPhysicalAttributes), (std::array<int, 3>{3, 3, 2}));
    EXPECT_EQ(first3(sheet->chSocialAttributes), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(first8(sheet->chMentalSkills), (std::array<int, 8>{0, 0, 0, 1, 1, 2, 0, 0}));
    EXPECT_EQ(first8(sheet->chPhysicalSkills), (std::array<int, 8>{2, 3, 0, 0, 0, 2, 2, 2}));
    EXPECT_EQ(first8(sheet->chSocialSkills), (std::array<int, 8>{2, 1, 0, 2, 0, 0, 2, 0}));
    // The typed specialty stays first and the one from the template page follows after a comma and
    // a blank.
    EXPECT_EQ(text(*sheet, "PhysicalSkill", 1), QStringLiteral("Claws, Grappling"));
    EXPECT_EQ(text(*sheet, "SocialSkill", 0), QStringLiteral("Wolves"));
    EXPECT_EQ(text(*sheet, "MeritField", 0), QStringLiteral("Wolf Ally"));
    EXPECT_EQ(text(*sheet, "MeritField", 1), QStringLiteral("Fetish"));
    // The row after the last chosen merit must be empty in its text and 0 in its dots, so nothing
    // spills over.
    EXPECT_EQ(text(*sheet, "MeritField", 2), QString());
    EXPECT_EQ((std::array<int, 3>{sheet->chMerits[0], sheet->chMerits[1], sheet->chMerits[2]}), (std::array<int, 3>{2, 2, 0}));

    EXPECT_EQ(text(*sheet, "AuspicePopup"), QStringLiteral("Rahu"));
    EXPECT_EQ(text(*sheet, "TribeField"), QStringLiteral("Storm Lords"));
    // Only the beginning is compared, as the ability's text runs on after the colon.
    EXPECT_TRUE(text(*sheet, "AuspiceAbilityField").startsWith(QStringLiteral("Full Moon's fury: ")));
    EXPECT_EQ(text(*sheet, "GiftField", 0), QStringLiteral("Crushing Blow ") + D2);
    EXPECT_EQ(text(*sheet, "GiftField", 1), QStringLiteral("Call the Breeze ") + D1);
    EXPECT_EQ(text(*sheet, "GiftField", 2), QString()) << "traded for the rite";
    // Listed alphabetically: Cunning, Glory, Honor, Purity, Wisdom.
    EXPECT_EQ((std::array<int, 5>{sheet->chCunning, sheet->chGlory, sheet->chHonor, sheet->chPurity, sheet->chWisdom}),
              (std::array<int, 5>{0, 0, 1, 2, 0}));
    EXPECT_EQ(sheet->chPrimalUrge, 2);
    EXPECT_EQ(drawn(*sheet, "PrimalUgeCanvas"), powerRow(2));
    EXPECT_EQ(drawn(*sheet, "PurityCanvas"),
              traits::paintPlacements(QSize(60, 12), traits::dotRowPlacements(traits::FiveDots, 2)));
    EXPECT_EQ(sheet->chRitual, 1);
    EXPECT_EQ(text(*sheet, "RitesField"), QStringLiteral("Rite of the Shroud"));
    // Counted over all 100 stored boxes, while the picture below shows just 11: seven open ones
    // and four spent.
    EXPECT_EQ(pool(sheet->chEssenceSpent), std::make_pair(7, true)) << "as much Essence as Harmony";
    EXPECT_EQ(drawn(*sheet, "EssenceCanvas"), poolOf(11, sheet->chEssenceSpent));

    EXPECT_EQ(sheet->chHumanity, 7);
    // The numbers agree with the attributes entered: health 7 is 2 + size 5, willpower 5 is 2 + 3,
    // defense is the lower of 3 and 3, initiative 6 is 3 + 3, and speed 11 is 3 + 3 + 5.
    EXPECT_EQ(sheet->chHealth, 7);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_EQ(text(*sheet, "SizeField"), QStringLiteral("5"));
    EXPECT_EQ(text(*sheet, "DefenseField"), QStringLiteral("3"));
    EXPECT_EQ(text(*sheet, "InitiativeModField"), QStringLiteral("6"));
    EXPECT_EQ(text(*sheet, "SpeedField"), QStringLiteral("11"));
    sheet->modified = false;
    // If the window is already gone the pointer is null, and deleting null does nothing.
    delete w.data();
}

TEST_F(WizardFinishOnShippedRules, AMageFinishedInTheWizardIsTheHandWrittenDocumentAndOpensWithEveryChoice)
{
    QPointer<WoDWizard> w = new WoDWizard;
    w->show();
    // The inner braces initialise the User base with the wizard; Player adds no data of its own.
    const Player u{{*w}};
    u.type("NameField", QStringLiteral("Ione Vesk"));
    u.type("PlayerField", QStringLiteral("Sam"));
    u.type("ChronicleField", QStringLiteral("Iron City"));
    u.type("ConceptField", QStringLiteral("Librarian"));
    u.choose("VirtuePopup", QStringLiteral("Prudence"));
    u.choose("VicePopup", QStringLiteral("Pride"));
    // The third mental value is entered as 2 and read back as 3 on the sheet, because the path
    // adds its dot on the next page.
    u.attributes({3, 3, 2, 2, 2, 2, 2, 3, 2});

    u.skills({{{3, 0, 0, 2, 0, 4, 0, 2}, {1, 0, 1, 0, 0, 2, 0, 0}, {0, 2, 0, 0, 2, 0, 0, 3}}});
    u.type("MentalSkill", QStringLiteral("Demons"), 5);
    u.press("NextButton", 1);

    u.choose("TemplatePopup", QStringLiteral("Mage"));
    u.choose("PathPopup", QStringLiteral("Mastigos"));  // favours Resolve; rules Mind and Space
    u.choose("OrderPopup", QStringLiteral("Guardians of the Veil"));
    // Row 0 is left alone: the path puts Mind there, as the sheet shows at the end. Rows 1 to 3
    // are chosen here.
    u.choose("ArcanaPopup", QStringLiteral("Space"), 1);
    u.choose("ArcanaPopup", QStringLiteral("Forces"), 2);
    u.choose("ArcanaPopup", QStringLiteral("Prime"), 3);
    // Puts the free dot on row 3, Prime. The next click, on row 1, takes it back, which leaves
    // Mind 2, Space 3, Forces 1 and Prime 0.
    u.dot("ArcanaCanvas", 1, 3);
    u.dot("ArcanaCanvas", 2, 1);  // the free dot moves to Space
    // Added after the arcana are settled. With the later deletion, the rotes that remain have 3, 1
    // and 2 dots.
    u.rote(QStringLiteral("Two Places at Once") + D3);
    u.rote(QStringLiteral("Quiet Mind") + D2);
    auto* rotes = u.at<sheets::ListBox>("RotesListBox");
    // Clicks the middle of the second row with real mouse coordinates, so selection goes through
    // the view and not through a setter.
    QTest::mouseClick(rotes->viewport(), Qt::LeftButton, {}, rotes->visualRect(rotes->model()->index(1, 0)).center());
    // Stops the test if another row was hit, since the Delete key would then remove the wrong
    // rote.
    ASSERT_EQ(rotes->listIndex(), 1);
    QTest::keyClick(rotes, Qt::Key_Delete);  // changed her mind
    u.rote(QStringLiteral("Owl's Eyes") + D1);
    u.rote(QStringLiteral("New") + D2);
    // The open editor is found as a child of the list; it exists just while a cell is being
    // edited.
    auto* editor = rotes->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "a new rote's name opens for typing";
    // Selecting everything first makes the typed name replace the offered one instead of being
    // added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Whispered Ward"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits a returned edit from its event loop
    EXPECT_FALSE(rotes->isEditing());
    u.press("NextButton", 2);  // High Speech comes with the order

    // Starts at row 1 because row 0 is taken by High Speech.
    u.merit(1, QStringLiteral("Library"), 3);
    u.merit(2, QStringLiteral("Occultation"), 1);
    u.dot("GnosisCanvas", 2);
    u.press("NextButton", 3);

    auto* sheet = finish<MageSheetWindow>(*w, "wizard/mage.xml");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Mage: Ione Vesk"));
    EXPECT_EQ(text(*sheet, "PlayerField"), QStringLiteral("Sam"));
    EXPECT_EQ(text(*sheet, "ChronicleField"), QStringLiteral("Iron City"));
    EXPECT_EQ(text(*sheet, "ConceptField"), QStringLiteral("Librarian"));
    EXPECT_EQ(text(*sheet, "VirtuePopup"), QStringLiteral("Prudence"));
    EXPECT_EQ(text(*sheet, "VicePopup"), QStringLiteral("Pride"));
    EXPECT_EQ(first3(sheet->chMentalAttributes), (std::array<int, 3>{3, 3, 3})) << "Resolve with the path's dot";
    EXPECT_EQ(first3(sheet->chPhysicalAttributes), (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(first3(sheet->chSocialAttributes), (std::array<int, 3>{2, 3, 2}));
    EXPECT_EQ(first8(sheet->chMentalSkills), (std::array<int, 8>{3, 0, 0, 2, 0, 4, 0, 2}));
    EXPECT_EQ(first8(sheet->chPhysicalSkills), (std::array<int, 8>{1, 0, 1, 0, 0, 2, 0, 0}));
    EXPECT_EQ(first8(sheet->chSocialSkills), (std::array<int, 8>{0, 2, 0, 0, 2, 0, 0, 3}));
    EXPECT_EQ(text(*sheet, "MentalSkill", 5), QStringLiteral("Demons"));
    // The empty fourth entry checks that the merits end after the third row.
    const QStringList merits{"High Speech", "Library", "Occultation", ""};
    for (int r = 0; r < merits.size(); ++r)
        EXPECT_EQ(text(*sheet, "MeritField", r), merits[r]) << r;
    EXPECT_EQ((std::array<int, 4>{sheet->chMerits[0], sheet->chMerits[1], sheet->chMerits[2], sheet->chMerits[3]}),
              (std::array<int, 4>{1, 3, 1, 0}));

    EXPECT_EQ(text(*sheet, "PathPopup"), QStringLiteral("Mastigos"));
    EXPECT_EQ(text(*sheet, "OrderCombo"), QStringLiteral("Guardians of the Veil"));
    // Prime keeps its name on the sheet although its rating is back at 0; the fifth row stays
    // empty.
    const QStringList arcana{"Mind", "Space", "Forces", "Prime", ""};
    for (int r = 0; r < arcana.size(); ++r)
        EXPECT_EQ(text(*sheet, "ArcanaField", r), arcana[r]) << r;
    EXPECT_EQ((std::array<int, 5>{sheet->chArcana[0], sheet->chArcana[1], sheet->chArcana[2], sheet->chArcana[3],
                                  sheet->chArcana[4]}),
              (std::array<int, 5>{2, 3, 1, 0, 0}));
    // Both columns of a row are joined with a bar, so one comparison covers names, dots, order and
    // number of rows. The deleted rote must be missing and the renamed one must carry its typed
    // name.
    auto* list = sheet->findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    QStringList rows;
    for (int r = 0; r < list->rowCount(); ++r)
        rows << list->cell(r, 0) + u'|' + list->cell(r, 1);
    EXPECT_EQ(rows, (QStringList{"Two Places at Once|" + D3, "Owl's Eyes|" + D1, "Whispered Ward|" + D2}));
    EXPECT_EQ(sheet->chGnosis, 2);
    EXPECT_EQ(drawn(*sheet, "GnosisCanvas"), powerRow(2));
    EXPECT_EQ(pool(sheet->chManaSpent), std::make_pair(7, true)) << "as much Mana as Wisdom";
    EXPECT_EQ(drawn(*sheet, "ManaCanvas"), poolOf(11, sheet->chManaSpent));

    EXPECT_EQ(sheet->chHumanity, 7);
    // Willpower 5 is the raised Resolve 3 + 2, so it would be 4 if the path's dot were left out.
    // Defense is the lower of 3 and 2, initiative 4 is 2 + 2, and speed 9 is 2 + 2 + 5.
    EXPECT_EQ(sheet->chHealth, 7);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_EQ(text(*sheet, "SizeField"), QStringLiteral("5"));
    EXPECT_EQ(text(*sheet, "DefenseField"), QStringLiteral("2"));
    EXPECT_EQ(text(*sheet, "InitiativeModField"), QStringLiteral("4"));
    EXPECT_EQ(text(*sheet, "SpeedField"), QStringLiteral("9"));
    sheet->modified = false;
    delete w.data();
}
