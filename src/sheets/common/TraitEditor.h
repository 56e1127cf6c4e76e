#pragma once

// The trait editing every line shares: attribute and skill rows with their cap, the derived
// traits, the health and willpower tracks, the morality ladder, the lock and page tests,
// skill specialties, the text traits' change handlers, the styled areas' menu, the weapon
// and armor lists and the portrait. A line hands it pointers to its own "ch" arrays and its
// settings (TraitLine); the line's <Control>_<Event> members then forward to it:
//
//     sheets::TraitLine VampSheetWindow::vampireTraits()
//     {
//         sheets::TraitLine t;
//         t.mentalAttributes = chMentalAttributes;  ... every rating below
//         t.attributeDots = t.skillDots = traits::TenDots;
//         t.cap = [this] { return traits::powerStatCap(chBloodPotency); };
//         t.afterStaminaOrSize = [this] { DrawVitae(); };
//         return t;
//     }
//     sheets::TraitEditor traitEditor{*this, vampireTraits()};   // a member, after the arrays
//     bool VampSheetWindow::MentalAttributeDot_MouseDown(int i, int x, int)
//     { return traitEditor.attributeClicked(sheets::TraitGroup::Mental, i, x); }
//
// Controls are found by the names every sheet's form uses: "LockButton", "TabPanel1",
// "InfoText", "NameField", "SizeField", "DefenseField", "InitiativeModField", "SpeedField",
// "ExperienceField(2)", "<Group>AttributeDot", "<Group>Skill", "<Group>SkillDot",
// "<Group>SkillText", "HealthDotsCanvas", "HealthCanvas", "WillpowerDotsCanvas",
// "WillpowerCanvas", "HMDotCanvas", "CharImageWell".

#include "platform/core/Xml.h"
#include "sheets/common/core/Prerequisites.h"
#include "sheets/common/core/TraitRules.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <span>

namespace platform {
class Canvas;
struct MenuItem;
}

namespace sheets {

class CharacterSheet;
class ListBox;
struct DropItem;

enum class TraitGroup { Mental, Physical, Social };

// A line's ratings and settings. The spans point into the line's own "ch" arrays.
struct TraitLine {
    std::span<int> mentalAttributes, physicalAttributes, socialAttributes;  // rows 0..2
    std::span<int> mentalSkills, physicalSkills, socialSkills;              // rows 0..7
    int* health = nullptr;
    std::span<int> healthDamage;
    int* willpower = nullptr;
    std::span<bool> willpowerSpent;
    int* humanity = nullptr;
    QImage* picture = nullptr;  // the portrait (chPic)
    std::span<int> merits;      // merit rows 0..meritRows-1 ("MeritField", "MeritDot")
    int meritRows = 9;
    // The line's merit document: &Data::wodmeritdata, &Data::vtrmeritdata...
    const xml::DocPtr* meritData = nullptr;

    traits::RowLayout attributeDots = traits::FiveDots;
    traits::RowLayout skillDots = traits::FiveDots;
    traits::RowLayout healthDots = traits::FifteenDots;
    traits::RowLayout willpowerDots = traits::TenDots;
    traits::LadderSpec ladder = traits::MoralityLadder;

    // The most an attribute or skill click may rate; empty: no cap beyond the row.
    std::function<int()> cap;
    // A new character's Morality (Humanity...).
    int moralityDefault = 7;
    // Page-2 drawing rule: the ladder (and the line's own rows) are drawn only while this page
    // of "TabPanel1" shows; -1 draws them on every page.
    int rowsPage = 1;
    // The line's own rows on that page (merits, powers), drawn when it is chosen.
    std::function<void()> drawPageRows;
    // Redraws after a Stamina click or a Size edit, beyond health (a vitae pool).
    std::function<void()> afterStaminaOrSize;
    // A line that shows its health or willpower boxes again on another page paints them
    // itself, by the page that shows; empty: the boxes of "HealthCanvas" and "WillpowerCanvas".
    std::function<void()> paintHealthBoxes;
    std::function<void()> paintWillpowerBoxes;
    // The picker's name for the line ("Wod", "Vampire"...).
    QString pickerLine;
};

class TraitEditor {
public:
    TraitEditor(CharacterSheet& sheet, TraitLine line);

    const TraitLine& line() const { return spec; }

