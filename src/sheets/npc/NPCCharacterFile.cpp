// The NPC character file: NPCSheetWindow::ExportXML writes it, App::LoadCreature reads it.
// It is smaller than the full sheets' skeleton: skills, merits and powers are styled text,
// `attributes` leads with the general-categories flag, the tracks always carry 25, 20 and
// 25 boxes, and the file sets its styled elements and its end apart with extra line breaks.

#include "sheets/npc/NPCSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

#include <QCheckBox>
#include <QStringList>

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

// Saves and loads one NPC through the window's own fields. Saving walks the sheet in a fixed
// order, taking texts from named controls and ratings from the ch members, and hands back a
// finished document. Loading turns the same element names into a list of branches, each pairing a
// name and an entry condition with a handler that fills the sheet, and gives that list to the
// shared reader. The two directions share element and control names but not their tables, so a
// trait added to one needs a matching entry in the other.
constexpr int kHealthBoxes = 25;
constexpr int kWillpowerBoxes = 20;
constexpr int kSpendableBoxes = 25;
// A track holding fewer children than this is not read at all.
constexpr int kTrackEntry = 19;
// Passed to lineBreak after a styled element and to finish at the document's end, so both gaps
// stay equal.
constexpr int kBlanks = 5;

// Ties an XML element to the control holding its text. The loader alone walks these pairs;
// ExportXML spells out its own calls, with other elements in between.
struct Pair {
    const char* element;
    const char* control;
};

// Virtue and vice are absent because they are popups and get popupBranch instead, although
// ExportXML writes them with the same text call as these.
constexpr Pair kTextElements[] = {
    {"name", "NameField"},     {"chronicle", "ChronicleField"}, {"concept", "ConceptField"},
    {"size", "SizeField"},     {"defense", "DefenseField"},     {"initiative", "InitiativeModField"},
    {"speed", "SpeedField"},   {"armor", "ArmorField"},
};

constexpr Pair kStyledElements[] = {
    {"skills", "SkillsField"}, {"merits", "MeritsField"}, {"powers", "PowersField"}, {"notes", "NotesField"}};

// Takes each byte as one Latin-1 character, so names given to it must stay within ASCII or
// Latin-1; multi-byte UTF-8 would turn into other characters.
QString L(const char* text) { return QLatin1String(text); }

// Writes a rating with its row of marks. A null nameAttr leaves the name attribute out, as for
// willpower, while an empty but non-null string still writes one. `spent` must hold at least
// `boxes` entries, since the index is unchecked.
void writeSpent(charfile::Writer& w, const QString& name, const QString& nameAttr, int value, const QString& boxName,
                std::span<const bool> spent, int boxes)
{
    xml::XmlNode container = w.open(name);
    if (!nameAttr.isNull())
        container.setAttribute(QStringLiteral("name"), nameAttr);
    container.setAttribute(QStringLiteral("value"), charfile::number(value));
    // Every box is written whatever the rating: a willpower of 3 still gives 20 children. Writing
    // just the 3 rated ones would fall below kTrackEntry, and the loader would pass over the whole
    // element.
    for (int i = 0; i < boxes; ++i)
        w.child(container, boxName).setAttribute(QStringLiteral("value"), charfile::flag(spent[static_cast<std::size_t>(i)]));
    w.close(container);
}

}  // namespace

