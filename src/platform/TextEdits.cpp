#include "platform/TextEdits.h"

#include "platform/core/PastedText.h"

#include <QMimeData>
#include <QTextCursor>

namespace platform {

namespace {

// Where Qt's own would insert it: at the insertion point, over the selection, or where a
// drop landed (a drop moves the insertion point there first).
template <class Edit> void insertPasted(Edit& edit, const QMimeData* source, bool acceptRichText)
{
    if (!source || !(edit.textInteractionFlags() & Qt::TextEditable))
        return;
    if (const std::optional<QTextDocumentFragment> text = pastedText(*source, acceptRichText)) {
        QTextCursor cursor = edit.textCursor();
        cursor.insertFragment(*text);
        edit.setTextCursor(cursor);
    }
    edit.ensureCursorVisible();
}

}  // namespace

TextEdit::TextEdit(QWidget* parent) : QTextEdit(parent) {}

void TextEdit::insertFromMimeData(const QMimeData* source) { insertPasted(*this, source, acceptRichText()); }

PlainTextEdit::PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

// A plain text area takes no HTML, but Qt's takes Markdown offered first as it does in a styled field.
void PlainTextEdit::insertFromMimeData(const QMimeData* source) { insertPasted(*this, source, false); }

}  // namespace platform
