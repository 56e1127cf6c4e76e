#pragma once

// What the NPC tests share: the rules data a sheet opens with, opening a file the way every
// road does, and what a save writes.

#include "sheets/npc/NPCSheetWindow.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace npctest {

// Loads the virtues and vices fixture into the rules data once.
void loadRulesData();

// Opens a character file through App::LoadXMLSheet; the sheet it made, or nullptr.
NPCSheetWindow* openFile(const QString& path);
// The same for a document text written to a temporary file first (named `name`).
NPCSheetWindow* openText(const QByteArray& text, const QString& name = QStringLiteral("npc.xml"));

QByteArray readFile(const QString& path);
// What a save writes for the document.
QByteArray fileText(const xml::DocPtr& doc);

class NPCTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadRulesData(); }
    void TearDown() override;
};

}  // namespace npctest
