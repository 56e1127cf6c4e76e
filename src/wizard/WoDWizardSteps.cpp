// The wizard's steps: opening, the page buttons, the attribute and skill budgets, the
// choice of a line and the derived traits.

#include "wizard/WoDWizard.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/MeritRows.h"
#include "sheets/common/PagedPanel.h"
#include "sheets/common/SpecialtyField.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/Prerequisites.h"
#include "sheets/common/core/TraitRules.h"
#include "wizard/core/WizardRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The wizard's rows have no gaps, whatever their length.
traits::RowLayout gapless(int dots) { return traits::RowLayout{dots, 12, 0}; }

// Name of the paged panel that holds the wizard's pages; the Next and Back handlers both look it
// up by this name.
const QString Pages = QStringLiteral("PagePanel1");

}  // namespace

// Prepares the first page: fills the virtue and vice popups, gives each of the nine attributes its
// starting dot and draws it, and sets the character type to plain WoD, which stands until
// TemplatePopup_Change picks another.
void WoDWizard::Event_Open()
{
    try {
        // Both popups are filled in one try block, so an XML error in the virtues also leaves the
        // vices unfilled. The rest of the set-up still runs after the message.
        sheets::fillPopup(findControl<QComboBox>(QStringLiteral("VirtuePopup")),
                          {QStringLiteral("VirtuePopup"), &Data::vicesvirtuesdata, QStringLiteral("//virtues")});
        sheets::fillPopup(findControl<QComboBox>(QStringLiteral("VicePopup")),
                          {QStringLiteral("VicePopup"), &Data::vicesvirtuesdata, QStringLiteral("//vices")});
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    // The group arrays have four slots, but the wizard rates only the first three, so just those
    // are set to 1.
    for (auto* group : {&chMentalAttributes, &chPhysicalAttributes, &chSocialAttributes})
        std::fill_n(group->begin(), 3, 1);
    // The canvases are numbered across the groups: 0 to 2 are Mental, 3 to 5 Physical and 6 to 8
    // Social. DrawAttributeDots relies on the same numbering.
    for (int i = 0; i < 9; ++i)
        traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("AttributeCanvas"), i), gapless(5), 1);
    chCharacterType = QStringLiteral("WoD");
}

// --- page 1: attributes ------------------------------------------------------------------

bool WoDWizard::AttributeCanvas_MouseDown(int index, int x, int)
{
    // The new rating must be stored before the check, because CheckAttributePtsSpent reads the
    // arrays and not the click.
    DrawAttributeDots(index, x);
    CheckAttributePtsSpent();
    return false;
}

// Stores a rating as well as drawing it: the click position becomes the rating, which goes into
// the group array and then onto the canvas. An index outside 0 to 8 changes nothing.
void WoDWizard::DrawAttributeDots(int index, int x)
{
    if (index < 0 || index > 8)
        return;
    const int rating = wizard::clickedRating(x);
    attributeSet = index < 3 ? QStringLiteral("Mental") : index < 6 ? QStringLiteral("Physical") : QStringLiteral("Social");
    auto& group = index < 3 ? chMentalAttributes : index < 6 ? chPhysicalAttributes : chSocialAttributes;
    // The remainder turns the canvas number into a slot within its group. Canvas 4, for example,
    // is Physical, and 4 % 3 gives slot 1.
    group[index % 3] = rating;
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("AttributeCanvas"), index), gapless(5), rating);
}

// Enables the first page's Next button only while the three group costs together satisfy the
// attribute budgets. It sets the state both ways, so a later click that breaks the budget disables
// the button again.
void WoDWizard::CheckAttributePtsSpent()
{
    // Only the three rated slots may count towards the cost; the fourth slot is left out.
    const auto cost = [](const std::array<int, 4>& g) { return wizard::groupCost(std::span(g).first(3)); };
    const bool spent = wizard::budgetsSpent({cost(chMentalAttributes), cost(chPhysicalAttributes), cost(chSocialAttributes)},
                                            wizard::AttributeBudgets);
    control(QStringLiteral("NextButton"), 0)->setEnabled(spent);
}

// --- page 2: skills ----------------------------------------------------------------------

