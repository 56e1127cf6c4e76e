/*
 * Reads prerequisite and cost strings from merit records, tests them against a sheet's traits and
 * words them as hover text. Text is cut in stages, from Prerequisite to PrereqPart to PrereqItem,
 * and the test and the hover line both use that parsed form, so a change in parsing affects both.
 * checkDotPress combines the prerequisite test, the cost list and the toggle rule into one answer.
 * The functions change neither the sheet nor the document; callers apply the results.
 */
#include "sheets/common/core/Prerequisites.h"

#include <algorithm>
#include <cmath>

namespace sheets {

namespace {

const QChar kBullet(0x2022);

// A value of a rules file only ever shows a handful of dots; a typing slip such as "1e9"
// must not build a line of a billion bullets.
constexpr int kMaxBullets = 100;

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString bullets(double value, QChar bullet = kBullet)
{
    // Written as a negation so that NaN, for which each comparison is false, also gives no
    // bullets.
    if (!(value >= 1))
        return {};
    // The limit is tested before the cast because converting a double too large for int is
    // undefined. Fractions round down: 2.7 shows two bullets.
    const int count = value >= kMaxBullets ? kMaxBullets : static_cast<int>(std::floor(value));
    return QString(count, bullet);
}

// Attributes: only the first label of the name counts. An item whose name matches no
// label sets no requirement, so it cannot fail an all-of list nor meet an any-of list.
const RatedTrait* firstNamed(const QList<RatedTrait>& traits, const QString& name)
{
    for (const RatedTrait& t : traits)
        if (sameName(t.name, name))
            return &t;
    return nullptr;
}

bool attributesMet(const PrereqPart& part, const QList<RatedTrait>& attributes)
{
    switch (part.form) {
    case PrereqPart::Form::Empty:
        return true;
    case PrereqPart::Form::AllOf:
        for (const PrereqItem& item : part.items) {
            // A trailing ";" leaves an item without a name; it becomes a null trait here and is
            // passed over, rather than matching a caption that happens to be empty.
            const RatedTrait* t = item.name.isEmpty() ? nullptr : firstNamed(attributes, item.name);
            if (t && t->rating < item.value)
                return false;
        }
        return true;
    case PrereqPart::Form::AnyOf:
        for (const PrereqItem& item : part.items) {
            const RatedTrait* t = item.name.isEmpty() ? nullptr : firstNamed(attributes, item.name);
            if (t && t->rating >= item.value)
                return true;
        }
        return false;
    }
    return false;
}

// Skills: every caption of the name counts (captions are unique on a sheet, but a line
// could rename one); unmatched names set no requirement, as for attributes.
bool skillsMet(const PrereqPart& part, const QList<RatedTrait>& skills)
{
    switch (part.form) {
    case PrereqPart::Form::Empty:
        return true;
    case PrereqPart::Form::AllOf:
        for (const PrereqItem& item : part.items)
            for (const RatedTrait& t : skills)
                if (!item.name.isEmpty() && sameName(t.name, item.name) && t.rating < item.value)
                    return false;
        return true;
    case PrereqPart::Form::AnyOf:
        for (const PrereqItem& item : part.items)
            for (const RatedTrait& t : skills)
                if (!item.name.isEmpty() && sameName(t.name, item.name) && t.rating >= item.value)
                    return true;
        return false;
    }
    return false;
}

// Merits: a named merit that no row holds fails an all-of list whatever its value; when
// several rows hold it, each must reach the value (one suffices in an any-of list). An
// empty item (a doubled or trailing separator) names nothing and asks for nothing.
bool meritsMet(const PrereqPart& part, const QList<RatedTrait>& rows)
{
    switch (part.form) {
    case PrereqPart::Form::Empty:
        return true;
    case PrereqPart::Form::AllOf:
        for (const PrereqItem& item : part.items) {
            if (item.name.isEmpty())
                continue;
            // Tracks whether some row has the name at all, because an absent merit has to fail
            // even when the item asks for 0 dots.
            bool found = false;
            for (const RatedTrait& row : rows) {
                if (!sameName(row.name, item.name))
                    continue;
                found = true;
                if (row.rating < item.value)
                    return false;
            }
            if (!found)
                return false;
        }
        return true;
    case PrereqPart::Form::AnyOf:
        for (const PrereqItem& item : part.items)
            for (const RatedTrait& row : rows)
                if (!item.name.isEmpty() && sameName(row.name, item.name) && row.rating >= item.value)
                    return true;
        return false;
    }
    return false;
}

bool specialtyMet(const QString& specialty, const QStringList& specialties)
{
    // "()" names no specialty and so asks for none.
    if (specialty.isEmpty())
        return true;
    // A partial match is enough: a requirement of "cars" is met by a field reading "Sports Cars".
    return std::any_of(specialties.begin(), specialties.end(),
                       [&](const QString& s) { return s.contains(specialty, Qt::CaseInsensitive); });
}

// The items of a part, each followed by its joiner; the last joiner becomes ", ".
void appendHoverPart(QString& text, const PrereqPart& part, QChar bullet)
{
    if (part.form == PrereqPart::Form::Empty)
        return;
    // With any-of items the line reads "•••Strength or ••Stamina, ". The closing ", " is the same
    // for both forms, so the next part can follow directly and the caller can cut a fixed two
    // characters.
    const QString joiner = part.form == PrereqPart::Form::AnyOf ? QStringLiteral(" or ") : QStringLiteral(", ");
    for (const PrereqItem& item : part.items)
        text += bullets(item.value, bullet) + item.name + joiner;
    text.chop(joiner.size());
    text += QStringLiteral(", ");
}

}  // namespace

MeritRecord MeritRecord::fromNode(const xml::XmlNode& merit)
{
    MeritRecord r;
    r.name = merit.attribute(QStringLiteral("name"));
    r.type = merit.attribute(QStringLiteral("type"));
    r.prerequisite = merit.attribute(QStringLiteral("prerequisite"));
    r.cost = merit.attribute(QStringLiteral("cost"));
    r.roll = merit.attribute(QStringLiteral("roll"));
    r.primary = merit.attribute(QStringLiteral("primary"));
    // Tells an element without children from one whose first child has empty text, which members
    // alone cannot do. appendPowerMenu uses it to leave out collections.
    r.hasContent = !merit.firstChild().isNull();
    r.members = merit.firstChildValue();
    return r;
}

std::optional<MeritRecord> findMeritRecord(const xml::XmlDocument& doc, const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const xml::XmlNode found = doc.first(QStringLiteral("//merit[@name=$name]"), {{QStringLiteral("name"), name}});
    if (!found)
        return std::nullopt;
    return MeritRecord::fromNode(found);
}

std::optional<MeritRecord> findMeritContainedIn(const xml::XmlDocument& doc, const QString& rowText)
{
    if (rowText.isEmpty())
        return std::nullopt;
    // Later matches overwrite earlier ones. If nothing matches, last stays empty and
    // findMeritRecord returns no record for it.
    QString last;
    for (const xml::XmlNode& merit : doc.xql(QStringLiteral("//merit"))) {
        // A nameless record would be "contained" in every text.
        const QString name = merit.attribute(QStringLiteral("name"));
        if (!name.isEmpty() && rowText.contains(name, Qt::CaseInsensitive))
            last = name;
    }
    return findMeritRecord(doc, last);
}

QString field(const QString& text, QChar sep, int k)
{
    // section counts negative indices from the end, so without this check k = 0 would return the
    // last field.
    if (k < 1)
        return {};
    return text.section(sep, k - 1, k - 1);
}

double ruleNumber(QStringView text) { return xml::val(text); }

PrereqPart PrereqPart::parse(const QString& partText)
{
    PrereqPart part;
    part.text = partText;
    if (partText.isEmpty())
        return part;
    QChar sep = u';';
    part.form = Form::AllOf;
    // One "|" anywhere makes the whole part an any-of list, and ";" then no longer separates.
    // "A,1;B,2|C,3" gives two items: A with the value text "1;B", read as 1, and C with 3.
    if (partText.contains(u'|')) {
        sep = u'|';
        part.form = Form::AnyOf;
    }
    for (const QString& itemText : partText.split(sep)) {
        PrereqItem item;
        item.name = field(itemText, u',', 1);
        item.valueText = field(itemText, u',', 2);
        item.value = ruleNumber(item.valueText);
        part.items.append(item);
    }
    return part;
}

// "Strength,3/Crafts,2 (Cars)/Allies,1" gives one item in each part and the specialty "Cars". The
// skill's value text is "2 (Cars)", which still reads as 2 because only the leading number counts.
// Absent parts stay Empty, and text after a third "/" is ignored.
Prerequisite Prerequisite::parse(const QString& text)
{
    Prerequisite p;
    p.attributes = PrereqPart::parse(field(text, u'/', 1));
    p.skills = PrereqPart::parse(field(text, u'/', 2));
    p.merits = PrereqPart::parse(field(text, u'/', 3));
    if (p.skills.text.contains(u'(')) {
        p.needsSpecialty = true;
        // Takes what lies between the first "(" and the next ")" or "(", so a skills part yields
        // one specialty at most.
        p.specialty = field(field(p.skills.text, u'(', 2), u')', 1);
    }
    return p;
}

bool Prerequisite::isEmpty() const
{
    // The specialty needs no check of its own: it comes from the skills text, which is then not
    // empty.
    return attributes.form == PrereqPart::Form::Empty && skills.form == PrereqPart::Form::Empty
           && merits.form == PrereqPart::Form::Empty;
}

bool Prerequisite::isMetBy(const SheetTraits& sheet) const
{
    // The specialty is a condition beside the skills list, so it is required even when that list
    // is any-of and another skill has met it.
    return attributesMet(attributes, sheet.attributes) && skillsMet(skills, sheet.skills)
           && (!needsSpecialty || specialtyMet(specialty, sheet.specialties)) && meritsMet(merits, sheet.meritRows);
}

bool costAllows(const QString& cost, int n, int currentRating)
{
    if (cost.isEmpty())
        return true;
    // On a row rated 2 or more, pressing the first dot means clearing it. With cost "3" and rating
    // 3, dot 1 is accepted here although 1 is not listed, and pressedRating then gives 0.
    if (n == 1 && currentRating >= 2)
        return true;
    const QStringList allowed = cost.split(u',');
    // Entries are compared as numbers, so " 3" and "3" may be treated alike, while an unreadable
    // entry reads as 0 and matches no dot from 1 upward.
    return std::any_of(allowed.begin(), allowed.end(), [n](const QString& f) { return ruleNumber(f) == n; });
}

int pressedRating(int n, int currentRating) { return (n == 1 && currentRating >= 1) ? 0 : n; }

std::optional<int> checkDotPress(const std::optional<MeritRecord>& record, const SheetTraits& sheet, int currentRating,
                                 int n)
{
    // Both tests also apply to a press that would clear the row, since the new rating is worked
    // out only afterwards.
    if (record) {
        if (!record->prerequisite.isEmpty() && !Prerequisite::parse(record->prerequisite).isMetBy(sheet))
            return std::nullopt;
        if (!costAllows(record->cost, n, currentRating))
            return std::nullopt;
    }
    return pressedRating(n, currentRating);
}

QString prerequisiteHoverText(const MeritRecord& record, HoverRow row, const QString& rowText, QChar bullet)
{
    // The row's text survives only when the record has no prerequisites; otherwise the assignment
    // below replaces it.
    QString text = row == HoverRow::Merit ? rowText : QString();
    const Prerequisite p = Prerequisite::parse(record.prerequisite);
    if (!p.isEmpty()) {
        text = QStringLiteral("Prerequisites: ");
        appendHoverPart(text, p.attributes, bullet);
        appendHoverPart(text, p.skills, bullet);
        appendHoverPart(text, p.merits, bullet);
        // At least one part is not empty here, so the text is sure to end in the ", " that
        // appendHoverPart leaves; it gives way to ". ".
        text.chop(2);
        text += QStringLiteral(". ");
    }
    if (!record.cost.isEmpty()) {
        // Cost "1,3" shows as "(•,•••)". An entry below 1 leaves an empty place between the
        // commas.
        QStringList dots;
        for (const QString& f : record.cost.split(u','))
            dots.append(bullets(ruleNumber(f), bullet));
        text += (row == HoverRow::Merit ? QStringLiteral(" (") : QStringLiteral("(")) + dots.join(u',') + u')';
    }
    if (!record.roll.isEmpty())
        text += u'\n' + record.roll;
    return text;
}

std::optional<QString> meritRowHoverText(const xml::XmlDocument& doc, const QString& rowText)
{
    // A merit row may hold more than the merit's name, so the lookup is by containment;
    // powerRowHoverText needs the exact name.
    const std::optional<MeritRecord> record = findMeritContainedIn(doc, rowText);
    if (!record)
        return std::nullopt;
    return prerequisiteHoverText(*record, HoverRow::Merit, rowText);
}

std::optional<QString> powerRowHoverText(const xml::XmlDocument& doc, const QString& rowText)
{
    const std::optional<MeritRecord> record = findMeritRecord(doc, rowText);
    if (!record)
        return std::nullopt;
    return prerequisiteHoverText(*record, HoverRow::Power, rowText);
}

}  // namespace sheets
