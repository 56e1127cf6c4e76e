// Finish: the document a mortal wizard writes, and the sheet it opens as.

#include "TestSupport.h"
#include "WizardDriver.h"

#include "app/App.h"
#include "app/WaitWindow.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "platform/HtmlViewer.h"
#include "platform/WindowRegistry.h"
#include "platform/core/Paths.h"
#include "sheets/common/SheetWindow.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "windows/ShowPreviewWindow.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/WizardDocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Finishes characters in a real wizard window and checks the XML it writes, the sheet that opens
// from it and what is left behind. fillMortal types and clicks one shared starting character,
// which fillVampire and fillWerewolf extend; most tests then call FinishButton_Action, let events
// run and look for the result among the application's top-level windows. The tests share
// process-wide state, namely the rules documents, the temporary folder and its override, the queue
// of dialog messages and the open windows, so a test puts back what it changed and closes its
// sheets before the next one looks.
QByteArray fixtureText(const char* name)
{
    QFile file(testsupport::fixture(name));
    // A file that cannot be opened gives an empty array and no error of its own, so the caller has
    // to check for emptiness before comparing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A minimal mortal made through the wizard's own doors.
void fillMortal(WoDWizard& w)
{
    // The quotation marks in the name are deliberate test data: they have to survive the XML file
    // and come back unchanged in the sheet's field and window title.
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("NameField")), QStringLiteral("Ada \"Quill\" Marsh"));
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("ConceptField")), QStringLiteral("Archivist"));
    // A dot is 12 pixels wide, so the x position picks the rating: 40 lies in 36 to 47, the fourth
    // dot.
    QTest::mouseClick(w.control(QStringLiteral("AttributeCanvas"), 0), Qt::LeftButton, {}, QPoint(40, 5));  // Intelligence 4
    // 26 lies in 24 to 35, the third dot.
    QTest::mouseClick(w.control(QStringLiteral("MentalSkillCanvas"), 0), Qt::LeftButton, {}, QPoint(26, 5));  // Academics 3
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("MentalSkill"), 0), QStringLiteral("Research"));
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("MeritField"), 0), QStringLiteral("Resources"));
    // 18 lies in 12 to 23, the second dot.
    QTest::mouseClick(w.control(QStringLiteral("MeritCanvas"), 0), Qt::LeftButton, {}, QPoint(18, 5));  // 2 dots
    // The fields were filled without pressing Next, so the derived traits have to be asked for
    // here, after the clicks they should reflect.
    w.CalculateTraits();  // what turning to the traits page does
}

}  // namespace

// Calls the two rule helpers on plain NewCharacter values, with no window involved, so a failure
// here points at the rules and not at the form.
TEST(WizardDocument, FavoredDotAndFreeSpecialtyFollowTheirRules)
{
    struct Case {
        // The match ignores case but not spaces: "resolve" raises the third value from 5 to 6,
        // past the five dots of a row, while " Resolve" with its leading blank changes nothing. An
        // empty name adds no dot either.
        const char* favored;
        int mental[3];
    } const cases[] = {{"", {1, 1, 5}}, {" Resolve", {1, 1, 5}}, {"resolve", {1, 1, 6}}, {"Wits", {1, 2, 5}}};
    for (const Case& c : cases) {
        // A fresh character for each case, because addFavoredDot changes its argument and the dots
        // would otherwise add up across cases.
        wizard::NewCharacter n;
        n.mentalAttributes = {1, 1, 5};
        n.favoredAttribute = QString::fromLatin1(c.favored);
        wizard::addFavoredDot(n);
        EXPECT_EQ(n.mentalAttributes, (std::array<int, 3>{c.mental[0], c.mental[1], c.mental[2]})) << c.favored;
    }
    wizard::NewCharacter wolf;
    wolf.type = QStringLiteral("Werewolf");
    wolf.physicalSkillTexts[1] = QStringLiteral("Brawl");
    wolf.physicalSpecialties[1] = QStringLiteral("Claws");
    // Lower case on purpose: it still has to find the skill text "Brawl" at index 1.
    wolf.freeSpecialtySkill = QStringLiteral("brawl");
    wolf.freeSpecialty = QStringLiteral("Grappling");
    // Copied before either call and then changed in its type alone, so the different results below
    // can come from nothing but the type.
    wizard::NewCharacter mortal = wolf;
    mortal.type = QStringLiteral("WoD");
    wizard::addFreeSpecialty(wolf);
    wizard::addFreeSpecialty(mortal);
    // The free specialty is appended after a comma and a blank; the one already there is kept.
    EXPECT_EQ(wolf.physicalSpecialties[1], QStringLiteral("Claws, Grappling"));
    EXPECT_EQ(mortal.physicalSpecialties[1], QStringLiteral("Claws"));
}

