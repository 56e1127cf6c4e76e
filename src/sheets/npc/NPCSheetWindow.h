#pragma once

// The storyteller's short sheet for non-player characters and creatures. Unlike the full
// sheets it has no lock, no picker and no starting values: a new NPC opens with every rating
// at 0. Skills, merits and powers are free styled text; its own rows are the supernatural
// ability and the spendable trait. Attributes can be folded into three general categories
// (Power, Finesse, Resistance) held in the mental column.
// The form is the table in NPCSheetForm.cpp, the editing NPCSheetTraits.cpp, the file
// NPCCharacterFile.cpp.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/TraitSheet.h"
#include "sheets/common/TraitEditor.h"
#include "sheets/common/core/TraitRules.h"

#include <QImage>
#include <QString>

#include <array>

class NPCSheetWindow : public sheets::TraitSheet {
    Q_OBJECT
public:
    explicit NPCSheetWindow(QWidget* parent = nullptr);
    ~NPCSheetWindow() override;
    // Skills are text here: the summary reads "SkillsField" and "UseGeneralCheck" by name.
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, {}, chMentalAttributes, chHealth};
    }

    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // Row geometry: where the dots stand and which one a click hits.
    static const traits::RowLayout& healthRow();     // health and spendable dots, health boxes
    static const traits::RowLayout& willpowerRow();  // willpower dots and boxes
    static const traits::RowLayout& stBoxRow();      // spendable-trait boxes
    static const traits::RowLayout& tenDotRow();     // attributes, supernatural ability

    // --- character state: one spare cell beyond the rows that use each array --------------
    int chHealth = 0;
    std::array<int, 26> chHealthDamage{};         // boxes 0..24: 0 none, 1 bashing, 2 lethal, 3 aggravated
    std::array<int, 4> chMentalAttributes{};      // Intelligence, Wits, Resolve (or Power, Finesse, Resistance)
    std::array<int, 4> chPhysicalAttributes{};    // Strength, Dexterity, Stamina
    std::array<int, 4> chSocialAttributes{};      // Presence, Manipulation, Composure
    int chWillpower = 0;
    std::array<bool, 21> chWillpowerSpent{};      // boxes 0..19
    int chSAAbility = 0;                          // supernatural ability, ten dots
    int chSpendableTraits = 0;                    // spendable trait, 25 dots and boxes
    std::array<bool, 26> chSpendableTraitsSpent{}; // boxes 0..24
    QImage chPic;                                 // the portrait; null: none

    // Health, willpower, the portrait and the title through the shared editor.
    sheets::TraitEditor traitEditor{*this, npcTraits()};
    sheets::TraitEditor& editor() override { return traitEditor; }

    void Layout() override;
    void CreateControls() override;

    // --- drawing -------------------------------------------------------------------------
    // The rows every trait sheet draws alike are sheets::TraitSheet's; these are this line's.
    void DrawMentalAttributeDots(int row);
    void DrawPhysicalAttributeDots(int row);
    void DrawSocialAttributeDots(int row);
    void DrawSADots();
    void DrawSTDots();
    void DrawSTSpent();
    // Every row and track as it stands.
    void drawAll();

    // Converts between the nine attributes and the general categories, following the check
    // box's new value. Runs once per change the user makes.
    void ToggleGeneralAttributes();
    // Relabels and hides the attribute block for the general categories (or undoes that),
    // converting nothing.
    void showGeneralView(bool general);

    // --- character file ------------------------------------------------------------------
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- control events ------------------------------------------------------------------
    // Events every trait sheet handles alike are sheets::TraitSheet's; these are this line's own.
    void SAField_TextChange();
    void STField_TextChange();
    void SizeField_TextChange();
    void MoralityField_TextChange();
    void SkillsField_TextChange();
    void MeritsField_TextChange();
    void PowersField_TextChange();

    bool MentalAttributeDot_MouseDown(int row, int x, int y);
    bool PhysicalAttributeDot_MouseDown(int row, int x, int y);
    bool SocialAttributeDot_MouseDown(int row, int x, int y);
    void UseGeneralCheck_Action();

    bool HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen);
    bool HealthDotsCanvas_MouseDown(int x, int y);
    bool HealthCanvas_MouseDown(int x, int y);
    bool WillpowerDotsCanvas_MouseDown(int x, int y);
    bool SADotsCanvas_MouseDown(int x, int y);
    bool STDotsCanvas_MouseDown(int x, int y);
    bool STCanvas_MouseDown(int x, int y);

    bool SkillsField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool SkillsField_ContextualMenuAction(const platform::MenuItem& chosen);
    bool MeritsField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool MeritsField_ContextualMenuAction(const platform::MenuItem& chosen);
    bool PowersField_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool PowersField_ContextualMenuAction(const platform::MenuItem& chosen);

    void CharImageWell_Open();
    void CharImageWell_DropObject(const sheets::DropItem& item, int action);
    void ClearImageButton_Action();
    void CopyImageButton_Action();

protected:
    // A blank NPC keeps every rating at 0 and only draws it.
    void NewCharacter() override;

private:
    static sheets::SheetLine npcLine();
    sheets::TraitLine npcTraits();
    bool rateRow(int& rating, const traits::RowLayout& layout, int x);
    bool appendChosenName(const char* field, const platform::MenuItem& chosen);
};
