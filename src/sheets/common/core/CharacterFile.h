#pragma once

// The character-file frame every full sheet shares: how a character document is laid out
// when written (root `wod_ulm`, indentation text nodes, plain text elements, containers,
// the HTML form of styled fields, weapon and armor tables, the portrait) and the rules a
// reader walks it with (dispatch by name ignoring case, entry tests, fixed groups, lists,
// styled elements, lenient numbers). Each line's writer and reader adds only its elements.

#include "platform/core/Xml.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

namespace charfile {

// The line end of every layout text node; the same the styled-text converter uses.
inline constexpr char16_t kLineEnd = u'\n';
// A line end followed by five blanks per depth level (depth 1: the root's children).
QString indentation(int depth);

// Values as the files hold them.
inline QString number(int value) { return QString::number(value); }
inline QString flag(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
// Leading number of the text as a 32-bit integer, 0 when there is none.
inline int readInt(const QString& text) { return xml::valInt(text); }
// "True" in any letter case.
bool readFlag(const QString& text);

// A styled field's text cut into lines: the platform line end, CR LF and lone CR all count
// as one line end. An empty text has no line; a text ending in a line end ends with an
// empty line.
QStringList splitLines(const QString& text);

// A level written as dots: one filled dot (U+25CF) per level up to five, then empty dots
// (U+25CB). levelOfDots gives "1" to "5" for the five such strings and "" for any other
// text; dotsOfLevel turns "1" to "5" back into dots and anything else into "".
QString levelOfDots(const QString& dots);
QString dotsOfLevel(const QString& level);

// Attribute names of the weapon and armor rows, in column order.
const QStringList& weaponColumns();
const QStringList& armorColumns();

// Builds a character document as the sheets' files lay it out. Each call appends at the
// end of the document, so the file reads in call order; nothing is ever moved.
class Writer {
public:
    // A new document keeping whitespace, a line end, then the root `wod_ulm` with its type.
    explicit Writer(const QString& type);

    xml::DocPtr document() const { return doc; }
    xml::XmlDocument& xmlDocument() const { return *doc; }
    xml::XmlNode root() const { return rootNode; }

    // A plain text element of the root: one text node with the text unchanged, also when empty.
    xml::XmlNode text(const QString& name, const QString& value);

    // A container of the root; its children go on lines ten blanks in and close() puts
    // its end tag back on a line of its own.
    xml::XmlNode open(const QString& name);
    xml::XmlNode child(xml::XmlNode container, const QString& name);
    xml::XmlNode textChild(xml::XmlNode container, const QString& name, const QString& value);
    void close(xml::XmlNode container);

    // A container of one element per row, each cell an attribute in column order.
    void table(const QString& name, const QString& rowName, const QStringList& columns,
               const QList<QStringList>& rows);
    // A container of `rowName` elements carrying `name` and `value` (merit and power rows).
    void ratedRows(const QString& name, const QString& rowName, const QStringList& names,
                   const QList<int>& values);

    // File form of a styled field: the writer's own indentation; the styled-text converter
    // then appends its line, the element and its paragraphs and runs under root().
    void styledIndent();
    // HTML form of a styled field: no attribute, one `p` per line of the plain text.
    xml::XmlNode styledLines(const QString& name, const QString& plainText);
    // A multi-line plain text of the root: the file form keeps it whole in one text node,
    // the export form cuts it into one `p` per line as styledLines does.
    xml::XmlNode lines(const QString& name, const QString& plainText, bool forHTML);

    // The portrait, file form only: a bare line end, then the base64 text.
    void picture(const QString& base64Text);

    // A further layout text node on the root: a line end and that many blanks (a file
    // that sets an element apart from its neighbours).
    void lineBreak(int blanks);

    // Closes the root with a line end and that many blanks, and hands the document over.
    xml::DocPtr finish(int closingBlanks = 0);

private:
    xml::DocPtr doc;
    xml::XmlNode rootNode;
};

// The text a character file holds for the document: the root and what precedes it, as
// written, without a declaration. Characters that XML cannot carry (control characters
// other than tab and line ends, U+FFFE, U+FFFF) are left out, so a pasted control
// character can never make a saved character unreadable.
QByteArray documentText(const xml::XmlDocument& doc);

// ---- Reading

// How a branch decides whether an element is worth reading.
enum class Entry {
    Text,    // at least one child, the first present: plain text, virtue/vice, picture
    Styled,  // the same test; the "styled" attribute then picks runs or plain text
    Rows,    // a fixed group: at least as many children as the sheet has rows
    List,    // at least one child, every child read
    Value,   // whatever its children: read from its `value` attribute alone
    Always,  // read for its attributes, with or without children
};

struct Branch {
    QString name;  // element name, compared ignoring case
    Entry entry = Entry::Text;
    int rows = 0;  // Entry::Rows only
    std::function<void(const xml::XmlNode& element)> read;
};

bool enters(const Branch& branch, const xml::XmlNode& element);

// Whether an element has the shape its branch reads, beyond the entry test: text first for
// a text element (or a styled one flagged styled), element children for a group or list, a
// `value` attribute for a rating. A rules file's `clan` (children, no text) or
// `bloodpotency` (a level, no value) carries a known name but nothing a sheet can show.
bool recognises(const Branch& branch, const xml::XmlNode& element);
// A document a reader takes as a character: its root is `wod_ulm`, or its root has a child
// that a branch recognises. Anything else (a rules file, the preferences file) is not one,
// and no sheet may be opened on it and bound to it.
bool isCharacterDocument(const xml::XmlNode& root, const QList<Branch>& branches);

// Walks the root's child elements in document order and hands each to the first branch of
// its name whose entry test it passes; unknown names and failing tests are skipped
// silently. An XmlException from a branch ends the walk and passes to the caller.
void walk(const xml::XmlNode& root, const QList<Branch>& branches);

// What a styled element holds for its field.
struct StyledContent {
    enum Kind { Nothing, Runs, Plain };
    Kind kind = Nothing;
    QList<xml::XmlNode> runs;  // Runs: the `sr` elements of every element of that name
    QString text;              // Plain: the first child's value
};
// With styled="True" (any case) the runs are gathered from the whole document under the
// branch's own name, matched exactly; no run leaves the field as it was.
StyledContent readStyled(const xml::XmlDocument& doc, const xml::XmlNode& element, const QString& name);

// The rows of a weapon or armor table, one per child in document order. A child with any
// non-empty cell is a row, also when its name cell is empty; a child with none adds nothing.
QList<QStringList> readTable(const xml::XmlNode& list, const QStringList& columns);

// The portrait's bytes from its base64 text; line breaks and other stray characters are skipped.
QByteArray decodePictureText(const QString& base64Text);

// ---- Sections of the common skeleton: the full sheets' files carry these the same way.
// Ratings come and go as arrays of the sheet; reading never writes past an array's end.

// `attributes`: `mentalattributes` (intelligence, wits, resolve), `physicalattributes`
// (strength, dexterity, stamina), `socialattributes` (presence, manipulation, composure).
void writeAttributes(Writer& w, std::span<const int> mental, std::span<const int> physical, std::span<const int> social);
// The three groups by position, whatever their names (the entry rule asks for three).
void readAttributes(const xml::XmlNode& element, std::span<int> mental, std::span<int> physical, std::span<int> social);

// `skills`: 8 `mentalskill`, 8 `physicalskill`, 8 `socialskill`, each with its rating
// `value` and its specialties as text. specialty(group, row) gives a row's text.
using SkillText = std::function<QString(int group, int row)>;
void writeSkills(Writer& w, std::span<const int> mental, std::span<const int> physical, std::span<const int> social,
                 const SkillText& specialty);
// Children 0 to 23 by position; setSpecialty runs only for a child with content.
using SetSkillText = std::function<void(int group, int row, const QString& text)>;
void readSkills(const xml::XmlNode& element, std::span<int> mental, std::span<int> physical, std::span<int> social,
                const SetSkillText& setSpecialty);

// A track: the container's `value` and one child per box with one attribute, for instance
// `health` with `healthbox damage` or `willpower` with `willpowerspent value`.
void writeTrack(Writer& w, const QString& name, int value, const QString& boxName, const QString& boxAttribute,
                const QStringList& boxes);
void writeHealth(Writer& w, int health, std::span<const int> damage, int boxes);
void readHealth(const xml::XmlNode& element, int& health, std::span<int> damage, int boxes);
void writeWillpower(Writer& w, int willpower, std::span<const bool> spent, int boxes);
void readWillpower(const xml::XmlNode& element, int& willpower, std::span<bool> spent, int boxes);

// The morality ladder (`morality`, `humanity`, `clarity`...): its `value` and one
// `derangement` per level from level 1 up.
void writeLadder(Writer& w, const QString& name, int value, const QStringList& derangements);
// setDerangement(level) runs only for a child with content; levels count from 1.
void readLadder(const xml::XmlNode& element, int& value, int levels,
                const std::function<void(int level, const QString& text)>& setDerangement);

// A pool of boxes that are spent or free (`vitae` with `vitaespent`, `glamour` with
// `glamourspent`...): no attribute of its own, its boxes carry `checked` and follow one
// another on the line of the start tag, then the closing line.
void writePool(Writer& w, const QString& name, const QString& boxName, std::span<const bool> spent, int boxes);
// Boxes by position, up to `boxes` and the array's end.
void readPool(const xml::XmlNode& element, std::span<bool> spent, int boxes);

// A rating carried by its `value` attribute alone, without children (`bloodpotency`).
void writeRating(Writer& w, const QString& name, int value);
int readRating(const xml::XmlNode& element);

// Merit and power rows: `name` and `value` of each child by position, up to the smaller of
// `rows` and the children present.
void readRatedRows(const xml::XmlNode& element, std::span<int> values, int rows,
                   const std::function<void(int row, const QString& name)>& setName);

// ---- Names

// The stylesheet of each line, by the document's `type` (ignoring case); empty when none.
QString stylesheetForType(const QString& type);

// The file name a save dialog proposes for a character: the name, then the extension
// (".xml", ".html"). The dialog reads a double quote as the start of a quoted file name, so
// quotes become single quotes; path separators become "-"; leading dots and blanks go, so
// the file is neither hidden nor elsewhere. No name left: "Untitled". A name too long for a
// file name is shortened.
QString defaultFileName(const QString& characterName, const QString& extension);

}  // namespace charfile
