#pragma once

// What the Changeling character-file tests share: the rules data a Changeling sheet opens
// with, opening files through the dispatcher, and reaching a sheet's controls.

#include "SheetFileSupport.h"

#include "sheets/changeling/ChangelingSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace changelingtest {

// The shipped virtues, vices, seemings, kiths, courts, contracts, merits and advantage table, once.
void loadRulesData();

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

inline ChangelingSheetWindow* openFile(const QString& path) { return filetest::openFile<ChangelingSheetWindow>(path); }
inline ChangelingSheetWindow* openText(const QByteArray& text) { return filetest::openText<ChangelingSheetWindow>(text); }
// A blank sheet as the reader gets it: every rating 0, every field empty.
ChangelingSheetWindow* loadingSheet();

class ChangelingFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace changelingtest
