// Reading a Skinchanger character file into a new sheet, through the document dispatcher.

#include "SkinchangerFileSupport.h"

#include "app/App.h"
#include "data/DataUi.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/MortalDesignFile.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

using namespace skinchangerfiletest;
using testsupport::dialogs;

namespace {

// Wraps the elements in a root whose type names the Skinchanger, so a test writes only the part it
// is about.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"Skinchanger\">" + elements + "</wod_ulm>"; }

// Builds groups with an exact number of children: "<a/>" with 2 gives "<a/><a/>", and 0 gives
// empty text.
QByteArray repeat(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

}  // namespace

using SkinchangerReader = SkinchangerFileTest;

// Follows one fixture file through the whole read: window state first, then ratings, text fields,
// styled fields and lists, and last a save of what was read.
TEST_F(SkinchangerReader, AHandWrittenFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/skinchanger-reader.xml");
    SkinchangerWindow* sheet = openFile(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Skinchanger: Sigrun Hallvard"));
    // The sheet is bound to the absolute path, whatever form the path was opened with.
    EXPECT_EQ(sheet->saveaspath, QFileInfo(path).absoluteFilePath());
    // Filling the controls must not count as an edit by the user.
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    // The file just opened heads the recent list. value(0) gives a default item on an empty list,
    // so a missing entry fails the comparison instead of stopping the program.
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0),
              (Data::RecentItem{QStringLiteral("skinchanger-reader.xml"), QFileInfo(path).absoluteFilePath()}));