// Follows one character through both halves of Finish: first the document is compared byte for
// byte with the fixture, then the opened sheet is read back field by field.
TEST(WizardExport, AMortalIsWrittenInTheFileLayoutAndOpensAsANewUnsavedSheet)
{
    // The window may delete itself once closed, so the test watches it through a QPointer, which
    // turns null at that moment, and does not own it.
    QPointer<WoDWizard> w = new WoDWizard;
    fillMortal(*w);
    const QByteArray expected = fixtureText("wizard/mortal.xml");
    // Without this a missing fixture would show up below as a confusing difference in content.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);
    // Writing reads the wizard without changing it: a second document is the same.
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);

    w->show();
    w->FinishButton_Action();
    // Lets the events posted by Finish run before the windows are examined. The wizard may by then
    // be deleted or merely hidden, so both count as closed.
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << "the wizard closes once the sheet is shown";
    WodSheetWindow* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<WodSheetWindow*>(top); s && s->isVisible())
            sheet = s;
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("NameField"))->text(), QStringLiteral("Ada \"Quill\" Marsh"));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Mortal: Ada \"Quill\" Marsh"));
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("ConceptField"))->text(), QStringLiteral("Archivist"));
    // Ratings are held from index 0 in form order, so element 0 is the Intelligence clicked in
    // fillMortal.
    EXPECT_EQ(sheet->chMentalAttributes[0], 4);
    EXPECT_EQ(sheet->chMentalSkills[0], 3);
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("MentalSkill"), 0)->text(), QStringLiteral("Research"));
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->text(), QStringLiteral("Resources"));
    EXPECT_EQ(sheet->chMerits[0], 2);
    // No health dot was clicked: the 6 was derived by CalculateTraits at the end of fillMortal and
    // has to survive the trip through the file.
    EXPECT_EQ(sheet->chHealth, 6);
    for (const auto& item : Data::OpenRecentMenuEntries())
        EXPECT_FALSE(item.name.startsWith(QStringLiteral("tempchar"))) << "a new character is no recent file";
    EXPECT_TRUE(sheet->saveaspath.isEmpty());
    EXPECT_TRUE(sheet->modified);
    EXPECT_TRUE(QDir(platform::paths::tempFolder()).entryList({QStringLiteral("tempchar*")}, QDir::Files).isEmpty())
        << "the file goes once read";
    // The sheet opens as modified, as checked just above; with the flag cleared, close finds
    // nothing unsaved.
    sheet->modified = false;
    sheet->close();
    // If the wizard has already deleted itself, the QPointer gives null and the delete does
    // nothing.
    delete w.data();
}

