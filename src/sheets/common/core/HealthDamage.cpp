/*
 * Builds the damage menu and turns the text of a chosen entry back into changes to a health track.
 * That text is the only link between the two: damageMenuItems supplies it, and damageStepFor reads
 * it into a kind, a direction and a number of passes, each one run of the Data arithmetic written
 * back into the caller's own span.
 */
#include "sheets/common/core/HealthDamage.h"

#include "data/core/Data.h"
#include "sheets/common/core/TraitRules.h"

#include <algorithm>

namespace traits {

void appendDamageMenu(platform::MenuItem& base, bool withHealTwoBash)
{
    for (const QString& text : damageMenuItems(withHealTwoBash)) {
        if (text == QLatin1String("-"))
            base.appendSeparator();
        else
            base.append(text);
    }
}

bool applyDamageChoice(std::span<int> track, int health, const QString& itemText,
                       const std::function<void()>& afterEachPass)
{
    const std::optional<DamageStep> step = damageStepFor(itemText);
    if (!step)
        return false;
    for (int pass = 0; pass < step->passes; ++pass) {
        // Taken afresh in each pass, so that a second pass works on the result of the first and
        // not on the original track.
        const QList<int> before(track.begin(), track.end());
        const QList<int> after = step->heal ? Data::HealDamageToArray(before, health, step->kind)
                                            : Data::AddDamageToArray(before, health, step->kind);
        // The arithmetic keeps the length; copying no more than both hold keeps the track
        // whole whatever it hands back.
        const auto kept = static_cast<std::size_t>(std::min<qsizetype>(after.size(), qsizetype(track.size())));
        std::copy_n(after.begin(), kept, track.begin());
        std::fill(track.begin() + kept, track.end(), 0);
        if (afterEachPass)
            afterEachPass();
    }
    return true;
}

}  // namespace traits
