#pragma once

// The Vampire character sheet. Rated traits, tracks and the vitae pool live in the "ch"
// properties below; text traits live only in the controls, which the readers, the writer,
// the equipment picker and the character manager find by name (and index):
//     findControl<QLineEdit>("DisciplineField", 3), findControl<platform::Canvas>("VitaeCanvas").
// The form itself is the table in VampSheetForm.cpp.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TraitSheet.h"
#include "sheets/common/TraitEditor.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class SelectWindow;

class VampSheetWindow : public sheets::TraitSheet {
    Q_OBJECT
public:
    explicit VampSheetWindow(QWidget* parent = nullptr);
    ~VampSheetWindow() override;
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, chPhysicalSkills, chMentalAttributes, chHealth};
    }

    // The form's rows and events (VampSheetForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- character state: each array one cell longer than the rows or boxes it backs --------
    int chBloodPotency = 0;                     // 0..10
    std::array<int, 10> chDisciplines{};        // discipline rows 0..8
    int chHealth = 0;                           // health boxes shown (15 at most are drawn)
    std::array<int, 21> chHealthDamage{};       // 0 none, 1 bashing, 2 lethal, 3 aggravated
    int chHumanity = 0;                         // 0..10
    std::array<int, 4> chMentalAttributes{};    // Intelligence, Wits, Resolve
    std::array<int, 9> chMentalSkills{};        // Academics .. Science
    std::array<int, 20> chMerits{};             // merit rows 0..18
    std::array<int, 4> chPhysicalAttributes{};  // Strength, Dexterity, Stamina
    std::array<int, 9> chPhysicalSkills{};      // Athletics .. Weaponry
    std::array<int, 4> chSocialAttributes{};    // Presence, Manipulation, Composure
    std::array<int, 9> chSocialSkills{};        // Animal Ken .. Subterfuge
    std::array<bool, 101> chVitaeSpent{};       // vitae boxes 0..99
    int chWillpower = 0;                        // also the willpower boxes shown (20 at most)
    std::array<bool, 21> chWillpowerSpent{};    // willpower boxes 0..19

    // --- bookkeeping (modified, saveaspath and the picker link: sheets::CharacterSheet) --
    QImage chPic;                                   // the portrait; null: none

    // --- character file (VampCharacterFile.cpp) -----------------------------------------
    // The character document: the file form keeps styles and the portrait, the HTML form
    // (forHTML) has one paragraph per line and no portrait. Null after an XML error, which
    // it shows.
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    // The commands, the close prompt and the open event are sheets::CharacterSheet's,
    // configured by the Vampire line (VampSheetCommands.cpp).
    static sheets::SheetLine vampireLine();

    // --- control events: <Control>_<Event>; an array's handler gets the index first -------
    // MouseDown returns true to claim the click; isContextualClick() tells a contextual one.
    // Events every trait sheet handles alike are sheets::TraitSheet's; these are this line's own.
    void TabPanel1_Change();
    void CoterieField_TextChange();

    void ClanPopup_Change();
    void ClanPopup_MouseEnter();
    void CovenantField_MouseEnter();
    void CovenantField_TextChange();
    bool CovenantField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool CovenantField_ContextualMenuAction(const platform::MenuItem& chosen);

    bool HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);

    bool PotencyCanvas_MouseDown(int x, int y);
    void PotencyCanvas_MouseEnter();
    bool VitaeCanvas_MouseDown(int x, int y);
    void VitaeCanvas_MouseEnter();

    bool BloodlineField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    void BloodlineField_TextChange();
    void BloodlineField_MouseEnter();
    bool BloodlineField_ContextualMenuAction(const platform::MenuItem& chosen);

    void MeritField_MouseEnter(int index);
    void MeritDot_MouseEnter(int index);

    void DisciplineField_TextChange(int index);
    void DisciplineField_MouseEnter(int index);
    bool DisciplineField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool DisciplineField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool DisciplineDot_MouseDown(int index, int x, int y);
    void DisciplineDot_MouseEnter(int index);

    void WeaknessField_TextChange();
    bool WeaknessField_MouseDown(int x, int y);

    void DevotionsField_TextChange();
    bool DevotionsField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool DevotionsField_ContextualMenuAction(const platform::MenuItem& chosen);
    void RitualsField_TextChange();
    bool RitualsField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool RitualsField_ContextualMenuAction(const platform::MenuItem& chosen);

    void MoreDisciplinesField_TextChange();
    bool MoreDisciplinesField_MouseDown(int x, int y);
    void RIPField_TextChange();
    void HerdField_TextChange();
    bool HerdField_MouseDown(int x, int y);
    void HavenField_TextChange();
    bool HavenField_MouseDown(int x, int y);
    void LineageField_TextChange();
    bool LineageField_MouseDown(int x, int y);

    void DisciplinesListBox_DoubleClick();
    void DevotionsListBox_DoubleClick();
    void RitualsListBox_DoubleClick();

    // --- trait editing (VampSheetTraits.cpp) and the line's own traits (VampSheetPowers.cpp)
    static constexpr int DisciplineRows = 9;
    // The shared trait editing, on the arrays above, under the blood-potency cap.
    sheets::TraitLine vampireTraits();
    sheets::TraitEditor traitEditor{*this, vampireTraits()};
    sheets::TraitEditor& editor() override { return traitEditor; }

    // A new character: the shared starting values, blood potency 1 and its pool.
    void NewCharacter() override;

    // --- drawing -------------------------------------------------------------------------
    // The rows every trait sheet draws alike are sheets::TraitSheet's; these are this line's.
    void DrawDisciplineDots(int index);
    // The potency row; every attribute and skill above the new cap is lowered to it.
    void DrawPotencyDots();
    void DrawVitae();

    // --- hover line, weakness and rules-data look-ups ------------------------------------
    void ShowSAstats();
    void ShowDisciplineData(int index);
    void UpdateWeakness();
    void UpdateDisciplineList();
    QString GetRituals(const QString& name);
};
