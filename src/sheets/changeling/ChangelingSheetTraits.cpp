// The Changeling sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Changeling arrays and
// settings: ten-dot attribute and skill rows under the Wyrd cap, twenty willpower dots, the
// Clarity ladder and nineteen merit rows. Wyrd, Glamour and the contract rows are the line's own.

#include "sheets/changeling/ChangelingSheetWindow.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

#include <QLabel>

namespace {

constexpr int MeritRows = 19;
constexpr int ContractRows = 9;

}  // namespace

sheets::TraitLine ChangelingSheetWindow::changelingTraits()
{
    sheets::TraitLine t;
    t.mentalAttributes = chMentalAttributes;
    t.physicalAttributes = chPhysicalAttributes;
    t.socialAttributes = chSocialAttributes;
    t.mentalSkills = chMentalSkills;
    t.physicalSkills = chPhysicalSkills;
    t.socialSkills = chSocialSkills;
    t.health = &chHealth;
    t.healthDamage = chHealthDamage;
    t.willpower = &chWillpower;
    t.willpowerSpent = chWillpowerSpent;
    t.humanity = &chClarity;
    t.picture = &chPic;
    t.merits = chMerits;
    t.meritRows = MeritRows;
    t.meritData = &Data::ctlmeritdata;
    t.attributeDots = t.skillDots = traits::TenDots;
    t.willpowerDots = traits::TwentyDots;
    t.cap = [this] { return traits::powerStatCap(chWyrd); };
    t.moralityDefault = 7;
    t.rowsPage = 1;  // "Other Traits"
    t.drawPageRows = [this] {
        for (int i = 0; i < MeritRows; ++i)
            DrawMeritDots(i);
        for (int i = 0; i < ContractRows; ++i)
            DrawContractDots(i);
        UpdateContractsListBox();
    };
    t.pickerLine = QStringLiteral("Changeling");
    return t;
}

// ===== drawing =============================================================================

void ChangelingSheetWindow::DrawClarityDots() { traitEditor.drawLadder(); }

// The Wyrd row is drawn on every page; the cap it sets holds whenever it is drawn, so a read
// file's over-cap ratings are lowered too. The derived traits stay as they were.
void ChangelingSheetWindow::DrawWyrdDots()
{
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("WyrdCanvas")), traits::TenDots, chWyrd);
    traitEditor.lowerAboveCap();
}

// Marks beyond the pool stay as they are and show again once Wyrd grows the pool.
void ChangelingSheetWindow::DrawGlamour()
{
    traits::drawPool(findControl<platform::Canvas>(QStringLiteral("GlamourCanvas")), traits::poolSize(chWyrd),
                     chGlamourSpent);
}

void ChangelingSheetWindow::ShowSAstats()
{
    auto* info = findControl<QLabel>(QStringLiteral("InfoText"));
    if (!info || !Data::wodSAdata)
        return;
    try {
        if (const auto text = traits::advantageText(*Data::wodSAdata, QStringLiteral("wyrd"), chWyrd, traits::WyrdFields))
            info->setText(*text);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// ===== attributes, derived traits, tracks ==================================================

bool ChangelingSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base, true);
    return false;
}

// The first dot clears Wyrd only from 1; the new cap lowers what lies above it.
bool ChangelingSheetWindow::WyrdCanvas_MouseDown(int x, int)
{
    if (traitEditor.dotsLocked())
        return false;
    chWyrd = traits::clickDot(traits::PowerStatRow, chWyrd, x).rating;
    DrawWyrdDots();
    DrawGlamour();
    ShowSAstats();
    modified = true;
    return false;
}

// The pool stays usable while the dots are locked; a click where no box is drawn changes
// nothing.
bool ChangelingSheetWindow::GlamourCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chGlamourSpent, traits::poolSize(chWyrd), x, y)) {
        DrawGlamour();
        modified = true;
    }
    return false;
}

void ChangelingSheetWindow::WyrdCanvas_MouseEnter() { ShowSAstats(); }
void ChangelingSheetWindow::GlamourCanvas_MouseEnter() { ShowSAstats(); }

// ===== merit rows ==========================================================================

void ChangelingSheetWindow::MeritField_MouseEnter(int index) { traitEditor.showMeritPrereqs(index); }
void ChangelingSheetWindow::MeritDot_MouseEnter(int index) { traitEditor.showMeritPrereqs(index); }

// ===== text traits =========================================================================

void ChangelingSheetWindow::MotleyField_TextChange() { modified = true; }
void ChangelingSheetWindow::EntitlementField_TextChange() { modified = true; }
void ChangelingSheetWindow::TakenField_TextChange() { modified = true; }

void ChangelingSheetWindow::MoreContractsField_TextChange() { modified = true; }
void ChangelingSheetWindow::SeemingBlessingCurseField_TextChange() { modified = true; }
void ChangelingSheetWindow::TokenField_TextChange() { modified = true; }
void ChangelingSheetWindow::HollowField_TextChange() { modified = true; }
void ChangelingSheetWindow::PledgesField_TextChange() { modified = true; }

bool ChangelingSheetWindow::MoreContractsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreContractsField", x, y); }
bool ChangelingSheetWindow::SeemingBlessingCurseField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SeemingBlessingCurseField", x, y); }
bool ChangelingSheetWindow::TokenField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("TokenField", x, y); }
bool ChangelingSheetWindow::HollowField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HollowField", x, y); }
bool ChangelingSheetWindow::PledgesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("PledgesField", x, y); }
