#pragma once

// The table rules of the combat summary: a row's health track as text, damage marked and
// healed on it, the Health cell fitting it, and the attack pools read from a sheet. The
// track text is the table's own: it is never routed through the sheets' health arithmetic.
//
// Track text: one character per box, "@" aggravated, "X" lethal, "/" bashing, "O" free, in
// groups of five separated by blanks. Reading counts only "/", "X" and "@" (ignoring case),
// so every form and hand-typed text read alike.

#include <QString>

namespace combat {

// A track text never grows past this many boxes from the Health number: the cell may say
// more, but a typed "1e9" must not build a gigabyte of "O".
inline constexpr int kMaxTrackBoxes = 100;

// Health as a track uses it: the cell's leading number made whole, 0 when there is none or
// it is negative, kMaxTrackBoxes at most.
int TrackHealth(const QString& healthText);

// A new row's track: one "O" per box, a blank before the 1st, 6th, 11th... (" OOOOO OO").
QString FirstTrackText(int health);

// One more damage of the kind ("bash", "lethal", "agg"): added while the marks fall short of
// health or exceed it, upgrading a box when they equal it. Always returns the normal form:
// "@", "X", "/", then "O" up to health, in groups of five each followed by a blank.
QString AddDamage(const QString& track, const QString& kind, int health);
// One damage of the kind healed, or all of it ("all"); normal form as AddDamage.
QString HealDamage(const QString& track, const QString& kind, int health);

// The Health cell's form: the track's characters in their order, blanks taken out, padded
// with "O" or cut at the end to the Health number, grouped by five each followed by a blank.
QString FitTrackToHealth(const QString& track, const QString& healthText);

// Brawl, Firearms and Weaponry of one sheet.
struct AttackPools {
    int brawl = 0;
    int firearms = 0;
    int weaponry = 0;
};

// A full sheet: Strength + Brawl, Dexterity + Firearms, Strength + Weaponry, each 1 less
// unskilled. Sums saturate: ratings read from a file are kept as read.
AttackPools FullSheetPools(int strength, int dexterity, int brawl, int firearms, int weaponry);

// An NPC's skills text ("Athletics 2, Brawl 3", or one skill a line): each field between
// commas or line breaks that holds a pool's word anywhere (ignoring case) adds the number
// standing between its first and second blank; a pool whose word no field holds loses 1,
// not below 0.
AttackPools NpcSkillPools(const QString& skillsText, int strength, int dexterity);

// The two cell texts ("Brawl 5", "Weaponry 2"): Brawl wins every tie for the first place;
// for the second Firearms wins over Weaponry and Brawl, Weaponry over Brawl.
struct AttackTexts {
    QString first;
    QString second;
};
AttackTexts ChooseAttacks(const AttackPools& pools);

}  // namespace combat
