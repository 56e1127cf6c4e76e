// The Mage template page through the user's doors: path and arcanum popups, arcanum dot
// clicks, the rote menu and the keys of the rotes list. A small rules fixture holds a path
// with a quote in its name, untrimmed ruling arcana and a spell level that is no number.

#include "TestSupport.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/TemplateRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds PrintTo through the argument's own namespace, and QString lives in the global
// one, so this overload has to stay outside the unnamed namespace below. Without it a failed
// comparison would not print the text in readable form.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// The middle path has no favoredattribute element and a blank before "Space"; its name sits in
// single quotes so that it can hold double ones. "Lone" rules one arcanum, so splitting its list
// yields no second name.
const char PathFixture[] = R"(<pathsorders>
  <path name="Acanthus"><rulingarcana>Fate,Time</rulingarcana><favoredattribute>Composure</favoredattribute></path>
  <path name='The "Seer"'><rulingarcana>Mind, Space</rulingarcana></path>
  <path name="Lone"><rulingarcana>Death</rulingarcana><favoredattribute>Wits</favoredattribute></path>
  <order name="Mysterium"/><order name="Ladder"/>
</pathsorders>)";
// "Fate" comes twice, the second time without spells, to show that the popups list it once and
// that its rotes are still found. "Mind" has no spells, which gives an empty submenu, and the
// level "x" gives a rote without dots.
const char ArcanaFixture[] = R"(<arcanarotes>
  <arcana name="Fate"><spell level="1" rote="Luck"/><spell level="2" rote="Curse"/><spell level="3" rote="Doom"/><spell level="x" rote="Odd"/></arcana>
  <arcana name="Time"><spell level="1" rote="Tick"/></arcana>
  <arcana name="Mind"/>
  <arcana name="Space"><spell level="2" rote="Warp"/></arcana>
  <arcana name="Fate"/>
</arcanarotes>)";

// A rating is written as five characters, the filled circles first and hollow ones up to five, so
// D2 is two filled and three hollow. Rote entries carry this string right after the name.
const QString D1 = QStringLiteral("\u25CF\u25CB\u25CB\u25CB\u25CB");
const QString D2 = QStringLiteral("\u25CF\u25CF\u25CB\u25CB\u25CB");
const QString D5 = QStringLiteral("\u25CF\u25CF\u25CF\u25CF\u25CF");

class WizardMage : public ::testing::Test {
protected:
    // The fixture documents go in before the window is built and Mage is chosen, because the tests
    // expect the popups to hold the fixture's rows from the start.
    void SetUp() override
    {
        saved = {Data::mtapathorderdata, Data::mtaarcanarotesdata};
        Data::mtapathorderdata = xml::XmlDocument::parseText(PathFixture);
        Data::mtaarcanarotesdata = xml::XmlDocument::parseText(ArcanaFixture);
        w.reset(new WoDWizard);
        popup("TemplatePopup")->setCurrentText(QStringLiteral("Mage"));
    }
    // The window goes first, so that it does not outlive the documents it was built on. The Data
    // members are shared by the whole program, and without the restore later tests would read this
    // fixture.
    void TearDown() override
    {
        w.reset();
        Data::mtapathorderdata = saved[0];
        Data::mtaarcanarotesdata = saved[1];
    }