    // --- tests every handler makes -----------------------------------------------------------
    bool dotsLocked() const;       // "Lock Dots" is down
    bool showsRowsPage() const;    // the page of the ladder and the line's rows shows
    int cap() const;               // the attribute and skill cap now
    platform::Canvas* canvas(const char* name, int index = -1) const;
    QString fieldText(const char* name, int index = -1) const;

    // --- drawing ------------------------------------------------------------------------------
    void drawAttribute(TraitGroup group, int row);
    void drawSkill(TraitGroup group, int row);
    void drawWillpowerDots();
    void drawWillpowerSpent();
    void drawHealthDots();
    void drawHealth();
    void drawLadder();
    // A rated row drawn only while its page shows (the line's merit and power rows).
    void drawPageRow(const char* canvasName, int row, int rating, const traits::RowLayout& layout = traits::FiveDots);
    // The tab panel's Change: draws the ladder and the line's rows when their page shows.
    void pageChanged();
    // Every attribute, skill and track row.
    void drawAll();

    // A new character: attributes 1, Willpower 2, Health 6, the line's Morality, Size "5",
    // every row drawn.
    void newCharacter();

    // --- rating clicks (each returns the MouseDown result: false) ----------------------------
    bool attributeClicked(TraitGroup group, int row, int x);
    bool skillClicked(TraitGroup group, int row, int x);
    bool healthDotsClicked(int x);
    bool healthBoxClicked(int x);
    bool willpowerDotsClicked(int x);
    bool willpowerBoxClicked(int x);
    bool ladderClicked(int y);
    void appendDamageMenu(platform::MenuItem& base, bool withHealTwoBash = false);
    void damageChosen(const platform::MenuItem& chosen);
    // Lowers every attribute, then every skill, above the cap to it, redrawing what it lowers
    // (after the power stat fell); `modified` stays as it is.
    void lowerAboveCap();

    // --- derived traits and text --------------------------------------------------------------
    void sizeChanged();
    void experienceChanged();
    // "<label>: <name>" as the window title.
    void nameChanged();
    void markModified();

    // --- skills' specialties -------------------------------------------------------------------
    void skillHover(TraitGroup group, int row);
    void skillMenu(TraitGroup group, int row, platform::MenuItem& base);
    void skillMenuChosen(TraitGroup group, int row, const platform::MenuItem& chosen);

    // --- merit rows ----------------------------------------------------------------------------
    void drawMerit(int row);
    // What the sheet offers a prerequisite test: attributes, skills, specialties and the
    // merit rows. A line adds its power rows (sheets::addRatedRows) where they count.
    SheetTraits prerequisiteTraits() const;
    void showMeritPrereqs(int row);       // the field's and the dots' MouseEnter
    void meritMenu(platform::MenuItem& base);
    void meritMenuChosen(int row, const platform::MenuItem& chosen);
    bool meritDotClicked(int row, int x);
    // A press on a rated row of merits or powers: the allowed dot values and prerequisites
    // decide; Lock Dots stops it. Redraws and marks the sheet when the rating changes.
    bool ratedRowClicked(const char* fieldArray, const char* dotArray, std::span<int> ratings, int rows, int row,
                         int x, const SheetTraits& traits);

    // A contextual click in a styled area offers the Edit items and the Format menu.
    bool styledAreaMouseDown(const char* field, int x, int y);

    // --- weapon and armor lists ----------------------------------------------------------------
    ListBox* list(const char* name) const;
    void listMenu(platform::MenuItem& base, const QString& newRowText);
    void listMenuChosen(const char* name, const platform::MenuItem& chosen, const QString& newRowText);
    void cellClicked(const char* name, int row, int column);
    bool cellKeyDown(const char* name, int row, int column, const QString& key);
    bool listKeyDown(const char* name, const QString& key);
    void openEquipmentPicker();

    // --- portrait --------------------------------------------------------------------------------
    void portraitWellOpened();
    void pictureDropped(const DropItem& item);
    void displayImage();
    void clearImage();
    void copyImage();

private:
    std::span<int> attributes(TraitGroup group) const;
    std::span<int> skills(TraitGroup group) const;
    QString skillCaption(TraitGroup group, int row) const;
    void setFieldNumber(const char* name, int value) const;
    void showCapMessage(int cap, traits::CappedRows rows) const;
    void deriveWillpower();
    void deriveHealth();
    void deriveDefense();
    void deriveInitiative();
    void deriveSpeed();

    CharacterSheet& sheet;
    TraitLine spec;
};

}  // namespace sheets
