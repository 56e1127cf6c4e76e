// Reading a mortal character file into a new sheet, through the document dispatcher.

#include "MortalFileSupport.h"

#include "data/DataUi.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>

using namespace mortaltest;
using testsupport::dialogs;

namespace {

// Supplies the root element, so callers write only its children.
QByteArray character(const QByteArray& elements) { return "<wod_ulm type=\"WoD\">" + elements + "</wod_ulm>"; }

QByteArray repeat(const QByteArray& element, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += element;
    return out;
}

// Formats of each character of a styled field, as (text, bold, italic, underline, family).
QStringList runsOf(QTextEdit* field)
{
    QStringList out;
    // Paragraph ends leave no mark in the result: the runs of the next block simply follow. Tests
    // that care about line breaks check toPlainText() as well.
    for (QTextBlock b = field->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // Qt joins neighbouring characters of equal format into one fragment, so an entry is a
            // stretch of like text and not necessarily one element of the file.
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            // A bold run reads "Nightmares|b" and an unformatted one "Limp|"; a format that is off
            // adds no letter, and those that are on come in the order b, i, u.
            out << QStringLiteral("%1|%2%3%4").arg(f.text()).arg(c.fontWeight() >= QFont::Bold ? "b" : "")
                       .arg(c.fontItalic() ? "i" : "").arg(c.fontUnderline() ? "u" : "");
        }
    return out;
}

}  // namespace

using MortalReader = MortalFileTest;

