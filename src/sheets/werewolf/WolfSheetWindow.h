#pragma once

// The Werewolf character sheet. Rated traits, tracks, renown and the Essence pool live in the
// "ch" properties below; text traits live only in the controls, which the reader, the writer,
// the equipment picker and the character manager find by name (and index):
//     findControl<QLineEdit>("GiftField", 19), findControl<platform::Canvas>("HMDotCanvas").
// The form itself is the table in WolfSheetForm.cpp.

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

class WolfSheetWindow : public sheets::TraitSheet {
    Q_OBJECT
public:
    explicit WolfSheetWindow(QWidget* parent = nullptr);
    ~WolfSheetWindow() override;
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, chPhysicalSkills, chMentalAttributes, chHealth};
    }

    // The form's rows and events (WolfSheetForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- character state, in declared order. The arrays are one cell longer than the rows
    // or boxes they back, but for chWillpowerSpent (exactly the track's 20 boxes) and
    // chHealthDamage (21 cells, of which the track shows the first chHealth).
    int chPrimalUrge = 0;                       // 0..10: the cap of attributes and skills, the Essence pool
    int chHealth = 0;                           // health boxes shown (15 at most are drawn)
    std::array<int, 21> chHealthDamage{};       // 0 none, 1 bashing, 2 lethal, 3 aggravated
    int chHumanity = 0;                         // Harmony 0..10
    std::array<int, 4> chMentalAttributes{};    // Intelligence, Wits, Resolve
    std::array<int, 9> chMentalSkills{};        // Academics .. Science
    std::array<int, 19> chMerits{};             // merit rows 0..17
    std::array<int, 4> chPhysicalAttributes{};  // Strength, Dexterity, Stamina
    std::array<int, 9> chPhysicalSkills{};      // Athletics .. Weaponry
    std::array<int, 4> chSocialAttributes{};    // Presence, Manipulation, Composure
    std::array<int, 9> chSocialSkills{};        // Animal Ken .. Subterfuge
    std::array<bool, 101> chEssenceSpent{};     // Essence boxes 0..99
    int chWillpower = 0;                        // also the willpower boxes shown (20 at most)
    std::array<bool, 20> chWillpowerSpent{};    // willpower boxes 0..19

    // --- bookkeeping (modified, saveaspath and the picker link: sheets::CharacterSheet) --

    // --- renown and rituals, 0..5 --------------------------------------------------------
    int chGlory = 0;
    int chHonor = 0;
    int chCunning = 0;
    int chPurity = 0;
    int chWisdom = 0;
    int chRitual = 0;

    QImage chPic;                                   // the portrait; null: none

    // --- the extra health boxes of the shapes (damage codes as chHealthDamage) -----------
    std::array<int, 3> chHealthDaluDamage{};    // Dalu's two boxes
    int chHealthUrshulDamage = 0;
    int chHealthGauruDamage = 0;

    // --- character file (WolfCharacterFile.cpp) -----------------------------------------
    // The character document: the file form keeps styles and the portrait, the HTML form
    // (forHTML) has one paragraph per line and no portrait. Null after an XML error, which
    // it shows.
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    // The commands, the close prompt and the open event are sheets::CharacterSheet's,
    // configured by the Werewolf line (WolfSheetCommands.cpp).
    static sheets::SheetLine werewolfLine();

    // --- control events: <Control>_<Event>, in the order of the sheet's method table; an
    // array's handler gets the element's index first. MouseDown returns true to claim the
    // click; isContextualClick() tells a contextual one.
    // Events every trait sheet handles alike are sheets::TraitSheet's; these are this line's own.
    void TabPanel1_Change();
    void AuspicePopup_Change();
    void AuspicePopup_MouseEnter();
    bool TribeField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    void TribeField_TextChange();
    void TribeField_MouseEnter();
    bool TribeField_ContextualMenuAction(const platform::MenuItem& chosen);
    void LodgeField_TextChange();
    bool MentalAttributeDot_MouseDown(int index, int x, int y);
    bool PhysicalAttributeDot_MouseDown(int index, int x, int y);
    bool SocialAttributeDot_MouseDown(int index, int x, int y);
    bool PrimalUgeCanvas_MouseDown(int x, int y);
    void PrimalUgeCanvas_MouseEnter();
    bool EssenceCanvas_MouseDown(int x, int y);
    void EssenceCanvas_MouseEnter();
    void SizeField_TextChange();
    void InitiativeModField_TextChange();
    void DefenseField_TextChange();
    void SpeedField_TextChange();
    void PerceptionField_TextChange();
    void MeritDot_MouseEnter(int index);
    bool GiftField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool GiftField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    void GiftField_TextChange(int index);
    void GiftField_MouseEnter(int index);
    void AuspiceAbilityField_TextChange();
    bool AuspiceAbilityField_MouseDown(int x, int y);
    void RitesField_TextChange();
    bool RitesField_ContextualMenuAction(const platform::MenuItem& chosen);
    bool RitesField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    void MoreGiftsField_TextChange();
    bool MoreGiftsField_MouseDown(int x, int y);
    void FirstChangeField_TextChange();
    bool CunningCanvas_MouseDown(int x, int y);
    bool GloryCanvas_MouseDown(int x, int y);
    bool HonorCanvas_MouseDown(int x, int y);
    bool PurityCanvas_MouseDown(int x, int y);
    bool WisdomCanvas_MouseDown(int x, int y);
    bool RitualDots_MouseDown(int x, int y);
    void TotemField_TextChange();
    bool TotemField_MouseDown(int x, int y);
    bool HealthCanvas2_MouseDown(int x, int y);
    void GiftListBox_DoubleClick();
    void RiteListBox_DoubleClick();
    bool HealthCanvas3_MouseDown(int x, int y);
    bool HealthCanvas4_MouseDown(int x, int y);
    bool HealthCanvas5_MouseDown(int x, int y);
    bool WillpowerCanvas2_MouseDown(int x, int y);
    bool EssenceCanvas2_MouseDown(int x, int y);
    void EssenceCanvas2_MouseEnter();

    // --- trait editing (WolfSheetTraits.cpp) ---------------------------------------------
    static constexpr int MeritRows = 18;
    static constexpr int GiftRows = 20;
    // The shared trait editing, on the arrays above, under the Primal Urge cap.
    sheets::TraitLine werewolfTraits();
    sheets::TraitEditor traitEditor{*this, werewolfTraits()};
    sheets::TraitEditor& editor() override { return traitEditor; }

    // A new character: the shared starting values, Primal Urge 1 and its pool, the renown rows.
    void NewCharacter() override;

    // --- drawing -------------------------------------------------------------------------
    // The rows every trait sheet draws alike are sheets::TraitSheet's; these are this line's.
    // The physical and social rows draw the shapes' tracks too while "Forms" shows.
    void DrawPhysicalAttributeDots(int index);
    void DrawSocialAttributeDots(int index);
    // The willpower boxes on "Attributes", their copy on every other page.
    void DrawWillpowerSpent();
    // The health boxes on "Attributes", the Forms page's boxes on "Forms", nothing elsewhere.
    void DrawHealth();
    void ChangeFormsHealth();
    // The Primal Urge row; every attribute and skill above the new cap is lowered to it.
    void DrawPrimalUrgeDots();
    // The Essence pool on "Attributes", its copy on every other page.
    void DrawEssence();
    void DrawCunningDots();
    void DrawGloryDots();
    void DrawHonorDots();
    void DrawPurityDots();
    void DrawWisdomDots();
    void DrawRitualDots();
    // The Forms page's fields that follow a Hishu field; no handler runs and nothing is marked.
    void FillShapeSizes();
    void FillShapeInitiative();
    void FillShapeDefense();
    void FillShapeSpeed();

    // --- hover line and rules-data look-ups (WolfSheetGifts.cpp) -------------------------
    void ShowSAstats();
    void UpdateAuspiceAbility();
    void UpdateGiftList();
    // The Notes page's lists of the gifts and rites the sheet names.
    void UpdateNotesLists();
};
