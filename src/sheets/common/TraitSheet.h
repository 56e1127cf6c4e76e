#pragma once

// What every sheet with the shared trait editing does alike: the form tables bind each
// control's events to members of the sheet, and for most controls the member only hands the
// event to the sheet's TraitEditor or marks the character modified. Those members live here
// once; a line whose control behaves otherwise declares a member of the same name, which the
// form table then binds instead.

#include "platform/core/MenuItem.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/TraitEditor.h"

#include <vector>

namespace sheets {

class TraitSheet : public CharacterSheet {
    Q_OBJECT
public:
    // Merit rows and the text of the power rows.
    void ShowMeritPrereqs(int index);
    void MeritField_TextChange(int index);
    bool MeritField_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool MeritDot_MouseDown(int index, int x, int y);
    void PowerField_TextChange(int index);

    // Drawing the rows and tracks (also called by the character readers), and the page change.
    void DrawMentalAttributeDots(int index);
    void DrawPhysicalAttributeDots(int index);
    void DrawSocialAttributeDots(int index);
    void DrawMentalSkillDots(int index);
    void DrawPhysicalSkillDots(int index);
    void DrawSocialSkillDots(int index);
    void DrawMeritDots(int index);
    void DrawWillpowerDots();
    void DrawHealthDots();
    void DrawHealth();
    void DrawWillpowerSpent();
    void DrawHumanityDots();
    void TabPanel1_Change();

    // Attributes, derived traits, health, willpower and the morality ladder.
    bool MentalAttributeDot_MouseDown(int index, int x, int y);
    bool PhysicalAttributeDot_MouseDown(int index, int x, int y);
    bool SocialAttributeDot_MouseDown(int index, int x, int y);
    void SizeField_TextChange();
    void InitiativeModField_TextChange();
    void ArmorField_TextChange();
    void DefenseField_TextChange();
    void SpeedField_TextChange();
    void ExperienceField_TextChange();
    bool HealthDotsCanvas_MouseDown(int x, int y);
    bool HealthCanvas_MouseDown(int x, int y);
    bool HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen);
    bool WillpowerDotsCanvas_MouseDown(int x, int y);
    bool WillpowerCanvas_MouseDown(int x, int y);
    bool HMDotCanvas_MouseDown(int x, int y);
    void HMField_TextChange(int index);

    // Skills: specialties, hover line, specialty menus and dots.
    void MentalSkill_TextChange(int index);
    void PhysicalSkill_TextChange(int index);
    void SocialSkill_TextChange(int index);
    void MentalSkill_MouseEnter(int index);
    void PhysicalSkill_MouseEnter(int index);
    void SocialSkill_MouseEnter(int index);
    bool MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int x, int y);
    bool MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen);
    bool MentalSkillDot_MouseDown(int index, int x, int y);
    bool PhysicalSkillDot_MouseDown(int index, int x, int y);
    bool SocialSkillDot_MouseDown(int index, int x, int y);

    // Identity, description and the text areas: a change marks the character modified; a
    // contextual click in a styled area offers the Edit and Format menus.
    void NameField_TextChange();
    void PlayerField_TextChange();
    void ChronicleField_TextChange();
    void ConceptField_TextChange();
    void VirtuePopup_Change();
    void VicePopup_Change();
    void SpentExperienceField_TextChange();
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
    void LanguageField_TextChange();
    void FlawField_TextChange();
    void DerangementField_TextChange();
    void SpentOnField_TextChange();
    void MorePowersField_TextChange();
    void MoreSkillsField_TextChange();
    void MoreMeritsField_TextChange();
    void AppearanceField_TextChange();
    void AlliesField_TextChange();
    void MentorField_TextChange();
    void ContactsField_TextChange();
    void ResourcesField_TextChange();
    void RetainersField_TextChange();
    void EquipmentField_TextChange();
    void NotesField_TextChange();
    void HistoryField_TextChange();
    bool LanguageField_MouseDown(int x, int y);
    bool DerangementField_MouseDown(int x, int y);
    bool SpentOnField_MouseDown(int x, int y);
    bool MorePowersField_MouseDown(int x, int y);
    bool MoreSkillsField_MouseDown(int x, int y);
    bool MoreMeritsField_MouseDown(int x, int y);
    bool AppearanceField_MouseDown(int x, int y);
    bool AlliesField_MouseDown(int x, int y);
    bool MentorField_MouseDown(int x, int y);
    bool ContactsField_MouseDown(int x, int y);
    bool ResourcesField_MouseDown(int x, int y);
    bool RetainersField_MouseDown(int x, int y);
    bool EquipmentField_MouseDown(int x, int y);
    bool NotesField_MouseDown(int x, int y);
    bool HistoryField_MouseDown(int x, int y);
    bool FlawField_MouseDown(int x, int y);

    // Weapons, armor, the equipment picker and the portrait.
    void WeaponsList_Open();
    void ArmorList_Open();
    bool WeaponsList_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool ArmorList_ConstructContextualMenu(platform::MenuItem& base, int x, int y);
    bool WeaponsList_ContextualMenuAction(const platform::MenuItem& chosen);
    bool ArmorList_ContextualMenuAction(const platform::MenuItem& chosen);
    bool WeaponsList_CellClick(int row, int column, int x, int y);
    bool ArmorList_CellClick(int row, int column, int x, int y);
    bool WeaponsList_CellKeyDown(int row, int column, const QString& key);
    bool ArmorList_CellKeyDown(int row, int column, const QString& key);
    void WeaponsList_Change();
    void ArmorList_Change();
    bool WeaponsList_KeyDown(const QString& key);
    bool ArmorList_KeyDown(const QString& key);
    void EquipmentSelectButton_Action();
    void CharImageWell_Open();
    void CharImageWell_DropObject(const DropItem& item, int action);
    void ClearImageButton_Action();
    void CopyImageButton_Action();
    void DisplayImage();

protected:
    using CharacterSheet::CharacterSheet;

    // The form-table rows that bind the weapon, armor, equipment and portrait members above,
    // appended to a sheet's own rows; a sheet whose erase button has another name binds it
    // to its own action.
    void appendEquipmentAndPortraitEvents(std::vector<EventSpec>& rows);
    void appendEquipmentAndPortraitEvents(std::vector<EventSpec>& rows, const char* eraseButton, Handler erase);

    // The sheet's trait editing, configured on its own arrays.
    virtual TraitEditor& editor() = 0;
};

}  // namespace sheets