TEST_F(MortalReader, AHandWrittenFileFillsTheRightControls)
{
    const QString path = testsupport::fixture("charfile/margit.xml");
    WodSheetWindow* sheet = openFile(path);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Mortal: Margit Olsen"));
    EXPECT_EQ(sheet->saveaspath, QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(sheet->findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0), (Data::RecentItem{QStringLiteral("margit.xml"), QFileInfo(path).absoluteFilePath()}));

    EXPECT_EQ(field(*sheet, "ConceptField")->text(), QStringLiteral("Night-shift paramedic"));
    EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Charity"));  // "charity" in the file
    EXPECT_EQ(popup(*sheet, "VicePopup")->currentText(), QStringLiteral("Wrath"));
    // The arrays have four entries for three attributes, and the last one is expected to stay 0.
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{2, 3, 2, 0}));
    EXPECT_EQ(sheet->chSocialAttributes, (std::array<int, 4>{2, 1, 3, 0}));
    EXPECT_EQ(sheet->chMentalSkills[4], 3);
    EXPECT_EQ(field(*sheet, "MentalSkill", 4)->text(), QStringLiteral("Trauma care, Pharmacology"));
    // Setting a long text would otherwise leave the cursor, and with it the visible part, at the
    // end.
    EXPECT_EQ(field(*sheet, "MentalSkill", 4)->cursorPosition(), 0) << "a text wider than its field shows its beginning";
    EXPECT_EQ(field(*sheet, "PhysicalSkill", 2)->text(), QStringLiteral("Ambulance"));
    EXPECT_EQ(field(*sheet, "SocialSkill", 1)->text(), QStringLiteral("Calming victims"));
    EXPECT_EQ(field(*sheet, "MeritField", 1)->text(), QStringLiteral("Contacts \"Police\" & Fire"));
    EXPECT_EQ(sheet->chMerits[0], 2);
    EXPECT_EQ(field(*sheet, "PowerField", 0)->text(), QStringLiteral("Aura Reading"));
    EXPECT_EQ(sheet->chHumanity, 6);
    EXPECT_EQ(field(*sheet, "HMField", 5)->text(), QStringLiteral("Insomnia"));  // first derangement is level 1
    EXPECT_EQ(field(*sheet, "HMField", 10)->text(), QStringLiteral("Top level"));
    EXPECT_EQ(sheet->chHealth, 8);
    // Only the first four boxes are compared, the fourth being the first undamaged one; the array
    // itself is longer.
    EXPECT_EQ((std::vector<int>(sheet->chHealthDamage.begin(), sheet->chHealthDamage.begin() + 4)), (std::vector<int>{2, 1, 1, 0}));
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[0] && sheet->chWillpowerSpent[1] && !sheet->chWillpowerSpent[2]);
    EXPECT_EQ(field(*sheet, "ArmorField")->text(), QStringLiteral("1/0"));
    EXPECT_EQ(field(*sheet, "ExperienceField")->text(), QStringLiteral("12"));
    EXPECT_EQ(field(*sheet, "SpentExperienceField")->text(), QStringLiteral("35"));
    EXPECT_EQ(field(*sheet, "DoBField")->text(), QStringLiteral("3 March 1990"));

    // Three runs over two paragraphs: "Limp" stands on the second line, which only the plain-text
    // check below can show.
    EXPECT_EQ(runsOf(styledField(*sheet, "FlawField")), (QStringList{"Nightmares|b", " (recurring)|", "Limp|"}));
    EXPECT_EQ(styledField(*sheet, "FlawField")->toPlainText(), QStringLiteral("Nightmares (recurring)\nLimp"));
    EXPECT_EQ(runsOf(styledField(*sheet, "LanguageField")), (QStringList{"Norwegian|i", ", |", "English|u"}));
    EXPECT_EQ(styledField(*sheet, "NotesField")->toPlainText(), QStringLiteral("Odd calls."));  // styled="TRUE"
    EXPECT_EQ(styledField(*sheet, "HistoryField")->toPlainText(), QStringLiteral("Grew up in Tromsø."));  // plain
    EXPECT_TRUE(styledField(*sheet, "MentorField")->toPlainText().isEmpty());

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    ASSERT_EQ(weapons->rowCount(), 2);
    EXPECT_EQ(weapons->cell(0, 0), QStringLiteral("Trauma shears"));
    // A row without a name keeps its other cells.
    EXPECT_EQ(weapons->cell(1, 0), QString());
    EXPECT_EQ(weapons->cell(1, 2), QStringLiteral("10/20/40"));
    EXPECT_EQ(weapons->cell(1, 8), QStringLiteral("Unnamed flare pistol"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    ASSERT_EQ(armor->rowCount(), 1);
    EXPECT_EQ(armor->cell(0, 6), QStringLiteral("Visible at night"));
    EXPECT_FALSE(sheet->chPic.isNull());
}

// Reading fills the controls of every page and shows none of them: only the tab panel shows
// a page's controls (the History and Notes fields once lay over the Attributes page).
TEST_F(MortalReader, ACompleteFileShowsOnlyTheSelectedPagesControls)
{
    // margit.xml with every styled field holding runs, the History too.
    QString text = QString::fromUtf8(readFile(testsupport::fixture("charfile/margit.xml")));
    // This is the opening tag alone; each replacement below adds the text and the closing tag.
    const QString run = QStringLiteral("<sr b=\"t\" i=\"f\" u=\"f\" f=\"Liberation Sans\" c=\"#000000\" cd=\"0 0 0\" s=\"12\">");
    // The backreference requires the closing tag to match the opening one, so only empty styled
    // elements are filled. An empty "allies" element, for instance, would get a run with the text
    // "Filled allies".
    text.replace(QRegularExpression(QStringLiteral("<(\\w+) styled=\"True\"></\\1>")),
                 QStringLiteral("<\\1 styled=\"True\">") + run + QStringLiteral("Filled \\1</sr></\\1>"));
    // The history is plain and not empty in the fixture, so the pattern above passes it by and it
    // is made styled here.
    text.replace(QStringLiteral("<history>Grew up in Tromsø.</history>"),
                 QStringLiteral("<history styled=\"True\">") + run + QStringLiteral("Grew up in Tromsø.</sr></history>"));
    QPointer<WodSheetWindow> sheet = openText(text.toUtf8());
    ASSERT_FALSE(sheet.isNull());
    int styled = 0;
    for (QWidget* c : sheet->controls().controls())
        if (auto* field = qobject_cast<QTextEdit*>(c)) {
            ++styled;
            EXPECT_FALSE(field->toPlainText().isEmpty()) << qPrintable(c->objectName()) << " is filled";
        }
    // Without this count the loop would also pass if it found fewer fields, or none at all.
    EXPECT_EQ(styled, 16);

    auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    ASSERT_EQ(tabs->value(), 0) << "a file opens on the first page";
    // The return to the first page at the end shows that visiting the others leaves none of their
    // controls behind on it.
    QList<int> order;  // the first page as opened, every page in turn, the first page again
    for (int tab = 0; tab < tabs->count(); ++tab)
        order << tab;
    order << 0;
    for (int i = 0; i < order.size(); ++i) {
        // The first round leaves the tab bar alone, so it tests the state that opening itself
        // produced and not one put right by a tab change.
        if (i > 0)
            tabs->tabBar()->setCurrentIndex(order[i]);  // as a click on the tab does
        for (QWidget* c : sheet->controls().controls()) {
            const int page = tabs->pageOf(c);
            // Pages count from 1 and tabs from 0, hence the + 1. Page 0 stands for a control that
            // belongs to no page and must be visible whichever tab is chosen.
            EXPECT_EQ(c->isVisible(), page == 0 || page == order[i] + 1)
                << qPrintable(c->objectName()) << "(" << sheet->controls().indexOf(c) << ") of page " << page
                << " with page " << order[i] + 1 << " chosen" << (i == 0 ? ", as opened" : "");
        }
    }
}

TEST_F(MortalReader, SkipRulesAndOddValues)
{
    // All 24 elements are called mentalskill, yet the case below expects the last of them in
    // chSocialSkills[7]. The position decides, eight skills to a group, and not the element's
    // name.
    const QByteArray skills24 = repeat("<mentalskill value=\"1\">s</mentalskill>", 24);
    // One case uses this twice, giving 30 boxes: the check finds entry 14 filled and entry 15
    // still 0, so the surplus was dropped.
    const QByteArray boxes15 = repeat("<healthbox damage=\"2\"/>", 15);
    // A case is a title for failure messages, the children of the root, and a check that gets the
    // sheet read from them.
    struct Case {
        const char* what;
        QByteArray elements;
        std::function<void(WodSheetWindow&)> check;
    };
    // Several cases come in pairs around a limit: 23 skills are ignored as a whole where 24 are
    // read, and 14 health boxes leave even the health value at 0 where 30 let it through. A group
    // that is too short is thus skipped entirely, not filled as far as it goes.
    const Case cases[] = {
        {"attributes with two groups are ignored whole",
         "<attributes><mentalattributes intelligence=\"3\"/><physicalattributes strength=\"4\"/></attributes>",
         [](WodSheetWindow& s) { EXPECT_EQ(s.chMentalAttributes[0], 0); EXPECT_EQ(s.chPhysicalAttributes[0], 0); }},
        {"23 skills are ignored, 24 are read", "<skills>" + repeat("<mentalskill value=\"2\">x</mentalskill>", 23) + "</skills>",
         [](WodSheetWindow& s) { EXPECT_EQ(s.chMentalSkills[0], 0); EXPECT_TRUE(field(s, "MentalSkill", 0)->text().isEmpty()); }},
        {"24 skills by position", "<skills>" + skills24 + "</skills>",
         [](WodSheetWindow& s) { EXPECT_EQ(s.chSocialSkills[7], 1); EXPECT_EQ(field(s, "SocialSkill", 7)->text(), "s"); }},
        {"14 health boxes: the track stays empty", "<health value=\"7\">" + repeat("<healthbox damage=\"2\"/>", 14) + "</health>",
         [](WodSheetWindow& s) { EXPECT_EQ(s.chHealth, 0); EXPECT_EQ(s.chHealthDamage[0], 0); }},
        {"values are kept as read, never past the array", "<health value=\"99\">" + boxes15 + boxes15 + "</health>"
                                                              "<morality value=\"50\">" + repeat("<derangement>d</derangement>", 12) + "</morality>",
         [](WodSheetWindow& s) { EXPECT_EQ(s.chHealth, 99); EXPECT_EQ(s.chHealthDamage[14], 2); EXPECT_EQ(s.chHealthDamage[15], 0);
                                 // Fifty is stored as it stands, with no clamping to the levels of
                                 // the track. The twelve derangements are only there to be got
                                 // through; no check looks at them.
                                 EXPECT_EQ(s.chHumanity, 50); }},
        {"8 merits are ignored", "<merits>" + repeat("<merit name=\"M\" value=\"2\"/>", 8) + "</merits>",
         [](WodSheetWindow& s) { EXPECT_TRUE(field(s, "MeritField", 0)->text().isEmpty()); EXPECT_EQ(s.chMerits[0], 0); }},
        {"names ignore case, unknown names are skipped", "<NAME>Ann</NAME><gnosis>5</gnosis><Player>Jo</Player><empty/>",
         [](WodSheetWindow& s) { EXPECT_EQ(field(s, "NameField")->text(), "Ann"); EXPECT_EQ(field(s, "PlayerField")->text(), "Jo");
                                 // The title follows the name although the element was written in
                                 // capitals; gnosis and the empty element pass without a message
                                 // or an effect on the others.
                                 EXPECT_EQ(s.windowTitle(), "Mortal: Ann"); }},
        {"a vice that names no row is kept as it is, as a row of its own", "<vice>Sloth </vice><virtue>HOPE</virtue>",
         [](WodSheetWindow& s) { EXPECT_EQ(popup(s, "VicePopup")->currentIndex(), 7); EXPECT_EQ(popup(s, "VicePopup")->currentText(), "Sloth ");
                                 // The listed rows are 0 to 6, so index 7 is an added row: the
                                 // blank after "Sloth" is part of the text and is kept. HOPE finds
                                 // the listed Hope whatever its case, so the virtues still count
                                 // 7.
                                 EXPECT_EQ(popup(s, "VirtuePopup")->currentText(), "Hope"); EXPECT_EQ(popup(s, "VirtuePopup")->count(), 7); }},
        {"an empty size keeps the layout's 5", "<size></size><willpower value=\"3\">" + repeat("<willpowerspent value=\"TRUE\"/>", 10) + "</willpower>",
         [](WodSheetWindow& s) { EXPECT_EQ(field(s, "SizeField")->text(), "5"); EXPECT_TRUE(s.chWillpowerSpent[9]); EXPECT_FALSE(s.chWillpowerSpent[10]); }},
        {"styled without runs leaves the field; a nested element's runs count",
         "<allies styled=\"True\"><p>only p</p></allies><x><mentor><sr>From afar</sr></mentor></x><mentor styled=\"True\"><p/></mentor>",
         [](WodSheetWindow& s) { EXPECT_TRUE(styledField(s, "AlliesField")->toPlainText().isEmpty());
                                 // The text comes from the mentor inside the unknown x element.
                                 // The styled mentor after it has no runs of its own, yet it does
                                 // not empty the field.
                                 EXPECT_EQ(styledField(s, "MentorField")->toPlainText(), "From afar"); }},
        {"a repeated styled element: a plain one replaces the runs, a styled one after it shows every run again",
         "<notes styled=\"True\"><sr>One</sr></notes><notes>Plain</notes><notes styled=\"True\"><sr>Two</sr></notes>"
         "<history styled=\"True\"><sr>A</sr></history><history styled=\"True\"><sr>B</sr></history><history>Plain</history>",
         [](WodSheetWindow& s) { EXPECT_EQ(styledField(s, "NotesField")->toPlainText(), "OneTwo");
                                 // The last element decides what is shown. A styled one shows all
                                 // runs gathered so far, so One, Plain, Two ends as "OneTwo"; a
                                 // plain one shows its own text, so A, B, Plain ends as "Plain".
                                 EXPECT_EQ(styledField(s, "HistoryField")->toPlainText(), "Plain"); }},
        {"two weapon lists add up; a row with nothing in it adds nothing",
         "<weapons><weapon name=\"Knife\"/><weapon name=\"\" damage=\"\"/></weapons><weapons><gun name=\"Pistol\" clip=\"7\"/></weapons>",
         [](WodSheetWindow& s) { auto* l = s.findControl<sheets::ListBox>("WeaponsList"); ASSERT_EQ(l->rowCount(), 2);
                                 // The empty weapon takes no row, so the pistol from the second
                                 // list is row 1, right after the knife. Its element is called
                                 // gun, which is accepted as a row just like weapon.
                                 EXPECT_EQ(l->cell(1, 4), "7"); }},
        {"a weapon table of more than 1000 rows gives its first 1000 and says so",
         "<weapons>" + repeat("<weapon name=\"Knife\"/>", 600) + "</weapons><weapons>" + repeat("<weapon name=\"Club\"/>", 600) +
             "</weapons><armorlist>" + repeat("<armor name=\"Vest\"/>", 1000) + "</armorlist>",
         [](WodSheetWindow& s) { auto* l = s.findControl<sheets::ListBox>("WeaponsList"); ASSERT_EQ(l->rowCount(), 1000);
                                 // The limit runs across both lists: of 1200 rows the first 1000
                                 // are 600 knives and 400 clubs, which makes row 999 a club.
                                 EXPECT_EQ(l->cell(999, 0), "Club");
                                 // Exactly 1000 rows are still within the limit. The message check
                                 // that follows expects a single entry, about the weapons, so the
                                 // armor must not have raised one.
                                 EXPECT_EQ(s.findControl<sheets::ListBox>("ArmorList")->rowCount(), 1000);
                                 EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{
                                     "The character file holds more than 1000 rows in \"weapons\". Only the first 1000 were read."}); }},
        {"an empty root opens a bare, bound sheet", "",
         [](WodSheetWindow& s) { EXPECT_EQ(s.windowTitle(), "Mortal: "); EXPECT_EQ(s.chMentalAttributes[0], 0); EXPECT_FALSE(s.modified); }},
    };
    for (const Case& c : cases) {
        // The checks do not know which case they belong to; the trace adds its title to every
        // failure reported inside this round.
        SCOPED_TRACE(c.what);
        QPointer<WodSheetWindow> sheet = openText(character(c.elements));
        ASSERT_FALSE(sheet.isNull());
        EXPECT_FALSE(sheet->modified);
        // An ASSERT inside a check returns from the lambda only, so the sheet is still deleted
        // below and the remaining cases still run.
        c.check(*sheet);
        // Deleted at once, so that each case starts without the sheet of the one before.
        delete sheet.data();
    }
}

