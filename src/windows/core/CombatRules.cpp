/*
 * Computes the combat table's health tracks and attack pools from plain texts and numbers, keeping
 * no state between calls. Damage and healing both reduce a track to counts of its marks, change
 * the counts and write the text afresh, so any typed form comes out normalised. Fitting to a new
 * Health number works on the characters instead. The pools, from a full sheet or an NPC's skills
 * text, go to ChooseAttacks, which turns the best two into cell texts.
 */
#include "windows/core/CombatRules.h"

#include "platform/core/Xml.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace combat {

namespace {

int saturate(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

struct Marks {
    int bash = 0;
    int lethal = 0;
    int agg = 0;
    int count() const { return bash + lethal + agg; }
};

// Free boxes, blanks and other characters are skipped, so "@X/OO OO " and "/x@" give the same
// counts.
Marks countMarks(const QString& track)
{
    Marks m;
    for (const QChar c : track) {
        if (c == u'/')
            ++m.bash;
        else if (c == u'X' || c == u'x')
            ++m.lethal;
        else if (c == u'@')
            ++m.agg;
    }
    return m;
}

// Groups of five, each followed by a blank; the empty text for no box.
QString grouped(const QString& boxes)
{
    QString text;
    text.reserve(boxes.size() + boxes.size() / 5 + 1);
    for (qsizetype i = 0; i < boxes.size(); i += 5)
        text += boxes.mid(i, 5) + u' ';
    return text;
}

// Writes the worst damage first. One aggravated and two bashing at health 7 give "@//OO OO ".
// Marks beyond health are all kept: free is then negative and no "O" is added.
QString normalForm(const Marks& m, int health)
{
    QString boxes = QString(m.agg, u'@') + QString(m.lethal, u'X') + QString(m.bash, u'/');
    const int free = std::clamp(health, 0, kMaxTrackBoxes) - static_cast<int>(boxes.size());
    if (free > 0)
        boxes += QString(free, u'O');
    return grouped(boxes);
}

bool isKind(const QString& kind, const char* name) { return kind.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

}  // namespace

int TrackHealth(const QString& healthText)
{
    const double h = xml::val(healthText);
    // The limit is applied before the cast, so a huge number cannot overflow the int. "7.9" gives
    // 7.
    return h <= 0 ? 0 : static_cast<int>(std::min(std::trunc(h), double(kMaxTrackBoxes)));
}

QString FirstTrackText(int health)
{
    const int boxes = std::clamp(health, 0, kMaxTrackBoxes);
    QString text;
    for (int k = 1; k <= boxes; ++k) {
        // True for boxes 1, 6, 11 and so on, which puts the blank before each group, unlike
        // grouped(), which puts it after.
        if (k % 5 == 1)
            text += u' ';
        text += u'O';
    }
    return text;
}

QString AddDamage(const QString& track, const QString& kind, int health)
{
    Marks m = countMarks(track);
    // With health 3 and "X// ", one more bash turns a bashing box lethal and gives "XX/ "; an agg
    // on that gives "@XX ". Bashing boxes are used up before lethal ones, and a track of only
    // aggravated marks stays as it is.
    if (m.count() == health) {
        // A full track: the new damage makes a box worse instead.
        const bool bashOrLethal = isKind(kind, "bash") || isKind(kind, "lethal");
        const bool agg = isKind(kind, "agg");
        if (bashOrLethal && m.bash > 0) {
            --m.bash;
            ++m.lethal;
        } else if (bashOrLethal && m.lethal > 0) {
            --m.lethal;
            ++m.agg;
        } else if (agg && m.bash > 0) {
            --m.bash;
            ++m.agg;
        } else if (agg && m.lethal > 0) {
            --m.lethal;
            ++m.agg;
        }
    } else if (isKind(kind, "bash")) {
        ++m.bash;
    } else if (isKind(kind, "lethal")) {
        ++m.lethal;
    } else if (isKind(kind, "agg")) {
        ++m.agg;
    }
    return normalForm(m, health);
}

// Only a mark of the named kind is removed; when there is none, the count stays 0 and no other
// kind is healed in its place. An unknown kind just rewrites the track in normal form.
QString HealDamage(const QString& track, const QString& kind, int health)
{
    Marks m = countMarks(track);
    if (isKind(kind, "bash"))
        m.bash = std::max(0, m.bash - 1);
    else if (isKind(kind, "lethal"))
        m.lethal = std::max(0, m.lethal - 1);
    else if (isKind(kind, "agg"))
        m.agg = std::max(0, m.agg - 1);
    else if (isKind(kind, "all"))
        m = Marks{};
    return normalForm(m, health);
}

QString FitTrackToHealth(const QString& track, const QString& healthText)
{
    QString boxes = track;
    boxes.remove(u' ');
    const int health = TrackHealth(healthText);
    if (boxes.size() < health)
        boxes += QString(health - boxes.size(), u'O');
    else
        boxes.truncate(health);
    return grouped(boxes);
}

AttackPools FullSheetPools(int strength, int dexterity, int brawl, int firearms, int weaponry)
{
    auto pool = [](int attribute, int skill) {
        // Added as doubles so that two large ratings cannot overflow before saturate limits the
        // sum. Strength 3 with Brawl 0 gives 2.
        return saturate(double(attribute) + double(skill) - (skill == 0 ? 1 : 0));
    };
    return {pool(strength, brawl), pool(dexterity, firearms), pool(strength, weaponry)};
}

AttackPools NpcSkillPools(const QString& skillsText, int strength, int dexterity)
{
    static const char* const words[] = {"Brawl", "Firearms", "Weaponry"};
    // Each pool starts at its attribute and the ratings are added on top. Fields with the same
    // word add up: Strength 2 with "Brawl 3, Brawl 1" gives 6.
    double pools[3] = {double(strength), double(dexterity), double(strength)};
    bool found[3] = {false, false, false};
    // A line break ends a skill as a comma does: without it, the next line's word would be
    // read as the rating's end and its number added to the pool above.
    static const QRegularExpression separators(QStringLiteral("[,\r\n]"));
    for (const QString& field : skillsText.split(separators)) {
        for (int w = 0; w < 3; ++w) {
            if (!field.contains(QLatin1String(words[w]), Qt::CaseInsensitive))
                continue;
            // The rating stands between the entry's first and second blank ("Brawl 3").
            qsizetype start = 0;
            // After a comma the field usually starts with a blank, which would otherwise count as
            // the first one and make the word itself the number.
            while (start < field.size() && field.at(start) == u' ')
                ++start;
            const QString entry = field.mid(start);
            const qsizetype first = entry.indexOf(u' ');
            QString number;
            if (first >= 0) {
                const qsizetype second = entry.indexOf(u' ', first + 1);
                // In "Brawl 3 (Boxing)" the blanks are at 5 and 7, so one character, "3", is
                // taken. Without a second blank, -1 makes mid() read to the end.
                number = entry.mid(first + 1, second < 0 ? -1 : second - first - 1);
            }
            pools[w] = double(saturate(pools[w] + xml::val(number)));
            // Set even when the field has no number, so a bare "Brawl" adds nothing but escapes
            // the deduction below.
            found[w] = true;
        }
    }
    for (int w = 0; w < 3; ++w)
        if (!found[w])
            pools[w] = std::max(0.0, pools[w] - 1);
    return {saturate(pools[0]), saturate(pools[1]), saturate(pools[2])};
}

// The >= comparisons and their order settle the ties: pools 4, 4, 4 give Brawl and Firearms, while
// 3, 5, 3 give Firearms and Weaponry.
AttackTexts ChooseAttacks(const AttackPools& p)
{
    const QString brawl = QStringLiteral("Brawl ") + QString::number(p.brawl);
    const QString firearms = QStringLiteral("Firearms ") + QString::number(p.firearms);
    const QString weaponry = QStringLiteral("Weaponry ") + QString::number(p.weaponry);
    if (p.brawl >= p.firearms && p.brawl >= p.weaponry)
        return {brawl, p.firearms >= p.weaponry ? firearms : weaponry};
    if (p.firearms >= p.brawl && p.firearms >= p.weaponry)
        return {firearms, p.weaponry >= p.brawl ? weaponry : brawl};
    // Reached only when Weaponry is strictly larger than both others, since either of them would
    // have won a tie above.
    return {weaponry, p.firearms >= p.brawl ? firearms : brawl};
}

}  // namespace combat
