// The Mage character file: MageSheetWindow::ExportXML writes it, App::LoadMage reads it.

#include "sheets/mage/MageSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

constexpr int kMeritRows = 18;
// Older files and the creation wizard write nine merits; nine or more are read.
constexpr int kMeritEntry = 9;
constexpr int kArcanaRows = 10;
constexpr int kWisdomLevels = 10;
constexpr int kHealthBoxes = 15;
constexpr int kManaBoxes = 100;
constexpr int kWillpowerBoxes = 20;
// The creation wizard writes ten willpower boxes; ten or more are read.
constexpr int kWillpowerEntry = 10;

const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QString L(const char* text) { return QLatin1String(text); }

QStringList rowTexts(const MageSheetWindow& sheet, const char* control, int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts << file::text(sheet, L(control), i);
    return texts;
}

template <class Array> QList<int> rowValues(const Array& values, int count)
{
    return QList<int>(values.begin(), values.begin() + count);
}

template <class T> T* control(MageSheetWindow& s, const char* name)
{
    T* found = s.findControl<T>(L(name));
    if (!found)
        throw std::logic_error(std::string("The Mage sheet has no control ") + name);
    return found;
}

// ---- The sections that are more than one field

// The legacy's name and the notes beneath it travel together: the name as an attribute,
// the notes as the element's text.
void writeLegacy(MageSheetWindow& s, charfile::Writer& w, bool forHTML)
{
    w.lines(L("legacy"), file::text(s, L("LegacyField")), forHTML)
        .setAttribute(QStringLiteral("name"), file::text(s, L("LegacyCombo")));
}
// A legacy chosen without notes is written without text; it is read back all the same, so
// that a chosen legacy survives reopening the file.
Branch readLegacy(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("legacy"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                const QString name = e.attribute(QStringLiteral("name"));
                const xml::XmlNode text = e.firstChild();
                if (!name.isEmpty()) {
                    auto* combo = control<QComboBox>(s, "LegacyCombo");
                    combo->addItem(name);
                    combo->setCurrentIndex(combo->count() - 1);
                }
                if (text)
                    control<QPlainTextEdit>(s, "LegacyField")->setPlainText(text.value());
            }};
}

void writeAttributes(MageSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeAttributes(w, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
}
Branch readAttributes(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("attributes"), Entry::Rows, 3, [&s](const xml::XmlNode& e) {
                charfile::readAttributes(e, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
            }};
}

void writeSkills(MageSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeSkills(w, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                          [&s](int group, int row) { return file::text(s, L(kSkillFields[group]), row); });
}
Branch readSkills(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("skills"), Entry::Rows, 24, [&s](const xml::XmlNode& e) {
                charfile::readSkills(e, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                                     [&s](int group, int row, const QString& t) { file::setText(s, L(kSkillFields[group]), row, t); });
            }};
}

void writeMerits(MageSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("merits"), L("merit"), rowTexts(s, "MeritField", 0, kMeritRows), rowValues(s.chMerits, kMeritRows));
}
Branch readMerits(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("merits"), Entry::Rows, kMeritEntry, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chMerits, kMeritRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("MeritField"), row, name); });
            }};
}

void writeArcana(MageSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("arcana"), L("arcana"), rowTexts(s, "ArcanaField", 0, kArcanaRows), rowValues(s.chArcana, kArcanaRows));
}
Branch readArcana(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("arcana"), Entry::Rows, kArcanaRows, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chArcana, kArcanaRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("ArcanaField"), row, name); });
            }};
}

// One `rote` per row of the list: its name, and its dots as the level "1" to "5" (empty
// for dots that are no level).
void writeRotes(MageSheetWindow& s, charfile::Writer& w, bool)
{
    const auto* list = control<sheets::ListBox>(s, "RotesListBox");
    xml::XmlNode rotes = w.open(L("rotes"));
    for (int r = 0; r < list->rowCount(); ++r) {
        xml::XmlNode rote = w.child(rotes, L("rote"));
        rote.setAttribute(QStringLiteral("name"), list->cell(r, 0));
        rote.setAttribute(QStringLiteral("value"), charfile::levelOfDots(list->cell(r, 1)));
    }
    w.close(rotes);
}
Branch readRotes(MageSheetWindow& s, const xml::XmlDocument&)
{
    auto told = std::make_shared<bool>(false);
    return {L("rotes"), Entry::Always, 0, [&s, told](const xml::XmlNode& e) {
                auto* list = control<sheets::ListBox>(s, "RotesListBox");
                for (const xml::XmlNode& rote : e.children()) {
                    if (!rote.hasAttributes())
                        continue;
                    if (list->rowCount() >= file::kMaxTableRows) {
                        if (!std::exchange(*told, true))
                            platform::MsgBox(file::tooManyRowsMessage(L("rotes")));
                        return;
                    }
                    const int row = list->addRow(rote.attribute(QStringLiteral("name")));
                    list->setCell(row, 1, charfile::dotsOfLevel(rote.attribute(QStringLiteral("value"))));
                }
            }};
}

