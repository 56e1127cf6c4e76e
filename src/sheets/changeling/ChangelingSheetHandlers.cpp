// The handlers whose behaviour waits for the shared pool grid, dot text and power
// description rules; each does nothing and claims nothing until then.

#include "sheets/changeling/ChangelingSheetWindow.h"

void ChangelingSheetWindow::DrawGlamour() {}
bool ChangelingSheetWindow::GlamourCanvas_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::ShowSAstats() {}
void ChangelingSheetWindow::ContractField_MouseEnter(int) {}
void ChangelingSheetWindow::ContractDot_MouseEnter(int) {}
void ChangelingSheetWindow::ContractsListBox_DoubleClick() {}
bool ChangelingSheetWindow::GoblinContractField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::GoblinContractField_ContextualMenuAction(const platform::MenuItem&) { return false; }
