/*
 * Escapes the text, then wraps it in a paragraph that keeps its spacing.
 */
#include "platform/core/PlainTip.h"

namespace platform {

QString plainTip(const QString& text)
{
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace platform
