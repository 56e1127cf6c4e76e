// The Mage character file: MageSheetWindow::ExportXML writes it, App::LoadMage reads it.

#include "sheets/mage/MageSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/ElementTable.h"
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

// Both the merit writer and the merit reader take this number, so changing it alters what is saved
// as well as what a load can fill.
constexpr int kMeritRows = 18;
// Older files and the creation wizard write nine merits; nine or more are read.
constexpr int kMeritEntry = 9;
// Counts the ArcanaField controls and the entries of chArcana alike; it must not exceed the length
// of either, since both are walked with it.
constexpr int kArcanaRows = 10;
// Ladder levels run from 1 to 10, and the level is also the index of its HMField control.
constexpr int kWisdomLevels = 10;
// Covers the whole chManaSpent array, not just the boxes drawn for the current Gnosis, so what is
// saved does not depend on chGnosis.
constexpr int kManaBoxes = 100;

// Reads each byte as one Latin-1 character, which fits the plain ASCII element and control names
// used here.
QString L(const char* text) { return QLatin1String(text); }

// Finds a control the sheet cannot do without. The result is never null: a name or type that
// doesn't match the form throws, so a mistake shows up at once instead of as data quietly left out
// of a file.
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
    // The forHTML flag affects only how the notes are written; the name goes in as a plain
    // attribute either way.
    w.lines(L("legacy"), file::text(s, L("LegacyField")), forHTML)
        .setAttribute(QStringLiteral("name"), file::text(s, L("LegacyCombo")));
}
// A legacy chosen without notes is written without text; it is read back all the same, so
// that a chosen legacy survives reopening the file.
Branch readLegacy(MageSheetWindow& s, const xml::XmlDocument&)
{
    // The branch does no reading yet, it only carries the function to run when the element is met.
    // That function holds the sheet by reference, here and in the other readers, so the sheet must
    // outlive the reading.
    return {L("legacy"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                const QString name = e.attribute(QStringLiteral("name"));
                const xml::XmlNode text = e.firstChild();
                if (!name.isEmpty()) {
                    auto* combo = control<QComboBox>(s, "LegacyCombo");
                    // The saved legacy may not be in the box's list, so it is appended and then
                    // selected by position: with 4 entries before, the new one has index 4, which
                    // is the count of 5 less 1.
                    combo->addItem(name);
                    combo->setCurrentIndex(combo->count() - 1);
                }
                // An element without notes has no first child, and the field is then left as it
                // stands.
                if (text)
                    control<QPlainTextEdit>(s, "LegacyField")->setPlainText(text.value());
            }};
}

