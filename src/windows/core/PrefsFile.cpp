/*
 * Turns each line's book choices into a fresh XML tree with hand-made indentation, then carries
 * the recent files over from the tree that was there before. The result goes to disk through the
 * platform's file writer. Building touches no file, so a caller can look at the tree before
 * writing it.
 */
#include "windows/core/PrefsFile.h"

namespace prefsfile {

xml::DocPtr BuildDocument(const QList<LineBooks>& lines, const xml::DocPtr& former)
{
    xml::DocPtr doc = xml::XmlDocument::create();
    doc->appendTopLevelText(QStringLiteral("\n"));
    xml::XmlNode root = doc->setRoot(QStringLiteral("Gloamhold"));
    for (const LineBooks& line : lines) {
        root.appendText(QStringLiteral("\n     "));
        xml::XmlNode element = root.appendElement(line.element);
        for (const Book& book : line.books) {
            element.appendText(QStringLiteral("\n          "));
            xml::XmlNode b = element.appendElement(QStringLiteral("book"));
            b.setAttribute(QStringLiteral("name"), book.name);
            b.setAttribute(QStringLiteral("use"), book.use ? QStringLiteral("True") : QStringLiteral("False"));
        }
    }
    // The books are rewritten; the recent files stay as they were.
    if (former) {
        const xml::XmlNode recent = former->first(QStringLiteral("//recentitems"));
        if (recent) {
            root.appendText(QStringLiteral("\n    "));
            // The node belongs to the former document, so it is imported into the new one before
            // it is appended.
            root.appendChild(doc->importNode(recent));
        }
    }
    return doc;
}

platform::WriteResult Write(const xml::DocPtr& document, const QString& path)
{
    QByteArray text = document->toText();
    text.append('\n');
    return platform::writeFile(path, text);
}

}  // namespace prefsfile
