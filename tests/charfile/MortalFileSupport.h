#pragma once

// What the mortal character-file tests share: the rules data a sheet opens with and a few
// ways to reach a sheet's controls.

#include "sheets/mortal/WodSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

class QComboBox;
class QLineEdit;
class QTextEdit;

namespace mortaltest {

// Loads the virtues and vices fixture into the rules data once.
void loadRulesData();

QLineEdit* field(WodSheetWindow& sheet, const char* name, int index = -1);
QTextEdit* styledField(WodSheetWindow& sheet, const char* name);
QComboBox* popup(WodSheetWindow& sheet, const char* name);

QByteArray readFile(const QString& path);
// What a save writes for the document.
QByteArray fileText(const xml::DocPtr& doc);

class MortalFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace mortaltest

namespace mortaltest {

// Opens a character file the way every road does (App::LoadXMLSheet) and returns the
// sheet it made, or nullptr when none was made.
WodSheetWindow* openFile(const QString& path);
// The same for a document text written to a temporary file first.
WodSheetWindow* openText(const QByteArray& text);

}  // namespace mortaltest
