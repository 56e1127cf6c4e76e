// The mortal sheet's handlers, waiting for their bodies. Each group moves into the file of
// the part of the sheet that fills it (WodSheetTraits.cpp, WodSheetMerits.cpp,
// WodCharacterFile.cpp ...); an empty handler does nothing and claims nothing.

#include "sheets/mortal/WodSheetWindow.h"

// ===== commands and character file ========================================================

void WodSheetWindow::AddMenuHandlers() {}
void WodSheetWindow::Event_Open() {}
void WodSheetWindow::Event_EnableMenuItems() {}
// Keeps nothing open: without the save prompt a close always goes ahead.
bool WodSheetWindow::Event_CancelClose(bool) { return false; }
bool WodSheetWindow::FileClose_Action() { return false; }
bool WodSheetWindow::FileSave_Action() { return false; }
bool WodSheetWindow::FileSaveAs_Action() { return false; }
bool WodSheetWindow::HTMLExportSaveasHTML_Action() { return false; }
bool WodSheetWindow::HTMLExportPreview_Action() { return false; }
bool WodSheetWindow::HelpStartingPoints_Action() { return false; }
void WodSheetWindow::SaveFile() {}
void WodSheetWindow::SaveFileAs() {}
// No document until the writer exists: callers get none rather than an empty character.
xml::DocPtr WodSheetWindow::ExportXML(bool) { return {}; }
