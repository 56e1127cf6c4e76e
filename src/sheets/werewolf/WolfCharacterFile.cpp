// The Werewolf character file: WolfSheetWindow::ExportXML writes it, App::LoadWerewolf reads
// it. The Forms page's shape fields and tracks, PerceptionField and ExperienceField2 follow
// from what is written and are not written themselves.

#include "sheets/werewolf/WolfSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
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
constexpr int kHealthBoxes = 15;
// The base track's boxes, then the two Dalu boxes, the Urshul box and the Gauru box.
constexpr int kHealthWithShapes = 19;
constexpr int kEssenceBoxes = 100;
constexpr int kWillpowerBoxes = 20;
// The creation wizard writes ten willpower boxes; ten or more are read.
constexpr int kWillpowerEntry = 10;

const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QString L(const char* text) { return QLatin1String(text); }

QStringList rowTexts(const WolfSheetWindow& sheet, const char* control, int first, int count)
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

int damageOf(const xml::XmlNode& box) { return charfile::readInt(box.attribute(QStringLiteral("damage"))); }

// ---- The sections that are more than one field

void writeAttributes(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeAttributes(w, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
}
Branch readAttributes(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("attributes"), Entry::Rows, 3, [&s](const xml::XmlNode& e) {
                charfile::readAttributes(e, s.chMentalAttributes, s.chPhysicalAttributes, s.chSocialAttributes);
            }};
}

void writeSkills(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeSkills(w, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                          [&s](int group, int row) { return file::text(s, L(kSkillFields[group]), row); });
}
Branch readSkills(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("skills"), Entry::Rows, 24, [&s](const xml::XmlNode& e) {
                charfile::readSkills(e, s.chMentalSkills, s.chPhysicalSkills, s.chSocialSkills,
                                     [&s](int group, int row, const QString& t) { file::setText(s, L(kSkillFields[group]), row, t); });
            }};
}

void writeMerits(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    w.ratedRows(L("merits"), L("merit"), rowTexts(s, "MeritField", 0, kMeritRows), rowValues(s.chMerits, kMeritRows));
}
Branch readMerits(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("merits"), Entry::Rows, kMeritEntry, [&s](const xml::XmlNode& e) {
                charfile::readRatedRows(e, s.chMerits, kMeritRows,
                                        [&s](int row, const QString& name) { file::setText(s, L("MeritField"), row, name); });
            }};
}

// Gift rows carry their text alone.
void writeGifts(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    xml::XmlNode gifts = w.open(L("gifts"));
    for (const QString& name : rowTexts(s, "GiftField", 0, kGiftRows))
        w.child(gifts, L("gift")).setAttribute(QStringLiteral("name"), name);
    w.close(gifts);
}
// An empty name leaves its row as it was (the wizard writes nine rows, some of them empty).
Branch readGifts(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("gifts"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                const QList<xml::XmlNode> rows = e.children();
                for (int i = 0; i < kGiftRows && i < rows.size(); ++i) {
                    const QString name = rows[i].attribute(QStringLiteral("name"));
                    if (!name.isEmpty())
                        file::setText(s, L("GiftField"), i, name);
                }
            }};
}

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
    charfile::writeLadder(w, L("harmony"), s.chHumanity, rowTexts(s, "HMField", 1, kHarmonyLevels));
}
Branch readHarmony(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("harmony"), Entry::Rows, kHarmonyLevels, [&s](const xml::XmlNode& e) {
                charfile::readLadder(e, s.chHumanity, kHarmonyLevels,
                                     [&s](int level, const QString& t) { file::setText(s, L("HMField"), level, t); });
            }};
}

void writeHealth(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    xml::XmlNode health = w.open(L("health"));
    health.setAttribute(QStringLiteral("value"), charfile::number(s.chHealth));
    const auto box = [&](const char* name, int damage) {
        w.child(health, L(name)).setAttribute(QStringLiteral("damage"), charfile::number(damage));
    };
    for (int i = 0; i < kHealthBoxes; ++i)
        box("healthbox", s.chHealthDamage[static_cast<std::size_t>(i)]);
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
                charfile::readHealth(e, s.chHealth, s.chHealthDamage, kHealthBoxes);
                const QList<xml::XmlNode> boxes = e.children();
                if (boxes.size() < kHealthWithShapes)
                    return;
                s.chHealthDaluDamage[0] = damageOf(boxes[15]);
                s.chHealthDaluDamage[1] = damageOf(boxes[16]);
                s.chHealthUrshulDamage = damageOf(boxes[17]);
                s.chHealthGauruDamage = damageOf(boxes[18]);
            }};
}

void writePrimalUrge(WolfSheetWindow& s, charfile::Writer& w, bool) { charfile::writeRating(w, L("primalurge"), s.chPrimalUrge); }
Branch readPrimalUrge(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("primalurge"), Entry::Value, 0, [&s](const xml::XmlNode& e) { s.chPrimalUrge = charfile::readRating(e); }};
}

void writeEssence(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writePool(w, L("essence"), L("essencespent"), s.chEssenceSpent, kEssenceBoxes);
}
Branch readEssence(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("essence"), Entry::Rows, kEssenceBoxes,
            [&s](const xml::XmlNode& e) { charfile::readPool(e, s.chEssenceSpent, kEssenceBoxes); }};
}

