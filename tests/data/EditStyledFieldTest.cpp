/*
 * Drives a styled text field through a real window, both by calling its action methods and by
 * dispatching menu items by name. The fixture gives the field "Hello world", the focus and a
 * selection of the first five characters, which the menu needs in order to reach the field. Each
 * test then changes the selection's format and reads it back from the document, one character at a
 * time. A plain line edit stands beside the field so that the focus can move to something that is
 * not styled.
 */
#include "data/EditStyledField.h"

#include "TestSupport.h"
#include "app/MenuBar1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class StyledField : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        field = new EditStyledField(window);
        plain = new QLineEdit(window);
        layout->addWidget(field);
        layout->addWidget(plain);
        window->show();
        QApplication::setActiveWindow(window);
        field->setPlainText("Hello world");
        field->setFocus();
        select(0, 5);
    }
    void TearDown() override { testsupport::closeAllWindows(); }

    // The cursor is a copy, so it has to be handed back with setTextCursor before the field's own
    // selection changes. Equal ends give a bare caret.
    void select(int from, int to)
    {
        QTextCursor c = field->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        field->setTextCursor(c);
    }
    // A cursor reports the format of the character before it, hence the step of one: formatAt(0)
    // puts the cursor at 1 and reads the "H".
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor c(field->document());
        c.setPosition(position + 1);
        return c.charFormat();
    }

    QWidget* window = nullptr;
    EditStyledField* field = nullptr;
    QLineEdit* plain = nullptr;
};

TEST_F(StyledField, FormatItemsAreEnabledExactlyWhileAFieldHasTheFocus)
{
    const char* items[] = {"FormatBold", "FormatItalic", "FormatUnderline", "FormatBigger", "FormatSmaller",
                           "FormatShowColors", "FormatFonts"};
    MenuBar1& bar = MenuBar1::instance();
    select(3, 3);  // nothing selected still enables them
    bar.refresh();
    for (const char* name : items)
        EXPECT_TRUE(bar.item(name)->isEnabled()) << name;
    plain->setFocus();
    bar.refresh();
    for (const char* name : items)
        EXPECT_FALSE(bar.item(name)->isEnabled()) << name;
}

TEST_F(StyledField, TheMenuTogglesStylesOnTheSelection)
{
    MenuBar1& bar = MenuBar1::instance();
    bar.dispatch("FormatBold");
    EXPECT_EQ(formatAt(0).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(6).fontWeight(), QFont::Bold) << "only the selection";
    // The item name is found whatever its case, and a second dispatch on text that is already bold
    // takes the bold away.
    bar.dispatch("formatbold");
    EXPECT_NE(formatAt(0).fontWeight(), QFont::Bold);

    bar.dispatch("FormatItalic");
    bar.dispatch("FormatUnderline");
    EXPECT_TRUE(formatAt(4).fontItalic());
    EXPECT_TRUE(formatAt(4).fontUnderline());
    // Characters 3 and 4 are italic from the step before, 5 to 7 are not. A mixed selection turns
    // wholly italic, so 7, its last character, shows the change.
    select(3, 8);  // partly italic: made all italic
    field->FormatItalic_Action();
    EXPECT_TRUE(formatAt(7).fontItalic());
}

TEST_F(StyledField, BiggerAndSmallerStepOnePoint)
{
    field->setFont(QFont("Sans", 12));
    EXPECT_EQ(field->selectionTextSize(), 12) << "no size of its own: the field's";
    field->FormatBigger_Action();
    EXPECT_EQ(field->selectionTextSize(), 13);
    // Thirteen plus thirty steps gives the 43 expected below.
    for (int i = 0; i < 30; ++i)
        field->FormatBigger_Action();
    EXPECT_EQ(formatAt(0).fontPointSize(), 43) << "no ceiling";

    // Starts from one point so that a single step down reaches zero, where the size property is
    // removed instead of being stored as 0.
    QTextCharFormat one;
    one.setFontPointSize(1);
    field->textCursor().mergeCharFormat(one);
    field->FormatSmaller_Action();
    EXPECT_FALSE(formatAt(0).hasProperty(QTextFormat::FontPointSize)) << "size 0: the field's own size again";
    EXPECT_EQ(field->selectionTextSize(), 12);
    field->FormatSmaller_Action();
    EXPECT_EQ(field->selectionTextSize(), 11);
}

TEST_F(StyledField, ColoursAndFontsComeFromThePickerAndTheFontsMenu)
{
    auto& dialogs = testsupport::dialogs();
    dialogs.answerColor(QColor(200, 0, 0));
    MenuBar1::instance().dispatch("FormatShowColors");
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(200, 0, 0));
    dialogs.answerColor(std::nullopt);
    field->FormatShowColors_Action();
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(200, 0, 0)) << "cancel changes nothing";
    ASSERT_EQ(dialogs.colorRequests.size(), 2);
    EXPECT_EQ(dialogs.colorRequests[1].initial, QColor(0, 0, 0)) << "black is offered, not the text's red";
    EXPECT_EQ(dialogs.colorRequests[1].title, "Select a color");

    MenuBar1& bar = MenuBar1::instance();
    // The menu bar is a single shared object and may already hold font items, so items are added
    // only until index 1 exists.
    while (bar.fontNameCount() < 2)
        bar.addFontName();
    MenuBar1::setPlainCaption(bar.FontName(1), "Caption & Font");
    bar.dispatch("FontName", 1);
    EXPECT_EQ(formatAt(2).fontFamilies().toStringList(), QStringList("Caption & Font"));
}

}  // namespace
