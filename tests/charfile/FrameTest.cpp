// The character-file frame on its own: the bytes it writes and the rules it reads by.

#include "sheets/common/core/CharacterFile.h"

#include "TestSupport.h"

#include <QFile>

#include <array>

#include <gtest/gtest.h>

using namespace charfile;

namespace {

// Tests the character-file frame without any sheet window. Documents are built with a Writer and
// compared as bytes, or serialised, parsed again and handed to the readers; other tests parse
// hand-written XML to pin down what the readers accept. Most readers fill arrays the caller
// provides, so many tests preset those arrays or make them too short to show which cells are
// written. The helpers here supply fixture bytes and parsed documents.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    // ASSERT cannot be used in a function that returns a value. After a failed open the result is
    // empty, and the caller's comparison fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
    return f.readAll();
}

// The layout whitespace between elements is dropped because the readers go by child position: a
// text node between two boxes would shift the ones after it.
xml::DocPtr parse(const QByteArray& text) { return xml::XmlDocument::parseText(text, xml::Whitespace::DropFormatting); }

}  // namespace

TEST(Frame, WritesTheLayoutByteForByte)
{
    Writer w(QStringLiteral("WoD"));
    w.text(QStringLiteral("name"), QStringLiteral("Ann & <Bo> Lindqvist"));
    w.text(QStringLiteral("player"), QString());
    xml::XmlNode attributes = w.open(QStringLiteral("attributes"));
    xml::XmlNode mental = w.child(attributes, QStringLiteral("mentalattributes"));
    mental.setAttribute(QStringLiteral("intelligence"), number(2));
    mental.setAttribute(QStringLiteral("wits"), number(-1));
    mental.setAttribute(QStringLiteral("resolve"), number(0));
    w.close(attributes);
    // Names and ratings are two parallel lists paired by position, here "Allies" with 3 and an
    // empty name with 0. The quotes inside the name are there to be escaped.
    w.ratedRows(QStringLiteral("merits"), QStringLiteral("merit"), {QStringLiteral("Allies \"Police\""), QString()}, {3, 0});
    xml::XmlNode morality = w.open(QStringLiteral("morality"));
    morality.setAttribute(QStringLiteral("value"), number(7));
    w.textChild(morality, QStringLiteral("derangement"), QStringLiteral("Fear of heights"));
    w.textChild(morality, QStringLiteral("derangement"), QString());
    w.close(morality);
    // A table without rows is part of the layout too.
    w.table(QStringLiteral("weapons"), QStringLiteral("weapon"), weaponColumns(), {});
    // A short row is padded: every column is always written.
    w.table(QStringLiteral("armorlist"), QStringLiteral("armor"), armorColumns(),
            {{QStringLiteral("Kevlar vest"), QStringLiteral("1/3"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}});
    // The styled-text converter follows the frame's own line with its own.
    w.styledIndent();
    // Written by hand with the converter's indent of four spaces a level, where the frame's own
    // step is five.
    w.root().appendText(QStringLiteral("\n    "));
    xml::XmlNode languages = w.root().appendElement(QStringLiteral("languages"));
    languages.setAttribute(QStringLiteral("styled"), QStringLiteral("True"));
    languages.appendText(QStringLiteral("\n        "));
    languages.appendElement(QStringLiteral("p")).appendText(QStringLiteral("Swedish"));
    // "\r\n" is one line end and the lone "\r" after it another, so this makes three lines: first,
    // an empty one, third.
    w.styledLines(QStringLiteral("flaws"), QStringLiteral("first\r\n\rthird"));
    w.styledLines(QStringLiteral("notes"), QString());
    w.picture(QStringLiteral("iVBORw0KGgo="));
    const xml::DocPtr doc = w.finish();

    // documentText ends right behind the root's end tag, so the line feed that closes the file is
    // added here.
    EXPECT_EQ(documentText(*doc) + '\n', readFile(testsupport::fixture("charfile/frame.xml")));
}

TEST(Frame, LeavesOutCharactersXmlCannotCarry)
{
    Writer w(QStringLiteral("WoD"));
    // U+0001 and U+FFFF lie outside the characters XML 1.0 allows and are dropped. The CR is
    // allowed, but a parser turns a raw one into a line feed, so it comes back as a CR only if it
    // was written as a character reference.
    w.text(QStringLiteral("name"), QStringLiteral("A") + QChar(1) + QStringLiteral("nn\r") + QChar(0xFFFF) + QStringLiteral("é"));
    xml::XmlNode list = w.open(QStringLiteral("weapons"));
    // The escape character inside "Knife" is dropped while the line feed stays. By XML's rules a
    // raw line break in an attribute is read as a space, so this too needs a character reference
    // to survive.
    w.child(list, QStringLiteral("weapon")).setAttribute(QStringLiteral("name"), QStringLiteral("Kn") + QChar(0x1B) + QStringLiteral("ife\n"));
    w.close(list);
    const xml::DocPtr back = parse(documentText(*w.finish()));
    EXPECT_EQ(back->first(QStringLiteral("/wod_ulm/name")).firstChildValue(), QStringLiteral("Ann\ré"));
    EXPECT_EQ(back->first(QStringLiteral("//weapon")).attribute(QStringLiteral("name")), QStringLiteral("Knife\n"));
}

TEST(Frame, SplitsLinesAtEveryKindOfLineEnd)
{
    // An empty text has no lines at all, not one empty line, while "a\n" has two because an end of
    // line always starts another. "\r\n" counts once, where "\n\n" leaves an empty line between.
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {}},
        {QStringLiteral("one"), {QStringLiteral("one")}},
        {QStringLiteral("a\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\n\nb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("a\n"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("a") + QChar(QChar::ParagraphSeparator) + QStringLiteral("b"), {QStringLiteral("a"), QStringLiteral("b")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitLines(c.text), c.lines) << qPrintable(c.text);
}

TEST(Frame, ReadsValuesLeniently)
{
    // The number at the start counts and the rest is ignored, so "4 dots" gives 4. Without leading
    // digits the value is 0, and a number too large for an int stops at 2147483647 instead of
    // wrapping round.
    const struct {
        QString text;
        int value;
    } ints[] = {{QStringLiteral("7"), 7}, {QStringLiteral("-3"), -3}, {QString(), 0}, {QStringLiteral("abc"), 0},
                {QStringLiteral("4 dots"), 4}, {QStringLiteral("99999999999"), 2147483647}};
    for (const auto& c : ints)
        EXPECT_EQ(readInt(c.text), c.value) << qPrintable(c.text);
    // Only the word true sets a flag, in any mix of case. "1" does not, and neither does "True "
    // with its trailing space.
    const struct {
        QString text;
        bool value;
    } flags[] = {{QStringLiteral("True"), true}, {QStringLiteral("true"), true}, {QStringLiteral("TRUE"), true},
                 {QStringLiteral("False"), false}, {QStringLiteral("1"), false}, {QString(), false}, {QStringLiteral("True "), false}};
    for (const auto& c : flags)
        EXPECT_EQ(readFlag(c.text), c.value) << qPrintable(c.text);
}

TEST(Frame, WalkDispatchesByNameIgnoringCaseAndTestsEntries)
{
    const xml::DocPtr doc = parse(
        "<wod_ulm type=\"WoD\">"
        "<NAME>Ann</NAME><name/><unknown>x</unknown>"
        "<attributes><a/><b/></attributes>"      // too few children: skipped
        "<skills><a/><b/><c/><d/></skills>"      // enough, extra ignored by the branch
        "<weapons/><weapons><weapon name=\"Knife\"/></weapons>"
        "<!-- a comment --></wod_ulm>");
    QStringList seen;
    // The label is captured by value because the returned handler runs inside walk, long after
    // this call's argument is gone. It records the element's name as the file spells it, which is
    // how "text:NAME" shows that case was ignored.
    auto record = [&](const QString& what) { return [&seen, what](const xml::XmlNode& e) { seen << what + ":" + e.name(); }; };
    // The number in a Rows entry is the fewest children the element must have: attributes with two
    // is passed over, skills with four is taken. An empty name and an empty weapons list do not
    // reach their handlers either.
    walk(doc->root(), {
                          {QStringLiteral("name"), Entry::Text, 0, record(QStringLiteral("text"))},
                          {QStringLiteral("attributes"), Entry::Rows, 3, record(QStringLiteral("rows"))},
                          {QStringLiteral("skills"), Entry::Rows, 3, record(QStringLiteral("rows"))},
                          {QStringLiteral("weapons"), Entry::List, 0, record(QStringLiteral("list"))},
                      });
    EXPECT_EQ(seen, (QStringList{QStringLiteral("text:NAME"), QStringLiteral("rows:skills"), QStringLiteral("list:weapons")}));
}

TEST(Frame, StyledElementsReadRunsFromTheWholeDocumentOrPlainText)
{
    const xml::DocPtr doc = parse(
        "<wod_ulm type=\"WoD\">"
        "<flaws styled=\"true\"><p>ignored</p><sr b=\"t\">Lame</sr></flaws>"
        "<x><flaws><sr>, nested</sr></flaws></x>"
        "<notes styled=\"True\"><p>only paragraphs</p></notes>"
        "<history styled=\"False\">Plain story</history>"
        "<allies>Uncle Bob</allies>"
        "<Mentor styled=\"True\"><sr>wrong case</sr></Mentor>"
        "</wod_ulm>");
    auto element = [&](const char* name) { return doc->first(QStringLiteral("/wod_ulm/") + QLatin1String(name)); };

    // The element only says that the text is styled. The runs are then collected by name from the
    // whole document, so the sr in the flaws nested under x follows "Lame" as the second run, and
    // the p is left out.
    const StyledContent flaws = readStyled(*doc, element("flaws"), QStringLiteral("flaws"));
    ASSERT_EQ(flaws.kind, StyledContent::Runs);
    ASSERT_EQ(flaws.runs.size(), 2);
    EXPECT_EQ(flaws.runs[1].firstChildValue(), QStringLiteral(", nested"));

    // A styled element without any sr yields nothing, and its paragraphs are not used as plain
    // text instead.
    EXPECT_EQ(readStyled(*doc, element("notes"), QStringLiteral("notes")).kind, StyledContent::Nothing);
    // The element is found here by its own spelling, but the runs are looked up under "mentor".
    // That lookup minds the case, so the run under Mentor is not found.
    EXPECT_EQ(readStyled(*doc, element("Mentor"), QStringLiteral("mentor")).kind, StyledContent::Nothing);
    // Plain text is read both when styled is "False" and when the attribute is missing.
    for (const char* plain : {"history", "allies"}) {
        const StyledContent c = readStyled(*doc, element(plain), QLatin1String(plain));
        EXPECT_EQ(c.kind, StyledContent::Plain) << plain;
    }
    EXPECT_EQ(readStyled(*doc, element("history"), QStringLiteral("history")).text, QStringLiteral("Plain story"));
}

TEST(Frame, TableRowsKeepEveryRowWithAnyCell)
{
    const xml::DocPtr doc = parse(
        "<weapons>"
        "<weapon name=\"Knife\" damage=\"1\" special=\"&quot;&amp;&lt; \"/>"
        "<weapon name=\"\" damage=\"2\" range=\"\"/>"    // no name, other cells: kept
        "<weapon name=\"\" damage=\"\"/>"                // nothing at all: dropped
        "<gun name=\"Pistol\" clip=\"7\"/>"              // element names play no part
        "</weapons>");
    const QList<QStringList> rows = readTable(doc->root(), weaponColumns());
    // Must be an ASSERT: with fewer rows the indexing below would run past the list.
    ASSERT_EQ(rows.size(), 3);
    // Each row comes back with all nine cells in the order of the columns, and a missing attribute
    // gives an empty cell. That puts special at index 8 here and the pistol's clip at index 4
    // below.
    EXPECT_EQ(rows[0], (QStringList{"Knife", "1", "", "", "", "", "", "", "\"&< "}));
    EXPECT_EQ(rows[1], (QStringList{"", "2", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[2], (QStringList{"Pistol", "", "", "", "7", "", "", "", ""}));
}

TEST(Frame, NamesAndStylesheets)
{
    // Slashes of both kinds become "-", double quotes become single ones, and dots and spaces at
    // the front are removed; a name with nothing left becomes Untitled. Length is counted in UTF-8
    // bytes with a limit of 255: 251 letters and ".xml" fill it exactly. "é" takes two bytes, so
    // 125 of them and the ending make 254, and one more would make 256.
    const struct {
        QString name;
        QString file;
    } names[] = {{QString(), QStringLiteral("Untitled.xml")},
                 {QStringLiteral("  "), QStringLiteral("Untitled.xml")},
                 {QStringLiteral("Ann"), QStringLiteral("Ann.xml")},
                 {QStringLiteral("Ann.xml"), QStringLiteral("Ann.xml.xml")},
                 {QStringLiteral("J. Doe"), QStringLiteral("J. Doe.xml")},
                 {QStringLiteral("Ann \"decoy\" B"), QStringLiteral("Ann 'decoy' B.xml")},
                 {QStringLiteral("\"Quoted\""), QStringLiteral("'Quoted'.xml")},
                 {QStringLiteral("AC/DC"), QStringLiteral("AC-DC.xml")},
                 {QStringLiteral("../../etc/x"), QStringLiteral("-..-etc-x.xml")},
                 {QStringLiteral("a\\b"), QStringLiteral("a-b.xml")},
                 {QStringLiteral(".hidden"), QStringLiteral("hidden.xml")},
                 {QStringLiteral(" . .x"), QStringLiteral("x.xml")},
                 {QStringLiteral(".."), QStringLiteral("Untitled.xml")},
                 {QString(300, u'a'), QString(251, u'a') + QStringLiteral(".xml")},
                 {QString(100, QChar(0x00e9)), QString(100, QChar(0x00e9)) + QStringLiteral(".xml")},
                 {QString(200, QChar(0x00e9)), QString(125, QChar(0x00e9)) + QStringLiteral(".xml")}};
    for (const auto& c : names)
        EXPECT_EQ(defaultFileName(c.name, QStringLiteral(".xml")), c.file) << qPrintable(c.name.left(20));

    // The type is matched whatever its case, and a type without a stylesheet gives an empty name.
    const struct {
        const char* type;
        const char* sheet;
    } sheets[] = {{"WoD", "wod_wod.xsl"},       {"wod", "wod_wod.xsl"},          {"Vampire", "wod_vampire.xsl"},
                  {"Ghoul", "wod_ghoul.xsl"},   {"Werewolf", "wod_werewolf.xsl"}, {"Mage", "wod_mage.xsl"},
                  {"Changeling", "wod_changeling.xsl"}, {"Skinchanger", "wod_skinchanger.xsl"},
                  {"NPC", "wod_npc.xsl"},       {"CombatReference", ""}};
    for (const auto& c : sheets)
        EXPECT_EQ(stylesheetForType(QLatin1String(c.type)), QLatin1String(c.sheet)) << c.type;
}

TEST(Frame, PictureTextDecodesAcrossLineBreaks)
{
    // 200 bytes encode to 268 Base64 characters, enough for several lines.
    const QByteArray bytes = QByteArray(200, '\x89');
    QString text = QString::fromLatin1(bytes.toBase64());
    // The step is 77 because each inserted break moves the rest along by one. Breaks go in at 76,
    // 153 and 230, leaving three lines of 76 characters and one of 40.
    for (qsizetype at = 76; at < text.size(); at += 77)
        text.insert(at, u'\n');
    EXPECT_EQ(decodePictureText(text), bytes);
    EXPECT_EQ(decodePictureText(QString(text).replace(u'\n', QStringLiteral("\r\n"))), bytes);
}

TEST(Frame, SkeletonSectionsRoundTripByPosition)
{
    // Each group uses three cells. The fourth is spare and stays 0, so whole arrays can be
    // compared after the round trip.
    const std::array<int, 4> mental{2, 3, -1, 0}, physical{1, 5, 7, 0}, social{4, 0, 2, 0};
    // Eight of the nine cells are used, each holding its own index, so a value read into the wrong
    // row would show.
    std::array<int, 9> skills{};
    for (int i = 0; i < 8; ++i)
        skills[i] = i;
    // Index 14 holds 2 and index 15 holds 3, one on each side of the cut after fifteen boxes.
    const std::array<int, 21> damage{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3};
    const std::array<bool, 11> spent{true, false, true};

    Writer w(QStringLiteral("WoD"));
    writeAttributes(w, mental, physical, social);
    // The callback supplies the specialty for a group and row. It answers for row 4 alone, with
    // the group's number in the text, so a mix-up of groups or rows would show.
    writeSkills(w, skills, skills, skills, [](int g, int row) { return row == 4 ? QStringLiteral("g%1").arg(g) : QString(); });
    writeLadder(w, QStringLiteral("morality"), 6, {QStringLiteral("Phobia"), QString(), QString(), QString(), QString(),
                                                    QString(), QString(), QString(), QString(), QStringLiteral("Top")});
    writeHealth(w, 8, damage, 15);
    writeWillpower(w, 4, spent, 10);
    // The document goes through its bytes and the parser, so the readers see what a saved file
    // would give them and not the writer's own tree.
    const xml::DocPtr doc = parse(documentText(*w.finish()));
    auto element = [&](const char* name) { return doc->first(QStringLiteral("/wod_ulm/") + QLatin1String(name)); };
    // The count comes from the number of boxes passed in, not from the health of 8 or the damage
    // taken.
    EXPECT_EQ(element("health").childCount(), 15);
    EXPECT_EQ(element("willpower").childCount(), 10);

    std::array<int, 4> m{}, p{}, s{};
    readAttributes(element("attributes"), m, p, s);
    EXPECT_EQ(m, mental);
    EXPECT_EQ(p, physical);
    EXPECT_EQ(s, social);

    std::array<int, 9> ms{}, ps{}, ss{};
    QStringList texts;
    readSkills(element("skills"), ms, ps, ss, [&](int g, int row, const QString& t) { texts << QStringLiteral("%1/%2:%3").arg(g).arg(row).arg(t); });
    EXPECT_EQ(ms, skills);
    EXPECT_EQ(ss, skills);
    // Empty specialties come back as elements without content: nothing to set.
    EXPECT_EQ(texts, (QStringList{"0/4:g0", "1/4:g1", "2/4:g2"}));

    int morality = 0;
    QStringList levels;
    // Levels are counted from 1, and an empty text makes no call: of ten entries only the first
    // and the last are reported.
    readLadder(element("morality"), morality, 10, [&](int level, const QString& t) { levels << QString::number(level) + t; });
    EXPECT_EQ(morality, 6);
    EXPECT_EQ(levels, (QStringList{"1Phobia", "10Top"}));

    // Arrays shorter than the file: read what fits, never past the end.
    int health = 0;
    // Room for four of the fifteen boxes. The reader has to stop at the array's end although the
    // file and the count passed in go on.
    std::array<int, 4> fewBoxes{};
    readHealth(element("health"), health, fewBoxes, 15);
    EXPECT_EQ(health, 8);
    EXPECT_EQ(fewBoxes, (std::array<int, 4>{3, 2, 1, 0}));
    std::array<int, 21> allBoxes{};
    readHealth(element("health"), health, allBoxes, 15);
    EXPECT_EQ(allBoxes[14], 2);
    EXPECT_EQ(allBoxes[15], 0);  // the sixteenth box is never carried
    int willpower = 0;
    std::array<bool, 2> fewSpent{};
    readWillpower(element("willpower"), willpower, fewSpent, 10);
    EXPECT_EQ(willpower, 4);
    EXPECT_EQ(fewSpent, (std::array<bool, 2>{true, false}));
}

TEST(Frame, GroupsAreReadByPositionWhateverTheirNames)
{
    // The group names are wrong on purpose. The first child fills the mental cells even though it
    // is called socialattributes, and its presence is ignored because that group looks for
    // intelligence, wits and resolve. The fourth child is one too many and goes unread.
    const xml::DocPtr doc = parse(
        "<wod_ulm><attributes><socialattributes presence=\"4\" intelligence=\"x\"/>"
        "<physicalattributes strength=\"2\"/><b/><c wits=\"9\"/></attributes>"
        "<merits><merit name=\"A\" value=\"2\"/><power name=\"B\"/><merit value=\"-3\"/></merits></wod_ulm>");
    // The 9s and 7s show the difference between a cell set to 0 because its attribute is missing
    // and a cell that is never written.
    std::array<int, 4> m{9, 9, 9, 9}, p{}, s{7, 7, 7, 7};
    readAttributes(doc->first(QStringLiteral("//attributes")), m, p, s);
    EXPECT_EQ(m, (std::array<int, 4>{0, 0, 0, 9}));  // "x" and missing read 0; the spare cell is untouched
    EXPECT_EQ(p, (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_EQ(s, (std::array<int, 4>{0, 0, 0, 7}));

    std::array<int, 10> values{};
    QStringList names;
    // Rows count whatever their element is called, so power gives a name as well. A row without a
    // name still calls back, with an empty text, and keeps its place: its -3 lands at index 2.
    readRatedRows(doc->first(QStringLiteral("//merits")), values, 9, [&](int, const QString& n) { names << n; });
    EXPECT_EQ(names, (QStringList{"A", "B", ""}));
    EXPECT_EQ(values[0], 2);
    EXPECT_EQ(values[2], -3);
}

TEST(Frame, PoolBoxesFollowOneAnotherOnTheStartTagsLine)
{
    std::array<bool, 101> vitae{};
    // Marks at both ends of the hundred boxes and one in between catch a shift by one place.
    vitae[0] = vitae[16] = vitae[99] = vitae[100] = true;  // the hundred-and-first is never carried
    const std::array<bool, 3> glamour{false, true, false};
    Writer w(QStringLiteral("Vampire"));
    writeRating(w, QStringLiteral("bloodpotency"), 3);
    writePool(w, QStringLiteral("vitae"), QStringLiteral("vitaespent"), vitae, 100);
    // Three cells for five boxes: the missing two are written as unspent.
    writePool(w, QStringLiteral("glamour"), QStringLiteral("glamourspent"), glamour, 5);  // short array: free boxes
    const QByteArray text = documentText(*w.finish());

    QByteArray boxes;
    // Builds the expected boxes from the same array but stops at 100, which leaves out the mark at
    // index 100.
    for (int i = 0; i < 100; ++i)
        boxes += vitae[i] ? "<vitaespent checked=\"True\"/>" : "<vitaespent checked=\"False\"/>";
    EXPECT_EQ(text.toStdString(),
              ("\n<wod_ulm type=\"Vampire\">\n"
               "     <bloodpotency value=\"3\"/>\n"
               "     <vitae>" + boxes + "\n     </vitae>\n"
               "     <glamour><glamourspent checked=\"False\"/><glamourspent checked=\"True\"/>"
               "<glamourspent checked=\"False\"/><glamourspent checked=\"False\"/><glamourspent checked=\"False\"/>\n"
               "     </glamour>\n"
               "</wod_ulm>").toStdString());

    const xml::DocPtr doc = parse(text);
    std::array<bool, 101> back{};
    // Set beforehand because readPool must leave this cell alone. vitae[100] is true as well, so
    // the comparison below holds only if the extra cell is neither cleared nor counted.
    back[100] = true;
    readPool(doc->first(QStringLiteral("//vitae")), back, 100);
    EXPECT_EQ(back, vitae);
    EXPECT_EQ(readRating(doc->first(QStringLiteral("//bloodpotency"))), 3);
    // A short array takes what fits.
    std::array<bool, 2> few{};
    readPool(doc->first(QStringLiteral("//glamour")), few, 5);
    EXPECT_EQ(few, (std::array<bool, 2>{false, true}));
}

TEST(Frame, PoolFlagsAndRatingsReadLeniently)
{
    const xml::DocPtr doc = parse(
        "<x><vitae><a checked=\"TRUE\"/><a checked=\"true\"/><a checked=\"False\"/><a/><a checked=\"yes\"/>"
        "<!-- note --><a checked=\"True\"/></vitae>"
        "<bloodpotency value=\"12 dots\"><junk/></bloodpotency><bloodpotency/></x>");
    // The first six cells start as the opposite of what they should become, so a box that was
    // skipped would be noticed.
    std::array<bool, 7> spent{false, false, true, true, true, true, true};
    readPool(doc->first(QStringLiteral("//vitae")), spent, 7);
    // The comment stands at a box's position and reads as a box without attributes.
    EXPECT_EQ(spent, (std::array<bool, 7>{true, true, false, false, false, false, true}));
    // The first rating takes the 12 from "12 dots" and the second, with no value attribute, reads
    // as 0.
    const QList<xml::XmlNode> potency = doc->xql(QStringLiteral("//bloodpotency"));
    EXPECT_EQ(readRating(potency[0]), 12);
    EXPECT_EQ(readRating(potency[1]), 0);

    // A rating is read whatever its children; a pool only with all its boxes.
    const Branch rating{QStringLiteral("bloodpotency"), Entry::Value, 0, {}};
    EXPECT_TRUE(enters(rating, potency[1]));
    // The comment counts as a child here too: six elements and the comment make seven, enough for
    // a pool of 7 and one short of 8.
    EXPECT_TRUE(enters({QStringLiteral("vitae"), Entry::Rows, 7, {}}, doc->first(QStringLiteral("//vitae"))));
    EXPECT_FALSE(enters({QStringLiteral("vitae"), Entry::Rows, 8, {}}, doc->first(QStringLiteral("//vitae"))));
}

TEST(Frame, ADocumentWithoutTheCommonRootIsACharacterOnlyWithAnElementAReaderTakes)
{
    // The handlers are left empty because only the names and the shapes of the entries are looked
    // at; nothing is read into a sheet.
    const QList<Branch> branches = {
        {QStringLiteral("name"), Entry::Text, 0, {}},           {QStringLiteral("clan"), Entry::Text, 0, {}},
        {QStringLiteral("rituals"), Entry::Styled, 0, {}},      {QStringLiteral("notes"), Entry::Styled, 0, {}},
        {QStringLiteral("attributes"), Entry::Rows, 3, {}},     {QStringLiteral("weapons"), Entry::List, 0, {}},
        {QStringLiteral("bloodpotency"), Entry::Value, 0, {}},
    };
    // Under another root a known name is not enough, the element must also have content its entry
    // would take. The clan fails because it holds an element and no text of its own, and
    // bloodpotency because it has a level but no value. In the last two cases a name is empty or
    // has a comment before its text, attributes has two children of the three it needs, and
    // weapons holds only text.
    const struct {
        const char* text;
        bool character;
    } cases[] = {
        {"<wod_ulm/>", true},  // the common root is a character whatever it holds
        {"<wod_ulm type=\"Vampire\"><preferences/></wod_ulm>", true},
        {"<sheet><NAME>Ann</NAME></sheet>", true},
        {"<sheet><notes styled=\"True\"><p/></notes></sheet>", true},
        {"<sheet><attributes><a/><b/><c/></attributes></sheet>", true},
        {"<sheet><weapons><weapon name=\"Knife\"/></weapons></sheet>", true},
        {"<sheet><bloodpotency value=\"2\"/></sheet>", true},
        {"<empty/>", false},
        {"<Gloamhold><WoD><book name=\"x\" use=\"True\"/></WoD><recentitems/></Gloamhold>", false},
        // Rules data: known names, none in a shape a sheet reads.
        {"<clansbloodlines><clan name=\"Daeva\"><weakness>Vice</weakness></clan></clansbloodlines>", false},
        {"<d><rituals name=\"Cruac\"><power name=\"Pangs\"/></rituals></d>", false},
        {"<supernaturaladvantage><bloodpotency level=\"1\" maximums=\"5\"/></supernaturaladvantage>", false},
        {"<sheet><name/><attributes><a/><b/></attributes><weapons>text</weapons></sheet>", false},
        {"<sheet><unknown>Ann</unknown><name><!-- c -->Ann</name></sheet>", false},
    };
    // The parsed document is a temporary that lives until the end of this statement, so its root
    // stays valid during the call.
    for (const auto& c : cases)
        EXPECT_EQ(isCharacterDocument(parse(c.text)->root(), branches), c.character) << c.text;
}
