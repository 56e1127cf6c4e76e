#pragma once

// Merit records and their prerequisite strings, shared by every sheet and the wizard.
//
// A prerequisite string reads "attributes/skills/merits". A part holding "|" is a list of
// which any one item suffices; any other part is a list cut at ";" whose every item is
// needed. An item is "Name,Dots". The skills part may also ask for a specialty in
// parentheses. Every part, and the specialty, must be met for the merit to be rated.
//
// Nothing here knows a window: a sheet hands over what it shows (captions, ratings,
// specialty texts, merit and power rows) and the rules document to look in.

#include "platform/core/Xml.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sheets {

// A trait as a sheet shows it: a label's caption, or a row's name text, with its rating.
struct RatedTrait {
    QString name;
    int rating = 0;
};

// What a sheet offers a prerequisite test, read at the moment of the click.
struct SheetTraits {
    QList<RatedTrait> attributes;  // attribute captions with ratings, in sheet order
    QList<RatedTrait> skills;      // skill captions with ratings
    QStringList specialties;       // the texts of every specialty field
    QList<RatedTrait> meritRows;   // rows that can meet a merit requirement (a power check adds its power rows)
};

// One `merit` element of a merit document; an absent attribute reads as empty text.
struct MeritRecord {
    QString name;
    QString type;
    QString prerequisite;
    QString cost;
    QString roll;
    QString primary;        // collections only: their primary merit
    QString members;        // collections only: the text of the first child node, names cut at ","
    bool hasContent = false;  // the element has at least one child node

    static MeritRecord fromNode(const xml::XmlNode& merit);
};

// The record of a row: the first `merit` element anywhere whose name equals the text
// exactly. The text is compared as a value; an empty text names no record. May throw
// xml::XmlException.
std::optional<MeritRecord> findMeritRecord(const xml::XmlDocument& doc, const QString& name);

// The record a merit row's hover shows: the last merit, in document order, whose name the
// row's text contains (ignoring case), then the first element of that name.
std::optional<MeritRecord> findMeritContainedIn(const xml::XmlDocument& doc, const QString& rowText);

// Field k (from 1) of text cut at sep; never trimmed, empty beyond the last.
QString field(const QString& text, QChar sep, int k);

// How every number of a prerequisite or cost list is read (values, dots, hover bullets):
// the leading decimal number of the text, else 0.
double ruleNumber(QStringView text);

struct PrereqItem {
    QString name;       // field 1 at ","
    QString valueText;  // field 2 at ","
    double value = 0;   // valueText read as a number
};

struct PrereqPart {
    enum class Form { Empty, AllOf, AnyOf };
    Form form = Form::Empty;
    QString text;
    QList<PrereqItem> items;

    static PrereqPart parse(const QString& partText);
};

struct Prerequisite {
    PrereqPart attributes;
    PrereqPart skills;
    PrereqPart merits;
    bool needsSpecialty = false;
    QString specialty;

    static Prerequisite parse(const QString& text);
    bool isEmpty() const;
    bool isMetBy(const SheetTraits& sheet) const;
};

// The cost list allows dot n for a merit now rated currentRating: an empty list allows
// every rating; the first dot is allowed as well once the merit is rated 2 or more.
bool costAllows(const QString& cost, int n, int currentRating);

// What a press on dot n (from 1) of a merit or power row asks for: a rated row's first
// dot clears it, any other dot sets that rating.
int pressedRating(int n, int currentRating);

// The whole test of a press on dot n of a merit or power row: the new rating, or nothing
// when the press is refused (the sheet then changes nothing and says nothing). A row
// without a record is rated without any test.
std::optional<int> checkDotPress(const std::optional<MeritRecord>& record, const SheetTraits& sheet, int currentRating,
                                 int n);

// How the hover text of a row begins and where its allowed dots open.
enum class HoverRow {
    Merit,  // starts with the row's text; allowed dots after " ("
    Power,  // starts empty; allowed dots after "("
};

// The hover line for a record: its prerequisites with bullets, allowed dots and roll.
// The sheets draw each dot as a small bullet (U+2022); the wizard a black circle (U+25CF).
QString prerequisiteHoverText(const MeritRecord& record, HoverRow row, const QString& rowText,
                              QChar bullet = QChar(0x2022));

// The hover line of a merit row or power row, or nothing when the row names no merit (the
// sheet then leaves its hover line as it was). May throw xml::XmlException.
std::optional<QString> meritRowHoverText(const xml::XmlDocument& doc, const QString& rowText);
std::optional<QString> powerRowHoverText(const xml::XmlDocument& doc, const QString& rowText);

}  // namespace sheets
