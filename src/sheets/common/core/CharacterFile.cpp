/*
 * Builds a character document as an XML tree in which layout text nodes sit between the elements,
 * and reads such a document back into a sheet's arrays and callbacks. On the way out, a Writer
 * holds the document and its root: open() starts a container, child() fills it, close() ends its
 * last line, and finish() comes last. On the way in, isCharacterDocument() judges the root, then
 * walk() hands elements to the callbacks of a Branch list, which can use the section readers
 * further down. Writers and readers of a section share name tables and positions, so a change to
 * one side needs the same change on the other.
 */
#include "sheets/common/core/CharacterFile.h"

#include <QFileInfo>

#include <algorithm>

namespace charfile {

namespace {

constexpr int kIndentUnit = 5;

// False for an empty list. A cell holding only blanks counts as text, since nothing is trimmed.
bool hasAnyText(const QStringList& cells)
{
    for (const QString& cell : cells)
        if (!cell.isEmpty())
            return true;
    return false;
}

}  // namespace

QString indentation(int depth)
{
    // The line end comes first, so this text goes in front of the element it places: depth 2 gives
    // a line end and 2 * 5 = 10 blanks.
    return QString(kLineEnd) + QString(depth * kIndentUnit, u' ');
}

// Apart from letter case the match is exact: an empty text, "1" or " True" with a blank all read
// as false.
bool readFlag(const QString& text) { return text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0; }

QStringList splitLines(const QString& text)
{
    // Splitting an empty text would give one empty line, and styledLines() would then write a
    // paragraph for a field that has none.
    if (text.isEmpty())
        return {};
    QString normal = text;
    // CR LF has to go before lone CR. The other way round, "a\r\nb" would become "a\n\nb" and gain
    // an empty line.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');
    // Qt's own paragraph and line separators count as line ends too: a styled field's
    // plain text can carry them.
    normal.replace(QChar::ParagraphSeparator, u'\n');
    normal.replace(QChar::LineSeparator, u'\n');
    return normal.split(u'\n');
}

namespace {

constexpr int kMaxLevel = 5;

}  // namespace

QString dotsOfLevel(const QString& level)
{
    // Compares texts instead of parsing a number, so "03", "0" and "6" match nothing and end in
    // the empty result. "3" gives three filled and two empty dots.
    for (int n = 1; n <= kMaxLevel; ++n)
        if (level == QString::number(n))
            return QString(n, QChar(0x25CF)) + QString(kMaxLevel - n, QChar(0x25CB));
    return {};
}

QString levelOfDots(const QString& dots)
{
    // Tries the strings dotsOfLevel() makes, so the two functions stay inverse if the dots or the
    // maximum change. Five empty dots give an empty text, because the loop starts at level 1.
    for (int n = 1; n <= kMaxLevel; ++n)
        if (dots == dotsOfLevel(QString::number(n)))
            return QString::number(n);
    return {};
}

const QStringList& weaponColumns()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Writer::table() and readTable() use these texts as attribute names: renaming
    // one makes cells stored under the old name unreadable, and reordering them changes which
    // index of a row means what.
    static const QStringList columns = {QStringLiteral("name"),   QStringLiteral("damage"),   QStringLiteral("range"),
                                        QStringLiteral("strength"), QStringLiteral("clip"), QStringLiteral("size"),
                                        QStringLiteral("durability"), QStringLiteral("cost"), QStringLiteral("special")};
    return columns;
}

const QStringList& armorColumns()
{
    static const QStringList columns = {QStringLiteral("name"),    QStringLiteral("rating"), QStringLiteral("strength"),
                                        QStringLiteral("penalty"), QStringLiteral("speed"),  QStringLiteral("cost"),
                                        QStringLiteral("special")};
    return columns;
}

// ---- Writer

Writer::Writer(const QString& type) : doc(xml::XmlDocument::create())
{
    doc->appendTopLevelText(QString(kLineEnd));
    rootNode = doc->setRoot(QStringLiteral("wod_ulm"));
    rootNode.setAttribute(QStringLiteral("type"), type);
}