// A cleaner of the temporary area may remove the private folder during a session: every later
// request makes a private one again, and Finish and a preview work as before.
TEST(WizardExport, FinishAndPreviewWorkAfterTheTemporaryFolderWasRemoved)
{
    // A failed ASSERT_TRUE leaves the lambda and not the test around it. Asking for tempFolder()
    // also creates the folder when it is gone, so there is something to remove on each call.
    const auto removeTheFolder = [] { ASSERT_TRUE(QDir(platform::paths::tempFolder()).removeRecursively()); };
    removeTheFolder();
    // Asking for the path is what makes the folder again; QFileInfo then describes the new one.
    const QFileInfo folder(platform::paths::tempFolder());
    EXPECT_TRUE(folder.isDir());
    // Qt reports the rights of the current user next to those of the owner. Masking the former out
    // leaves the owner, group and other bits, so a single right for group or others makes the
    // comparison fail.
    const QFileDevice::Permissions forTheCurrentUser = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(folder.permissions() & ~forTheCurrentUser,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The check above created the folder again, so it has to go once more for Finish to meet a
    // missing one.
    removeTheFolder();
    QPointer<WoDWizard> w = new WoDWizard;
    fillMortal(*w);
    w->show();
    w->FinishButton_Action();
    QApplication::processEvents();
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
    WodSheetWindow* sheet = wizardtest::shownSheet<WodSheetWindow>();
    ASSERT_NE(sheet, nullptr);

    // Finish has made the folder anew, so the preview needs its own removal to be tested on the
    // same condition.
    removeTheFolder();
    sheet->HTMLExportPreview_Action();
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
    ShowPreviewWindow* preview = wizardtest::shownSheet<ShowPreviewWindow>();
    ASSERT_NE(preview, nullptr);
    // The concept typed in fillMortal shows that the viewer loaded the character's page and is not
    // merely an empty window.
    EXPECT_TRUE(preview->HTMLViewer1->toPlainText().contains(QStringLiteral("Archivist")));
    preview->close();
    sheet->modified = false;
    sheet->close();
    delete w.data();
}

// The lines' additions follow `notes` in the document; each line's reader must take them and
// open its own sheet, new and unsaved.
TEST(WizardExport, EveryLineOpensInItsOwnSheet)
{
    struct Case {
        const char* type;
        // A plain function pointer is enough because the lambdas below capture nothing.
        bool (*isLine)(QWidget*);
    };
    const Case cases[] = {
        {"Vampire", [](QWidget* w) { return qobject_cast<VampSheetWindow*>(w) != nullptr; }},
        {"Ghoul", [](QWidget* w) { return qobject_cast<GhoulSheetWindow*>(w) != nullptr; }},
        {"Werewolf", [](QWidget* w) { return qobject_cast<WolfSheetWindow*>(w) != nullptr; }},
        {"Mage", [](QWidget* w) { return qobject_cast<MageSheetWindow*>(w) != nullptr; }},
    };
    for (const Case& c : cases) {
        QPointer<WoDWizard> w = new WoDWizard;
        fillMortal(*w);
        // Sets the type directly and skips the template page, so each line gets the mortal's data
        // with its own additions left at their starting values.
        w->chCharacterType = QLatin1String(c.type);
        w->show();
        w->FinishButton_Action();
        QApplication::processEvents();
        EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty()) << c.type;
        sheets::SheetWindow* sheet = nullptr;
        // The isLine test keeps the sheet of another line from being taken for the right one.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<sheets::SheetWindow*>(top); s && s->isVisible() && c.isLine(s))
                sheet = s;
        ASSERT_NE(sheet, nullptr) << c.type;
        EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("NameField"))->text(), QStringLiteral("Ada \"Quill\" Marsh"))
            << c.type;
        EXPECT_TRUE(w.isNull() || !w->isVisible()) << c.type;
        // The search used the general SheetWindow type, while the modified flag is reached through
        // CharacterSheet, hence the cast.
        if (auto* character = qobject_cast<sheets::CharacterSheet*>(sheet))
            character->modified = false;
        sheet->close();
        delete w.data();
    }
}

TEST(WizardExport, ASheetThatDoesNotOpenKeepsTheWizardOpenAndTheWaitWindowHidden)
{
    QPointer<WoDWizard> w = new WoDWizard;
    w->show();
    w->chCharacterType = QStringLiteral("Centaur");  // a type no sheet opens
    w->FinishButton_Action();
    // Comparing the whole list demands exactly this one message, and taking it empties the queue
    // for the next test.
    EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{"This file is not a character file."});
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    // No wait window at all is as good as a hidden one, and existing() is checked for null before
    // it is asked for its visibility.
    EXPECT_TRUE(!WaitWindow::existing() || !WaitWindow::existing()->isVisible());
    delete w.data();
}