    EXPECT_EQ(field(*sheet, "PlayerField")->text(), QStringLiteral("Kit"));
    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Hope"));
    EXPECT_EQ(popup(*sheet, "VicePopup")->currentText(), QStringLiteral("Wrath"));  // "wrath" in the file
    // Three ratings come from the file; the fourth cell of each array is spare and stays 0.
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{2, 3, 2, 0}));
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{3, 2, 4, 0}));
    EXPECT_EQ(sheet->chSocialAttributes, (std::array<int, 4>{1, 2, 3, 0}));
    // A skill element feeds two places: its value goes to the rating array and its text to the
    // field of the same row, both counted from 0.
    EXPECT_EQ(sheet->chMentalSkills[5], 2);
    EXPECT_EQ(field(*sheet, "MentalSkill", 4)->text(), QStringLiteral("Riddles"));
    EXPECT_EQ(field(*sheet, "PhysicalSkill", 0)->text(), QStringLiteral("Cliffs"));
    EXPECT_EQ(field(*sheet, "SocialSkill", 1)->text(), QStringLiteral("To wolves"));
    EXPECT_EQ(sheet->chSocialSkills[7], 3);
    EXPECT_EQ(field(*sheet, "MeritField", 8)->text(), QStringLiteral("Fame"));
    EXPECT_EQ(sheet->chMerits[0], 2);
    // The aspect rows: thieving, talisman, then the others.
    EXPECT_EQ(field(*sheet, "PowerField", 0)->text(), QStringLiteral("Stolen Skin"));
    EXPECT_EQ(field(*sheet, "PowerField", 1)->text(), QStringLiteral("Wolf Pelt"));
    EXPECT_EQ(field(*sheet, "PowerField", 8)->text(), QStringLiteral("Bite"));
    // Names and ratings share the row number: Stolen Skin is row 0 with 3, Wolf Pelt row 1 with 2,
    // Bite row 8 with 2. The tenth cell has no row in the file and stays 0.
    EXPECT_EQ(sheet->chPowers, (std::array<int, 10>{3, 2, 1, 0, 0, 0, 0, 0, 2, 0}));
    EXPECT_EQ(sheet->chHumanity, 6);
    // Derangement fields count from 1, so the last of the ten is index 10, not 9.
    EXPECT_EQ(field(*sheet, "HMField", 3)->text(), QStringLiteral("Fear of iron"));
    EXPECT_EQ(field(*sheet, "HMField", 10)->text(), QStringLiteral("Top rung"));
    // Size 6 with Stamina 4 would be 10: the file's health stands, and a damage of 7 is kept.
    EXPECT_EQ(field(*sheet, "SizeField")->text(), QStringLiteral("6"));
    EXPECT_EQ(sheet->chHealth, 9);
    EXPECT_EQ(sheet->chHealthDamage[0], 2);
    EXPECT_EQ(sheet->chHealthDamage[14], 7);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[0]);
    // "true", "TRUE", "yes", "False", "True", "tRuE".
    EXPECT_EQ(sheet->chEssenceSpent, (std::array<bool, 7>{true, true, false, false, true, true, false}));
    // One experience value has to show in both fields.
    EXPECT_EQ(field(*sheet, "ExperienceField")->text(), QStringLiteral("7"));
    EXPECT_EQ(field(*sheet, "ExperienceField2")->text(), QStringLiteral("7"));
    EXPECT_EQ(field(*sheet, "ArmorField")->text(), QStringLiteral("1/1"));
    EXPECT_EQ(field(*sheet, "DoBField")->text(), QStringLiteral("9 March 1992"));

    // Both styled flaws give the runs of both, each time one is read.
    EXPECT_EQ(styledField(*sheet, "FlawField")->toPlainText(), QStringLiteral("Hunted Moon-struck"));
    EXPECT_EQ(styledField(*sheet, "LanguageField")->toPlainText(), QStringLiteral("Norwegian, Sami"));
    EXPECT_EQ(styledField(*sheet, "HistoryField")->toPlainText(), QStringLiteral("Took the pelt."));
    // Plain text can't show lost formatting, so the first run of the first paragraph is checked
    // for its italics.
    EXPECT_TRUE(styledField(*sheet, "HistoryField")->document()->begin().begin().fragment().charFormat().fontItalic());
    // Styled without runs: the field stays as it was, empty.
    EXPECT_TRUE(styledField(*sheet, "NotesField")->toPlainText().isEmpty());

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    // Fatal, because the cells read below need both rows to exist.
    ASSERT_EQ(weapons->rowCount(), 2);
    EXPECT_EQ(weapons->cell(0, 0), QStringLiteral("Seax"));
    // A row without a name keeps its other cells.
    EXPECT_EQ(weapons->cell(1, 0), QString());
    // The filled cells stay in their own columns; the missing name must not shift them to the
    // left.
    EXPECT_EQ(weapons->cell(1, 2), QStringLiteral("20/40/80"));
    EXPECT_EQ(weapons->cell(1, 8), QStringLiteral("Unnamed bow"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    ASSERT_EQ(armor->rowCount(), 1);
    EXPECT_EQ(armor->cell(0, 6), QStringLiteral("Smells of the den"));

    // The damage of 7 is drawn as no picture and saved back as read.
    EXPECT_TRUE(fileText(sheet->ExportXML(false)).contains("<healthbox damage=\"7\"/>\n     </health>"));
}

// A group is read only when it has at least its full number of children: 6 essence boxes, 10
// derangements, 24 skills, 9 powers or 15 health boxes. One fewer leaves all of its controls as
// they were, the group's own value included; children past the full number have no effect.
TEST_F(SkinchangerReader, GroupsOneChildShortAreSkippedWholeAndExtraChildrenIgnored)
{
    // The title for failure messages, the elements to put inside the root, and the checks to run
    // on the sheet read from them.
    struct Case {
        const char* what;
        QByteArray elements;
        std::function<void(SkinchangerWindow&)> check;
    };
    // Short groups are checked against the blank sheet's zeros and empty fields. Long groups check
    // the last row that is read and, where the array has a spare cell, that the cell after it is
    // still untouched: with 20 health boxes index 14 holds 3 and index 15 holds 0.
    const Case cases[] = {
        {"essence with 5 boxes", "<essence>" + repeat("<essencespent value=\"True\"/>", 5) + "</essence>",
         [](SkinchangerWindow& s) { EXPECT_EQ(s.chEssenceSpent, (std::array<bool, 7>{})); }},
        {"essence with 8 boxes: six read, the spare cell kept",
         "<essence>" + repeat("<essencespent value=\"True\"/>", 8) + "</essence>",
         [](SkinchangerWindow& s) { EXPECT_TRUE(s.chEssenceSpent[5]); EXPECT_FALSE(s.chEssenceSpent[6]); }},
        {"morality with 9 derangements, its value too",
         "<morality value=\"8\">" + repeat("<derangement>d</derangement>", 9) + "</morality>",
         [](SkinchangerWindow& s) { EXPECT_EQ(s.chHumanity, 0); EXPECT_TRUE(field(s, "HMField", 1)->text().isEmpty()); }},
        {"morality with 12 derangements", "<morality value=\"8\">" + repeat("<derangement>d</derangement>", 12) + "</morality>",
         [](SkinchangerWindow& s) { EXPECT_EQ(s.chHumanity, 8); EXPECT_EQ(field(s, "HMField", 10)->text(), "d"); }},
        {"skills with 23 rows", "<skills>" + repeat("<mentalskill value=\"2\">x</mentalskill>", 23) + "</skills>",
         [](SkinchangerWindow& s) { EXPECT_EQ(s.chMentalSkills[0], 0); EXPECT_TRUE(field(s, "MentalSkill", 0)->text().isEmpty()); }},
        {"powers with 8 rows", "<powers>" + repeat("<power name=\"Swift\" value=\"2\"/>", 8) + "</powers>",
         [](SkinchangerWindow& s) { EXPECT_TRUE(field(s, "PowerField", 0)->text().isEmpty()); EXPECT_EQ(s.chPowers[0], 0); }},
        {"powers with 12 rows", "<powers>" + repeat("<power name=\"Swift\" value=\"2\"/>", 12) + "</powers>",
         [](SkinchangerWindow& s) { EXPECT_EQ(field(s, "PowerField", 8)->text(), "Swift"); EXPECT_EQ(s.chPowers[9], 0); }},
        {"health with 14 boxes", "<health value=\"7\">" + repeat("<healthbox damage=\"3\"/>", 14) + "</health>",
         [](SkinchangerWindow& s) { EXPECT_EQ(s.chHealth, 0); EXPECT_EQ(s.chHealthDamage[0], 0); }},
        {"health with 20 boxes", "<health value=\"7\">" + repeat("<healthbox damage=\"3\"/>", 20) + "</health>",
         [](SkinchangerWindow& s) { EXPECT_EQ(s.chHealthDamage[14], 3); EXPECT_EQ(s.chHealthDamage[15], 0); }},
        {"a virtue in another case chooses its row; a vice no row lists is kept as a row of its own",
         "<virtue>HOPE</virtue><vice>Wrath </vice>",
         [](SkinchangerWindow& s) { EXPECT_EQ(popup(s, "VirtuePopup")->currentText(), "Hope");
                                    // The trailing space makes this a different text from the
                                    // listed Wrath, so the match ignores case but does not trim.
                                    QComboBox* vice = popup(s, "VicePopup");
                                    EXPECT_EQ(vice->currentText(), "Wrath ");
                                    // The unlisted text is added after the existing rows, and the
                                    // save below must write it back with its space.
                                    EXPECT_EQ(vice->currentIndex(), vice->count() - 1);
                                    EXPECT_TRUE(fileText(s.ExportXML(false)).contains("<vice>Wrath </vice>")); }},
        {"no size keeps the form's 5; Health stays the file's",
         "<health value=\"3\">" + repeat("<healthbox damage=\"0\"/>", 15) + "</health>",
         [](SkinchangerWindow& s) { EXPECT_EQ(field(s, "SizeField")->text(), "5"); EXPECT_EQ(s.chHealth, 3); }},
        {"history and notes are plain elements like the others: no styled pre-fill",
         "<history styled=\"True\">Typed once</history><notes>Plain notes</notes>",
         [](SkinchangerWindow& s) { EXPECT_TRUE(styledField(s, "HistoryField")->toPlainText().isEmpty());
                                    // Text without the styled mark is taken as it is, while the
                                    // marked history above has no runs and so gives nothing, not
                                    // even its bare text.
                                    EXPECT_EQ(styledField(s, "NotesField")->toPlainText(), "Plain notes"); }},
    };
    for (const Case& c : cases) {
        // Names the case in any failure below, since the checks share the same lines.
        SCOPED_TRACE(c.what);
        QPointer<SkinchangerWindow> sheet = openText(character(c.elements));
        // Fatal: a case that opens no sheet ends the test, and the cases after it do not run.
        ASSERT_FALSE(sheet.isNull());
        EXPECT_FALSE(sheet->modified);
        c.check(*sheet);
        // Closes the case's sheet so that windows don't pile up over the loop.
        delete sheet.data();
    }
}

// The name element is still open when the root closes, so parsing fails before there is a document
// to read. One message appears, and the recent list stays as it was.
TEST_F(SkinchangerReader, AMalformedFileShowsTheParserMessageAndLeavesNoWindow)
{
    const QList<Data::RecentItem> recentBefore = Data::OpenRecentMenuEntries();
    EXPECT_EQ(openText("<wod_ulm type=\"Skinchanger\"><name>Sigrun</wod_ulm>"), nullptr);
    const QStringList messages = dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" At node: ")));
    EXPECT_EQ(Data::OpenRecentMenuEntries(), recentBefore);
}

