// Reading a Ghoul character file into a new sheet, through the document dispatcher.

#include "GhoulFileSupport.h"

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

using namespace ghoultest;
using testsupport::dialogs;

namespace {

// The type attribute on the root marks the text as a Ghoul character, so a case need give just the
// child elements it is about.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"Ghoul\">" + elements + "</wod_ulm>"; }

// Joins the copies with nothing between them, so the number of children in a group is exactly the
// count asked for; zero gives an empty array.
QByteArray repeat(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

// Walks the text fragments of the first paragraph and gives up at the first one that is not
// italic. Later paragraphs are not looked at, so it suits single-paragraph fields.
bool italicThroughout(QTextEdit* field)
{
    const QTextBlock block = field->document()->begin();
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (!it.fragment().charFormat().fontItalic())
            return false;
    // An empty paragraph has no fragment to fail the loop, so without this test a field that was
    // left blank would count as italic.
    return block.begin() != block.end();
}

}  // namespace

using GhoulReader = GhoulFileTest;

TEST_F(GhoulReader, AHandWrittenFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/ghoul-reader.xml");
    // The sheet comes from the dispatcher, so this also checks that the file's type leads to a
    // Ghoul window and not another sheet.
    GhoulSheetWindow* sheet = openFile(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Ghoul: Tobias Wren"));
    // The sheet is bound to the absolute path, whatever form the path was opened with. The recent
    // files entry below must hold the same one.
    EXPECT_EQ(sheet->saveaspath, QFileInfo(path).absoluteFilePath());
    // Filling the controls changes them just as typing would, yet a freshly read sheet must not
    // count as edited.
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    // The newest file comes first. On an empty list value(0) gives a default item, so a missing
    // entry fails the comparison instead of reading past the end.
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0),
              (Data::RecentItem{QStringLiteral("ghoul-reader.xml"), QFileInfo(path).absoluteFilePath()}));

    EXPECT_EQ(field(*sheet, "PlayerField")->text(), QStringLiteral("Kit"));
    EXPECT_EQ(field(*sheet, "RegnantField")->text(), QStringLiteral("Ilse Marrow"));
    EXPECT_EQ(popup(*sheet, "ClanPopup")->currentText(), QStringLiteral("Ventrue"));  // "ventrue" in the file
    EXPECT_EQ(popup(*sheet, "VicePopup")->currentText(), QStringLiteral("Greed"));
    QComboBox* covenant = popup(*sheet, "CovenantCombo");
    EXPECT_EQ(covenant->currentText(), QStringLiteral("The Tollkeepers"));
    EXPECT_EQ(covenant->currentIndex(), covenant->count() - 1);  // a row of its own, chosen

