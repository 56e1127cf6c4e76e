// The mortal character file: WodSheetWindow::ExportXML writes it, App::LoadWoD reads it.
// Its elements are the common skeleton every full sheet's file extends.

#include "sheets/mortal/WodSheetWindow.h"

#include "app/App.h"
#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/core/CharacterFile.h"


using charfile::Branch;
using charfile::Entry;
namespace file = sheets::file;

namespace {

constexpr int kRows = 9;         // merit and power rows
constexpr int kHealthBoxes = 15;  // health boxes the file carries
constexpr int kWillpowerBoxes = 10;
constexpr int kMoralityLevels = 10;

struct Pair {
    const char* element;
    const char* control;
};

// Plain text elements the reader puts straight into their fields.
constexpr Pair kTextElements[] = {
    {"name", "NameField"},
    {"player", "PlayerField"},
    {"chronicle", "ChronicleField"},
    {"concept", "ConceptField"},
    {"size", "SizeField"},
    {"defense", "DefenseField"},
    {"initiative", "InitiativeModField"},
    {"speed", "SpeedField"},
    {"armor", "ArmorField"},
    {"experience", "ExperienceField"},
    {"spentexperience", "SpentExperienceField"},
    {"age", "AgeField"},
    {"apparentage", "ApparentAgeField"},
    {"dateofbirth", "DoBField"},
    {"hair", "HairField"},
    {"eyes", "EyesField"},
    {"race", "RaceField"},
    {"nationality", "NationalityField"},
    {"height", "HeightField"},
    {"weight", "WeightField"},
    {"gender", "GenderField"},
};

constexpr Pair kStyledElements[] = {
    {"flaws", "FlawField"},
    {"equipment", "EquipmentField"},
    {"extrapowers", "MorePowersField"},
    {"extraskills", "MoreSkillsField"},
    {"extramerits", "MoreMeritsField"},
    {"spentexperienceon", "SpentOnField"},
    {"derangementsinfo", "DerangementField"},
    {"languages", "LanguageField"},
    {"appearance", "AppearanceField"},
    {"allies", "AlliesField"},
    {"mentor", "MentorField"},
    {"contacts", "ContactsField"},
    {"resources", "ResourcesField"},
    {"retainers", "RetainersField"},
    {"notes", "NotesField"},
    {"history", "HistoryField"},
};

const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QString L(const char* text) { return QLatin1String(text); }

}  // namespace

xml::DocPtr WodSheetWindow::ExportXML(bool forHTML)
{
    const auto text = [this](charfile::Writer& w, const char* element, const char* control) {
        file::writeText(w, *this, L(element), L(control));
    };
    const auto styled = [this, forHTML](charfile::Writer& w, const char* element, const char* control) {
        file::writeStyled(w, *this, forHTML, L(element), L(control));
    };
    try {
        charfile::Writer w(QStringLiteral("WoD"));
        text(w, "name", "NameField");
        text(w, "player", "PlayerField");
        text(w, "chronicle", "ChronicleField");
        text(w, "concept", "ConceptField");
        text(w, "virtue", "VirtuePopup");
        text(w, "vice", "VicePopup");
        charfile::writeAttributes(w, chMentalAttributes, chPhysicalAttributes, chSocialAttributes);
        charfile::writeSkills(w, chMentalSkills, chPhysicalSkills, chSocialSkills,
                              [this](int group, int row) { return file::text(*this, L(kSkillFields[group]), row); });

        QStringList merits, powers;
        for (int i = 0; i < kRows; ++i) {
            merits << file::text(*this, QStringLiteral("MeritField"), i);
            powers << file::text(*this, QStringLiteral("PowerField"), i);
        }
        w.ratedRows(QStringLiteral("merits"), QStringLiteral("merit"), merits, QList<int>(chMerits.begin(), chMerits.end()));
        w.ratedRows(QStringLiteral("powers"), QStringLiteral("power"), powers, QList<int>(chPowers.begin(), chPowers.end()));
        styled(w, "flaws", "FlawField");
        styled(w, "equipment", "EquipmentField");

        QStringList derangements;
        for (int level = 1; level <= kMoralityLevels; ++level)
            derangements << file::text(*this, QStringLiteral("HMField"), level);
        charfile::writeLadder(w, QStringLiteral("morality"), chHumanity, derangements);
        charfile::writeHealth(w, chHealth, chHealthDamage, kHealthBoxes);
        charfile::writeWillpower(w, chWillpower, chWillpowerSpent, kWillpowerBoxes);

        text(w, "size", "SizeField");
        text(w, "defense", "DefenseField");
        text(w, "initiative", "InitiativeModField");
        text(w, "speed", "SpeedField");
        text(w, "armor", "ArmorField");
        text(w, "experience", "ExperienceField");
        styled(w, "extrapowers", "MorePowersField");
        styled(w, "extraskills", "MoreSkillsField");
        styled(w, "extramerits", "MoreMeritsField");
        text(w, "spentexperience", "SpentExperienceField");
        styled(w, "spentexperienceon", "SpentOnField");
        styled(w, "derangementsinfo", "DerangementField");
        styled(w, "languages", "LanguageField");
        file::writeTable(w, *this, QStringLiteral("weapons"), QStringLiteral("weapon"), QStringLiteral("WeaponsList"),
                         charfile::weaponColumns());
        file::writeTable(w, *this, QStringLiteral("armorlist"), QStringLiteral("armor"), QStringLiteral("ArmorList"),
                         charfile::armorColumns());
        for (const Pair& detail : {Pair{"age", "AgeField"}, Pair{"apparentage", "ApparentAgeField"},
                                   Pair{"dateofbirth", "DoBField"}, Pair{"hair", "HairField"}, Pair{"eyes", "EyesField"},
                                   Pair{"race", "RaceField"}, Pair{"nationality", "NationalityField"},
                                   Pair{"height", "HeightField"}, Pair{"weight", "WeightField"},
                                   Pair{"gender", "GenderField"}})
            text(w, detail.element, detail.control);
        for (const Pair& background : {Pair{"appearance", "AppearanceField"}, Pair{"allies", "AlliesField"},
                                       Pair{"mentor", "MentorField"}, Pair{"contacts", "ContactsField"},
                                       Pair{"resources", "ResourcesField"}, Pair{"retainers", "RetainersField"},
                                       Pair{"notes", "NotesField"}, Pair{"history", "HistoryField"}})
            styled(w, background.element, background.control);
        file::writePicture(w, chPic, forHTML);
        return w.finish();
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return {};
    }
}

