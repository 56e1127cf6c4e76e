// A character filled in on a sheet, saved, read back into a new sheet and saved again
// comes out byte for byte the same.

#include "MortalFileSupport.h"

#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace mortaltest;
using testsupport::dialogs;

namespace {

// Text goes in as key presses, so the field reacts as it does to a user, including whatever marks
// the sheet as modified. An index of -1 means a control that is not one of a numbered set.
void type(WodSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr);
    f->clear();
    QTest::keyClicks(f, text);
}

// Selects the first occurrence of a word in a styled field.
void select(EditStyledField* field, const QString& word)
{
    // The cursor that find() returns has the word selected. Making it the field's own cursor turns
    // that into the selection the format actions work on.
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

void typeStyled(WodSheetWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    ASSERT_NE(f, nullptr) << name;
    f->setFocus();
    const QStringList lines = text.split(u'\n');
    // A line break is typed as Return between two lines, so a doubled one leaves an empty
    // paragraph and one at the end of the text leaves an empty last line.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        bool ascii = true;
        for (QChar c : lines[i])
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(f, lines[i]);
        else
            f->insertPlainText(lines[i]);  // as pasted: the test keyboard types ASCII only
    }
}

// The x of dot n (from 1) of a dot row: twelve pixels a dot, five more after every five.
int dotX(int n) { return (n - 1) * 12 + 6 + ((n - 1) / 5) * 5; }

// A left click on a canvas, with its page shown first as a user would see it.
void click(WodSheetWindow& sheet, const char* name, int index, int x, int y = 5)
{
    auto* canvas = sheet.findControl<platform::Canvas>(QLatin1String(name), index);
    ASSERT_NE(canvas, nullptr) << name;
    auto* tabs = sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // pageOf() counts pages from 1 while setValue() takes tabs from 0.
    tabs->setValue(tabs->pageOf(canvas) - 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
}

// The rating is chosen by clicking its dot: 3 lands at x = 2 * 12 + 6 = 30, and 6 at 5 * 12 + 6 +
// 5 = 71, past the gap after the fifth dot.
void rate(WodSheetWindow& sheet, const char* name, int index, int rating) { click(sheet, name, index, dotX(rating)); }

QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(40, 30, 60));
    QPainter p(&picture);
    p.setBrush(QColor(200, 170, 120));
    p.drawEllipse(70, 60, 160, 210);
    p.fillRect(40, 300, 220, 120, QColor(90, 20, 20));
    return picture;
}

}  // namespace

using MortalRoundTrip = MortalFileTest;

