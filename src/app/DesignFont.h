#pragma once

#include <QFont>
#include <QString>

// The windows are laid out to the pixel; their type sizes are pixel sizes too, so a label
// fits the box it was designed for whatever the screen's resolution. "Arial" falls back to
// a metric-compatible face where it is not installed.
inline QFont designFont(int pixels, bool bold = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
