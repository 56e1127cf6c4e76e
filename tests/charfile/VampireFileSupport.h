#pragma once

// What the Vampire character-file tests share: the rules data a Vampire sheet opens with,
// opening files through the dispatcher, and reaching a sheet's controls.

#include "SheetFileSupport.h"

#include "sheets/vampire/VampSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace vampiretest {

// The shipped virtues, vices, clans, covenants, disciplines and advantage table, once.
void loadRulesData();

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

inline VampSheetWindow* openFile(const QString& path) { return filetest::openFile<VampSheetWindow>(path); }
inline VampSheetWindow* openText(const QByteArray& text) { return filetest::openText<VampSheetWindow>(text); }
// A blank sheet as the reader gets it: every rating 0, every field empty.
VampSheetWindow* loadingSheet();


class VampireFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace vampiretest
