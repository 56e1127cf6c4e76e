// The Werewolf sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Werewolf arrays, its
// ten-dot rows under the Primal Urge cap, twenty willpower dots and eighteen merit rows on
// the Werewolf merit rules. What only this line has is here too: the Forms page with its
// shapes, the health and willpower boxes shown again there, Primal Urge with its Essence
// pool, and the renown and rituals rows. Auspice, tribe, gifts and rites: WolfSheetGifts.cpp.

#include "sheets/werewolf/WolfSheetWindow.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

#include <QLineEdit>

namespace {

using sheets::TraitGroup;

enum Page { AttributesPage = 0, OtherTraitsPage = 1, FormsPage = 2, NotesPage = 6 };

// Cells of the rating arrays the shapes read.
enum { Wits = 1 };
enum { Strength = 0, Dexterity = 1, Stamina = 2 };
enum { Manipulation = 1 };

// The Dalu boxes: two side by side, no gap; the Urshul and the Gauru box: one each.
constexpr traits::RowLayout DaluBoxes{2, 12, 0, 0};
constexpr traits::RowLayout OneBox{1, 12, 0, 0};

// A shape's track of one attribute: the attribute plus the shape's modifier, on ten plus
// that many positions. The Manipulation tracks take away, and always show their first dot.
struct ShapeTrack {
    const char* canvas;
    int modifier;
};

const ShapeTrack StrengthTracks[] = {{"DaluStrengthCanvas", 1}, {"GarouStrengthCanvas", 3}, {"UrshulStrengthCanvas", 2}};
const ShapeTrack DexterityTracks[] = {{"GarouDexterityCanvas", 1}, {"UrshulDexterityCanvas", 2}, {"UrhanDexterityCanvas", 2}};
const ShapeTrack StaminaTracks[] = {
    {"DaluStaminaCanvas", 1}, {"GarouStaminaCanvas", 2}, {"UrshulStaminaCanvas", 2}, {"UrhanStaminaCanvas", 1}};
const ShapeTrack ManipulationTracks[] = {{"DaluManipulationCanvas", -1}, {"UrshulManipulationCanvas", -3}};

traits::RowLayout trackLayout(const ShapeTrack& track) { return traits::RowLayout{10 + track.modifier}; }

int pageShown(const WolfSheetWindow& w)
{
    const auto* tabs = w.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    return tabs ? tabs->value() : -1;
}

// The number in a Hishu field as the shapes read it: its leading number, else 0.
double fieldNumber(const WolfSheetWindow& w, const char* name)
{
    const auto* field = w.findControl<QLineEdit>(QLatin1String(name));
    return field ? xml::val(field->text()) : 0.0;
}

QString fieldText(const WolfSheetWindow& w, const char* name)
{
    const auto* field = w.findControl<QLineEdit>(QLatin1String(name));
    return field ? field->text() : QString();
}

void setField(const WolfSheetWindow& w, const char* name, const QString& text)
{
    if (auto* field = w.findControl<QLineEdit>(QLatin1String(name)))
        field->setText(text);
}

void setField(const WolfSheetWindow& w, const char* name, double value) { setField(w, name, QString::number(value)); }

}  // namespace

sheets::TraitLine WolfSheetWindow::werewolfTraits()
{
    sheets::TraitLine t;
    t.mentalAttributes = chMentalAttributes;
    t.physicalAttributes = chPhysicalAttributes;
    t.socialAttributes = chSocialAttributes;
    t.mentalSkills = chMentalSkills;
    t.physicalSkills = chPhysicalSkills;
    t.socialSkills = chSocialSkills;
    t.health = &chHealth;
    t.healthDamage = chHealthDamage;
    t.willpower = &chWillpower;
    t.willpowerSpent = chWillpowerSpent;
    t.humanity = &chHumanity;
    t.picture = &chPic;
    t.merits = chMerits;
    t.meritRows = MeritRows;
    t.meritData = &Data::wtfmeritdata;
    t.attributeDots = traits::TenDots;
    t.skillDots = traits::TenDots;
    t.willpowerDots = traits::TwentyDots;
    t.cap = [this] { return traits::powerStatCap(chPrimalUrge); };
    t.moralityDefault = 7;
    t.rowsPage = OtherTraitsPage;
    t.drawPageRows = [this] {
        for (int i = 0; i < MeritRows; ++i)
            DrawMeritDots(i);
    };
    t.paintHealthBoxes = [this] { DrawHealth(); };
    t.paintWillpowerBoxes = [this] { DrawWillpowerSpent(); };
    t.pickerLine = QStringLiteral("Werewolf");
    return t;
}

