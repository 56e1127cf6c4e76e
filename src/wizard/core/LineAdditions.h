#pragma once

// The lines' elements that the wizard's character document carries after `notes`, in the
// layout of the lines' own files: each element is followed (not preceded) by its
// indentation, and nothing follows the last one.

#include "platform/core/Xml.h"

#include <QString>

#include <array>
#include <functional>

namespace wizard {

// Draws a whole number from lo to hi, both included. The program draws from the system's
// generator; tests pass a seeded one.
using DrawWhole = std::function<int(int lo, int hi)>;
DrawWhole systemDraw();

struct VampireAdditions {
    QString clan, covenant, weakness;
    std::array<QString, 3> disciplines;
    std::array<int, 3> ratings{};
    int bloodPotency = 1;
};
void appendVampireAdditions(xml::XmlNode root, const VampireAdditions& v, const DrawWhole& draw);

struct GhoulAdditions {
    QString clan;
    std::array<QString, 2> disciplines;
    std::array<int, 2> ratings{};
    int health = 0;
};
void appendGhoulAdditions(xml::XmlNode root, const GhoulAdditions& g, const DrawWhole& draw);

// A track of 100 boxes named `box`, the first `unspent` "False" and the rest "True", with no
// text between them.
void appendSpentBoxes(xml::XmlNode track, const QString& box, int unspent);

}  // namespace wizard
