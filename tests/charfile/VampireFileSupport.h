#pragma once

// What the Vampire character-file tests share: the rules data a Vampire sheet opens with,
// opening files through the dispatcher, and reaching a sheet's controls.

#include "sheets/vampire/VampSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

class QComboBox;
class QLineEdit;
class QTextEdit;

namespace vampiretest {

// The shipped virtues, vices, clans, covenants, disciplines and advantage table, once.
void loadRulesData();

QLineEdit* field(VampSheetWindow& sheet, const char* name, int index = -1);
QTextEdit* styledField(VampSheetWindow& sheet, const char* name);
QComboBox* popup(VampSheetWindow& sheet, const char* name);

// A file opened the way every road does (App::LoadXMLSheet): the new sheet, or nullptr.
VampSheetWindow* openFile(const QString& path);
// The same for a document text, written to a temporary file first.
VampSheetWindow* openText(const QByteArray& text);
// A blank sheet as the reader gets it: every rating 0, every field empty.
VampSheetWindow* loadingSheet();

QByteArray readFile(const QString& path);
// What a save writes for the document.
QByteArray fileText(const xml::DocPtr& doc);

class VampireFileTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace vampiretest
