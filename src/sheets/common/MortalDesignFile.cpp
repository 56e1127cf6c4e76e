/*
 * Describes a character file as one ordered list of FileElements and uses that list both to write
 * a sheet and to read it back, which keeps the two directions in step. mortalDesignElements builds
 * the list, writeElements walks it into a Writer, and elementBranches turns it into the Branches
 * that readCharacter takes. Simple fields need only a name and a control, while structured parts
 * such as skills or health bring their own write and read functions. Those functions hold
 * references and pointers to the sheet's data, so a list must not outlive the sheet or its
 * TraitEditor.
 */
#include "sheets/common/MortalDesignFile.h"

#include "platform/Dialogs.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/TraitEditor.h"

using charfile::Branch;
using charfile::Entry;

namespace sheets::file {

// Writes the elements in list order, so the order of the list is the order of the file. A new
// ElementKind needs a case both here and in elementBranches, or it is skipped without notice.
void writeElements(charfile::Writer& w, const SheetWindow& sheet, bool forHTML, const QList<FileElement>& elements)
{
    for (const FileElement& e : elements) {
        switch (e.kind) {
        case ElementKind::Text:
        case ElementKind::Popup:
        case ElementKind::Combo:
            // Popups and combo boxes are written like plain fields; the three kinds differ only
            // when read.
            writeText(w, sheet, e.name, e.control);
            break;
        case ElementKind::Styled:
        case ElementKind::PlainThenStyled:
            writeStyled(w, sheet, forHTML, e.name, e.control);
            break;
        case ElementKind::Section:
            e.write(w, forHTML);
            break;
        }
    }
}

// Gives one Branch per element, in the same order. For a section, read is called here but only
// builds the Branch; the function inside that Branch is what later fills the sheet from the node
// it is given.
QList<Branch> elementBranches(SheetWindow& sheet, const xml::XmlDocument& doc, const QList<FileElement>& elements)
{
    QList<Branch> branches;
    branches.reserve(elements.size());
    for (const FileElement& e : elements) {
        switch (e.kind) {
        case ElementKind::Text:
            branches << textBranch(sheet, e.name, e.control);
            break;
        case ElementKind::Popup:
            branches << popupBranch(sheet, e.name, e.control);
            break;
        case ElementKind::Combo:
            branches << comboBranch(sheet, e.name, e.control);
            break;
        case ElementKind::Styled:
            branches << styledBranch(sheet, doc, e.name, e.control);
            break;
        case ElementKind::PlainThenStyled:
            branches << plainThenStyledBranch(sheet, doc, e.name, e.control);
            break;
        case ElementKind::Section:
            branches << e.read(doc);
            break;
        }
    }
    return branches;
}

namespace {

constexpr int kHealthBoxes = 15;  // the file carries 15 health boxes whatever the rating
constexpr int kWillpowerBoxes = 10;
constexpr int kMoralityLevels = 10;
constexpr int kPowerRows = 9;

// Indexed by the skill group number that writeSkills and readSkills pass to their callbacks.
const char* const kSkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QString L(const char* text) { return QLatin1String(text); }

// Returns exactly count values, cutting a longer array and filling a shorter one with 0: with
// count 9, an array of 7 gives its 7 values and two zeros.
QList<int> firstValues(std::span<const int> values, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << (i < static_cast<int>(values.size()) ? values[i] : 0);
    return out;
}

// Reads the controls first to first + count - 1; first 1 with count 10 covers controls 1 to 10.
QStringList rowTexts(const SheetWindow& sheet, const char* control, int first, int count)
{
    QStringList texts;
    for (int i = first; i < first + count; ++i)
        texts << text(sheet, L(control), i);
    return texts;
}

// Wraps a write and a read function as a Section element. The functions run long after the builder
// below has returned, so they may capture the sheet by reference but must copy the builder's own
// parameters, such as a row count or a name pointer.
FileElement section(const char* name, FileElement::Write write, FileElement::Read read)
{
    return FileElement(L(name), std::move(write), std::move(read));
}

FileElement attributes(const TraitLine& t)
{
    return section(
        "attributes",
        [t](charfile::Writer& w, bool) {
            charfile::writeAttributes(w, t.mentalAttributes, t.physicalAttributes, t.socialAttributes);
        },
        [t](const xml::XmlDocument&) {
            return Branch{L("attributes"), Entry::Rows, 3, [t](const xml::XmlNode& e) {
                              charfile::readAttributes(e, t.mentalAttributes, t.physicalAttributes,
                                                       t.socialAttributes);
                          }};
        });
}

// The ratings come from the trait line, but the specialty texts live in the sheet's fields, so
// both directions reach them through a callback that turns group and row into a control: group 1,
// row 2 is PhysicalSkill 2.
FileElement skills(SheetWindow& sheet, const TraitLine& t)
{
    return section(
        "skills",
        [&sheet, t](charfile::Writer& w, bool) {
            charfile::writeSkills(w, t.mentalSkills, t.physicalSkills, t.socialSkills,
                                  [&sheet](int group, int row) { return text(sheet, L(kSkillFields[group]), row); });
        },
        [&sheet, t](const xml::XmlDocument&) {
            return Branch{L("skills"), Entry::Rows, 24, [&sheet, t](const xml::XmlNode& e) {
                              charfile::readSkills(e, t.mentalSkills, t.physicalSkills, t.socialSkills,
                                                   [&sheet](int group, int row, const QString& value) {
                                                       setText(sheet, L(kSkillFields[group]), row, value);
                                                   });
                          }};
        });
}

// Merit and power rows: `merits` with `merit`, `powers` with `power`, read only whole.
FileElement ratedRows(SheetWindow& sheet, const char* name, const char* rowName, const char* field,
                      std::span<int> values, int rows)
{
    // The lambdas keep the bare name pointers, so callers must pass string literals or other text
    // that outlives the element. The span is copied too, but it still views the sheet's own
    // ratings, so reading fills those.
    return section(
        name,
        [&sheet, name, rowName, field, values, rows](charfile::Writer& w, bool) {
            // Texts and ratings are both brought to the same number of rows, so each text has a
            // rating beside it even where the array is shorter.
            w.ratedRows(L(name), L(rowName), rowTexts(sheet, field, 0, rows), firstValues(values, rows));
        },
        [&sheet, name, field, values, rows](const xml::XmlDocument&) {
            return Branch{L(name), Entry::Rows, rows, [&sheet, field, values, rows](const xml::XmlNode& e) {
                              charfile::readRatedRows(e, values, rows, [&sheet, field](int row, const QString& value) {
                                  setText(sheet, L(field), row, value);
                              });
                          }};
        });
}

// The lambdas copy t, but humanity is a pointer, so they use the sheet's current number when they
// run, not the one it had when the list was built. The pointer must be set by then.
FileElement morality(SheetWindow& sheet, const TraitLine& t)
{
    return section(
        "morality",
        [&sheet, t](charfile::Writer& w, bool) {
            // The HMField controls written are numbered from 1, so the texts are those of HMField
            // 1 to 10.
            charfile::writeLadder(w, L("morality"), *t.humanity, rowTexts(sheet, "HMField", 1, kMoralityLevels));
        },
        [&sheet, t](const xml::XmlDocument&) {
            return Branch{L("morality"), Entry::Rows, kMoralityLevels, [&sheet, t](const xml::XmlNode& e) {
                              charfile::readLadder(e, *t.humanity, kMoralityLevels,
                                                   [&sheet](int level, const QString& value) {
                                                       setText(sheet, L("HMField"), level, value);
                                                   });
                          }};
        });
}

// Both directions pass the same box count, whatever the health rating is; changing it for one
// alone would make the written and the read boxes differ.
FileElement health(const TraitLine& t)
{
    return section(
        "health", [t](charfile::Writer& w, bool) { charfile::writeHealth(w, *t.health, t.healthDamage, kHealthBoxes); },
        [t](const xml::XmlDocument&) {
            return Branch{L("health"), Entry::Rows, kHealthBoxes, [t](const xml::XmlNode& e) {
                              charfile::readHealth(e, *t.health, t.healthDamage, kHealthBoxes);
                          }};
        });
}

FileElement willpower(const TraitLine& t)
{
    return section(
        "willpower",
        [t](charfile::Writer& w, bool) { charfile::writeWillpower(w, *t.willpower, t.willpowerSpent, kWillpowerBoxes); },
        [t](const xml::XmlDocument&) {
            return Branch{L("willpower"), Entry::Rows, kWillpowerBoxes, [t](const xml::XmlNode& e) {
                              charfile::readWillpower(e, *t.willpower, t.willpowerSpent, kWillpowerBoxes);
                          }};
        });
}

// The same column list goes to the writer and the reader, so a change to the columns reaches both.
// The row name is needed only for writing.
FileElement table(SheetWindow& sheet, const char* name, const char* rowName, const char* control,
                  const QStringList& columns)
{
    return section(
        name,
        [&sheet, name, rowName, control, columns](charfile::Writer& w, bool) {
            writeTable(w, sheet, L(name), L(rowName), L(control), columns);
        },
        [&sheet, name, control, columns](const xml::XmlDocument&) {
            return tableBranch(sheet, L(name), L(control), columns);
        });
}

// The only section here that looks at forHTML, which it hands on to writePicture. The image
// pointer is taken when the list is built, so it must stay valid until the element has been
// written or read.
FileElement picture(TraitEditor& traits)
{
    QImage* pic = traits.line().picture;
    return section(
        "picture", [pic](charfile::Writer& w, bool forHTML) { writePicture(w, *pic, forHTML); },
        [pic, &traits](const xml::XmlDocument&) {
            // The image is stored first and displayed after, so that displayImage finds the new
            // one in place.
            return Branch{L("picture"), Entry::Text, 0, [pic, &traits](const xml::XmlNode& e) {
                              *pic = readPicture(e);
                              traits.displayImage();
                          }};
        });
}

}  // namespace

// Builds the whole list afresh from the sheet and the line's settings. Adding an element here
// makes it both written and read, and the control it names must exist on the sheet in the form its
// kind expects.
QList<FileElement> mortalDesignElements(SheetWindow& sheet, const MortalDesignFile& line)
{
    TraitEditor& traits = *line.traits;
    const TraitLine& t = traits.line();
    const ElementKind styled = ElementKind::Styled;

    QList<FileElement> e = {
        {L("name"), L("NameField")},
        {L("player"), L("PlayerField")},
        {L("chronicle"), L("ChronicleField")},
        {L("concept"), L("ConceptField")},
        {L("virtue"), L("VirtuePopup"), ElementKind::Popup},
        {L("vice"), L("VicePopup"), ElementKind::Popup},
    };
    // The line's own elements go in at three fixed places: after the vice, before willpower and
    // after willpower. Moving one of these steps changes the order of the written file.
    e << line.afterVice;
    // The merit row count comes from the trait line, while powers use nine rows whatever the size
    // of line.powers; if that holds 5 ratings, the last four rows are written with rating 0.
    e << attributes(t) << skills(sheet, t) << ratedRows(sheet, "merits", "merit", "MeritField", t.merits, t.meritRows)
      << ratedRows(sheet, "powers", "power", "PowerField", line.powers, kPowerRows);
    e << FileElement{L("flaws"), L("FlawField"), styled} << FileElement{L("equipment"), L("EquipmentField"), styled};
    e << morality(sheet, t) << health(t);
    e << line.beforeWillpower;
    e << willpower(t);
    e << line.afterWillpower;
    e << QList<FileElement>{
        {L("size"), L("SizeField")},
        {L("defense"), L("DefenseField")},
        {L("initiative"), L("InitiativeModField")},
        {L("speed"), L("SpeedField")},
        {L("armor"), L("ArmorField")},
        {L("experience"), L("ExperienceField")},
        {L("extrapowers"), L("MorePowersField"), styled},
        {L("extraskills"), L("MoreSkillsField"), styled},
        {L("extramerits"), L("MoreMeritsField"), styled},
        {L("spentexperience"), L("SpentExperienceField")},
        {L("spentexperienceon"), L("SpentOnField"), styled},
        {L("derangementsinfo"), L("DerangementField"), styled},
        {L("languages"), L("LanguageField"), styled},
    };
    e << table(sheet, "weapons", "weapon", "WeaponsList", charfile::weaponColumns())
      << table(sheet, "armorlist", "armor", "ArmorList", charfile::armorColumns());
    e << QList<FileElement>{
        {L("age"), L("AgeField")},       {L("apparentage"), L("ApparentAgeField")},
        {L("dateofbirth"), L("DoBField")}, {L("hair"), L("HairField")},
        {L("eyes"), L("EyesField")},     {L("race"), L("RaceField")},
        {L("nationality"), L("NationalityField")}, {L("height"), L("HeightField")},
        {L("weight"), L("WeightField")}, {L("gender"), L("GenderField")},
        {L("appearance"), L("AppearanceField"), styled},
        {L("allies"), L("AlliesField"), styled},
        {L("mentor"), L("MentorField"), styled},
        {L("contacts"), L("ContactsField"), styled},
        {L("resources"), L("ResourcesField"), styled},
        {L("retainers"), L("RetainersField"), styled},
    };
    // This choice matters only for reading, because writeElements writes both kinds the same way.
    const ElementKind lastTwo = line.historyAndNotesPlainFirst ? ElementKind::PlainThenStyled : styled;
    const FileElement notes{L("notes"), L("NotesField"), lastTwo};
    const FileElement history{L("history"), L("HistoryField"), lastTwo};
    // The names and controls are the same either way; only the order of the two elements in the
    // file changes.
    if (line.historyBeforeNotes)
        e << history << notes;
    else
        e << notes << history;
    e << picture(traits);
    return e;
}

// Returns the finished document, or an empty pointer after an XML error has been shown over the
// sheet, so the caller must test the result before using it.
xml::DocPtr exportMortalDesign(CharacterSheet& sheet, const MortalDesignFile& line, bool forHTML)
{
    try {
        charfile::Writer w(line.type);
        writeElements(w, sheet, forHTML, mortalDesignElements(sheet, line));
        return w.finish();
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), &sheet);
        return {};
    }
}

// Turns the elements into Branches and leaves the reading itself to readCharacter, whose result is
// returned unchanged. The document must not be null, since it is dereferenced to build the
// Branches before readCharacter is called.
SheetWindow* readMortalDesign(CharacterSheet& sheet, const MortalDesignFile& line, const xml::DocPtr& doc,
                              const QString& file, const std::function<void()>& drawMore)
{
    TraitEditor* traits = line.traits;
    // Copies the pointer and the function, so it does not depend on this call's parameters. The
    // common traits are drawn before the line's own additions, and drawMore may be left empty,
    // which is why it is tested: calling an empty std::function throws.
    const auto drawAll = [traits, drawMore] {
        traits->drawAll();
        if (drawMore)
            drawMore();
    };
    // The path and the modified flag go in by address, so readCharacter works on the sheet's own
    // variables, not on copies.
    return readCharacter({&sheet, sheet.line().label, &sheet.saveaspath, &sheet.modified, drawAll}, doc,
                         elementBranches(sheet, *doc, mortalDesignElements(sheet, line)), file);
}

}  // namespace sheets::file
