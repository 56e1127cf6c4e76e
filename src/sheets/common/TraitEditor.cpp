/*
 * Answers the clicks, menus and edits of a character sheet's traits. The ratings stay in the sheet
 * line's own storage, reached through the spans and pointers of the TraitLine, and the widgets are
 * looked up by name at each use. A rating click changes the stored number, redraws the trait from
 * it, works out the traits that depend on it and marks the sheet modified. Null pointers and empty
 * functions in the TraitLine mean that the line lacks that trait or uses the standard behaviour.
 */
#include "sheets/common/TraitEditor.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/MeritRows.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/PortraitWell.h"
#include "sheets/common/SpecialtyField.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/HealthDamage.h"
#include "sheets/common/core/PowerStat.h"
#include "windows/SelectWindow.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace sheets {

namespace {

constexpr int AttributeRows = 3;
constexpr int SkillRows = 8;

// Attribute cells in sheet order.
enum { Intelligence = 0, Wits = 1, Resolve = 2 };
// Each enum starts again at 0 because it indexes its own group's array: cell 2 is Resolve, Stamina
// or Composure, depending on the group.
enum { Strength = 0, Dexterity = 1, Stamina = 2 };
enum { Presence = 0, Manipulation = 1, Composure = 2 };

const QString NoPicture = QStringLiteral("Insufficient memory or no picture loaded.");

// A row has to fit both the form and the array, since a line may bring an array shorter than the
// form's rows. Callers test this before they index ratings[row].
bool inRows(int row, int rows, std::span<int> ratings)
{
    return row >= 0 && row < rows && static_cast<std::size_t>(row) < ratings.size();
}

// A rating cell, 0 when the line's array is shorter than the rows a form has.
int at(std::span<int> ratings, std::size_t i) { return i < ratings.size() ? ratings[i] : 0; }

// Control names for one group's rows. All rows of a group share a name, and the row number passed
// to findControl picks the control.
struct GroupNames {
    const char* attributeDots;
    const char* skillField;
    const char* skillDots;
    const char* skillCaption;
};

// Social is answered after the switch, so the function returns a full set of names on every path.
// attributes and skills below are built the same way.
GroupNames names(TraitGroup group)
{
    switch (group) {
    case TraitGroup::Mental: return {"MentalAttributeDot", "MentalSkill", "MentalSkillDot", "MentalSkillText"};
    case TraitGroup::Physical: return {"PhysicalAttributeDot", "PhysicalSkill", "PhysicalSkillDot", "PhysicalSkillText"};
    case TraitGroup::Social: break;
    }
    return {"SocialAttributeDot", "SocialSkill", "SocialSkillDot", "SocialSkillText"};
}

constexpr TraitGroup Groups[] = {TraitGroup::Mental, TraitGroup::Physical, TraitGroup::Social};

}  // namespace

// The spans and pointers in the line do not own what they refer to, so that storage must outlive
// the editor.
TraitEditor::TraitEditor(CharacterSheet& sheet, TraitLine line) : sheet(sheet), spec(std::move(line)) {}

// ===== tests ===================================================================================

bool TraitEditor::dotsLocked() const
{
    // A form without a lock button counts as unlocked.
    const auto* lock = sheet.findControl<QAbstractButton>(QStringLiteral("LockButton"));
    return lock && lock->isChecked();
}

// A negative rowsPage means that the rows are not on a tab page and are always showing. Otherwise
// it is compared with the panel's value, so it counts from 0, and a form without the panel shows
// no rows.
bool TraitEditor::showsRowsPage() const
{
    if (spec.rowsPage < 0)
        return true;
    const auto* tabs = sheet.findControl<TabPanel>(QStringLiteral("TabPanel1"));
    return tabs && tabs->value() == spec.rowsPage;
}

// The line's function is asked anew at each call, so a changed cap holds from the next click on. A
// line without one has no cap.
int TraitEditor::cap() const { return spec.cap ? spec.cap() : traits::NoCap; }

