#pragma once

class QLineEdit;

namespace platform {

// Qt cuts a line edit's text at 32,767 characters, silently, whether it is typed, pasted or
// set from a file: a long name read and saved again would come out cut. Every one-line text
// control of the program is made with this, so whatever it is given stays whole. Returns the
// field, for use where it is created.
QLineEdit* keepWholeText(QLineEdit* field);

}  // namespace platform