    // Each group has three attributes in an array of four; the fourth cell stays 0.
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{3, 2, 4, 0}));
    EXPECT_EQ(sheet->chSocialAttributes, (std::array<int, 4>{1, 2, 3, 0}));
    EXPECT_EQ(sheet->chMentalSkills[6], 1);
    EXPECT_EQ(field(*sheet, "MentalSkill", 6)->text(), QStringLiteral("Local"));
    EXPECT_EQ(field(*sheet, "SocialSkill", 7)->text(), QStringLiteral("Lying for her"));
    EXPECT_EQ(sheet->chSocialSkills[7], 3);
    EXPECT_EQ(field(*sheet, "MeritField", 8)->text(), QStringLiteral("Fast Reflexes"));
    EXPECT_EQ(sheet->chMerits[8], 2);
    // The name is checked in row 1 and the rating below in row 0, so these two lines are about
    // different powers.
    EXPECT_EQ(field(*sheet, "PowerField", 1)->text(), QStringLiteral("Resilience"));
    EXPECT_EQ(sheet->chPowers[0], 1);
    EXPECT_EQ(sheet->chHumanity, 6);
    EXPECT_EQ(field(*sheet, "HMField", 3)->text(), QStringLiteral("Vitae craving"));
    EXPECT_EQ(field(*sheet, "HMField", 10)->text(), QStringLiteral("Top of the ladder"));
    // Size 6 with Stamina 4 would be 10: the file's health stands.
    EXPECT_EQ(field(*sheet, "SizeField")->text(), QStringLiteral("6"));
    EXPECT_EQ(sheet->chHealth, 9);
    EXPECT_EQ(sheet->chHealthDamage[0], 2);
    // Cell 14 is the fifteenth health box and the last one a file fills, as the case with 20 boxes
    // below shows. The damage number is kept just as it is read.
    EXPECT_EQ(sheet->chHealthDamage[14], 7);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[0]);
    // "true", "TRUE", "False", ..., "True" at box 40.
    EXPECT_TRUE(sheet->chVitaeSpent[0]);
    // The word is matched without regard to case: "TRUE" counts like "True".
    EXPECT_TRUE(sheet->chVitaeSpent[1]);
    EXPECT_FALSE(sheet->chVitaeSpent[2]);
    EXPECT_TRUE(sheet->chVitaeSpent[40]);
    // A file has 100 boxes, cells 0 to 99. Cell 100 is an extra one at the end that reading leaves
    // false.
    EXPECT_FALSE(sheet->chVitaeSpent[100]);
    EXPECT_EQ(field(*sheet, "ExperienceField")->text(), QStringLiteral("7"));
    EXPECT_EQ(field(*sheet, "ExperienceField2")->text(), QStringLiteral("7"));
    EXPECT_EQ(field(*sheet, "DoBField")->text(), QStringLiteral("2 April 1981"));

    EXPECT_EQ(styledField(*sheet, "FlawField")->toPlainText(), QStringLiteral("Addicted"));
    EXPECT_EQ(styledField(*sheet, "LanguageField")->toPlainText(), QStringLiteral("English, Dutch"));
    EXPECT_TRUE(italicThroughout(styledField(*sheet, "HistoryField")));
    EXPECT_EQ(styledField(*sheet, "HistoryField")->toPlainText(), QStringLiteral("Drove for the family."));
    // Styled without runs: notes keep the element's text, every other field stays empty.
    EXPECT_EQ(styledField(*sheet, "NotesField")->toPlainText(), QStringLiteral("Owes Ilse everything"));
    EXPECT_TRUE(styledField(*sheet, "ResourcesField")->toPlainText().isEmpty());

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    // An assertion that ends the test, because the cell checks below need both rows to exist.
    ASSERT_EQ(weapons->rowCount(), 2);
    EXPECT_EQ(weapons->cell(0, 0), QStringLiteral("Tyre iron"));
    // A row without a name keeps its other cells.
    EXPECT_EQ(weapons->cell(1, 0), QString());
    EXPECT_EQ(weapons->cell(1, 2), QStringLiteral("20/40/80"));
    EXPECT_EQ(weapons->cell(1, 8), QStringLiteral("Unnamed revolver"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    ASSERT_EQ(armor->rowCount(), 1);
    EXPECT_EQ(armor->cell(0, 6), QStringLiteral("Worn always"));
}

// Each case opens a tiny character and checks one rule of the reader. A group with too few
// children leaves its controls as a blank sheet has them, even if the children it does have are
// good; a group with too many is read up to its size and the rest is ignored.
TEST_F(GhoulReader, GroupsOneChildShortAreSkippedWholeAndExtraChildrenIgnored)
{
    const QByteArray vitae100 = repeat("<vitaespent checked=\"True\"/>", 100);
    struct Case {
        const char* what;
        QByteArray elements;
        // Gets the sheet read from the elements and makes its own expectations on it.
        std::function<void(GhoulSheetWindow&)> check;
    };
    // The counts sit on both sides of each group's size. Skills need 24 rows, three groups of
    // eight, so 23 are skipped while 30 fill social cell 7 and leave cell 8 at 0. Powers need
    // nine: 8 leave row 0 empty, 12 fill row 8 but not row 9. In the last case the attribute
    // groups are called a, b and c, and Stamina still arrives in the physical array, so position
    // and not the tag name picks the group.
    const Case cases[] = {
        {"vitae with 99 boxes", "<vitae>" + repeat("<vitaespent checked=\"True\"/>", 99) + "</vitae>",
         [](GhoulSheetWindow& s) { EXPECT_FALSE(s.chVitaeSpent[0]); }},
        {"vitae with 101 boxes: the hundredth read, the last cell kept",
         "<vitae>" + vitae100 + "<vitaespent checked=\"True\"/></vitae>",
         [](GhoulSheetWindow& s) { EXPECT_TRUE(s.chVitaeSpent[99]); EXPECT_FALSE(s.chVitaeSpent[100]); }},
        {"skills with 23 rows", "<skills>" + repeat("<mentalskill value=\"2\">x</mentalskill>", 23) + "</skills>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(s.chMentalSkills[0], 0); EXPECT_TRUE(field(s, "MentalSkill", 0)->text().isEmpty()); }},
        {"skills with 30 rows", "<skills>" + repeat("<socialskill value=\"2\">x</socialskill>", 30) + "</skills>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(s.chSocialSkills[7], 2); EXPECT_EQ(s.chSocialSkills[8], 0); }},
        {"powers with 8 rows", "<powers>" + repeat("<power name=\"Vigor\" value=\"2\"/>", 8) + "</powers>",
         [](GhoulSheetWindow& s) { EXPECT_TRUE(field(s, "PowerField", 0)->text().isEmpty()); EXPECT_EQ(s.chPowers[0], 0); }},
        {"powers with 12 rows", "<powers>" + repeat("<power name=\"Vigor\" value=\"2\"/>", 12) + "</powers>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(field(s, "PowerField", 8)->text(), "Vigor"); EXPECT_EQ(s.chPowers[9], 0); }},
        {"morality with 9 derangements, its value too",
         "<morality value=\"8\">" + repeat("<derangement>d</derangement>", 9) + "</morality>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(s.chHumanity, 0); EXPECT_TRUE(field(s, "HMField", 1)->text().isEmpty()); }},
        {"health with 20 boxes", "<health value=\"7\">" + repeat("<healthbox damage=\"3\"/>", 20) + "</health>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(s.chHealthDamage[14], 3); EXPECT_EQ(s.chHealthDamage[15], 0); }},
        {"a second covenant that is no row is dropped; a clan no row names is kept as a row",
         "<covenant>Tollkeepers</covenant><covenant>Wardens</covenant><clan>Lasombra</clan>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(popup(s, "CovenantCombo")->currentText(), "Tollkeepers");
                                   EXPECT_EQ(popup(s, "ClanPopup")->currentText(), "Lasombra"); }},
        {"a covenant that is a row in another case chooses the row", "<covenant>invictus</covenant><regnant></regnant>",
         [](GhoulSheetWindow& s) { QComboBox* c = popup(s, "CovenantCombo"); EXPECT_EQ(c->currentText(), "Invictus");
                                   // This search ignores case and returns the first match. Had
                                   // "invictus" been added as a second row and chosen, the search
                                   // would still find the earlier "Invictus" and the two indexes
                                   // would differ.
                                   EXPECT_EQ(c->findText("invictus", Qt::MatchFixedString), c->currentIndex());
                                   EXPECT_TRUE(field(s, "RegnantField")->text().isEmpty()); }},
        {"a value of blanks is kept as blanks", "<concept>   </concept><derangementsinfo>  </derangementsinfo>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(field(s, "ConceptField")->text(), "   ");
                                   // The plain field and the styled field are both checked,
                                   // because blanks could be lost in either one.
                                   EXPECT_EQ(styledField(s, "DerangementField")->toPlainText(), "  "); }},
        {"an empty size keeps the layout's 5; Stamina 500 is kept",
         "<size></size><attributes><a/><b stamina=\"500\"/><c/></attributes>",
         [](GhoulSheetWindow& s) { EXPECT_EQ(field(s, "SizeField")->text(), "5"); EXPECT_EQ(s.chPhysicalAttributes[2], 500);
                                   // Stamina decides how many vitae boxes are drawn, and 500 is
                                   // far more than the 100 a file holds. The canvas must still get
                                   // its picture, and the export below must give the number back
                                   // unclipped.
                                   EXPECT_FALSE(s.findControl<platform::Canvas>("VitaeCanvas")->backdrop().isNull());
                                   EXPECT_TRUE(fileText(s.ExportXML(false)).contains("stamina=\"500\"")); }},
    };
    for (const Case& c : cases) {
        // Puts the case's description into any failure message, since the checks share one loop.
        SCOPED_TRACE(c.what);
        // The guarded pointer becomes null if the window is destroyed, so the next line catches
        // both a failed open and a sheet that closed itself.
        QPointer<GhoulSheetWindow> sheet = openText(character(c.elements));
        ASSERT_FALSE(sheet.isNull());
        EXPECT_FALSE(sheet->modified);
        c.check(*sheet);
        // Deleted at once and not left to the event loop, so the next case starts without this
        // window.
        delete sheet.data();
    }
}

TEST_F(GhoulReader, AMalformedFileShowsTheParserMessageAndLeavesNoWindow)
{
    // The name element is still open when the root's end tag comes, so the text is not well formed
    // and the dispatcher must return no sheet.
    EXPECT_EQ(openText("<wod_ulm type=\"Ghoul\"><name>Ann</wod_ulm>"), nullptr);
    const QStringList messages = dialogs().takeMessages();
    // Exactly one message is expected, and the test stops here otherwise, because the next line
    // reads the first.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" At node: ")));
}

// Here the XML is well formed and the failure comes from an element's own reader, after a sheet
// already exists. The reader must then show the error, close that sheet and return null, and must
// leave the recent files alone.
TEST_F(GhoulReader, AReadThatFailsPartWayClosesTheHalfFilledSheet)
{
    const QList<Data::RecentItem> recentBefore = Data::OpenRecentMenuEntries();
    QPointer<GhoulSheetWindow> sheet = loadingSheet();
    // A small layout made by hand, so that an element that fails can be put among the ordinary
    // ones. Its traits and powers point into the sheet, which must therefore outlive the read.
    sheets::file::MortalDesignFile layout;
    layout.type = QStringLiteral("Ghoul");
    layout.traits = &sheet->traitEditor;
    layout.powers = sheet->chPowers;
    layout.beforeWillpower = {sheets::file::FileElement(
        QStringLiteral("broken"), {}, [](const xml::XmlDocument&) {
            return charfile::Branch{QStringLiteral("broken"), charfile::Entry::List, 0, [](const xml::XmlNode&) {
                                        // Raised while the children of the broken element are
                                        // read; the x element in the text below is there to be
                                        // that child.
                                        throw xml::XmlException(QStringLiteral("Broken element"), QStringLiteral("broken"), 1);
                                    }};
        })};
    // Nine powers make a complete group, so it is not skipped for being short. The broken element
    // stands between good ones, with the player after it.
    const xml::DocPtr doc = xml::XmlDocument::parseText(
        character("<name>Ann</name><powers>" + repeat("<power name=\"Vigor\" value=\"1\"/>", 9) +
                  "</powers><broken><x/></broken><player>Jo</player>"),
        xml::Whitespace::DropFormatting);
    EXPECT_EQ(sheets::file::readMortalDesign(*sheet, layout, doc, QStringLiteral("/tmp/broken.xml")), nullptr);
    // A window closed through deferred deletion stays alive until its event is delivered, and no
    // event loop runs here. Without this call the null check below could look too early.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The message is put together from the exception: its text, then the node name, then the line
    // number, here 1.
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Broken element\n At node: broken on: 1")});
    EXPECT_TRUE(sheet.isNull());
    // A file that could not be read must not be offered again in the menu.
    EXPECT_EQ(Data::OpenRecentMenuEntries(), recentBefore);
}

// Reading fills the controls without a page switch, so the visible controls and the picture are
// taken first and compared with those after going to the second page and back.
TEST_F(GhoulReader, AfterReadingTheFirstPageLooksAsAfterAPageSwitch)
{
    GhoulSheetWindow* sheet = openFile(testsupport::fixture("charfile/ghoul-complete.xml"));
    ASSERT_NE(sheet, nullptr);
    auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // Names the controls visible right now, in the sheet's own order, so two calls can be compared
    // as lists.
    const auto shown = [sheet] {
        QStringList names;
        for (QWidget* control : sheet->controls().controls())
            if (control->isVisible())
                names << control->objectName();
        return names;
    };
    const QStringList afterReading = shown();
    const QImage before = sheet->grab().toImage();
    // The panel counts its pages from 0 here, so this goes to the second page and the next line
    // returns to the first.
    tabs->setValue(1);
    tabs->setValue(0);
    EXPECT_EQ(shown(), afterReading);
    EXPECT_EQ(sheet->grab().toImage(), before);
    for (QWidget* control : sheet->controls().controls())
        if (control->isVisible()) {
            // pageOf counts from 1, unlike the panel's value, so a visible control that belongs to
            // page 2 or later fails here.
            EXPECT_LE(tabs->pageOf(control), 1) << qPrintable(control->objectName());
        }
}