platform::Canvas* TraitEditor::canvas(const char* name, int index) const
{
    return sheet.findControl<platform::Canvas>(QLatin1String(name), index);
}

QString TraitEditor::fieldText(const char* name, int index) const
{
    const auto* field = sheet.findControl<QLineEdit>(QLatin1String(name), index);
    return field ? field->text() : QString();
}

// A form that lacks the field is passed over, so the derive functions can run on every form.
void TraitEditor::setFieldNumber(const char* name, int value) const
{
    if (auto* field = sheet.findControl<QLineEdit>(QLatin1String(name)))
        field->setText(QString::number(value));
}

std::span<int> TraitEditor::attributes(TraitGroup group) const
{
    switch (group) {
    case TraitGroup::Mental: return spec.mentalAttributes;
    case TraitGroup::Physical: return spec.physicalAttributes;
    case TraitGroup::Social: break;
    }
    return spec.socialAttributes;
}

std::span<int> TraitEditor::skills(TraitGroup group) const
{
    switch (group) {
    case TraitGroup::Mental: return spec.mentalSkills;
    case TraitGroup::Physical: return spec.physicalSkills;
    case TraitGroup::Social: break;
    }
    return spec.socialSkills;
}

// ===== drawing =================================================================================

void TraitEditor::drawAttribute(TraitGroup group, int row)
{
    // Drawing reads the stored rating, so a caller must store the new number first. A row out of
    // range draws nothing.
    const std::span<int> ratings = attributes(group);
    if (inRows(row, AttributeRows, ratings))
        traits::drawDotRow(canvas(names(group).attributeDots, row), spec.attributeDots, ratings[row]);
}

void TraitEditor::drawSkill(TraitGroup group, int row)
{
    const std::span<int> ratings = skills(group);
    if (inRows(row, SkillRows, ratings))
        traits::drawDotRow(canvas(names(group).skillDots, row), spec.skillDots, ratings[row]);
}

void TraitEditor::drawWillpowerDots()
{
    if (spec.willpower)
        traits::drawDotRow(canvas("WillpowerDotsCanvas"), spec.willpowerDots, *spec.willpower);
}

void TraitEditor::drawWillpowerSpent()
{
    // The line's own painter, where it has one, takes the place of the standard boxes and runs
    // even when the line has no willpower pointer. drawHealth follows the same rule.
    if (spec.paintWillpowerBoxes)
        spec.paintWillpowerBoxes();
    else if (spec.willpower)
        traits::drawSpentBoxes(canvas("WillpowerCanvas"), spec.willpowerDots, *spec.willpower, spec.willpowerSpent);
}

void TraitEditor::drawHealthDots()
{
    if (spec.health)
        traits::drawDotRow(canvas("HealthDotsCanvas"), spec.healthDots, *spec.health);
}

void TraitEditor::drawHealth()
{
    if (spec.paintHealthBoxes)
        spec.paintHealthBoxes();
    else if (spec.health)
        traits::drawHealthBoxes(canvas("HealthCanvas"), spec.healthDots, *spec.health, spec.healthDamage);
}

void TraitEditor::drawLadder()
{
    // Nothing is drawn while another page is showing; pageChanged makes up for it when the rows'
    // page comes up.
    if (spec.humanity && showsRowsPage())
        traits::drawLadder(canvas("HMDotCanvas"), spec.ladder, *spec.humanity);
}

void TraitEditor::drawPageRow(const char* canvasName, int row, int rating, const traits::RowLayout& layout)
{
    if (showsRowsPage())
        traits::drawDotRow(canvas(canvasName, row), layout, rating);
}

// Draws again what drawLadder and drawPageRow skipped while their page was hidden. It has to run
// after each change of page, or the ladder and rows would show old ratings.
void TraitEditor::pageChanged()
{
    if (!showsRowsPage())
        return;
    drawLadder();
    if (spec.drawPageRows)
        spec.drawPageRows();
}

