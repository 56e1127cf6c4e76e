// The Vampire character file: VampSheetWindow::ExportXML writes it, App::LoadVampire reads
// it. App::LoadVampire also takes every document without the common root, as long as it
// holds something a Vampire sheet can show.

#include "sheets/vampire/VampSheetWindow.h"

#include "app/App.h"
#include "sheets/common/ElementTable.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

// Both merit functions in kElements take this as a template argument, so it has to stay a
// compile-time constant. Writer and reader share it and so agree on the number of rows.
constexpr int kMeritRows = 19;
// Rows 0 to 8. VampSheetPowers.cpp takes its count from VampSheetWindow::DisciplineRows instead,
// so a change to the number of rows has to reach both constants.
constexpr int kDisciplineRows = 9;
// Humanity levels count from 1, unlike the discipline rows: the ten HMField texts stand at 1 to
// 10.
constexpr int kHumanityLevels = 10;
// The file covers all 100 boxes whatever the blood potency. Only the drawing and the clicks in
// VampSheetPowers.cpp narrow the pool, through traits::poolSize(chBloodPotency).
constexpr int kVitaeBoxes = 100;

// Latin-1 turns every byte into one character, so this suits plain ASCII names. A UTF-8 literal
// with other letters would come out garbled.
QString L(const char* text) { return QLatin1String(text); }

// ---- The sections that are more than one field

void writeDisciplines(VampSheetWindow& s, charfile::Writer& w, bool)
{
    // Name and rating are matched by position: the text of DisciplineField 3 goes with
    // chDisciplines[3]. Both lists are therefore built with the same count.
    w.ratedRows(L("disciplines"), L("discipline"), file::rowTexts(s, "DisciplineField", 0, kDisciplineRows),
                file::rowValues(s.chDisciplines, kDisciplineRows));
}
// Discipline rows are read up to the smaller of the rows and the children, as merits are.
Branch readDisciplines(VampSheetWindow& s, const xml::XmlDocument&)
{
    // Nothing is read yet. The branch carries a lambda that does its work when it is called with
    // the element, and it holds the sheet by reference, so the sheet must outlive the branch.
    return {L("disciplines"), Entry::List, 0, [&s](const xml::XmlNode& e) {
                // Ratings go straight into the array, while names come back through the callback,
                // because they live in the row's line field and not in a member.
                charfile::readRatedRows(e, s.chDisciplines, kDisciplineRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("DisciplineField"), row, name); });
            }};
}