TEST_F(MortalRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = new WodSheetWindow;
    sheet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    // Quotes, the ampersand and angle brackets need escaping in XML, so this name fails the round
    // trip if either direction misses one.
    type(*sheet, "NameField", QStringLiteral("Margit \"Mags\" Olsen & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Jo"));
    type(*sheet, "ChronicleField", QStringLiteral("Harbour Lights"));
    // The blanks at both ends have to survive saving and reading.
    type(*sheet, "ConceptField", QStringLiteral("  Night-shift paramedic  "));
    // The first virtue and the last vice of the seven listed rows, so both ends of the popups are
    // covered.
    popup(*sheet, "VirtuePopup")->setCurrentIndex(0);
    popup(*sheet, "VicePopup")->setCurrentIndex(6);
    const int mental[] = {2, 3, 2}, physical[] = {2, 3, 3}, social[] = {2, 1, 3};
    for (int i = 0; i < 3; ++i) {
        rate(*sheet, "MentalAttributeDot", i, mental[i]);
        rate(*sheet, "PhysicalAttributeDot", i, physical[i]);
        rate(*sheet, "SocialAttributeDot", i, social[i]);
    }
    const int mentalSkills[] = {2, 0, 1, 1, 3, 0, 0, 1}, physicalSkills[] = {2, 1, 3, 0, 0, 1, 1, 0},
              socialSkills[] = {0, 3, 0, 1, 2, 1, 2, 5};
    for (int i = 0; i < 8; ++i) {
        // A rating of 0 has no dot to click: dotX(0) is -6, left of the canvas. Such skills are
        // left untouched at 0.
        if (mentalSkills[i])
            rate(*sheet, "MentalSkillDot", i, mentalSkills[i]);
        if (physicalSkills[i])
            rate(*sheet, "PhysicalSkillDot", i, physicalSkills[i]);
        if (socialSkills[i])
            rate(*sheet, "SocialSkillDot", i, socialSkills[i]);
    }
    type(*sheet, "MentalSkill", QStringLiteral("Trauma care, Pharmacology"), 4);
    type(*sheet, "PhysicalSkill", QStringLiteral("Ambulance"), 2);
    type(*sheet, "MeritField", QStringLiteral("Allies (Hospital)"), 0);
    // Slots 0 and 8 are filled and those between stay empty, so a merit has to come back in its
    // own slot and not in the next free one.
    type(*sheet, "MeritField", QStringLiteral("Fast Reflexes"), 8);
    rate(*sheet, "MeritDot", 0, 2);
    rate(*sheet, "MeritDot", 8, 1);
    type(*sheet, "PowerField", QStringLiteral("Aura Reading"), 0);
    rate(*sheet, "PowerDot", 0, 2);
    type(*sheet, "HMField", QStringLiteral("Insomnia"), 5);
    // The rows are 22 pixels high with level 10 on top, and 11 aims at the middle of a row: level
    // 6 is four rows down, at y = 99.
    click(*sheet, "HMDotCanvas", -1, 6, (10 - 6) * 22 + 11);  // Morality 6
    // Each click on a box raises its damage by one step, so three, two and one clicks give the 3,
    // 2, 1 checked further down.
    for (int times = 0; times < 3; ++times)
        click(*sheet, "HealthCanvas", -1, dotX(1));  // aggravated
    for (int times = 0; times < 2; ++times)
        click(*sheet, "HealthCanvas", -1, dotX(2));  // lethal
    click(*sheet, "HealthCanvas", -1, dotX(3));      // bashing
    rate(*sheet, "WillpowerDotsCanvas", -1, 5);
    // Boxes 1 and 3 are marked and 2 is left out, so the spent points must be kept box by box and
    // not as a count.
    click(*sheet, "WillpowerCanvas", -1, dotX(1));
    click(*sheet, "WillpowerCanvas", -1, dotX(3));
    // The loop deduces the element type of the list from the first entry, which is why that one
    // alone spells out std::pair.
    for (const auto& [name, text] : {std::pair{"DefenseField", "3"}, {"InitiativeModField", "6"}, {"SpeedField", "10"},
                                     {"ArmorField", "1/0"}, {"ExperienceField", "12"}, {"SpentExperienceField", "35"},
                                     {"AgeField", "34"}, {"DoBField", "3 March 1990"}, {"GenderField", "Female"}})
        type(*sheet, name, QLatin1String(text));

    // Styled text with several runs, made with the Format menu's own actions.
    typeStyled(*sheet, "FlawField", QStringLiteral("Nightmares (recurring)\nLimp"));
    auto* flaws = sheet->findControl<EditStyledField>(QStringLiteral("FlawField"));
    // The format actions work on the current selection, so each group of them needs its word
    // selected first.
    select(flaws, QStringLiteral("Nightmares"));
    flaws->FormatBold_Action();
    flaws->FormatBigger_Action();
    select(flaws, QStringLiteral("Limp"));
    flaws->FormatItalic_Action();
    // The colour is queued before the action that asks for it.
    dialogs().answerColor(QColor(139, 0, 0));
    flaws->FormatShowColors_Action();
    // An empty paragraph in the middle and a line break at the end, both easily lost when text is
    // split into runs.
    typeStyled(*sheet, "LanguageField", QStringLiteral("Norwegian, English\n\nSome Polish\n"));
    auto* languages = sheet->findControl<EditStyledField>(QStringLiteral("LanguageField"));
    select(languages, QStringLiteral("English"));
    languages->FormatUnderline_Action();
    languages->setSelectionFont(QStringLiteral("Liberation Serif"));
    // A field holding nothing but blanks must not be taken for an empty one.
    typeStyled(*sheet, "NotesField", QStringLiteral("   "));
    // The first line has a letter outside ASCII and is inserted as pasted, while the second is
    // typed, so this field takes both ways through typeStyled.
    typeStyled(*sheet, "HistoryField", QStringLiteral("Grew up in Tromsø.\nTen years on the ambulances."));
    typeStyled(*sheet, "ContactsField", QStringLiteral("Sgt. Berg"));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int knife = weapons->addRow(QStringLiteral("Trauma shears"));
    weapons->setCell(knife, 1, QStringLiteral("0"));
    weapons->setCell(knife, 8, QStringLiteral("\"Improvised\" & <cheap>"));
    // A row without a name but with another cell filled has to be saved, and its cells must stay
    // in their columns.
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 2, QStringLiteral("10/20/40"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Reflective jacket")), 1, QStringLiteral("1/0"));

    // What the ratings came to, as the sheet keeps them.
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{2, 3, 3, 0}));
    EXPECT_EQ(sheet->chSocialSkills[7], 5);
    EXPECT_EQ(sheet->chMerits[8], 1);
    EXPECT_EQ(sheet->chHumanity, 6);
    EXPECT_EQ(sheet->chHealth, 8);  // Stamina 3 + Size 5
    EXPECT_EQ((std::array<int, 4>{sheet->chHealthDamage[0], sheet->chHealthDamage[1], sheet->chHealthDamage[2], sheet->chHealthDamage[3]}),
              (std::array<int, 4>{3, 2, 1, 0}));
    EXPECT_TRUE(sheet->chWillpowerSpent[0] && !sheet->chWillpowerSpent[1] && sheet->chWillpowerSpent[2]);
    EXPECT_TRUE(sheet->modified);

    // The portrait is set directly on the sheet, without a file dialog; DisplayImage() then brings
    // the view in line with it.
    sheet->chPic = portrait();
    sheet->DisplayImage();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<WodSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    // The second save goes to another path, so the first file stays untouched for the comparison.
    dialogs().answerSave(second);
    reread->FileSaveAs_Action();
    // Any value lost or changed on the way out or back in shows up here, even those that have no
    // check of their own.
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The export form is the same for both sheets too.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}