// Paints every trait from the stored numbers without changing any. The ladder and page rows come
// last through pageChanged, which leaves them for later if their page is hidden.
void TraitEditor::drawAll()
{
    for (TraitGroup group : Groups)
        for (int row = 0; row < AttributeRows; ++row)
            drawAttribute(group, row);
    for (TraitGroup group : Groups)
        for (int row = 0; row < SkillRows; ++row)
            drawSkill(group, row);
    drawWillpowerDots();
    drawWillpowerSpent();
    drawHealthDots();
    drawHealth();
    pageChanged();
}

// Stores the starting numbers directly, without the derive functions, and redraws each trait after
// its number is set. Skill ratings, damage and spent willpower are drawn as they stand and not
// reset here, and the modified flag is not set directly.
void TraitEditor::newCharacter()
{
    for (TraitGroup group : Groups) {
        const std::span<int> ratings = attributes(group);
        for (std::size_t i = 0; i < AttributeRows && i < ratings.size(); ++i)
            ratings[i] = 1;
    }
    if (spec.willpower)
        *spec.willpower = 2;
    drawWillpowerDots();
    drawWillpowerSpent();
    if (spec.health)
        *spec.health = 6;
    drawHealthDots();
    drawHealth();
    if (spec.humanity)
        *spec.humanity = spec.moralityDefault;
    drawLadder();
    // Size has no stored number: the text field is its only home, and deriveHealth reads it back
    // from there.
    if (auto* size = sheet.findControl<QLineEdit>(QStringLiteral("SizeField")))
        size->setText(QStringLiteral("5"));
    for (int row = 0; row < AttributeRows; ++row)
        for (TraitGroup group : Groups)
            drawAttribute(group, row);
    // The ladder has been drawn above, so only the other rows of the page are left to do.
    if (spec.drawPageRows && showsRowsPage())
        spec.drawPageRows();
    for (int row = 0; row < SkillRows; ++row)
        for (TraitGroup group : Groups)
            drawSkill(group, row);
}

// ===== rating clicks ===========================================================================