// The unnamed bool is there because the section rows of kElements call for this signature. The
// section writers defined in this file give the same result for either value.
void writeHumanity(VampSheetWindow& s, charfile::Writer& w, bool)
{
    // The ladder is one rating plus a text for each level, so the texts start at field 1 here, not
    // 0.
    charfile::writeLadder(w, L("humanity"), s.chHumanity, file::rowTexts(s, "HMField", 1, kHumanityLevels));
}
// The document is not needed here; the parameter keeps the signature the same as that of the other
// section readers.
Branch readHumanity(VampSheetWindow& s, const xml::XmlDocument&)
{
    // Entry::Rows goes with a fixed number of rows here, where the discipline list passes
    // Entry::List and 0.
    return {L("humanity"), Entry::Rows, kHumanityLevels, [&s](const xml::XmlNode& e) {
                // The level handed back is used as the HMField index without a shift, so it has to
                // follow the writer's count from 1.
                charfile::readLadder(e, s.chHumanity, kHumanityLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeBloodPotency(VampSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("bloodpotency"), s.chBloodPotency); }
Branch readBloodPotency(VampSheetWindow& s, const xml::XmlDocument&)
{
    // Only the number is stored. The dots, the cap on other ratings and the size of the vitae pool
    // all follow from it later, when App::LoadVampire's drawAll runs.
    return {L("bloodpotency"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chBloodPotency = charfile::readRating(e); }};
}

void writeVitae(VampSheetWindow& s, charfile::Writer& w, bool)
{
    // What is saved of the pool is the spent marks. The number of boxes the character really has
    // is not taken from here but worked out from blood potency at each drawing.
    charfile::writePool(w, L("vitae"), L("vitaespent"), s.chVitaeSpent, kVitaeBoxes);
}
Branch readVitae(VampSheetWindow& s, const xml::XmlDocument&)
{
    // Fills the marks without drawing them, since blood potency, which decides how many boxes are
    // shown, is a separate element.
    return {L("vitae"), Entry::Rows, kVitaeBoxes, [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chVitaeSpent, kVitaeBoxes); }};
}

// ---- The file, element by element in the order it is written

using Kind = file::RowKind;
using Element = file::ElementRow<VampSheetWindow>;

// One table serves both directions: ExportXML walks it to write, and LoadVampire turns it into
// branches to read. A plain row ties an element to a control, as "clan" to ClanPopup, and its Kind
// says how the content is held. A Section row has no control and brings a writer and a reader,
// which must understand each other. Renaming an element here means that files saved under the old
// name no longer match the row.
constexpr Element kElements[] = {
    {"name", "NameField", Kind::Text},
    {"player", "PlayerField", Kind::Text},
    {"chronicle", "ChronicleField", Kind::Text},
    {"concept", "ConceptField", Kind::Text},
    {"virtue", "VirtuePopup", Kind::Popup},
    {"vice", "VicePopup", Kind::Popup},
    {"clan", "ClanPopup", Kind::Popup},
    {"bloodline", "BloodlineField", Kind::Text},
    {"covenant", "CovenantField", Kind::Text},
    {"coterie", "CoterieField", Kind::Text},
    {"weaknesses", "WeaknessField", Kind::Styled},
    {"attributes", nullptr, Kind::Section, file::writeAttributes<VampSheetWindow>, file::readAttributes<VampSheetWindow>},
    {"skills", nullptr, Kind::Section, file::writeSkills<VampSheetWindow>, file::readSkills<VampSheetWindow>},
    {"merits", nullptr, Kind::Section, file::writeMerits<VampSheetWindow, kMeritRows>, file::readMerits<VampSheetWindow, kMeritRows>},
    {"disciplines", nullptr, Kind::Section, writeDisciplines, readDisciplines},
    {"flaws", "FlawField", Kind::Styled},
    {"equipment", "EquipmentField", Kind::Styled},
    {"humanity", nullptr, Kind::Section, writeHumanity, readHumanity},
    {"health", nullptr, Kind::Section, file::writeHealth<VampSheetWindow>, file::readHealth<VampSheetWindow>},
    {"bloodpotency", nullptr, Kind::Section, writeBloodPotency, readBloodPotency},
    {"vitae", nullptr, Kind::Section, writeVitae, readVitae},
    {"willpower", nullptr, Kind::Section, file::writeWillpower<VampSheetWindow>, file::readWillpower<VampSheetWindow>},
    {"size", "SizeField", Kind::Text},
    {"defense", "DefenseField", Kind::Text},
    {"initiative", "InitiativeModField", Kind::Text},
    {"speed", "SpeedField", Kind::Text},
    {"armor", "ArmorField", Kind::Text},
    {"experience", "ExperienceField", Kind::Text},
    {"devotions", "DevotionsField", Kind::Styled},
    {"rituals", "RitualsField", Kind::Styled},
    {"extradisciplines", "MoreDisciplinesField", Kind::PlainThenStyled},
    {"extraskills", "MoreSkillsField", Kind::Styled},
    {"extramerits", "MoreMeritsField", Kind::PlainThenStyled},
    {"spentexperience", "SpentExperienceField", Kind::Text},
    {"spentexperienceon", "SpentOnField", Kind::PlainThenStyled},
    {"derangementsinfo", "DerangementField", Kind::Styled},
    {"languages", "LanguageField", Kind::Styled},
    {"weapons", nullptr, Kind::Section, file::writeWeapons<VampSheetWindow>, file::readWeapons<VampSheetWindow>},
    {"armorlist", nullptr, Kind::Section, file::writeArmor<VampSheetWindow>, file::readArmor<VampSheetWindow>},
    {"age", "AgeField", Kind::Text},
    {"apparentage", "ApparentAgeField", Kind::Text},
    {"dateofbirth", "DoBField", Kind::Text},
    {"rip", "RIPField", Kind::Text},
    {"hair", "HairField", Kind::Text},
    {"eyes", "EyesField", Kind::Text},
    {"race", "RaceField", Kind::Text},
    {"nationality", "NationalityField", Kind::Text},
    {"height", "HeightField", Kind::Text},
    {"weight", "WeightField", Kind::Text},
    {"gender", "GenderField", Kind::Text},
    {"appearance", "AppearanceField", Kind::Styled},
    {"allies", "AlliesField", Kind::Styled},
    {"mentor", "MentorField", Kind::PlainThenStyled},
    {"contacts", "ContactsField", Kind::Styled},
    {"resources", "ResourcesField", Kind::Styled},
    {"herd", "HerdField", Kind::Styled},
    {"retainers", "RetainersField", Kind::Styled},
    {"havens", "HavenField", Kind::Styled},
    {"history", "HistoryField", Kind::Styled},
    {"lineage", "LineageField", Kind::Styled},
    {"notes", "NotesField", Kind::Styled},
    {"picture", nullptr, Kind::Section, file::writePicture<VampSheetWindow>, file::readPicture<VampSheetWindow>},
};

}  // namespace

// The text "Vampire" is also the label set in vampireLine, which LoadVampire hands to the reader.
xml::DocPtr VampSheetWindow::ExportXML(bool forHTML)
{
    return file::exportDocument(*this, QStringLiteral("Vampire"), forHTML, kElements);
}

void App::LoadVampire(const xml::DocPtr& doc, const QString& file)
{
    // The lambda below copies this pointer, not the window, and saveaspath and modified are passed
    // as addresses, so the whole read works on this one sheet.
    auto* sheet = new VampSheetWindow;
    // Potency is drawn after the rows, so ratings a file holds above its cap are lowered.
    const auto drawAll = [sheet] {
        sheet->traitEditor.drawAll();
        sheet->DrawPotencyDots();
        // The number of boxes comes from chBloodPotency, so this is only right once the file's
        // potency has been stored.
        sheet->DrawVitae();
    };
    // The document is dereferenced while the arguments are built, so doc must not be null. Drawing
    // goes in as a callback, which leaves the moment for it to the reader that fills the sheet.
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        file::branches(*sheet, *doc, kElements), file);
}
