// Reading a Vampire character file (or any document without the common root) into a new
// Vampire sheet, through the document dispatcher.

#include "VampireFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

using namespace vampiretest;
using testsupport::dialogs;

namespace {

// Wraps the given child elements in the common root, with the type attribute set to Vampire, so a
// case writes only what it is about. The elements go in as they are, so a caller must escape text
// and close tags itself.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"Vampire\">" + elements + "</wod_ulm>"; }

// Joins the same element to itself, and gives an empty array for 0. The skip rules turn on exact
// child counts, such as 23 skills against 24, so the count stays visible in each case.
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
    // A run is a stretch of text with one character format. Moving to the next block adds no entry
    // of its own, so a paragraph break shows only as the start of another run.
    QStringList out;
    for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            // A plain run ends in a bare bar, as in "Old Brede, |". Bold adds b, italic i and
            // underline u, in that order, so bold italic text would end in "|bi".
            out << QStringLiteral("%1|%2%3%4").arg(it.fragment().text()).arg(c.fontWeight() >= QFont::Bold ? "b" : "")
                       .arg(c.fontItalic() ? "i" : "").arg(c.fontUnderline() ? "u" : "");
        }
    return out;
}

// Reads a numbered set of fields from index 0 up. Callers ask for one row more than they expect to
// be filled where they want to see that the next one stayed empty. The rows must exist, since the
// field is used without a null check.
QStringList rowTexts(VampSheetWindow& sheet, const char* control, int rows)
{
    QStringList texts;
    for (int i = 0; i < rows; ++i)
        texts << field(sheet, control, i)->text();
    return texts;
}

// Collects the cells of one row, from column 0 to the last, so a test compares the row whole and
// notices text that landed one column off. The list must exist under that name and hold the row.
QStringList listRow(VampSheetWindow& sheet, const char* list, int row)
{
    auto* box = sheet.findControl<sheets::ListBox>(QLatin1String(list));
    QStringList cells;
    for (int c = 0; c < box->columnCount(); ++c)
        cells << box->cell(row, c);
    return cells;
}

}  // namespace

using VampireReader = VampireFileTest;

