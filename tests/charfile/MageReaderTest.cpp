// Reading a Mage character file into a new Mage sheet, through the document dispatcher.

#include "MageFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

using namespace magetest;
using testsupport::dialogs;

namespace {

// The elements go in as they are, so a caller must escape them itself; an empty argument gives a
// root without children.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"Mage\">" + elements + "</wod_ulm>"; }

// Serves to build counts on either side of a reader's limit, such as 9 and 12 willpower boxes.
QByteArray repeat(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

// (text, bold, italic) of each run of a styled field.
QStringList runsOf(QTextEdit* field)
{
    QStringList out;
    // Qt starts a new fragment where the character format changes and at each new line, so a line
    // break shows only as a new entry. The bar is there for plain text too: "Nightmares" gives
    // "Nightmares|", bold "cold hands" gives "cold hands|b".
    for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            out << QStringLiteral("%1|%2%3").arg(it.fragment().text()).arg(c.fontWeight() >= QFont::Bold ? "b" : "")
                       .arg(c.fontItalic() ? "i" : "");
        }
    return out;
}

// Keeps row order and duplicates, so two legacies of the same name show up as two entries.
QStringList comboRows(QComboBox* combo)
{
    QStringList rows;
    for (int i = 0; i < combo->count(); ++i)
        rows << combo->itemText(i);
    return rows;
}

sheets::ListBox* list(MageSheetWindow& sheet, const char* name)
{
    return sheet.findControl<sheets::ListBox>(QLatin1String(name));
}

}  // namespace

using MageReader = MageFileTest;