    // Controls that form a numbered row, such as the four named ArcanaPopup, need an index;
    // NoIndex asks for a control that stands alone.
    QComboBox* popup(const char* name, int index = sheets::NoIndex) const
    {
        return w->findControl<QComboBox>(QString::fromLatin1(name), index);
    }
    void choose(const char* name, const QString& row, int index = sheets::NoIndex) const
    {
        QComboBox* p = popup(name, index);
        const int at = p->findText(row);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run and may fail as a consequence. The macro also requires the
        // helper to return void.
        ASSERT_GE(at, 0) << row.toStdString();
        p->setCurrentIndex(at);
    }
    QStringList rows(const char* name, int index = sheets::NoIndex) const
    {
        QStringList out;
        for (int i = 0; i < popup(name, index)->count(); ++i)
            out << popup(name, index)->itemText(i);
        return out;
    }
    std::array<int, 4> arcana() const { return {w->chArcana[0], w->chArcana[1], w->chArcana[2], w->chArcana[3]}; }
    // Reads the ratings back from the pictures, so a rating that changed without a redraw shows up
    // as a difference from arcana().
    std::array<int, 4> drawnArcana() const
    {
        std::array<int, 4> drawn{};
        for (int r = 0; r < 4; ++r) {
            const QImage picture = w->findControl<platform::Canvas>(QStringLiteral("ArcanaCanvas"), r)->backdrop();
            // Dots are 12 pixels wide without gaps, and the sample is taken near the middle of
            // each: x + 6 gives 6, 18, 30 and so on. The loop condition leaves out a partial dot
            // at the right edge. A fully transparent pixel can have gray value 0 and would pass as
            // dark, hence the alpha test.
            for (int x = 0; x + 12 <= picture.width(); x += 12)
                drawn[r] += qGray(picture.pixel(x + 6, 6)) < 128 && qAlpha(picture.pixel(x + 6, 6)) > 0;
        }
        return drawn;
    }
    sheets::ListBox* rotes() const { return w->findControl<sheets::ListBox>(QStringLiteral("RotesListBox")); }
    // The rote menu as "Submenu: entry, entry".
    QStringList roteMenu() const
    {
        platform::MenuItem base;
        // The handler hangs its submenus under the base item passed in, so the loop below reads
        // them from base.children. The base item's own text plays no part.
        w->RotesListBox_ConstructContextualMenu(base, 0, 0);
        QStringList menu;
        for (const platform::MenuItem& sub : base.children) {
            QStringList entries;
            for (const platform::MenuItem& e : sub.children)
                entries << e.text;
            menu << sub.text + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
        }
        return menu;
    }
    // Hands the handler an item carrying just the text, as if that entry had been picked, without
    // opening a menu.
    void addRote(const QString& entry) const { w->RotesListBox_ContextualMenuAction(platform::MenuItem(entry)); }
    QStringList roteRows() const
    {
        QStringList out;
        for (int r = 0; r < rotes()->rowCount(); ++r)
            out << rotes()->cell(r, 0) + u'|' + rotes()->cell(r, 1);
        return out;
    }

    struct Deleter {
        void operator()(WoDWizard* p) const { delete p; }
    };
    std::unique_ptr<WoDWizard, Deleter> w;
    // Index 0 holds the path and order document, index 1 the arcana and rotes; SetUp and TearDown
    // must keep to the same order.
    std::array<xml::DocPtr, 2> saved;
};

}  // namespace

TEST_F(WizardMage, ArcanumClicksMoveTheOneFreeDot)
{
    EXPECT_EQ(rows("PathPopup"), (QStringList{"Acanthus", "The \"Seer\"", "Lone"}));
    EXPECT_EQ(rows("OrderPopup"), (QStringList{"Mysterium", "Ladder"}));
    // The popup is filled but nothing is selected, so a path is set only once the user picks one.
    EXPECT_EQ(popup("PathPopup")->currentIndex(), -1);
    EXPECT_EQ(arcana(), (std::array<int, 4>{2, 2, 1, 0}));
    EXPECT_EQ(drawnArcana(), arcana());
    // The rows start at 2, 2, 1, 0 and one more dot can be placed. Clicking row 3 gives 2, 2, 1,
    // 1; clicking row 0 then takes the dot from there and gives 3, 2, 1, 0. The third click hits
    // row 0 at its first dot and the row still stays at 3.
    const struct {
        int row, x;
        std::array<int, 4> expected;
    } clicks[] = {{3, 1, {2, 2, 1, 1}}, {0, 35, {3, 2, 1, 0}}, {0, 1, {3, 2, 1, 0}}, {2, 20, {2, 2, 2, 0}}};
    // The clicks build on one another: no state is reset between cases, so reordering the table
    // changes the expected numbers.
    for (const auto& c : clicks) {
        QTest::mouseClick(w->control(QStringLiteral("ArcanaCanvas"), c.row), Qt::LeftButton, {}, QPoint(c.x, 5));
        EXPECT_EQ(arcana(), c.expected) << c.row << " " << c.x;
        EXPECT_EQ(drawnArcana(), c.expected);
    }
    // Row 2 holds the free dot at this point, 2, 2, 2, 0, so the fall back to 2, 2, 1, 0 shows
    // that choosing Mage sets the ratings anew.
    popup("TemplatePopup")->setCurrentText(QStringLiteral("Vampire"));
    popup("TemplatePopup")->setCurrentText(QStringLiteral("Mage"));  // again: the free dot is gone
    EXPECT_EQ(arcana(), (std::array<int, 4>{2, 2, 1, 0}));
}

