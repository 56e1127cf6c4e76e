// Reading a Changeling character file into a new Changeling sheet, through the document
// dispatcher.

#include "ChangelingFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

// Stands outside the unnamed namespace because GoogleTest looks for it in the namespace of
// QString, the global one.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using namespace changelingtest;
using testsupport::dialogs;

namespace {

// Wraps the elements in the root whose type attribute marks a Changeling, so a case spells out
// only what it is about.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"Changeling\">" + elements + "</wod_ulm>"; }

// Builds the exact element counts on which the reader's limits turn; 0 times gives an empty
// string.
QByteArray repeat(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

// (text, bold, italic, underline) of each run of a styled field.
QStringList runsOf(QTextEdit* field)
{
    // A plain run ends in a bare bar, as in "Old Gorse, |", and a bold one in "|b". Paragraph
    // breaks leave no mark in the list.
    QStringList out;
    for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A fragment is a stretch of text in one character format, so neighbouring runs that
            // look the same come back as one entry.
            const QTextCharFormat c = it.fragment().charFormat();
            out << QStringLiteral("%1|%2%3%4").arg(it.fragment().text()).arg(c.fontWeight() >= QFont::Bold ? "b" : "")
                       .arg(c.fontItalic() ? "i" : "").arg(c.fontUnderline() ? "u" : "");
        }
    return out;
}

// Reads count rows starting at first. Callers often ask for one row more than the file fills, to
// see that it stayed empty.
QStringList rowTexts(ChangelingSheetWindow& sheet, const char* control, int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts << field(sheet, control, i)->text();
    return texts;
}

QStringList listRow(ChangelingSheetWindow& sheet, const char* list, int row)
{
    // The pointer is not checked, so the name must be that of an existing list box.
    auto* box = sheet.findControl<sheets::ListBox>(QLatin1String(list));
    QStringList cells;
    // Goes by the list's own column count, so an expected row needs an entry for every column,
    // empty ones included.
    for (int c = 0; c < box->columnCount(); ++c)
        cells << box->cell(row, c);
    return cells;
}

// Only the first column, which holds the name in the weapon list and the clause in the contract
// list.
QStringList listColumn(ChangelingSheetWindow& sheet, const char* list)
{
    auto* box = sheet.findControl<sheets::ListBox>(QLatin1String(list));
    QStringList cells;
    for (int r = 0; r < box->rowCount(); ++r)
        cells << box->cell(r, 0);
    return cells;
}

sheets::TabPanel* tabsOf(ChangelingSheetWindow& sheet) { return sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1")); }

}  // namespace

using ChangelingReader = ChangelingFileTest;

TEST_F(ChangelingReader, TheCompleteFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/changeling-complete.xml");
    ChangelingSheetWindow* sheet = openFile(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(tabsOf(*sheet)->value(), 0);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Changeling: Maren Thistlewood"));
    EXPECT_EQ(sheet->saveaspath, QFileInfo(path).absoluteFilePath());
    // Filling the controls from the file must not count as an edit.
    EXPECT_FALSE(sheet->modified);
    // A character read from a file opens locked; a test that wants to click on it has to release
    // this button first.
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    // The file just opened heads the recent list, with its bare name as the label and the absolute
    // path behind it.
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0),
              (Data::RecentItem{QStringLiteral("changeling-complete.xml"), QFileInfo(path).absoluteFilePath()}));

    EXPECT_EQ(field(*sheet, "ChronicleField")->text(), QStringLiteral("Glass & Thorn"));
    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Hope"));
    EXPECT_EQ(popup(*sheet, "SeemingPopup")->currentText(), QStringLiteral("Fairest"));
    EXPECT_EQ(field(*sheet, "KithField")->text(), QStringLiteral("Flowering"));
    EXPECT_EQ(field(*sheet, "CourtField")->text(), QStringLiteral("Spring"));
    EXPECT_EQ(field(*sheet, "MotleyField")->text(), QStringLiteral("The Lantern Crew"));
    EXPECT_EQ(field(*sheet, "EntitlementField")->text(), QStringLiteral("Bridge-Wardens of the Thaw"));
    // The stored notes stand: choosing seeming, kith and court while reading rebuilds nothing.
    EXPECT_EQ(runsOf(styledField(*sheet, "SeemingBlessingCurseField")).value(0), QStringLiteral("Fairest: |b"));

