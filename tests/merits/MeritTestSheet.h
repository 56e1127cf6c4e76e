#pragma once

// A sheet as the prerequisite rules see it: the captions of the mortal sheet with
// attributes at 1 and everything else at 0, then the ratings a case names.

#include "sheets/common/core/Prerequisites.h"

#include <QMap>

namespace meritstest {

using Ratings = QMap<QString, int>;

inline const QStringList& attributeCaptions()
{
    static const QStringList c{"Intelligence", "Wits", "Resolve", "Strength", "Dexterity", "Stamina", "Presence",
                               "Manipulation", "Composure"};
    return c;
}

inline const QStringList& skillCaptions()
{
    static const QStringList c{"Academics", "Computer",   "Crafts",     "Investigation", "Medicine",   "Occult",
                               "Politics",  "Science",    "Athletics",  "Brawl",         "Drive",      "Firearms",
                               "Larceny",   "Stealth",    "Survival",   "Weaponry",      "Animal Ken", "Empathy",
                               "Expression", "Intimidation", "Persuasion", "Socialize",  "Streetwise", "Subterfuge"};
    return c;
}

inline sheets::SheetTraits sheetWith(const Ratings& ratings, const QStringList& specialties = {},
                                     const QList<sheets::RatedTrait>& rows = {})
{
    sheets::SheetTraits s;
    for (const QString& c : attributeCaptions())
        s.attributes.append({c, ratings.value(c, 1)});
    for (const QString& c : skillCaptions())
        s.skills.append({c, ratings.value(c, 0)});
    s.specialties = specialties;
    while (s.specialties.size() < 24)
        s.specialties.append(QString());
    s.meritRows = rows;
    return s;
}

}  // namespace meritstest
