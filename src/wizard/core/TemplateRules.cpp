/*
 * Pure functions behind the template pages: each takes the present choice and returns the new
 * ratings, lists or selection, and keeps no state. Dot strings tie several of them together, since
 * dotString writes a rating as text and the two reading functions find it again by comparing with
 * what dotString gives for 1 to 5.
 */
#include "wizard/core/TemplateRules.h"

#include "wizard/core/WizardRules.h"

#include <algorithm>

namespace wizard {

int disciplineAfterClick(const std::array<int, 3>& ratings, int row, int x)
{
    if (row < 0 || row > 2)
        return 0;
    const int clicked = clickedRating(x);
    if (clicked == 1 && ratings[row] >= 1)
        return 0;
    // The row's old rating is left out of the sum because the click replaces it. With {1, 1, 0}, a
    // 2 on row 0 makes 3 and is taken; a 3 would make 4, so the row stays at 1.
    int total = clicked;
    for (int k = 0; k < 3; ++k)
        if (k != row)
            total += ratings[k];
    return total <= DisciplineDots ? clicked : ratings[row];
}

bool isGhoulFirstRowDiscipline(const QString& name)
{
    return QStringLiteral("Celerity,Resilience,Vigor").contains(name, Qt::CaseInsensitive);
}

std::array<int, 2> ghoulDisciplinesAfterClick(int row)
{
    return row == 0 ? std::array<int, 2>{2, 0} : std::array<int, 2>{1, 1};
}

QString dotString(int rating)
{
    if (rating < 1 || rating > 5)
        return {};
    return QString(rating, QChar(0x25CF)) + QString(5 - rating, QChar(0x25CB));
}

int ratingOfDotEntry(const QString& entry)
{
    // Without a blank, lastIndexOf gives -1 and the whole text is compared, so a bare dot string
    // is read too.
    const QString dots = entry.mid(entry.lastIndexOf(u' ') + 1);
    for (int rating = 1; rating <= 5; ++rating)
        if (dots == dotString(rating))
            return rating;
    return 0;
}

QString giftEntry(const QString& name, const QString& cost)
{
    for (int rating = 1; rating <= 5; ++rating)
        if (cost == QString::number(rating))
            return name + u' ' + dotString(rating);
    return name;
}

std::pair<int, int> skillOfSpecialty(const QString& name)
{
    static const char* const skills[3][8] = {
        {"Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics", "Science"},
        {"Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry"},
        {"Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise", "Subterfuge"},
    };
    for (int group = 0; group < 3; ++group)
        for (int row = 0; row < 8; ++row)
            if (name.compare(QLatin1String(skills[group][row]), Qt::CaseInsensitive) == 0)
                return {group, row};
    return {-1, -1};
}

int renownOf(const QString& text)
{
    for (int r = 0; r < RenownNames.size(); ++r)
        if (text.compare(RenownNames[r], Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

std::array<int, 5> baseRenown(const QString& auspiceRenown, const QString& tribeRenown)
{
    std::array<int, 5> renown{};
    // When both texts name the same renown it gets 2 dots.
    for (const QString& text : {auspiceRenown, tribeRenown})
        if (const int r = renownOf(text); r >= 0)
            ++renown[r];
    return renown;
}

bool isMoonList(const QString& listName) { return listName.contains(QLatin1String("Moon"), Qt::CaseInsensitive); }

QStringList thirdGiftLists(const QStringList& auspiceLists, const QStringList& allLists, bool riteTraded)
{
    QStringList lists;
    for (const QString& list : auspiceLists)
        if (isMoonList(list))
            lists.append(list);
    if (!riteTraded)
        for (const QString& list : allLists)
            if (!isMoonList(list))
                lists.append(list);
    return lists;
}

std::array<int, 4> arcanaWithFreeDot(int row)
{
    // Starting from the base each time moves the free dot instead of adding another: row 0 gives
    // 3, 2, 1, 0 and row 3 gives 2, 2, 1, 1.
    std::array<int, 4> arcana{2, 2, 1, 0};
    if (row >= 0 && row < 4)
        ++arcana[row];
    return arcana;
}

int ratingOfDotString(const QString& dots)
{
    for (int rating = 1; rating <= 5; ++rating)
        if (dots == dotString(rating))
            return rating;
    return 0;
}

bool roteFits(int total, const QString& entry)
{
    // A dot string is five characters long, so the last five are enough. With a total of 4, two
    // dots fit and three do not.
    if (total + ratingOfDotString(entry.right(5)) > RoteDots)
        return false;
    // An entry without dots counts as 0 and passes the sum, so it is turned away here.
    return entry.contains(QChar(0x25CF));
}

int selectionAfterDelete(int removed, int rowsLeft)
{
    if (rowsLeft <= 0)
        return -1;
    return std::min(std::max(removed, 0), rowsLeft - 1);
}

}  // namespace wizard
