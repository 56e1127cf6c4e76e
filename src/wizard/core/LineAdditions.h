#pragma once

// The lines' elements that the wizard's character document carries after `notes`, in the
// layout of the lines' own files: each element is followed (not preceded) by its
// indentation, and nothing follows the last one.

#include "platform/core/Xml.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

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

struct WerewolfAdditions {
    QString auspice, tribe;
    std::optional<QString> ability;  // none: the element is left out
    std::array<QString, 3> giftLists, gifts;  // gifts as their popups show them, dots included
    std::array<int, 5> renown{};              // Cunning, Glory, Honor, Purity, Wisdom
    int primalUrge = 1;
    int harmony = 0;
    int ritual = 0;
    QString rite;
};
void appendWerewolfAdditions(xml::XmlNode root, const WerewolfAdditions& w);

struct MageAdditions {
    QString path, order;
    std::array<QString, 4> arcana;
    std::array<int, 4> arcanaDots{};
    QList<std::pair<QString, QString>> rotes;  // name and dot string, as the list shows them
    int gnosis = 1;
    int wisdom = 0;
};
void appendMageAdditions(xml::XmlNode root, const MageAdditions& m);

// A track of 100 boxes named `box`, the first `unspent` "False" and the rest "True", with no
// text between them.
void appendSpentBoxes(xml::XmlNode track, const QString& box, int unspent);

}  // namespace wizard
