// The mortal sheet's merit and power rows through the doors a player uses: dot presses at
// real coordinates, the pointer entering a row, the rows' contextual menus.

#include "TestSupport.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mortal/WodSheetWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WodSheetMerits : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedMerits = Data::wodmeritdata;
        Data::wodmeritdata = xml::XmlDocument::parseFile(testsupport::fixture("merits/sheet.xml"));
        App::instance()->loading = false;
        sheet.reset(new WodSheetWindow);
        sheet->findControl<sheets::TabPanel>("TabPanel1")->setValue(1);
        sheet->show();
        sheet->modified = false;
    }
    void TearDown() override
    {
        sheet.reset();
        Data::wodmeritdata = savedMerits;
        testsupport::closeAllWindows();
    }

    QLineEdit* field(const char* array, int i) { return sheet->findControl<QLineEdit>(array, i); }
    QString info() { return sheet->findControl<QLabel>("InfoText")->text(); }

    // A press on dot n (from 1) of a row, in its middle.
    void pressDot(const char* array, int i, int n)
    {
        auto* dots = sheet->findControl<platform::Canvas>(array, i);
        ASSERT_NE(dots, nullptr);
        QTest::mouseClick(dots, Qt::LeftButton, {}, QPoint(12 * (n - 1) + 6, 6));
    }

    void enter(QWidget* w)
    {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &event);
    }

    xml::DocPtr savedMerits;
    std::unique_ptr<WodSheetWindow> sheet;
};

}  // namespace

TEST_F(WodSheetMerits, MeritDotsFollowTheSheetsAttributesSkillsAndSpecialties)
{
    field("MeritField", 2)->setText("Brawler");
    sheet->modified = false;
    sheet->chPhysicalAttributes[0] = 1;  // Strength
    sheet->chPhysicalSkills[1] = 2;      // Brawl

    // The skills part is met, the attribute part is not: refused, silently.
    pressDot("MeritDot", 2, 2);
    EXPECT_EQ(sheet->chMerits[2], 0);
    EXPECT_FALSE(sheet->modified);

    sheet->chPhysicalAttributes[0] = 3;
    pressDot("MeritDot", 2, 2);
    EXPECT_EQ(sheet->chMerits[2], 2);
    EXPECT_TRUE(sheet->modified);

    // The captions of the skill labels and the texts of the specialty fields are read too.
    field("MeritField", 0)->setText("Smooth Talker");
    sheet->chSocialSkills[4] = 2;  // Persuasion
    pressDot("MeritDot", 0, 1);
    EXPECT_EQ(sheet->chMerits[0], 0);
    field("PhysicalSkill", 5)->setText("Fast talk, Bluff");
    pressDot("MeritDot", 0, 1);
    EXPECT_EQ(sheet->chMerits[0], 1);
    sheet->findControl<QLabel>("SocialSkillText", 4)->setText("Persuade");
    pressDot("MeritDot", 0, 1);  // no label names Persuasion now: nothing asks for it
    EXPECT_EQ(sheet->chMerits[0], 0);
}

TEST_F(WodSheetMerits, LockedDotsAndUnknownNames)
{
    field("MeritField", 4)->setText("Homebrew Merit");
    sheet->findControl<QAbstractButton>("LockButton")->setChecked(true);
    pressDot("MeritDot", 4, 5);
    pressDot("PowerDot", 4, 5);
    EXPECT_EQ(sheet->chMerits[4], 0);
    EXPECT_EQ(sheet->chPowers[4], 0);

    sheet->findControl<QAbstractButton>("LockButton")->setChecked(false);
    pressDot("MeritDot", 4, 5);
    pressDot("PowerDot", 4, 3);
    EXPECT_EQ(sheet->chMerits[4], 5);
    EXPECT_EQ(sheet->chPowers[4], 3);
    pressDot("MeritDot", 4, 1);
    EXPECT_EQ(sheet->chMerits[4], 0);

    // Quotes and brackets are looked up as a value: found, no XML error shown.
    field("MeritField", 5)->setText("Odd \"Quote\" [1]");
    pressDot("MeritDot", 5, 3);
    EXPECT_EQ(sheet->chMerits[5], 0);
    pressDot("MeritDot", 5, 4);
    EXPECT_EQ(sheet->chMerits[5], 4);
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
}