void WolfSheetWindow::NewCharacter()
{
    traitEditor.newCharacter();
    chPrimalUrge = 1;
    DrawPrimalUrgeDots();
    DrawEssence();
    DrawCunningDots();
    DrawGloryDots();
    DrawHonorDots();
    DrawPurityDots();
    DrawWisdomDots();
    DrawRitualDots();
}

// ===== drawing =============================================================================

void WolfSheetWindow::DrawPhysicalAttributeDots(int index)
{
    traitEditor.drawAttribute(TraitGroup::Physical, index);
    if (pageShown(*this) != FormsPage || index < 0 || index > Stamina)
        return;
    const std::span<const ShapeTrack> tracks = index == Strength    ? std::span<const ShapeTrack>(StrengthTracks)
                                               : index == Dexterity ? std::span<const ShapeTrack>(DexterityTracks)
                                                                    : std::span<const ShapeTrack>(StaminaTracks);
    const int rating = chPhysicalAttributes[static_cast<std::size_t>(index)];
    for (const ShapeTrack& track : tracks)
        traits::drawDotRow(traitEditor.canvas(track.canvas), trackLayout(track), rating + track.modifier);
}

void WolfSheetWindow::DrawSocialAttributeDots(int index)
{
    traitEditor.drawAttribute(TraitGroup::Social, index);
    if (pageShown(*this) != FormsPage || index != Manipulation)
        return;
    for (const ShapeTrack& track : ManipulationTracks)
        traits::drawDotRow(traitEditor.canvas(track.canvas), trackLayout(track),
                           std::max(1, chSocialAttributes[Manipulation] + track.modifier));
}

void WolfSheetWindow::DrawWillpowerSpent()
{
    const char* target = pageShown(*this) == AttributesPage ? "WillpowerCanvas" : "WillpowerCanvas2";
    traits::drawSpentBoxes(traitEditor.canvas(target), traits::TwentyDots, chWillpower, chWillpowerSpent);
}

void WolfSheetWindow::DrawHealth()
{
    const int page = pageShown(*this);
    if (page == AttributesPage)
        traits::drawHealthBoxes(traitEditor.canvas("HealthCanvas"), traits::FifteenDots, chHealth, chHealthDamage);
    else if (page == FormsPage)
        ChangeFormsHealth();
}

void WolfSheetWindow::ChangeFormsHealth()
{
    traits::drawHealthBoxes(traitEditor.canvas("HealthCanvas2"), traits::FifteenDots, chHealth, chHealthDamage);
    traits::drawHealthBoxes(traitEditor.canvas("HealthCanvas3"), DaluBoxes, DaluBoxes.positions,
                            std::span<const int>(chHealthDaluDamage).first(2));
    traits::drawHealthBoxes(traitEditor.canvas("HealthCanvas4"), OneBox, 1, std::span<const int>(&chHealthUrshulDamage, 1));
    traits::drawHealthBoxes(traitEditor.canvas("HealthCanvas5"), OneBox, 1, std::span<const int>(&chHealthGauruDamage, 1));
}

// ===== attributes, derived traits, tracks ==================================================

// The shared click writes the derived Hishu fields; the shapes follow them on every write,
// also one that leaves a field's text as it was (a shape's Defense reads Dexterity and Wits
// themselves).
bool WolfSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    const bool accepted = !traitEditor.dotsLocked();
    traitEditor.attributeClicked(TraitGroup::Mental, index, x);
    if (accepted)
        FillShapeDefense();
    return false;
}

bool WolfSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    const bool accepted = !traitEditor.dotsLocked();
    traitEditor.attributeClicked(TraitGroup::Physical, index, x);
    if (accepted) {
        FillShapeDefense();
        FillShapeInitiative();
        FillShapeSpeed();
    }
    return false;
}

bool WolfSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    const bool accepted = !traitEditor.dotsLocked();
    traitEditor.attributeClicked(TraitGroup::Social, index, x);
    if (accepted)
        FillShapeInitiative();
    return false;
}

// While a file is read the shared handler leaves Health as the file has it; the shapes'
// Size fields follow the file's Size all the same.
void WolfSheetWindow::SizeField_TextChange()
{
    traitEditor.sizeChanged();
    FillShapeSizes();
}

void WolfSheetWindow::InitiativeModField_TextChange()
{
    FillShapeInitiative();
    modified = true;
}

void WolfSheetWindow::DefenseField_TextChange()
{
    modified = true;
    FillShapeDefense();
}

void WolfSheetWindow::SpeedField_TextChange()
{
    FillShapeSpeed();
    modified = true;
}

void WolfSheetWindow::PerceptionField_TextChange() { modified = true; }