    // Wyrd 6 allows Presence 6.
    EXPECT_EQ(sheet->chSocialAttributes, (std::array<int, 4>{6, 3, 3, 0}));
    // Specialties share the index of their rating: physical skill 5 has three dots here and its
    // text in PhysicalSkill 5.
    EXPECT_EQ(sheet->chPhysicalSkills[5], 3);
    EXPECT_EQ(field(*sheet, "PhysicalSkill", 5)->text(), QStringLiteral("Hiding in crowds"));
    EXPECT_EQ(field(*sheet, "SocialSkill", 2)->text(), QStringLiteral("Harp"));
    EXPECT_EQ(rowTexts(*sheet, "MeritField", 3, 3),
              (QStringList{"Contacts \"Goblin Market\" & Docks", "Fleet of Foot", ""}));
    EXPECT_EQ(sheet->chMerits[3], 3);
    // The fifth row is read as well, to show that nothing follows the fourth contract.
    EXPECT_EQ(rowTexts(*sheet, "ContractField", 0, 5), (QStringList{"Vainglory", "Dream", "Eternal Spring", "Mirror", ""}));
    EXPECT_EQ(sheet->chContracts[0], 3);

    EXPECT_EQ(sheet->chClarity, 7);
    // The index is the clarity level itself, from 1 to 10, not a position counted from 0.
    EXPECT_EQ(field(*sheet, "HMField", 3)->text(), QStringLiteral("Hears the Hedge at night"));
    EXPECT_EQ(field(*sheet, "HMField", 6)->text(), QStringLiteral("Fear of mirrors"));
    EXPECT_EQ(sheet->chHealth, 7);
    EXPECT_EQ(sheet->chHealthDamage[0], 2);
    EXPECT_EQ(sheet->chWyrd, 6);
    // Box 30 lies beyond the pool of fifteen: kept all the same.
    EXPECT_TRUE(sheet->chGlamourSpent[14] && sheet->chGlamourSpent[30]);
    // Box 14 is the last of a pool of fifteen; its unspent neighbour shows that the marks are not
    // shifted by one.
    EXPECT_FALSE(sheet->chGlamourSpent[13]);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[0]);
    EXPECT_EQ(field(*sheet, "ExperienceField2")->text(), QStringLiteral("14"));
    EXPECT_EQ(field(*sheet, "TakenField")->text(), QStringLiteral("Midsummer 2009"));
    // The blank after the comma belongs to the plain run and must survive between the two.
    EXPECT_EQ(runsOf(styledField(*sheet, "MentorField")), (QStringList{"Old Gorse, |", "Summer Court|b"}));
    EXPECT_EQ(styledField(*sheet, "PledgesField")->toPlainText(),
              QStringLiteral("Vow of safe passage with the ferryman (a year and a day)"));
    EXPECT_EQ(styledField(*sheet, "TokenField")->toPlainText(), QStringLiteral("The Thorn Key (•)"));
    EXPECT_EQ(styledField(*sheet, "EquipmentField")->toPlainText(),
              QStringLiteral("Silver harp\nTravelling cloak\nToken: the Thorn Key"));
    // This weapon has no name but keeps its place as the second row because other cells are
    // filled.
    EXPECT_EQ(listRow(*sheet, "WeaponsList", 1), (QStringList{"", "2B", "", "", "", "", "", "", "Harp string garrotte"}));
    EXPECT_EQ(listRow(*sheet, "ArmorList", 0), (QStringList{"Bramble mail", "2/1", "2", "-1", "0", "3", "Hedge-grown"}));
    // The portrait is fitted to the well.
    EXPECT_EQ(sheet->chPic.size(), sheet->findControl<QWidget>(QStringLiteral("CharImageWell"))->size());
}

