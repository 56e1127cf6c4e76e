#pragma once

// The damage menu of every health track: its items, and what a choice does to the track.

#include "platform/core/MenuItem.h"

#include <QString>

#include <functional>
#include <span>

namespace traits {

// Appends the damage menu's items (separators included) to base.
void appendDamageMenu(platform::MenuItem& base, bool withHealTwoBash = false);

// Applies a damage-menu choice to the track through the shared health arithmetic; the
// track keeps its length. afterEachPass runs after every pass (redrawing the boxes).
// False for a text that is no damage-menu item, which leaves the track as it was.
bool applyDamageChoice(std::span<int> track, int health, const QString& itemText,
                       const std::function<void()>& afterEachPass = {});

}  // namespace traits
