// Styled text inside a character document: the plain paragraphs as `p` elements, then the
// style runs as `sr` elements that the readers turn back into a styled text.

#include "data/core/Data.h"

#include <algorithm>
#include <cmath>

namespace Data {

namespace {

const QString kLineEnd = QStringLiteral("\n");

// Pads to two digits, so 10 becomes "0A"; the caller passes components from 0 to 255.
QString twoHex(int component) { return QStringLiteral("%1").arg(component, 2, 16, QLatin1Char('0')).toUpper(); }

// The clamp comes before the rounding because a value outside the int range could not be converted
// reliably. Halves round away from zero, so 12.5 gives 13.
int wholeNumber(const QString& text) { return static_cast<int>(std::lround(std::clamp(xml::val(text), -2147483648.0, 2147483647.0))); }

int colourComponent(const QString& text) { return std::clamp(wholeNumber(text), 0, 255); }

// Only "t" or "T" counts as set; any other text, "true" included, reads as false.
bool flag(const QString& text) { return text.compare(QLatin1String("t"), Qt::CaseInsensitive) == 0; }

}  // namespace

// Stores the text twice: as plain paragraphs, and as runs carrying the styles.
// ConvertXMLToStyledText rebuilds from the runs alone.
void ConvertStyledTextToXML(const StyledText& text, const xml::DocPtr& /*document*/, xml::XmlNode parent,
                            const QString& name)
{
    parent.appendText(kLineEnd + QStringLiteral("    "));
    xml::XmlNode element = parent.appendElement(name);
    element.setAttribute(QStringLiteral("styled"), QStringLiteral("True"));

    QString plain = text.text();
    // The pair must be replaced before the single "\r"; otherwise "a\r\nb" would become three
    // paragraphs instead of two.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QString indent = kLineEnd + QStringLiteral("        ");
    // An empty text has no line, so it gives no `p` (a character file's empty field).
    const QStringList paragraphs = plain.isEmpty() ? QStringList() : plain.split(QLatin1Char('\n'));
    // Empty lines keep their `p`, so "a\n" gives two, the second empty.
    for (const QString& paragraph : paragraphs) {
        element.appendText(indent);
        element.appendElement(QStringLiteral("p")).appendText(paragraph);
    }
    // A run's text is stored unsplit, with whatever line ends it holds.
    for (const StyleRun& run : text.runs) {
        element.appendText(indent);
        xml::XmlNode sr = element.appendElement(QStringLiteral("sr"));
        // The colour is written in two forms: red 255, green 10, blue 0 gives c="#FF0A00" and
        // cd="255 10 0". Reading uses only cd, so a change to c alone has no effect on the text
        // read back.
        const QColor c = run.color.toRgb();
        sr.setAttribute(QStringLiteral("b"), run.bold ? QStringLiteral("t") : QStringLiteral("f"));
        sr.setAttribute(QStringLiteral("i"), run.italic ? QStringLiteral("t") : QStringLiteral("f"));
        sr.setAttribute(QStringLiteral("u"), run.underline ? QStringLiteral("t") : QStringLiteral("f"));
        sr.setAttribute(QStringLiteral("f"), run.font);
        sr.setAttribute(QStringLiteral("c"), QLatin1Char('#') + twoHex(c.red()) + twoHex(c.green()) + twoHex(c.blue()));
        sr.setAttribute(QStringLiteral("cd"), QStringLiteral("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue()));
        sr.setAttribute(QStringLiteral("s"), QString::number(run.size));
        sr.appendText(run.text);
    }
}

StyledText ConvertXMLToStyledText(const QList<xml::XmlNode>& runs)
{
    StyledText out;
    for (const xml::XmlNode& sr : runs) {
        StyleRun run;
        run.font = sr.attribute(QStringLiteral("f"));
        run.size = wholeNumber(sr.attribute(QStringLiteral("s")));
        // value() yields an empty string for a missing part, so a short cd causes no out-of-range
        // access. Each component is then limited to 0 to 255, so 300 becomes 255.
        const QStringList rgb = sr.attribute(QStringLiteral("cd")).split(QLatin1Char(' '));
        run.color = QColor(colourComponent(rgb.value(0)), colourComponent(rgb.value(1)), colourComponent(rgb.value(2)));
        run.bold = flag(sr.attribute(QStringLiteral("b")));
        run.italic = flag(sr.attribute(QStringLiteral("i")));
        run.underline = flag(sr.attribute(QStringLiteral("u")));
        const xml::XmlNode first = sr.firstChild();
        // An `sr` without a child node becomes a line end instead of an empty run; otherwise only
        // its first child supplies the text.
        run.text = first ? first.value() : kLineEnd;
        // Runs are kept one per element, as written, even when two read alike.
        out.runs.append(run);
    }
    return out;
}

}  // namespace Data