xml::XmlNode Writer::text(const QString& name, const QString& value)
{
    // The layout text belongs to the root and precedes the element. Nothing is added behind the
    // element; the next call, or finish(), starts the new line.
    rootNode.appendText(indentation(1));
    xml::XmlNode element = rootNode.appendElement(name);
    element.appendText(value);
    return element;
}

xml::XmlNode Writer::open(const QString& name)
{
    // The caller decides whether close() follows. It is needed when children stand on lines of
    // their own, and left out for elements such as those of writeRating().
    rootNode.appendText(indentation(1));
    return rootNode.appendElement(name);
}

// The container is passed by value, yet what is appended appears in the document: an XmlNode is a
// handle to a node, not a copy of its content.
xml::XmlNode Writer::child(xml::XmlNode container, const QString& name)
{
    container.appendText(indentation(2));
    return container.appendElement(name);
}

xml::XmlNode Writer::textChild(xml::XmlNode container, const QString& name, const QString& value)
{
    xml::XmlNode element = child(container, name);
    element.appendText(value);
    return element;
}

// Only adds layout text inside the container. No open or closed state is kept, so a second call
// would add a second line.
void Writer::close(xml::XmlNode container) { container.appendText(indentation(1)); }

void Writer::table(const QString& name, const QString& rowName, const QStringList& columns,
                   const QList<QStringList>& rows)
{
    xml::XmlNode container = open(name);
    for (const QStringList& row : rows) {
        xml::XmlNode element = child(container, rowName);
        // The columns decide which attributes are written. A row of two cells under nine columns
        // gets seven empty attributes, and cells beyond the last column are dropped. A row without
        // any text is still written, but readTable() skips it, so row positions can differ after
        // reading back.
        for (qsizetype c = 0; c < columns.size(); ++c)
            element.setAttribute(columns[c], c < row.size() ? row[c] : QString());
    }
    close(container);
}

void Writer::ratedRows(const QString& name, const QString& rowName, const QStringList& names, const QList<int>& values)
{
    xml::XmlNode container = open(name);
    // The names set the number of rows: a name without a value is written with 0, and values
    // beyond the last name are not written.
    for (qsizetype i = 0; i < names.size(); ++i) {
        xml::XmlNode element = child(container, rowName);
        element.setAttribute(QStringLiteral("name"), names[i]);
        element.setAttribute(QStringLiteral("value"), number(i < values.size() ? values[i] : 0));
    }
    close(container);
}

void Writer::styledIndent() { rootNode.appendText(indentation(1)); }

xml::XmlNode Writer::styledLines(const QString& name, const QString& plainText)
{
    xml::XmlNode element = open(name);
    // An empty text leaves the element without any `p`, while "a\n" gives two, the second one
    // empty. As close() is not called, the end tag follows the last `p` on the same line.
    for (const QString& line : splitLines(plainText)) {
        element.appendText(indentation(2));
        element.appendElement(QStringLiteral("p")).appendText(line);
    }
    return element;
}

xml::XmlNode Writer::lines(const QString& name, const QString& plainText, bool forHTML)
{
    if (forHTML)
        return styledLines(name, plainText);
    return text(name, plainText);
}

void Writer::picture(const QString& base64Text)
{
    rootNode.appendText(QString(kLineEnd));
    rootNode.appendElement(QStringLiteral("picture")).appendText(base64Text);
}

// A negative count is treated as 0, leaving just the line end.
void Writer::lineBreak(int blanks) { rootNode.appendText(QString(kLineEnd) + QString(std::max(0, blanks), u' ')); }

xml::DocPtr Writer::finish(int closingBlanks)
{
    // The closing line has to be the root's last node. The Writer keeps its own pointer to the
    // same document, so a later call would still append, behind this line.
    lineBreak(closingBlanks);
    return doc;
}