// A virtue and vice the loaded rules data do not list (a book switched off, an older data
// set) are kept as extra rows of the sheet's popups, chosen, and saved unchanged.
TEST_F(MortalRoundTrip, AVirtueAndViceTheRulesDataDoNotListAreKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ines.xml"));
    // The test saves over the file it opened, so it works on a copy and leaves the fixture alone.
    ASSERT_TRUE(QFile::copy(testsupport::fixture("charfile/unlisted-virtue.xml"), path));
    QByteArray saved;
    // The first round reads the copied fixture, the second the file that the first one saved. Both
    // must find the same extra rows.
    for (const char* round : {"read", "read again after a save"}) {
        QPointer<WodSheetWindow> sheet = openFile(path);
        ASSERT_FALSE(sheet.isNull()) << round;
        EXPECT_EQ(popup(*sheet, "VirtuePopup")->currentText(), QStringLiteral("Loyalty")) << round;
        EXPECT_EQ(popup(*sheet, "VicePopup")->currentText(), QStringLiteral("Ambition")) << round;
        EXPECT_EQ(popup(*sheet, "VirtuePopup")->count(), 8) << round << ": the rules data's seven and the file's";
        EXPECT_FALSE(sheet->modified) << round;
        // No answer for a save dialog is queued: a sheet opened from a file writes back to that
        // path.
        sheet->FileSave_Action();
        const QByteArray written = readFile(path);
        EXPECT_TRUE(written.contains("<virtue>Loyalty</virtue>")) << round;
        EXPECT_TRUE(written.contains("<vice>Ambition</vice>")) << round;
        // In the first round there is nothing to compare with yet; from the second on, saving
        // again must not change a byte.
        if (!saved.isEmpty()) {
            EXPECT_EQ(written.toStdString(), saved.toStdString()) << round;
        }
        saved = written;
        // Since a file opens in one window only, the sheet has to be gone before the next round
        // opens the same path.
        delete sheet.data();
    }
    // A new sheet offers only the rules data's rows, none chosen.
    WodSheetWindow fresh;
    for (const char* name : {"VirtuePopup", "VicePopup"}) {
        EXPECT_EQ(popup(fresh, name)->count(), 7) << name;
        EXPECT_EQ(popup(fresh, name)->currentIndex(), -1) << name;
    }
    // The extra row belonged to the popup of the sheet that was read and did not get into the rows
    // that new sheets are given.
    EXPECT_EQ(popup(fresh, "VirtuePopup")->findText(QStringLiteral("Loyalty")), -1);
}
