// The Werewolf sheet's auspice, tribe, gift and rite controls on the fixture rules: what
// each menu offers, what a choice writes, the hover lines, the Notes page lists and the
// gift and rite descriptions, character for character.

#include "WolfSheetFixture.h"

#include "sheets/common/ListBox.h"
#include "sheets/common/core/GiftsRites.h"
#include "windows/DescriptionWindows.h"

#include "ScriptedDialogs.h"

using namespace werewolftest;

namespace {

// Flattens one level of a menu into strings, one for each child in order, so that a whole menu can
// be compared with a QStringList. Deeper levels come out inside brackets, as in "Nature[...]", and
// a separator as "-".
QStringList dumpChildren(const platform::MenuItem& base)
{
    QStringList out;
    for (const platform::MenuItem& item : base.children)
        out.append(dump(item));
    return out;
}

}  // namespace

TEST_F(WolfSheetTest, ChoosingAnAuspiceFillsItsAbilityUnlessAFileIsRead)
{
    auto* auspice = control<QComboBox>("AuspicePopup");
    // The popup starts at index -1, so choosing 0 is a real change, and the loading flag alone
    // must keep the ability text and the modified flag untouched.
    App::instance()->loading = true;
    auspice->setCurrentIndex(0);
    App::instance()->loading = false;
    EXPECT_TRUE(area("AuspiceAbilityField")->toPlainText().isEmpty());
    EXPECT_FALSE(w->modified);

    auspice->setCurrentIndex(1);  // Irraka: an empty ability changes nothing
    EXPECT_FALSE(w->modified);
    // The step through index 1 matters here: QComboBox signals a change only when the index
    // differs, so choosing 0 twice in a row would not run the handler again.
    auspice->setCurrentIndex(0);
    EXPECT_EQ(area("AuspiceAbilityField")->toPlainText(), "Full Moon's fury.");
    EXPECT_TRUE(w->modified);
}

TEST_F(WolfSheetTest, AuspiceAndTribeHoverLine)
{
    auto* auspice = control<QComboBox>("AuspicePopup");
    // An expected "kept" means the handler found nothing to say and left the hover line alone.
    struct Case {
        int auspice;
        const char* tribe;
        QString expected;
    };
    // The auspice part comes before the tribe part. They are joined by a line break when the tribe
    // has a list, and by ". " when it has a renown alone. Tribe names match by exact case, so
    // "blood talons" finds nothing, and the last row shows that quotes and brackets count as plain
    // characters of an unknown name.
    const Case cases[] = {
        {-1, "", "kept"},
        {0, "", "Auspice List: Missing,Nature. Choose specialty from: Brawl,Intimidation. Renown: Purity"},
        {2, "", "Renown: Honor"},
        {-1, "Blood Talons", "Tribe List: Dominance. Renown: Glory"},
        {0, "Blood Talons",
         "Auspice List: Missing,Nature. Choose specialty from: Brawl,Intimidation. Renown: Purity\n"
         "Tribe List: Dominance. Renown: Glory"},
        {2, "Hunters \"Dark\"", "Renown: Honor. Renown: Wisdom"},
        {-1, "blood talons", "kept"},
        {-1, "x\"] | //*[\"", "kept"},
    };
    for (const Case& c : cases) {
        auspice->setCurrentIndex(c.auspice);
        field("TribeField")->setText(QString::fromUtf8(c.tribe));
        // Set after the popup and the field, so that whatever those changes wrote to the hover
        // line cannot be taken for the result of the mouse entering.
        setHover("kept");
        w->TribeField_MouseEnter();
        EXPECT_EQ(hover(), c.expected) << c.auspice << " " << c.tribe;
    }

    platform::MenuItem tribes;
    w->TribeField_ConstructContextualMenu(tribes, 0, 0);
    EXPECT_EQ(dumpChildren(tribes), (QStringList{"Blood Talons", "Hunters \"Dark\"", "Bone Shadows"}));
    // The loop above edited the popup and the field, so the flag is cleared to let the menu action
    // alone account for it.
    w->modified = false;
    w->TribeField_ContextualMenuAction(tribes.children[2]);
    EXPECT_EQ(field("TribeField")->text(), "Bone Shadows");
    EXPECT_TRUE(w->modified);
}

