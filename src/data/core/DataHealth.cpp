// Damage on a health track: add with the upgrade rules of a full track, heal, and hand
// back the track sorted worst first.

#include "data/core/Data.h"

#include <algorithm>

namespace Data {

namespace {

struct Damage {
    int bashing = 0;
    int lethal = 0;
    int aggravated = 0;
    int total() const { return bashing + lethal + aggravated; }
};

// Cells of any other value are not damage; they come back empty.
Damage count(const QList<int>& track)
{
    Damage d;
    for (int cell : track) {
        if (cell == 1)
            ++d.bashing;
        else if (cell == 2)
            ++d.lethal;
        else if (cell == 3)
            ++d.aggravated;
    }
    return d;
}

QList<int> sortedTrack(qsizetype cells, const Damage& d)
{
    QList<int> out(cells, 0);
    qsizetype i = 0;
    for (int n = 0; n < d.aggravated && i < cells; ++n)
        out[i++] = 3;
    for (int n = 0; n < d.lethal && i < cells; ++n)
        out[i++] = 2;
    for (int n = 0; n < d.bashing && i < cells; ++n)
        out[i++] = 1;
    return out;
}

}  // namespace

QList<int> AddDamageToArray(const QList<int>& track, int size, const QString& kind)
{
    Damage d = count(track);
    // A track is full once every box it can show is taken. A typed Size can exceed the
    // cells the track has; the boxes then end with the track, so new damage upgrades
    // old damage instead of being written past the end.
    const int boxes = static_cast<int>(std::min<qsizetype>(size, track.size()));
    const bool full = d.total() >= boxes;
    const QString k = kind.toLower();
    if (k == QLatin1String("bash")) {
        if (!full) {
            ++d.bashing;
        } else if (d.lethal + d.aggravated < boxes) {
            --d.bashing;
            ++d.lethal;
        } else if (d.lethal > 0) {
            --d.lethal;
            ++d.aggravated;
        }
    } else if (k == QLatin1String("lethal") || k == QLatin1String("agg")) {
        int& added = k == QLatin1String("lethal") ? d.lethal : d.aggravated;
        if (!full) {
            ++added;
        } else if (d.bashing > 0) {
            --d.bashing;
            ++added;
        } else if (d.lethal > 0) {
            --d.lethal;
            ++d.aggravated;
        }
    }
    return sortedTrack(track.size(), d);
}

QList<int> HealDamageToArray(const QList<int>& track, int /*size*/, const QString& kind)
{
    Damage d = count(track);
    const QString k = kind.toLower();
    if (k == QLatin1String("bash") && d.bashing > 0)
        --d.bashing;
    else if (k == QLatin1String("lethal") && d.lethal > 0)
        --d.lethal;
    else if (k == QLatin1String("agg") && d.aggravated > 0)
        --d.aggravated;
    else if (k == QLatin1String("all"))
        d = Damage();
    return sortedTrack(track.size(), d);
}

}  // namespace Data