TEST_F(WodSheetMerits, PowerRequirementsAreMetByPowerRowsButMeritRequirementsAreNot)
{
    field("PowerField", 0)->setText("Second Sight");
    field("PowerField", 1)->setText("Mentor");
    field("MeritField", 0)->setText("Protege");
    sheet->chPowers[1] = 2;

    pressDot("PowerDot", 0, 2);
    EXPECT_EQ(sheet->chPowers[0], 2);
    pressDot("MeritDot", 0, 1);
    EXPECT_EQ(sheet->chMerits[0], 0);

    // Held in a merit row rated 3 and a power row rated 1: every row of the name must reach 2.
    field("MeritField", 1)->setText("Mentor");
    sheet->chMerits[1] = 3;
    sheet->chPowers[1] = 1;
    pressDot("PowerDot", 0, 3);
    EXPECT_EQ(sheet->chPowers[0], 2);
}

TEST_F(WodSheetMerits, HoverLineShowsTheRowsMeritOrStaysAsItWas)
{
    const QString b(QChar(0x2022));
    field("MeritField", 3)->setText("brawler (house rule)");
    enter(field("MeritField", 3));
    EXPECT_EQ(info(), "Prerequisites: " + b.repeated(3) + "Strength, " + b.repeated(2) + "Brawl or " + b.repeated(2)
                          + "Weaponry.  (" + b + "," + b.repeated(2) + "," + b.repeated(3) + ")\nStrength + Brawl");

    enter(sheet->findControl<platform::Canvas>("MeritDot", 6));  // an empty row
    enter(field("PowerField", 2));                                // an empty power row
    EXPECT_TRUE(info().startsWith("Prerequisites: "));

    field("PowerField", 2)->setText("Second Sight");
    enter(sheet->findControl<platform::Canvas>("PowerDot", 2));
    EXPECT_EQ(info(), "Prerequisites: " + b.repeated(2) + "Mentor. (" + b.repeated(2) + "," + b.repeated(3)
                          + ")\nWits + Occult");
    field("PowerField", 2)->setText("second sight");
    enter(field("PowerField", 2));
    EXPECT_TRUE(info().endsWith("Wits + Occult"));
}

TEST_F(WodSheetMerits, MenusFillTheFieldAndKeepTheRating)
{
    sheet->chMerits[0] = 3;
    platform::MenuItem merits;
    EXPECT_TRUE(sheet->MeritField_ConstructContextualMenu(0, merits, 0, 0));
    ASSERT_EQ(merits.children.size(), 3);
    const platform::MenuItem* protege = merits.find("Protege");
    ASSERT_NE(protege, nullptr);
    EXPECT_TRUE(sheet->MeritField_ContextualMenuAction(0, *protege));
    EXPECT_EQ(field("MeritField", 0)->text(), "Protege");
    EXPECT_EQ(sheet->chMerits[0], 3);
    EXPECT_TRUE(sheet->modified);

    platform::MenuItem powers;
    EXPECT_TRUE(sheet->PowerField_ConstructContextualMenu(4, powers, 0, 0));
    ASSERT_EQ(powers.children.size(), 2);
    EXPECT_EQ(powers.children[1].text, "Thaumaturge");
    const platform::MenuItem& path = powers.children[1].children[1];
    EXPECT_EQ(path.text, "Hedge Path");
    EXPECT_TRUE(sheet->PowerField_ContextualMenuAction(4, path.children[1]));
    EXPECT_EQ(field("PowerField", 4)->text(), "Second Sight");

    // Typing and taking it back still leaves the sheet changed.
    sheet->modified = false;
    QTest::keyClicks(field("PowerField", 5), "x");
    QTest::keyClick(field("PowerField", 5), Qt::Key_Backspace);
    EXPECT_TRUE(sheet->modified);
}
