/*
 * Turns the wizard's finished choices into the part of the character document that all types
 * share. writeCommonBody first works the favored attribute's dot and the free specialty into its
 * own copy of the character, then writes the elements in a fixed order from the name to the notes
 * and hands back the writer. The type decides the name of the morality element and whether a free
 * specialty is added. fileText gives the text of a finished document.
 */
#include "wizard/core/WizardDocument.h"

namespace wizard {

namespace {

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

QString joined(const QString& specialties, const QString& added)
{
    return specialties.isEmpty() ? added : specialties + QStringLiteral(", ") + added;
}

// Both attributes stay empty, the value too, unlike the filler rows of the line additions, which
// are rated "0".
void writeEmptyRows(charfile::Writer& w, const QString& name, const QString& rowName, int rows)
{
    xml::XmlNode container = w.open(name);
    for (int i = 0; i < rows; ++i) {
        xml::XmlNode row = w.child(container, rowName);
        row.setAttribute(QStringLiteral("name"), QString());
        row.setAttribute(QStringLiteral("value"), QString());
    }
    w.close(container);
}

}  // namespace

void addFavoredDot(NewCharacter& c)
{
    static const char* const names[9] = {"Intelligence", "Wits",     "Resolve",      "Strength", "Dexterity",
                                         "Stamina",      "Presence", "Manipulation", "Composure"};
    std::array<int, 3>* groups[3] = {&c.mentalAttributes, &c.physicalAttributes, &c.socialAttributes};
    // The names run group by group, three to a group, so the index gives both places: "Dexterity"
    // is 4, thus group 1 (physical) and row 1. Reordering the names would put the dot on another
    // attribute. A text that matches none changes nothing.
    for (int i = 0; i < 9; ++i)
        if (same(c.favoredAttribute, names[i])) {
            ++(*groups[i / 3])[i % 3];
            return;
        }
}

void addFreeSpecialty(NewCharacter& c)
{
    // An empty skill must stop here, since it would match any empty caption below.
    if (!same(c.type, "Werewolf") || c.freeSpecialtySkill.isEmpty())
        return;
    const std::array<QString, 8>* captions[3] = {&c.mentalSkillTexts, &c.physicalSkillTexts, &c.socialSkillTexts};
    std::array<QString, 8>* texts[3] = {&c.mentalSpecialties, &c.physicalSpecialties, &c.socialSpecialties};
    // The skill is looked up among the captions, and the specialty text at the same group and row
    // is extended: "Rifles" becomes "Rifles, Pistols", while an empty text takes the added one
    // alone.
    for (int row = 0; row < 8; ++row)
        for (int g = 0; g < 3; ++g)
            if ((*captions[g])[row].compare(c.freeSpecialtySkill, Qt::CaseInsensitive) == 0)
                (*texts[g])[row] = joined((*texts[g])[row], c.freeSpecialty);
}

QString moralityElement(const QString& type)
{
    if (same(type, "Vampire"))
        return QStringLiteral("humanity");
    if (same(type, "Mage"))
        return QStringLiteral("wisdom");
    if (same(type, "Werewolf"))
        return QStringLiteral("harmony");
    return QStringLiteral("morality");
}

// The character is taken by value because the next two calls change it. The caller's stays as it
// was, so writing it twice does not add the dot or the specialty twice. Both calls must come
// before the attributes and skills are written.
charfile::Writer writeCommonBody(NewCharacter c)
{
    addFavoredDot(c);
    addFreeSpecialty(c);

    charfile::Writer w(c.type);
    w.text(QStringLiteral("name"), c.name);
    w.text(QStringLiteral("player"), c.player);
    w.text(QStringLiteral("chronicle"), c.chronicle);
    w.text(QStringLiteral("concept"), c.characterConcept);
    w.text(QStringLiteral("virtue"), c.virtue);
    w.text(QStringLiteral("vice"), c.vice);
    charfile::writeAttributes(w, c.mentalAttributes, c.physicalAttributes, c.socialAttributes);
    const std::array<QString, 8>* specialties[3] = {&c.mentalSpecialties, &c.physicalSpecialties,
                                                    &c.socialSpecialties};
    charfile::writeSkills(w, c.mentalSkills, c.physicalSkills, c.socialSkills,
                          [&](int group, int row) { return (*specialties[group])[row]; });

    // Eight rows of the page and a ninth, empty even of a rating: a mortal file holds nine.
    xml::XmlNode merits = w.open(QStringLiteral("merits"));
    for (int i = 0; i < 8; ++i) {
        xml::XmlNode merit = w.child(merits, QStringLiteral("merit"));
        merit.setAttribute(QStringLiteral("name"), c.meritNames[i]);
        merit.setAttribute(QStringLiteral("value"), charfile::number(c.meritValues[i]));
    }
    xml::XmlNode ninth = w.child(merits, QStringLiteral("merit"));
    ninth.setAttribute(QStringLiteral("name"), QString());
    ninth.setAttribute(QStringLiteral("value"), QString());
    w.close(merits);
    writeEmptyRows(w, QStringLiteral("powers"), QStringLiteral("power"), 9);
    w.text(QStringLiteral("flaws"), QString());
    w.text(QStringLiteral("equipment"), QString());

    charfile::writeLadder(w, moralityElement(c.type), c.morality, QStringList(10, QString()));
    charfile::writeTrack(w, QStringLiteral("health"), c.health, QStringLiteral("healthbox"), QStringLiteral("damage"),
                         QStringList(15, QStringLiteral("0")));
    // These marks are lower-case "false", while the tracks of the line additions use "False" and
    // "True".
    charfile::writeTrack(w, QStringLiteral("willpower"), c.willpower, QStringLiteral("willpowerspent"),
                         QStringLiteral("value"), QStringList(10, QStringLiteral("false")));
    w.text(QStringLiteral("size"), c.size);
    w.text(QStringLiteral("defense"), c.defense);
    w.text(QStringLiteral("initiative"), c.initiative);
    w.text(QStringLiteral("speed"), c.speed);

    static const char* const emptyTexts[] = {
        "armor",     "experience", "extrapowers", "extraskills", "extramerits", "spentexperience",
        "spentexperienceon", "derangementsinfo", "languages", nullptr /* weapons */, "expandedarmor",
        "age",       "apparentage", "dateofbirth", "hair",       "eyes",        "race",
        "nationality", "height",   "weight",      "gender",      "appearance",  "allies",
        "mentor",    "contacts",   "resources",   "retainers",   "history",     "notes"};
    // The null entry holds the place of `weapons`, a container rather than a text, so that it
    // comes out between `languages` and `expandedarmor`. Without the test a null pointer would be
    // taken as a name.
    for (const char* name : emptyTexts) {
        if (name)
            w.text(QLatin1String(name), QString());
        else
            w.close(w.open(QStringLiteral("weapons")));  // no weapon yet: its indentation alone
    }
    return w;
}

// Ends the text with a newline after whatever documentText gives.
QByteArray fileText(const xml::XmlDocument& doc) { return charfile::documentText(doc) + '\n'; }

}  // namespace wizard