void writeWillpower(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    charfile::writeWillpower(w, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
}
Branch readWillpower(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("willpower"), Entry::Rows, kWillpowerEntry, [&s](const xml::XmlNode& e) {
                charfile::readWillpower(e, s.chWillpower, s.chWillpowerSpent, kWillpowerBoxes);
            }};
}

// The rites field is plain text: one text node in the file, one line a paragraph for export.
void writeRites(WolfSheetWindow& s, charfile::Writer& w, bool forHTML)
{
    const QString rites = file::text(s, L("RitesField"));
    xml::XmlNode element = forHTML ? w.styledLines(L("rites"), rites) : w.text(L("rites"), rites);
    element.setAttribute(QStringLiteral("ritual"), charfile::number(s.chRitual));
}
Branch readRites(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("rites"), Entry::Always, 0, [&s](const xml::XmlNode& e) {
                s.chRitual = charfile::readInt(e.attribute(QStringLiteral("ritual")));
                if (e.childCount() > 0 && !e.firstChild().isNull())
                    file::setText(s, L("RitesField"), sheets::NoIndex, e.firstChildValue());
            }};
}

void writeWeapons(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("weapons"), L("weapon"), L("WeaponsList"), charfile::weaponColumns());
}
Branch readWeapons(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("weapons"), L("WeaponsList"), charfile::weaponColumns());
}

void writeArmor(WolfSheetWindow& s, charfile::Writer& w, bool)
{
    file::writeTable(w, s, L("armorlist"), L("armor"), L("ArmorList"), charfile::armorColumns());
}
Branch readArmor(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return file::tableBranch(s, L("armorlist"), L("ArmorList"), charfile::armorColumns());
}

void writePicture(WolfSheetWindow& s, charfile::Writer& w, bool forHTML) { file::writePicture(w, s.chPic, forHTML); }
Branch readPicture(WolfSheetWindow& s, const xml::XmlDocument&)
{
    return {L("picture"), Entry::Text, 0, [&s](const xml::XmlNode& e) {
                s.chPic = file::readPicture(e);
                s.DisplayImage();
            }};
}

// ---- The file, element by element in the order it is written

enum class Kind {
    Text,     // plain text of a field
    Popup,    // written as text, read by choosing the popup's row
    Styled,   // styled field: runs in the file, one p per line for export
    Section,  // written and read by its own functions
};

struct Element {
    const char* name;
    const char* control;
    Kind kind;
    void (*write)(WolfSheetWindow&, charfile::Writer&, bool forHTML) = nullptr;
    Branch (*read)(WolfSheetWindow&, const xml::XmlDocument&) = nullptr;
};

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
    {"attributes", nullptr, Kind::Section, writeAttributes, readAttributes},
    {"skills", nullptr, Kind::Section, writeSkills, readSkills},
    {"merits", nullptr, Kind::Section, writeMerits, readMerits},
    {"gifts", nullptr, Kind::Section, writeGifts, readGifts},
    {"flaws", "FlawField", Kind::Styled},
    {"renown", nullptr, Kind::Section, writeRenown, readRenown},
    {"equipment", "EquipmentField", Kind::Styled},
    {"harmony", nullptr, Kind::Section, writeHarmony, readHarmony},
    {"health", nullptr, Kind::Section, writeHealth, readHealth},
    {"primalurge", nullptr, Kind::Section, writePrimalUrge, readPrimalUrge},
    {"essence", nullptr, Kind::Section, writeEssence, readEssence},
    {"willpower", nullptr, Kind::Section, writeWillpower, readWillpower},
    {"size", "SizeField", Kind::Text},
    {"defense", "DefenseField", Kind::Text},
    {"initiative", "InitiativeModField", Kind::Text},
    {"speed", "SpeedField", Kind::Text},
    {"armor", "ArmorField", Kind::Text},
    {"experience", "ExperienceField", Kind::Text},
    {"rites", nullptr, Kind::Section, writeRites, readRites},
    {"extragifts", "MoreGiftsField", Kind::Styled},
    {"extraskills", "MoreSkillsField", Kind::Styled},
    {"extramerits", "MoreMeritsField", Kind::Styled},
    {"spentexperience", "SpentExperienceField", Kind::Text},
    {"spentexperienceon", "SpentOnField", Kind::Styled},
    {"derangementsinfo", "DerangementField", Kind::Styled},
    {"languages", "LanguageField", Kind::Styled},
    {"weapons", nullptr, Kind::Section, writeWeapons, readWeapons},
    {"armorlist", nullptr, Kind::Section, writeArmor, readArmor},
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
    {"picture", nullptr, Kind::Section, writePicture, readPicture},
};

QList<Branch> werewolfBranches(WolfSheetWindow& sheet, const xml::XmlDocument& doc)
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

xml::DocPtr WolfSheetWindow::ExportXML(bool forHTML)
{
    try {
        charfile::Writer w(QStringLiteral("Werewolf"));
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

void App::LoadWerewolf(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new WolfSheetWindow;
    // Primal Urge is drawn after the rows, so ratings a file holds above its cap are lowered.
    const auto drawAll = [sheet] {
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
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        werewolfBranches(*sheet, *doc), file);
}
