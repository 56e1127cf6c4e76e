#pragma once

// A line's character file as a table: one row per element, in the order it is written.
// Plain and styled fields need only their element and control names; everything else is a
// section with its own writer and reader. The same table drives the writer and the reader,
// so the two cannot drift apart. The sections every line's file holds in the same shape are
// here too, as templates over the sheet class (each line keeps its own trait arrays).

#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace sheets::file {

enum class RowKind {
    Text,             // plain text of a field (a popup's chosen row, a combo box's edit text)
    Popup,            // written as text, read by choosing the popup's row
    Styled,           // styled field: runs in the file, one p per line for export
    PlainThenStyled,  // the same, read as plain text first
    Section,          // written and read by its own functions
};

template <class Sheet> struct ElementRow {
    const char* name;
    const char* control;
    RowKind kind;
    void (*write)(Sheet&, charfile::Writer&, bool forHTML) = nullptr;
    charfile::Branch (*read)(Sheet&, const xml::XmlDocument&) = nullptr;
};

template <class Sheet, std::size_t N>
QList<charfile::Branch> branches(Sheet& sheet, const xml::XmlDocument& doc, const ElementRow<Sheet> (&table)[N])
{
    QList<charfile::Branch> result;
    for (const ElementRow<Sheet>& e : table) {
        const QString name = QLatin1String(e.name);
        switch (e.kind) {
        case RowKind::Text:
            result << textBranch(sheet, name, QLatin1String(e.control));
            break;
        case RowKind::Popup:
            result << popupBranch(sheet, name, QLatin1String(e.control));
            break;
        case RowKind::Styled:
            result << styledBranch(sheet, doc, name, QLatin1String(e.control));
            break;
        case RowKind::PlainThenStyled:
            result << plainThenStyledBranch(sheet, doc, name, QLatin1String(e.control));
            break;
        case RowKind::Section:
            result << e.read(sheet, doc);
            break;
        }
    }
    return result;
}

template <class Sheet, std::size_t N>
void write(charfile::Writer& w, Sheet& sheet, bool forHTML, const ElementRow<Sheet> (&table)[N])
{
    for (const ElementRow<Sheet>& e : table) {
        switch (e.kind) {
        case RowKind::Text:
        case RowKind::Popup:
            writeText(w, sheet, QLatin1String(e.name), QLatin1String(e.control));
            break;
        case RowKind::Styled:
        case RowKind::PlainThenStyled:
            writeStyled(w, sheet, forHTML, QLatin1String(e.name), QLatin1String(e.control));
            break;
        case RowKind::Section:
            e.write(sheet, w, forHTML);
            break;
        }
    }
}

// The whole document under `root`. An XML error is shown over the sheet and no document
// is returned, so nothing half-written reaches a file or a page.
template <class Sheet, std::size_t N>
xml::DocPtr exportDocument(Sheet& sheet, const QString& root, bool forHTML, const ElementRow<Sheet> (&table)[N])
{
    try {
        charfile::Writer w(root);
        write(w, sheet, forHTML, table);
        return w.finish();
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), &sheet);
        return {};
    }
}

// ---- Helpers for a line's own sections

inline QStringList rowTexts(const SheetWindow& sheet, const char* control, int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts << text(sheet, QLatin1String(control), i);
    return texts;
}

template <class Array> QList<int> rowValues(const Array& values, int count)
{
    return QList<int>(values.begin(), values.begin() + count);
}

// ---- Sections in the same shape in every line's file

inline constexpr int kSkillRows = 24;
inline constexpr int kHealthBoxes = 15;
inline constexpr int kWillpowerBoxes = 20;
// The creation wizard writes ten willpower boxes; ten or more are read.
inline constexpr int kWillpowerEntry = 10;
inline const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

