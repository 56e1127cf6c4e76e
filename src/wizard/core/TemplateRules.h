#pragma once

// The arithmetic of the wizard's template pages: the Vampire's three discipline rows that share
// three dots, and the Ghoul's two rows that always hold two.

#include <QString>
#include <QStringList>

#include <array>

namespace wizard {

// Row r's rating after a click at x on it, the three rows rated as given: the first dot clears
// a rated row; any other dot is taken when the three rows then hold at most three dots;
// otherwise the row keeps its rating.
int disciplineAfterClick(const std::array<int, 3>& ratings, int row, int x);
inline constexpr int DisciplineDots = 3;

// A Ghoul's first row offers the physical disciplines: the names found in
// "Celerity,Resilience,Vigor", ignoring case.
bool isGhoulFirstRowDiscipline(const QString& name);

// The two rows after a click on row 0 (2 and 0) or row 1 (1 and 1); wherever it falls.
std::array<int, 2> ghoulDisciplinesAfterClick(int row);
inline constexpr std::array<int, 2> GhoulDisciplinesChosen{1, 0};

// --- Werewolf ----------------------------------------------------------------------------

// A rating of 1 to 5 as five circles, that many filled: "●●○○○". Empty for any other rating.
QString dotString(int rating);
// Back from an entry "Name ●●○○○": the rating of the dot string after the last blank, 0 when
// that is no dot string.
int ratingOfDotEntry(const QString& entry);
// A gift as its popup shows it: the name, a blank and the dot string of a cost "1" to "5";
// the bare name for any other cost.
QString giftEntry(const QString& name, const QString& cost);

// The skill a specialty names (ignoring case, first match from the mental rows to the social
// ones): its group (0 mental, 1 physical, 2 social) and row 0-7; {-1, -1} for none.
std::pair<int, int> skillOfSpecialty(const QString& name);

// The five renown in the order their texts are tested and their rows drawn.
enum Renown { Cunning, Glory, Honor, Purity, Wisdom };
inline const QStringList RenownNames{QStringLiteral("Cunning"), QStringLiteral("Glory"), QStringLiteral("Honor"),
                                     QStringLiteral("Purity"), QStringLiteral("Wisdom")};
// The renown a text names, ignoring case; -1 for none ("Honour" names none).
int renownOf(const QString& text);
// One dot from the auspice's renown and one from the tribe's, each only when named right.
std::array<int, 5> baseRenown(const QString& auspiceRenown, const QString& tribeRenown);

// A list of the auspice's moon: only those go to the third list among the auspice's lists.
bool isMoonList(const QString& listName);
// The third gift list: the auspice's moon lists, then, unless the last gift dot is traded
// for a rite, every gift list of the data that is no moon list.
QStringList thirdGiftLists(const QStringList& auspiceLists, const QStringList& allLists, bool riteTraded);

// --- Mage --------------------------------------------------------------------------------

// The arcanum rows: 2, 2, 1 and 0 dots and the one free dot on the row clicked last (none
// before the first click, row -1).
std::array<int, 4> arcanaWithFreeDot(int row);

// The rating a dot string stands for, 0 for any other text.
int ratingOfDotString(const QString& dots);
inline constexpr int RoteDots = 6;
// True when a rote menu entry ("Name●●○○○") may join rows whose dots total `total`: it ends
// in a dot string and the rows then hold at most six dots.
bool roteFits(int total, const QString& entry);
// The row to select after the row at `removed` went (0 when none was selected), with
// `rowsLeft` rows left: the row now at that place, else the last; -1 when none is left.
int selectionAfterDelete(int removed, int rowsLeft);

}  // namespace wizard
