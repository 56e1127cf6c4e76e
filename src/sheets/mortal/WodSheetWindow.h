#pragma once

// The mortal character sheet, and the template every other sheet is laid out after.
// Rated traits and tracks live in the "ch" properties below; text traits live only in the
// controls, which every reader and writer finds by name (and index):
//     findControl<QLineEdit>("MeritField", 3), findControl<platform::Canvas>("HMDotCanvas").
// The form itself is the table in WodSheetForm.cpp.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TraitEditor.h"
#include "sheets/common/TraitSheet.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <array>

class SelectWindow;

class WodSheetWindow : public sheets::TraitSheet {
    Q_OBJECT
public:
    explicit WodSheetWindow(QWidget* parent = nullptr);
    ~WodSheetWindow() override;
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, chPhysicalSkills, chMentalAttributes, chHealth};
    }

    // The form's rows and events (WodSheetForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- character state: one spare cell beyond the rows that use each array --------------
    std::array<int, 10> chPowers{};            // power rows 0..8
    int chHealth = 0;                          // health boxes shown (15 at most are drawn)
    std::array<int, 21> chHealthDamage{};      // 0 none, 1 bashing, 2 lethal, 3 aggravated
    int chHumanity = 0;                        // Morality
    std::array<int, 4> chMentalAttributes{};   // Intelligence, Wits, Resolve
    std::array<int, 9> chMentalSkills{};       // Academics .. Science
    std::array<int, 10> chMerits{};            // merit rows 0..8
    std::array<int, 4> chPhysicalAttributes{}; // Strength, Dexterity, Stamina
    std::array<int, 9> chPhysicalSkills{};     // Athletics .. Weaponry
    std::array<int, 4> chSocialAttributes{};   // Presence, Manipulation, Composure
    std::array<int, 9> chSocialSkills{};       // Animal Ken .. Subterfuge
    int chWillpower = 0;                       // also the willpower boxes shown (10 at most)
    std::array<bool, 11> chWillpowerSpent{};   // boxes 0..9

    // --- bookkeeping (modified, saveaspath and the picker link: sheets::CharacterSheet) --
    QImage chPic;                                   // the portrait; null: none

    // The shared trait editing, on the arrays above (WodSheetTraits.cpp).
    sheets::TraitEditor traitEditor{*this, mortalTraits()};
    sheets::TraitEditor& editor() override { return traitEditor; }

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    // The commands, the close prompt and the open event are sheets::CharacterSheet's,
    // configured by the mortal line (WodSheetCommands.cpp).

    // --- drawing -------------------------------------------------------------------------
    // The rows every trait sheet draws alike are sheets::TraitSheet's; these are this line's.
    void DrawPowerDots(int index);

    // --- character file ------------------------------------------------------------------
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- prerequisites and picture -------------------------------------------------------
    void ShowPowerPrereqs(int index);

    // --- control events: <Control>_<Event>; an array's handler gets the index first -------
    // MouseDown returns true to claim the click; isContextualClick() tells a contextual one.
    // Events every trait sheet handles alike are sheets::TraitSheet's; these are this line's own.

    void MeritField_MouseEnter(int index);
    void MeritDot_MouseEnter(int index);
    void PowerField_MouseEnter(int index);
    bool PowerField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool PowerField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    void PowerDot_MouseEnter(int index);
    bool PowerDot_MouseDown(int index, int x, int y);

    bool FlawField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);

protected:
    void NewCharacter() override;

private:
    static sheets::SheetLine mortalLine();
    sheets::TraitLine mortalTraits();
};