namespace {

// Returned as a set so that a test can subtract the sheets shown before a step from those shown
// after it.
QSet<sheets::SheetWindow*> shownSheets()
{
    QSet<sheets::SheetWindow*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<sheets::SheetWindow*>(top); s && s->isVisible())
            found.insert(s);
    return found;
}

QStringList tempCharacterFiles()
{
    // Looks in whatever folder is in force at the time of the call, so an override has to be
    // lifted first for the usual folder to be searched.
    return QDir(platform::paths::tempFolder()).entryList({QStringLiteral("tempchar*")}, QDir::Files);
}

// Rules fixtures just big enough for a favored attribute and a free specialty, put back after.
class SmallRules {
public:
    // The initializers keep the present documents before the body replaces them; the destructor
    // depends on that order.
    SmallRules() : clans(Data::clanbloodlinedata), auspices(Data::wtfauspicetribedata)
    {
        Data::clanbloodlinedata = xml::XmlDocument::parseText(R"(<clansbloodlines>
              <clan name="Mekhet"><favoredattributes>Intelligence,Wits</favoredattributes></clan>
            </clansbloodlines>)");
        Data::wtfauspicetribedata = xml::XmlDocument::parseText(R"(<auspicestribes>
              <auspice name="Ithaeur"><specialties>Academics</specialties><renown>Wisdom</renown></auspice>
            </auspicestribes>)");
    }
    ~SmallRules()
    {
        Data::clanbloodlinedata = clans;
        Data::wtfauspicetribedata = auspices;
    }

private:
    xml::DocPtr clans, auspices;
};

// The mortal with Intelligence raised by a clan's favored attribute.
void fillVampire(WoDWizard& w)
{
    fillMortal(w);
    w.findControl<QComboBox>(QStringLiteral("TemplatePopup"))->setCurrentText(QStringLiteral("Vampire"));
    w.findControl<QComboBox>(QStringLiteral("ClanPopup"))->setCurrentText(QStringLiteral("Mekhet"));
    // The radio button starts disabled and a click on a disabled button does nothing, so template
    // and clan have to be chosen first. Intelligence 4 from fillMortal is written as 5.
    w.findControl<QAbstractButton>(QStringLiteral("AttributeRadio1"))->click();
}

// The mortal with the auspice's free specialty joined to Academics.
void fillWerewolf(WoDWizard& w)
{
    fillMortal(w);
    w.findControl<QComboBox>(QStringLiteral("TemplatePopup"))->setCurrentText(QStringLiteral("Werewolf"));
    w.findControl<QComboBox>(QStringLiteral("AuspicePopup"))->setCurrentText(QStringLiteral("Ithaeur"));
    w.findControl<QComboBox>(QStringLiteral("SpecialtyPopup"))->setCurrentText(QStringLiteral("Academics"));
    // Academics already carries the typed specialty Research, so the document should read
    // "Research, Lore".
    w.findControl<QLineEdit>(QStringLiteral("SpecialtyField"))->setText(QStringLiteral("Lore"));
}

}  // namespace

