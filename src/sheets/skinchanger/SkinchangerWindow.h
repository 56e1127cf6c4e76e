#pragma once

// The Skinchanger character sheet: the mortal sheet's design with aspect rows in place of the
// power rows (row 0 a thieving aspect, row 1 a talisman aspect) and a six-box Essence track.
// It is no mortal or Ghoul sheet: it derives from the shared sheets::CharacterSheet. Rated
// traits and tracks live in the "ch" properties below; text traits live only in the
// controls, which every reader and writer finds by name (and index):
//     findControl<QLineEdit>("PowerField", 0), findControl<platform::Canvas>("EssenceCanvas").
// Every row is drawn whatever page shows, so the sheet needs no page-change handler. The
// form itself is the table in SkinchangerForm.cpp.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TraitEditor.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/EquipmentAndPortraitHandlers.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <array>

class SelectWindow;

class SkinchangerWindow : public sheets::CharacterSheet {
    Q_OBJECT
public:
    explicit SkinchangerWindow(QWidget* parent = nullptr);
    ~SkinchangerWindow() override;
    std::optional<sheets::CombatTraits> combatTraits() const override
    {
        return sheets::CombatTraits{chPhysicalAttributes, chPhysicalSkills, chMentalAttributes, chHealth};
    }

    // The form's rows and events (SkinchangerForm.cpp).
    static const std::vector<sheets::ControlSpec>& formTable();
    std::vector<sheets::EventSpec> formEvents();

    // --- character state: one spare cell beyond the rows that use each array --------------
    std::array<int, 10> chPowers{};            // aspect rows 0..8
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
    std::array<bool, 7> chEssenceSpent{};      // Essence boxes 0..5, all six always shown

    // --- bookkeeping (modified, saveaspath and the picker link: sheets::CharacterSheet) --
    QImage chPic;                              // the portrait; null: none

    // The shared trait editing, on the arrays above (SkinchangerTraits.cpp).
    sheets::TraitEditor traitEditor{*this, skinchangerTraits()};

    // --- construction hooks --------------------------------------------------------------
    void Layout() override;
    void CreateControls() override;
    // The commands, the close prompt and the open event are sheets::CharacterSheet's,
    // configured by the Skinchanger line (SkinchangerCommands.cpp).

    // --- drawing -------------------------------------------------------------------------
    void DrawPowerDots(int index);
    void DrawMeritDots(int index);
    void DrawMentalSkillDots(int index);
    void DrawPhysicalSkillDots(int index);
    void DrawSocialSkillDots(int index);
    void DrawMentalAttributeDots(int index);
    void DrawPhysicalAttributeDots(int index);
    void DrawSocialAttributeDots(int index);
    void DrawWillpowerDots();
    void DrawHealthDots();
    void DrawHumanityDots();
    void DrawHealth();
    void DrawWillpowerSpent();

    // --- character file ------------------------------------------------------------------
    xml::DocPtr ExportXML(bool forHTML) override;

    // --- prerequisites and picture -------------------------------------------------------
    void ShowMeritPrereqs(int index);
    void ShowPowerPrereqs(int index);
    void DrawEssence();
    void DisplayImage();

    // --- control events: <Control>_<Event>; an array's handler gets the index first -------
    // MouseDown returns true to claim the click; isContextualClick() tells a contextual one.
    void NameField_TextChange();
    void PlayerField_TextChange();
    void ChronicleField_TextChange();
    void ConceptField_TextChange();
    void VirtuePopup_Change();
    void VicePopup_Change();
    bool MentalAttributeDot_MouseDown(int index, int x, int y);
    bool PhysicalAttributeDot_MouseDown(int index, int x, int y);
    bool SocialAttributeDot_MouseDown(int index, int x, int y);
    bool HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen);
    bool HealthDotsCanvas_MouseDown(int x, int y);
    bool HealthCanvas_MouseDown(int x, int y);
    bool WillpowerDotsCanvas_MouseDown(int x, int y);
    bool WillpowerCanvas_MouseDown(int x, int y);

    void MentalSkill_TextChange(int index);
    void MentalSkill_MouseEnter(int index);
    bool MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool MentalSkillDot_MouseDown(int index, int x, int y);
    void PhysicalSkill_TextChange(int index);
    void PhysicalSkill_MouseEnter(int index);
    bool PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool PhysicalSkillDot_MouseDown(int index, int x, int y);
    void SocialSkill_TextChange(int index);
    void SocialSkill_MouseEnter(int index);
    bool SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool SocialSkillDot_MouseDown(int index, int x, int y);

    void SizeField_TextChange();
    void InitiativeModField_TextChange();
    void ArmorField_TextChange();
    void DefenseField_TextChange();
    void SpeedField_TextChange();
    void ExperienceField_TextChange();

    void MeritField_TextChange(int index);
    void MeritField_MouseEnter(int index);
    bool MeritField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool MeritDot_MouseDown(int index, int x, int y);
    void MeritDot_MouseEnter(int index);
    void PowerField_TextChange(int index);
    void PowerField_MouseEnter(int index);
    bool PowerField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool PowerField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    void PowerDot_MouseEnter(int index);
    bool PowerDot_MouseDown(int index, int x, int y);

    void LanguageField_TextChange();
    bool LanguageField_MouseDown(int x, int y);
    void FlawField_TextChange();
    bool FlawField_MouseDown(int x, int y);
    void HMField_TextChange(int index);

    GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLER_DECLARATIONS_ERASING(ClearImageButton1_Action)

    void MorePowersField_TextChange();
    bool MorePowersField_MouseDown(int x, int y);
    void MoreSkillsField_TextChange();
    bool MoreSkillsField_MouseDown(int x, int y);
    void MoreMeritsField_TextChange();
    bool MoreMeritsField_MouseDown(int x, int y);
    void DerangementField_TextChange();
    bool DerangementField_MouseDown(int x, int y);
    void SpentExperienceField_TextChange();
    void SpentOnField_TextChange();
    bool SpentOnField_MouseDown(int x, int y);

    void AgeField_TextChange();
    void ApparentAgeField_TextChange();
    void DoBField_TextChange();
    void HairField_TextChange();
    void EyesField_TextChange();
    void RaceField_TextChange();
    void NationalityField_TextChange();
    void HeightField_TextChange();
    void WeightField_TextChange();
    void GenderField_TextChange();

    void AppearanceField_TextChange();
    bool AppearanceField_MouseDown(int x, int y);
    void AlliesField_TextChange();
    bool AlliesField_MouseDown(int x, int y);
    void MentorField_TextChange();
    bool MentorField_MouseDown(int x, int y);
    void ContactsField_TextChange();
    bool ContactsField_MouseDown(int x, int y);
    void ResourcesField_TextChange();
    bool ResourcesField_MouseDown(int x, int y);
    void RetainersField_TextChange();
    bool RetainersField_MouseDown(int x, int y);
    void EquipmentField_TextChange();
    bool EquipmentField_MouseDown(int x, int y);
    void NotesField_TextChange();
    bool NotesField_MouseDown(int x, int y);
    void HistoryField_TextChange();
    bool HistoryField_MouseDown(int x, int y);

    bool HMDotCanvas_MouseDown(int x, int y);
    bool EssenceCanvas_MouseDown(int x, int y);
    void EssenceCanvas_MouseEnter();

protected:
    void NewCharacter() override;

private:
    static sheets::SheetLine skinchangerLine();
    sheets::TraitLine skinchangerTraits();
};
