/*
 * A text field whose Format and font commands restyle the selection, or the text typed next when
 * nothing is selected. The constructor binds each command to its handler. Toggles ask
 * selectionAll() about the present state and the size commands ask selectionTextSize(); the
 * handlers then pass a small change function to changeSelection(), the one place that writes
 * character formats.
 */
#include "data/EditStyledField.h"

#include "app/MenuBar1.h"
#include "platform/Dialogs.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

EditStyledField::EditStyledField(QWidget* parent) : platform::TextEdit(parent)
{
    // Rich text that is pasted or dropped arrives as plain text; the formatting commands still
    // work.
    setAcceptRichText(false);
    bindMenuHandler(QStringLiteral("FormatBold"), [this] { FormatBold_Action(); });
    bindMenuHandler(QStringLiteral("FormatItalic"), [this] { FormatItalic_Action(); });
    bindMenuHandler(QStringLiteral("FormatUnderline"), [this] { FormatUnderline_Action(); });
    bindMenuHandler(QStringLiteral("FormatBigger"), [this] { FormatBigger_Action(); });
    bindMenuHandler(QStringLiteral("FormatSmaller"), [this] { FormatSmaller_Action(); });
    bindMenuHandler(QStringLiteral("FormatShowColors"), [this] { FormatShowColors_Action(); });
    bindMenuHandler(QStringLiteral("FontName"), std::function<void(int)>([this](int index) { FontName_Action(index); }));
}

void EditStyledField::Event_EnableMenuItems()
{
    MenuBar1::enableItems({"FormatBigger", "FormatBold", "FormatItalic", "FormatSmaller", "FormatUnderline",
                           "FormatShowColors", "FormatFonts"});
}

Data::StyledText EditStyledField::styledText() const { return Data::StyledText::fromDocument(*document()); }

// Tests the formats of the fragments that overlap the selection and stops at the first failure. A
// selection without any fragment, such as a lone paragraph break, counts as passing.
bool EditStyledField::selectionAll(const std::function<bool(const QTextCharFormat&)>& test) const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return test(currentCharFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // A fragment that merely touches the selection does not count: for a selection from 5
            // to 8, one covering 0 to 5 is skipped.
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            if (!test(f.charFormat()))
                return false;
        }
    }
    return true;
}

// Applies a change to every character of the selection (or to what will be typed next
// when nothing is selected). Each piece keeps its other properties, and a property can
// be removed as well as set.
void EditStyledField::changeSelection(const std::function<void(QTextCharFormat&)>& change)
{
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat fmt = currentCharFormat();
        change(fmt);
        setCurrentCharFormat(fmt);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    struct Piece {
        int from;
        int to;
        QTextCharFormat format;
    };
    // The pieces are collected before anything is edited, because setting a format can split or
    // join fragments under the iterator. The positions stay right, since formatting never changes
    // the length of the text.
    QList<Piece> pieces;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Clips the fragment to the selection: a selection from 3 to 8 over a fragment from 0
            // to 5 gives the piece 3 to 5.
            const int from = std::max(start, f.position());
            const int to = std::min(end, f.position() + f.length());
            if (from < to)
                pieces.append({from, to, f.charFormat()});
        }
    }
    QTextCursor edit(document());
    // One edit block makes the whole change a single undo step. The separate cursor leaves the
    // user's selection as it was.
    edit.beginEditBlock();
    for (Piece& p : pieces) {
        change(p.format);
        edit.setPosition(p.from);
        edit.setPosition(p.to, QTextCursor::KeepAnchor);
        // setCharFormat() replaces the whole format, so a property the change removed really goes;
        // merging would keep the old value.
        edit.setCharFormat(p.format);
    }
    edit.endEditBlock();
}

bool EditStyledField::FormatBold_Action()
{
    // A mixed selection becomes bold throughout, and only a wholly bold one is turned back.
    // Weights above Bold count as bold, so they too go to Normal.
    const bool allBold = selectionAll([](const QTextCharFormat& f) { return f.fontWeight() >= QFont::Bold; });
    changeSelection([allBold](QTextCharFormat& f) { f.setFontWeight(allBold ? QFont::Normal : QFont::Bold); });
    return false;
}

bool EditStyledField::FormatItalic_Action()
{
    // Partly italic text turns wholly italic first; the next use clears it.
    const bool allItalic = selectionAll([](const QTextCharFormat& f) { return f.fontItalic(); });
    changeSelection([allItalic](QTextCharFormat& f) { f.setFontItalic(!allItalic); });
    return false;
}

bool EditStyledField::FormatUnderline_Action()
{
    const bool allUnderlined = selectionAll([](const QTextCharFormat& f) { return f.fontUnderline(); });
    changeSelection([allUnderlined](QTextCharFormat& f) { f.setFontUnderline(!allUnderlined); });
    return false;
}

int EditStyledField::selectionTextSize() const
{
    QTextCursor cursor = textCursor();
    QTextCharFormat fmt = currentCharFormat();
    if (cursor.hasSelection()) {
        // The size where the selection starts speaks for the whole selection.
        QTextCursor first(document());
        // A cursor reports the format of the character before it, so the position one past the
        // start reads the first selected character.
        first.setPosition(cursor.selectionStart() + 1);
        fmt = first.charFormat();
    }
    // Fractional sizes are rounded: 11.5 counts as 12, so one step bigger gives 13. Text without a
    // size of its own falls through to the field's default font.
    if (fmt.hasProperty(QTextFormat::FontPointSize))
        return static_cast<int>(std::lround(fmt.fontPointSize()));
    const QFont base = document()->defaultFont();
    return base.pointSize() > 0 ? base.pointSize() : static_cast<int>(std::lround(base.pointSizeF()));
}

// 0 leaves the size to the field.
void EditStyledField::setSelectionTextSize(int points)
{
    changeSelection([points](QTextCharFormat& f) {
        if (points >= 1)
            f.setFontPointSize(points);
        else
            f.clearProperty(QTextFormat::FontPointSize);
    });
}

bool EditStyledField::FormatBigger_Action()
{
    // The whole selection takes one size: with 10 points at its start and 14 further on, all of it
    // becomes 11.
    setSelectionTextSize(selectionTextSize() + 1);
    return false;
}

bool EditStyledField::FormatSmaller_Action()
{
    // One step below 1 point gives 0, which removes the size, so the text returns to the field's
    // own size.
    setSelectionTextSize(std::max(0, selectionTextSize() - 1));
    return false;
}

bool EditStyledField::FormatShowColors_Action()
{
    // Black is offered whatever the selection's colour is.
    const std::optional<QColor> chosen = platform::Dialogs::instance().pickColor(QColor(0, 0, 0), this, QStringLiteral("Select a color"));
    // No colour comes back when the user cancels, and the text then stays as it is.
    if (chosen)
        changeSelection([c = *chosen](QTextCharFormat& f) { f.setForeground(c); });
    return false;
}

bool EditStyledField::FontName_Action(int index)
{
    if (const QAction* member = MenuBar1::instance().FontName(index))
        setSelectionFont(MenuBar1::caption(member));
    return false;
}

void EditStyledField::setSelectionFont(const QString& family)
{
    if (family.isEmpty())
        return;
    // Replaces any earlier list of families with this one. Capturing by reference works because
    // changeSelection() runs the change before it returns.
    changeSelection([&family](QTextCharFormat& f) { f.setFontFamilies(QStringList{family}); });
}
