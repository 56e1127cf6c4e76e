// The Werewolf character file: WolfSheetWindow::ExportXML writes it, App::LoadWerewolf reads
// it. The Forms page's shape fields and tracks and ExperienceField2 follow from what is
// written and are not written themselves. PerceptionField follows nothing: the user types
// it, so it is written beside the other Hishu fields.

#include "sheets/werewolf/WolfSheetWindow.h"

#include "app/App.h"
#include "sheets/common/ElementTable.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"

using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

constexpr int kMeritRows = WolfSheetWindow::MeritRows;
constexpr int kGiftRows = WolfSheetWindow::GiftRows;
// The creation wizard writes nine merits; more than eight are read.
constexpr int kMeritEntry = 9;
constexpr int kHarmonyLevels = 10;
// The base boxes take child positions 0 to 14 of the health element and the shapes' boxes 15 to
// 18. readHealth spells those last four positions as plain numbers, so a change here must be
// carried there and into kHealthWithShapes.
constexpr int kHealthBoxes = 15;
// The base track's boxes, then the two Dalu boxes, the Urshul box and the Gauru box.
constexpr int kHealthWithShapes = 19;
// Writer and reader share this count, so a saved pool comes back box for box.
constexpr int kEssenceBoxes = 100;

// Converts byte for byte as Latin-1, so it suits the ASCII element and control names used here but
// would garble UTF-8 text.
QString L(const char* text) { return QLatin1String(text); }

// Reads back the attribute that the box helper in writeHealth sets; both must use the same name.
int damageOf(const xml::XmlNode& box) { return charfile::readInt(box.attribute(QStringLiteral("damage"))); }

// ---- The sections that are more than one field

// Gift rows carry their text alone.
void writeGifts(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    xml::XmlNode gifts = w.open(L("gifts"));
    // The children carry no row number: readGifts puts the first child in row 0, the second in row
    // 1 and so on, so the order written here is what ties a gift to its row.
    for (const QString& name : file::rowTexts(s, "GiftField", 0, kGiftRows))
        w.child(gifts, L("gift")).setAttribute(QStringLiteral("name"), name);
    w.close(gifts);
}
// An empty name leaves its row as it was (the wizard writes nine rows, some of them empty).
Branch readGifts(WolfSheetWindow& s, const xml::XmlDocument&)
{
    // The lambda runs after this function has returned. That works because s refers to the sheet
    // itself and not to a local, so the sheet must outlive the branch.
    return {L("gifts"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                const QList<xml::XmlNode> rows = e.children();
                // Both limits matter: a file with more gifts than the sheet has rows loses the
                // surplus, and one with fewer leaves the remaining rows untouched.
                for (int i = 0; i < kGiftRows && i < rows.size(); ++i) {
                    const QString name = rows[i].attribute(QStringLiteral("name"));
                    if (!name.isEmpty())
                        file::setText(s, L("GiftField"), i, name);
                }
            }};
}

// The unnamed flag is the table's forHTML argument: each section writer must have this signature
// to fit kElements, even where both forms of the document come out alike. Of the writers defined
// here only writeRites looks at it.
void writeRenown(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    xml::XmlNode renown = w.open(L("renown"));
    renown.setAttribute(QStringLiteral("purity"), charfile::number(s.chPurity));
    renown.setAttribute(QStringLiteral("glory"), charfile::number(s.chGlory));
    renown.setAttribute(QStringLiteral("honor"), charfile::number(s.chHonor));
    renown.setAttribute(QStringLiteral("wisdom"), charfile::number(s.chWisdom));
    renown.setAttribute(QStringLiteral("cunning"), charfile::number(s.chCunning));
}
Branch readRenown(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("renown"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                // Looks the attribute up by the same names writeRenown uses, so the five ratings
                // do not depend on the order of the attributes in the file.
                const auto rating = [&e](const char* name) { return charfile::readInt(e.attribute(L(name))); };
                s.chPurity = rating("purity");
                s.chGlory = rating("glory");
                s.chHonor = rating("honor");
                s.chWisdom = rating("wisdom");
                s.chCunning = rating("cunning");
            }};
}