QByteArray documentText(const xml::XmlDocument& doc)
{
    // The filter runs over the encoded bytes. In UTF-8, bytes below 0x20 occur only as characters
    // of their own, never inside a longer sequence, so dropping one cannot cut a character in
    // half.
    const QByteArray text = doc.toText(false);
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for less
        // than 0x20, which would drop every character outside ASCII.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        // EF BF BE and EF BF BF are U+FFFE and U+FFFF.
        if (c == 0xEF && i + 2 < n && static_cast<unsigned char>(text[i + 1]) == 0xBF
            && (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE) {
            // The mask 0xFE clears the lowest bit, so one comparison covers both BE and BF as last
            // byte. Two steps here and the loop's own step skip the three bytes.
            i += 2;
            continue;
        }
        out.append(text[i]);
    }
    return out;
}

// ---- Reading

bool enters(const Branch& branch, const xml::XmlNode& element)
{
    // Looks at child counts and the first child only, not at what the children are called. A Rows
    // branch left at its default of 0 rows accepts any element, even an empty one.
    const int count = element.childCount();
    switch (branch.entry) {
    case Entry::Text:
    case Entry::Styled:
        return count > 0 && !element.firstChild().isNull();
    case Entry::Rows:
        return count >= branch.rows;
    case Entry::List:
        return count > 0;
    case Entry::Value:
    case Entry::Always:
        return true;
    }
    return false;
}

bool recognises(const Branch& branch, const xml::XmlNode& element)
{
    if (!enters(branch, element))
        return false;
    switch (branch.entry) {
    case Entry::Text:
        return element.firstChild().isText();
    case Entry::Styled:
        // The flag has to be accepted as well, because a styled element may start with an element
        // instead of text, and isText() alone would turn it down.
        return element.firstChild().isText() || readFlag(element.attribute(QStringLiteral("styled")));
    case Entry::Rows:
    case Entry::List:
        return !element.firstChildElement().isNull();
    case Entry::Value:
        return element.hasAttribute(QStringLiteral("value"));
    case Entry::Always:
        return element.hasAttributes();
    }
    return false;
}

bool isCharacterDocument(const xml::XmlNode& root, const QList<Branch>& branches)
{
    if (root.name() == QLatin1String("wod_ulm"))
        return true;
    for (const xml::XmlNode& element : root.childElements()) {
        const QString name = element.name();
        for (const Branch& branch : branches)
            if (name.compare(branch.name, Qt::CaseInsensitive) == 0) {
                // Only the first branch with a matching name judges an element, as in walk(). If
                // it says no, the search goes on with the next element, not with a later branch of
                // that name.
                if (recognises(branch, element))
                    return true;
                break;
            }
    }
    return false;
}

void walk(const xml::XmlNode& root, const QList<Branch>& branches)
{
    for (const xml::XmlNode& element : root.childElements()) {
        const QString name = element.name();
        for (const Branch& branch : branches) {
            if (name.compare(branch.name, Qt::CaseInsensitive) != 0)
                continue;
            // The entry test runs first, so a callback can count on the children its Entry
            // promises. The check on `read` lets a branch without a callback stand in the list;
            // calling an empty std::function would throw.
            if (enters(branch, element) && branch.read)
                branch.read(element);
            // The first branch of a name settles the element even when the entry test failed, so a
            // second branch with the same name is not tried.
            break;
        }
    }
}

StyledContent readStyled(const xml::XmlDocument& doc, const xml::XmlNode& element, const QString& name)
{
    StyledContent content;
    if (readFlag(element.attribute(QStringLiteral("styled")))) {
        // The name becomes part of the query text, so it must be a plain element name. The element
        // passed in supplies only the flag here. When no run is found, kind stays Nothing, which
        // lets a caller tell this apart from a plain text that is empty.
        content.runs = doc.xql(QStringLiteral("//") + name + QStringLiteral("/sr"));
        if (!content.runs.isEmpty())
            content.kind = StyledContent::Runs;
        return content;
    }
    content.kind = StyledContent::Plain;
    content.text = element.firstChildValue();
    return content;
}

