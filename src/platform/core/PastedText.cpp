#include "platform/core/PastedText.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace platform {

namespace {

// Markup imported here asks this document for every stylesheet and picture it names, and
// gets none: Qt's own document would open a local name itself, FIFOs and devices included,
// and decode a data: URL with every image reader.
class ReadsNothing final : public QTextDocument {
public:
    ReadsNothing() { setUndoRedoEnabled(false); }

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

template <class Format> bool dropBackgroundPicture(Format& format)
{
    if (!format.hasProperty(QTextFormat::BackgroundImageUrl))
        return false;
    format.clearProperty(QTextFormat::BackgroundImageUrl);
    return true;
}

void dropBackgroundPictures(QTextFrame* frame)
{
    QTextFrameFormat frameFormat = frame->frameFormat();
    if (dropBackgroundPicture(frameFormat))
        frame->setFrameFormat(frameFormat);
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                if (dropBackgroundPicture(cellFormat))
                    cell.setFormat(cellFormat);
            }
    }
    for (QTextFrame* child : frame->childFrames())
        dropBackgroundPictures(child);
}

// A laid-out document loads every picture it shows by its name, whatever loadResource says,
// so none may reach the field; nor may a background picture stay named in the text, where the
// next import of the field's HTML (a copy pasted elsewhere) would ask for it again.
void leaveOutPictures(QTextDocument& document)
{
    const QString object(QChar::ObjectReplacementCharacter);
    for (QTextCursor found = document.find(object); !found.isNull(); found = document.find(object, found))
        found.removeSelectedText();

    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        QTextBlockFormat blockFormat = block.blockFormat();
        if (dropBackgroundPicture(blockFormat))
            cursor.setBlockFormat(blockFormat);
        QTextCharFormat blockCharFormat = block.charFormat();
        if (dropBackgroundPicture(blockCharFormat))
            cursor.setBlockCharFormat(blockCharFormat);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            QTextCharFormat format = piece.charFormat();
            if (!dropBackgroundPicture(format))
                continue;
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    dropBackgroundPictures(document.rootFrame());
}

}  // namespace

std::optional<QTextDocumentFragment> pastedText(const QMimeData& source, bool acceptRichText)
{
    const QString markdown = QStringLiteral("text/markdown");
    const QString richText = QStringLiteral("application/x-qrichtext");
    ReadsNothing scratch;
    const QStringList formats = source.formats();
    if (!formats.isEmpty() && formats.first() == markdown) {
        // Raw HTML in Markdown is imported as HTML, asking the document for what it names.
        scratch.setMarkdown(QString::fromUtf8(source.data(markdown)));
    } else if (acceptRichText && source.hasFormat(richText)) {
        // Always UTF-8, as Qt writes and reads it.
        QTextCursor(&scratch).insertHtml(QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />") +
                                         QString::fromUtf8(source.data(richText)));
    } else if (acceptRichText && source.hasHtml()) {
        QTextCursor(&scratch).insertHtml(source.html());
    } else {
        const QString text = source.text();
        if (text.isNull())
            return std::nullopt;
        return QTextDocumentFragment::fromPlainText(text);
    }
    leaveOutPictures(scratch);
    return QTextDocumentFragment(&scratch);
}

}  // namespace platform
