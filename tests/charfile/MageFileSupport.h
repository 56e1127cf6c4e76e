#pragma once

// What the Mage character-file tests share: the rules data a Mage sheet opens with,
// opening files through the dispatcher, and reaching a sheet's controls.

#include "SheetFileSupport.h"

#include "sheets/mage/MageSheetWindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class QPlainTextEdit;

namespace magetest {

// The shipped virtues, vices, paths, orders, legacies, arcana and advantage table, once.
void loadRulesData();

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

inline MageSheetWindow* openFile(const QString& path) { return filetest::openFile<MageSheetWindow>(path); }
inline MageSheetWindow* openText(const QByteArray& text) { return filetest::openText<MageSheetWindow>(text); }
// A blank sheet as the reader gets it: every rating 0, every field empty.
MageSheetWindow* loadingSheet();

QPlainTextEdit* legacyField(MageSheetWindow& sheet);
// The cells of a list box row, every column.
QStringList listRow(MageSheetWindow& sheet, const char* list, int row);

class MageFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace magetest