void TraitEditor::showCapMessage(int cap, traits::CappedRows rows) const
{
    if (auto* info = sheet.findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(traits::capMessage(cap, rows));
}

// Stores and draws the new rating first, because the derive functions read the arrays and not the
// click. A locked sheet or a row out of range changes nothing.
bool TraitEditor::attributeClicked(TraitGroup group, int row, int x)
{
    const std::span<int> ratings = attributes(group);
    if (!inRows(row, AttributeRows, ratings) || dotsLocked())
        return false;
    // Read once, so that the limit applied to the click and the limit named in the message are the
    // same.
    const int limit = cap();
    // The FirstDot value tells clickDot how to treat the first dot. Attributes and Health pass
    // SetsOne, skills ClearsRated and willpower ClearsOne.
    const traits::DotClick click = traits::clickDot({spec.attributeDots, traits::FirstDot::SetsOne}, ratings[row], x, limit);
    ratings[row] = click.rating;
    if (click.capped)
        showCapMessage(limit, traits::CappedRows::Attributes);
    drawAttribute(group, row);
    // Each group refreshes the traits that read one of its cells: Resolve and Composure feed
    // willpower, Wits and Dexterity Defense, Stamina Health, Dexterity and Composure Initiative,
    // Strength and Dexterity Speed. The refresh runs for any row of the group, so a click on
    // Intelligence also replaces a willpower rating that was set by its own dots.
    switch (group) {
    case TraitGroup::Mental:
        deriveWillpower();
        deriveDefense();
        break;
    case TraitGroup::Physical:
        deriveHealth();
        deriveDefense();
        deriveInitiative();
        deriveSpeed();
        break;
    case TraitGroup::Social:
        deriveWillpower();
        deriveInitiative();
        break;
    }
    sheet.modified = true;
    return false;
}

// Works like attributeClicked, but no derived trait here reads a skill, so storing and drawing the
// rating is enough.
bool TraitEditor::skillClicked(TraitGroup group, int row, int x)
{
    const std::span<int> ratings = skills(group);
    if (!inRows(row, SkillRows, ratings) || dotsLocked())
        return false;
    const int limit = cap();
    const traits::DotClick click = traits::clickDot({spec.skillDots, traits::FirstDot::ClearsRated}, ratings[row], x, limit);
    ratings[row] = click.rating;
    if (click.capped)
        showCapMessage(limit, traits::CappedRows::Skills);
    drawSkill(group, row);
    sheet.modified = true;
    return false;
}

// Redraws only the rows that lowerToCap reports. Derived traits are not worked out again and the
// modified flag is not touched, so a caller that needs either must see to it.
void TraitEditor::lowerAboveCap()
{
    const traits::CappedRatings ratings{spec.mentalAttributes, spec.physicalAttributes, spec.socialAttributes,
                                        spec.mentalSkills,     spec.physicalSkills,     spec.socialSkills,
                                        AttributeRows,         SkillRows};
    for (const traits::LoweredRating& lowered : traits::lowerToCap(ratings, cap())) {
        switch (lowered.group) {
        case traits::RatingGroup::MentalAttributes: drawAttribute(TraitGroup::Mental, lowered.row); break;
        case traits::RatingGroup::PhysicalAttributes: drawAttribute(TraitGroup::Physical, lowered.row); break;
        case traits::RatingGroup::SocialAttributes: drawAttribute(TraitGroup::Social, lowered.row); break;
        case traits::RatingGroup::MentalSkills: drawSkill(TraitGroup::Mental, lowered.row); break;
        case traits::RatingGroup::PhysicalSkills: drawSkill(TraitGroup::Physical, lowered.row); break;
        case traits::RatingGroup::SocialSkills: drawSkill(TraitGroup::Social, lowered.row); break;
        }
    }
}

// Takes a rating by hand with no cap. It lasts until the next Physical attribute click or Size
// change, when deriveHealth stores its own result. The boxes are redrawn with the dots because
// their number follows the rating.
bool TraitEditor::healthDotsClicked(int x)
{
    if (!spec.health || dotsLocked())
        return false;
    *spec.health = traits::clickDot({spec.healthDots, traits::FirstDot::SetsOne}, *spec.health, x).rating;
    drawHealthDots();
    drawHealth();
    sheet.modified = true;
    return false;
}

// Damage boxes stay live on a locked sheet; the contextual click belongs to the damage menu.
bool TraitEditor::healthBoxClicked(int x)
{
    if (!spec.health || sheet.isContextualClick())
        return false;
    // The boxes use the layout of the Health dots, so the same indexAt finds the box under x. A
    // click that changes no box neither redraws nor marks the sheet.
    if (traits::cycleDamageBox(spec.healthDamage, spec.healthDots, *spec.health, spec.healthDots.indexAt(x))) {
        drawHealth();
        sheet.modified = true;
    }
    return false;
}

void TraitEditor::appendDamageMenu(platform::MenuItem& base, bool withHealTwoBash)
{
    traits::appendDamageMenu(base, withHealTwoBash);
}

// The arithmetic fills only the boxes the track shows: a Health beyond the row would put
// damage into cells that are neither drawn nor saved.
void TraitEditor::damageChosen(const platform::MenuItem& chosen)
{
    if (!spec.health)
        return;
    const int boxes = traits::shownBoxes(*spec.health, spec.healthDots.positions, spec.healthDamage.size());
    // The redraw is handed over as a callback, so applyDamageChoice decides when it happens; its
    // result decides only whether the sheet is marked.
    if (traits::applyDamageChoice(spec.healthDamage, boxes, chosen.text, [this] { drawHealth(); }))
        sheet.modified = true;
}

// The spent boxes are drawn from the same rating as the dots, so both must be redrawn when it
// changes.
bool TraitEditor::willpowerDotsClicked(int x)
{
    if (!spec.willpower || dotsLocked())
        return false;
    *spec.willpower = traits::clickDot({spec.willpowerDots, traits::FirstDot::ClearsOne}, *spec.willpower, x).rating;
    drawWillpowerDots();
    drawWillpowerSpent();
    sheet.modified = true;
    return false;
}

// Spending and regaining willpower stay live on a locked sheet.
bool TraitEditor::willpowerBoxClicked(int x)
{
    if (!spec.willpower)
        return false;
    // Only a click that really toggles a box redraws the track and marks the sheet.
    if (traits::toggleSpentBox(spec.willpowerSpent, spec.willpowerDots, *spec.willpower, spec.willpowerDots.indexAt(x))) {
        drawWillpowerSpent();
        sheet.modified = true;
    }
    return false;
}

// The height of the click alone gives the new level; the old one plays no part. Clicking the
// present level stores it again and still marks the sheet.
bool TraitEditor::ladderClicked(int y)
{
    if (!spec.humanity || dotsLocked())
        return false;
    *spec.humanity = spec.ladder.levelAt(y);
    drawLadder();
    sheet.modified = true;
    return false;
}

// ===== derived traits ==========================================================================

void TraitEditor::deriveWillpower()
{
    // A line without a willpower rating has nothing to fill. Attribute cells missing from a short
    // array count as 0.
    if (!spec.willpower)
        return;
    *spec.willpower = traits::willpowerOf(at(spec.mentalAttributes, Resolve), at(spec.socialAttributes, Composure));
    drawWillpowerDots();
    drawWillpowerSpent();
}

void TraitEditor::deriveHealth()
{
    if (spec.health) {
        *spec.health = traits::healthOf(at(spec.physicalAttributes, Stamina), traits::sizeFromText(fieldText("SizeField")));
        drawHealthDots();
        drawHealth();
    }
    // The line's hook comes last, so it finds the new Health already stored and drawn. It also
    // runs for a line that has no Health pointer.
    if (spec.afterStaminaOrSize)
        spec.afterStaminaOrSize();
}

// The result goes into the text field and is stored nowhere else in this class, so a number typed
// there by hand is replaced at the next Mental or Physical attribute click. Initiative and Speed
// work the same way.
void TraitEditor::deriveDefense()
{
    setFieldNumber("DefenseField", traits::defenseOf(at(spec.physicalAttributes, Dexterity), at(spec.mentalAttributes, Wits)));
}

void TraitEditor::deriveInitiative()
{
    setFieldNumber("InitiativeModField",
                   traits::initiativeModOf(at(spec.physicalAttributes, Dexterity), at(spec.socialAttributes, Composure)));
}

// Both inputs are Physical, so only clicks in that group call this.
void TraitEditor::deriveSpeed()
{
    setFieldNumber("SpeedField", traits::speedOf(at(spec.physicalAttributes, Strength), at(spec.physicalAttributes, Dexterity)));
}

void TraitEditor::sizeChanged()
{
    // A reader fills Size and Health from the file; Health must stay as the file has it.
    if (App::instance()->loading)
        return;
    // Health is worked out from the new Size text, and this overwrites a rating set by the dots.
    deriveHealth();
    sheet.modified = true;
}

// The copy goes one way, from the first field to its mirror. A form without the mirror is still
// marked modified.
void TraitEditor::experienceChanged()
{
    if (auto* mirror = sheet.findControl<QLineEdit>(QStringLiteral("ExperienceField2")))
        mirror->setText(fieldText("ExperienceField"));
    sheet.modified = true;
}

// The title is the line's label, a colon and the name; with an empty name the label and colon
// remain.
void TraitEditor::nameChanged()
{
    sheet.setWindowTitle(sheet.line().label + QStringLiteral(": ") + fieldText("NameField"));
    sheet.modified = true;
}

void TraitEditor::markModified() { sheet.modified = true; }

// ===== skills ==================================================================================

QString TraitEditor::skillCaption(TraitGroup group, int row) const
{
    // A missing label gives an empty caption, which the hover and menu functions then receive as
    // the skill's name.
    const auto* label = sheet.findControl<QLabel>(QLatin1String(names(group).skillCaption), row);
    return label ? label->text() : QString();
}

void TraitEditor::skillHover(TraitGroup group, int row)
{
    traits::showSpecialtyHover(sheet.findControl<QLabel>(QStringLiteral("InfoText")), skillCaption(group, row),
                               sheet.findControl<QLineEdit>(QLatin1String(names(group).skillField), row));
}

void TraitEditor::skillMenu(TraitGroup group, int row, platform::MenuItem& base)
{
    traits::appendSpecialtyMenu(base, skillCaption(group, row));
}

// The row's own field gets the specialty. The sheet is not marked here, since changing the text
// raises the field's handler.
void TraitEditor::skillMenuChosen(TraitGroup group, int row, const platform::MenuItem& chosen)
{
    traits::addSpecialty(sheet.findControl<QLineEdit>(QLatin1String(names(group).skillField), row), chosen.text);
}

// ===== merit rows ==============================================================================

void TraitEditor::drawMerit(int row)
{
    if (inRows(row, spec.meritRows, spec.merits))
        drawPageRow("MeritDot", row, spec.merits[row]);
}

// Gathers the sheet's present traits anew for each merit press, so prerequisites are judged by the
// ratings of that moment. Merit rows are counted by the smaller of the form's rows and the array's
// length, which keeps the reading inside the array.
SheetTraits TraitEditor::prerequisiteTraits() const
{
    SheetTraits t = readSheetTraits(sheet, {spec.mentalAttributes, spec.physicalAttributes, spec.socialAttributes,
                                            spec.mentalSkills, spec.physicalSkills, spec.socialSkills});
    addRatedRows(t, sheet, QStringLiteral("MeritField"), spec.merits,
                 std::min(spec.meritRows, static_cast<int>(spec.merits.size())));
    return t;
}

void TraitEditor::showMeritPrereqs(int row)
{
    // Without merit data there is nothing to look the name up in, so the hover line keeps its
    // text.
    if (row < 0 || row >= spec.meritRows || !spec.meritData)
        return;
    showPrerequisites(sheet.findControl<QLabel>(QStringLiteral("InfoText")), *spec.meritData, fieldText("MeritField", row),
                      HoverRow::Merit);
}

void TraitEditor::meritMenu(platform::MenuItem& base)
{
    if (spec.meritData)
        appendMeritMenuOf(base, *spec.meritData);
}

void TraitEditor::meritMenuChosen(int row, const platform::MenuItem& chosen)
{
    // Setting the text raises the field's own change handler, which marks the sheet.
    if (auto* field = sheet.findControl<QLineEdit>(QStringLiteral("MeritField"), row))
        field->setText(chosen.text);
}

bool TraitEditor::meritDotClicked(int row, int x)
{
    return ratedRowClicked("MeritField", "MeritDot", spec.merits, spec.meritRows, row, x, prerequisiteTraits());
}

// Serves any array of rated rows with a name field beside the dots; merits are one caller. The
// name in the field and the given traits go to pressMeritDot, which returns the new rating, or
// nothing when the press is to change nothing; then the row is neither redrawn nor marked.
bool TraitEditor::ratedRowClicked(const char* fieldArray, const char* dotArray, std::span<int> ratings, int rows,
                                  int row, int x, const SheetTraits& traits)
{
    if (!inRows(row, rows, ratings) || dotsLocked() || !spec.meritData)
        return false;
    const std::optional<int> rating = pressMeritDot(*spec.meritData, fieldText(fieldArray, row), traits, ratings[row], x);
    if (rating) {
        ratings[row] = *rating;
        drawPageRow(dotArray, row, ratings[row]);
        sheet.modified = true;
    }
    return false;
}

// A contextual click opens the menu at the pointer, and the call returns only once the menu has
// closed. Other clicks do nothing here.
bool TraitEditor::styledAreaMouseDown(const char* field, int x, int y)
{
    if (sheet.isContextualClick())
        traits::popUpEditFormatMenu(sheet.control(QLatin1String(field)), QPoint(x, y));
    return false;
}

// ===== weapons and armor =======================================================================

ListBox* TraitEditor::list(const char* name) const { return sheet.findControl<ListBox>(QLatin1String(name)); }

void TraitEditor::listMenu(platform::MenuItem& base, const QString& newRowText) { traits::appendListMenu(base, newRowText); }

void TraitEditor::listMenuChosen(const char* name, const platform::MenuItem& chosen, const QString& newRowText)
{
    traits::applyListMenuChoice(list(name), chosen.text, newRowText);
}

void TraitEditor::cellClicked(const char* name, int row, int column)
{
    if (ListBox* l = list(name))
        l->editCell(row, column);
}

// Unlike the rating clicks, the key handlers pass on the helper's answer, so the caller learns
// from walkOnTab or removeOnKey what became of the key.
bool TraitEditor::cellKeyDown(const char* name, int row, int column, const QString& key)
{
    return traits::walkOnTab(list(name), row, column, key);
}

bool TraitEditor::listKeyDown(const char* name, const QString& key) { return traits::removeOnKey(list(name), key); }

void TraitEditor::openEquipmentPicker()
{
    // Every press opens a new picker; the sheet keeps the newest.
    sheet.EquipmentSelectWindow = SelectWindow::OpenFor(&sheet, spec.pickerLine, fieldText("NameField"));
    sheet.equipselectopen = true;
}

// ===== portrait ================================================================================

void TraitEditor::portraitWellOpened()
{
    if (auto* well = sheet.findControl<PictureWell>(QStringLiteral("CharImageWell")))
        well->acceptDrops(true, traits::portraitFileExtensions());
}

// A drop that brings no readable picture leaves the portrait as it was.
void TraitEditor::pictureDropped(const DropItem& item)
{
    const QImage dropped = traits::droppedPicture(item);
    // Tested before anything is stored, so a failed drop cannot wipe the present portrait. A line
    // that keeps no picture gives the same message.
    if (dropped.isNull() || !spec.picture) {
        platform::MsgBox(NoPicture, &sheet);
        return;
    }
    *spec.picture = dropped;
    displayImage();
    sheet.modified = true;
}

// Shows the stored picture scaled by fitToWell, then stores that fitted copy in place of the one
// it started from. Later calls, and whatever reads the line's picture, therefore get the fitted
// size. If there is no well or no picture, the message appears and both stay as they were.
void TraitEditor::displayImage()
{
    auto* well = sheet.findControl<PictureWell>(QStringLiteral("CharImageWell"));
    const QImage fitted = well && spec.picture ? traits::fitToWell(*spec.picture, well->size()) : QImage();
    if (fitted.isNull()) {
        platform::MsgBox(NoPicture, &sheet);
        return;
    }
    well->setImage(fitted);
    *spec.picture = fitted;
}

void TraitEditor::clearImage()
{
    if (auto* well = sheet.findControl<PictureWell>(QStringLiteral("CharImageWell")))
        well->setImage({});
    // Clearing a portrait that is already empty does not mark the sheet, so it brings no needless
    // change.
    if (spec.picture && !spec.picture->isNull()) {
        sheet.modified = true;
        *spec.picture = QImage();
    }
}

void TraitEditor::copyImage()
{
    // The copy is taken from the well, so it is the picture as fitted and shown.
    if (const auto* well = sheet.findControl<PictureWell>(QStringLiteral("CharImageWell")))
        traits::copyPicture(well->image());
}

}  // namespace sheets
