// Finish: the document a mortal wizard writes, and the sheet it opens as.

#include "TestSupport.h"

#include "app/App.h"
#include "app/WaitWindow.h"
#include "data/DataUi.h"
#include "platform/WindowRegistry.h"
#include "platform/core/Paths.h"
#include "sheets/common/SheetWindow.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/WizardDocument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray fixtureText(const char* name)
{
    QFile file(testsupport::fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A minimal mortal made through the wizard's own doors.
void fillMortal(WoDWizard& w)
{
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("NameField")), QStringLiteral("Ada \"Quill\" Marsh"));
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("ConceptField")), QStringLiteral("Archivist"));
    QTest::mouseClick(w.control(QStringLiteral("AttributeCanvas"), 0), Qt::LeftButton, {}, QPoint(40, 5));  // Intelligence 4
    QTest::mouseClick(w.control(QStringLiteral("MentalSkillCanvas"), 0), Qt::LeftButton, {}, QPoint(26, 5));  // Academics 3
    w.findControl<QLineEdit>(QStringLiteral("MentalSkill"), 0)->setText(QStringLiteral("Research"));
    w.findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Resources"));
    w.chMerit[0] = 2;
    w.CalculateTraits();
}

}  // namespace

TEST(WizardDocument, FavoredDotAndFreeSpecialtyFollowTheirRules)
{
    struct Case {
        const char* favored;
        int mental[3];
    } const cases[] = {{"", {1, 1, 5}}, {" Resolve", {1, 1, 5}}, {"resolve", {1, 1, 6}}, {"Wits", {1, 2, 5}}};
    for (const Case& c : cases) {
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
    wolf.freeSpecialtySkill = QStringLiteral("brawl");
    wolf.freeSpecialty = QStringLiteral("Grappling");
    wizard::NewCharacter mortal = wolf;
    mortal.type = QStringLiteral("WoD");
    wizard::addFreeSpecialty(wolf);
    wizard::addFreeSpecialty(mortal);
    EXPECT_EQ(wolf.physicalSpecialties[1], QStringLiteral("Claws, Grappling"));
    EXPECT_EQ(mortal.physicalSpecialties[1], QStringLiteral("Claws"));
}

TEST(WizardExport, AMortalIsWrittenInTheFileLayoutAndOpensAsANewUnsavedSheet)
{
    QPointer<WoDWizard> w = new WoDWizard;
    fillMortal(*w);
    const QByteArray expected = fixtureText("wizard/mortal.xml");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);
    // Writing reads the wizard without changing it: a second document is the same.
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);

    w->show();
    w->FinishButton_Action();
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
    EXPECT_EQ(sheet->chMentalAttributes[0], 4);
    EXPECT_EQ(sheet->chMentalSkills[0], 3);
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("MentalSkill"), 0)->text(), QStringLiteral("Research"));
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->text(), QStringLiteral("Resources"));
    EXPECT_EQ(sheet->chMerits[0], 2);
    EXPECT_EQ(sheet->chHealth, 6);
    for (const auto& item : Data::OpenRecentMenuEntries())
        EXPECT_FALSE(item.name.startsWith(QStringLiteral("tempchar"))) << "a new character is no recent file";
    EXPECT_TRUE(sheet->saveaspath.isEmpty());
    EXPECT_TRUE(sheet->modified);
    EXPECT_TRUE(QDir(platform::paths::tempFolder()).entryList({QStringLiteral("tempchar*")}, QDir::Files).isEmpty())
        << "the file goes once read";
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
        w->chCharacterType = QLatin1String(c.type);
        w->show();
        w->FinishButton_Action();
        QApplication::processEvents();
        EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty()) << c.type;
        sheets::SheetWindow* sheet = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<sheets::SheetWindow*>(top); s && s->isVisible() && c.isLine(s))
                sheet = s;
        ASSERT_NE(sheet, nullptr) << c.type;
        EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("NameField"))->text(), QStringLiteral("Ada \"Quill\" Marsh"))
            << c.type;
        EXPECT_TRUE(w.isNull() || !w->isVisible()) << c.type;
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
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(!WaitWindow::existing() || !WaitWindow::existing()->isVisible());
    delete w.data();
}
