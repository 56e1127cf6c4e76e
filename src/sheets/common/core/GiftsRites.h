#pragma once

// A werewolf's auspice, tribe, gifts and rites as the rules data describe them: the auspice
// ability and the auspice-and-tribe hover line, the tribe, gift and rite menus, the gift
// hover line, the Notes page lists and the descriptions of a listed gift or rite. Every name
// from the sheet or the rules data is handed to the queries as a value, so a name with a
// quote is just a name. Any of these may throw xml::XmlException.

#include "data/core/StyledText.h"
#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sheets {

// ---------------------------------------------------------------------------------------
// Auspice and tribe (the auspices-and-tribes document)

// The ability text of the auspice; none when no auspice of that name has one with text.
std::optional<QString> auspiceAbility(const xml::XmlDocument& auspicesTribes, const QString& auspice);

// The hover line of the auspice popup and the tribe field: the auspice's gift lists,
// specialties and renown, then on a line of its own the tribe's gift lists and renown, each
// entry only when the rules data give it text. Empty when nothing was found (the hover line
// then keeps its text). The tribe is matched exactly, case included.
QString auspiceTribeHover(const xml::XmlDocument& auspicesTribes, const QString& auspice, const QString& tribe);

// Every tribe's name in document order, duplicates kept.
void appendTribeMenu(platform::MenuItem& base, const xml::XmlDocument& auspicesTribes);

// ---------------------------------------------------------------------------------------
// Gifts (the gifts-and-rites document)

// The gift menu: "Complete List" (every gift list by name, sorted, duplicates kept), a
// separator, "<auspice> Auspice" per auspice whose gift lists text is not empty, a
// separator, "<tribe> Tribe" per tribe, a separator, "Common" (the lists of affinity
// "common"). Under each, the gifts of cost up to the highest renown as "<name> <dots>".
// Under an auspice or a tribe a named list shows only when it has gifts.
void appendGiftMenu(platform::MenuItem& base, const xml::XmlDocument& gifts, const xml::XmlDocument& auspicesTribes,
                    int highestRenown);

// "Gift List: <list>" for the first gift, in document order, whose name the row's text
// contains ignoring case; none when the text names no gift.
std::optional<QString> giftHover(const xml::XmlDocument& gifts, const QString& rowText);

// The rites part of the rites field's menu, appended after its Edit and Format head: while
// the rating is 1 or more, one submenu per rite type (distinct ignoring case, sorted), each
// listing the rites of costs 1 up to the rating, sorted within each cost. A type element
// without text names no type.
void appendRiteMenus(platform::MenuItem& base, const xml::XmlDocument& gifts, int ritual);

// The rites field after choosing an entry: the entry alone, or the text, a line end and it.
QString withRite(const QString& ritesText, const QString& entry);

// ---------------------------------------------------------------------------------------
// The Notes page lists. Containment ignores case; a name defined twice is listed twice.

// For each text in order, the names of the gifts it contains, in document order.
QStringList giftList(const xml::XmlDocument& gifts, const QStringList& texts);
// The names of the rites the text contains.
QStringList riteList(const xml::XmlDocument& gifts, const QString& ritesText);

// ---------------------------------------------------------------------------------------
// Descriptions of a listed gift or rite: bold labels, plain values, the Book line last and
// without a line end. A value the rules data do not give is empty; its line stays.

Data::StyledText giftInfo(const xml::XmlDocument& gifts, const QString& name);
Data::StyledText riteInfo(const xml::XmlDocument& gifts, const QString& name);

}  // namespace sheets
