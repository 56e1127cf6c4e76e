#pragma once

// The character document the wizard writes on Finish: the common body every line shares
// (identity, attributes with the favored dot, skills, merits, empty powers, morality, tracks,
// derived traits and the empty text elements up to `notes`). A line's additions follow
// `notes`; the wizard's line writers append them to the same writer.

#include "sheets/common/core/CharacterFile.h"

#include <QString>

#include <array>

namespace wizard {

// Everything the wizard hands to the document, copied out of its state so that writing never
// changes the wizard: a second Finish writes the same document.
struct NewCharacter {
    QString type;  // "WoD", "Ghoul", "Vampire", "Werewolf", "Mage"
    QString name, player, chronicle, characterConcept, virtue, vice;
    QString favoredAttribute;  // one dot more on the attribute of that name, ignoring case
    std::array<int, 3> mentalAttributes{}, physicalAttributes{}, socialAttributes{};
    std::array<int, 8> mentalSkills{}, physicalSkills{}, socialSkills{};
    std::array<QString, 8> mentalSkillTexts, physicalSkillTexts, socialSkillTexts;  // captions
    std::array<QString, 8> mentalSpecialties, physicalSpecialties, socialSpecialties;
    QString freeSpecialtySkill;  // a Werewolf's auspice specialty: the skill caption ...
    QString freeSpecialty;       // ... and its text
    std::array<QString, 8> meritNames;
    std::array<int, 8> meritValues{};
    int morality = 0;  // the line's rating: Humanity, Wisdom, Harmony or Morality
    int health = 0, willpower = 0;
    QString size, defense, initiative, speed;  // as the fields show them
};

// The attribute named by `favored` (whole name, ignoring case), one dot higher; uncapped.
void addFavoredDot(NewCharacter& c);
// A Werewolf's free specialty joined to the specialties of every skill row of that caption.
void addFreeSpecialty(NewCharacter& c);

// The morality element of a line.
QString moralityElement(const QString& type);

// The common body, ending with `notes`; the root gets no closing text, so a line's additions
// and the root's end tag follow `notes` directly.
charfile::Writer writeCommonBody(NewCharacter c);

// The file's bytes: the document's text and one line end.
QByteArray fileText(const xml::XmlDocument& doc);

}  // namespace wizard
