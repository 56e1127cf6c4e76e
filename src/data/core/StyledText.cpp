/*
 * Converts between a QTextDocument and a flat list of style runs. Reading walks the blocks and
 * their fragments, turns each format into a StyleRun, and lets appendRun join neighbours of equal
 * style. Filling goes the other way and inserts the runs in order through one cursor.
 */
#include "data/core/StyledText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace Data {

// Leaves the text out, unlike operator==, so that appendRun can join runs whose texts differ.
bool StyleRun::sameStyle(const StyleRun& o) const
{
    return font == o.font && size == o.size && color == o.color && bold == o.bold && italic == o.italic &&
           underline == o.underline;
}

void PrintTo(const StyleRun& r, std::ostream* os)
{
    QString text = r.text;
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    *os << '"' << text.toStdString() << "\" " << r.font.toStdString() << ' ' << r.size << ' '
        << r.color.name().toStdString() << (r.bold ? " b" : "") << (r.italic ? " i" : "") << (r.underline ? " u" : "");
}

QString StyledText::text() const
{
    QString out;
    for (const StyleRun& r : runs)
        out += r.text;
    return out;
}

void StyledText::appendRun(const StyleRun& run)
{
    if (!runs.isEmpty() && runs.last().sameStyle(run))
        runs.last().text += run.text;
    else
        runs.append(run);
}

namespace {

StyleRun styleOf(const QTextCharFormat& fmt, const QTextDocument& document)
{
    StyleRun run;
    const QStringList families = fmt.hasProperty(QTextFormat::FontFamilies)
                                     ? fmt.fontFamilies().toStringList()
                                     : QStringList();
    run.font = families.isEmpty() ? document.defaultFont().family() : families.first();
    // Rounds to whole points, with halves going up: 10.5 becomes 11.
    run.size = fmt.hasProperty(QTextFormat::FontPointSize) ? static_cast<int>(std::lround(fmt.fontPointSize())) : 0;
    // Without a foreground brush the run keeps the default black of StyleRun.
    if (fmt.foreground().style() != Qt::NoBrush)
        run.color = fmt.foreground().color().toRgb();
    // Weights below Bold, such as DemiBold, read as not bold.
    run.bold = fmt.fontWeight() >= QFont::Bold;
    run.italic = fmt.fontItalic();
    run.underline = fmt.fontUnderline();
    return run;
}

QString plainText(QString text)
{
    // Qt keeps a line break inside a paragraph as U+2028. It becomes the same "\n" as a paragraph
    // end, so a later fill turns it into a paragraph break.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

}  // namespace

StyledText StyledText::fromDocument(const QTextDocument& document)
{
    StyledText out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            StyleRun run = styleOf(fragment.charFormat(), document);
            run.text = plainText(fragment.text());
            out.appendRun(run);
        }
        // The paragraph break is a character of its own; the next block's char format is
        // the format it was typed (or inserted) with.
        const QTextBlock next = block.next();
        // The last block gets no line end: paragraphs "ab" and "c" give "ab\nc". An empty
        // paragraph between others has no fragments but still adds its line end here.
        if (next.isValid()) {
            StyleRun lineEnd = styleOf(next.charFormat(), document);
            lineEnd.text = QStringLiteral("\n");
            out.appendRun(lineEnd);
        }
    }
    return out;
}

void StyledText::fillDocument(QTextDocument& document) const
{
    // Filling is no edit of the user's: with undo on, the first Undo would empty the field.
    // Turning it off also drops what could be undone of the text filled over.
    const bool undoable = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const StyleRun& run : runs) {
        QTextCharFormat fmt;
        if (!run.font.isEmpty())
            fmt.setFontFamilies({run.font});
        // A size of 0 leaves the property unset, so the text follows the document's default size
        // and fromDocument reads 0 again.
        if (run.size >= 1)
            fmt.setFontPointSize(run.size);
        fmt.setForeground(run.color);
        fmt.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        fmt.setFontItalic(run.italic);
        fmt.setFontUnderline(run.underline);
        QString text = run.text;
        // CR LF has to be replaced first; handling the lone CR before it would turn "a\r\nb" into
        // two line ends.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        cursor.insertText(text, fmt);
    }
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undoable);
}

}  // namespace Data