void writeArcana(MageSheetWindow& s, charfile::Writer& w, bool)
{
    // Row i pairs the text of ArcanaField i with chArcana[i], counting from 0.
    w.ratedRows(L("arcana"), L("arcana"), file::rowTexts(s, "ArcanaField", 0, kArcanaRows), file::rowValues(s.chArcana, kArcanaRows));
}
Branch readArcana(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("arcana"), Entry::Rows, kArcanaRows, [&s](const xml::XmlNode& e) {
                // Ratings go straight into chArcana, while each name comes back through the
                // callback, because the text lives in a control and not in a member.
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
        // Every row becomes an element, even one whose name is blank, so the list keeps its row
        // order when read back.
        xml::XmlNode rote = w.child(rotes, L("rote"));
        rote.setAttribute(QStringLiteral("name"), list->cell(r, 0));
        rote.setAttribute(QStringLiteral("value"), charfile::levelOfDots(list->cell(r, 1)));
    }
    w.close(rotes);
}
Branch readRotes(MageSheetWindow& s, const xml::XmlDocument&)
{
    // Shared, so that copies of the function below use the same flag and the message about too
    // many rows appears once for the whole load, even if the section occurs twice.
    auto told = std::make_shared<bool>(false);
    return {L("rotes"), Entry::Always, 0, [&s, told](const xml::XmlNode& e) {
                auto* list = control<sheets::ListBox>(s, "RotesListBox");
                for (const xml::XmlNode& rote : e.children()) {
                    // Passes over nodes that carry no attributes, such as the white space between
                    // elements, which would otherwise become blank rows.
                    if (!rote.hasAttributes())
                        continue;
                    // Tested before a row is added, so the list stops at kMaxTableRows and the
                    // remaining rotes are dropped.
                    if (list->rowCount() >= file::kMaxTableRows) {
                        // exchange returns the old value while setting the flag: the first time it
                        // gives false and the message is shown, after that it gives true.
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
    // The wisdom rating is held in chHumanity. The texts are gathered from index 1, unlike the
    // arcana rows, which start at 0.
    charfile::writeLadder(w, L("wisdom"), s.chHumanity, file::rowTexts(s, "HMField", 1, kWisdomLevels));
}
Branch readWisdom(MageSheetWindow& s, const xml::XmlDocument&)
{
    return {L("wisdom"), Entry::Rows, kWisdomLevels, [&s](const xml::XmlNode& e) {
                // The level handed to the callback is used unchanged as the control index, so
                // level 1 fills HMField 1.
                charfile::readLadder(e, s.chHumanity, kWisdomLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeGnosis(MageSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("gnosis"), s.chGnosis); }
Branch readGnosis(MageSheetWindow& s, const xml::XmlDocument&)
{
    // Sets the member only. The row is drawn, and attributes and skills above the new cap are
    // lowered, when LoadMage's drawAll runs.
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

// ---- The file, element by element in the order it is written

using Kind = file::RowKind;
using Element = file::ElementRow<MageSheetWindow>;

// One table serves both directions: ExportXML writes from it and LoadMage builds its readers from
// it, so a row added here is both saved and loaded. A Section row names no control and brings its
// own pair of functions; the other kinds name the control that holds the value. Changing an
// element name stops existing files from matching that row.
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
    {"attributes", nullptr, Kind::Section, file::writeAttributes<MageSheetWindow>, file::readAttributes<MageSheetWindow>},
    {"skills", nullptr, Kind::Section, file::writeSkills<MageSheetWindow>, file::readSkills<MageSheetWindow>},
    {"merits", nullptr, Kind::Section, file::writeMerits<MageSheetWindow, kMeritRows>, file::readMerits<MageSheetWindow, kMeritRows, kMeritEntry>},
    {"arcana", nullptr, Kind::Section, writeArcana, readArcana},
    {"rotes", nullptr, Kind::Section, writeRotes, readRotes},
    {"flaws", "FlawField", Kind::Styled},
    {"equipment", "EquipmentField", Kind::Styled},
    {"wisdom", nullptr, Kind::Section, writeWisdom, readWisdom},
    {"health", nullptr, Kind::Section, file::writeHealth<MageSheetWindow>, file::readHealth<MageSheetWindow>},
    {"gnosis", nullptr, Kind::Section, writeGnosis, readGnosis},
    {"mana", nullptr, Kind::Section, writeMana, readMana},
    {"willpower", nullptr, Kind::Section, file::writeWillpower<MageSheetWindow>, file::readWillpower<MageSheetWindow>},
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
    {"weapons", nullptr, Kind::Section, file::writeWeapons<MageSheetWindow>, file::readWeapons<MageSheetWindow>},
    {"armorlist", nullptr, Kind::Section, file::writeArmor<MageSheetWindow>, file::readArmor<MageSheetWindow>},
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
    {"picture", nullptr, Kind::Section, file::writePicture<MageSheetWindow>, file::readPicture<MageSheetWindow>},
};

}  // namespace

xml::DocPtr MageSheetWindow::ExportXML(bool forHTML)
{
    // Of the section writers defined above, only writeLegacy makes use of forHTML; the others
    // ignore it.
    return file::exportDocument(*this, QStringLiteral("Mage"), forHTML, kElements);
}

void App::LoadMage(const xml::DocPtr& doc, const QString& file)
{
    // The file is read into a new window, so nothing is merged into a character that is already
    // open.
    auto* sheet = new MageSheetWindow;
    // Gnosis is drawn after the rows, so ratings a file holds above its cap are lowered.
    const auto drawAll = [sheet] {
        sheet->traitEditor.drawAll();
        sheet->DrawGnosisDots();
        // Comes after the Gnosis row because the number of boxes is worked out from chGnosis.
        sheet->DrawMana();
    };
    // drawAll is handed over, not called here, as the ratings it draws come from the file. The
    // document is dereferenced for the branches, so doc must not be null.
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        file::branches(*sheet, *doc, kElements), file);
}
