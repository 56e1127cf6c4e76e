#pragma once

// What the Skinchanger character-file tests share: the shipped virtues and vices, the
// tests' own merits and aspects (tests/fixtures/skinchanger/merits.xml), opening files
// through the dispatcher, a blank sheet.

#include "VampireFileSupport.h"

#include "sheets/skinchanger/SkinchangerWindow.h"

namespace skinchangerfiletest {

using filetest::field;
using filetest::fileText;
using filetest::popup;
using filetest::readFile;
using filetest::styledField;

inline SkinchangerWindow* openFile(const QString& path) { return filetest::openFile<SkinchangerWindow>(path); }
inline SkinchangerWindow* openText(const QByteArray& text) { return filetest::openText<SkinchangerWindow>(text); }
// A blank sheet as the reader gets it: every rating 0, every field but Size empty.
SkinchangerWindow* loadingSheet();

class SkinchangerFileTest : public vampiretest::VampireFileTest {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    xml::DocPtr shippedMerits;
};

}  // namespace skinchangerfiletest