QList<QStringList> readTable(const xml::XmlNode& list, const QStringList& columns)
{
    QList<QStringList> rows;
    // Child names are not checked. Cells follow the order of `columns`, not that of the attributes
    // in the file, and a returned row has exactly one cell per column.
    for (const xml::XmlNode& child : list.children()) {
        QStringList cells;
        cells.reserve(columns.size());
        for (const QString& column : columns)
            cells.append(child.attribute(column));
        if (hasAnyText(cells))
            rows.append(cells);
    }
    return rows;
}

QByteArray decodePictureText(const QString& base64Text) { return QByteArray::fromBase64(base64Text.toLatin1()); }

// ---- Sections of the common skeleton

namespace {

struct AttributeGroup {
    const char* element;
    const char* names[3];
};
// The order of the groups is that of the mental, physical and social arrays in the functions
// below. The writer uses both kinds of name; the reader looks up attributes by name but takes the
// groups by position.
constexpr AttributeGroup kAttributeGroups[3] = {
    {"mentalattributes", {"intelligence", "wits", "resolve"}},
    {"physicalattributes", {"strength", "dexterity", "stamina"}},
    {"socialattributes", {"presence", "manipulation", "composure"}},
};
constexpr const char* kSkillElements[3] = {"mentalskill", "physicalskill", "socialskill"};
constexpr int kSkillRows = 8;

// Gives 0 past the end, so a writer can put out a fixed number of entries from a shorter array.
// Indexes must not be negative. The cast keeps the comparison between signed values.
int cell(std::span<const int> values, qsizetype i) { return i < static_cast<qsizetype>(values.size()) ? values[i] : 0; }

// A value whose index lies outside the array is dropped, so the readers can loop over the layout's
// full size without knowing how long the sheet's array is.
void store(std::span<int> values, qsizetype i, int value)
{
    if (i >= 0 && i < static_cast<qsizetype>(values.size()))
        values[i] = value;
}

}  // namespace

void writeAttributes(Writer& w, std::span<const int> mental, std::span<const int> physical, std::span<const int> social)
{
    const std::span<const int> groups[3] = {mental, physical, social};
    xml::XmlNode container = w.open(QStringLiteral("attributes"));
    for (int g = 0; g < 3; ++g) {
        xml::XmlNode element = w.child(container, QLatin1String(kAttributeGroups[g].element));
        for (int a = 0; a < 3; ++a)
            element.setAttribute(QLatin1String(kAttributeGroups[g].names[a]), number(cell(groups[g], a)));
    }
    w.close(container);
}

void readAttributes(const xml::XmlNode& element, std::span<int> mental, std::span<int> physical, std::span<int> social)
{
    const std::span<int> groups[3] = {mental, physical, social};
    const QList<xml::XmlNode> children = element.children();
    // A group missing from the file leaves its array as it was. In a group that is present, an
    // attribute without a leading number overwrites the old rating with 0.
    for (int g = 0; g < 3 && g < children.size(); ++g)
        for (int a = 0; a < 3; ++a)
            store(groups[g], a, readInt(children[g].attribute(QLatin1String(kAttributeGroups[g].names[a]))));
}

void writeSkills(Writer& w, std::span<const int> mental, std::span<const int> physical, std::span<const int> social,
                 const SkillText& specialty)
{
    const std::span<const int> groups[3] = {mental, physical, social};
    xml::XmlNode container = w.open(QStringLiteral("skills"));
    for (int g = 0; g < 3; ++g) {
        // Writes 24 elements whatever the array lengths, because readSkills() works out group and
        // row from the position alone; leaving one out would shift all that follow.
        for (int row = 0; row < kSkillRows; ++row) {
            xml::XmlNode element = w.child(container, QLatin1String(kSkillElements[g]));
            element.setAttribute(QStringLiteral("value"), number(cell(groups[g], row)));
            element.appendText(specialty ? specialty(g, row) : QString());
        }
    }
    w.close(container);
}