TEST_F(WolfSheetTest, GiftMenuListsWhatTheHighestRenownAllows)
{
    // With every renown at 0 the gifts without dots still show, as "Mist Walk " and "Old Howl "
    // with nothing after the space. Lists left without a gift stay as empty entries, and the two
    // lists named Nature both appear.
    platform::MenuItem zero;
    w->GiftField_ConstructContextualMenu(0, zero, 0, 0);
    EXPECT_EQ(dumpChildren(zero),
              (QStringList{"Complete List[Crescent Moon[Mist Walk ],Dominance[Old Howl ],Nature[],Nature[]]", "-",
                           "Rahu Auspice[Nature[]]", "Irraka Auspice[Nature[]]", "-", "Blood Talons Tribe[Dominance[Old Howl ]]",
                           "Hunters \"Dark\" Tribe[]", "Bone Shadows Tribe[]", "-", "Common[Crescent Moon[Mist Walk ]]"}));

    // The limit is the highest single renown: Glory 3 lets in Wolf Sense with its three dots,
    // although Honor is 1.
    w->chGlory = 3;
    w->chHonor = 1;
    platform::MenuItem three;
    w->GiftField_ConstructContextualMenu(0, three, 0, 0);
    // The same submenu is expected four times: twice in the complete list and once under each
    // auspice.
    const QString nature = QStringLiteral("Nature[Feet of Mist ●○○○○,Wolf Sense ●●●○○]");
    // Child 1 is the separator, which is why the auspices are read at 2 and 3 below.
    EXPECT_EQ(dump(three.children[0]),
              "Complete List[Crescent Moon[Sense ●○○○○,Mist Walk ],Dominance[Loose Tongue ●●○○○,Old Howl ]," + nature + u',' + nature + u']');
    EXPECT_EQ(dump(three.children[2]), "Rahu Auspice[" + nature + u']');
    EXPECT_EQ(dump(three.children[3]), "Irraka Auspice[" + nature + u']') << "\" Dominance\" names no list";

    w->modified = false;
    // The first argument is the row, and the entry's whole text, dots included, becomes the text
    // of that row.
    w->GiftField_ContextualMenuAction(7, *three.find(QStringLiteral("Loose Tongue ●●○○○")));
    EXPECT_EQ(field("GiftField", 7)->text(), QStringLiteral("Loose Tongue ●●○○○"));
    EXPECT_TRUE(w->modified);

    // The hover names the list of the first gift, in document order, the row contains.
    field("GiftField", 2)->setText("wolf sense and feet of mist");
    // Case is ignored. The row also contains "sense", a gift of Crescent Moon, so Nature is the
    // answer because one of its gifts is met first, not because it is the only match.
    w->GiftField_MouseEnter(2);
    EXPECT_EQ(hover(), "Gift List: Nature");
    // The row has to contain the gift's name, not the other way round, so "Sense" does not find
    // Wolf Sense.
    field("GiftField", 3)->setText("Sense");
    w->GiftField_MouseEnter(3);
    EXPECT_EQ(hover(), "Gift List: Crescent Moon");
    setHover("kept");
    field("GiftField", 4)->setText("nothing known");
    w->GiftField_MouseEnter(4);
    EXPECT_EQ(hover(), "kept");
}

TEST_F(WolfSheetTest, RiteMenuOffersTypesAndRitesUpToTheRitualsRating)
{
    platform::MenuItem none;
    w->RitesField_ConstructContextualMenu(none, 0, 0);
    // An assertion rather than an expectation, because last() must not be called on an empty list.
    ASSERT_FALSE(none.children.isEmpty());
    EXPECT_TRUE(none.children.last().separator) << "Edit, Format and a separator only";
    // Counts the entries that stand before the rites, so that the comparison below can skip them
    // without listing them.
    const qsizetype head = none.children.size();

    w->chRitual = 3;
    platform::MenuItem menu;
    w->RitesField_ConstructContextualMenu(menu, 0, 0);
    const QStringList rites(dumpChildren(menu).mid(head));
    // A rite may stand under more than one type, as Banish does, and a type with nothing to offer
    // keeps its empty entry.
    EXPECT_EQ(rites, (QStringList{"Ancient[]", QStringLiteral("Pack[Banish ●○○○○,Sacred Hunt ●●○○○]"),
                                  QStringLiteral("Wolf \"Rite\"[Banish ●○○○○]")}));

    auto* rites_ = control<QPlainTextEdit>("RitesField");
    w->modified = false;
    // The first rite goes into an empty field without a line break before it; the second one
    // starts a new line.
    w->RitesField_ContextualMenuAction(*menu.find(QStringLiteral("Sacred Hunt ●●○○○")));
    EXPECT_EQ(rites_->toPlainText(), QStringLiteral("Sacred Hunt ●●○○○"));
    EXPECT_TRUE(w->modified);
    w->RitesField_ContextualMenuAction(*menu.find(QStringLiteral("Banish ●○○○○")));
    EXPECT_EQ(rites_->toPlainText(), QStringLiteral("Sacred Hunt ●●○○○\nBanish ●○○○○"));

    // An Edit entry runs its command and writes nothing.
    rites_->selectAll();
    // All the text is selected at this point, so an entry wrongly handled as a rite would show up
    // as changed text.
    const platform::MenuItem* selectAll = menu.find(QStringLiteral("Select All"));
    ASSERT_NE(selectAll, nullptr);
    w->RitesField_ContextualMenuAction(*selectAll);
    EXPECT_EQ(rites_->toPlainText(), QStringLiteral("Sacred Hunt ●●○○○\nBanish ●○○○○"));

    // A text that arrives while a file is read must not mark the sheet as modified.
    App::instance()->loading = true;
    w->modified = false;
    rites_->setPlainText("read");
    App::instance()->loading = false;
    EXPECT_FALSE(w->modified);
}

