// What holds for a complete character file of every line once it is open: its texts are
// whole however long, and what was read is no edit the user can undo.

#include "ChangelingFileSupport.h"
#include "MageFileSupport.h"
#include "MortalFileSupport.h"
#include "VampireFileSupport.h"
#include "WerewolfFileSupport.h"

#include "app/MenuBar1.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Runs two checks over a table of complete character files, each opened into a sheet window
// through the same loader. One check puts two very long texts into the file before opening it and
// looks for them in what the sheet writes; the other opens the file as it stands and checks that
// undo starts out empty. The rules data is loaded once, before the first test, and stays in place
// for both. Each pass closes its windows before the next file opens.
struct Line {
    const char* fixture;
    // A one-line text of the file other than the name, as written there, and the same with
    // %1 in the place of its text.
    const char* oneLineText;
    const char* oneLinePattern;
};

// The long-text test asserts that each text occurs in its fixture exactly as spelled here. Text
// and pattern share their delimiters, so "<derangement>Rage<" turns into the long text between the
// same two marks and the XML stays well formed. The last row sits in an attribute, so its
// delimiters are the quotes.
const Line lines[] = {
    {"charfile/margit.xml", "<derangement>Insomnia<", "<derangement>%1<"},
    {"charfile/vampire-complete.xml", "<derangement>Fear of open water<", "<derangement>%1<"},
    {"charfile/ghoul-complete.xml", "<covenant>The Tollkeepers<", "<covenant>%1<"},  // an editable combo box
    {"charfile/werewolf-complete.xml", "<derangement>Rage<", "<derangement>%1<"},
    {"charfile/mage-complete.xml", "<derangement>Hoarding<", "<derangement>%1<"},
    {"charfile/changeling-complete.xml", "<derangement>Hears the Hedge at night<", "<derangement>%1<"},
    {"charfile/skinchanger-complete.xml", "<derangement>Derangement at 1<", "<derangement>%1<"},
    {"npc/npc-nine.xml", "<morality value=\"4a\"", "<morality value=\"%1\""},
};

class EveryLineOpened : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        mortaltest::loadRulesData();
        vampiretest::loadRulesData();
        werewolftest::loadRulesData();
        magetest::loadRulesData();
        changelingtest::loadRulesData();
    }
    // A failed ASSERT leaves the test body before the loop's own closeAllWindows, so whatever is
    // still open is closed here.
    void TearDown() override { testsupport::closeAllWindows(); }

    static QString fixtureText(const Line& line)
    {
        return QString::fromUtf8(filetest::readFile(testsupport::fixture(QString::fromLatin1(line.fixture))));
    }
    static sheets::CharacterSheet* open(const QByteArray& text)
    {
        return filetest::openText<sheets::CharacterSheet>(text);
    }
};

TEST_F(EveryLineOpened, LongOneLineTextsAreReadAndWrittenWhole)
{
    // Longer than the 32,767 characters Qt's line edits keep unless told otherwise.
    const QString name = QStringLiteral("Ann") + QString(100000, u'n') + QStringLiteral("End");
    // 5 + 40,000 + 3 = 40,008 characters, also past the limit. The "End" at the tail is what goes
    // missing if the text is cut.
    const QString other = QStringLiteral("Dread") + QString(40000, u'd') + QStringLiteral("End");
    for (const Line& line : lines) {
        SCOPED_TRACE(line.fixture);
        QString text = fixtureText(line);
        // The 6 is the length of "<name>", so the replacement starts just behind the tag and runs
        // up to "</name>".
        const qsizetype nameStart = text.indexOf(QStringLiteral("<name>")) + 6;
        text.replace(nameStart, text.indexOf(QStringLiteral("</name>")) - nameStart, name);
        const QString oneLine = QString::fromLatin1(line.oneLineText);
        ASSERT_TRUE(text.contains(oneLine));
        // Only the first occurrence is replaced. It is searched for after the name has grown,
        // because positions found earlier would no longer fit.
        text.replace(text.indexOf(oneLine), oneLine.size(), QString::fromLatin1(line.oneLinePattern).arg(other));

        QPointer<sheets::CharacterSheet> sheet = open(text.toUtf8());
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(filetest::field(*sheet, "NameField")->text() == name);
        const QByteArray written = filetest::fileText(sheet->ExportXML(false));
        // Both long texts are plain letters that XML need not escape, so they can be looked for
        // byte for byte.
        EXPECT_TRUE(written.contains(("<name>" + name + "</name>").toUtf8()));
        EXPECT_TRUE(written.contains(other.toUtf8()));
        testsupport::closeAllWindows();
    }
}

TEST_F(EveryLineOpened, NothingReadCanBeUndoneAndAnEditUndoesToWhatWasRead)
{
    for (const Line& line : lines) {
        SCOPED_TRACE(line.fixture);
        QPointer<sheets::CharacterSheet> sheet = open(fixtureText(line).toUtf8());
        ASSERT_NE(sheet, nullptr);
        sheet->show();
        sheet->activateWindow();
        // The clicks, keys and focus checks below need an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));

        for (const QLineEdit* field : sheet->findChildren<QLineEdit*>())
            EXPECT_FALSE(field->isUndoAvailable()) << qPrintable(field->objectName());
        for (const QTextEdit* field : sheet->findChildren<QTextEdit*>())
            EXPECT_FALSE(field->document()->isUndoAvailable()) << qPrintable(field->objectName());
        for (const QPlainTextEdit* field : sheet->findChildren<QPlainTextEdit*>())
            EXPECT_FALSE(field->document()->isUndoAvailable()) << qPrintable(field->objectName());
        for (sheets::ListBox* list : sheet->findChildren<sheets::ListBox*>()) {
            if (list->rowCount() == 0)
                continue;
            // A list has a cell editor to ask only while a cell is being edited, so the first cell
            // is opened and then committed unchanged.
            list->editCell(0, 0);
            if (const QLineEdit* editor = list->cellEditor()) {
                EXPECT_FALSE(editor->isUndoAvailable()) << qPrintable(list->objectName());
            }
            list->commitEdit();
        }

        // As the user does it: Notes' page, a click into Notes, Undo; then a word typed and undone.
        auto* notes = filetest::styledField(*sheet, "NotesField");
        ASSERT_NE(notes, nullptr);
        const QString read = notes->toPlainText();
        // An empty text would prove nothing: an undo that wiped the field would leave it looking
        // the same.
        ASSERT_FALSE(read.isEmpty());
        auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
        // setValue takes a number one lower than pageOf gives. The page must be in front before
        // the click, or Notes could not take the focus.
        tabs->setValue(tabs->pageOf(notes) - 1);
        QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(notes->hasFocus());
        // The item's enabled state is brought up to date with the field that now has the focus
        // before it is read.
        MenuBar1::instance().refresh();
        EXPECT_FALSE(MenuBar1::instance().item(QStringLiteral("EditUndo"))->isEnabled());
        QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(notes->toPlainText(), read);
        QTest::keyClicks(notes, QStringLiteral("word"));
        MenuBar1::instance().refresh();
        EXPECT_TRUE(MenuBar1::instance().item(QStringLiteral("EditUndo"))->isEnabled());
        // One Undo must take back all four letters, since the text typed in one go forms a single
        // undo step.
        MenuBar1::instance().item(QStringLiteral("EditUndo"))->trigger();
        EXPECT_EQ(notes->toPlainText(), read);
        testsupport::closeAllWindows();
    }
}

}  // namespace
