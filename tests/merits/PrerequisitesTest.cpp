/*
 * Pins the prerequisite rules down at four levels: how the text is cut into parts, how a parsed
 * prerequisite is judged against a sheet, what a dot press then does to a rating, and what the
 * hover line shows. The first two levels work on literal texts and sheets built by sheetWith,
 * while the last two look merits up by name in fixture documents. The work is done by tables of
 * cases run in a loop, so a new rule is usually one more row. Each test builds its own data and
 * none depends on another having run.
 */
#include "sheets/common/core/Prerequisites.h"

#include "MeritTestSheet.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace sheets;
using meritstest::Ratings;
using meritstest::sheetWith;

namespace {

// "all[Name=value;...]", "any[...]" or "-" for an empty part.
QString describe(const PrereqPart& part)
{
    // A part with no items is kept apart from a part holding one blank item: the first prints "-",
    // the second would print "all[=0]".
    if (part.form == PrereqPart::Form::Empty)
        return QStringLiteral("-");
    QStringList items;
    // Names go in unquoted and untrimmed, so a stray blank shows up in the result, as in "all[
    // Strength=3;Strength =3]". The value prints as a floating-point number, without decimals when
    // it is whole: 3 gives "3", 2.5 gives "2.5".
    for (const PrereqItem& i : part.items)
        items.append(QStringLiteral("%1=%2").arg(i.name).arg(i.value));
    return (part.form == PrereqPart::Form::AllOf ? QStringLiteral("all[") : QStringLiteral("any["))
           + items.join(u';') + u']';
}

// The three parts print in the fixed order attributes, skills, merits with one blank between them,
// so "/Athletics,2" reads "- all[Athletics=2] -" and a part that slid into its neighbour's place
// is seen.
QString describe(const Prerequisite& p)
{
    QString text = describe(p.attributes) + u' ' + describe(p.skills) + u' ' + describe(p.merits);
    // The flag decides, not the specialty's text: "/()" asks for a specialty whose name is empty,
    // and a test on the text would drop the "()" expected for it.
    if (p.needsSpecialty)
        text += QStringLiteral(" (") + p.specialty + u')';
    return text;
}

xml::DocPtr fixtureDoc(const char* name)
{
    return xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("merits/") + name));
}

}  // namespace

// Follows the cuts from the outside in: "/" separates the parts and whatever follows the third is
// dropped, "|" or ";" separates the items of a part, and "," separates name from value, with
// further fields ignored.
TEST(PrerequisiteGrammar, PartsItemsAndSpecialty)
{
    struct Case {
        const char* text;
        const char* parsed;
    };
    // In "Strength,2;Stamina,2|Wits,3" the "|" wins, leaving the items "Strength,2;Stamina,2" and
    // "Wits,3". The first has the comma fields "Strength", "2;Stamina" and "2"; the second field
    // reads as its leading number, 2, and Stamina is lost. A specialty after its own ";" is also
    // an item, "(Parkour)=0", but one glued to a value is not, since "2(Parkour)" just reads as 2.
    // The specialty's text ends at the next parenthesis of either kind or where the part ends, so
    // "(Para(Normal)" gives "Para".
    const Case cases[] = {
        {"", "- - -"},
        {"/", "- - -"},
        {"//", "- - -"},
        {"Wits,3", "all[Wits=3] - -"},
        {"/Athletics,2", "- all[Athletics=2] -"},
        {"//Fast Reflexes,2", "- - all[Fast Reflexes=2]"},
        {"Dexterity,3;Wits,3/Athletics,2/", "all[Dexterity=3;Wits=3] all[Athletics=2] -"},
        {"Strength,2|Stamina,2", "any[Strength=2;Stamina=2] - -"},
        // A part holding "|" is cut there only: the ";" stays inside the first item's value.
        {"Strength,2;Stamina,2|Wits,3", "any[Strength=2;Wits=3] - -"},
        {"Brawl,2,7", "all[Brawl=2] - -"},
        {"Strength,2.5", "all[Strength=2.5] - -"},
        // Names are never trimmed.
        {" Strength,3;Strength ,3", "all[ Strength=3;Strength =3] - -"},
        // Values that are not plain numbers read as their leading number, else 0.
        {"Wits,x;Resolve,;Composure;Presence, 2", "all[Wits=0;Resolve=0;Composure=0;Presence=2] - -"},
        {"Wits,3/Occult,1/Mentor,1/Extra,9", "all[Wits=3] all[Occult=1] all[Mentor=1]"},
        {"/Athletics,2;(Parkour)", "- all[Athletics=2;(Parkour)=0] - (Parkour)"},
        {"/Athletics,2(Parkour)", "- all[Athletics=2] - (Parkour)"},
        {"/Brawl,1|Drive,2(Stunt Driving)", "- any[Brawl=1;Drive=2] - (Stunt Driving)"},
        {"/(Para(Normal)", "- all[(Para(Normal)=0] - (Para)"},
        {"/Occult,1;(Open", "- all[Occult=1;(Open=0] - (Open)"},
        {"/()", "- all[()=0] - ()"},
        // Parentheses mean nothing outside the skills part.
        {"Wits,2(Parkour)//Mentor,1(Parkour)", "all[Wits=2] - all[Mentor=1]"},
        {"Wits,2;;Resolve,1;", "all[Wits=2;=0;Resolve=1;=0] - -"},
    };
    for (const Case& c : cases) {
        // Several rows differ only in a blank or a separator, so a failure has to carry the input
        // text to be traced to its row.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(Prerequisite::parse(QString::fromUtf8(c.text))), QString::fromUtf8(c.parsed));
    }
}