void writeWisdom(MageSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeLadder(w, L("wisdom"), s.chHumanity, rowTexts(s, "HMField", 1, kWisdomLevels));
}
Branch readWisdom(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("wisdom"), Entry::Rows, kWisdomLevels, [&s](const xml::XmlNode& e) {
                charfile::readLadder(e, s.chHumanity, kWisdomLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeHealth(MageSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeHealth(w, s.chHealth, s.chHealthDamage, kHealthBoxes);
}
Branch readHealth(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("health"), Entry::Rows, kHealthBoxes,
            [&s](const xml::XmlNode& e) { charfile::readHealth(e, s.chHealth, s.chHealthDamage, kHealthBoxes); }};
}

void writeGnosis(MageSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("gnosis"), s.chGnosis); }
Branch readGnosis(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("gnosis"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chGnosis = charfile::readRating(e); }};
}

void writeMana(MageSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writePool(w, L("mana"), L("manaspent"), s.chManaSpent, kManaBoxes);
}
Branch readMana(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("mana"), Entry::Rows, kManaBoxes, [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chManaSpent, kManaBoxes); }};
}

void writeWillpower(MageSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeWillpower(w, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
}
Branch readWillpower(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("willpower"), Entry::Rows, kWillpowerEntry, [&s](const xml::XmlNode& e) {
                charfile::readWillpower(e, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
            }};
}

void writeWeapons(MageSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("weapons"), L("weapon"), L("WeaponsList"), charfile::weaponColumns());
}
Branch readWeapons(MageSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("weapons"), L("WeaponsList"), charfile::weaponColumns());
}

void writeArmor(MageSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("armorlist"), L("armor"), L("ArmorList"), charfile::armorColumns());
}
Branch readArmor(MageSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("armorlist"), L("ArmorList"), charfile::armorColumns());
}

void writePicture(MageSheetWindow& s, charfile::Writer& w, bool forHTML) { file::writePicture(w, s.chPic, forHTML); }
Branch readPicture(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("picture"), Entry::Text, 0, [&s](const xml::XmlNode& e) {
                s.chPic = file::readPicture(e);
                s.DisplayImage();
            }};
}

// ---- The file, element by element in the order it is written

enum class Kind {
    Text,     // plain text of a field (a popup's chosen row, a combo box's edit text)
    Popup,    // written as text, read by choosing the popup's row
    Styled,   // styled field: runs in the file, one p per line for export
    Section,  // written and read by its own functions
};

struct Element {
    const char* name;
    const char* control;
    Kind kind;
    void (*write)(MageSheetWindow&, charfile::Writer&, bool forHTML) = nullptr;
    Branch (*read)(MageSheetWindow&, const xml::XmlDocument&) = nullptr;
};