namespace {

// Ties the control names of one skill group to the array of its ratings, so that one set of
// helpers can serve all three groups. A canvas, caption and field with the same index belong to
// the same skill.
struct SkillGroup {
    const char* canvas;
    const char* caption;
    const char* field;
    // A pointer to member keeps the table independent of any one wizard; the helpers bind it to an
    // instance with w.*. The array has nine slots, of which the wizard uses the first eight.
    std::array<int, 9> WoDWizard::*ratings;
};
// The handlers below pick their group by position, 0 for Mental, 1 for Physical and 2 for Social,
// so the order of these entries must not change.
const SkillGroup skillGroups[] = {
    {"MentalSkillCanvas", "MentalSkillText", "MentalSkill", &WoDWizard::chMentalSkills},
    {"PhysicalSkillCanvas", "PhysicalSkillText", "PhysicalSkill", &WoDWizard::chPhysicalSkills},
    {"SocialSkillCanvas", "SocialSkillText", "SocialSkill", &WoDWizard::chSocialSkills},
};

// Shared by the three skill canvases: updates the rating, redraws that one row and rechecks the
// budget, in that order, since the check reads the stored ratings.
bool clickSkill(WoDWizard& w, const SkillGroup& g, int index, int x)
{
    if (index < 0 || index > 7)
        return false;
    // Taken by reference so that the assignment below lands in the wizard's own array.
    int& rating = (w.*g.ratings)[index];
    // Unlike an attribute click, the result is worked out from the old rating as well as from the
    // position.
    rating = wizard::skillAfterClick(rating, x);
    traits::drawDotRow(w.findControl<platform::Canvas>(QString::fromLatin1(g.canvas), index), gapless(5), rating);
    w.CheckSkillPtsSpent();
    return false;
}

// Builds the specialty entries from the text of the skill's label, so the caption on the page
// decides which specialties are offered. Without a label, the menu gets no entries here.
bool buildSpecialtyMenu(WoDWizard& w, const SkillGroup& g, int index, platform::MenuItem& base)
{
    if (const auto* caption = w.findControl<QLabel>(QString::fromLatin1(g.caption), index))
        traits::appendSpecialtyMenu(base, caption->text());
    return false;
}

// Completes what buildSpecialtyMenu began: the chosen entry's text goes to the field with the same
// index as the caption that produced the menu.
bool chooseSpecialty(WoDWizard& w, const SkillGroup& g, int index, const platform::MenuItem& chosen)
{
    traits::addSpecialty(w.findControl<QLineEdit>(QString::fromLatin1(g.field), index), chosen.text);
    return true;
}

}  // namespace

// Draws all 24 skill rows from the stored ratings. NextButton_Action calls it when the attribute
// page is left, because Event_Open draws only the attribute rows.
void WoDWizard::DrawSkillDots()
{
    for (const SkillGroup& g : skillGroups)
        for (int r = 0; r < 8; ++r)
            traits::drawDotRow(findControl<platform::Canvas>(QString::fromLatin1(g.canvas), r), gapless(5), (this->*g.ratings)[r]);
}

// The skill page's counterpart of CheckAttributePtsSpent, governing the second Next button.
// clickSkill calls it once the new rating is stored.
void WoDWizard::CheckSkillPtsSpent()
{
    // The ninth slot of each array has no row on the page, so it is kept out of the cost.
    const auto cost = [](const std::array<int, 9>& g) { return wizard::groupCost(std::span(g).first(8)); };
    const bool spent =
        wizard::budgetsSpent({cost(chMentalSkills), cost(chPhysicalSkills), cost(chSocialSkills)}, wizard::SkillBudgets);
    control(QStringLiteral("NextButton"), 1)->setEnabled(spent);
}

bool WoDWizard::MentalSkillCanvas_MouseDown(int index, int x, int) { return clickSkill(*this, skillGroups[0], index, x); }
bool WoDWizard::PhysicalSkillCanvas_MouseDown(int index, int x, int) { return clickSkill(*this, skillGroups[1], index, x); }
bool WoDWizard::SocialSkillCanvas_MouseDown(int index, int x, int) { return clickSkill(*this, skillGroups[2], index, x); }

// Each skill field has a pair of handlers, one that builds the menu and one that receives the
// choice. Both must name the same entry of skillGroups, or the specialty would land in another
// group's field.
bool WoDWizard::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    return buildSpecialtyMenu(*this, skillGroups[0], index, base);
}
bool WoDWizard::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    return buildSpecialtyMenu(*this, skillGroups[1], index, base);
}
bool WoDWizard::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    return buildSpecialtyMenu(*this, skillGroups[2], index, base);
}
bool WoDWizard::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    return chooseSpecialty(*this, skillGroups[0], index, chosen);
}
bool WoDWizard::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    return chooseSpecialty(*this, skillGroups[1], index, chosen);
}
bool WoDWizard::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    return chooseSpecialty(*this, skillGroups[2], index, chosen);
}

