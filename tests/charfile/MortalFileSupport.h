#pragma once

// What the mortal character-file tests share: the rules data a sheet opens with and a few
// ways to reach a sheet's controls.

#include "SheetFileSupport.h"

#include "sheets/mortal/WodSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace mortaltest {

// Loads the virtues and vices fixture into the rules data once.
void loadRulesData();

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

class MortalFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace mortaltest

namespace mortaltest {

inline WodSheetWindow* openFile(const QString& path) { return filetest::openFile<WodSheetWindow>(path); }
inline WodSheetWindow* openText(const QByteArray& text) { return filetest::openText<WodSheetWindow>(text); }

}  // namespace mortaltest