TEST_F(ChangelingReader, ElementsInAnyOrderAndLetterCase)
{
    ChangelingSheetWindow* sheet = openFile(testsupport::fixture("charfile/changeling-out-of-order.xml"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Changeling: Corvin Ashe"));
    EXPECT_EQ(field(*sheet, "EntitlementField")->text(), QStringLiteral("Lanterns of the Long Night"));
    EXPECT_EQ(popup(*sheet, "SeemingPopup")->currentText(), QStringLiteral("Darkling"));  // "darkling" in the file
    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Prudence"));
    // Qt's index for no selection, so the popup must not fall back to its first row.
    EXPECT_EQ(popup(*sheet, "VicePopup")->currentIndex(), -1);
    EXPECT_EQ(field(*sheet, "KithField")->text(), QStringLiteral("Gravewight"));
    EXPECT_EQ(field(*sheet, "CourtField")->text(), QStringLiteral("Winter"));
    EXPECT_EQ(field(*sheet, "PlayerField")->text(), QStringLiteral("Ines"));
    // The note keeps the file's wording and its italics, although seeming, kith and court are set
    // by the same file.
    EXPECT_EQ(runsOf(styledField(*sheet, "SeemingBlessingCurseField")), QStringList{"Speaks with the dead.|i"});
    EXPECT_EQ(sheet->chWyrd, 4);
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{3, 4, 2, 0}));
    EXPECT_EQ(sheet->chMentalSkills[3], 4);
    EXPECT_EQ(field(*sheet, "MentalSkill", 3)->text(), QStringLiteral("Crime scenes"));
    EXPECT_EQ(sheet->chPhysicalSkills[7], 2);
    EXPECT_EQ(field(*sheet, "SocialSkill", 0)->text(), QStringLiteral("Hounds"));
    EXPECT_EQ(rowTexts(*sheet, "MeritField", 0, 2), (QStringList{"Hollow", "Mantle (Winter)"}));
    EXPECT_EQ(sheet->chContracts[1], 1);
    EXPECT_EQ(sheet->chClarity, 6);
    EXPECT_EQ(field(*sheet, "HMField", 5)->text(), QStringLiteral("Paranoia"));
    EXPECT_EQ(sheet->chHealth, 8);  // the file's, not Stamina + Size
    EXPECT_EQ(sheet->chHealthDamage[0], 3);
    EXPECT_TRUE(sheet->chGlamourSpent[3] && sheet->chGlamourSpent[9] && sheet->chGlamourSpent[12]);
    EXPECT_EQ(sheet->chWillpower, 4);
    EXPECT_TRUE(sheet->chWillpowerSpent[2]);
    EXPECT_EQ(field(*sheet, "ExperienceField2")->text(), QStringLiteral("9"));
    EXPECT_EQ(listRow(*sheet, "WeaponsList", 0).value(0), QStringLiteral("Grave spade"));
    // The order of the elements must not leave a late change behind that marks the sheet as
    // edited.
    EXPECT_FALSE(sheet->modified);
}

