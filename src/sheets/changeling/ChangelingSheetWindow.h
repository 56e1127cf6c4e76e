#pragma once

// The Changeling character sheet. Rated traits, tracks and the Glamour pool live in the "ch"
// properties below; text traits live only in the controls, which the readers, the writer,
// the equipment picker and the character manager find by name (and index):
//     findControl<QLineEdit>("ContractField", 3), findControl<platform::Canvas>("GlamourCanvas").
// The form itself is the table in ChangelingSheetForm.cpp.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/TraitSheet.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TraitEditor.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class SelectWindow;

class ChangelingSheetWindow : public sheets::TraitSheet {
    Q_OBJECT
public:
    explicit ChangelingSheetWindow(QWidget* parent = nullptr);
    ~ChangelingSheetWindow() override;
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, chPhysicalSkills, chMentalAttributes, chHealth};
    }

    // The form's rows and events (ChangelingSheetForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- character state: each array one cell longer than the rows or boxes it backs --------
    int chWyrd = 0;                             // 0..10
    std::array<int, 10> chContracts{};          // contract rows 0..8
    int chHealth = 0;                           // health boxes shown (15 at most are drawn)
    std::array<int, 21> chHealthDamage{};       // 0 none, 1 bashing, 2 lethal, 3 aggravated
    int chClarity = 0;                          // 0..10
    std::array<int, 4> chMentalAttributes{};    // Intelligence, Wits, Resolve
    std::array<int, 9> chMentalSkills{};        // Academics .. Science
    std::array<int, 20> chMerits{};             // merit rows 0..18
    std::array<int, 4> chPhysicalAttributes{};  // Strength, Dexterity, Stamina
    std::array<int, 9> chPhysicalSkills{};      // Athletics .. Weaponry
    std::array<int, 4> chSocialAttributes{};    // Presence, Manipulation, Composure
    std::array<int, 9> chSocialSkills{};        // Animal Ken .. Subterfuge
    std::array<bool, 101> chGlamourSpent{};     // Glamour boxes 0..99
    int chWillpower = 0;                        // also the willpower boxes shown (20 at most)
    std::array<bool, 21> chWillpowerSpent{};    // willpower boxes 0..19

    // --- bookkeeping (modified, saveaspath and the picker link: sheets::CharacterSheet) --
    QImage chPic;                                   // the portrait; null: none

    // The shared trait editing, on the arrays above (ChangelingSheetTraits.cpp).
    sheets::TraitEditor traitEditor{*this, changelingTraits()};
    sheets::TraitEditor& editor() override { return traitEditor; }

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    // The commands and the close prompt are sheets::CharacterSheet's, configured by the
    // Changeling line (ChangelingSheetCommands.cpp).
    void Event_Open() override;

    // --- drawing -------------------------------------------------------------------------
    // The rows every trait sheet draws alike are sheets::TraitSheet's; these are this line's.
    void DrawContractDots(int index);
    void DrawClarityDots();
    // The Wyrd row; lowers every attribute and skill above the cap it sets.
    void DrawWyrdDots();
    void DrawGlamour();
    // The current Wyrd's row of the supernatural-advantage table in the hover line.
    void ShowSAstats();

    // --- identity and contracts ------------------------------------------------------------
    // The notes of the seeming's blessing and curse and the kith's blessing, rebuilt.
    void UpdateBlessingCurse();
    // The clause list from the contract rows and the goblin contracts field.
    void UpdateContractsListBox();
    // The clauses of the row's contract in the hover line.
    void ShowContractData(int index);

    // --- character file (ChangelingCharacterFile.cpp; read by App::LoadChangeling) --------
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- control events: <Control>_<Event>; an array's handler gets the index first -------
    // MouseDown returns true to claim the click; isContextualClick() tells a contextual one.
    // Events every trait sheet handles alike are sheets::TraitSheet's; these are this line's own.
    void SeemingPopup_Change();
    void KithField_TextChange();
    bool KithField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool KithField_ContextualMenuAction(const platform::MenuItem& chosen);
    void KithField_MouseEnter();
    void CourtField_MouseEnter();
    void CourtField_TextChange();
    bool CourtField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool CourtField_ContextualMenuAction(const platform::MenuItem& chosen);

    bool HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool WyrdCanvas_MouseDown(int x, int y);
    void WyrdCanvas_MouseEnter();
    bool GlamourCanvas_MouseDown(int x, int y);
    void GlamourCanvas_MouseEnter();
    void MeritField_MouseEnter(int index);
    void MeritDot_MouseEnter(int index);

    bool ContractField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool ContractField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    void ContractField_MouseEnter(int index);
    void ContractField_TextChange(int index);
    bool ContractDot_MouseDown(int index, int x, int y);
    void ContractDot_MouseEnter(int index);
    void ContractsListBox_DoubleClick();
    void MotleyField_TextChange();
    void EntitlementField_TextChange();
    void MoreContractsField_TextChange();
    bool MoreContractsField_MouseDown(int x, int y);
    void SeemingBlessingCurseField_TextChange();
    bool SeemingBlessingCurseField_MouseDown(int x, int y);
    void TakenField_TextChange();
    void TokenField_TextChange();
    bool TokenField_MouseDown(int x, int y);
    void HollowField_TextChange();
    bool HollowField_MouseDown(int x, int y);
    void PledgesField_TextChange();
    bool PledgesField_MouseDown(int x, int y);

    bool GoblinContractField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool GoblinContractField_ContextualMenuAction(const platform::MenuItem& chosen);
    void GoblinContractField_TextChange();

private:
    static sheets::SheetLine changelingLine();
    sheets::TraitLine changelingTraits();
    void NewCharacter() override;
};