namespace {

QList<Branch> mortalBranches(WodSheetWindow& sheet, const xml::XmlDocument& doc)
{
    QList<Branch> branches;
    for (const Pair& p : kTextElements)
        branches << file::textBranch(sheet, L(p.element), L(p.control));
    branches << file::popupBranch(sheet, QStringLiteral("virtue"), QStringLiteral("VirtuePopup"))
             << file::popupBranch(sheet, QStringLiteral("vice"), QStringLiteral("VicePopup"));
    for (const Pair& p : kStyledElements)
        branches << file::styledBranch(sheet, doc, L(p.element), L(p.control));
    branches << file::tableBranch(sheet, QStringLiteral("weapons"), QStringLiteral("WeaponsList"), charfile::weaponColumns())
             << file::tableBranch(sheet, QStringLiteral("armorlist"), QStringLiteral("ArmorList"), charfile::armorColumns());

    branches << Branch{QStringLiteral("attributes"), Entry::Rows, 3, [&sheet](const xml::XmlNode& e) {
                           charfile::readAttributes(e, sheet.chMentalAttributes, sheet.chPhysicalAttributes,
                                                    sheet.chSocialAttributes);
                       }};
    branches << Branch{QStringLiteral("skills"), Entry::Rows, 24, [&sheet](const xml::XmlNode& e) {
                           charfile::readSkills(e, sheet.chMentalSkills, sheet.chPhysicalSkills, sheet.chSocialSkills,
                                                [&sheet](int group, int row, const QString& t) {
                                                    file::setText(sheet, L(kSkillFields[group]), row, t);
                                                });
                       }};
    branches << Branch{QStringLiteral("merits"), Entry::Rows, kRows, [&sheet](const xml::XmlNode& e) {
                           charfile::readRatedRows(e, sheet.chMerits, kRows, [&sheet](int row, const QString& name) {
                               file::setText(sheet, QStringLiteral("MeritField"), row, name);
                           });
                       }};
    branches << Branch{QStringLiteral("powers"), Entry::Rows, kRows, [&sheet](const xml::XmlNode& e) {
                           charfile::readRatedRows(e, sheet.chPowers, kRows, [&sheet](int row, const QString& name) {
                               file::setText(sheet, QStringLiteral("PowerField"), row, name);
                           });
                       }};
    branches << Branch{QStringLiteral("morality"), Entry::Rows, kMoralityLevels, [&sheet](const xml::XmlNode& e) {
                           charfile::readLadder(e, sheet.chHumanity, kMoralityLevels, [&sheet](int level, const QString& t) {
                               file::setText(sheet, QStringLiteral("HMField"), level, t);
                           });
                       }};
    branches << Branch{QStringLiteral("health"), Entry::Rows, kHealthBoxes, [&sheet](const xml::XmlNode& e) {
                           charfile::readHealth(e, sheet.chHealth, sheet.chHealthDamage, kHealthBoxes);
                       }};
    branches << Branch{QStringLiteral("willpower"), Entry::Rows, kWillpowerBoxes, [&sheet](const xml::XmlNode& e) {
                           charfile::readWillpower(e, sheet.chWillpower, sheet.chWillpowerSpent, kWillpowerBoxes);
                       }};
    branches << Branch{QStringLiteral("picture"), Entry::Text, 0, [&sheet](const xml::XmlNode& e) {
                           sheet.chPic = file::readPicture(e);
                           sheet.DisplayImage();
                       }};
    return branches;
}

}  // namespace

void App::LoadWoD(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new WodSheetWindow;
    const auto drawAll = [sheet] { sheet->traitEditor.drawAll(); };
    file::readCharacter({sheet, sheet->line().label, &sheet->saveaspath, &sheet->modified, drawAll}, doc,
                        mortalBranches(*sheet, *doc), file);
}