// --- the page buttons --------------------------------------------------------------------

void WoDWizard::NextButton_Action(int index)
{
    // The index is that of the page being left. Apart from a Mage who fails the arcana check,
    // every press moves to the page after it.
    auto* pages = findControl<sheets::PagedPanel>(Pages);
    // Reads a popup's current text and gives an empty string when the popup does not exist, so the
    // tests below need no null checks.
    const auto text = [this](const char* name, int i = sheets::NoIndex) {
        const auto* popup = findControl<QComboBox>(QString::fromLatin1(name), i);
        return popup ? popup->currentText() : QString();
    };
    if (index == 2 && text("TemplatePopup") == QLatin1String("Mage")) {
        // Two of the arcana must be the path's: the one chosen first and another of its
        // ruling arcana, rated, in a later row.
        QStringList ruling;
        // The whole item list of the first popup is read, not just its current choice, because
        // that list is what names the ruling arcana.
        if (const auto* first = findControl<QComboBox>(QStringLiteral("ArcanaPopup"), 0))
            for (int r = 0; r < first->count(); ++r)
                ruling.append(first->itemText(r));
        bool passes = false;
        // One matching row is enough. If the first popup lists A and B and A is chosen, a later
        // row with B at one dot passes, while A again or B at zero dots does not.
        for (int i = 1; i <= 3; ++i) {
            const QString arcanum = text("ArcanaPopup", i);
            if (ruling.contains(arcanum) && arcanum != text("ArcanaPopup", 0) && chArcana[i] > 0)
                passes = true;
        }
        if (!passes) {
            platform::MsgBox(QStringLiteral("You must select two of your Arcana to be one of your two Path Arcana (they "
                                            "are listed in the first Arcana popup)."),
                             this);
            // Leaves before the page changes and before any merit is written, so the user stays on
            // the page with the choices intact.
            return;
        }
        pages->setValue(3);
        // A Mage with an order gets High Speech at one dot in the first merit row, replacing what
        // stood there. The name and the dot must both be set before CheckMeritPtsSpent, because
        // freePoint reads both to grant the free point.
        if (!text("OrderPopup").isEmpty()) {
            findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("High Speech"));
            chMerit[0] = 1;
            DrawMeritDots();
            CheckMeritPtsSpent();
        }
    } else {
        pages->setValue(index + 1);
    }
    if (index == 0)
        DrawSkillDots();
    // The traits are worked out each time the merits page is left, so attributes changed after
    // going back are taken up on the next pass.
    if (index == 3)
        CalculateTraits();
}

void WoDWizard::BackButton_Action(int index)
{
    // Only the visible page changes; ratings and choices stay as they are.
    findControl<sheets::PagedPanel>(Pages)->setValue(wizard::pageBefore(index));
}

// --- page 3: the line --------------------------------------------------------------------

void WoDWizard::TemplatePopup_Change()
{
    // Two panels follow the chosen line with different numbering: the Ghoul has page 4 in
    // TemplatePanel but shares page 0 of TraitPanel with the plain character.
    auto* templates = findControl<sheets::PagedPanel>(QStringLiteral("TemplatePanel"));
    auto* traitPanel = findControl<sheets::PagedPanel>(QStringLiteral("TraitPanel"));
    const QString chosen = findControl<QComboBox>(QStringLiteral("TemplatePopup"))->currentText();
    // Starts from the neutral page, which is why the final branch sets only the other panel.
    templates->setValue(0);

    ClearTemplatePages();

    if (chosen == QLatin1String("Ghoul")) {
        chCharacterType = QStringLiteral("Ghoul");
        templates->setValue(4);
        traitPanel->setValue(0);
        ShowGhoulTemplate();
    } else if (chosen == QLatin1String("Vampire")) {
        chCharacterType = QStringLiteral("Vampire");
        templates->setValue(1);
        ShowVampireTemplate();
        traitPanel->setValue(1);
        // The power stat starts again at 1 whenever its line is chosen, so dots bought for it
        // earlier are dropped. The Werewolf and Mage branches do the same with theirs.
        chBloodPotency = 1;
        DrawPotencyDots();
    } else if (chosen == QLatin1String("Werewolf")) {
        chCharacterType = QStringLiteral("Werewolf");
        templates->setValue(2);
        ShowWerewolfTemplate();
        traitPanel->setValue(2);
        chPrimalUrge = 1;
        DrawPrimalUrgeDots();
    } else if (chosen == QLatin1String("Mage")) {
        chCharacterType = QStringLiteral("Mage");
        templates->setValue(3);
        ShowMageTemplate();
        traitPanel->setValue(3);
        // Clears the row that NextButton_Action uses for High Speech, so a Mage starts without
        // that dot until an order has been confirmed with Next.
        chMerit[0] = 0;
        chGnosis = 1;
        DrawGnosisDots();
    } else {
        chCharacterType = QStringLiteral("WoD");
        traitPanel->setValue(0);
    }
    // Any choice will do, the plain character included; this button waits only for a change of the
    // popup.
    control(QStringLiteral("NextButton"), 2)->setEnabled(true);
    // Needed because the Mage branch may have cleared a dot that is still drawn.
    DrawMeritDots();
    // Another line costs its merits page differently.
    CheckMeritPtsSpent();
}

