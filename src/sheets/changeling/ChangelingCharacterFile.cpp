// The Changeling character file: ChangelingSheetWindow::ExportXML writes it,
// App::LoadChangeling reads it. Its frame is the common skeleton; the Changeling adds its
// identity (seeming, kith, court, motley, entitlement), contracts, Clarity, Wyrd and the
// Glamour pool.

#include "sheets/changeling/ChangelingSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

constexpr int kMeritRows = 19;
constexpr int kContractRows = 9;
constexpr int kClarityLevels = 10;
constexpr int kHealthBoxes = 15;
constexpr int kGlamourBoxes = 100;
constexpr int kWillpowerBoxes = 20;
// Ten willpower boxes are enough to read willpower, as in every line's file.
constexpr int kWillpowerEntry = 10;

const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QString L(const char* text) { return QLatin1String(text); }

QStringList rowTexts(const ChangelingSheetWindow& sheet, const char* control, int first, int count)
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

void writeAttributes(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeAttributes(w, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
}
Branch readAttributes(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("attributes"), Entry::Rows, 3, [&s](const xml::XmlNode& e) {
                charfile::readAttributes(e, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
            }};
}

void writeSkills(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeSkills(w, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                          [&s](int group, int row) { return file::text(s, L(kSkillFields[group]), row); });
}
Branch readSkills(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("skills"), Entry::Rows, 24, [&s](const xml::XmlNode& e) {
                charfile::readSkills(e, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                                     [&s](int group, int row, const QString& t) { file::setText(s, L(kSkillFields[group]), row, t); });
            }};
}

void writeMerits(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("merits"), L("merit"), rowTexts(s, "MeritField", 0, kMeritRows), rowValues(s.chMerits, kMeritRows));
}
// Merit and contract lists are read up to the smaller of the rows and the children.
Branch readMerits(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("merits"), Entry::List, 0, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chMerits, kMeritRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("MeritField"), row, name); });
            }};
}

void writeContracts(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("contracts"), L("contract"), rowTexts(s, "ContractField", 0, kContractRows),
                rowValues(s.chContracts, kContractRows));
}
Branch readContracts(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("contracts"), Entry::List, 0, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chContracts, kContractRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("ContractField"), row, name); });
            }};
}

void writeClarity(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeLadder(w, L("clarity"), s.chClarity, rowTexts(s, "HMField", 1, kClarityLevels));
}
Branch readClarity(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("clarity"), Entry::Rows, kClarityLevels, [&s](const xml::XmlNode& e) {
                charfile::readLadder(e, s.chClarity, kClarityLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeHealth(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeHealth(w, s.chHealth, s.chHealthDamage, kHealthBoxes);
}
Branch readHealth(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("health"), Entry::Rows, kHealthBoxes,
            [&s](const xml::XmlNode& e) { charfile::readHealth(e, s.chHealth, s.chHealthDamage, kHealthBoxes); }};
}

void writeWyrd(ChangelingSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("wyrd"), s.chWyrd); }
Branch readWyrd(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("wyrd"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chWyrd = charfile::readRating(e); }};
}

void writeGlamour(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writePool(w, L("glamour"), L("glamourspent"), s.chGlamourSpent, kGlamourBoxes);
}
Branch readGlamour(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("glamour"), Entry::Rows, kGlamourBoxes,
            [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chGlamourSpent, kGlamourBoxes); }};
}

void writeWillpower(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeWillpower(w, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
}
Branch readWillpower(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("willpower"), Entry::Rows, kWillpowerEntry, [&s](const xml::XmlNode& e) {
                charfile::readWillpower(e, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
            }};
}

void writeWeapons(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("weapons"), L("weapon"), L("WeaponsList"), charfile::weaponColumns());
}
Branch readWeapons(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("weapons"), L("WeaponsList"), charfile::weaponColumns());
}

