#pragma once

// A styled text as the sheets keep it in their free-text fields: the plain text cut into
// style runs, each with its own font, size, colour and bold/italic/underline.

#include <QColor>
#include <QList>
#include <QString>

#include <ostream>

class QTextDocument;

namespace Data {

struct StyleRun {
    QString text;  // may hold line ends ("\n")
    QString font;  // font family name
    int size = 0;  // points; 0 means the field's default size
    QColor color = QColor(0, 0, 0);
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool sameStyle(const StyleRun& other) const;
    bool operator==(const StyleRun& other) const = default;
};

// Readable test failures.
void PrintTo(const StyleRun& run, std::ostream* os);

class StyledText {
public:
    QList<StyleRun> runs;

    QString text() const;  // the runs' texts joined
    // Appends a run; a run of the same style as the last one is joined to it.
    void appendRun(const StyleRun& run);
    bool isEmpty() const { return runs.isEmpty(); }

    // The style runs of a text document. Paragraph breaks become "\n" inside the run
    // that ends the paragraph; runs that end up alike are joined. A character without an
    // explicit font reads as the document's default family, without a size as 0.
    static StyledText fromDocument(const QTextDocument& document);
    // Replaces the document's content with these runs; any line end (CR LF, LF, CR)
    // becomes a paragraph break.
    void fillDocument(QTextDocument& document) const;
};

}  // namespace Data
