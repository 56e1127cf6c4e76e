/*
 * Appends the elements of one line (Vampire, Ghoul, Werewolf or Mage) to the root of a character
 * document. Each builder takes a filled struct and writes its elements in a fixed order, through
 * shared helpers for text elements, nine-row groups and tracks of 100 boxes. XmlNode is passed by
 * value but works as a handle, so what a helper appends shows up in the caller's tree. The one
 * input besides the structs is the draw function, which sets the unspent vitae of Vampire and
 * Ghoul.
 */
#include "wizard/core/LineAdditions.h"

#include "wizard/core/TemplateRules.h"

#include <QRandomGenerator>

namespace wizard {

namespace {

// Depth 1 gives a newline and 5 blanks, depth 2 a newline and 10.
QString indentation(int depth) { return u'\n' + QString(5 * depth, u' '); }

// The indentation goes into the root right after the element, so callers must append in the final
// order. With `indents` at 2 the root gets two line breaks in a row before the next element. The
// element is returned so that a caller can still set attributes on it.
xml::XmlNode appendTextElement(xml::XmlNode root, const QString& name, const QString& text, int indents = 1)
{
    xml::XmlNode element = root.appendElement(name);
    element.appendText(text);
    for (int i = 0; i < indents; ++i)
        root.appendText(indentation(1));
    return element;
}

// A rated-row group of nine rows: the given ones, then empty rows rated "0".
void appendRows(xml::XmlNode root, const QString& group, const QString& row, const QList<std::pair<QString, int>>& rated)
{
    xml::XmlNode rows = root.appendElement(group);
    // Given two rated entries, rows 0 and 1 carry them and rows 2 to 8 get an empty name and "0".
    // Entries past the ninth would be dropped.
    for (int i = 0; i < 9; ++i) {
        rows.appendText(indentation(2));
        xml::XmlNode r = rows.appendElement(row);
        r.setAttribute(QStringLiteral("name"), i < rated.size() ? rated[i].first : QString());
        r.setAttribute(QStringLiteral("value"), QString::number(i < rated.size() ? rated[i].second : 0));
    }
    // Puts the group's closing tag on its own line; the line break after the group is left to the
    // caller.
    rows.appendText(indentation(1));
}

}  // namespace

DrawWhole systemDraw()
{
    // bounded() leaves out its upper end, hence the + 1: for 1 and 10 it gets 11 and yields 1 to
    // 10.
    return [](int lo, int hi) { return QRandomGenerator::global()->bounded(lo, hi + 1); };
}

void appendSpentBoxes(xml::XmlNode track, const QString& box, int unspent)
{
    // With 7 unspent, boxes 0 to 6 say "False" and the other 93 "True". At 0 or below every box is
    // "True", at 100 or more every box is "False".
    for (int i = 0; i < 100; ++i)
        track.appendElement(box).setAttribute(QStringLiteral("checked"),
                                              i < unspent ? QStringLiteral("False") : QStringLiteral("True"));
}

void appendVampireAdditions(xml::XmlNode root, const VampireAdditions& v, const DrawWhole& draw)
{
    appendTextElement(root, QStringLiteral("clan"), v.clan);
    appendTextElement(root, QStringLiteral("bloodline"), {});
    appendTextElement(root, QStringLiteral("covenant"), v.covenant);
    appendTextElement(root, QStringLiteral("coterie"), {});
    appendTextElement(root, QStringLiteral("weaknesses"), v.weakness, 2);
    QList<std::pair<QString, int>> rated;
    for (int i = 0; i < 3; ++i)
        rated.append({v.disciplines[i], v.ratings[i]});
    appendRows(root, QStringLiteral("disciplines"), QStringLiteral("discipline"), rated);
    root.appendText(indentation(1));
    root.appendElement(QStringLiteral("bloodpotency")).setAttribute(QStringLiteral("value"), QString::number(v.bloodPotency));
    root.appendText(indentation(1));
    xml::XmlNode vitae = root.appendElement(QStringLiteral("vitae"));
    appendSpentBoxes(vitae, QStringLiteral("vitaespent"), draw(1, 10));
    vitae.appendText(indentation(1));
    root.appendText(indentation(1));
    const char* const empties[] = {"devotions", "rituals", "extradisciplines", "rip", "herd", "havens"};
    for (const char* name : empties)
        appendTextElement(root, QString::fromLatin1(name), {});
    // The last element bypasses appendTextElement, which would add indentation after it.
    root.appendElement(QStringLiteral("lineage")).appendText({});
}

void appendGhoulAdditions(xml::XmlNode root, const GhoulAdditions& g, const DrawWhole& draw)
{
    appendTextElement(root, QStringLiteral("regnant"), {});
    appendTextElement(root, QStringLiteral("clan"), g.clan);
    appendTextElement(root, QStringLiteral("covenant"), {}, 2);
    appendRows(root, QStringLiteral("powers"), QStringLiteral("power"),
               {{g.disciplines[0], g.ratings[0]}, {g.disciplines[1], g.ratings[1]}});
    root.appendText(indentation(1));
    xml::XmlNode vitae = root.appendElement(QStringLiteral("vitae"));
    // Health below 1 would leave no range to draw from: one unspent box then.
    appendSpentBoxes(vitae, QStringLiteral("vitaespent"), draw(1, std::max(1, g.health)));
    // The track closes the Ghoul's block, so this indentation goes inside it and none follows in
    // the root.
    vitae.appendText(indentation(1));
}

void appendWerewolfAdditions(xml::XmlNode root, const WerewolfAdditions& w)
{
    appendTextElement(root, QStringLiteral("auspice"), w.auspice);
    appendTextElement(root, QStringLiteral("tribe"), w.tribe);
    appendTextElement(root, QStringLiteral("lodge"), {});
    // Element and indentation are appended together, so a missing ability leaves no empty line
    // behind.
    if (w.ability)
        appendTextElement(root, QStringLiteral("ability"), *w.ability);
    root.appendText(indentation(1));
    xml::XmlNode gifts = root.appendElement(QStringLiteral("gifts"));
    for (int i = 0; i < 9; ++i) {
        gifts.appendText(indentation(2));
        xml::XmlNode gift = gifts.appendElement(QStringLiteral("gift"));
        gift.setAttribute(QStringLiteral("list"), i < 3 ? w.giftLists[i] : QString());
        gift.setAttribute(QStringLiteral("name"), i < 3 ? w.gifts[i] : QString());
        // The rating is read back from the dots that end the gift's text: "Name ●●○○○" gives 2, a
        // bare or empty name 0. The name attribute keeps the dots.
        gift.setAttribute(QStringLiteral("value"), QString::number(i < 3 ? ratingOfDotEntry(w.gifts[i]) : 0));
    }
    gifts.appendText(indentation(1));
    root.appendText(indentation(1));
    xml::XmlNode renown = root.appendElement(QStringLiteral("renown"));
    // The attributes are set in this order, but w.renown is indexed by the enum: Purity reads
    // entry 3 and sets `purity`. The array must therefore follow the enum, not this list.
    for (const Renown r : {Purity, Glory, Honor, Wisdom, Cunning})
        renown.setAttribute(RenownNames[r].toLower(), QString::number(w.renown[r]));
    root.appendText(indentation(1));
    root.appendElement(QStringLiteral("primalurge")).setAttribute(QStringLiteral("value"), QString::number(w.primalUrge));
    root.appendText(indentation(1));
    xml::XmlNode essence = root.appendElement(QStringLiteral("essence"));
    appendSpentBoxes(essence, QStringLiteral("essencespent"), w.harmony);
    essence.appendText(indentation(1));
    root.appendText(indentation(1));
    appendTextElement(root, QStringLiteral("rites"), w.rite).setAttribute(QStringLiteral("ritual"), QString::number(w.ritual));
    appendTextElement(root, QStringLiteral("extragifts"), {});
    appendTextElement(root, QStringLiteral("firstchange"), {});
    root.appendElement(QStringLiteral("totem")).appendText({});
}

void appendMageAdditions(xml::XmlNode root, const MageAdditions& m)
{
    appendTextElement(root, QStringLiteral("cabal"), {});
    appendTextElement(root, QStringLiteral("path"), m.path);
    appendTextElement(root, QStringLiteral("order"), m.order);
    appendTextElement(root, QStringLiteral("legacy"), {}, 2).setAttribute(QStringLiteral("name"), QString());
    xml::XmlNode arcana = root.appendElement(QStringLiteral("arcana"));
    // Ten rows, not the nine of appendRows, and each row bears the same element name as its
    // container.
    for (int i = 0; i < 10; ++i) {
        arcana.appendText(indentation(2));
        xml::XmlNode arcanum = arcana.appendElement(QStringLiteral("arcana"));
        arcanum.setAttribute(QStringLiteral("name"), i < 4 ? m.arcana[i] : QString());
        arcanum.setAttribute(QStringLiteral("value"), QString::number(i < 4 ? m.arcanaDots[i] : 0));
    }
    arcana.appendText(indentation(1));
    root.appendText(indentation(1));
    xml::XmlNode rotes = root.appendElement(QStringLiteral("rotes"));
    // Only rotes in the list get a row; with none, the container holds just its closing
    // indentation.
    for (const auto& [name, dots] : m.rotes) {
        rotes.appendText(indentation(2));
        xml::XmlNode rote = rotes.appendElement(QStringLiteral("rote"));
        rote.setAttribute(QStringLiteral("name"), name);
        // A text that is no dot string gives an empty value here, not "0".
        const int level = ratingOfDotString(dots);
        rote.setAttribute(QStringLiteral("value"), level > 0 ? QString::number(level) : QString());
    }
    rotes.appendText(indentation(1));
    root.appendText(indentation(1));
    root.appendElement(QStringLiteral("gnosis")).setAttribute(QStringLiteral("value"), QString::number(m.gnosis));
    root.appendText(indentation(1));
    xml::XmlNode mana = root.appendElement(QStringLiteral("mana"));
    appendSpentBoxes(mana, QStringLiteral("manaspent"), m.wisdom);
    mana.appendText(indentation(1));
    root.appendText(indentation(1));
    for (const char* name : {"enchanteditems", "arcaneexperience", "awakening", "familiar"})
        appendTextElement(root, QString::fromLatin1(name), {});
    root.appendElement(QStringLiteral("sanctum")).appendText({});
}

}  // namespace wizard
