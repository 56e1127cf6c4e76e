/*
 * Applies a power-stat level to a sheet: it caps ratings, sizes and hit-tests the pool, and words
 * a table row. lowerToCap writes through the caller's spans and reports what it changed, while the
 * pool functions share PoolGrid so that drawing and clicking agree on the boxes. No state is kept
 * here; the ratings and spent flags belong to the caller.
 */
#include "sheets/common/core/PowerStat.h"

#include <algorithm>

namespace traits {

namespace {

// Returns true only for a real change: with cap 5 a 7 becomes 5 and is reported, a 5 is not. Rows
// beyond the span are skipped, so a sheet may pass shorter or empty arrays.
bool lower(std::span<int> ratings, int row, int cap)
{
    if (row < 0 || static_cast<std::size_t>(row) >= ratings.size())
        return false;
    int& rating = ratings[static_cast<std::size_t>(row)];
    if (rating <= cap)
        return false;
    rating = cap;
    return true;
}

}  // namespace

QList<LoweredRating> lowerToCap(const CappedRatings& r, int cap)
{
    QList<LoweredRating> lowered;
    const std::pair<std::span<int>, RatingGroup> attributes[] = {{r.mentalAttributes, RatingGroup::MentalAttributes},
                                                                 {r.physicalAttributes, RatingGroup::PhysicalAttributes},
                                                                 {r.socialAttributes, RatingGroup::SocialAttributes}};
    for (const auto& [ratings, group] : attributes)
        for (int row = 0; row < r.attributeRows; ++row)
            if (lower(ratings, row, cap))
                lowered.append({group, row});
    const std::pair<std::span<int>, RatingGroup> skills[] = {{r.mentalSkills, RatingGroup::MentalSkills},
                                                             {r.physicalSkills, RatingGroup::PhysicalSkills},
                                                             {r.socialSkills, RatingGroup::SocialSkills}};
    // The loops are nested the other way round from the attributes, which gives the row-by-row
    // order callers are promised.
    for (int row = 0; row < r.skillRows; ++row)
        for (const auto& [ratings, group] : skills)
            if (lower(ratings, row, cap))
                lowered.append({group, row});
    return lowered;
}

int poolSize(int level, std::span<const int> sizes)
{
    if (level < 1 || static_cast<std::size_t>(level) > sizes.size())
        return 0;
    // Levels start at 1 and indices at 0: level 7 reads sizes[6], which is 20 in the standard
    // table.
    return sizes[static_cast<std::size_t>(level - 1)];
}

int poolBoxAt(int x, int y)
{
    if (x < 0 || y < 0)
        return -1;
    const int box = PoolGrid.indexAt(x, y);
    return box < PoolCells ? box : -1;
}

QList<Placement> poolPlacements(int boxes, std::span<const bool> spent)
{
    return spentPlacements(PoolGrid, boxes, spent);
}

bool togglePoolBox(std::span<bool> spent, int boxes, int x, int y)
{
    return toggleSpentBox(spent, PoolGrid, boxes, poolBoxAt(x, y));
}

std::optional<QString> advantageText(const xml::XmlDocument& table, const QString& element, int level,
                                     std::span<const AdvantageField> fields)
{
    const xml::XmlNode row = table.first(QStringLiteral("//") + element + QStringLiteral("[@level=$level]"),
                                         {{QStringLiteral("level"), QString::number(level)}});
    if (!row)
        return std::nullopt;
    QString text;
    for (const AdvantageField& f : fields) {
        const QString value = row.attribute(QLatin1String(f.attribute));
        // An unconditional field keeps its surrounding texts even around an empty value.
        if (!f.onlyWhenSet || !value.isEmpty())
            text += QLatin1String(f.before) + value + QLatin1String(f.after);
    }
    return text;
}

}  // namespace traits