void readSkills(const xml::XmlNode& element, std::span<int> mental, std::span<int> physical, std::span<int> social,
                const SetSkillText& setSpecialty)
{
    const std::span<int> groups[3] = {mental, physical, social};
    const QList<xml::XmlNode> children = element.children();
    for (int p = 0; p < 3 * kSkillRows && p < children.size(); ++p) {
        // Undoes the writer's nested loops: position 13 is group 13 / 8 = 1 (physical) and row 13
        // % 8 = 5.
        const int g = p / kSkillRows;
        const int row = p % kSkillRows;
        store(groups[g], row, readInt(children[p].attribute(QStringLiteral("value"))));
        const xml::XmlNode text = children[p].firstChild();
        // A skill without content makes no call, so a specialty already in the sheet is not
        // cleared from here.
        if (text && setSpecialty)
            setSpecialty(g, row, text.value());
    }
}

void writeTrack(Writer& w, const QString& name, int value, const QString& boxName, const QString& boxAttribute,
                const QStringList& boxes)
{
    xml::XmlNode container = w.open(name);
    container.setAttribute(QStringLiteral("value"), number(value));
    for (const QString& box : boxes)
        w.child(container, boxName).setAttribute(boxAttribute, box);
    w.close(container);
}

void writeHealth(Writer& w, int health, std::span<const int> damage, int boxes)
{
    QStringList cells;
    // `boxes` sets how many children are written, not the length of `damage`; missing entries are
    // written as 0.
    for (int i = 0; i < boxes; ++i)
        cells.append(number(cell(damage, i)));
    writeTrack(w, QStringLiteral("health"), health, QStringLiteral("healthbox"), QStringLiteral("damage"), cells);
}

void readHealth(const xml::XmlNode& element, int& health, std::span<int> damage, int boxes)
{
    health = readInt(element.attribute(QStringLiteral("value")));
    const QList<xml::XmlNode> children = element.children();
    // Stops at whichever is shorter, the boxes asked for or the children present. Later entries of
    // `damage` keep their old values, while `health` has been overwritten in any case.
    for (int i = 0; i < boxes && i < children.size(); ++i)
        store(damage, i, readInt(children[i].attribute(QStringLiteral("damage"))));
}

void writeWillpower(Writer& w, int willpower, std::span<const bool> spent, int boxes)
{
    QStringList cells;
    for (int i = 0; i < boxes; ++i)
        cells.append(flag(i < static_cast<int>(spent.size()) && spent[i]));
    writeTrack(w, QStringLiteral("willpower"), willpower, QStringLiteral("willpowerspent"), QStringLiteral("value"), cells);
}

void readWillpower(const xml::XmlNode& element, int& willpower, std::span<bool> spent, int boxes)
{
    willpower = readInt(element.attribute(QStringLiteral("value")));
    const QList<xml::XmlNode> children = element.children();
    // The array's length is part of the loop condition because store() takes int arrays only;
    // without it a short array would be written past its end.
    for (int i = 0; i < boxes && i < children.size() && i < static_cast<int>(spent.size()); ++i)
        spent[i] = readFlag(children[i].attribute(QStringLiteral("value")));
}

void writeLadder(Writer& w, const QString& name, int value, const QStringList& derangements)
{
    xml::XmlNode container = w.open(name);
    container.setAttribute(QStringLiteral("value"), number(value));
    // An empty text still gets its element. The position stands for the level, so skipping one
    // would move the later derangements down a level.
    for (const QString& text : derangements)
        w.textChild(container, QStringLiteral("derangement"), text);
    w.close(container);
}

void readLadder(const xml::XmlNode& element, int& value, int levels,
                const std::function<void(int level, const QString& text)>& setDerangement)
{
    value = readInt(element.attribute(QStringLiteral("value")));
    const QList<xml::XmlNode> children = element.children();
    for (int i = 0; i < levels && i < children.size(); ++i) {
        const xml::XmlNode text = children[i].firstChild();
        // The first child is level 1, hence i + 1. Levels without content are passed over, and an
        // old text there is not reset.
        if (text && setDerangement)
            setDerangement(i + 1, text.value());
    }
}

