#pragma once

#include "ScriptedDialogs.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class ShowPreviewWindow;
namespace sheets {
class CharacterSheet;
}

namespace testsupport {

// A file or folder below tests/fixtures.
QString fixture(const QString& relativePath);

// Closes and deletes every top-level window a test left behind.
void closeAllWindows();

// The preview windows on screen, and the one a single preview command has shown (nullptr
// when none shows).
QList<ShowPreviewWindow*> shownPreviews();
ShowPreviewWindow* shownPreview();

// A line's sheet, for what every line does alike.
struct LineSheet {
    const char* label;                              // the title label: "Mortal", "Vampire"...
    std::function<sheets::CharacterSheet*()> make;  // a new blank sheet, not shown
};
// The eight lines, Mortal first.
const std::vector<LineSheet>& everyLine();

}  // namespace testsupport
