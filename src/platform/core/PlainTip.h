#pragma once

#include <QString>

namespace platform {

// A tip that shows text from outside (a path, a name) as the words it is. Qt shows a tip as
// rich text whenever it looks like markup, and a folder may be named like markup that shows
// a file: the text goes in escaped, on one line as a plain tip shows it.
QString plainTip(const QString& text);

}  // namespace platform