// Fields are numbered from 1. Asking past the last one gives an empty text and not an error, which
// is how a prerequisite with fewer than two slashes still yields three parts.
TEST(PrerequisiteGrammar, FieldsAreCutAtEveryOccurrenceAndNeverTrimmed)
{
    EXPECT_EQ(field("a/b/c", u'/', 1), "a");
    EXPECT_EQ(field("a/b/c", u'/', 3), "c");
    EXPECT_EQ(field("a/b/c", u'/', 4), "");
    // Without a separator the whole text is field 1, so "Wits,3" alone counts as the attributes
    // part.
    EXPECT_EQ(field("a", u'/', 1), "a");
    EXPECT_EQ(field("a", u'/', 2), "");
    // Neighbouring separators enclose an empty field instead of merging: "a// b " has the fields
    // "a", "" and " b ". Merging them would move the merits of "//Fast Reflexes,2" into an earlier
    // part.
    EXPECT_EQ(field("a// b ", u'/', 2), "");
    EXPECT_EQ(field("a// b ", u'/', 3), " b ");
}

// Judges a parsed prerequisite against a whole sheet. The parts must all be met; labels are
// compared without regard to case, and a rating must be at least the value, so 2.5 is out of reach
// for 2 and met by 3.
TEST(PrerequisiteVerdict, NamesValuesAndEveryPart)
{
    struct Case {
        const char* prerequisite;
        // Anything not listed here keeps sheetWith's defaults, 1 for an attribute and 0 for a
        // skill.
        Ratings ratings;
        QStringList specialties;
        bool met;
    };
    // A name that matches no label is skipped in an all-of list but counts as unmet in an any-of
    // list, so "Strenght,1" alone would pass while "Strenght,1|Wit,1" fails. The needed specialty
    // is searched for inside the sheet's text and not the other way round: "Urban parkour running"
    // holds "Parkour", "Park" does not. In the last row Dexterity stays at 1 but Wits 3 meets the
    // first part; Brawl, left at 0, then fails the second.
    const Case cases[] = {
        {"strength,3", {{"Strength", 3}}, {}, true},
        {"strength,3", {{"Strength", 2}}, {}, false},
        // A blank inside the name field matches no label, so it asks for nothing.
        {" Strength,3", {}, {}, true},
        {"Strength ,3", {}, {}, true},
        {"Strength,2.5", {{"Strength", 2}}, {}, false},
        {"Strength,2.5", {{"Strength", 3}}, {}, true},
        {"Strength,0", {{"Strength", 0}}, {}, true},
        {"/Animal Ken,1", {{"Animal Ken", 1}}, {}, true},
        {"/animal ken,2", {{"Animal Ken", 1}}, {}, false},
        {"Wits,2/Occult,2", {{"Wits", 2}, {"Occult", 2}}, {}, true},
        {"Wits,2/Occult,2", {{"Wits", 2}, {"Occult", 1}}, {}, false},
        // An any-of list decides only its own part: it cannot excuse an earlier failure...
        {"Strength,3/Brawl,2|Weaponry,2", {{"Strength", 1}, {"Brawl", 2}}, {}, false},
        {"Strength,3/Brawl,2|Weaponry,2", {{"Strength", 3}, {"Weaponry", 2}}, {}, true},
        // ...nor a specialty an unmet skill.
        {"/Athletics,2;(Parkour)", {}, {"Parkour"}, false},
        {"/Athletics,2;(Parkour)", {{"Athletics", 2}}, {}, false},
        {"/Athletics,2;(Parkour)", {{"Athletics", 2}}, {"", "", "Urban parkour running"}, true},
        {"/Athletics,2(Parkour)", {{"Athletics", 2}}, {"PARKOUR"}, true},
        {"/Athletics,2(Parkour)", {{"Athletics", 2}}, {"Park"}, false},
        {"/()", {}, {}, true},
        // An any-of list whose names match no label cannot be met.
        {"Strenght,1|Wit,1", {{"Wits", 5}}, {}, false},
        {"Strenght,1|Wits,1", {{"Wits", 1}}, {}, true},
        {"Dexterity,3|Wits,3/Athletics,2;Brawl,1", {{"Wits", 3}, {"Athletics", 2}, {"Brawl", 1}}, {}, true},
        {"Dexterity,3|Wits,3/Athletics,2;Brawl,1", {{"Wits", 3}, {"Athletics", 2}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prerequisite);
        // No merit rows are passed, and no prerequisite above has a merits part; held merits are
        // judged in MeritDotCheck.
        EXPECT_EQ(Prerequisite::parse(QString::fromUtf8(c.prerequisite)).isMetBy(sheetWith(c.ratings, c.specialties)),
                  c.met);
    }
}

// Runs the look-up and the press together. A press on dot n yields the new rating: n itself when
// the cost allows it, or 0 when the first dot clears a rated row.
TEST(MeritDotCheck, AgainstTheRulesDocument)
{
    const xml::DocPtr doc = fixtureDoc("checks.xml");
    struct Case {
        const char* label;
        QString merit;
        Ratings ratings;
        QStringList specialties;
        QList<RatedTrait> rows;
        int current;
        int n;
        // No value means the press is refused and the rating stays, which must not be confused
        // with 0, a press that clears the row.
        std::optional<int> result;
    };
    const std::optional<int> refused;
    // Merits differ from skills in that a named merit held in no row is unmet even at value 0,
    // while a row rated 0 meets it. With Mentor in two rows, rated 3 and 1, an all-of list needs
    // both to be high enough and an any-of list needs one. The prerequisite also guards lowering
    // and clearing: "Guarded" with Resolve 2 refuses both.
    const Case cases[] = {
        {"attribute part failed, later any-of skills list met", "Brawler", {{"Strength", 1}, {"Brawl", 2}}, {}, {}, 0, 1, refused},
        {"every part met", "Brawler", {{"Strength", 3}, {"Weaponry", 2}}, {}, {}, 0, 2, 2},
        {"attribute all-of list failed", "Strict Brawler", {{"Strength", 1}, {"Brawl", 2}}, {}, {}, 0, 1, refused},
        {"specialty alone does not excuse a skill", "Runner", {}, {"Parkour"}, {}, 0, 1, refused},
        {"skill without the specialty", "Runner", {{"Athletics", 2}}, {}, {}, 0, 1, refused},
        {"skill and specialty in any field", "Runner", {{"Athletics", 2}}, {"", "", "", "", "", "", "", "", "", "parkour"}, {}, 0, 3, 3},
        {"specialty after the value", "Free Runner", {{"Athletics", 1}}, {"Urban Parkour"}, {}, 0, 1, 1},
        {"social skill all-of list unmet", "Charmer", {{"Persuasion", 1}}, {}, {}, 0, 1, refused},
        {"social skill any-of list met", "Smooth", {{"Persuasion", 2}}, {}, {}, 0, 1, 1},
        {"merit held in no row, value 0", "Ghost Friend", {}, {}, {}, 0, 1, refused},
        {"merit row of another case, rated 0", "Ghost Friend", {}, {}, {{"ghost", 0}}, 0, 1, 1},
        {"merit missing", "Protege", {}, {}, {{"Contacts", 3}}, 0, 1, refused},
        {"merit rated enough", "Protege", {}, {}, {{"Mentor", 2}}, 0, 1, 1},
        {"two rows of the merit, one short (all-of)", "Protege", {}, {}, {{"Mentor", 3}, {"Mentor", 1}}, 0, 1, refused},
        {"two rows of the merit, one enough (any-of)", "Patronised", {}, {}, {{"Mentor", 3}, {"Mentor", 1}}, 0, 1, 1},
        {"any-of merits, none held", "Patronised", {}, {}, {{"Allies", 3}}, 0, 1, refused},
        {"fractional value needs the next dot", "Tough", {{"Strength", 2}}, {}, {}, 0, 1, refused},
        {"misspelt names ask for nothing", "Misspelt", {{"Wits", 2}}, {}, {}, 0, 1, 1},
        {"misspelt names, known item unmet", "Misspelt", {{"Wits", 1}}, {}, {}, 0, 1, refused},
        {"misspelt name cannot meet an any-of list", "Misspelt Any", {{"Wits", 2}}, {}, {}, 0, 1, refused},
        {"empty items ask for nothing", "Trailing", {{"Wits", 2}}, {}, {{"Mentor", 1}}, 0, 1, 1},
        {"empty items, named merit still needed", "Trailing", {{"Wits", 2}}, {}, {}, 0, 1, refused},
        {"text after a third slash ignored", "Any Attribute", {{"Composure", 3}, {"Academics", 1}}, {}, {}, 0, 1, 1},
        {"cost 2, first dot of an unrated merit", "Two Dots", {}, {}, {}, 0, 1, refused},
        {"cost 2, second dot", "Two Dots", {}, {}, {}, 0, 2, 2},
        {"cost 2, third dot", "Two Dots", {}, {}, {}, 0, 3, refused},
        {"cost 3, rated 3, first dot clears", "Three", {}, {}, {}, 3, 1, 0},
        {"cost 2,3, rated 1, first dot refused", "Two Or Three", {}, {}, {}, 1, 1, refused},
        {"cost 2,3, rated 2, first dot clears", "Two Or Three", {}, {}, {}, 2, 1, 0},
        {"cost 1,3,5, rated 1, first dot clears", "Odd", {}, {}, {}, 1, 1, 0},
        {"cost 1,3,5, even dot refused", "Odd", {}, {}, {}, 0, 4, refused},
        {"cost 1,3,5, fifth dot", "Odd", {}, {}, {}, 3, 5, 5},
        {"pressing the current rating sets it again", "Guarded", {{"Resolve", 3}}, {}, {}, 2, 2, 2},
        {"prerequisite lost: cannot clear", "Guarded", {{"Resolve", 2}}, {}, {}, 2, 1, refused},
        {"prerequisite lost: cannot lower", "Guarded", {{"Resolve", 2}}, {}, {}, 3, 2, refused},
        {"empty prerequisite and cost", "Open", {}, {}, {}, 2, 1, 0},
        {"no record: any rating", "Nothing Of That Name", {}, {}, {}, 0, 5, 5},
        {"no record: first dot clears", "Nothing Of That Name", {}, {}, {}, 3, 1, 0},
        {"empty row", "", {}, {}, {}, 0, 1, 1},
        {"look-up is exact: other case has no record", "brawler", {{"Strength", 1}}, {}, {}, 0, 4, 4},
        {"name defined twice: the first counts", "Twice", {}, {}, {}, 0, 1, refused},
        {"name with quotes and brackets", "Quote \"Odd\" [x]", {}, {}, {}, 0, 3, refused},
        {"name with quotes and brackets, allowed dot", "Quote \"Odd\" [x]", {}, {}, {}, 0, 4, 4},
        {"part of a quoted name has no record", "Quote \"Odd", {}, {}, {}, 0, 3, 3},
        {"record below the root", "Deep", {}, {}, {}, 0, 3, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A missing record is not a failure here. It is handed on as it is, and the check then
        // lets any rating through, which several rows above rely on for homebrew or partly
        // matching names.
        const std::optional<MeritRecord> record = findMeritRecord(*doc, c.merit);
        EXPECT_EQ(checkDotPress(record, sheetWith(c.ratings, c.specialties, c.rows), c.current, c.n), c.result);
    }
}

// Compares the whole line, blanks included. With prerequisites, a merit row has two blanks before
// the cost and a power row one; without them, a merit row's line starts with the row's own text
// and a power row's does not.
TEST(PrerequisiteHover, TextCharacterForCharacter)
{
    const xml::DocPtr doc = fixtureDoc("hover.xml");
    // One bullet stands for one point of a value, so a value of 0 prints none: "Zero" shows
    // "Ghost" bare and a cost list that opens with a comma.
    const QString b(QChar(0x2022));
    struct Case {
        QString rowText;
        HoverRow row;
        // No value leaves the line on screen as it was; an empty text replaces it with nothing.
        // "Slashes" in a power row expects the latter, an unknown name the former.
        std::optional<QString> text;
    };
    const std::optional<QString> unchanged;
    const Case cases[] = {
        {"Athlete", HoverRow::Merit,
         "Prerequisites: " + b.repeated(3) + "Wits or " + b.repeated(3) + "Composure, " + b.repeated(2) + "Athletics, "
             + b.repeated(2) + "Brawl.  (" + b + "," + b.repeated(2) + "," + b.repeated(3) + ")\nDexterity + Athletics"},
        {"Athlete", HoverRow::Power,
         "Prerequisites: " + b.repeated(3) + "Wits or " + b.repeated(3) + "Composure, " + b.repeated(2) + "Athletics, "
             + b.repeated(2) + "Brawl. (" + b + "," + b.repeated(2) + "," + b.repeated(3) + ")\nDexterity + Athletics"},
        // Merit rows find a merit named anywhere in their text, in any case; power rows only by the exact name.
        {"plain merit (from the book)", HoverRow::Merit,
         "plain merit (from the book) (" + b + "," + b.repeated(2) + ")\nWits + Occult"},
        {"Plain Merit", HoverRow::Power, "(" + b + "," + b.repeated(2) + ")\nWits + Occult"},
        {"plain merit", HoverRow::Power, unchanged},
        {"Plain Merit (note)", HoverRow::Power, unchanged},
        {"", HoverRow::Merit, unchanged},
        {"", HoverRow::Power, unchanged},
        {"Nothing known", HoverRow::Merit, unchanged},
        {"Slashes", HoverRow::Merit, "Slashes"},
        {"Slashes", HoverRow::Power, ""},
        {"Roll Only", HoverRow::Power, "\nWits + Empathy"},
        // Both "Iron" and "Iron Will" are in the text: the later in the document wins.
        {"Iron Will", HoverRow::Merit, "Iron Will (" + b.repeated(2) + ")"},
        {"Mentored", HoverRow::Power, "Prerequisites: " + b.repeated(2) + "Mentor, " + b + "Patron. "},
        {"Zero", HoverRow::Power, "Prerequisites: Ghost. (," + b.repeated(2) + ")"},
        {"Mixed", HoverRow::Power, "Prerequisites: " + b.repeated(2) + "Strength or " + b.repeated(3) + "Wits. "},
        {"Specialist", HoverRow::Power, "Prerequisites: " + b.repeated(2) + "Athletics, (Parkour). "},
        {"Hidden Specialty", HoverRow::Power, "Prerequisites: " + b.repeated(2) + "Athletics. "},
        // A value typed as 1e9 must not build a billion bullets.
        {"Huge", HoverRow::Power, "Prerequisites: " + b.repeated(100) + "Strength. "},
        // A name defined twice: the first definition gives the text.
        {"Twin", HoverRow::Power, "(" + b + ")"},
        {"Twin", HoverRow::Merit, "Twin (" + b + ")"},
    };
    for (const Case& c : cases) {
        // The kind of row belongs in the trace because "Athlete", "Slashes" and "Twin" each stand
        // in the table for both kinds.
        SCOPED_TRACE(c.rowText.toStdString() + (c.row == HoverRow::Merit ? " (merit row)" : " (power row)"));
        const std::optional<QString> text =
            c.row == HoverRow::Merit ? meritRowHoverText(*doc, c.rowText) : powerRowHoverText(*doc, c.rowText);
        // Optionals are compared as such, so an empty text where no value is expected fails.
        EXPECT_EQ(text, c.text);
    }
}