void writeHarmony(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    // The Harmony rating is held in chHumanity, and the level texts are in HMField, whose indices
    // start at 1 where the gift rows start at 0.
    charfile::writeLadder(w, L("harmony"), s.chHumanity, file::rowTexts(s, "HMField", 1, kHarmonyLevels));
}
Branch readHarmony(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("harmony"), Entry::Rows, kHarmonyLevels, [&s](const xml::XmlNode& e) {
                // The ladder's level number is used directly as the HMField index, matching the
                // numbering from 1 that writeHarmony starts with.
                charfile::readLadder(e, s.chHumanity, kHarmonyLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeHealth(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    xml::XmlNode health = w.open(L("health"));
    health.setAttribute(QStringLiteral("value"), charfile::number(s.chHealth));
    // Appends one box to the health element. Base and shape boxes differ only in their element
    // name, and the order of the calls below fixes the positions the reader relies on.
    const auto box = [&](const char* name, int damage) {
        w.child(health, L(name)).setAttribute(QStringLiteral("damage"), charfile::number(damage));
    };
    for (int i = 0; i < kHealthBoxes; ++i)
        box("healthbox", s.chHealthDamage[static_cast<std::size_t>(i)]);
    // The shapes' boxes must follow the whole base track, in the order Dalu, Dalu, Urshul, Gauru,
    // because the reader tells them apart by position and not by name.
    box("daluhealthbox", s.chHealthDaluDamage[0]);
    box("daluhealthbox", s.chHealthDaluDamage[1]);
    box("urshulhealthbox", s.chHealthUrshulDamage);
    box("gauruhealthbox", s.chHealthGauruDamage);
    w.close(health);
}
// The wizard's files hold the base track alone; the shapes' boxes then stay as they are.
Branch readHealth(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("health"), Entry::Rows, kHealthBoxes, [&s](const xml::XmlNode& e) {
                // The rating and the base track are read first, so they are kept even when the
                // check below ends the reading early.
                charfile::readHealth(e, s.chHealth, s.chHealthDamage, kHealthBoxes);
                const QList<xml::XmlNode> boxes = e.children();
                // A file with the base track alone has 15 boxes, and 15 < 19 returns before the
                // indices below could run past the list; a file from writeHealth has 15 + 2 + 1 +
                // 1 = 19 and goes on.
                if (boxes.size() < kHealthWithShapes)
                    return;
                s.chHealthDaluDamage[0] = damageOf(boxes[15]);
                s.chHealthDaluDamage[1] = damageOf(boxes[16]);
                s.chHealthUrshulDamage = damageOf(boxes[17]);
                s.chHealthGauruDamage = damageOf(boxes[18]);
            }};
}

void writePrimalUrge(WolfSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("primalurge"), s.chPrimalUrge); }
// The count in a branch is 0 here because a single value has no rows; the Entry::Rows branches for
// harmony, health and essence give theirs.
Branch readPrimalUrge(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("primalurge"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chPrimalUrge = charfile::readRating(e); }};
}

void writeEssence(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    // The pool is written from the spent marks alone, under two element names; no separate essence
    // rating is passed.
    charfile::writePool(w, L("essence"), L("essencespent"), s.chEssenceSpent, kEssenceBoxes);
}
Branch readEssence(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("essence"), Entry::Rows, kEssenceBoxes,
            [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chEssenceSpent, kEssenceBoxes); }};
}

// The rites field is plain text: one text node in the file, one line a paragraph for export.
void writeRites(WolfSheetWindow& s, charfile::Writer& w, bool forHTML)
{
    const QString rites = file::text(s, L("RitesField"));
    // Both calls return the element they made, so the rating below is attached in either form of
    // the document.
    xml::XmlNode element = forHTML ? w.styledLines(L("rites"), rites) : w.text(L("rites"), rites);
    element.setAttribute(QStringLiteral("ritual"), charfile::number(s.chRitual));
}
Branch readRites(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("rites"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                // The rating is read before the text is looked at, so a character with a Rituals
                // rating but no rites written down still gets it.
                s.chRitual = charfile::readInt(e.attribute(QStringLiteral("ritual")));
                // An empty element has no text node to read, and the field then keeps what it
                // holds.
                if (e.childCount() > 0 && !e.firstChild().isNull())
                    file::setText(s, L("RitesField"), sheets::NoIndex, e.firstChildValue());
            }};
}

// ---- The file, element by element in the order it is written

using Kind = file::RowKind;
using Element = file::ElementRow<WolfSheetWindow>;

