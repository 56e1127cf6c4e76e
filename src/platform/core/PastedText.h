#pragma once

#include <QTextDocumentFragment>

#include <optional>

class QMimeData;

namespace platform {

// What a paste or a drop of source puts into a text field, chosen as Qt chooses it: Markdown
// when the source offers it first, else rich text where the field accepts it, else plain
// text; none when the source holds none of these.
// Outside text never makes the program read a file, a device or a URL: the stylesheets and
// background pictures it names are asked of a document that reads nothing, and the pictures
// it shows are left out, with the characters that would stand for them and every background
// picture it names; its words and their styles stay.
std::optional<QTextDocumentFragment> pastedText(const QMimeData& source, bool acceptRichText);

}  // namespace platform