void writePool(Writer& w, const QString& name, const QString& boxName, std::span<const bool> spent, int boxes)
{
    xml::XmlNode container = w.open(name);
    // Appends directly instead of through Writer::child(), which would put a line end and blanks
    // before each box.
    for (int i = 0; i < boxes; ++i)
        container.appendElement(boxName).setAttribute(QStringLiteral("checked"),
                                                      flag(i < static_cast<int>(spent.size()) && spent[i]));
    w.close(container);
}

void readPool(const xml::XmlNode& element, std::span<bool> spent, int boxes)
{
    const QList<xml::XmlNode> children = element.children();
    for (int i = 0; i < boxes && i < children.size() && i < static_cast<int>(spent.size()); ++i)
        spent[i] = readFlag(children[i].attribute(QStringLiteral("checked")));
}

void writeRating(Writer& w, const QString& name, int value)
{
    // There is no close() here: it would put a layout text node inside an element that is meant to
    // have no children.
    w.open(name).setAttribute(QStringLiteral("value"), number(value));
}

int readRating(const xml::XmlNode& element) { return readInt(element.attribute(QStringLiteral("value"))); }

void readRatedRows(const xml::XmlNode& element, std::span<int> values, int rows,
                   const std::function<void(int row, const QString& name)>& setName)
{
    const QList<xml::XmlNode> children = element.children();
    for (int r = 0; r < rows && r < children.size(); ++r) {
        store(values, r, readInt(children[r].attribute(QStringLiteral("value"))));
        // Runs for each row present, also when the name is empty, and also when store() dropped
        // the value because the array is shorter than `rows`.
        if (setName)
            setName(r, children[r].attribute(QStringLiteral("name")));
    }
}

// ---- Names

QString stylesheetForType(const QString& type)
{
    struct Row {
        const char* type;
        const char* stylesheet;
    };
    static constexpr Row table[] = {
        {"WoD", "wod_wod.xsl"},           {"Vampire", "wod_vampire.xsl"},       {"Mage", "wod_mage.xsl"},
        {"Ghoul", "wod_ghoul.xsl"},       {"Werewolf", "wod_werewolf.xsl"},     {"Changeling", "wod_changeling.xsl"},
        {"Skinchanger", "wod_skinchanger.xsl"}, {"NPC", "wod_npc.xsl"},
    };
    // The result is the table's own spelling, so "vampire" and "VAMPIRE" both give
    // "wod_vampire.xsl".
    for (const Row& row : table)
        if (type.compare(QLatin1String(row.type), Qt::CaseInsensitive) == 0)
            return QLatin1String(row.stylesheet);
    return {};
}

QString defaultFileName(const QString& characterName, const QString& extension)
{
    // Most file systems take 255 bytes in a file name.
    constexpr qsizetype kMaxNameBytes = 255;
    QString name = characterName;
    name.replace(u'"', u'\'');
    name.replace(u'/', u'-');
    name.replace(u'\\', u'-');
    name.replace(QChar(0), u'-');
    qsizetype start = 0;
    // Dots and blanks are removed in one loop because they can alternate: ". .Anna" becomes
    // "Anna". Separators were replaced before this, so "../x" is "..-x" here and ends as "-x".
    while (start < name.size() && (name[start] == u'.' || name[start].isSpace()))
        ++start;
    name = name.mid(start).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Untitled");
    // A UTF-16 unit takes at least one byte in UTF-8, so nothing beyond 255 units could fit.
    // Cutting here first keeps the loop below short for a very long name.
    name.truncate(kMaxNameBytes);
    // The limit counts UTF-8 bytes, extension included: 200 letters "é" of two bytes each with
    // ".xml" are cut to 125, as 250 + 4 = 254. A surrogate pair goes as a whole, so no half
    // character stays behind. Only the name is shortened, so the extension itself must be well
    // below the limit.
    while ((name + extension).toUtf8().size() > kMaxNameBytes)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    // Trimmed again because the cut can leave a blank at the end.
    return name.trimmed() + extension;
}

}  // namespace charfile