// Checks single cells from each part of the sheet against one full fixture. The window stays open
// at the end; TearDown closes it.
TEST_F(MageReader, TheCompleteFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/mage-complete.xml");
    MageSheetWindow* sheet = openFile(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Mage: Corvin \"Lamp\" Ashgrove"));
    EXPECT_EQ(sheet->saveaspath, QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(sheet->modified);
    // A sheet read from a file comes up locked, even when its root has no children, as the last
    // case of the next test checks.
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    // The file just opened must head the recent list. With an empty list, value(0) gives a default
    // item, so the check fails instead of reading out of range.
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0),
              (Data::RecentItem{QStringLiteral("mage-complete.xml"), QFileInfo(path).absoluteFilePath()}));

    EXPECT_EQ(field(*sheet, "ChronicleField")->text(), QStringLiteral("Lanterns & Ledgers"));
    EXPECT_EQ(field(*sheet, "CabalField")->text(), QStringLiteral("The Ninth Lamp"));
    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Prudence"));
    EXPECT_EQ(popup(*sheet, "PathPopup")->currentText(), QStringLiteral("Mastigos"));
    EXPECT_EQ(popup(*sheet, "OrderCombo")->currentText(), QStringLiteral("Mysterium"));
    EXPECT_EQ(popup(*sheet, "LegacyCombo")->currentText(), QStringLiteral("Clavicularius"));
    EXPECT_EQ(legacyField(*sheet)->toPlainText(), QStringLiteral("Bound a hearth demon\nOwes it a favour"));

    // Intelligence, wits and resolve fill the first three cells in that order; the fourth belongs
    // to no attribute and stays 0.
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{4, 3, 2, 0}));
    EXPECT_EQ(sheet->chSocialAttributes[2], 3);
    EXPECT_EQ(sheet->chMentalSkills[5], 4);
    EXPECT_EQ(field(*sheet, "MentalSkill", 0)->text(), QStringLiteral("*Archives, Latin"));
    EXPECT_EQ(field(*sheet, "SocialSkill", 7)->text(), QStringLiteral("*Lies"));
    EXPECT_EQ(field(*sheet, "MeritField", 2)->text(), QStringLiteral("Status \"Mysterium\""));
    EXPECT_EQ(sheet->chMerits[0], 3);
    EXPECT_EQ(field(*sheet, "ArcanaField", 1)->text(), QStringLiteral("Mind"));
    EXPECT_EQ(sheet->chArcana, (std::array<int, 11>{3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Only the first two columns, name and dots, are compared here.
    EXPECT_EQ(listRow(*sheet, "RotesListBox", 1).mid(0, 2), (QStringList{"Scry", "●●○○○"}));
    EXPECT_EQ(list(*sheet, "RotesListBox")->rowCount(), 3);

    EXPECT_EQ(runsOf(styledField(*sheet, "FlawField")), (QStringList{"Paradox mark: |", "cold hands|b", "Nightmares|"}));
    EXPECT_EQ(sheet->chHumanity, 7);
    EXPECT_EQ(field(*sheet, "HMField", 2)->text(), QStringLiteral("Hoarding"));
    EXPECT_EQ(sheet->chHealth, 7);
    EXPECT_EQ(sheet->chHealthDamage[0], 2);
    EXPECT_EQ(sheet->chGnosis, 3);
    // Box 40 lies beyond the pool of twelve: kept all the same.
    EXPECT_TRUE(sheet->chManaSpent[1] && sheet->chManaSpent[40]);
    EXPECT_FALSE(sheet->chManaSpent[2]);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[1]);
    EXPECT_EQ(field(*sheet, "ArmorField")->text(), QStringLiteral("1/0"));
    EXPECT_EQ(field(*sheet, "ArcaneExperienceField")->text(), QStringLiteral("4"));
    EXPECT_EQ(runsOf(styledField(*sheet, "EnchantedItemsField")), (QStringList{"Mirror of |", "Hollow Sight|i"}));
    EXPECT_EQ(styledField(*sheet, "LanguageField")->toPlainText(), QStringLiteral("English\nLatin\nEnochian"));
    // listRow returns every column, so this also fixes the list at nine columns. The row has no
    // name and is kept for its other cells.
    EXPECT_EQ(listRow(*sheet, "WeaponsList", 1), (QStringList{"", "1B", "", "", "", "", "", "", "Thrown \"brick\""}));
    EXPECT_EQ(listRow(*sheet, "ArmorList", 0), (QStringList{"Reinforced coat", "1/0", "1", "0", "0", "2", "Warm & dry"}));
    EXPECT_EQ(field(*sheet, "AwakeningField")->text(), QStringLiteral("Winter 2009"));
    EXPECT_EQ(styledField(*sheet, "FamiliarField")->toPlainText(), QStringLiteral("A jackdaw named Tick"));
    EXPECT_EQ(styledField(*sheet, "SanctumField")->toPlainText(), QStringLiteral("Back room of the shop"));
    EXPECT_EQ(runsOf(styledField(*sheet, "HistoryField")),
              (QStringList{"Awakened in the |", "burning|b", " archive.|", "Joined the Mysterium.|"}));
    // The portrait is held in two places, the sheet's own image and the picture well, and reading
    // has to fill both.
    EXPECT_FALSE(sheet->chPic.isNull());
    EXPECT_FALSE(sheet->findControl<sheets::PictureWell>(QStringLiteral("CharImageWell"))->image().isNull());
}

// Each case reads a small fragment into a new sheet and checks one rule of the reader: which
// counts of children it accepts, which children it skips, and what it makes of odd values.
TEST_F(MageReader, SkipRulesAndOddValues)
{
    // The first member names the case in a failure message, the second goes inside the Mage root,
    // and the third gets the sheet once it has been read.
    struct Case {
        const char* what;
        QByteArray elements;
        std::function<void(MageSheetWindow&)> check;
    };
    const QByteArray merit = "<merit name=\"M\" value=\"2\"/>";
    const Case cases[] = {
        {"a legacy with a name and no text is chosen, its notes stay empty",
         "<legacy name=\"Tolling Bell\"/>",
         [](MageSheetWindow& s) {
             // Comparing the whole row list also shows that no other legacy stands beside the one
             // from the file.
             EXPECT_EQ(comboRows(popup(s, "LegacyCombo")), QStringList{"Tolling Bell"});
             EXPECT_EQ(popup(s, "LegacyCombo")->currentText(), QStringLiteral("Tolling Bell"));
             EXPECT_EQ(legacyField(s)->toPlainText(), QString());
         }},
        {"two legacies give two rows, the second chosen; notes without a name add no row",
         "<legacy name=\"A\">one</legacy><legacy name=\"A\">two</legacy><legacy>three\nlines</legacy>",
         [](MageSheetWindow& s) {
             EXPECT_EQ(comboRows(popup(s, "LegacyCombo")), (QStringList{"A", "A"}));
             // Both rows read "A", so only the index can tell which one is chosen. Each element's
             // text replaces the notes before it: "one" and "two" are gone, and the nameless third
             // element's text remains.
             EXPECT_EQ(popup(s, "LegacyCombo")->currentIndex(), 1);
             EXPECT_EQ(legacyField(s)->toPlainText(), QStringLiteral("three\nlines"));
         }},
        {"a typed order is added and chosen",
         "<order>Seers of the Throne</order>",
         [](MageSheetWindow& s) { EXPECT_EQ(popup(s, "OrderCombo")->currentText(), QStringLiteral("Seers of the Throne")); }},
        // Like every popup of every sheet, a value no row lists is kept as a row of its own:
        // the next save writes it back instead of losing it.
        {"a path the rules data lack is kept",
         "<path>Ecstatic</path>",
         [](MageSheetWindow& s) { EXPECT_EQ(popup(s, "PathPopup")->currentText(), QStringLiteral("Ecstatic")); }},
        {"rote values 0, 6 and empty give no dots; a child without attributes no row; two rotes elements add up",
         "<rotes><rote name=\"Zero\" value=\"0\"/><rote name=\"Six\" value=\"6\"/><rote name=\"Empty\" value=\"\"/>"
         "<rote/><x>text</x><rote value=\"4\"/></rotes><rotes><rote name=\"Later\" value=\"2\"/></rotes>",
         [](MageSheetWindow& s) {
             auto* rotes = list(s, "RotesListBox");
             // Seven children in the first element and one in the second make five rows: Zero,
             // Six, Empty, the nameless rote of value 4, and Later. The bare rote and the x
             // element have no attributes and add nothing.
             ASSERT_EQ(rotes->rowCount(), 5);
             // A value outside 1 to 5 leaves the dots cell empty; 6 is not cut down to five dots.
             for (int r = 0; r < 3; ++r)
                 EXPECT_EQ(rotes->cell(r, 1), QString()) << r;
             EXPECT_EQ(listRow(s, "RotesListBox", 3).mid(0, 2), (QStringList{"", "●●●●○"}));
             EXPECT_EQ(listRow(s, "RotesListBox", 4).mid(0, 2), (QStringList{"Later", "●●○○○"}));
         }},
        {"more rotes than a list takes: the first thousand and one message",
         "<rotes>" + repeat("<rote name=\"R\" value=\"1\"/>", sheets::file::kMaxTableRows + 5) + "</rotes>",
         [](MageSheetWindow& s) {
             EXPECT_EQ(list(s, "RotesListBox")->rowCount(), sheets::file::kMaxTableRows);
             // The five rotes over the limit bring up one message between them, not one each.
             EXPECT_EQ(dialogs().takeMessages(), QStringList{sheets::file::tooManyRowsMessage(QStringLiteral("rotes"))});
         }},
        {"2 attribute groups: none read",
         "<attributes><a intelligence=\"3\"/><b strength=\"3\"/></attributes>",
         [](MageSheetWindow& s) { EXPECT_EQ(s.chMentalAttributes[0], 0); }},
        {"8 merits: none read", "<merits>" + repeat(merit, 8) + "</merits>",
         [](MageSheetWindow& s) {
             // Too few merits means that none are read, rather than the first eight: rating and
             // name both stay blank.
             EXPECT_EQ(s.chMerits[0], 0);
             EXPECT_EQ(field(s, "MeritField", 0)->text(), QString());
         }},
        {"25 merits read as 18", "<merits>" + repeat(merit, 25) + "</merits>",
         [](MageSheetWindow& s) {
             // Index 17 is the eighteenth and last merit row; the seven elements after it are
             // dropped.
             EXPECT_EQ(field(s, "MeritField", 17)->text(), QStringLiteral("M"));
             EXPECT_EQ(s.chMerits[17], 2);
             EXPECT_EQ(s.chMerits[18], 0);  // the spare cell belongs to no row
         }},
        {"9 arcana: none read", "<arcana>" + repeat("<arcana name=\"Fate\" value=\"2\"/>", 9) + "</arcana>",
         [](MageSheetWindow& s) { EXPECT_EQ(s.chArcana[0], 0); }},
        {"9 willpower boxes: willpower not read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 9) + "</willpower>",
         [](MageSheetWindow& s) {
             // A wrong number of boxes discards the whole element, so the value of 5 is lost along
             // with them.
             EXPECT_EQ(s.chWillpower, 0);
             EXPECT_FALSE(s.chWillpowerSpent[0]);
         }},
        {"12 willpower boxes: 12 read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 12) + "</willpower>",
         [](MageSheetWindow& s) {
             // Twelve boxes are enough for both the value and the boxes to be read. They fill
             // indexes 0 to 11, and the next one stays unspent.
             EXPECT_EQ(s.chWillpower, 5);
             EXPECT_TRUE(s.chWillpowerSpent[11]);
             EXPECT_FALSE(s.chWillpowerSpent[12]);
         }},
        {"99 mana boxes: none read", "<mana>" + repeat("<manaspent checked=\"True\"/>", 99) + "</mana>",
         [](MageSheetWindow& s) { EXPECT_FALSE(s.chManaSpent[0]); }},
        {"100 mana boxes: any case of True",
         "<mana><m checked=\"TRUE\"/><m checked=\"yes\"/>" + repeat("<m/>", 97) + "<m checked=\"true\"/><m checked=\"True\"/></mana>",
         [](MageSheetWindow& s) {
             // The fragment holds 2 + 97 + 2 = 101 boxes. "TRUE" lands at index 0, "yes" at 1,
             // "true" at 99 and the last "True" at 100. Case does not matter, but any other word
             // counts as unspent.
             EXPECT_TRUE(s.chManaSpent[0] && s.chManaSpent[99]);
             EXPECT_FALSE(s.chManaSpent[1]);
             EXPECT_FALSE(s.chManaSpent[100]);  // the hundred-and-first is never read
         }},
        {"gnosis without value is 0; with children still read", "<gnosis/><gnosis value=\"4\"><x/></gnosis><Gnosis/>",
         [](MageSheetWindow& s) { EXPECT_EQ(s.chGnosis, 0); }},
        {"gnosis read alone", "<gnosis value=\"6\"/>", [](MageSheetWindow& s) { EXPECT_EQ(s.chGnosis, 6); }},
        {"two allies elements: the runs of both, in document order",
         "<allies styled=\"True\"><sr b=\"t\">First </sr></allies><name>Ann</name><allies styled=\"True\"><sr i=\"t\">second</sr></allies>",
         [](MageSheetWindow& s) {
             // Unlike legacy notes, a repeated styled element adds to the field instead of
             // replacing it, and the name element in between does not matter. The space that ends
             // "First " is kept.
             EXPECT_EQ(runsOf(styledField(s, "AlliesField")), (QStringList{"First |b", "second|i"}));
         }},
        {"a weapon without a name is read; a child without any cell is not",
         "<weapons><weapon name=\"\" damage=\"1B\"/><weapon name=\"\"/><armor name=\"Cane\"/></weapons>",
         [](MageSheetWindow& s) {
             auto* weapons = list(s, "WeaponsList");
             // The second weapon has only an empty name, so it gives no row. The child called
             // armor does give one: the reader goes by the cells and not by the element's name.
             ASSERT_EQ(weapons->rowCount(), 2);
             EXPECT_EQ(weapons->cell(0, 1), QStringLiteral("1B"));
             EXPECT_EQ(weapons->cell(1, 0), QStringLiteral("Cane"));
         }},
        {"wisdom fills HMField 1 to 10 from the bottom level up",
         "<wisdom value=\"8\"><derangement>Low</derangement>" + repeat("<derangement/>", 8) + "<derangement>Top</derangement></wisdom>",
         [](MageSheetWindow& s) {
             EXPECT_EQ(s.chHumanity, 8);
             // One named derangement, eight blank ones and another named one make ten. The first
             // goes to index 1 and the tenth to index 10.
             EXPECT_EQ(field(s, "HMField", 1)->text(), QStringLiteral("Low"));
             EXPECT_EQ(field(s, "HMField", 10)->text(), QStringLiteral("Top"));
         }},
        {"ratings above the Gnosis cap are lowered after reading, the sheet unmodified",
         "<attributes><m intelligence=\"7\" wits=\"5\" resolve=\"6\"/><p strength=\"1\" dexterity=\"1\" stamina=\"1\"/>"
         "<s presence=\"1\" manipulation=\"1\" composure=\"1\"/></attributes><skills>" + repeat("<s value=\"9\"/>", 24) +
             "</skills><gnosis value=\"1\"/>",
         [](MageSheetWindow& s) {
             // At Gnosis 1 the cap is 5: intelligence 7 and resolve 6 come down to it, wits 5
             // stays. Gnosis stands last in the fragment, so the cap can only be applied once
             // everything has been read.
             EXPECT_EQ(s.chMentalAttributes, (std::array<int, 4>{5, 5, 5, 0}));
             EXPECT_EQ(s.chSocialSkills[7], 5);
         }},
        {"a Gnosis of 7 allows 7 dots, wherever it stands in the file",
         "<gnosis value=\"7\"/><attributes><m intelligence=\"7\" wits=\"8\" resolve=\"1\"/><p/><s/></attributes>",
         [](MageSheetWindow& s) { EXPECT_EQ(s.chMentalAttributes, (std::array<int, 4>{7, 7, 1, 0})); }},
        {"a root without children: a blank sheet titled by its line", "",
         [](MageSheetWindow& s) {
             // The title is the line's prefix followed by the name, which is empty here.
             EXPECT_EQ(s.windowTitle(), QStringLiteral("Mage: "));
             EXPECT_EQ(popup(s, "OrderCombo")->currentText(), QString());
             EXPECT_TRUE(s.findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
         }},
    };
    // A failed ASSERT inside a check leaves only that lambda, and the loop goes on to the next
    // case. The null check below stands in the test body itself, so a sheet that fails to open
    // ends the whole test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<MageSheetWindow> sheet = openText(character(c.elements));
        ASSERT_FALSE(sheet.isNull());
        c.check(*sheet);
        // Holds for every case, including those where the reader lowers ratings or adds popup
        // rows: what reading changes must not count as an edit by the user.
        EXPECT_FALSE(sheet->modified);
        // Deleted here so that each case starts without the window of the one before.
        delete sheet.data();
    }
}

// Reading must leave the controls in the state a page switch produces. A control wrongly shown or
// hidden after loading would differ in the list of names or in the picture.
TEST_F(MageReader, AfterReadingTheFirstPageLooksAsAfterAPageSwitch)
{
    MageSheetWindow* sheet = openFile(testsupport::fixture("charfile/mage-complete.xml"));
    ASSERT_NE(sheet, nullptr);
    auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    const auto shown = [sheet] {
        QStringList names;
        // isVisible also takes the parents into account, so a control inside a hidden container is
        // left out.
        for (QWidget* control : sheet->controls().controls())
            if (control->isVisible())
                names << control->objectName();
        return names;
    };
    // Names and picture are both taken before the tabs are touched, since the switch below may put
    // right what reading left wrong.
    const QStringList afterReading = shown();
    const QImage before = sheet->grab().toImage();
    // Going to the second page and back makes the panel work out the first page afresh; setting 0
    // straight away would be no change of page.
    tabs->setValue(1);
    tabs->setValue(0);
    EXPECT_EQ(shown(), afterReading);
    EXPECT_EQ(sheet->grab().toImage(), before);
    for (QWidget* control : sheet->controls().controls())
        if (control->isVisible()) {
            // pageOf counts pages from 1, while setValue counts from 0. The bound is not an
            // equality, so a control with a page number below 1 passes as well.
            EXPECT_LE(tabs->pageOf(control), 1) << qPrintable(control->objectName());
        }
}

// A parse error must give no sheet, exactly one message, and no window left behind.
TEST_F(MageReader, AFileThatDoesNotParseOpensNothing)
{
    // Counted relative to the start, because other top-level widgets may already exist in the
    // process.
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    // The name element is never closed, so the text is not well-formed XML.
    EXPECT_EQ(openText("<wod_ulm type=\"Mage\"><name>Ann</wod_ulm>"), nullptr);
    const QStringList messages = dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" At node: ")));
    // Objects given to deleteLater are still counted until their deletion event is delivered, and
    // no event loop runs here to do that. Without this line a window waiting to be deleted would
    // look like one left open.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}
