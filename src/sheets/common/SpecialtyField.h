#pragma once

// The specialty field of a skill row, on every full sheet: its menu of the skill's
// specialties from the rules data, the choice that adds one to the field, and the hover
// line that shows the skill with the field's specialties.

#include "platform/core/MenuItem.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace traits {

// Appends the specialties of the first skill in the rules data whose name is skillCaption,
// each exactly as stored. The caption is compared as a value. A failing query is shown as
// a message and adds nothing.
void appendSpecialtyMenu(platform::MenuItem& base, const QString& skillCaption);

// Appends the chosen specialty to the field's text; the field's own change handler marks
// the sheet modified.
void addSpecialty(QLineEdit* field, const QString& item);

// Writes "Skill(specialties)" into the hover line; an empty field leaves the line as it was.
void showSpecialtyHover(QLabel* infoText, const QString& skillCaption, const QLineEdit* field);

}  // namespace traits