// Calls the reader directly with a layout built here, so that an exception comes at a known place
// after some elements have been read. The reader has to show the error, return null, dispose of
// the sheet it was given and leave the recent list alone.
TEST_F(SkinchangerReader, AReadThatFailsPartWayClosesTheHalfFilledSheet)
{
    const QList<Data::RecentItem> recentBefore = Data::OpenRecentMenuEntries();
    // QPointer turns null when the sheet is deleted, which is what the test checks at the end.
    QPointer<SkinchangerWindow> sheet = loadingSheet();
    sheets::file::MortalDesignFile layout;
    layout.type = QStringLiteral("Skinchanger");
    layout.traits = &sheet->traitEditor;
    layout.powers = sheet->chPowers;
    // An element whose reading meets an XML error, after the aspects and before the player.
    layout.afterWillpower = {sheets::file::FileElement(
        QStringLiteral("broken"), {}, [](const xml::XmlDocument&) {
            // The branch itself is made without trouble; the exception comes only when its node is
            // read.
            return charfile::Branch{QStringLiteral("broken"), charfile::Entry::List, 0, [](const xml::XmlNode&) {
                                        throw xml::XmlException(QStringLiteral("Broken element"), QStringLiteral("broken"), 1);
                                    }};
        })};
    // Nine powers make a full group, so the aspects are not skipped and the sheet is partly filled
    // when the broken element is reached.
    const xml::DocPtr doc = xml::XmlDocument::parseText(
        character("<name>Sigrun</name><powers>" + repeat("<power name=\"Swift\" value=\"1\"/>", 9) +
                  "</powers><broken><x/></broken><player>Kit</player>"),
        xml::Whitespace::DropFormatting);
    EXPECT_EQ(sheets::file::readMortalDesign(*sheet, layout, doc, QStringLiteral("/tmp/broken.xml")), nullptr);
    // The closed sheet is deleted by a posted event. No event loop runs here, so without this call
    // the pointer below would still be set.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The message is put together from the three arguments of the exception: its text, the node
    // name and the number 1.
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Broken element\n At node: broken on: 1")});
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(Data::OpenRecentMenuEntries(), recentBefore);
}