template <class Sheet> void writeAttributes(Sheet& s, charfile::Writer& w, bool)
{
    charfile::writeAttributes(w, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
}
template <class Sheet> charfile::Branch readAttributes(Sheet& s, const xml::XmlDocument&)
{
    return {QStringLiteral("attributes"), charfile::Entry::Rows, 3, [&s](const xml::XmlNode& e) {
                charfile::readAttributes(e, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
            }};
}

template <class Sheet> void writeSkills(Sheet& s, charfile::Writer& w, bool)
{
    charfile::writeSkills(w, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                          [&s](int group, int row) { return text(s, QLatin1String(kSkillFields[group]), row); });
}
template <class Sheet> charfile::Branch readSkills(Sheet& s, const xml::XmlDocument&)
{
    return {QStringLiteral("skills"), charfile::Entry::Rows, kSkillRows, [&s](const xml::XmlNode& e) {
                charfile::readSkills(e, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                                     [&s](int group, int row, const QString& t) {
                                         setText(s, QLatin1String(kSkillFields[group]), row, t);
                                     });
            }};
}

template <class Sheet, int Rows> void writeMerits(Sheet& s, charfile::Writer& w, bool)
{
    w.ratedRows(QStringLiteral("merits"), QStringLiteral("merit"), rowTexts(s, "MeritField", 0, Rows),
                rowValues(s.chMerits, Rows));
}
// Merits are read up to the smaller of the rows and the children. A line whose older files
// hold fewer merit rows asks for EntryRows of them before the element counts as merits;
// EntryRows 0 takes any list.
template <class Sheet, int Rows, int EntryRows = 0> charfile::Branch readMerits(Sheet& s, const xml::XmlDocument&)
{
    const charfile::Entry entry = EntryRows == 0 ? charfile::Entry::List : charfile::Entry::Rows;
    return {QStringLiteral("merits"), entry, EntryRows, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chMerits, Rows, [&s](int row, const QString& name) {
                    setText(s, QStringLiteral("MeritField"), row, name);
                });
            }};
}

template <class Sheet> void writeHealth(Sheet& s, charfile::Writer& w, bool)
{
    charfile::writeHealth(w, s.chHealth, s.chHealthDamage, kHealthBoxes);
}
template <class Sheet> charfile::Branch readHealth(Sheet& s, const xml::XmlDocument&)
{
    return {QStringLiteral("health"), charfile::Entry::Rows, kHealthBoxes,
            [&s](const xml::XmlNode& e) { charfile::readHealth(e, s.chHealth, s.chHealthDamage, kHealthBoxes); }};
}

template <class Sheet> void writeWillpower(Sheet& s, charfile::Writer& w, bool)
{
    charfile::writeWillpower(w, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
}
template <class Sheet> charfile::Branch readWillpower(Sheet& s, const xml::XmlDocument&)
{
    return {QStringLiteral("willpower"), charfile::Entry::Rows, kWillpowerEntry, [&s](const xml::XmlNode& e) {
                charfile::readWillpower(e, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
            }};
}

template <class Sheet> void writeWeapons(Sheet& s, charfile::Writer& w, bool)
{
    writeTable(w, s, QStringLiteral("weapons"), QStringLiteral("weapon"), QStringLiteral("WeaponsList"),
               charfile::weaponColumns());
}
template <class Sheet> charfile::Branch readWeapons(Sheet& s, const xml::XmlDocument&)
{
    return tableBranch(s, QStringLiteral("weapons"), QStringLiteral("WeaponsList"), charfile::weaponColumns());
}

template <class Sheet> void writeArmor(Sheet& s, charfile::Writer& w, bool)
{
    writeTable(w, s, QStringLiteral("armorlist"), QStringLiteral("armor"), QStringLiteral("ArmorList"),
               charfile::armorColumns());
}
template <class Sheet> charfile::Branch readArmor(Sheet& s, const xml::XmlDocument&)
{
    return tableBranch(s, QStringLiteral("armorlist"), QStringLiteral("ArmorList"), charfile::armorColumns());
}

template <class Sheet> void writePicture(Sheet& s, charfile::Writer& w, bool forHTML)
{
    writePicture(w, s.chPic, forHTML);
}
template <class Sheet> charfile::Branch readPicture(Sheet& s, const xml::XmlDocument&)
{
    return {QStringLiteral("picture"), charfile::Entry::Text, 0, [&s](const xml::XmlNode& e) {
                s.chPic = readPicture(e);
                s.DisplayImage();
            }};
}

}  // namespace sheets::file