// One table drives both directions: ExportXML writes its rows from top to bottom and LoadWerewolf
// builds its reading branches from it. A plain row joins an element name to a control; a Section
// row has no control and brings its own writer and reader, which repeat the element name. To
// rename a section, change it in all three places, and note that files already saved still carry
// the old name.
constexpr Element kElements[] = {
    {"name", "NameField", Kind::Text},
    {"player", "PlayerField", Kind::Text},
    {"chronicle", "ChronicleField", Kind::Text},
    {"concept", "ConceptField", Kind::Text},
    {"virtue", "VirtuePopup", Kind::Popup},
    {"vice", "VicePopup", Kind::Popup},
    {"auspice", "AuspicePopup", Kind::Popup},
    {"tribe", "TribeField", Kind::Text},
    {"lodge", "LodgeField", Kind::Text},
    {"ability", "AuspiceAbilityField", Kind::Styled},
    {"attributes", nullptr, Kind::Section, file::writeAttributes<WolfSheetWindow>, file::readAttributes<WolfSheetWindow>},
    {"skills", nullptr, Kind::Section, file::writeSkills<WolfSheetWindow>, file::readSkills<WolfSheetWindow>},
    {"merits", nullptr, Kind::Section, file::writeMerits<WolfSheetWindow, kMeritRows>, file::readMerits<WolfSheetWindow, kMeritRows, kMeritEntry>},
    {"gifts", nullptr, Kind::Section, writeGifts, readGifts},
    {"flaws", "FlawField", Kind::Styled},
    {"renown", nullptr, Kind::Section, writeRenown, readRenown},
    {"equipment", "EquipmentField", Kind::Styled},
    {"harmony", nullptr, Kind::Section, writeHarmony, readHarmony},
    {"health", nullptr, Kind::Section, writeHealth, readHealth},
    {"primalurge", nullptr, Kind::Section, writePrimalUrge, readPrimalUrge},
    {"essence", nullptr, Kind::Section, writeEssence, readEssence},
    {"willpower", nullptr, Kind::Section, file::writeWillpower<WolfSheetWindow>, file::readWillpower<WolfSheetWindow>},
    {"size", "SizeField", Kind::Text},
    {"defense", "DefenseField", Kind::Text},
    {"initiative", "InitiativeModField", Kind::Text},
    {"speed", "SpeedField", Kind::Text},
    {"armor", "ArmorField", Kind::Text},
    {"perception", "PerceptionField", Kind::Text},
    {"experience", "ExperienceField", Kind::Text},
    {"rites", nullptr, Kind::Section, writeRites, readRites},
    {"extragifts", "MoreGiftsField", Kind::Styled},
    {"extraskills", "MoreSkillsField", Kind::Styled},
    {"extramerits", "MoreMeritsField", Kind::Styled},
    {"spentexperience", "SpentExperienceField", Kind::Text},
    {"spentexperienceon", "SpentOnField", Kind::Styled},
    {"derangementsinfo", "DerangementField", Kind::Styled},
    {"languages", "LanguageField", Kind::Styled},
    {"weapons", nullptr, Kind::Section, file::writeWeapons<WolfSheetWindow>, file::readWeapons<WolfSheetWindow>},
    {"armorlist", nullptr, Kind::Section, file::writeArmor<WolfSheetWindow>, file::readArmor<WolfSheetWindow>},
    {"age", "AgeField", Kind::Text},
    {"apparentage", "ApparentAgeField", Kind::Text},
    {"dateofbirth", "DoBField", Kind::Text},
    {"firstchange", "FirstChangeField", Kind::Text},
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
    {"retainers", "RetainersField", Kind::Styled},
    {"totem", "TotemField", Kind::Styled},
    {"history", "HistoryField", Kind::Styled},
    {"notes", "NotesField", Kind::Styled},
    {"picture", nullptr, Kind::Section, file::writePicture<WolfSheetWindow>, file::readPicture<WolfSheetWindow>},
};

}  // namespace

xml::DocPtr WolfSheetWindow::ExportXML(bool forHTML)
{
    return file::exportDocument(*this, QStringLiteral("Werewolf"), forHTML, kElements);
}

void App::LoadWerewolf(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new WolfSheetWindow;
    // Primal Urge is drawn after the rows, so ratings a file holds above its cap are lowered.
    const auto drawAll = [sheet] {
        // The section readers above only store ratings and damage in the sheet's members, so
        // nothing shows them until these calls. Each attribute group has three rows and each skill
        // group eight.
        for (int row = 0; row < 3; ++row) {
            sheet->DrawMentalAttributeDots(row);
            sheet->DrawPhysicalAttributeDots(row);
            sheet->DrawSocialAttributeDots(row);
        }
        for (int row = 0; row < 8; ++row) {
            sheet->DrawMentalSkillDots(row);
            sheet->DrawPhysicalSkillDots(row);
            sheet->DrawSocialSkillDots(row);
        }
        for (int row = 0; row < WolfSheetWindow::MeritRows; ++row)
            sheet->DrawMeritDots(row);
        sheet->DrawHealthDots();
        sheet->DrawHealth();
        sheet->DrawWillpowerDots();
        sheet->DrawWillpowerSpent();
        sheet->DrawPrimalUrgeDots();
        sheet->DrawEssence();
        sheet->DrawGloryDots();
        sheet->DrawHonorDots();
        sheet->DrawPurityDots();
        sheet->DrawWisdomDots();
        sheet->DrawCunningDots();
        sheet->DrawHumanityDots();
        sheet->DrawRitualDots();
    };
    // The document is dereferenced to build the branches, so doc must not be null. The path and
    // the modified mark go in by address so that the reader can set them; filling the fields
    // triggers change handlers such as GiftField_TextChange, which mark the sheet as modified.
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        file::branches(*sheet, *doc, kElements), file);
}