// A root with no elements is still a valid character: the read succeeds, and the sheet is shown,
// locked and tied to its path like a full one.
TEST_F(SkinchangerReader, AnEmptyRootGivesABoundLockedSheet)
{
    SkinchangerWindow* sheet = openText(character(""));
    ASSERT_NE(sheet, nullptr);
    // With no name in the file, the title ends after the colon and space.
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Skinchanger: "));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->modified);
    EXPECT_FALSE(sheet->saveaspath.isEmpty());
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    // A sheet made for loading: no new-character Essence.
    EXPECT_EQ(sheet->chEssenceSpent, (std::array<bool, 7>{}));
}

// The reader must leave the first page in the same state as the tab panel does. Otherwise controls
// of other pages could show until the user first changes the page.
TEST_F(SkinchangerReader, AfterReadingTheFirstPageLooksAsAfterAPageSwitch)
{
    SkinchangerWindow* sheet = openFile(testsupport::fixture("charfile/skinchanger-complete.xml"));
    ASSERT_NE(sheet, nullptr);
    auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // Lists visible controls in the order the sheet keeps them, so two lists are equal only if the
    // same controls show.
    const auto shown = [sheet] {
        QStringList names;
        for (QWidget* control : sheet->controls().controls())
            if (control->isVisible())
                names << control->objectName();
        return names;
    };
    const QStringList afterReading = shown();
    // Taken before the tabs are touched, as the switch may repair what the read left wrong.
    const QImage before = sheet->grab().toImage();
    // Goes to another page and back, because setting the page already shown might change nothing.
    tabs->setValue(1);
    tabs->setValue(0);
    EXPECT_EQ(shown(), afterReading);
    // The names say which control differs; the pictures also catch a change in how a visible
    // control is drawn.
    EXPECT_EQ(sheet->grab().toImage(), before);
    for (QWidget* control : sheet->controls().controls())
        if (control->isVisible()) {
            // With the panel at 0, a visible control may report page 1 at most; a higher number
            // means that one from a later page is showing.
            EXPECT_LE(tabs->pageOf(control), 1) << qPrintable(control->objectName());
        }
}