// Goes through one full file control by control. Where a group is an array, the checks pick cells
// away from index 0 too, so that values shifted by one place show up.
TEST_F(VampireReader, TheCompleteFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/vampire-complete.xml");
    VampSheetWindow* sheet = openFile(path);
    // Stops here on a null sheet, because each check below dereferences it.
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Vampire: Ilse Marrow"));
    EXPECT_EQ(sheet->saveaspath, QFileInfo(path).absoluteFilePath());
    // Reading fills the same fields and popups a user would edit, yet the sheet must not count as
    // changed afterwards.
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    // The file just opened must head the recent list. value(0) gives a default entry when the list
    // is empty, so that case fails the comparison rather than reading out of bounds.
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0),
              (Data::RecentItem{QStringLiteral("vampire-complete.xml"), QFileInfo(path).absoluteFilePath()}));

    EXPECT_EQ(field(*sheet, "ChronicleField")->text(), QStringLiteral("Salt & Ash"));
    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Fortitude"));
    EXPECT_EQ(popup(*sheet, "ClanPopup")->currentText(), QStringLiteral("Mekhet"));
    EXPECT_EQ(field(*sheet, "BloodlineField")->text(), QStringLiteral("Khaibit"));
    EXPECT_EQ(field(*sheet, "CovenantField")->text(), QStringLiteral("Ordo Dracul"));
    EXPECT_EQ(field(*sheet, "CoterieField")->text(), QStringLiteral("The Tollkeepers"));
    // The stored weakness stands: choosing clan and bloodline while reading rebuilds nothing.
    EXPECT_EQ(runsOf(styledField(*sheet, "WeaknessField")),
              (QStringList{"Sunlight burns |", "twice as fast|b", ".|i", "Shadows answer her.|i"}));

    // Blood potency 6 allows Wits 6.
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{3, 6, 2, 0}));
    // Attribute groups are arrays of four with three ratings in use. Index 2 is the third of its
    // group, which for the social one is composure.
    EXPECT_EQ(sheet->chSocialAttributes[2], 4);
    EXPECT_EQ(sheet->chPhysicalSkills[2], 4);
    EXPECT_EQ(field(*sheet, "PhysicalSkill", 2)->text(), QStringLiteral("Boats"));
    EXPECT_EQ(field(*sheet, "SocialSkill", 6)->text(), QStringLiteral("Docklands"));

    // Four merits are filled and the fifth row is still empty. Quotes and the ampersand must
    // arrive as plain characters, not as XML escapes.
    EXPECT_EQ(rowTexts(*sheet, "MeritField", 5),
              (QStringList{"Haven (Lighthouse)", "Herd", "Contacts \"Harbour\" & Customs", "Eidetic Memory", ""}));
    EXPECT_EQ(sheet->chMerits[0], 3);
    EXPECT_EQ(rowTexts(*sheet, "DisciplineField", 4), (QStringList{"Auspex", "Obfuscate", "Celerity", "Coils of the Dragon"}));
    EXPECT_EQ(sheet->chDisciplines[0], 3);
    EXPECT_EQ(sheet->chHumanity, 6);
    // These fields are numbered by the level on the humanity ladder, from 1 to 10, not from 0.
    // Level 10 lies above this character's humanity of 6, and its text is read all the same.
    EXPECT_EQ(field(*sheet, "HMField", 2)->text(), QStringLiteral("Fear of open water"));
    EXPECT_EQ(field(*sheet, "HMField", 10)->text(), QStringLiteral("Vows"));
    EXPECT_EQ(sheet->chHealth, 8);
    EXPECT_EQ(sheet->chHealthDamage[0], 3);
    EXPECT_EQ(sheet->chBloodPotency, 6);
    // Box 40 lies beyond the pool of fifteen: kept all the same.
    EXPECT_TRUE(sheet->chVitaeSpent[14] && sheet->chVitaeSpent[40]);
    // Index 13 is the fourteenth box, right before a spent one, so a shift by one place would fail
    // here.
    EXPECT_FALSE(sheet->chVitaeSpent[13]);
    EXPECT_EQ(sheet->chWillpower, 6);
    EXPECT_TRUE(sheet->chWillpowerSpent[5]);
    EXPECT_EQ(field(*sheet, "InitiativeModField")->text(), QStringLiteral("8"));
    EXPECT_EQ(field(*sheet, "RIPField")->text(), QStringLiteral("2 Nov 1943"));
    EXPECT_EQ(styledField(*sheet, "HavenField")->toPlainText(), QStringLiteral("The old lighthouse at Skagen"));
    EXPECT_EQ(styledField(*sheet, "MoreDisciplinesField")->toPlainText(), QStringLiteral("Coils: Surface Attunement"));
    EXPECT_EQ(runsOf(styledField(*sheet, "MentorField")), (QStringList{"Old Brede, |", "Ordo Dracul|b"}));
    EXPECT_EQ(styledField(*sheet, "EquipmentField")->toPlainText(), QStringLiteral("Ferry keys\nFlare gun\nOilskin coat"));
    // Row 1 has an empty name in cell 0 but is kept, since its other cells hold text.
    EXPECT_EQ(listRow(*sheet, "WeaponsList", 1),
              (QStringList{"", "1", "10/20/40", "1", "1+1", "1", "2", "2", "Flare gun, \"borrowed\""}));
    EXPECT_EQ(listRow(*sheet, "ArmorList", 0), (QStringList{"Oilskin & cork vest", "1/0", "1", "0", "0", "1", "Floats"}));
    EXPECT_FALSE(sheet->chPic.isNull());
}


// The root element differs here, so the sheet is chosen and filled by the names of the elements
// inside. Names that a Vampire sheet does not know are passed over without stopping the rest.
TEST_F(VampireReader, ADocumentWithAnotherRootOpensFromTheNamesItCarries)
{
    VampSheetWindow* sheet = openFile(testsupport::fixture("charfile/vampire-foreign-root.xml"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Vampire: Edda Voss"));
    EXPECT_EQ(popup(*sheet, "ClanPopup")->currentText(), QStringLiteral("Nosferatu"));  // "nosferatu" in the file
    EXPECT_EQ(field(*sheet, "CovenantField")->text(), QStringLiteral("Lancea Sanctum"));
    EXPECT_EQ(styledField(*sheet, "WeaknessField")->toPlainText(), QStringLiteral("Hungry at first light."));
    EXPECT_EQ(styledField(*sheet, "NotesField")->toPlainText(), QStringLiteral("Found in an old folder."));
    EXPECT_EQ(sheet->chBloodPotency, 3);
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{3, 2, 4, 0}));  // groups by position
    EXPECT_EQ(sheet->chHealth, 9);
    EXPECT_EQ(sheet->chHealthDamage[0], 2);
    EXPECT_EQ(sheet->chHumanity, 0);  // "wisdom" is no Vampire element
    // Neither the change of case in the clan name nor the skipped element marks the sheet as
    // modified.
    EXPECT_FALSE(sheet->modified);
}


