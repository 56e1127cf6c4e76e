#pragma once

// The Mage character sheet. Rated traits, tracks and the Mana pool live in the "ch"
// properties below; text traits live only in the controls, which the readers, the writer,
// the equipment picker and the character manager find by name (and index):
//     findControl<QLineEdit>("ArcanaField", 3), findControl<platform::Canvas>("ManaCanvas").
// The form itself is the table in MageSheetForm.cpp.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/TraitSheet.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TraitEditor.h"

#include <QImage>
#include <QString>

#include <array>
#include <vector>

class MageSheetWindow : public sheets::TraitSheet {
    Q_OBJECT
public:
    explicit MageSheetWindow(QWidget* parent = nullptr);
    ~MageSheetWindow() override;
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, chPhysicalSkills, chMentalAttributes, chHealth};
    }

    // The form's rows and events (MageSheetForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- character state: each array one cell longer than the rows or boxes it backs --------
    std::array<int, 11> chArcana{};             // arcanum rows 0..9
    int chGnosis = 0;                           // 0..10
    int chHealth = 0;                           // health boxes shown (15 at most are drawn)
    std::array<int, 21> chHealthDamage{};       // 0 none, 1 bashing, 2 lethal, 3 aggravated
    int chHumanity = 0;                         // Wisdom, 0..10
    std::array<bool, 101> chManaSpent{};        // Mana boxes 0..99
    std::array<int, 4> chMentalAttributes{};    // Intelligence, Wits, Resolve
    std::array<int, 9> chMentalSkills{};        // Academics .. Science
    std::array<int, 19> chMerits{};             // merit rows 0..17
    std::array<int, 4> chPhysicalAttributes{};  // Strength, Dexterity, Stamina
    std::array<int, 9> chPhysicalSkills{};      // Athletics .. Weaponry
    std::array<int, 4> chSocialAttributes{};    // Presence, Manipulation, Composure
    std::array<int, 9> chSocialSkills{};        // Animal Ken .. Subterfuge
    int chWillpower = 0;                        // also the willpower boxes shown (20 at most)
    std::array<bool, 21> chWillpowerSpent{};    // willpower boxes 0..19

    // --- bookkeeping (modified, saveaspath and the picker link: sheets::CharacterSheet) --
    QImage chPic;                                   // the portrait; null: none

    // --- character file -----------------------------------------------------------------
    // The character document: the file form keeps styles and the portrait, the HTML form
    // (forHTML) has one paragraph per line and no portrait. Null after an XML error, which
    // it shows.
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    // The commands, the close prompt and the open event are sheets::CharacterSheet's,
    // configured by the Mage line (MageSheetCommands.cpp).
    static sheets::SheetLine mageLine();
    // Every open also renames the last two pages.
    void Event_Open() override;

    // --- control events: <Control>_<Event>; an array's handler gets the index first -------
    // MouseDown returns true to claim the click; isContextualClick() tells a contextual one.
    // Events every trait sheet handles alike are sheets::TraitSheet's; these are this line's own.
    void TabPanel1_Change();
    void PathPopup_MouseEnter();
    void PathPopup_Change();
    void OrderCombo_MouseEnter();
    void OrderCombo_Change();
    void CabalField_TextChange();
    bool HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool GnosisCanvas_MouseDown(int x, int y);
    void GnosisCanvas_MouseEnter();

    bool ManaCanvas_MouseDown(int x, int y);
    void ManaCanvas_MouseEnter();
    bool MentalSkillDot_MouseDown(int index, int x, int y);

    bool SocialSkillDot_MouseDown(int index, int x, int y);
    bool PhysicalSkillDot_MouseDown(int index, int x, int y);
    void MeritDot_MouseEnter(int index);

    bool ArcanaDot_MouseDown(int index, int x, int y);
    void MeritField_MouseEnter(int index);
    bool ArcanaField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool ArcanaField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    void ArcanaField_TextChange(int index);

    bool RotesListBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool RotesListBox_ContextualMenuAction(const platform::MenuItem& chosen);
    bool RotesListBox_KeyDown(const QString& key);
    void RotesListBox_Change();
    void RotesListBox_DoubleClick();
    void LegacyCombo_MouseEnter();
    void LegacyField_TextChange();
    bool LegacyField_MouseDown(int x, int y);
    void EnchantedItemsField_TextChange();
    bool EnchantedItemsField_MouseDown(int x, int y);
    void ArcaneExperienceField_TextChange();
    void AwakeningField_TextChange();

    void FamiliarField_TextChange();
    bool FamiliarField_MouseDown(int x, int y);
    void SanctumField_TextChange();
    bool SanctumField_MouseDown(int x, int y);
    void SpellListBox_Open();
    void SpellListBox_DoubleClick();
    void ArcanaPopup_Change();

    // --- trait editing (MageSheetTraits.cpp) and magic (MageSheetMagic.cpp) ----------------
    static constexpr int MeritRows = 18;
    static constexpr int ArcanaRows = 10;
    // The shared trait editing, on the arrays above, under the Gnosis cap.
    sheets::TraitLine mageTraits();
    sheets::TraitEditor traitEditor{*this, mageTraits()};
    sheets::TraitEditor& editor() override { return traitEditor; }

    // A new character: the shared starting values, Gnosis 1 and its Mana.
    void NewCharacter() override;

    // --- drawing -------------------------------------------------------------------------
    // The rows every trait sheet draws alike are sheets::TraitSheet's; these are this line's.
    void DrawArcanaDots(int index);
    // The Gnosis row; every attribute and skill above the new cap is lowered to it.
    void DrawGnosisDots();
    void DrawMana();

    // --- hover line and rules-data look-ups ----------------------------------------------
    void ShowSAstats();
    void ShowPathData();
    void GetLegacies();
    void ShowRoteSpecialties();
    void BuildSpellList();
};