TEST_F(ChangelingReader, SkipRulesAndOddValues)
{
    struct Case {
        // Shown with every failure inside the case through SCOPED_TRACE.
        const char* what;
        QByteArray elements;
        // Runs on the freshly read sheet. A case that expects a message must take it here, because
        // the loop then demands that none is left.
        std::function<void(ChangelingSheetWindow&)> check;
    };
    const QByteArray merit = "<merit name=\"M\" value=\"2\"/>";
    // The skills come to 1 + 23 = 24 elements, since a shorter list would not be read at all and
    // the 7 would never reach the limit.
    const QByteArray attributes = "<attributes><mentalattributes intelligence=\"7\" wits=\"2\" resolve=\"1\"/>"
                                  "<physicalattributes strength=\"6\" dexterity=\"1\" stamina=\"1\"/>"
                                  "<socialattributes presence=\"1\" manipulation=\"1\" composure=\"1\"/></attributes>"
                                  "<skills><mentalskill value=\"7\"/>" + repeat("<s value=\"0\"/>", 23) + "</skills>";
    const Case cases[] = {
        {"2 attribute groups: none read", "<attributes><a intelligence=\"3\"/><b strength=\"3\"/></attributes>",
         [](ChangelingSheetWindow& s) { EXPECT_EQ(s.chMentalAttributes[0], 0); }},
        {"23 skills: none read, no specialty", "<skills>" + repeat("<s value=\"2\">Spec</s>", 23) + "</skills>",
         [](ChangelingSheetWindow& s) {
             // The file says 2 throughout, so a 0 here proves that the whole list was passed over
             // and not just its tail.
             EXPECT_EQ(s.chMentalSkills[0], 0);
             EXPECT_EQ(field(s, "MentalSkill", 0)->text(), QString());
         }},
        {"30 skills: the first 24 by position",
         "<skills>" + repeat("<s value=\"1\"/>", 16) + "<s value=\"3\">Dogs</s>" + repeat("<s value=\"1\"/>", 13) + "</skills>",
         [](ChangelingSheetWindow& s) {
             // Each group takes eight elements, so the first sixteen fill mental and physical and
             // the seventeenth, "Dogs", is the first social skill. The element names play no part
             // in this.
             EXPECT_EQ(s.chSocialSkills[0], 3);
             EXPECT_EQ(field(s, "SocialSkill", 0)->text(), QStringLiteral("Dogs"));
             EXPECT_EQ(s.chSocialSkills[8], 0);  // the spare cell belongs to no row
         }},
        {"5 merits fill rows 0 to 4", "<merits>" + repeat(merit, 5) + "</merits>",
         [](ChangelingSheetWindow& s) {
             // Five merits occupy rows 0 to 4, and row 5 must stay untouched.
             EXPECT_EQ(field(s, "MeritField", 4)->text(), QStringLiteral("M"));
             EXPECT_EQ(field(s, "MeritField", 5)->text(), QString());
             EXPECT_EQ(s.chMerits[5], 0);
         }},
        {"25 merits read as 19", "<merits>" + repeat(merit, 25) + "</merits>",
         [](ChangelingSheetWindow& s) {
             // Nineteen merits end at row 18; the remaining six of the 25 are dropped.
             EXPECT_EQ(s.chMerits[18], 2);
             EXPECT_EQ(s.chMerits[19], 0);
         }},
        {"12 contracts read as 9; any element name", "<contracts>" + repeat("<c name=\"Smoke\" value=\"1\"/>", 12) + "</contracts>",
         [](ChangelingSheetWindow& s) {
             // The ninth and last contract row is index 8, and the elements named c count like any
             // others.
             EXPECT_EQ(field(s, "ContractField", 8)->text(), QStringLiteral("Smoke"));
             EXPECT_EQ(s.chContracts[8], 1);
             EXPECT_EQ(s.chContracts[9], 0);
         }},
        {"9 derangements: clarity not read", "<clarity value=\"6\">" + repeat("<derangement>x</derangement>", 9) + "</clarity>",
         [](ChangelingSheetWindow& s) {
             // One derangement short of ten drops the whole element, its value of 6 included.
             EXPECT_EQ(s.chClarity, 0);
             EXPECT_EQ(field(s, "HMField", 1)->text(), QString());
         }},
        {"12 derangements: the k-th to level k, the rest ignored",
         "<clarity value=\"6\"><d>one</d>" + repeat("<d/>", 8) + "<d>ten</d><d>eleven</d><d>twelve</d></clarity>",
         [](ChangelingSheetWindow& s) {
             // The empty elements count as well: "one", eight blanks and "ten" make the ten
             // levels, and the last two have no level to go to.
             EXPECT_EQ(s.chClarity, 6);
             EXPECT_EQ(rowTexts(s, "HMField", 1, 10),
                       (QStringList{"one", "", "", "", "", "", "", "", "", "ten"}));
         }},
        {"14 health boxes: health not read", "<health value=\"7\">" + repeat("<healthbox damage=\"2\"/>", 14) + "</health>",
         [](ChangelingSheetWindow& s) {
             // Fifteen boxes are needed. With fourteen, neither the value of 7 nor any damage is
             // taken over.
             EXPECT_EQ(s.chHealth, 0);
             EXPECT_EQ(s.chHealthDamage[0], 0);
         }},
        {"99 glamour boxes: none read", "<glamour>" + repeat("<glamourspent checked=\"True\"/>", 99) + "</glamour>",
         [](ChangelingSheetWindow& s) { EXPECT_FALSE(s.chGlamourSpent[0]); }},
        {"150 glamour boxes: 100 read, any case of True",
         "<glamour><g checked=\"TRUE\"/><g checked=\"yes\"/>" + repeat("<g checked=\"true\"/>", 148) + "</glamour>",
         [](ChangelingSheetWindow& s) {
             // The list holds 1 + 1 + 148 = 150 boxes, and index 99 is the hundredth.
             EXPECT_TRUE(s.chGlamourSpent[0] && s.chGlamourSpent[99]);
             // A box is spent only when its attribute says true, so "yes" leaves it unspent.
             EXPECT_FALSE(s.chGlamourSpent[1]);
             EXPECT_FALSE(s.chGlamourSpent[100]);  // the hundred-and-first is never read
         }},
        {"9 willpower boxes: willpower not read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 9) + "</willpower>",
         [](ChangelingSheetWindow& s) {
             // Ten boxes are the least; with nine, the value of 5 is lost along with the marks.
             EXPECT_EQ(s.chWillpower, 0);
             EXPECT_FALSE(s.chWillpowerSpent[0]);
         }},
        {"10 willpower boxes: those ten read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 10) + "</willpower>",
         [](ChangelingSheetWindow& s) {
             EXPECT_EQ(s.chWillpower, 5);
             // Ten boxes fill indexes 0 to 9, and the next cell keeps its unspent state.
             EXPECT_TRUE(s.chWillpowerSpent[9]);
             EXPECT_FALSE(s.chWillpowerSpent[10]);
         }},
        {"25 willpower boxes: 20 read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 25) + "</willpower>",
         [](ChangelingSheetWindow& s) {
             // Beyond the required ten, boxes are read up to the twentieth, index 19.
             EXPECT_TRUE(s.chWillpowerSpent[19]);
             EXPECT_FALSE(s.chWillpowerSpent[20]);
         }},
        {"wyrd whatever it holds", "<WYRD value=\"3\"><x/>text</WYRD>",
         [](ChangelingSheetWindow& s) { EXPECT_EQ(s.chWyrd, 3); }},
        {"Wyrd 3 lowers a 7 to 5", "<wyrd value=\"3\"/>" + attributes,
         [](ChangelingSheetWindow& s) {
             // The limit is 5 at Wyrd 3 and touches skills as well as attributes: intelligence 7
             // and strength 6 both become 5, while wits 2 lies below it and stays.
             EXPECT_EQ(s.chMentalAttributes[0], 5);
             EXPECT_EQ(s.chPhysicalAttributes[0], 5);
             EXPECT_EQ(s.chMentalSkills[0], 5);
             EXPECT_EQ(s.chMentalAttributes[1], 2);
         }},
        {"no wyrd lowers a 7 to 5 as well", attributes, [](ChangelingSheetWindow& s) { EXPECT_EQ(s.chMentalAttributes[0], 5); }},
        {"Wyrd 8 keeps a 7", attributes + "<wyrd value=\"8\"/>",
         [](ChangelingSheetWindow& s) {
             // The wyrd element follows the attributes here, so the limit can only be applied once
             // the whole file is read; lowering ratings as they are met would already have cut the
             // 7.
             EXPECT_EQ(s.chMentalAttributes[0], 7);
             EXPECT_EQ(s.chMentalSkills[0], 7);
         }},
        {"size after health leaves health alone",
         "<health value=\"7\">" + repeat("<healthbox damage=\"0\"/>", 15) + "</health><size>4</size>",
         [](ChangelingSheetWindow& s) {
             // The stored health wins: a size that arrives later must not cause it to be worked
             // out again.
             EXPECT_EQ(s.chHealth, 7);
             EXPECT_EQ(field(s, "SizeField")->text(), QStringLiteral("4"));
         }},
        {"a seeming no row lists is kept as a row of its own", "<seeming>Moonborn</seeming><vice>GREED</vice>",
         [](ChangelingSheetWindow& s) {
             // The unlisted seeming keeps the file's spelling, whereas GREED finds the listed row
             // in another case and takes that row's spelling.
             EXPECT_EQ(popup(s, "SeemingPopup")->currentText(), QStringLiteral("Moonborn"));
             EXPECT_EQ(popup(s, "VicePopup")->currentText(), QStringLiteral("Greed"));
         }},
        {"a file without entitlement leaves it empty", "<name>Ann</name>",
         [](ChangelingSheetWindow& s) { EXPECT_EQ(field(s, "EntitlementField")->text(), QString()); }},
        {"styled without runs: notes unchanged; goblin contracts and mentor keep their text",
         "<notes styled=\"True\">Lost</notes><goblincontracts styled=\"True\">Borrowed Fortune</goblincontracts>"
         "<mentor styled=\"true\">Kept</mentor>",
         [](ChangelingSheetWindow& s) {
             // All three elements claim to be styled but hold bare text without runs. Only the
             // notes drop it, so the fields cannot share one rule for this.
             EXPECT_EQ(styledField(s, "NotesField")->toPlainText(), QString());
             EXPECT_EQ(styledField(s, "GoblinContractField")->toPlainText(), QStringLiteral("Borrowed Fortune"));
             EXPECT_EQ(styledField(s, "MentorField")->toPlainText(), QStringLiteral("Kept"));
         }},
        {"an unstyled element shows its text unstyled", "<pledges>A vow</pledges>",
         [](ChangelingSheetWindow& s) { EXPECT_EQ(styledField(s, "PledgesField")->toPlainText(), QStringLiteral("A vow")); }},
        {"two elements of a name gather the runs of both",
         "<hollow styled=\"True\"><sr b=\"t\">Mill</sr></hollow><hollow styled=\"True\"><sr i=\"t\">house</sr></hollow>",
         [](ChangelingSheetWindow& s) { EXPECT_EQ(runsOf(styledField(s, "HollowField")), (QStringList{"Mill|b", "house|i"})); }},
        {"blank-only values read back as written",
         "<motley>   </motley><skills><mentalskill value=\"1\">  </mentalskill>" + repeat("<s value=\"0\"/>", 23) +
             "</skills><clarity value=\"7\"><derangement> </derangement>" + repeat("<derangement/>", 9) +
             "</clarity><tokens styled=\"True\"><sr b=\"f\">   </sr></tokens>",
         [](ChangelingSheetWindow& s) {
             // Blanks are content: a parser or reader that trimmed them would change the character
             // on its next save. Three, two, one and three blanks are checked in turn.
             EXPECT_EQ(field(s, "MotleyField")->text(), QStringLiteral("   "));
             EXPECT_EQ(field(s, "MentalSkill", 0)->text(), QStringLiteral("  "));
             EXPECT_EQ(field(s, "HMField", 1)->text(), QStringLiteral(" "));
             EXPECT_EQ(styledField(s, "TokenField")->toPlainText(), QStringLiteral("   "));
         }},
        {"weapon and armor rows: a nameless row with other cells is kept, an empty one is not",
         "<weapons><weapon name=\"\" clip=\"6\"/><weapon name=\"\" damage=\"\"/><gun name=\"Pistol\"/></weapons>"
         "<armorlist><armor name=\"\" penalty=\"-1\"/></armorlist>",
         [](ChangelingSheetWindow& s) {
             // The clip alone keeps this nameless row, and it lands in the fifth column.
             EXPECT_EQ(listRow(s, "WeaponsList", 0), (QStringList{"", "", "", "", "6", "", "", "", ""}));
             // The second weapon has an empty name and an empty damage, so it adds no row and
             // Pistol moves up behind the first. That the element is called gun does not matter.
             EXPECT_EQ(listColumn(s, "WeaponsList"), (QStringList{"", "Pistol"}));
             EXPECT_EQ(listRow(s, "ArmorList", 0).value(3), QStringLiteral("-1"));
         }},
        {"a picture that is no picture: one message, no portrait, the rest read",
         "<picture>bm90IGEgcGljdHVyZQ==</picture><name>Ann</name>",
         [](ChangelingSheetWindow& s) {
             // Taking the messages also empties the queue, which the loop checks after each case.
             EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Insufficient memory or no picture loaded.")});
             EXPECT_TRUE(s.chPic.isNull());
             // The name stands after the picture in the file, so reading went on past the failure.
             EXPECT_EQ(field(s, "NameField")->text(), QStringLiteral("Ann"));
         }},
        {"an empty picture element is passed over", "<picture/>", [](ChangelingSheetWindow& s) { EXPECT_TRUE(s.chPic.isNull()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a sheet of its own, so nothing carries over from the one before.
        QPointer<ChangelingSheetWindow> sheet = openText(character(c.elements));
        // Ends the test before the check would dereference a sheet that was not opened.
        ASSERT_FALSE(sheet.isNull());
        c.check(*sheet);
        EXPECT_FALSE(sheet->modified);
        EXPECT_TRUE(dialogs().takeMessages().isEmpty());
        // Deleted at once and not left to TearDown, so the sheets of earlier cases do not pile up.
        delete sheet.data();
    }
}

TEST_F(ChangelingReader, GoblinContractsFillTheClauseListAsTheyAreRead)
{
    QPointer<ChangelingSheetWindow> sheet = openText(character(
        "<contracts><contract name=\"Dream\" value=\"1\"/></contracts>"
        "<goblincontracts styled=\"True\"><p>Borrowed Fortune •</p><sr b=\"f\">Borrowed Fortune •</sr></goblincontracts>"));
    ASSERT_FALSE(sheet.isNull());
    // The clause list lies on the second page, so it has to be filled while the first one is
    // showing.
    EXPECT_EQ(tabsOf(*sheet)->value(), 0);
    // Dream at 1 unlocks Dreamsteps. Borrowed Fortune stands twice in the goblin text but is
    // listed once, after the clauses of the contract rows.
    EXPECT_EQ(listColumn(*sheet, "ContractsListBox"), (QStringList{"Dreamsteps", "Borrowed Fortune"}));
}

// Ratings beyond what the sheet draws open, draw, take clicks and save without touching a
// cell past an array, and are written back as read.
TEST_F(ChangelingReader, ValuesBeyondEveryRangeAreKeptAndIndexNothing)
{
    // The box counts meet the reader's minimums (15 health boxes, 10 derangements, at least 10
    // willpower boxes); with fewer, the large values would be skipped instead of kept.
    QPointer<ChangelingSheetWindow> sheet = openText(character(
        "<wyrd value=\"12\"/><health value=\"40\">" + repeat("<healthbox damage=\"7\"/>", 15) +
        "</health><clarity value=\"15\">" + repeat("<derangement/>", 10) + "</clarity><willpower value=\"25\">" +
        repeat("<willpowerspent value=\"True\"/>", 20) + "</willpower><contracts><contract name=\"Dream\" value=\"9\"/></contracts>"
        "<merits><merit name=\"Hollow\" value=\"-4\"/></merits>"));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet->chWyrd, 12);
    EXPECT_EQ(sheet->chHealth, 40);
    // Index 14 is the fifteenth and last box read, and its damage of 7 is stored as it stands.
    EXPECT_EQ(sheet->chHealthDamage[14], 7);
    EXPECT_EQ(sheet->chClarity, 15);
    EXPECT_EQ(sheet->chWillpower, 25);
    EXPECT_EQ(sheet->chContracts[0], 9);
    EXPECT_EQ(sheet->chMerits[0], -4);

    // Released first, because a character from a file opens locked.
    sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->setChecked(false);
    tabsOf(*sheet)->setValue(1);  // the ladder, merit and contract rows are drawn now
    // The failed assertion inside a lambda leaves only the lambda, so the test would go on with
    // the next click.
    const auto click = [&sheet](const char* canvas, int index, QPoint at) {
        auto* c = sheet->findControl<platform::Canvas>(QLatin1String(canvas), index);
        ASSERT_NE(c, nullptr) << canvas;
        QTest::mouseClick(c, Qt::LeftButton, {}, at);
    };
    click("GlamourCanvas", sheets::NoIndex, QPoint(6, 6));  // Wyrd 12 draws no pool: nothing to spend
    EXPECT_FALSE(sheet->chGlamourSpent[0]);
    click("HealthCanvas", sheets::NoIndex, QPoint(14 * 12 + 10 + 3, 6));
    // Aimed at index 19, at x = 19 * 12 + 15 + 3 = 246. The file marks all twenty boxes as spent,
    // so this click clears the last one although the rating of 25 goes beyond it.
    click("WillpowerCanvas", sheets::NoIndex, QPoint(19 * 12 + 15 + 3, 6));
    EXPECT_FALSE(sheet->chWillpowerSpent[19]);
    // No value is checked after this click; it is there so that a rating of 9 has to cope with
    // one.
    click("ContractDot", 0, QPoint(6, 6));
    click("HMDotCanvas", sheets::NoIndex, QPoint(6, 6));
    // A click on the ladder can only choose a level it has, so 15 becomes 10. That is why clarity
    // is missing from the saved values checked below.
    EXPECT_EQ(sheet->chClarity, 10);

    QTemporaryDir dir;
    dialogs().answerSave(dir.filePath(QStringLiteral("wide.xml")));
    sheet->FileSaveAs_Action();
    const QByteArray saved = readFile(dir.filePath(QStringLiteral("wide.xml")));
    // The clicks changed boxes, not these ratings, so each must be written with the number it was
    // read with and not one cut to what the sheet can draw.
    EXPECT_TRUE(saved.contains("<wyrd value=\"12\"/>"));
    EXPECT_TRUE(saved.contains("<health value=\"40\">"));
    EXPECT_TRUE(saved.contains("<willpower value=\"25\">"));
    EXPECT_TRUE(saved.contains("<merit name=\"Hollow\" value=\"-4\"/>"));
    EXPECT_TRUE(dialogs().takeMessages().isEmpty());
}

TEST_F(ChangelingReader, OpensOnTheFirstPageAsAfterAPageSwitchAndTheSecondPageFillsWhenChosen)
{
    // The complete file with every styled field holding runs: none of the later pages may
    // show through the first.
    ChangelingSheetWindow* sheet = openFile(testsupport::fixture("charfile/changeling-complete.xml"));
    ASSERT_NE(sheet, nullptr);
    // The window must be on screen before it is grabbed, because the pictures are compared pixel
    // by pixel further down.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    int styled = 0;
    for (QWidget* c : sheet->controls().controls())
        if (auto* f = qobject_cast<QTextEdit*>(c)) {
            ++styled;
            EXPECT_FALSE(f->toPlainText().isEmpty()) << qPrintable(c->objectName());
        }
    // Pins the number of styled fields, so the loop above cannot pass by finding none or only some
    // of them.
    EXPECT_EQ(styled, 21);

    auto* tabs = tabsOf(*sheet);
    // Collects names in the fixed order of the sheet's controls, so two lists can be compared
    // directly. Controls that share a name appear once for each visible one.
    const auto shown = [sheet] {
        QStringList names;
        for (QWidget* control : sheet->controls().controls())
            if (control->isVisible())
                names << control->objectName();
        return names;
    };
    const QStringList afterReading = shown();
    const QImage before = sheet->grab().toImage();
    for (QWidget* control : sheet->controls().controls())
        if (control->isVisible()) {
            // With the first tab chosen, a visible control may report page 1 or lower, but no
            // later page.
            EXPECT_LE(tabs->pageOf(control), 1) << qPrintable(control->objectName());
        }
    // The list lies on the second page and must already be filled before that page is first shown.
    EXPECT_TRUE(listColumn(*sheet, "ContractsListBox").contains(QStringLiteral("Borrowed Fortune")));

    tabs->tabBar()->setCurrentIndex(1);  // as a click on the tab does
    for (const char* name : {"HMDotCanvas", "MeritDot", "ContractDot", "ContractsListBox", "EntitlementField"}) {
        // Names ending in "Dot" belong to rows of controls and need an index, here 0; the others
        // stand alone and are found with NoIndex.
        auto* c = sheet->findControl<QWidget>(QLatin1String(name), std::string_view(name).ends_with("Dot") ? 0 : sheets::NoIndex);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isVisible()) << name;
    }
    // Vainglory 3, Dream 2, Eternal Spring 1 and Mirror 1 unlock seven clauses; the goblin one follows.
    EXPECT_EQ(listColumn(*sheet, "ContractsListBox").size(), 8);
    const QImage page2 = sheet->grab().toImage();
    // Shows that switching pages really changes the picture; otherwise the equality after
    // switching back would prove nothing.
    EXPECT_NE(page2, before);

    tabs->tabBar()->setCurrentIndex(0);
    EXPECT_EQ(shown(), afterReading);
    // Going back must restore the first page exactly, so the state after reading and the state
    // after a page switch are the same.
    EXPECT_EQ(sheet->grab().toImage(), before);
}

TEST_F(ChangelingReader, AFileThatDoesNotParseShowsTheParsersMessageAndOpensNothing)
{
    // Counted before the attempt, since windows from elsewhere in the process may still exist.
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    // The name element is still open when the root closes, so the text is not well-formed.
    EXPECT_EQ(openText("<wod_ulm type=\"Changeling\"><name>Ann</wod_ulm>"), nullptr);
    const QStringList messages = dialogs().takeMessages();
    // Stops here on any other count, because the next check reads the first message.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" At node: ")));
    // A window discarded with deleteLater counts as a top-level widget until its deferred deletion
    // is delivered, so this must happen before the second count.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}