void writeArmor(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("armorlist"), L("armor"), L("ArmorList"), charfile::armorColumns());
}
Branch readArmor(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("armorlist"), L("ArmorList"), charfile::armorColumns());
}

void writePicture(ChangelingSheetWindow& s, charfile::Writer& w, bool forHTML) { file::writePicture(w, s.chPic, forHTML); }
Branch readPicture(ChangelingSheetWindow& s, const xml::XmlDocument&)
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
    void (*write)(ChangelingSheetWindow&, charfile::Writer&, bool forHTML) = nullptr;
    Branch (*read)(ChangelingSheetWindow&, const xml::XmlDocument&) = nullptr;
};

constexpr Element kElements[] = {
    {"name", "NameField", Kind::Text},
    {"player", "PlayerField", Kind::Text},
    {"chronicle", "ChronicleField", Kind::Text},
    {"concept", "ConceptField", Kind::Text},
    {"virtue", "VirtuePopup", Kind::Popup},
    {"vice", "VicePopup", Kind::Popup},
    {"seeming", "SeemingPopup", Kind::Popup},
    {"kith", "KithField", Kind::Text},
    {"court", "CourtField", Kind::Text},
    {"motley", "MotleyField", Kind::Text},
    // Entitlement has an element of its own, so a saved character keeps it.
    {"entitlement", "EntitlementField", Kind::Text},
    {"seemingblessingcurse", "SeemingBlessingCurseField", Kind::Styled},
    {"attributes", nullptr, Kind::Section, writeAttributes, readAttributes},
    {"skills", nullptr, Kind::Section, writeSkills, readSkills},
    {"merits", nullptr, Kind::Section, writeMerits, readMerits},
    {"contracts", nullptr, Kind::Section, writeContracts, readContracts},
    {"flaws", "FlawField", Kind::Styled},
    {"equipment", "EquipmentField", Kind::Styled},
    {"clarity", nullptr, Kind::Section, writeClarity, readClarity},
    {"health", nullptr, Kind::Section, writeHealth, readHealth},
    {"wyrd", nullptr, Kind::Section, writeWyrd, readWyrd},
    {"glamour", nullptr, Kind::Section, writeGlamour, readGlamour},
    {"willpower", nullptr, Kind::Section, writeWillpower, readWillpower},
    {"size", "SizeField", Kind::Text},
    {"defense", "DefenseField", Kind::Text},
    {"initiative", "InitiativeModField", Kind::Text},
    {"speed", "SpeedField", Kind::Text},
    {"armor", "ArmorField", Kind::Text},
    {"experience", "ExperienceField", Kind::Text},
    {"goblincontracts", "GoblinContractField", Kind::PlainThenStyled},
    {"extracontracts", "MoreContractsField", Kind::PlainThenStyled},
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
    {"taken", "TakenField", Kind::Text},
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
    {"tokens", "TokenField", Kind::Styled},
    {"retainers", "RetainersField", Kind::Styled},
    {"hollow", "HollowField", Kind::Styled},
    {"history", "HistoryField", Kind::Styled},
    {"pledges", "PledgesField", Kind::Styled},
    {"notes", "NotesField", Kind::Styled},
    {"picture", nullptr, Kind::Section, writePicture, readPicture},
};

QList<Branch> changelingBranches(ChangelingSheetWindow& sheet, const xml::XmlDocument& doc)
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

xml::DocPtr ChangelingSheetWindow::ExportXML(bool forHTML)
{
    try {
        charfile::Writer w(QStringLiteral("Changeling"));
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

void App::LoadChangeling(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new ChangelingSheetWindow;
    // Wyrd is drawn after the rows, so ratings a file holds above its cap are lowered; the
    // rows of the second page are drawn when that page is chosen.
    const auto drawAll = [sheet] {
        sheet->traitEditor.drawAll();
        sheet->DrawWyrdDots();
        sheet->DrawGlamour();
    };
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        changelingBranches(*sheet, *doc), file);
}