void WolfSheetWindow::FillShapeSizes()
{
    const double size = fieldNumber(*this, "SizeField");
    setField(*this, "DaluSizeField", size + 1);
    setField(*this, "GarouSizeField", size + 2);
    setField(*this, "UshulSizeField", size + 1);
    setField(*this, "UrhanSizeField", size - 1);
}

void WolfSheetWindow::FillShapeInitiative()
{
    const double initiative = fieldNumber(*this, "InitiativeModField");
    setField(*this, "DaluInitiativeModField", fieldText(*this, "InitiativeModField"));
    setField(*this, "GarouInitiativeModField", initiative + 1);
    setField(*this, "UrshulIntiativeModField", initiative + 2);
    setField(*this, "UrhanInitiativeModField", initiative + 2);
}

void WolfSheetWindow::FillShapeDefense()
{
    const int dexterity = chPhysicalAttributes[Dexterity];
    const int wits = chMentalAttributes[Wits];
    setField(*this, "DaluDefenseField", fieldText(*this, "DefenseField"));
    setField(*this, "GarouDefenseField", traits::defenseOf(dexterity + 1, wits));
    setField(*this, "UrshulDefenseField", traits::defenseOf(dexterity + 2, wits));
    setField(*this, "UrhanDefenseField", traits::defenseOf(dexterity + 2, wits));
}

void WolfSheetWindow::FillShapeSpeed()
{
    const double speed = fieldNumber(*this, "SpeedField");
    setField(*this, "DaluSpeedField", speed + 1);
    setField(*this, "GarouSpeedField", speed + 4);
    setField(*this, "UrshulSpeedField", speed + 7);
    setField(*this, "UrhanSpeedField", speed + 5);
}

bool WolfSheetWindow::WillpowerCanvas2_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }

// ===== the Forms page's health boxes =======================================================

// The copy of the health track; like the track itself it stays live on a locked sheet.
bool WolfSheetWindow::HealthCanvas2_MouseDown(int x, int)
{
    if (isContextualClick())
        return false;
    if (traits::cycleDamageBox(chHealthDamage, traits::FifteenDots, chHealth, traits::FifteenDots.indexAt(x))) {
        DrawHealth();
        modified = true;
    }
    return false;
}

bool WolfSheetWindow::HealthCanvas3_MouseDown(int x, int)
{
    if (isContextualClick())
        return false;
    if (traits::cycleDamageBox(std::span<int>(chHealthDaluDamage).first(2), DaluBoxes, DaluBoxes.positions,
                               DaluBoxes.indexAt(x))) {
        DrawHealth();
        modified = true;
    }
    return false;
}

// The Urshul and the Gauru box fill their canvases: a click anywhere is on the box.
bool WolfSheetWindow::HealthCanvas4_MouseDown(int, int)
{
    if (!isContextualClick() && traits::cycleDamageBox(std::span<int>(&chHealthUrshulDamage, 1), OneBox, 1, 0)) {
        DrawHealth();
        modified = true;
    }
    return false;
}

bool WolfSheetWindow::HealthCanvas5_MouseDown(int, int)
{
    if (!isContextualClick() && traits::cycleDamageBox(std::span<int>(&chHealthGauruDamage, 1), OneBox, 1, 0)) {
        DrawHealth();
        modified = true;
    }
    return false;
}

// ===== Primal Urge and Essence =============================================================

bool WolfSheetWindow::PrimalUgeCanvas_MouseDown(int x, int)
{
    if (traitEditor.dotsLocked())
        return false;
    chPrimalUrge = traits::clickDot(traits::PowerStatRow, chPrimalUrge, x).rating;
    DrawPrimalUrgeDots();
    DrawEssence();
    ShowSAstats();
    modified = true;
    return false;
}

// Drawing the row also holds every attribute and skill to the new cap; what it lowers stays
// lowered and is redrawn, and is no change of the player's (a file read in is held to its
// cap the same way). Derived traits keep their values until the next click.
void WolfSheetWindow::DrawPrimalUrgeDots()
{
    traits::drawDotRow(traitEditor.canvas("PrimalUgeCanvas"), traits::TenDots, chPrimalUrge);
    const traits::CappedRatings ratings{chMentalAttributes, chPhysicalAttributes, chSocialAttributes,
                                        chMentalSkills,     chPhysicalSkills,     chSocialSkills};
    for (const traits::LoweredRating& lowered : traits::lowerToCap(ratings, traits::powerStatCap(chPrimalUrge))) {
        switch (lowered.group) {
        case traits::RatingGroup::MentalAttributes: DrawMentalAttributeDots(lowered.row); break;
        case traits::RatingGroup::PhysicalAttributes: DrawPhysicalAttributeDots(lowered.row); break;
        case traits::RatingGroup::SocialAttributes: DrawSocialAttributeDots(lowered.row); break;
        case traits::RatingGroup::MentalSkills: DrawMentalSkillDots(lowered.row); break;
        case traits::RatingGroup::PhysicalSkills: DrawPhysicalSkillDots(lowered.row); break;
        case traits::RatingGroup::SocialSkills: DrawSocialSkillDots(lowered.row); break;
        }
    }
}