TEST_F(MortalReader, APictureThatIsNoPictureLeavesNoPortraitAndTheRestIsRead)
{
    // The picture stands before the name on purpose: a filled name field shows that reading went
    // on after the picture failed.
    QPointer<WodSheetWindow> sheet = openText(character("<picture>bm90IGEgcGljdHVyZQ==</picture><name>Ann</name>"));
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->chPic.isNull());
    EXPECT_EQ(field(*sheet, "NameField")->text(), QStringLiteral("Ann"));
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Insufficient memory or no picture loaded.")});
}

TEST_F(MortalReader, AFileThatDoesNotParseOpensNothing)
{
    // The root is closed while the name element is still open, so the text is not well-formed XML
    // and no sheet comes back.
    EXPECT_EQ(openText("<wod_ulm type=\"WoD\"><name>Ann</wod_ulm>"), nullptr);
    const QStringList messages = dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    // Only the part of the message that leads to the node is checked, since the wording before it
    // comes from the parser.
    EXPECT_TRUE(messages[0].contains(QStringLiteral(" At node: ")));
}

TEST_F(MortalReader, AReadThatFailsPartWayClosesTheHalfFilledSheet)
{
    const QList<Data::RecentItem> recentBefore = Data::OpenRecentMenuEntries();
    // The sheet is made here and handed to readCharacter directly, because openText would use the
    // sheet's own branches and none of those can be made to throw at will.
    QPointer<WodSheetWindow> sheet = new WodSheetWindow;
    // Records whether the branch after the broken one ran; it has to stay empty, as the exception
    // ends the reading.
    QStringList read;
    // The branches stand in the order of the elements in the document: one that succeeds, one that
    // throws, one that must not be reached. When the exception comes, the name has already been
    // read, which is what makes the sheet half filled.
    const QList<charfile::Branch> branches = {
        sheets::file::textBranch(*sheet, QStringLiteral("name"), QStringLiteral("NameField")),
        {QStringLiteral("broken"), charfile::Entry::List, 0,
         [](const xml::XmlNode&) { throw xml::XmlException(QStringLiteral("Broken element"), QStringLiteral("broken"), 1); }},
        {QStringLiteral("player"), charfile::Entry::Text, 0, [&read](const xml::XmlNode&) { read << "player"; }},
    };
    // Elements without content are not entered: give the broken one a child.
    const xml::DocPtr withChild = xml::XmlDocument::parseText(character("<name>Ann</name><broken><x/></broken><player>Jo</player>"),
                                                              xml::Whitespace::DropFormatting);
    // Marks the sheet as changed, so that closing it after the failure is tried with an unsaved
    // change: it has to go away all the same.
    sheet->modified = true;
    EXPECT_EQ(sheets::file::readCharacter({sheet, QStringLiteral("Mortal"), &sheet->saveaspath, &sheet->modified, {}},
                                          withChild, branches, QStringLiteral("/tmp/broken.xml")),
              nullptr);
    // The sheet is deleted through a posted event, so isNull() below holds only once that event
    // has been delivered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Broken element\n At node: broken on: 1")});
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(read.isEmpty());
    // A file that failed to read must not enter the recent files, though its path was passed in.
    EXPECT_EQ(Data::OpenRecentMenuEntries(), recentBefore);
}

