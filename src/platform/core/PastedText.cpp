#include "platform/core/PastedText.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <optional>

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

// Every picture character, found in one walk and removed in runs from the end back, so that
// no position found moves before its turn: removing them one search at a time costs the
// square of their number, and a paste can hold tens of thousands.
void leaveOutPictureCharacters(QTextDocument& document)
{
    struct Run {
        int start;
        int length;
    };
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype at = text.indexOf(QChar::ObjectReplacementCharacter); at >= 0;
             at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1)) {
            const int position = block.position() + int(at);
            if (!runs.isEmpty() && runs.last().start + runs.last().length == position)
                ++runs.last().length;
            else
                runs.append({position, 1});
        }
    }
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        cursor.setPosition(run->start);
        cursor.setPosition(run->start + run->length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

// The background pictures named anywhere in the text, and the formats without them. Noted
// while the document is walked and set only once the walk is over: a piece given a new
// format can merge with its neighbour, and Qt frees the piece an iterator stands on.
struct BackgroundPictures {
    struct Piece {
        int start;
        int end;
        QTextCharFormat format;
    };
    struct Block {
        int position;
        std::optional<QTextBlockFormat> format;
        std::optional<QTextCharFormat> charFormat;
    };
    struct Frame {
        QTextFrame* frame;
        QTextFrameFormat format;
    };
    struct Cell {
        QTextTable* table;
        int row;
        int column;
        QTextCharFormat format;
    };
    QList<Piece> pieces;
    QList<Block> blocks;
    QList<Frame> frames;
    QList<Cell> cells;

    explicit BackgroundPictures(const QTextDocument& document)
    {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            note(block);
        note(document.rootFrame());
    }

    // Only formats change, so every position noted still holds; a table's cells are found
    // again by row and column rather than kept.
    void leaveOut(QTextDocument& document) const
    {
        for (const Frame& f : frames)
            f.frame->setFrameFormat(f.format);
        for (const Cell& c : cells)
            c.table->cellAt(c.row, c.column).setFormat(c.format);
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (const Block& b : blocks) {
            cursor.setPosition(b.position);
            if (b.format)
                cursor.setBlockFormat(*b.format);
            if (b.charFormat)
                cursor.setBlockCharFormat(*b.charFormat);
        }
        for (const Piece& p : pieces) {
            cursor.setPosition(p.start);
            cursor.setPosition(p.end, QTextCursor::KeepAnchor);
            cursor.setCharFormat(p.format);
        }
        cursor.endEditBlock();
    }

private:
    void note(const QTextBlock& block)
    {
        Block noted{block.position(), block.blockFormat(), block.charFormat()};
        if (!dropBackgroundPicture(*noted.format))
            noted.format.reset();
        if (!dropBackgroundPicture(*noted.charFormat))
            noted.charFormat.reset();
        if (noted.format || noted.charFormat)
            blocks.append(noted);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment piece = it.fragment();
            QTextCharFormat format = piece.charFormat();
            if (dropBackgroundPicture(format))
                pieces.append({piece.position(), piece.position() + piece.length(), format});
        }
    }

    void note(QTextFrame* frame)
    {
        QTextFrameFormat frameFormat = frame->frameFormat();
        if (dropBackgroundPicture(frameFormat))
            frames.append({frame, frameFormat});
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    // A spanning cell answers for every place it covers: note it once.
                    if (cell.row() != row || cell.column() != column)
                        continue;
                    QTextCharFormat cellFormat = cell.format();
                    if (dropBackgroundPicture(cellFormat))
                        cells.append({table, row, column, cellFormat});
                }
        }
        for (QTextFrame* child : frame->childFrames())
            note(child);
    }
};

// A laid-out document loads every picture it shows by its name, whatever loadResource says,
// so none may reach the field; nor may a background picture stay named in the text, where the
// next import of the field's HTML (a copy pasted elsewhere) would ask for it again.
void leaveOutPictures(QTextDocument& document)
{
    leaveOutPictureCharacters(document);
    BackgroundPictures(document).leaveOut(document);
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