// A Finish that fails says why, writes nothing and keeps the wizard with all it holds; once the
// cause is gone, Finish writes the very document it would have written at first: the favored
// dot and the free specialty are added to a copy, never twice.
TEST(WizardExport, AFailedFinishShowsWhyKeepsTheWizardAndTheRetryWritesTheSameCharacter)
{
    // Has to exist before the wizards are filled, since their popups are searched for the clan and
    // auspice defined there.
    const SmallRules rules;
    QTemporaryDir scratch;
    const QString regularFile = scratch.filePath(QStringLiteral("not-a-folder"));
    // The temporary QFile closes at the end of the statement and leaves an empty regular file
    // behind.
    ASSERT_TRUE(QFile(regularFile).open(QIODevice::WriteOnly));
    // Below a regular file no folder can be, so nothing can be written there, not even by root.
    const QString unwritable = regularFile + QStringLiteral("/temp");
    // Declared after scratch and so destroyed before it: the override is lifted before the scratch
    // folder is deleted.
    struct TemporaryFolderBack {
        ~TemporaryFolderBack() { platform::paths::setTempFolderOverride(QString()); }
    } const back;  // even when a check below ends the test early
    // One exception object serves both as what is thrown and as the source of the expected
    // message, so the two cannot drift apart.
    const xml::XmlException drawFailed(QStringLiteral("The vitae could not be drawn."), QStringLiteral("vitae"), 3);

    struct Case {
        const char* fault;
        void (*fill)(WoDWizard&);
        std::function<void(WoDWizard&)> breakIt, mendIt;
        QString message;
        QString inTheSheet;  // what the opened sheet writes back, once only
    } const cases[] = {
        {"unwritable temporary folder", fillWerewolf,
         [&](WoDWizard&) { platform::paths::setTempFolderOverride(unwritable); },
         [](WoDWizard&) { platform::paths::setTempFolderOverride(QString()); },
         WoDWizard::writeProblemMessage() + QStringLiteral(" Not a directory."),
         QStringLiteral("<mentalskill value=\"3\">Research, Lore</mentalskill>")},
        // The export's XML errors come from the line writers; the vitae draw is the seam a test
        // can make fail.
        {"XML error while the document is built", fillVampire,
         [&](WoDWizard& w) { w.drawWhole = [&](int, int) -> int { throw drawFailed; }; },
         [](WoDWizard& w) {
             // A new generator with a fixed seed on each call gives the same number for the same
             // range, without which the two documents could not be compared. The upper bound of
             // bounded is exclusive, so hi + 1 makes hi itself possible.
             w.drawWhole = [](int lo, int hi) { return int(QRandomGenerator(35).bounded(lo, hi + 1)); };
         },
         drawFailed.displayText(), QStringLiteral("<mentalattributes intelligence=\"5\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        QPointer<WoDWizard> w = new WoDWizard;
        c.fill(*w);
        w->show();
        // Mending before anything is broken puts the repeatable draw in place, so the first
        // document is built under the same conditions as the retry.
        c.mendIt(*w);
        // Taken before the failure, as the measure for what the retry has to produce.
        const std::string firstDocument = wizard::fileText(*w->CharacterDocument()).toStdString();
        const QSet<sheets::SheetWindow*> before = shownSheets();

        c.breakIt(*w);
        w->FinishButton_Action();
        QApplication::processEvents();
        EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{c.message});
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(!WaitWindow::existing() || !WaitWindow::existing()->isVisible());
        EXPECT_EQ(shownSheets(), before);
        // Mended before the search for files, because with the override still set the usual
        // temporary folder would not be the one looked at.
        c.mendIt(*w);
        EXPECT_TRUE(tempCharacterFiles().isEmpty());

        EXPECT_EQ(wizard::fileText(*w->CharacterDocument()).toStdString(), firstDocument);
        w->FinishButton_Action();
        QApplication::processEvents();
        EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
        const QSet<sheets::SheetWindow*> opened = shownSheets() - before;
        // Stops the test before the set's first element is read, which needs the set not to be
        // empty.
        ASSERT_EQ(opened.size(), 1);
        auto* sheet = qobject_cast<sheets::CharacterSheet*>(*opened.begin());
        ASSERT_NE(sheet, nullptr);
        const QString written = QString::fromUtf8(sheet->ExportXML(false)->toText(false));
        // Adding twice would give "Research, Lore, Lore" or an intelligence of 6, neither of which
        // contains the expected text, so the count would be 0 and not 1.
        EXPECT_EQ(written.count(c.inTheSheet), 1) << written.toStdString();
        sheet->modified = false;
        sheet->close();
        delete w.data();
    }
}