// Returns a null document when an XmlException is raised, after showing its text, so the caller
// has to test the result. forHTML reaches the styled fields and the picture; the plain texts and
// the tracks do not depend on it.
xml::DocPtr NPCSheetWindow::ExportXML(bool forHTML)
{
    const auto text = [this](charfile::Writer& w, const char* element, const char* control) {
        file::writeText(w, *this, L(element), L(control));
    };
    const auto styled = [this, forHTML](charfile::Writer& w, const char* element, const char* control) {
        file::writeStyled(w, *this, forHTML, L(element), L(control));
    };
    try {
        charfile::Writer w(QStringLiteral("NPC"));
        text(w, "name", "NameField");
        text(w, "chronicle", "ChronicleField");
        text(w, "concept", "ConceptField");
        text(w, "virtue", "VirtuePopup");
        text(w, "vice", "VicePopup");

        xml::XmlNode attributes = w.open(QStringLiteral("attributes"));
        const auto* general = findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"));
        // Written for both states, and as N when the check box is not found, because the loader
        // expects the flag as child 0 and the groups as children 1 to 3.
        w.child(attributes, QStringLiteral("usegeneral"))
            .setAttribute(QStringLiteral("value"), general && general->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
        const auto group = [&](const char* name, const std::array<int, 4>& cells, const char* a, const char* b, const char* c) {
            xml::XmlNode g = w.child(attributes, L(name));
            g.setAttribute(L(a), charfile::number(cells[0]));
            g.setAttribute(L(b), charfile::number(cells[1]));
            g.setAttribute(L(c), charfile::number(cells[2]));
        };
        // The cells are written as they stand, also under general categories. If the check box has
        // folded Intelligence 3, Strength 4 and Presence 1, their mean of 8 / 3 rounds to 3, and
        // the file gets intelligence 3, strength 0 and presence 0.
        group("mentalattributes", chMentalAttributes, "intelligence", "wits", "resolve");
        group("physicalattributes", chPhysicalAttributes, "strength", "dexterity", "stamina");
        group("socialattributes", chSocialAttributes, "presence", "manipulation", "composure");
        w.close(attributes);

        // Each element after a styled one stands a line further down.
        styled(w, "skills", "SkillsField");
        w.lineBreak(kBlanks);
        styled(w, "merits", "MeritsField");
        w.lineBreak(kBlanks);
        styled(w, "powers", "PowersField");
        w.lineBreak(kBlanks);

        xml::XmlNode morality = w.open(QStringLiteral("morality"));
        morality.setAttribute(QStringLiteral("value"), file::text(*this, QStringLiteral("MoralityField")));
        w.close(morality);

        charfile::writeHealth(w, chHealth, std::span<const int>(chHealthDamage).first(kHealthBoxes), kHealthBoxes);
        writeSpent(w, QStringLiteral("willpower"), QString(), chWillpower, QStringLiteral("willpowerspent"),
                   chWillpowerSpent, kWillpowerBoxes);
        xml::XmlNode sa = w.open(QStringLiteral("saability"));
        sa.setAttribute(QStringLiteral("name"), file::text(*this, QStringLiteral("SAField")));
        sa.setAttribute(QStringLiteral("value"), charfile::number(chSAAbility));
        writeSpent(w, QStringLiteral("spendabletraits"), file::text(*this, QStringLiteral("STField")), chSpendableTraits,
                   QStringLiteral("spendabletraitsspent"), chSpendableTraitsSpent, kSpendableBoxes);

        text(w, "size", "SizeField");
        text(w, "defense", "DefenseField");
        text(w, "initiative", "InitiativeModField");
        text(w, "speed", "SpeedField");
        text(w, "armor", "ArmorField");
        styled(w, "notes", "NotesField");
        w.lineBreak(kBlanks);
        file::writePicture(w, chPic, forHTML);
        return w.finish(kBlanks);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return {};
    }
}

namespace {

// The handlers hold `sheet` by reference, so the list must be used while the window still exists.
QList<Branch> npcBranches(NPCSheetWindow& sheet, const xml::XmlDocument& doc)
{
    QList<Branch> branches;
    for (const Pair& p : kTextElements)
        branches << file::textBranch(sheet, L(p.element), L(p.control));
    branches << file::popupBranch(sheet, QStringLiteral("virtue"), QStringLiteral("VirtuePopup"))
             << file::popupBranch(sheet, QStringLiteral("vice"), QStringLiteral("VicePopup"));
    for (const Pair& p : kStyledElements)
        branches << file::styledBranch(sheet, doc, L(p.element), L(p.control));

    // The flag first, then the three groups, all by position.
    branches << Branch{QStringLiteral("attributes"), Entry::Rows, 4, [&sheet](const xml::XmlNode& e) {
                           // Indexing without a size test rests on the minimum of 4 children given
                           // to this branch.
                           const QList<xml::XmlNode> children = e.children();
                           // A lower-case y counts too; any other value leaves the box as it was.
                           if (children[0].attribute(QStringLiteral("value")).compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
                               if (auto* check = sheet.findControl<QCheckBox>(QStringLiteral("UseGeneralCheck")))
                                   check->setChecked(true);  // no conversion: Action follows clicks only
                           const auto group = [](const xml::XmlNode& g, std::array<int, 4>& cells, const char* a,
                                                 const char* b, const char* c) {
                               cells[0] = charfile::readInt(g.attribute(L(a)));
                               cells[1] = charfile::readInt(g.attribute(L(b)));
                               cells[2] = charfile::readInt(g.attribute(L(c)));
                           };
                           group(children[1], sheet.chMentalAttributes, "intelligence", "wits", "resolve");
                           group(children[2], sheet.chPhysicalAttributes, "strength", "dexterity", "stamina");
                           group(children[3], sheet.chSocialAttributes, "presence", "manipulation", "composure");
                       }};
    branches << Branch{QStringLiteral("morality"), Entry::Always, 0, [&sheet](const xml::XmlNode& e) {
                           file::setText(sheet, QStringLiteral("MoralityField"), sheets::NoIndex,
                                         e.attribute(QStringLiteral("value")));
                       }};
    branches << Branch{QStringLiteral("health"), Entry::Rows, kTrackEntry, [&sheet](const xml::XmlNode& e) {
                           charfile::readHealth(e, sheet.chHealth, std::span<int>(sheet.chHealthDamage).first(kHealthBoxes),
                                                kHealthBoxes);
                       }};
    // The limit is one below the 20 boxes written: 19 children are read, 18 leave rating and marks
    // untouched.
    branches << Branch{QStringLiteral("willpower"), Entry::Rows, kTrackEntry, [&sheet](const xml::XmlNode& e) {
                           charfile::readWillpower(e, sheet.chWillpower,
                                                   std::span<bool>(sheet.chWillpowerSpent).first(kWillpowerBoxes),
                                                   kWillpowerBoxes);
                       }};
    branches << Branch{QStringLiteral("saability"), Entry::Always, 0, [&sheet](const xml::XmlNode& e) {
                           file::setText(sheet, QStringLiteral("SAField"), sheets::NoIndex, e.attribute(QStringLiteral("name")));
                           sheet.chSAAbility = charfile::readInt(e.attribute(QStringLiteral("value")));
                       }};
    // The name is read from any such element, the track only from one long enough.
    branches << Branch{QStringLiteral("spendabletraits"), Entry::Always, 0, [&sheet](const xml::XmlNode& e) {
                           file::setText(sheet, QStringLiteral("STField"), sheets::NoIndex, e.attribute(QStringLiteral("name")));
                           // The rating travels in the same call as the marks, so an element with
                           // 10 children sets the name and leaves both rating and marks alone.
                           if (e.childCount() >= kTrackEntry)
                               charfile::readWillpower(e, sheet.chSpendableTraits,
                                                       std::span<bool>(sheet.chSpendableTraitsSpent).first(kSpendableBoxes),
                                                       kSpendableBoxes);
                       }};
    branches << Branch{QStringLiteral("picture"), Entry::Text, 0, [&sheet](const xml::XmlNode& e) {
                           sheet.chPic = file::readPicture(e);
                           // drawAll does not cover the portrait, so it is shown here, once chPic
                           // is set.
                           sheet.DisplayImage();
                       }};
    return branches;
}

}  // namespace

// The general view is shown as read, never converted: the file's nine values stay.
void App::LoadCreature(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new NPCSheetWindow;
    // drawAll paints the ratings but sets no captions and hides no columns, so the general view is
    // applied after it. ToggleGeneralAttributes would not do here: it would replace the values
    // just read with means and zeros.
    const auto drawAll = [sheet] {
        sheet->drawAll();
        if (const auto* check = sheet->findControl<QCheckBox>(QStringLiteral("UseGeneralCheck")); check && check->isChecked())
            sheet->showGeneralView(true);
    };
    file::ReadTarget target{sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll};
    target.pressLockDots = false;
    // `doc` must not be null: it is dereferenced to build the branches before readCharacter
    // starts.
    file::readCharacter(target, doc, npcBranches(*sheet, *doc), file);
}