// --- page 4: merits and the power stat ----------------------------------------------------

namespace {

// The one merit document of the merits page: its menus, its clicks and its hover.
xml::DocPtr meritDocumentOf(const QString& characterType)
{
    // The type is compared without regard to case. The document returned may be null, which the
    // click and hover handlers test before searching it.
    if (characterType.compare(QLatin1String("WoD"), Qt::CaseInsensitive) == 0)
        return Data::wodmeritdata;
    if (characterType.compare(QLatin1String("Werewolf"), Qt::CaseInsensitive) == 0)
        return Data::wtfmeritdata;
    if (characterType.compare(QLatin1String("Mage"), Qt::CaseInsensitive) == 0)
        return Data::mtameritdata;
    // Serves the Vampire and the Ghoul, and any type not matched above.
    return Data::vtrmeritdata;
}

// Reads a control by name whether it is a line edit or a popup, trying the line edit first. If
// neither exists the result is empty, the same as for a blank control.
QString textOf(const WoDWizard& w, const char* name, int index = sheets::NoIndex)
{
    if (const auto* field = w.findControl<QLineEdit>(QString::fromLatin1(name), index))
        return field->text();
    if (const auto* popup = w.findControl<QComboBox>(QString::fromLatin1(name), index))
        return popup->currentText();
    return {};
}

// Blank rows are kept as empty strings, so that position r in the list always matches chMerit[r].
QStringList meritNames(const WoDWizard& w)
{
    QStringList names;
    for (int r = 0; r < 8; ++r)
        names.append(textOf(w, "MeritField", r));
    return names;
}

// The point a Mage with an order gets free for High Speech, 0 or 1.
int freePoint(const WoDWizard& w)
{
    // Without the Mage line and a chosen order there is no free point, whatever the merit rows
    // contain.
    if (textOf(w, "TemplatePopup") != QLatin1String("Mage") || textOf(w, "OrderPopup").isEmpty())
        return 0;
    return wizard::freeHighSpeechPoint(meritNames(w), std::span(w.chMerit).first(8));
}

// Passes zero for the power stat and for the free point, so the result covers the merit rows
// alone. The power stat handlers need it that way to judge what a click on the stat may buy.
int meritDotsSpent(const WoDWizard& w)
{
    return wizard::meritPointsSpent(std::span(w.chMerit).first(8), 0, 0);
}

// What the pages show of the character for a merit's prerequisites: the bought attribute
// and skill dots (the favored attribute's extra dot comes only with the finished character),
// the specialties and the merit rows.
sheets::SheetTraits wizardTraits(const WoDWizard& w)
{
    // The three attribute lists are left empty here because the attributes are added below, named
    // by their labels.
    sheets::SheetTraits traits = sheets::readSheetTraits(
        w, {{}, {}, {}, std::span(w.chMentalSkills).first(8), std::span(w.chPhysicalSkills).first(8),
            std::span(w.chSocialSkills).first(8)});
    // The order must match the numbering of the Attribute labels, since the loop below pairs
    // caption k with value k. An attribute whose label is missing is left out.
    const std::array<int, 9> attributes{w.chMentalAttributes[0], w.chMentalAttributes[1], w.chMentalAttributes[2],
                                        w.chPhysicalAttributes[0], w.chPhysicalAttributes[1], w.chPhysicalAttributes[2],
                                        w.chSocialAttributes[0], w.chSocialAttributes[1], w.chSocialAttributes[2]};
    for (int k = 0; k < 9; ++k)
        if (const auto* caption = w.findControl<QLabel>(QStringLiteral("Attribute"), k))
            traits.attributes.append({caption->text(), attributes[k]});
    sheets::addRatedRows(traits, w, QStringLiteral("MeritField"), std::span(w.chMerit).first(8), 8);
    return traits;
}

}  // namespace