TEST_F(WizardMage, PathChoiceFillsResistanceBonusAndArcanumPopups)
{
    // Places the free dot on row 3 before any path is chosen, so that the check for 2, 2, 1, 1
    // further down can tell kept dots from reset ones.
    QTest::mouseClick(w->control(QStringLiteral("ArcanaCanvas"), 3), Qt::LeftButton, {}, QPoint(5, 5));
    auto* resistance = w->findControl<QLineEdit>(QStringLiteral("FavoredResistanceField"));
    choose("PathPopup", QStringLiteral("Acanthus"));
    EXPECT_EQ(resistance->text(), QStringLiteral("Composure"));
    EXPECT_EQ(w->chAttributeBonus, QStringLiteral("Composure"));
    // The first popup is limited to the path's ruling arcana and selects the first of them, while
    // the other three offer the full list with no selection.
    EXPECT_EQ(rows("ArcanaPopup", 0), (QStringList{"Fate", "Time"}));
    EXPECT_EQ(popup("ArcanaPopup", 0)->currentIndex(), 0);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(rows("ArcanaPopup", i), (QStringList{"Fate", "Time", "Mind", "Space"})) << i << ": a repeated arcanum once";
        EXPECT_EQ(popup("ArcanaPopup", i)->currentIndex(), -1);
    }
    // Gives popup 1 a selection, without which the later check for -1 would pass even if a new
    // path left the choices alone.
    choose("ArcanaPopup", QStringLiteral("Mind"), 1);

    // A quote in the name is found; the blank stays; no favored attribute leaves no bonus.
    choose("PathPopup", QStringLiteral("The \"Seer\""));
    EXPECT_EQ(resistance->text(), QString());
    EXPECT_EQ(w->chAttributeBonus, QString());
    EXPECT_EQ(rows("ArcanaPopup", 0), (QStringList{"Mind", " Space"}));
    EXPECT_EQ(popup("ArcanaPopup", 1)->currentIndex(), -1) << "another path drops the arcanum choices";
    EXPECT_EQ(arcana(), (std::array<int, 4>{2, 2, 1, 1})) << "and keeps the dots";

    choose("PathPopup", QStringLiteral("Lone"));
    // The popup gets two rows even when the path names one arcanum; the second is then empty.
    EXPECT_EQ(rows("ArcanaPopup", 0), (QStringList{"Death", ""}));
    EXPECT_EQ(w->chAttributeBonus, QStringLiteral("Wits"));
}

TEST_F(WizardMage, RoteMenuOffersRotesUpToEachRowsDots)
{
    // The "New" submenu has six entries: the bare word, then the word with one to five dots.
    const QString fresh = QStringLiteral("New: New") + D1 + QStringLiteral(", New") + D2 +
                          QStringLiteral(", New\u25CF\u25CF\u25CF\u25CB\u25CB, New\u25CF\u25CF\u25CF\u25CF\u25CB, New") + D5;
    EXPECT_EQ(roteMenu(), QStringList{fresh});  // no arcanum chosen
    choose("PathPopup", QStringLiteral("Acanthus"));
    choose("ArcanaPopup", QStringLiteral("Time"), 1);
    choose("ArcanaPopup", QStringLiteral("Fate"), 2);
    choose("ArcanaPopup", QStringLiteral("Mind"), 3);
    // Submenus follow the arcanum rows, with ratings 2, 2, 1, 0. Fate at 2 offers Luck and Curse
    // but not Doom, which is level 3; Fate again at 1 offers only Luck. "Odd" has no numeric
    // level, so the limit does not hold it back, and Mind keeps its submenu although it is empty.
    EXPECT_EQ(roteMenu(), (QStringList{fresh, "Fate: Luck" + D1 + ", Curse" + D2 + ", Odd", "Time: Tick" + D1,
                                       "Fate: Luck" + D1 + ", Odd", "Mind: "}));
}

