// The Vampire character file: VampSheetWindow::ExportXML writes it, App::LoadVampire reads
// it. App::LoadVampire also takes every document without the common root, as long as it
// holds something a Vampire sheet can show.

#include "sheets/vampire/VampSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

constexpr int kMeritRows = 19;
constexpr int kDisciplineRows = 9;
constexpr int kHumanityLevels = 10;
constexpr int kHealthBoxes = 15;
constexpr int kVitaeBoxes = 100;
constexpr int kWillpowerBoxes = 20;
// The creation wizard writes ten willpower boxes; ten or more are read.
constexpr int kWillpowerEntry = 10;

const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QString L(const char* text) { return QLatin1String(text); }

QStringList rowTexts(const VampSheetWindow& sheet, const char* control, int first, int count)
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

// ---- The sections that are more than one field

void writeAttributes(VampSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeAttributes(w, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
}
Branch readAttributes(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("attributes"), Entry::Rows, 3, [&s](const xml::XmlNode& e) {
                charfile::readAttributes(e, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
            }};
}

void writeSkills(VampSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeSkills(w, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                          [&s](int group, int row) { return file::text(s, L(kSkillFields[group]), row); });
}
Branch readSkills(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("skills"), Entry::Rows, 24, [&s](const xml::XmlNode& e) {
                charfile::readSkills(e, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                                     [&s](int group, int row, const QString& t) { file::setText(s, L(kSkillFields[group]), row, t); });
            }};
}

void writeMerits(VampSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("merits"), L("merit"), rowTexts(s, "MeritField", 0, kMeritRows), rowValues(s.chMerits, kMeritRows));
}
// Merit and discipline lists are read up to the smaller of the rows and the children: the
// wizard writes nine merits.
Branch readMerits(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("merits"), Entry::List, 0, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chMerits, kMeritRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("MeritField"), row, name); });
            }};
}

void writeDisciplines(VampSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("disciplines"), L("discipline"), rowTexts(s, "DisciplineField", 0, kDisciplineRows),
                rowValues(s.chDisciplines, kDisciplineRows));
}
Branch readDisciplines(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("disciplines"), Entry::List, 0, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chDisciplines, kDisciplineRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("DisciplineField"), row, name); });
            }};
}

void writeHumanity(VampSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeLadder(w, L("humanity"), s.chHumanity, rowTexts(s, "HMField", 1, kHumanityLevels));
}
Branch readHumanity(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("humanity"), Entry::Rows, kHumanityLevels, [&s](const xml::XmlNode& e) {
                charfile::readLadder(e, s.chHumanity, kHumanityLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeHealth(VampSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeHealth(w, s.chHealth, s.chHealthDamage, kHealthBoxes);
}
Branch readHealth(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("health"), Entry::Rows, kHealthBoxes,
            [&s](const xml::XmlNode& e) { charfile::readHealth(e, s.chHealth, s.chHealthDamage, kHealthBoxes); }};
}

void writeBloodPotency(VampSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("bloodpotency"), s.chBloodPotency); }
Branch readBloodPotency(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("bloodpotency"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chBloodPotency = charfile::readRating(e); }};
}

void writeVitae(VampSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writePool(w, L("vitae"), L("vitaespent"), s.chVitaeSpent, kVitaeBoxes);
}
Branch readVitae(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("vitae"), Entry::Rows, kVitaeBoxes, [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chVitaeSpent, kVitaeBoxes); }};
}

void writeWillpower(VampSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeWillpower(w, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
}
Branch readWillpower(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("willpower"), Entry::Rows, kWillpowerEntry, [&s](const xml::XmlNode& e) {
                charfile::readWillpower(e, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
            }};
}

void writeWeapons(VampSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("weapons"), L("weapon"), L("WeaponsList"), charfile::weaponColumns());
}
Branch readWeapons(VampSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("weapons"), L("WeaponsList"), charfile::weaponColumns());
}

void writeArmor(VampSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("armorlist"), L("armor"), L("ArmorList"), charfile::armorColumns());
}
Branch readArmor(VampSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("armorlist"), L("ArmorList"), charfile::armorColumns());
}

void writePicture(VampSheetWindow& s, charfile::Writer& w, bool forHTML) { file::writePicture(w, s.chPic, forHTML); }
Branch readPicture(VampSheetWindow& s, const xml::XmlDocument&)
{
    return {L("picture"), Entry::Text, 0, [&s](const xml::XmlNode& e) {
                s.chPic = file::readPicture(e);
                s.DisplayImage();
            }};
}

// ---- The file, element by element in the order it is written

enum class Kind {
    Text,             // plain text of a field (a popup's chosen row)
    Popup,            // written as text, read by choosing the popup's row
    Styled,           // styled field: runs in the file, one p per line for export
    PlainThenStyled,  // the same, read as plain text first
    Section,          // written and read by its own functions
};

struct Element {
    const char* name;
    const char* control;
    Kind kind;
    void (*write)(VampSheetWindow&, charfile::Writer&, bool forHTML) = nullptr;
    Branch (*read)(VampSheetWindow&, const xml::XmlDocument&) = nullptr;
};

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
    {"attributes", nullptr, Kind::Section, writeAttributes, readAttributes},
    {"skills", nullptr, Kind::Section, writeSkills, readSkills},
    {"merits", nullptr, Kind::Section, writeMerits, readMerits},
    {"disciplines", nullptr, Kind::Section, writeDisciplines, readDisciplines},
    {"flaws", "FlawField", Kind::Styled},
    {"equipment", "EquipmentField", Kind::Styled},
    {"humanity", nullptr, Kind::Section, writeHumanity, readHumanity},
    {"health", nullptr, Kind::Section, writeHealth, readHealth},
    {"bloodpotency", nullptr, Kind::Section, writeBloodPotency, readBloodPotency},
    {"vitae", nullptr, Kind::Section, writeVitae, readVitae},
    {"willpower", nullptr, Kind::Section, writeWillpower, readWillpower},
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
    {"weapons", nullptr, Kind::Section, writeWeapons, readWeapons},
    {"armorlist", nullptr, Kind::Section, writeArmor, readArmor},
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
    {"picture", nullptr, Kind::Section, writePicture, readPicture},
};

QList<Branch> vampireBranches(VampSheetWindow& sheet, const xml::XmlDocument& doc)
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
        case Kind::PlainThenStyled:
            branches << file::plainThenStyledBranch(sheet, doc, L(e.name), L(e.control));
            break;
        case Kind::Section:
            branches << e.read(sheet, doc);
            break;
        }
    }
    return branches;
}

}  // namespace

xml::DocPtr VampSheetWindow::ExportXML(bool forHTML)
{
    try {
        charfile::Writer w(QStringLiteral("Vampire"));
        for (const Element& e : kElements) {
            switch (e.kind) {
            case Kind::Text:
            case Kind::Popup:
                file::writeText(w, *this, L(e.name), L(e.control));
                break;
            case Kind::Styled:
            case Kind::PlainThenStyled:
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

void App::LoadVampire(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new VampSheetWindow;
    // Potency is drawn after the rows, so ratings a file holds above its cap are lowered.
    const auto drawAll = [sheet] {
        sheet->traitEditor.drawAll();
        sheet->DrawPotencyDots();
        sheet->DrawVitae();
    };
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        vampireBranches(*sheet, *doc), file);
}