constexpr Element kElements[] = {
    {"name", "NameField", Kind::Text},
    {"player", "PlayerField", Kind::Text},
    {"chronicle", "ChronicleField", Kind::Text},
    {"concept", "ConceptField", Kind::Text},
    {"virtue", "VirtuePopup", Kind::Popup},
    {"vice", "VicePopup", Kind::Popup},
    {"cabal", "CabalField", Kind::Text},
    {"path", "PathPopup", Kind::Popup},
    {"order", "OrderCombo", Kind::Popup},
    {"legacy", nullptr, Kind::Section, writeLegacy, readLegacy},
    {"attributes", nullptr, Kind::Section, writeAttributes, readAttributes},
    {"skills", nullptr, Kind::Section, writeSkills, readSkills},
    {"merits", nullptr, Kind::Section, writeMerits, readMerits},
    {"arcana", nullptr, Kind::Section, writeArcana, readArcana},
    {"rotes", nullptr, Kind::Section, writeRotes, readRotes},
    {"flaws", "FlawField", Kind::Styled},
    {"equipment", "EquipmentField", Kind::Styled},
    {"wisdom", nullptr, Kind::Section, writeWisdom, readWisdom},
    {"health", nullptr, Kind::Section, writeHealth, readHealth},
    {"gnosis", nullptr, Kind::Section, writeGnosis, readGnosis},
    {"mana", nullptr, Kind::Section, writeMana, readMana},
    {"willpower", nullptr, Kind::Section, writeWillpower, readWillpower},
    {"size", "SizeField", Kind::Text},
    {"defense", "DefenseField", Kind::Text},
    {"initiative", "InitiativeModField", Kind::Text},
    {"speed", "SpeedField", Kind::Text},
    {"armor", "ArmorField", Kind::Text},
    {"experience", "ExperienceField", Kind::Text},
    {"enchanteditems", "EnchantedItemsField", Kind::Styled},
    {"extraskills", "MoreSkillsField", Kind::Styled},
    {"extramerits", "MoreMeritsField", Kind::Styled},
    {"spentexperience", "SpentExperienceField", Kind::Text},
    {"spentexperienceon", "SpentOnField", Kind::Styled},
    {"arcaneexperience", "ArcaneExperienceField", Kind::Text},
    {"derangementsinfo", "DerangementField", Kind::Styled},
    {"languages", "LanguageField", Kind::Styled},
    {"weapons", nullptr, Kind::Section, writeWeapons, readWeapons},
    {"armorlist", nullptr, Kind::Section, writeArmor, readArmor},
    {"age", "AgeField", Kind::Text},
    {"apparentage", "ApparentAgeField", Kind::Text},
    {"dateofbirth", "DoBField", Kind::Text},
    {"awakening", "AwakeningField", Kind::Text},
    {"hair", "HairField", Kind::Text},
    {"eyes", "EyesField", Kind::Text},
    {"race", "RaceField", Kind::Text},
    {"nationality", "NationalityField", Kind::Text},
    {"height", "HeightField", Kind::Text},
    {"weight", "WeightField", Kind::Text},
    {"gender", "GenderField", Kind::Text},
    {"appearance", "AppearanceField", Kind::Styled},
    {"allies", "AlliesField", Kind::Styled},
    {"mentor", "MentorField", Kind::Styled},
    {"contacts", "ContactsField", Kind::Styled},
    {"resources", "ResourcesField", Kind::Styled},
    {"familiar", "FamiliarField", Kind::Styled},
    {"retainers", "RetainersField", Kind::Styled},
    {"sanctum", "SanctumField", Kind::Styled},
    {"history", "HistoryField", Kind::Styled},
    {"notes", "NotesField", Kind::Styled},
    {"picture", nullptr, Kind::Section, writePicture, readPicture},
};

QList<Branch> mageBranches(MageSheetWindow& sheet, const xml::XmlDocument& doc)
{
    QList<Branch> branches;
    for (const Element& e : kElements) {
        switch (e.kind) {
        case Kind::Text:
            branches << file::textBranch(sheet, L(e.name), L(e.control));
            break;
        case Kind::Popup:
            branches << file::popupBranch(sheet, L(e.name), L(e.control));
            break;
        case Kind::Styled:
            branches << file::styledBranch(sheet, doc, L(e.name), L(e.control));
            break;
        case Kind::Section:
            branches << e.read(sheet, doc);
            break;
        }
    }
    return branches;
}

}  // namespace

xml::DocPtr MageSheetWindow::ExportXML(bool forHTML)
{
    try {
        charfile::Writer w(QStringLiteral("Mage"));
        for (const Element& e : kElements) {
            switch (e.kind) {
            case Kind::Text:
            case Kind::Popup:
                file::writeText(w, *this, L(e.name), L(e.control));
                break;
            case Kind::Styled:
                file::writeStyled(w, *this, forHTML, L(e.name), L(e.control));
                break;
            case Kind::Section:
                e.write(*this, w, forHTML);
                break;
            }
        }
        return w.finish();
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return {};
    }
}

void App::LoadMage(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new MageSheetWindow;
    // Gnosis is drawn after the rows, so ratings a file holds above its cap are lowered.
    const auto drawAll = [sheet] {
        sheet->traitEditor.drawAll();
        sheet->DrawGnosisDots();
        sheet->DrawMana();
    };
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        mageBranches(*sheet, *doc), file);
}