void WolfSheetWindow::DrawEssence()
{
    const char* target = pageShown(*this) == AttributesPage ? "EssenceCanvas" : "EssenceCanvas2";
    traits::drawPool(traitEditor.canvas(target), traits::poolSize(chPrimalUrge), chEssenceSpent);
}

// Spending Essence stays live on a locked sheet; a click where no box is drawn changes nothing.
bool WolfSheetWindow::EssenceCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chEssenceSpent, traits::poolSize(chPrimalUrge), x, y)) {
        DrawEssence();
        modified = true;
    }
    return false;
}

bool WolfSheetWindow::EssenceCanvas2_MouseDown(int x, int y) { return EssenceCanvas_MouseDown(x, y); }

void WolfSheetWindow::PrimalUgeCanvas_MouseEnter() { ShowSAstats(); }
void WolfSheetWindow::EssenceCanvas_MouseEnter() { ShowSAstats(); }
void WolfSheetWindow::EssenceCanvas2_MouseEnter() { ShowSAstats(); }

// ===== renown and rituals ==================================================================

namespace {

constexpr traits::DotRowSpec RenownRow{traits::FiveDots, traits::FirstDot::ClearsRated};

}  // namespace

#define WOLF_RATED_ROW(Row, Canvas, Rating, Page)                                                  \
    void WolfSheetWindow::Draw##Row##Dots()                                                        \
    {                                                                                              \
        if (pageShown(*this) == (Page))                                                            \
            traits::drawDotRow(traitEditor.canvas(#Canvas), traits::FiveDots, Rating);             \
    }                                                                                              \
    bool WolfSheetWindow::Canvas##_MouseDown(int x, int)                                           \
    {                                                                                              \
        if (traitEditor.dotsLocked())                                                              \
            return false;                                                                          \
        Rating = traits::clickDot(RenownRow, Rating, x).rating;                                    \
        Draw##Row##Dots();                                                                         \
        modified = true;                                                                           \
        return false;                                                                              \
    }

WOLF_RATED_ROW(Cunning, CunningCanvas, chCunning, AttributesPage)
WOLF_RATED_ROW(Glory, GloryCanvas, chGlory, AttributesPage)
WOLF_RATED_ROW(Honor, HonorCanvas, chHonor, AttributesPage)
WOLF_RATED_ROW(Purity, PurityCanvas, chPurity, AttributesPage)
WOLF_RATED_ROW(Wisdom, WisdomCanvas, chWisdom, AttributesPage)
WOLF_RATED_ROW(Ritual, RitualDots, chRitual, OtherTraitsPage)

#undef WOLF_RATED_ROW

// ===== the tab panel =======================================================================

void WolfSheetWindow::TabPanel1_Change()
{
    switch (pageShown(*this)) {
    case AttributesPage:
        DrawHealth();
        DrawWillpowerSpent();
        DrawEssence();
        DrawCunningDots();
        DrawGloryDots();
        DrawHonorDots();
        DrawPurityDots();
        DrawWisdomDots();
        break;
    case OtherTraitsPage:
        for (int i = 0; i < MeritRows; ++i)
            DrawMeritDots(i);
        DrawHumanityDots();
        DrawRitualDots();
        break;
    case FormsPage:
        for (int row = 0; row < 3; ++row) {
            DrawPhysicalAttributeDots(row);
            DrawSocialAttributeDots(row);
        }
        DrawHealth();
        DrawWillpowerSpent();
        DrawEssence();
        break;
    case NotesPage: UpdateNotesLists(); break;
    default: break;
    }
}

// ===== merit rows ==========================================================================

void WolfSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

// ===== text traits =========================================================================

void WolfSheetWindow::LodgeField_TextChange() { modified = true; }
void WolfSheetWindow::FirstChangeField_TextChange() { modified = true; }

// The three styled areas of the line's own mark the sheet also while a file is read; the
// reader clears the mark when it is done.
void WolfSheetWindow::AuspiceAbilityField_TextChange() { modified = true; }
void WolfSheetWindow::MoreGiftsField_TextChange() { modified = true; }
void WolfSheetWindow::TotemField_TextChange() { modified = true; }

bool WolfSheetWindow::AuspiceAbilityField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AuspiceAbilityField", x, y); }
bool WolfSheetWindow::MoreGiftsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreGiftsField", x, y); }
bool WolfSheetWindow::TotemField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("TotemField", x, y); }