TEST_F(WizardMage, RoteChoicesStopAtSixDots)
{
    // The entry's text is split into name and dots, which fill columns 0 and 1 of the new row.
    addRote(QStringLiteral("New") + D5);
    EXPECT_EQ(roteRows(), QStringList{"New|" + D5});
    EXPECT_TRUE(rotes()->isEditing()) << "a new rote's name opens for typing";
    auto* editor = rotes()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    // Selecting the text first makes the typed word replace "New" instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Ward"));
    QTest::keyClick(editor, Qt::Key_Backspace);  // the editor keeps its own keys
    rotes()->commitEdit();
    EXPECT_EQ(rotes()->cell(0, 0), QStringLiteral("War"));

    // The cases run on one list that already holds five dots. Two more would make 7 and are
    // refused, one more makes 6 and is taken, and the same rote again would make 7. An entry
    // without dots adds no row even though there is room.
    const struct {
        QString entry;
        int rowsAfter;
    } choices[] = {
        {"Curse" + D2, 1},  // 5 + 2
        {QStringLiteral("Odd"), 1},  // no dots at all
        {"Luck" + D1, 2},   // 6
        {"Luck" + D1, 2},   // 7
    };
    for (const auto& c : choices) {
        addRote(c.entry);
        EXPECT_EQ(rotes()->rowCount(), c.rowsAfter) << c.entry.toStdString();
    }
    EXPECT_EQ(roteRows().last(), "Luck|" + D1);
}

TEST_F(WizardMage, DeleteAndBackspaceRemoveTheSelectedRote)
{
    // Three rotes of one dot stay below the limit of six, so all of them are taken.
    for (const char* name : {"A", "B", "C"})
        addRote(QString::fromLatin1(name) + D1);
    auto* list = rotes();
    const auto names = [&] {
        QStringList out;
        for (int r = 0; r < list->rowCount(); ++r)
            out << list->cell(r, 0);
        return out;
    };
    QTest::keyClick(list, Qt::Key_A);
    EXPECT_EQ(list->rowCount(), 3) << "other keys do nothing";
    // The cases share one shrinking list. Removing row 1 of A, B, C leaves C at index 1, still
    // selected; removing that one leaves index 1 past the end, so the selection falls to 0. An
    // emptied list has -1.
    const struct {
        int select;
        Qt::Key key;
        QStringList left;
        int selected;
    } presses[] = {
        {1, Qt::Key_Backspace, {"A", "C"}, 1},  // the one that was third
        {1, Qt::Key_Delete, {"A"}, 0},          // the last went: the new last
        {-1, Qt::Key_Delete, {"A"}, 0},         // none selected: nothing goes, the first is selected
        {0, Qt::Key_Backspace, {}, -1},
    };
    for (const auto& p : presses) {
        list->setListIndex(p.select);
        QTest::keyClick(list, p.key);
        EXPECT_EQ(names(), p.left) << p.select;
        EXPECT_EQ(list->listIndex(), p.selected) << p.select;
    }
    // An index beyond the rows that are left, here 5 with two rows, lands on the last one.
    EXPECT_EQ(wizard::selectionAfterDelete(5, 2), 1);
}