TEST_F(MortalReader, ADocumentThatIsNoCharacterFileOpensNoSheetAndBindsNothing)
{
    const QList<Data::RecentItem> recentBefore = Data::OpenRecentMenuEntries();
    // Each call makes its own sheet and gives up the pointer to readCharacter; when the document
    // is refused, nobody here deletes the sheet.
    const auto read = [](const QByteArray& text) {
        const xml::DocPtr doc = xml::XmlDocument::parseText(text, xml::Whitespace::DropFormatting);
        auto* sheet = new WodSheetWindow;
        return sheets::file::readCharacter({sheet, QStringLiteral("Mortal"), &sheet->saveaspath, &sheet->modified, {}},
                                           doc, {sheets::file::textBranch(*sheet, QStringLiteral("name"), QStringLiteral("NameField"))},
                                           QStringLiteral("/tmp/rules.xml"));
    };
    // There is a name element, but it holds another element in place of text, so the text branch
    // does not take it. Finding a known name is therefore not enough to make a character file.
    EXPECT_EQ(read("<clansbloodlines><name><weakness>x</weakness></name><other>Ann</other></clansbloodlines>"), nullptr);
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("This file is not a character file.")});
    EXPECT_EQ(Data::OpenRecentMenuEntries(), recentBefore);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The lambda kept no pointer to the refused sheet, so the test looks through all top-level
    // windows to see that none was left behind.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<WodSheetWindow*>(w), nullptr);

    // One element a reader takes is enough, whatever the root is called.
    auto* sheet = qobject_cast<WodSheetWindow*>(read("<anything><name>Ann</name></anything>"));
    ASSERT_NE(sheet, nullptr);
    // The counterpart to the refusal above: once an element is taken, the sheet is tied to the
    // path it was read from.
    EXPECT_EQ(sheet->saveaspath, QStringLiteral("/tmp/rules.xml"));
    EXPECT_TRUE(dialogs().takeMessages().isEmpty());
}
