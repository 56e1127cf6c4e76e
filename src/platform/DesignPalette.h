#pragma once

// The sheets, the wizard and the table tools are drawn to a fixed light design: black
// captions and dots, white fields, artwork on a light ground. A dark desktop palette would
// paint that ink on a near-black window, so those windows carry a light palette of their own.
// Qt's standard dialogs (message boxes, file dialogs) opened from them are separate windows
// and keep following the desktop.

#include <QPalette>

class QWidget;

namespace platform {

// Qt's own light palette, the one the forms and the artwork are drawn against.
QPalette designPalette();

// Gives a window of the fixed design its light palette. Call it before the window creates
// its controls, so each control starts from the design colours.
void useDesignPalette(QWidget* window);

}  // namespace platform
