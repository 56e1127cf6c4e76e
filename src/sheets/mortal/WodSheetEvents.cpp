// The mortal sheet's handlers, waiting for their bodies. Each group moves into the file of
// the part of the sheet that fills it (WodSheetTraits.cpp, WodSheetMerits.cpp,
// WodCharacterFile.cpp ...); an empty handler does nothing and claims nothing.

#include "sheets/mortal/WodSheetWindow.h"

// ===== commands and character file ========================================================

void WodSheetWindow::AddMenuHandlers() {}
void WodSheetWindow::Event_EnableMenuItems() {}
bool WodSheetWindow::HelpStartingPoints_Action() { return false; }