// Works out the new rating in one of two ways, by clearing the row or by asking checkDotPress. An
// empty result means that the row keeps its dots.
bool WoDWizard::MeritCanvas_MouseDown(int index, int x, int)
{
    if (index < 0 || index > 7)
        return false;
    const int n = wizard::clickedRating(x);
    std::optional<int> rating;
    // With three dots in a row, a click on the first sets it to 0 here, while a click on the
    // second goes through the prerequisite check. So does a click on the first dot of an unrated
    // row.
    if (n == 1 && chMerit[index] >= 1) {
        // A rated merit's first dot clears it whatever its prerequisites say now, so a
        // merit bought before an attribute was lowered can still be given back.
        rating = 0;
    } else {
        try {
            const xml::DocPtr doc = meritDocumentOf(chCharacterType);
            // A missing document gives an empty record rather than an early exit, leaving
            // checkDotPress to decide what a merit without a record may do.
            const auto record = doc ? sheets::findMeritRecord(*doc, textOf(*this, "MeritField", index))
                                    : std::optional<sheets::MeritRecord>();
            rating = sheets::checkDotPress(record, wizardTraits(*this), chMerit[index], n);
        } catch (const xml::XmlException& e) {
            platform::MsgBox(e.displayText(), this);
            // Nothing has been stored at this point, so the dots and the Next button keep their
            // state.
            return false;
        }
    }
    if (rating) {
        chMerit[index] = *rating;
        DrawMeritDots();
    }
    // Runs even when the press was refused, because the count also depends on the merit names and
    // the order, not only on the dots.
    CheckMeritPtsSpent();
    return false;
}

// Adds the merit rows and the power stat, less the free point, and enables Next only when the
// total equals the allowance exactly. Spending too little blocks the page just as spending too
// much does.
void WoDWizard::CheckMeritPtsSpent()
{
    const int statCost = wizard::powerStatCost(chCharacterType, chBloodPotency, chPrimalUrge, chGnosis);
    const int points = wizard::meritPointsSpent(std::span(chMerit).first(8), statCost, freePoint(*this));
    control(QStringLiteral("NextButton"), 3)->setEnabled(points == wizard::MeritPoints);
}

// The dots already in the merit rows limit what the click can buy; an empty result leaves the stat
// as it was. The free point needs no mention here, since freePoint gives one only to a Mage.
bool WoDWizard::PotencyCanvas_MouseDown(int x, int)
{
    if (const auto stat = wizard::powerStatAfterClick(meritDotsSpent(*this), x, true)) {
        chBloodPotency = *stat;
        DrawPotencyDots();
    }
    CheckMeritPtsSpent();
    return false;
}

bool WoDWizard::PrimalUrgeCanvas_MouseDown(int x, int)
{
    if (const auto stat = wizard::powerStatAfterClick(meritDotsSpent(*this), x, true)) {
        chPrimalUrge = *stat;
        DrawPrimalUrgeDots();
    }
    CheckMeritPtsSpent();
    return false;
}

bool WoDWizard::GnosisCanvas_MouseDown(int x, int)
{
    // The free High Speech dot must not count against Gnosis: if the merit rows come to 4 and one
    // point is free, 3 is passed on. The last argument also differs from the other two power
    // stats.
    if (const auto stat = wizard::powerStatAfterClick(meritDotsSpent(*this) - freePoint(*this), x, false)) {
        chGnosis = *stat;
        DrawGnosisDots();
    }
    CheckMeritPtsSpent();
    return false;
}

