// The Changeling character file: ChangelingSheetWindow::ExportXML writes it,
// App::LoadChangeling reads it. Its frame is the common skeleton; the Changeling adds its
// identity (seeming, kith, court, motley, entitlement), contracts, Clarity, Wyrd and the
// Glamour pool.

#include "sheets/changeling/ChangelingSheetWindow.h"

#include "app/App.h"
#include "sheets/common/ElementTable.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

// Used as a template argument for both writing and reading the merits, so the two sides work with
// the same number of rows.
constexpr int kMeritRows = 19;
constexpr int kContractRows = 9;
constexpr int kClarityLevels = 10;
constexpr int kGlamourBoxes = 100;

// Meant for the plain ASCII names in this file; the bytes are taken as Latin-1, so UTF-8 text
// beyond ASCII would come out wrong.
QString L(const char* text) { return QLatin1String(text); }

// ---- The sections that are more than one field

void writeContracts(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    // Names and ratings are collected as two lists of the same length, kContractRows, so row n of
    // one belongs to row n of the other. The unnamed bool is there because the writers in
    // kElements share one signature; this section is written alike for either value.
    w.ratedRows(L("contracts"), L("contract"), file::rowTexts(s, "ContractField", 0, kContractRows),
                file::rowValues(s.chContracts, kContractRows));
}
// Contract rows are read up to the smaller of the rows and the children, as merits are.
Branch readContracts(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    // The branch is run after this function has returned. Capturing s by reference is sound
    // because it refers to the caller's sheet and not to a local, so the sheet has to outlive the
    // branch. The list entry carries 0, and the row limit goes to readRatedRows instead.
    return {L("contracts"), Entry::List, 0, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chContracts, kContractRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("ContractField"), row, name); });
            }};
}

void writeClarity(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    // The texts are requested from 1, where the contract rows start from 0. The reader passes its
    // level straight to setText, so both sides have to number the HMField rows alike.
    charfile::writeLadder(w, L("clarity"), s.chClarity, file::rowTexts(s, "HMField", 1, kClarityLevels));
}
Branch readClarity(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    // Unlike the contracts, this entry states its row count, and the same constant limits
    // readLadder.
    return {L("clarity"), Entry::Rows, kClarityLevels, [&s](const xml::XmlNode& e) {
                charfile::readLadder(e, s.chClarity, kClarityLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeWyrd(ChangelingSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("wyrd"), s.chWyrd); }
Branch readWyrd(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    // Stores the rating as readRating returns it, with no cap applied here; a value above the cap
    // stays in chWyrd until the sheet's Wyrd dots are drawn, which LoadChangeling arranges.
    return {L("wyrd"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chWyrd = charfile::readRating(e); }};
}

void writeGlamour(ChangelingSheetWindow& s, charfile::Writer& w, bool)
{
    // The sheet's one value here is chGlamourSpent; the number of boxes is the fixed
    // kGlamourBoxes. The reader uses the same constant, so changing it affects writing and reading
    // together.
    charfile::writePool(w, L("glamour"), L("glamourspent"), s.chGlamourSpent, kGlamourBoxes);
}
Branch readGlamour(ChangelingSheetWindow& s, const xml::XmlDocument&)
{
    return {L("glamour"), Entry::Rows, kGlamourBoxes,
            [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chGlamourSpent, kGlamourBoxes); }};
}

// ---- The file, element by element in the order it is written

using Kind = file::RowKind;
using Element = file::ElementRow<ChangelingSheetWindow>;

// One table serves both directions: ExportXML writes from it and LoadChangeling builds its reading
// branches from it, so a new row here covers saving and loading at once. A plain row names its
// element, the sheet's field and how the field is stored. A Section row has nullptr for the field
// and brings its own pair of functions. For contracts, clarity, wyrd and glamour the element name
// is repeated in the writer and the reader, so a rename has to be made in all three places.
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
    {"attributes", nullptr, Kind::Section, file::writeAttributes<ChangelingSheetWindow>, file::readAttributes<ChangelingSheetWindow>},
    {"skills", nullptr, Kind::Section, file::writeSkills<ChangelingSheetWindow>, file::readSkills<ChangelingSheetWindow>},
    {"merits", nullptr, Kind::Section, file::writeMerits<ChangelingSheetWindow, kMeritRows>, file::readMerits<ChangelingSheetWindow, kMeritRows>},
    {"contracts", nullptr, Kind::Section, writeContracts, readContracts},
    {"flaws", "FlawField", Kind::Styled},
    {"equipment", "EquipmentField", Kind::Styled},
    {"clarity", nullptr, Kind::Section, writeClarity, readClarity},
    {"health", nullptr, Kind::Section, file::writeHealth<ChangelingSheetWindow>, file::readHealth<ChangelingSheetWindow>},
    {"wyrd", nullptr, Kind::Section, writeWyrd, readWyrd},
    {"glamour", nullptr, Kind::Section, writeGlamour, readGlamour},
    {"willpower", nullptr, Kind::Section, file::writeWillpower<ChangelingSheetWindow>, file::readWillpower<ChangelingSheetWindow>},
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
    {"weapons", nullptr, Kind::Section, file::writeWeapons<ChangelingSheetWindow>, file::readWeapons<ChangelingSheetWindow>},
    {"armorlist", nullptr, Kind::Section, file::writeArmor<ChangelingSheetWindow>, file::readArmor<ChangelingSheetWindow>},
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
    {"picture", nullptr, Kind::Section, file::writePicture<ChangelingSheetWindow>, file::readPicture<ChangelingSheetWindow>},
};

}  // namespace

// The flag is passed on to exportDocument together with the table; the section writers defined in
// this file ignore it.
xml::DocPtr ChangelingSheetWindow::ExportXML(bool forHTML)
{
    return file::exportDocument(*this, QStringLiteral("Changeling"), forHTML, kElements);
}

// The document must not be null, since it is dereferenced to build the branches. The parameter
// file shares its name with the namespace alias, but before :: only namespaces and types are
// looked up, so file::readCharacter still means the alias.
void App::LoadChangeling(const xml::DocPtr& doc, const QString& file)
{
    // Created before the branches because they hold references to this sheet, and drawAll keeps a
    // copy of the pointer. Nothing in this function deletes it.
    auto* sheet = new ChangelingSheetWindow;
    // Wyrd is drawn after the rows, so ratings a file holds above its cap are lowered; the
    // rows of the second page are drawn when that page is chosen.
    const auto drawAll = [sheet] {
        sheet->traitEditor.drawAll();
        sheet->DrawWyrdDots();
        sheet->DrawGlamour();
    };
    // Passes the addresses of saveaspath and modified, so readCharacter works on the sheet's own
    // members and not on copies. The drawing function is handed over here, not called.
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        file::branches(*sheet, *doc, kElements), file);
}