TEST_F(WizardMage, AdditionsFollowNotesInTheFilesLayout)
{
    choose("PathPopup", QStringLiteral("The \"Seer\""));
    choose("OrderPopup", QStringLiteral("Ladder"));
    // Popups 1 and 3 are left without a choice, so the export has to write empty names for them,
    // still with their ratings.
    choose("ArcanaPopup", QStringLiteral("Fate"), 2);
    QTest::mouseClick(w->control(QStringLiteral("ArcanaCanvas"), 3), Qt::LeftButton, {}, QPoint(30, 5));
    addRote(QStringLiteral("New\u25CF\u25CF\u25CF\u25CB\u25CB"));  // left as "New"
    addRote("Luck" + D1);
    w->chGnosis = 3;
    w->chWisdom = 7;

    const QString i1 = QStringLiteral("\n     "), i2 = QStringLiteral("\n          ");
    // Builds a new document for each call, so that the later exports are not added to the first.
    // The empty text under notes makes that element print as an opening and a closing tag.
    const auto written = [&] {
        const xml::DocPtr doc = xml::XmlDocument::create(QStringLiteral("wod_ulm"));
        doc->root().appendElement(QStringLiteral("notes")).appendText(QString());
        w->ExportMageTemplate(*doc);
        return QString::fromUtf8(doc->toText(false));
    };
    // The local name hides the fixture's arcana() for the rest of this test.
    QString arcana = i2 + QStringLiteral("<arcana name=\"Mind\" value=\"2\"/>") + i2 + QStringLiteral("<arcana name=\"\" value=\"2\"/>") +
                     i2 + QStringLiteral("<arcana name=\"Fate\" value=\"1\"/>") + i2 + QStringLiteral("<arcana name=\"\" value=\"1\"/>");
    // Ten arcana entries are written in all: the four rows above, then six with no name and value
    // 0.
    for (int i = 4; i < 10; ++i)
        arcana += i2 + QStringLiteral("<arcana name=\"\" value=\"0\"/>");
    QString mana;
    // Of the 100 boxes the first seven are unspent, the same number as the chWisdom set above, and
    // the other 93 are spent.
    for (int i = 0; i < 100; ++i)
        mana += i < 7 ? QStringLiteral("<manaspent checked=\"False\"/>") : QStringLiteral("<manaspent checked=\"True\"/>");
    // The comparison covers line ends and indentation too: cabal follows notes with no break, and
    // two breaks stand between legacy and arcana. A change in the layout alone makes this fail.
    const QString expected =
        QStringLiteral("<wod_ulm><notes></notes><cabal></cabal>") + i1 + QStringLiteral("<path>The \"Seer\"</path>") + i1 +
        QStringLiteral("<order>Ladder</order>") + i1 + QStringLiteral("<legacy name=\"\"></legacy>") + i1 + i1 +
        QStringLiteral("<arcana>") + arcana + i1 + QStringLiteral("</arcana>") + i1 + QStringLiteral("<rotes>") + i2 +
        QStringLiteral("<rote name=\"New\" value=\"3\"/>") + i2 + QStringLiteral("<rote name=\"Luck\" value=\"1\"/>") + i1 +
        QStringLiteral("</rotes>") + i1 + QStringLiteral("<gnosis value=\"3\"/>") + i1 + QStringLiteral("<mana>") + mana + i1 +
        QStringLiteral("</mana>") + i1 + QStringLiteral("<enchanteditems></enchanteditems>") + i1 +
        QStringLiteral("<arcaneexperience></arcaneexperience>") + i1 + QStringLiteral("<awakening></awakening>") + i1 +
        QStringLiteral("<familiar></familiar>") + i1 + QStringLiteral("<sanctum></sanctum></wod_ulm>");
    EXPECT_EQ(written(), expected);

    // No rotes: the element holds only its closing line end; a column-1 text that is no dot
    // string writes an empty level.
    while (rotes()->rowCount() > 0)
        rotes()->removeRow(0);
    EXPECT_TRUE(written().contains(QStringLiteral("<rotes>") + i1 + QStringLiteral("</rotes>")));
    rotes()->setCell(rotes()->addRow(QStringLiteral("Odd")), 1, QStringLiteral("3"));
    EXPECT_TRUE(written().contains(QStringLiteral("<rote name=\"Odd\" value=\"\"/>")));
}
