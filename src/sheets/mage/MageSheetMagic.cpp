// The Mage sheet's magic: Gnosis with its cap and Mana pool, the arcanum rows, path, order
// and legacy, the rotes list and the spell list page. The rules are shared
// (sheets/common/core); this file says which control is which.

#include "sheets/mage/MageSheetWindow.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

#include <QLabel>

namespace {

void setHover(const MageSheetWindow& w, const QString& text)
{
    if (auto* info = w.findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(text);
}

bool isArcanumRow(int index) { return index >= 0 && index < MageSheetWindow::ArcanaRows; }

}  // namespace

// ===== the page change =====================================================================

void MageSheetWindow::TabPanel1_Change() { traitEditor.pageChanged(); }

// ===== Gnosis and Mana =====================================================================

bool MageSheetWindow::GnosisCanvas_MouseDown(int x, int)
{
    if (traitEditor.dotsLocked())
        return false;
    chGnosis = traits::clickDot(traits::PowerStatRow, chGnosis, x).rating;
    DrawGnosisDots();
    DrawMana();
    ShowSAstats();
    GetLegacies();
    modified = true;
    return false;
}

// Drawing the row also holds every attribute and skill to the new cap; what it lowers stays
// lowered, and is no change of the player's (a file read in is held to its cap the same way).
void MageSheetWindow::DrawGnosisDots()
{
    traits::drawDotRow(traitEditor.canvas("GnosisCanvas"), traits::TenDots, chGnosis);
    traitEditor.lowerAboveCap();
}

void MageSheetWindow::DrawMana()
{
    traits::drawPool(traitEditor.canvas("ManaCanvas"), traits::poolSize(chGnosis), chManaSpent);
}

// Spending Mana stays live on a locked sheet; a click where no box is drawn changes nothing.
bool MageSheetWindow::ManaCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chManaSpent, traits::poolSize(chGnosis), x, y)) {
        DrawMana();
        modified = true;
    }
    return false;
}

void MageSheetWindow::GnosisCanvas_MouseEnter() { ShowSAstats(); }
void MageSheetWindow::ManaCanvas_MouseEnter() { ShowSAstats(); }

void MageSheetWindow::ShowSAstats()
{
    if (!Data::wodSAdata)
        return;
    try {
        if (const auto text = traits::advantageText(*Data::wodSAdata, QStringLiteral("gnosis"), chGnosis, traits::GnosisFields))
            setHover(*this, *text);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// ===== arcana ==============================================================================

void MageSheetWindow::DrawArcanaDots(int index)
{
    if (isArcanumRow(index))
        traitEditor.drawPageRow("ArcanaDot", index, chArcana[static_cast<std::size_t>(index)], traits::SixDots);
}

bool MageSheetWindow::ArcanaDot_MouseDown(int index, int x, int)
{
    if (!isArcanumRow(index) || traitEditor.dotsLocked())
        return false;
    int& rating = chArcana[static_cast<std::size_t>(index)];
    rating = traits::clickDot(traits::ArcanumRow, rating, x).rating;
    DrawArcanaDots(index);
    GetLegacies();
    modified = true;
    return false;
}

bool MageSheetWindow::ArcanaField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::ArcanaField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void MageSheetWindow::ArcanaField_TextChange(int) { modified = true; }

// ===== path, order and legacy ==============================================================

void MageSheetWindow::PathPopup_MouseEnter() {}
void MageSheetWindow::PathPopup_Change() {}
void MageSheetWindow::OrderCombo_MouseEnter() {}
void MageSheetWindow::OrderCombo_Change() {}
void MageSheetWindow::ShowPathData() {}
void MageSheetWindow::GetLegacies() {}
void MageSheetWindow::ShowRoteSpecialties() {}
void MageSheetWindow::LegacyCombo_MouseEnter() {}

// ===== rotes ===============================================================================

bool MageSheetWindow::RotesListBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::RotesListBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool MageSheetWindow::RotesListBox_KeyDown(const QString&) { return false; }
void MageSheetWindow::RotesListBox_Change() { modified = true; }
void MageSheetWindow::RotesListBox_DoubleClick() {}

// ===== the spell list page =================================================================

void MageSheetWindow::BuildSpellList() {}
void MageSheetWindow::ArcanaPopup_Change() { BuildSpellList(); }
void MageSheetWindow::SpellListBox_Open() {}
void MageSheetWindow::SpellListBox_DoubleClick() {}