// This form holds fewer entries than a full save. What it has must land in the right rows, and the
// rows after it stay empty.
TEST_F(VampireReader, TheWizardsShortFormFillsWhatItHas)
{
    VampSheetWindow* sheet = openFile(testsupport::fixture("charfile/vampire-wizard.xml"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(rowTexts(*sheet, "MeritField", 3), (QStringList{"Haven", "Resources", ""}));
    EXPECT_EQ(sheet->chMerits[1], 1);
    EXPECT_EQ(sheet->chMerits[8], 0);  // the ninth merit's empty value
    EXPECT_EQ(rowTexts(*sheet, "DisciplineField", 2), (QStringList{"Dominate", "Resilience"}));
    EXPECT_EQ(sheet->chWillpower, 4);  // ten boxes are enough to read willpower
    EXPECT_EQ(sheet->chHumanity, 7);
    EXPECT_EQ(sheet->chBloodPotency, 1);
    // Indexes 6 and 7 stand on both sides of the border between unspent and spent boxes, so this
    // pair fixes where the spent ones begin.
    EXPECT_FALSE(sheet->chVitaeSpent[6]);
    EXPECT_TRUE(sheet->chVitaeSpent[7]);
    EXPECT_EQ(popup(*sheet, "ClanPopup")->currentText(), QStringLiteral("Ventrue"));
    EXPECT_EQ(styledField(*sheet, "WeaknessField")->toPlainText(), QStringLiteral("Each Ventrue feeds from one kind of prey only."));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Vampire: Tove Lind"));
}


// Runs a table of small documents, each with its own sheet, so that no case sees values left by
// another. The counts sit right at the borders: one child too few, just enough, or more than the
// sheet has room for.
TEST_F(VampireReader, SkipRulesAndOddValues)
{
    // The elements go inside the root added by character(), and check looks at the finished sheet.
    // The text in what appears in failure output, so it should tell the cases apart.
    struct Case {
        const char* what;
        QByteArray elements;
        std::function<void(VampSheetWindow&)> check;
    };
    // Name and value are both set, so a merit that was read can be told from a blank row in either
    // place.
    const QByteArray merit = "<merit name=\"M\" value=\"2\"/>";
    const Case cases[] = {
        {"2 attribute groups: none read",
         "<attributes><a intelligence=\"3\"/><b strength=\"3\"/></attributes>",
         [](VampSheetWindow& s) { EXPECT_EQ(s.chMentalAttributes[0], 0); }},
        {"23 skills: none read, no specialty",
         "<skills>" + repeat("<s value=\"2\">Spec</s>", 23) + "</skills>",
         [](VampSheetWindow& s) {
             // Each of the 23 elements carries a rating of 2 and a text, so even a partial read
             // would show in the very first skill.
             EXPECT_EQ(s.chMentalSkills[0], 0);
             EXPECT_EQ(field(s, "MentalSkill", 0)->text(), QString());
         }},
        {"24 skills: child 8 is Athletics",
         "<skills>" + repeat("<s value=\"0\"/>", 8) + "<s value=\"3\">Running</s>" + repeat("<s value=\"0\"/>", 15) + "</skills>",
         [](VampSheetWindow& s) {
             // Skills are assigned by position: children 0 to 7 are the mental ones, so child 8
             // becomes physical skill 0. Eight before it and fifteen after it make the required
             // 24.
             EXPECT_EQ(s.chPhysicalSkills[0], 3);
             EXPECT_EQ(field(s, "PhysicalSkill", 0)->text(), QStringLiteral("Running"));
         }},
        {"9 derangements: humanity not read", "<humanity value=\"6\">" + repeat("<derangement>x</derangement>", 9) + "</humanity>",
         [](VampSheetWindow& s) {
             // Ten derangements are needed, one for each level. With nine, the rating of 6 is
             // skipped together with the texts.
             EXPECT_EQ(s.chHumanity, 0);
             EXPECT_EQ(field(s, "HMField", 1)->text(), QString());
         }},
        {"14 health boxes: health not read", "<health value=\"7\">" + repeat("<healthbox damage=\"2\"/>", 14) + "</health>",
         [](VampSheetWindow& s) {
             // Fifteen boxes are needed. With fourteen, neither the rating of 7 nor the damage of
             // 2 is taken over.
             EXPECT_EQ(s.chHealth, 0);
             EXPECT_EQ(s.chHealthDamage[0], 0);
         }},
        {"99 vitae boxes: none read", "<vitae>" + repeat("<vitaespent checked=\"True\"/>", 99) + "</vitae>",
         [](VampSheetWindow& s) { EXPECT_FALSE(s.chVitaeSpent[0]); }},
        {"100 vitae boxes: any case of True", "<vitae><v checked=\"TRUE\"/><v checked=\"true\"/><v checked=\"yes\"/>" +
                                                    repeat("<v/>", 96) + "<v checked=\"True\"/><v checked=\"True\"/></vitae>",
         [](VampSheetWindow& s) {
             // Three boxes, 96 blank ones and two more make 101. The first of the last two
             // therefore has index 99, the hundredth and last to be read.
             EXPECT_TRUE(s.chVitaeSpent[0] && s.chVitaeSpent[1] && s.chVitaeSpent[99]);
             // The third box says "yes", which does not count as checked; only the word true does,
             // in upper, lower or mixed case.
             EXPECT_FALSE(s.chVitaeSpent[2]);
             EXPECT_FALSE(s.chVitaeSpent[100]);  // the hundred-and-first is never read
         }},
        {"9 willpower boxes: willpower not read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 9) + "</willpower>",
         [](VampSheetWindow& s) {
             // Ten boxes are the least that willpower is read with, so nine leave both the rating
             // and the spent marks alone.
             EXPECT_EQ(s.chWillpower, 0);
             EXPECT_FALSE(s.chWillpowerSpent[0]);
         }},
        {"25 willpower boxes: 20 read", "<willpower value=\"5\">" + repeat("<w value=\"True\"/>", 25) + "</willpower>",
         [](VampSheetWindow& s) {
             // Index 19 is the twentieth box and the last one taken over; the five after it are
             // ignored.
             EXPECT_TRUE(s.chWillpowerSpent[19]);
             EXPECT_FALSE(s.chWillpowerSpent[20]);
         }},
        {"25 merits read as 19", "<merits>" + repeat(merit, 25) + "</merits><name>After</name>",
         [](VampSheetWindow& s) {
             // Rows 0 to 18 are the nineteen the sheet has, so index 18 is the last that can be
             // filled.
             EXPECT_EQ(field(s, "MeritField", 18)->text(), QStringLiteral("M"));
             EXPECT_EQ(s.chMerits[18], 2);
             EXPECT_EQ(s.chMerits[19], 0);  // the spare cell belongs to no row
             // The name stands after the six surplus merits, which shows that they are skipped and
             // reading goes on behind them.
             EXPECT_EQ(field(s, "NameField")->text(), QStringLiteral("After"));
         }},
        {"10 disciplines read as 9", "<disciplines>" + repeat("<discipline name=\"D\" value=\"1\"/>", 10) + "</disciplines>",
         [](VampSheetWindow& s) {
             // Index 8 is the ninth and last discipline row. The tenth element must leave the cell
             // behind it at 0.
             EXPECT_EQ(s.chDisciplines[8], 1);
             EXPECT_EQ(s.chDisciplines[9], 0);
         }},
        {"a second merits element overwrites its rows only",
         "<merits>" + repeat(merit, 19) + "</merits><merits><merit name=\"N\" value=\"1\"/></merits>",
         [](VampSheetWindow& s) {
             // The second element starts again at row 0 and has one merit, so N replaces the first
             // M while the others stay as the first element left them.
             EXPECT_EQ(field(s, "MeritField", 0)->text(), QStringLiteral("N"));
             EXPECT_EQ(field(s, "MeritField", 1)->text(), QStringLiteral("M"));
         }},
        {"blood potency without children", "<BloodPotency value=\"4\"/>",
         [](VampSheetWindow& s) { EXPECT_EQ(s.chBloodPotency, 4); }},
        {"size after health leaves health alone",
         "<health value=\"7\">" + repeat("<healthbox damage=\"0\"/>", 15) + "</health><size>9</size>",
         [](VampSheetWindow& s) {
             // A size read later does not recompute health, so the stored rating of 7 stands
             // beside a size of 9.
             EXPECT_EQ(s.chHealth, 7);
             EXPECT_EQ(field(s, "SizeField")->text(), QStringLiteral("9"));
         }},
        {"styled without runs: notes unchanged, mentor and extramerits keep their text",
         "<notes styled=\"True\">Lost</notes><mentor styled=\"True\">Kept</mentor><extramerits styled=\"true\">Also kept</extramerits>",
         [](VampSheetWindow& s) {
             // All three fields are marked as styled but hold bare text without runs. Notes stay
             // blank in that case, while the other two fall back to the text.
             EXPECT_EQ(styledField(s, "NotesField")->toPlainText(), QString());
             EXPECT_EQ(styledField(s, "MentorField")->toPlainText(), QStringLiteral("Kept"));
             EXPECT_EQ(styledField(s, "MoreMeritsField")->toPlainText(), QStringLiteral("Also kept"));
         }},
        {"weapon rows: any element name, a row with only a name, none without any cell",
         "<weapons><gun name=\"Pistol\"/><weapon name=\"\" damage=\"\"/><weapon name=\"\" clip=\"6\"/></weapons>",
         [](VampSheetWindow& s) {
             auto* list = s.findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
             // Three elements give two rows, because the middle one has only empty cells. A failed
             // assertion here leaves only this check; the loop below still tests the modified flag
             // and deletes the sheet.
             ASSERT_EQ(list->rowCount(), 2);
             EXPECT_EQ(list->cell(0, 0), QStringLiteral("Pistol"));
             // The third element became row 1, and its clip value belongs in column 4.
             EXPECT_EQ(list->cell(1, 4), QStringLiteral("6"));
         }},
        {"values beyond every range are kept and index nothing",
         "<merits><merit value=\"99999999999\"/></merits><health value=\"-40\">" + repeat("<healthbox damage=\"9\"/>", 15) +
             "</health><humanity value=\"1000\">" + repeat("<derangement/>", 10) + "</humanity><bloodpotency value=\"-3\"/>",
         [](VampSheetWindow& s) {
             // 99999999999 does not fit an int and ends up at the largest one, 2147483647, instead
             // of wrapping round to some other number.
             EXPECT_EQ(s.chMerits[0], 2147483647);
             // Out-of-range numbers are stored unchanged, so code that uses a rating as an index
             // or a count has to check it first.
             EXPECT_EQ(s.chHealth, -40);
             EXPECT_EQ(s.chHealthDamage[14], 9);
             EXPECT_EQ(s.chHumanity, 1000);
         }},
        {"a picture that is no picture: one message, no portrait, the rest read",
         "<picture>bm90IGEgcGljdHVyZQ==</picture><name>Ann</name>",
         [this](VampSheetWindow& s) {
             // The whole list is compared, so a second message would fail as well as a missing
             // one.
             EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Insufficient memory or no picture loaded.")});
             EXPECT_TRUE(s.chPic.isNull());
             EXPECT_EQ(field(s, "NameField")->text(), QStringLiteral("Ann"));
         }},
        {"ratings above the blood-potency cap are lowered, unmodified; experience is copied",
         "<bloodpotency value=\"1\"/><experience>23</experience><attributes>"
         "<mentalattributes intelligence=\"7\" wits=\"2\" resolve=\"5\"/>"
         "<physicalattributes strength=\"6\" dexterity=\"1\" stamina=\"1\"/>"
         "<socialattributes presence=\"1\" manipulation=\"1\" composure=\"1\"/></attributes>",
         [](VampSheetWindow& s) {
             // Blood potency 1 allows at most 5, so intelligence 7 and strength 6 both come down
             // to 5, while wits 2 stays. The check after the table shows that this lowering does
             // not mark the sheet as modified.
             EXPECT_EQ(s.chMentalAttributes[0], 5);
             EXPECT_EQ(s.chMentalAttributes[1], 2);
             EXPECT_EQ(s.chPhysicalAttributes[0], 5);
             // The experience element is shown in a second field too, and reading has to fill that
             // copy.
             EXPECT_EQ(field(s, "ExperienceField2")->text(), QStringLiteral("23"));
         }},
        {"names in any case; the runs only under the exact name",
         "<NAME>Ann</NAME><WEAKNESSES styled=\"True\"><sr b=\"t\">lost</sr></WEAKNESSES>",
         [](VampSheetWindow& s) {
             EXPECT_EQ(s.windowTitle(), QStringLiteral("Vampire: Ann"));
             // The element name is matched without regard to case, but its styled runs are looked
             // up by exact spelling, so the upper-case form leaves the field empty.
             EXPECT_EQ(styledField(s, "WeaknessField")->toPlainText(), QString());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The guarded pointer turns null if the sheet is destroyed during the check, and deleting
        // a null pointer below does no harm.
        QPointer<VampSheetWindow> sheet = openText(character(c.elements));
        // Unlike an assertion inside a check, this one ends the whole test, so the remaining cases
        // do not run.
        ASSERT_FALSE(sheet.isNull());
        c.check(*sheet);
        EXPECT_FALSE(sheet->modified);
        delete sheet.data();
    }
}

// Compares the sheet right after reading with the same sheet after leaving the first page and
// coming back, both by visible controls and by pixels.
TEST_F(VampireReader, AfterReadingTheFirstPageLooksAsAfterAPageSwitch)
{
    VampSheetWindow* sheet = openFile(testsupport::fixture("charfile/vampire-complete.xml"));
    ASSERT_NE(sheet, nullptr);
    auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // A widget counts as visible only if its parents are too, so controls on a page that is not
    // showing drop out of the list.
    const auto shown = [sheet] {
        QStringList names;
        for (QWidget* control : sheet->controls().controls())
            if (control->isVisible())
                names << control->objectName();
        return names;
    };
    // Both records must be taken before the tabs are touched, or the test would compare two states
    // that each follow a switch.
    const QStringList afterReading = shown();
    const QImage before = sheet->grab().toImage();
    // Going to page 1 first makes the return to page 0 a real change.
    tabs->setValue(1);
    tabs->setValue(0);
    EXPECT_EQ(shown(), afterReading);
    // The picture catches what names cannot: a control that is visible in both states but drawn
    // differently.
    EXPECT_EQ(sheet->grab().toImage(), before);
    for (QWidget* control : sheet->controls().controls())
        if (control->isVisible()) {
            EXPECT_LE(tabs->pageOf(control), 1) << qPrintable(control->objectName());
        }
}

TEST_F(VampireReader, AFileThatDoesNotParseOpensNothing)
{
    // The name element is closed by the wrong tag, so parsing fails before there is any document
    // to choose a sheet for.
    EXPECT_EQ(openText("<character><name>Ann</character>"), nullptr);
    const QStringList messages = dialogs().takeMessages();
    // Must hold before messages[0] is read, since the list could be empty.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" At node: ")));
}

// Rules files and the preferences file hold no Vampire element in a form a sheet reads:
// they open nothing, so no sheet is ever bound to them and no save can overwrite them.
TEST_F(VampireReader, RulesFilesAndThePreferencesFileAreNoCharacterFiles)
{
    // The files are listed from the folder beside the test program, so a rules file added there
    // later is covered without a change here.
    QStringList files = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata"))
                            .entryList({QStringLiteral("*.xml")}, QDir::Files);
    // With an empty list the loop below would check no rules file and still pass.
    ASSERT_FALSE(files.isEmpty());
    for (QString& f : files)
        f = QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata/") + f;
    // Added after the loop above, so that the rules folder is not put in front of this path.
    files << testsupport::fixture("data/load/preferences.xml");
    const QList<Data::RecentItem> recentBefore = Data::OpenRecentMenuEntries();
    for (const QString& file : files) {
        SCOPED_TRACE(qPrintable(file));
        // The bytes are kept from before the attempt, to show that a refused file is left exactly
        // as it was.
        const QByteArray before = readFile(file);
        EXPECT_EQ(openFile(file), nullptr);
        EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("This file is not a character file.")});
        EXPECT_EQ(readFile(file), before);
    }
    // Refused files must not enter the recent list or change its order.
    EXPECT_EQ(Data::OpenRecentMenuEntries(), recentBefore);
}
