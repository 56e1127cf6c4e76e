#pragma once

// What the Werewolf character-file tests share: the rules data a Werewolf sheet opens with,
// opening files through the dispatcher, and reaching a sheet's controls.

#include "SheetFileSupport.h"

#include "sheets/werewolf/WolfSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace werewolftest {

// The shipped virtues, vices, auspices, tribes, gifts, rites, merits and advantage table, once.
void loadRulesData();

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

inline WolfSheetWindow* openFile(const QString& path) { return filetest::openFile<WolfSheetWindow>(path); }
inline WolfSheetWindow* openText(const QByteArray& text) { return filetest::openText<WolfSheetWindow>(text); }
// A blank sheet as the reader gets it: every rating 0, every field empty.
WolfSheetWindow* loadingSheet();

class WerewolfFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace werewolftest
