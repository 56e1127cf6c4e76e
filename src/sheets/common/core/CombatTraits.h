#pragma once

// What the combat summary reads of a character's sheet beyond the texts of its fields,
// which it finds by control name ("NameField", "InitiativeModField", "DefenseField",
// "ArmorField", "SpeedField"). The spans look into the sheet's own "ch" arrays.

#include <span>

namespace sheets {

struct CombatTraits {
    std::span<const int> physicalAttributes;  // Strength, Dexterity, Stamina
    // Athletics .. Weaponry; empty on a sheet that keeps its skills as text ("SkillsField")
    // and may rate general categories instead of attributes ("UseGeneralCheck").
    std::span<const int> physicalSkills;
    std::span<const int> mentalAttributes;  // Power, Finesse, Resistance in general-category mode
    int health = 0;                         // chHealth: the number of health boxes
};

}  // namespace sheets
