/*
 * Lifts a line edit's length limit to the largest int, passing null through.
 */
#include "platform/LineEdits.h"

#include <QLineEdit>

#include <limits>

namespace platform {

QLineEdit* keepWholeText(QLineEdit* field)
{
    if (field)
        field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

}  // namespace platform