// Looks up the merit named in the row and describes it in the one field shared by all rows. When
// no record is found, the previous text stays.
void WoDWizard::ShowMeritPrereqs(int index)
{
    std::optional<sheets::MeritRecord> record;
    try {
        if (const xml::DocPtr doc = meritDocumentOf(chCharacterType))
            record = sheets::findMeritRecord(*doc, textOf(*this, "MeritField", index));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return;
    }
    if (!record)
        return;
    // The page shows what the merit needs and allows, not how it is rolled.
    record->roll.clear();
    findControl<QPlainTextEdit>(QStringLiteral("PrereqField"))
        ->setPlainText(sheets::prerequisiteHoverText(*record, sheets::HoverRow::Power, QString(), QChar(0x25cf)));
}

// Canvas and field of a row share an index, so hovering over either shows the same merit.
void WoDWizard::MeritCanvas_MouseEnter(int index) { ShowMeritPrereqs(index); }
void WoDWizard::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }

bool WoDWizard::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    // The menu comes from the document that the clicks and the hover search, so the names it
    // offers can be found there again.
    try {
        sheets::appendMeritMenuOf(base, meritDocumentOf(chCharacterType));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return false;
}

bool WoDWizard::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    // The chosen name replaces the whole text of the row; later clicks and hovers look the merit
    // up by that text.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("MeritField"), index))
        field->setText(chosen.text);
    return true;
}

// --- pages 4 and 5: the rows drawn and the derived traits --------------------------------

void WoDWizard::DrawMeritDots()
{
    for (int i = 0; i < 8; ++i)
        traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("MeritCanvas"), i), gapless(5), chMerit[i]);
}

// The power stats are drawn on rows of ten dots, where merits, skills and attributes have five.
void WoDWizard::DrawPotencyDots()
{
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("PotencyCanvas")), gapless(10), chBloodPotency);
}

void WoDWizard::DrawPrimalUrgeDots()
{
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("PrimalUrgeCanvas")), gapless(10), chPrimalUrge);
}

void WoDWizard::DrawGnosisDots()
{
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("GnosisCanvas")), gapless(10), chGnosis);
}

// Every edit of the size recalculates the traits. CalculateTraits reads this field but must not
// write to it, or it would set off this handler again.
void WoDWizard::SizeField_TextChange() { CalculateTraits(); }

// Derives the last page's values from the size, the bought attributes and the bonus, stores them
// in the wizard and then shows them from there. The size has to be read first because
// derivedTraits takes it as input.
void WoDWizard::CalculateTraits()
{
    chSize = traits::sizeFromText(findControl<QLineEdit>(QStringLiteral("SizeField"))->text());
    const wizard::Attributes a{chMentalAttributes[0], chMentalAttributes[1], chMentalAttributes[2],
                               chPhysicalAttributes[0], chPhysicalAttributes[1], chPhysicalAttributes[2],
                               chSocialAttributes[0], chSocialAttributes[1], chSocialAttributes[2]};
    // The attribute bonus is passed separately, so the arrays keep only the dots that were bought
    // and the budget checks stay correct.
    const wizard::DerivedTraits t = wizard::derivedTraits(a, chSize, chAttributeBonus);
    chInitiativeMod = t.initiativeMod;
    chDefense = t.defense;
    chSpeed = t.speed;
    chHealth = t.health;
    chWillpower = t.willpower;

    const wizard::Morality morality = wizard::moralityOf(chCharacterType);
    // Each line keeps its morality in a member of its own; the Ghoul and the plain character share
    // chMorality. The pointer selects the member once, for storing the rating here and for drawing
    // it at the end, and the other three are left untouched.
    int* trait = chCharacterType == QLatin1String("Vampire")    ? &chHumanity
                 : chCharacterType == QLatin1String("Werewolf") ? &chHarmony
                 : chCharacterType == QLatin1String("Mage")     ? &chWisdom
                                                                : &chMorality;
    *trait = morality.rating;
    findControl<QLabel>(QStringLiteral("MoralityField"))->setText(morality.caption);

    findControl<QLineEdit>(QStringLiteral("InitiativeModField"))->setText(QString::number(chInitiativeMod));
    findControl<QLineEdit>(QStringLiteral("DefenseField"))->setText(QString::number(chDefense));
    findControl<QLineEdit>(QStringLiteral("SpeedField"))->setText(QString::number(chSpeed));
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("HealthCanvas")), gapless(15), chHealth);
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("WillpowerCanvas")), gapless(10), chWillpower);
    traits::drawDotRow(findControl<platform::Canvas>(QStringLiteral("MoralityCanvas")), gapless(10), *trait);
}
