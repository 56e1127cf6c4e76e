#pragma once

// What the Ghoul character-file tests share: the shipped rules data a Ghoul sheet opens with
// (the Vampire file tests' own), opening files through the dispatcher, a blank sheet.

#include "VampireFileSupport.h"

#include "sheets/ghoul/GhoulSheetWindow.h"

namespace ghoultest {

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

inline GhoulSheetWindow* openFile(const QString& path) { return filetest::openFile<GhoulSheetWindow>(path); }
inline GhoulSheetWindow* openText(const QByteArray& text) { return filetest::openText<GhoulSheetWindow>(text); }
// A blank sheet as the reader gets it: every rating 0, every field but Size empty.
GhoulSheetWindow* loadingSheet();

using GhoulFileTest = vampiretest::VampireFileTest;

}  // namespace ghoultest