TEST_F(WolfSheetTest, NotesListsAndDescriptions)
{
    // Typed in lower case and with dots, yet listed as "Feet of Mist": the rows show the names as
    // the rules spell them.
    field("GiftField", 0)->setText(QStringLiteral("feet of mist ●○○○○"));
    field("GiftField", 5)->setText("Wolf Sense, Sense");
    area("MoreGiftsField")->setPlainText("Old Howl");
    control<QPlainTextEdit>("RitesField")->setPlainText("banish\nSacred Hunt");
    showPage(Notes);
    auto* gifts = control<sheets::ListBox>("GiftListBox");
    auto* rites = control<sheets::ListBox>("RiteListBox");
    QStringList giftRows, riteRows;
    for (int r = 0; r < gifts->rowCount(); ++r)
        giftRows << gifts->cell(r, 0);
    for (int r = 0; r < rites->rowCount(); ++r)
        riteRows << rites->cell(r, 0);
    // One field can give several rows, and the text of MoreGiftsField is searched as well as the
    // gift rows.
    EXPECT_EQ(giftRows, (QStringList{"Feet of Mist", "Wolf Sense", "Sense", "Old Howl"}));
    // The rites come in the order of the rules, not of the text, and Banish is listed once
    // although two types hold it.
    EXPECT_EQ(riteRows, (QStringList{"Sacred Hunt", "Banish"}));

    // No selection: the window keeps what it showed and stays hidden.
    GiftsRitesInfoWindow* info = GiftsRitesInfoWindow::instance();
    info->EditField1->setPlainText("earlier");
    info->hide();
    w->GiftListBox_DoubleClick();
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(info->EditField1->toPlainText(), "earlier");
    // Row 1 is Wolf Sense, the second name of the list checked above.
    gifts->item(1, 0)->setSelected(true);
    w->GiftListBox_DoubleClick();
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->windowTitle(), "Gift Information");
    EXPECT_EQ(info->EditField1->toPlainText(), QStringLiteral("Gift List: Nature\nGift: Wolf Sense ●●●○○\nCost: 1 Essence\n"
                                                              "Dice Pool: -\nAction: Reflexive\nBook: Pack Lore p. 13"));
    rites->item(1, 0)->setSelected(true);
    // The same window serves gifts and rites, so both the title and the text have to be replaced.
    // Banish stands under Pack and Wolf "Rite"; the description names the latter.
    w->RiteListBox_DoubleClick();
    EXPECT_EQ(info->windowTitle(), "Rite Information");
    EXPECT_EQ(info->EditField1->toPlainText(),
              QStringLiteral("Rite: Banish ●○○○○\nType: Wolf \"Rite\"\nDice: Presence\nAction: Instant\nBook: Pack Lore p. 41"));
    // The window is shared through instance() and outlives this use, so it is not left open.
    info->close();

    // Labels bold, values plain; a cost no dots stand for shows as written; a name the
    // rules no longer hold keeps its labels.
    const Data::StyledText mist = sheets::giftInfo(*Data::wtfgiftdata, QStringLiteral("Mist Walk"));
    // Six lines of a label and a value each make 12 runs, with labels at even indexes and values
    // at odd ones. The assertion protects the indexing that follows.
    ASSERT_EQ(mist.runs.size(), 12);
    EXPECT_TRUE(mist.runs[2].bold);
    EXPECT_EQ(mist.runs[2].text, QStringLiteral("Gift: "));
    EXPECT_FALSE(mist.runs[3].bold);
    EXPECT_EQ(mist.runs[3].text, QStringLiteral("Mist Walk two\n"));
    // The space after the name is where the dots would follow, and it stays when there are none.
    EXPECT_EQ(sheets::riteInfo(*Data::wtfgiftdata, QStringLiteral("Gone \"Rite\"")).text(),
              QStringLiteral("Rite: Gone \"Rite\" \nType: \nDice: \nAction: \nBook: "));
}
