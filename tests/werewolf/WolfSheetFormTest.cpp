// The Werewolf sheet's form as other code relies on it: names, indices, kinds and pages that
// the handlers, the reader and writer, the picker and the character manager address; the
// misspelt names they use; captions that serve as rules-data keys; the "ch" bounds; the
// wiring of every handler; pages, track geometry, the Harmony ladder and resizing.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "data/DataUi.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/core/TraitRules.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

// GoogleTest finds PrintTo through the argument's own namespace, and QString lives in the global
// one, so this overload has to stand outside the unnamed namespace below; without it a failed
// comparison would not print the text readably.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using namespace testsupport;

namespace {

// Deletes through QWidget, whose destructor is virtual, so the whole sheet goes with it. A sheet
// held this way must not be closed by a test: it carries WA_DeleteOnClose, and the pointer would
// then delete it again.
struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<WolfSheetWindow, SheetDeleter>;

Sheet makeSheet() { return Sheet(new WolfSheetWindow); }

const std::vector<sheets::ControlSpec>& form() { return WolfSheetWindow::formTable(); }

// The index must be one that exists, as the label found is read without a null check; the gaps in
// the Label array are probed in a test below.
QString labelText(const WolfSheetWindow& w, int index)
{
    return w.findControl<QLabel>(QStringLiteral("Label"), index)->text();
}

// The tab panel's pages as the form table counts them: the design's page p is p + 1.
enum Page { Attributes = 1, OtherTraits, Forms, Expanded, Expanded2, Equip, Notes, History };

}  // namespace

TEST(WolfSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // Kinds are class names written as text. In the rows below {} stands for a control outside any
    // array, a range includes both ends, and page 0 is given to the tab panel and InfoText, which
    // lie on none of its pages.
    const char* const line = "QLineEdit";
    const char* const canvas = "platform::Canvas";
    const char* const styled = "EditStyledField";
    // The names are the strings that other code looks up, so an odd spelling such as
    // PrimalUgeCanvas has to stay as it is. A renamed or moved control has to change here and at
    // its users together.
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, line, Attributes}, {"PlayerField", {}, line, Attributes},
        {"ChronicleField", {}, line, Attributes}, {"ConceptField", {}, line, Attributes},
        {"TribeField", {}, line, Attributes}, {"LodgeField", {}, line, Attributes},
        {"AuspicePopup", {}, "QComboBox", Attributes}, {"VirtuePopup", {}, "QComboBox", Attributes},
        {"VicePopup", {}, "QComboBox", Attributes},
        {"MentalText", range(0, 2), "QLabel", Attributes}, {"PhysicalText", range(0, 2), "QLabel", Attributes},
        {"SocialText", range(0, 2), "QLabel", Attributes},
        {"MentalAttributeDot", range(0, 2), canvas, Attributes},
        {"PhysicalAttributeDot", range(0, 2), canvas, Attributes},
        {"SocialAttributeDot", range(0, 2), canvas, Attributes},
        {"HealthGroupBox", {}, "QGroupBox", Attributes},
        {"HealthDotsCanvas", {}, canvas, Attributes}, {"HealthCanvas", {}, canvas, Attributes},
        {"WillpowerDotsCanvas", {}, canvas, Attributes}, {"WillpowerCanvas", {}, canvas, Attributes},
        {"PrimalUgeCanvas", {}, canvas, Attributes}, {"EssenceCanvas", {}, canvas, Attributes},
        {"MentalSkillText", range(0, 12), "QLabel", Attributes}, {"MentalSkill", range(0, 7), line, Attributes},
        {"MentalSkillDot", range(0, 7), canvas, Attributes},
        {"PhysicalSkillText", range(0, 7), "QLabel", Attributes}, {"PhysicalSkill", range(0, 7), line, Attributes},
        {"PhysicalSkillDot", range(0, 7), canvas, Attributes},
        {"SocialSkillText", range(0, 7), "QLabel", Attributes}, {"SocialSkill", range(0, 7), line, Attributes},
        {"SocialSkillDot", range(0, 7), canvas, Attributes},
        {"ExperienceField", {}, line, Attributes}, {"LockButton", {}, "QAbstractButton", Attributes},
        {"CunningCanvas", {}, canvas, Attributes}, {"GloryCanvas", {}, canvas, Attributes},
        {"HonorCanvas", {}, canvas, Attributes}, {"PurityCanvas", {}, canvas, Attributes},
        {"WisdomCanvas", {}, canvas, Attributes},
        {"MeritField", range(0, 17), line, OtherTraits}, {"MeritDot", range(0, 17), canvas, OtherTraits},
        {"GiftField", range(0, 19), line, OtherTraits}, {"HMField", range(1, 10), line, OtherTraits},
        {"HMDotCanvas", {}, canvas, OtherTraits}, {"RitualDots", {}, canvas, OtherTraits},
        {"AuspiceAbilityField", {}, styled, OtherTraits}, {"DerangementField", {}, styled, OtherTraits},
        {"RitesField", {}, "QPlainTextEdit", OtherTraits},
        {"SizeField", {}, line, Forms}, {"InitiativeModField", {}, line, Forms}, {"DefenseField", {}, line, Forms},
        {"SpeedField", {}, line, Forms}, {"ArmorField", {}, line, Forms}, {"PerceptionField", {}, line, Forms},
        {"HybridLabel", range(0, 8), "QLabel", Forms},
        {"DaluSizeField", {}, line, Forms}, {"DaluInitiativeModField", {}, line, Forms},
        {"DaluDefenseField", {}, line, Forms}, {"DaluSpeedField", {}, line, Forms},
        {"GarouSizeField", {}, line, Forms}, {"GarouInitiativeModField", {}, line, Forms},
        {"GarouDefenseField", {}, line, Forms}, {"GarouSpeedField", {}, line, Forms},
        {"UshulSizeField", {}, line, Forms}, {"UrshulIntiativeModField", {}, line, Forms},
        {"UrshulDefenseField", {}, line, Forms}, {"UrshulSpeedField", {}, line, Forms},
        {"UrhanSizeField", {}, line, Forms}, {"UrhanInitiativeModField", {}, line, Forms},
        {"UrhanDefenseField", {}, line, Forms}, {"UrhanSpeedField", {}, line, Forms},
        {"DaluStrengthCanvas", {}, canvas, Forms}, {"DaluStaminaCanvas", {}, canvas, Forms},
        {"DaluManipulationCanvas", {}, canvas, Forms}, {"GarouStrengthCanvas", {}, canvas, Forms},
        {"GarouDexterityCanvas", {}, canvas, Forms}, {"GarouStaminaCanvas", {}, canvas, Forms},
        {"UrshulStrengthCanvas", {}, canvas, Forms}, {"UrshulDexterityCanvas", {}, canvas, Forms},
        {"UrshulStaminaCanvas", {}, canvas, Forms}, {"UrshulManipulationCanvas", {}, canvas, Forms},
        {"UrhanDexterityCanvas", {}, canvas, Forms}, {"UrhanStaminaCanvas", {}, canvas, Forms},
        {"ShiftedHealtGroupBox", {}, "QGroupBox", Forms},
        {"HealthCanvas2", {}, canvas, Forms}, {"HealthCanvas3", {}, canvas, Forms},
        {"HealthCanvas4", {}, canvas, Forms}, {"HealthCanvas5", {}, canvas, Forms},
        {"WillpowerCanvas2", {}, canvas, Forms}, {"EssenceCanvas2", {}, canvas, Forms},
        {"MoreGiftsField", {}, styled, Expanded}, {"MoreSkillsField", {}, styled, Expanded},
        {"MoreMeritsField", {}, styled, Expanded}, {"LanguageField", {}, styled, Expanded},
        {"FlawField", {}, styled, Expanded}, {"SpentOnField", {}, styled, Expanded},
        {"ExperienceField2", {}, line, Expanded}, {"SpentExperienceField", {}, line, Expanded},
        {"AgeField", {}, line, Expanded}, {"ApparentAgeField", {}, line, Expanded}, {"DoBField", {}, line, Expanded},
        {"FirstChangeField", {}, line, Expanded}, {"HairField", {}, line, Expanded}, {"EyesField", {}, line, Expanded},
        {"RaceField", {}, line, Expanded}, {"NationalityField", {}, line, Expanded},
        {"HeightField", {}, line, Expanded}, {"WeightField", {}, line, Expanded}, {"GenderField", {}, line, Expanded},
        {"AppearanceField", {}, styled, Expanded2}, {"AlliesField", {}, styled, Expanded2},
        {"MentorField", {}, styled, Expanded2}, {"ContactsField", {}, styled, Expanded2},
        {"ResourcesField", {}, styled, Expanded2}, {"RetainersField", {}, styled, Expanded2},
        {"TotemField", {}, styled, Expanded2},
        {"EquipmentField", {}, styled, Equip}, {"EquipmentSelectButton", {}, "QAbstractButton", Equip},
        {"WeaponsList", {}, "sheets::ListBox", Equip}, {"ArmorList", {}, "sheets::ListBox", Equip},
        {"NotesField", {}, styled, Notes}, {"GiftListBox", {}, "sheets::ListBox", Notes},
        {"RiteListBox", {}, "sheets::ListBox", Notes},
        {"HistoryField", {}, styled, History}, {"CharImageWell", {}, "sheets::PictureWell", History},
        {"ClearImageButton", {}, "QAbstractButton", History}, {"CopyImageButton", {}, "QAbstractButton", History},
        {"InfoText", {}, "QLabel", 0},
    };
    expectAddressed(*w, addressed);
    // Eight creation groups of 50 and a last one of 5 make 405. Label 34 as the last control is
    // the same end that the group test expects.
    EXPECT_EQ(w->controls().count(), 405);
    const QList<QWidget*> all = w->controls().controls();
    EXPECT_EQ(all.first()->objectName(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(all.last(), w->control(QStringLiteral("Label"), 34));
}

TEST(WolfSheetForm, ArraysHoldExactlyTheirMembersAndGapsFindNothing)
{
    const Sheet w = makeSheet();
    // The pieces add up to 30 + 3 + 8 + 9 + 5 + 32 + 19 = 106. Label 34 is the last control made
    // yet stands right after 33 here, so indices() must answer in index order, not in creation
    // order.
    QList<int> labels = range(0, 29);
    labels << 33 << 34 << 50 << range(52, 59) << range(61, 69) << range(71, 75) << range(77, 108) << range(118, 136);
    EXPECT_EQ(labels.size(), 106);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    for (int i : {29, 33})
        EXPECT_NE(w->control(QStringLiteral("Label"), i), nullptr) << i;
    struct Gap {
        const char* name;
        int index;
    };
    // The probes sit at the edges of the holes, such as 30 and 32 for the hole between 29 and 33,
    // and just past the end of arrays. The last two mix up the kinds: an array asked for without
    // an index and a single control asked for with index 0 both find nothing.
    const Gap gaps[] = {{"Label", 30},        {"Label", 32},         {"Label", 35},      {"Label", 49},
                        {"Label", 51},        {"Label", 60},         {"Label", 70},      {"Label", 76},
                        {"Label", 109},       {"Label", 117},        {"Label", 137},     {"HMField", 0},
                        {"HMField", 11},      {"MeritField", 18},    {"MeritDot", 18},   {"GiftField", 20},
                        {"HybridLabel", 9},   {"MentalSkillText", 13}, {"MentalSkill", 8}, {"SocialAttributeDot", 3},
                        {"MeritField", NoIndex}, {"NameField", 0}};
    for (const Gap& g : gaps)
        EXPECT_EQ(w->control(QString::fromLatin1(g.name), g.index), nullptr) << g.name << "(" << g.index << ")";
}

TEST(WolfSheetForm, TheNineCreationGroupsEndWhereThePartsSay)
{
    const Sheet w = makeSheet();
    // creationOrder() counts from 0; adding 1 makes the result the number of controls made so far,
    // which is how the group ends are stated.
    const auto at = [&](const char* name, int index) {
        return w->controls().creationOrder(w->control(QString::fromLatin1(name), index)) + 1;
    };
    // The last control of each group: 50 a group, 5 in the last.
    const QList<QPair<const char*, int>> lastOfGroup = {
        {"PrimalUgeCanvas", NoIndex}, {"SocialSkill", 1},  {"MeritField", 6},
        {"HMField", 8},               {"AppearanceField", NoIndex}, {"GarouDexterityCanvas", NoIndex},
        {"GarouPerceptionField", NoIndex}, {"HealthCanvas5", NoIndex}, {"Label", 34},
    };
    // Groups 0 to 7 must end at 50, 100 and so on up to 400; the ninth holds 5, so it ends at 405.
    // A control added early in the form shifts the ends that come after it.
    for (int g = 0; g < lastOfGroup.size(); ++g)
        EXPECT_EQ(at(lastOfGroup.at(g).first, lastOfGroup.at(g).second), g < 8 ? 50 * (g + 1) : 405) << "group " << g;
    // Members made out of index order; the index, not the order, gives the row.
    const struct {
        const char* earlier;
        int earlierIndex;
        const char* later;
        int laterIndex;
    } orders[] = {
        {"MentalText", 1, "MentalText", 0}, {"HMField", 10, "HMField", 1},   {"HMField", 8, "HMField", 7},
        {"GiftField", 8, "MeritDot", 8},    {"HybridLabel", 5, "HybridLabel", 4}, {"GiftField", 13, "Canvas2", NoIndex},
        {"Canvas2", NoIndex, "GiftField", 14}, {"Label", 93, "Label", 71},
    };
    // HMField 10 is made before HMField 1, so code that numbered rows by creation would mix them
    // up. The strict comparison also fails if both lookups give the same place.
    for (const auto& o : orders)
        EXPECT_LT(at(o.earlier, o.earlierIndex), at(o.later, o.laterIndex))
            << o.earlier << o.earlierIndex << " " << o.later << o.laterIndex;
}

TEST(WolfSheetForm, MisspeltNamesResolveAndTheirCorrectSpellingsDoNot)
{
    const Sheet w = makeSheet();
    const QList<QPair<const char*, const char*>> names = {
        {"PrimalUgeCanvas", "PrimalUrgeCanvas"},
        {"UshulSizeField", "UrshulSizeField"},
        {"UrshulIntiativeModField", "UrshulInitiativeModField"},
        {"ShiftedHealtGroupBox", "ShiftedHealthGroupBox"},
        {"GarouStrengthCanvas", "GauruStrengthCanvas"},
        {"GarouSizeField", "GauruSizeField"},
        {"GarouPerceptionField", "GauruPerceptionField"},
    };
    // Lookups go by the exact string, so both halves matter: the name in use must be found, and
    // the second spelling must find nothing, which keeps a duplicate from being added beside it.
    for (const auto& [spelt, correct] : names) {
        EXPECT_NE(w->control(QString::fromLatin1(spelt)), nullptr) << spelt;
        EXPECT_EQ(w->control(QString::fromLatin1(correct)), nullptr) << correct;
    }
    // The Garou controls are captioned "Gauru"; the description keeps its spelling.
    EXPECT_EQ(labelText(*w, 13), QStringLiteral("Gauru\n(Wolf-Man)"));
    EXPECT_EQ(labelText(*w, 28), QStringLiteral("Gauru"));
    const QString gauru = w->findControl<QLabel>(QStringLiteral("HybridDescriptionText"))->text();
    EXPECT_TRUE(gauru.contains(QStringLiteral("no unconciousness rolls"))) << qPrintable(gauru);
}

TEST(WolfSheetForm, CaptionsAndStartingContents)
{
    const Sheet w = makeSheet();
    // The captions the rules data, the merit prerequisites and the hover line take traits by.
    const QList<QPair<const char*, QStringList>> captions = {
        {"MentalText", {"Intelligence", "Wits", "Resolve"}},
        {"PhysicalText", {"Strength", "Dexterity", "Stamina"}},
        {"SocialText", {"Presence", "Manipulation", "Composure"}},
        {"MentalSkillText", {"Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics",
                             "Science", "Cunning", "Glory", "Honor", "Purity", "Wisdom"}},
        {"PhysicalSkillText", {"Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry"}},
        {"SocialSkillText",
         {"Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise", "Subterfuge"}},
        {"HybridLabel", {"Strength", "Dexterity", "Stamina", "Size", "Initiative Mod", "Defense", "Speed", "Armor",
                         "Perception"}},
    };
    // The position in each list is the control's index, so the order matters as much as the words:
    // Wits must be MentalText 1, for example.
    for (const auto& [array, texts] : captions)
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(w->findControl<QLabel>(QString::fromLatin1(array), i)->text(), texts.at(i)) << array << i;
    // Each renown name stands beside its own row.
    const char* const renown[] = {"CunningCanvas", "GloryCanvas", "HonorCanvas", "PurityCanvas", "WisdomCanvas"};
    for (int i = 0; i < 5; ++i) {
        // The renown captions follow the eight skills in MentalSkillText, so Cunning is index 8 +
        // 0 and Wisdom 8 + 4.
        const QRect name = w->control(QStringLiteral("MentalSkillText"), 8 + i)->geometry();
        const QRect row = w->control(QString::fromLatin1(renown[i]))->geometry();
        // The caption must end left of its row with a gap under 10 pixels, and the row must lie
        // strictly inside the caption's height, so a row standing beside another name is caught.
        EXPECT_TRUE(name.right() < row.left() && row.left() - name.right() < 10) << renown[i];
        EXPECT_TRUE(name.top() < row.top() && row.bottom() < name.bottom()) << renown[i];
    }

    auto* tabs = tabsOf(*w);
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Forms", "Expanded Traits",
                                             "Expanded Traits 2", "Equip", "Notes", "History"}));
    EXPECT_EQ(tabs->value(), 0);
    for (const char* popup : {"AuspicePopup", "VirtuePopup", "VicePopup"})
        EXPECT_EQ(w->findControl<QComboBox>(QString::fromLatin1(popup))->count(), 0) << popup;

    // The shapes' titles are two lines; their fields start as laid out and take no typing.
    EXPECT_EQ(labelText(*w, 4), QStringLiteral("Hishu\n(Human Form)"));
    EXPECT_EQ(labelText(*w, 17), QStringLiteral("Urhan\n(Wolf)"));
    EXPECT_TRUE(w->findControl<QLabel>(QStringLiteral("Label"), 15)->font().bold());
    const QList<QPair<const char*, const char*>> shapeTexts = {
        {"DaluSizeField", "6"}, {"GarouSizeField", "7"}, {"UshulSizeField", "6"}, {"UrhanSizeField", "4"},
        {"DaluPerceptionField", "+2"}, {"GarouPerceptionField", "+3"}, {"UrshulPerceptionField", "+3"},
        {"UrhanPerceptionField", "+4"}, {"GarouArmorField", "1/1"}, {"DaluSpeedField", ""},
        {"UrshulIntiativeModField", ""}, {"UrhanArmorField", ""}};
    for (const auto& [name, text] : shapeTexts)
        EXPECT_EQ(w->findControl<QLineEdit>(QString::fromLatin1(name))->text(), QLatin1String(text)) << name;
    int shapeFields = 0;
    for (const char* shape : {"Dalu", "Garou", "Urshul", "Urhan"}) {
        for (const char* trait : {"SizeField", "InitiativeModField", "DefenseField", "SpeedField", "ArmorField",
                                  "PerceptionField"}) {
            QString name = QLatin1String(shape) + QLatin1String(trait);
            // The names are put together from shape and trait, and two of them do not follow the
            // pattern: UrshulSizeField becomes UshulSizeField and UrshulInitiativeModField becomes
            // UrshulIntiativeModField before the lookup.
            name.replace(QStringLiteral("UrshulSize"), QStringLiteral("UshulSize"));
            name.replace(QStringLiteral("UrshulInitiative"), QStringLiteral("UrshulIntiative"));
            auto* field = w->findControl<QLineEdit>(name);
            ASSERT_NE(field, nullptr) << qPrintable(name);
            EXPECT_TRUE(field->isReadOnly()) << qPrintable(name);
            EXPECT_EQ(field->size(), QSize(40, 22)) << qPrintable(name);
            ++shapeFields;
        }
    }
    EXPECT_EQ(shapeFields, 24);
    // The human form is the one whose values can be typed in, so the fields checked here stay open
    // to editing while the other shapes' fields do not.
    for (const char* hishu : {"SizeField", "DefenseField", "PerceptionField"})
        EXPECT_FALSE(w->findControl<QLineEdit>(QString::fromLatin1(hishu))->isReadOnly()) << hishu;

    EXPECT_TRUE(w->findControl<QLineEdit>(QStringLiteral("ExperienceField2"))->isReadOnly());
    EXPECT_FALSE(w->findControl<QLineEdit>(QStringLiteral("SpentExperienceField"))->isReadOnly());
    auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
    EXPECT_TRUE(lock->isCheckable());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock Dots"));
    EXPECT_FALSE(w->findControl<QAbstractButton>(QStringLiteral("EquipmentSelectButton"))->isCheckable());

    auto* info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    EXPECT_TRUE(info->text().isEmpty());
    EXPECT_TRUE(info->wordWrap());
    EXPECT_TRUE(info->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(128, 0, 64));
    // InfoText belongs to the placard and not to a tab page, which is why it stays in view
    // whichever page is chosen.
    EXPECT_EQ(w->controls().parentOf(info), QStringLiteral("Placard1"));

    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas1"))->backdrop(),
              Pictures::attributesbacksplash_long());
    // Guards the comparison that follows: if the picture failed to load, an equally empty backdrop
    // would match it and the check would pass for nothing.
    ASSERT_FALSE(Pictures::WerewolfEmblem2_small().isNull());
    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas2"))->backdrop(), Pictures::WerewolfEmblem2_small());
    EXPECT_EQ(w->control(QStringLiteral("Canvas2"))->size(), Pictures::WerewolfEmblem2_small().size());
    EXPECT_TRUE(w->findControl<platform::Canvas>(QStringLiteral("MeritDot"), 0)->backdrop().isNull());
}

TEST(WolfSheetForm, MeritAndGiftRowsStandOnTheirDesignedTops)
{
    const Sheet w = makeSheet();
    // Nine row tops shared by both merit columns and the first gifts: 22 pixels apart but
    // 21 between the sixth and the seventh.
    const int tops[] = {81, 103, 125, 147, 169, 191, 212, 234, 256};
    for (int i = 0; i < 18; ++i) {
        // Merit 13 is row 13 % 9 = 4 of the right column: its field stands at (250, 169) and its
        // dots at (358, 174), 5 pixels lower than the field.
        const int top = tops[i % 9];
        const int left = i < 9 ? 49 : 250;
        EXPECT_EQ(w->control(QStringLiteral("MeritField"), i)->geometry(), QRect(left, top, 100, 20)) << i;
        EXPECT_EQ(w->control(QStringLiteral("MeritDot"), i)->geometry(), QRect(i < 9 ? 161 : 358, top + 5, 60, 12)) << i;
    }
    EXPECT_EQ(w->control(QStringLiteral("MeritDot"), 9)->pos(), QPoint(358, 86));
    for (int i = 0; i < 20; ++i) {
        // The first nine gifts share the merit rows' tops and the rest go on from 278 in steps of
        // 22, so gift 19 stands at 278 + 22 * 10 = 498, which is checked in plain numbers below.
        const int top = i < 9 ? tops[i] : 278 + 22 * (i - 9);
        EXPECT_EQ(w->control(QStringLiteral("GiftField"), i)->geometry(), QRect(458, top, 137, 20)) << i;
    }
    EXPECT_EQ(w->control(QStringLiteral("GiftField"), 19)->pos(), QPoint(458, 498));
    // The rows lie within their boxes' frames although the tab panel holds them.
    const QRect merits = w->control(QStringLiteral("GroupBox4"))->geometry();
    const QRect gifts = w->control(QStringLiteral("GroupBox5"))->geometry();
    for (int i = 0; i < 18; ++i) {
        EXPECT_TRUE(merits.contains(w->control(QStringLiteral("MeritDot"), i)->geometry())) << i;
        EXPECT_EQ(w->controls().parentOf(w->control(QStringLiteral("MeritField"), i)), QStringLiteral("TabPanel1"));
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(gifts.contains(w->control(QStringLiteral("GiftField"), i)->geometry())) << i;
}

TEST(WolfSheetForm, TrackCanvasesHoldExactlyTheirRows)
{
    const Sheet w = makeSheet();
    struct Track {
        const char* name;
        QList<int> indices;
        traits::RowLayout layout;
    };
    const traits::RowLayout twentyDots{20};
    const traits::RowLayout twoBoxes{2};
    const traits::RowLayout oneBox{1};
    // A pool of 100 boxes, 25 to a row and 12 pixels each way, takes 25 * 12 = 300 by 4 * 12 = 48
    // pixels, the size asserted below.
    const traits::RowLayout essencePool{100, 12, 0, 5, 25, 12};
    const QList<Track> tracks = {
        {"MentalAttributeDot", range(0, 2), traits::TenDots},  {"PhysicalAttributeDot", range(0, 2), traits::TenDots},
        {"SocialAttributeDot", range(0, 2), traits::TenDots},  {"MentalSkillDot", range(0, 7), traits::TenDots},
        {"PhysicalSkillDot", range(0, 7), traits::TenDots},    {"SocialSkillDot", range(0, 7), traits::TenDots},
        {"PrimalUgeCanvas", {NoIndex}, traits::TenDots},       {"MeritDot", range(0, 17), traits::FiveDots},
        {"CunningCanvas", {NoIndex}, traits::FiveDots},        {"GloryCanvas", {NoIndex}, traits::FiveDots},
        {"HonorCanvas", {NoIndex}, traits::FiveDots},          {"PurityCanvas", {NoIndex}, traits::FiveDots},
        {"WisdomCanvas", {NoIndex}, traits::FiveDots},         {"RitualDots", {NoIndex}, traits::FiveDots},
        {"HealthDotsCanvas", {NoIndex}, traits::FifteenDots},  {"HealthCanvas", {NoIndex}, traits::FifteenDots},
        {"HealthCanvas2", {NoIndex}, traits::FifteenDots},     {"HealthCanvas3", {NoIndex}, twoBoxes},
        {"HealthCanvas4", {NoIndex}, oneBox},                  {"HealthCanvas5", {NoIndex}, oneBox},
        {"WillpowerDotsCanvas", {NoIndex}, twentyDots},        {"WillpowerCanvas", {NoIndex}, twentyDots},
        {"WillpowerCanvas2", {NoIndex}, twentyDots},           {"EssenceCanvas", {NoIndex}, essencePool},
        {"EssenceCanvas2", {NoIndex}, essencePool},
    };
    // Sizes are compared exactly, because a canvas smaller than its row would cut off the last
    // dots or boxes. Single controls carry the one index NoIndex, so the inner loop runs once for
    // them.
    for (const Track& t : tracks)
        for (int i : t.indices)
            EXPECT_EQ(w->control(QString::fromLatin1(t.name), i)->size(), t.layout.extent()) << t.name << "(" << i << ")";
    EXPECT_EQ(essencePool.extent(), QSize(300, 48));
    EXPECT_EQ(w->control(QStringLiteral("HMDotCanvas"))->size(), QSize(12, 215));

    // A shape track ends on a dot's edge and holds the ten dots of its attribute with the
    // shape's bonus (a penalty leaves fewer).
    struct ShapeTrack {
        const char* name;
        int bonus;
    };
    const ShapeTrack shapeTracks[] = {
        {"DaluStrengthCanvas", 1},     {"DaluStaminaCanvas", 1},      {"DaluManipulationCanvas", -1},
        {"GarouStrengthCanvas", 3},    {"GarouDexterityCanvas", 1},   {"GarouStaminaCanvas", 2},
        {"UrshulStrengthCanvas", 2},   {"UrshulDexterityCanvas", 2},  {"UrshulStaminaCanvas", 2},
        {"UrshulManipulationCanvas", -3}, {"UrhanDexterityCanvas", 2}, {"UrhanStaminaCanvas", 1},
    };
    for (const ShapeTrack& s : shapeTracks) {
        const QSize size = w->control(QString::fromLatin1(s.name))->size();
        int dots = 0;
        // Finds the largest number of dots whose row still fits the canvas. The comparison after
        // the loop then holds only if the canvas ends on that last dot's edge, and the minimum
        // follows the bonus: 13 dots for GarouStrengthCanvas with 3, 9 for DaluManipulationCanvas
        // with -1.
        while (traits::RowLayout{dots + 1}.extent().width() <= size.width())
            ++dots;
        EXPECT_EQ(traits::RowLayout{dots}.extent(), size) << s.name;
        EXPECT_GE(dots, 10 + s.bonus) << s.name;
    }
}

TEST(WolfSheetForm, EachHarmonyFieldStandsOnItsLadderLevel)
{
    const Sheet w = makeSheet();
    expectLadderFieldsOnTheirLevels(*w);
    EXPECT_EQ(labelText(*w, 50), QStringLiteral("Harmony"));
}

TEST(WolfSheetForm, ListsOfTheEquipAndNotesPages)
{
    const Sheet w = makeSheet();
    // Column widths are shares of the viewport, whose width is settled by layout once the window
    // is up and the page is the current one; measured earlier, the numbers below would mean
    // nothing.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Page numbers in this file start at 1 and the panel's value at 0.
    tabsOf(*w)->setValue(Equip - 1);
    auto* weapons = w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    auto* armor = w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    const auto headings = [](const sheets::ListBox* list) {
        QStringList all;
        for (int c = 0; c < list->columnCount(); ++c)
            all << list->heading(c);
        return all;
    };
    EXPECT_EQ(headings(weapons),
              (QStringList{"Weapon", "Dmg", "Range", "Strength", "Clip", "Size", "Dur.", "Cost", "Special"}));
    EXPECT_EQ(headings(armor), (QStringList{"Armor", "Rating", "Strength", "Penalty", "Speed", "Cost", "Special"}));
    const int width = weapons->viewport()->width();
    // The named shares are 20, 10 and 30 percent, and the remaining 40 are split evenly over six
    // columns: a viewport of 900 pixels gives 180, 90, 270 and 60. One pixel of tolerance allows
    // for rounding.
    EXPECT_NEAR(weapons->columnWidth(0), width * 0.2, 1);
    EXPECT_NEAR(weapons->columnWidth(2), width * 0.1, 1);
    EXPECT_NEAR(weapons->columnWidth(8), width * 0.3, 1);
    // Rounding in column 2 counts three times here, hence the wider tolerance.
    EXPECT_NEAR(weapons->columnWidth(8), 3 * weapons->columnWidth(2), 3);
    for (int c : {1, 3, 4, 5, 6})
        EXPECT_NEAR(weapons->columnWidth(c), width * 0.4 / 6, 1) << c;
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(armor->columnWidth(c), armor->columnWidth(0)) << c;
    for (sheets::ListBox* list : {weapons, armor}) {
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_TRUE(list->isHeadingRowVisible());
    }

    for (const char* name : {"GiftListBox", "RiteListBox"}) {
        auto* list = w->findControl<sheets::ListBox>(QString::fromLatin1(name));
        EXPECT_EQ(list->columnCount(), 1) << name;
        EXPECT_EQ(list->rowCount(), 0) << name;
        EXPECT_FALSE(list->isHeadingRowVisible()) << name;
        EXPECT_FALSE(list->rowsDraggable()) << name;
        EXPECT_FALSE(list->dragEnabled()) << name;
    }
}

TEST(WolfSheetForm, WindowFrameAndCharacterStateBounds)
{
    // The flag has to be up while the constructor runs, or a new character's values could fill the
    // state that is expected to be 0 below. It is cleared at once, since App is shared and a
    // failed assertion further down must not leave it up for the tests that follow.
    App::instance()->loading = true;  // as the reader makes its sheet
    const Sheet w = makeSheet();
    App::instance()->loading = false;
    // The sheet must be recognisable from a plain QWidget pointer, as the start window test needs
    // when it searches the top-level widgets.
    EXPECT_NE(qobject_cast<WolfSheetWindow*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Werewolf"));
    EXPECT_EQ(w->content()->size(), QSize(885, 585));
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // One cell more than the rows or boxes, but for the willpower track's 20 and the
    // health track's 21, in declared order.
    const std::vector<size_t> sizes = {w->chHealthDamage.size(),   w->chMentalAttributes.size(),
                                       w->chMentalSkills.size(),   w->chMerits.size(),
                                       w->chPhysicalAttributes.size(), w->chPhysicalSkills.size(),
                                       w->chSocialAttributes.size(), w->chSocialSkills.size(),
                                       w->chEssenceSpent.size(),   w->chWillpowerSpent.size(),
                                       w->chHealthDaluDamage.size()};
    // The spare cell can be counted from the rows: 3 attributes make 4, 8 skills make 9, 18 merits
    // make 19, 100 essence boxes make 101 and the 2 boxes of HealthCanvas3 make 3. The numbers
    // follow the order of the list above, so a new member goes into both.
    EXPECT_EQ(sizes, (std::vector<size_t>{21, 4, 9, 19, 4, 9, 4, 9, 101, 20, 3}));
    EXPECT_EQ(w->chMerits.size(), size_t(w->controls().indices(QStringLiteral("MeritDot")).size() + 1));
    EXPECT_EQ(w->chWillpowerSpent.size(), size_t(traits::RowLayout{20}.positions));

    // Takes arrays of numbers and of flags alike, since false also compares equal to 0.
    const auto allZero = [](const auto& cells) {
        return std::all_of(cells.begin(), cells.end(), [](auto v) { return v == 0; });
    };
    EXPECT_TRUE(allZero(w->chMerits) && allZero(w->chHealthDamage) && allZero(w->chMentalAttributes)
                && allZero(w->chPhysicalAttributes) && allZero(w->chSocialAttributes) && allZero(w->chMentalSkills)
                && allZero(w->chPhysicalSkills) && allZero(w->chSocialSkills) && allZero(w->chHealthDaluDamage));
    EXPECT_TRUE(allZero(w->chEssenceSpent) && allZero(w->chWillpowerSpent));
    // A sum of 0 stands for each rating being 0, as long as none of them is negative.
    EXPECT_EQ(w->chPrimalUrge + w->chHealth + w->chHumanity + w->chWillpower, 0);
    EXPECT_EQ(w->chGlory + w->chHonor + w->chCunning + w->chPurity + w->chWisdom + w->chRitual, 0);
    EXPECT_EQ(w->chHealthUrshulDamage + w->chHealthGauruDamage, 0);
    EXPECT_FALSE(w->modified);
    EXPECT_FALSE(w->equipselectopen);
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->EquipmentSelectWindow.isNull());
    EXPECT_TRUE(w->chPic.isNull());
}

TEST(WolfSheetForm, BuildingRunsNoHandlerAndEveryEventReachesItsOwn)
{
    const Sheet real = makeSheet();
    // This sheet is built without the loading flag, so a text change handler run for the size of 5
    // during building could mark it; the clear modified flag shows that no such mark was left.
    EXPECT_EQ(real->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_FALSE(real->modified);
    const std::vector<sheets::EventSpec> table = real->formEvents();
    QSet<QString> bindings;
    // Each pair of control and event becomes one key, a name and a number joined by a slash. Two
    // entries for the same pair fall together in the set, which leaves it smaller than the table.
    for (const sheets::EventSpec& e : table)
        bindings.insert(QStringLiteral("%1/%2").arg(QLatin1String(e.control)).arg(int(e.event)));
    EXPECT_EQ(bindings.size(), int(table.size())) << "one handler per control and event";
    // This number moves with the handlers, not with the controls: an array of controls shares one
    // entry, and the member's index reaches the handler as an argument, as in
    // MeritDot_MouseDown(12) below.
    EXPECT_EQ(table.size(), 145u);

    // The recording sheet is laid out from the same form and the same event table but writes the
    // handler's name and index to a log in place of running it, so the wiring is tested apart from
    // what the handlers do.
    RecordingSheet w(form(), table);
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    // After building, the open events of the lists and the picture well, in creation order.
    EXPECT_EQ(w.log, (QStringList{"WeaponsList_Open(-1)", "ArmorList_Open(-1)", "CharImageWell_Open(-1)"}));
    // Emptied so that the list at the end holds nothing but the events sent below.
    w.log.clear();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // The enter event is delivered directly, so it needs neither the mouse pointer nor the right
    // page; the clicks go to controls on the page shown, which is why the tab value is changed in
    // between.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(w.control(QStringLiteral("PrimalUgeCanvas")), &enter);
    QApplication::sendEvent(w.control(QStringLiteral("AuspicePopup")), &enter);
    QApplication::sendEvent(w.control(QStringLiteral("MentalSkillDot"), 3), &enter);  // skill dots answer presses only
    QTest::mouseClick(w.control(QStringLiteral("WisdomCanvas")), Qt::LeftButton, {}, QPoint(30, 6));
    QTest::mouseClick(w.findControl<QAbstractButton>(QStringLiteral("LockButton")), Qt::LeftButton);  // runs nothing
    tabsOf(w)->setValue(OtherTraits - 1);
    QTest::mouseClick(w.control(QStringLiteral("MeritDot"), 12), Qt::LeftButton, {}, QPoint(50, 6));
    QApplication::sendEvent(w.control(QStringLiteral("MeritField"), 12), &enter);  // merit names answer no pointer
    QApplication::sendEvent(w.control(QStringLiteral("GiftField"), 19), &enter);
    // Setting the text from code counts as a change just as typing does, so this line and the next
    // must each add an entry.
    w.findControl<QLineEdit>(QStringLiteral("HMField"), 1)->setText(QStringLiteral("Fugue"));
    w.findControl<QPlainTextEdit>(QStringLiteral("RitesField"))->setPlainText(QStringLiteral("Rite of Dedication"));
    QTest::mouseClick(w.control(QStringLiteral("RitualDots")), Qt::LeftButton, {}, QPoint(10, 6));
    tabsOf(w)->setValue(Forms - 1);
    QApplication::sendEvent(w.control(QStringLiteral("EssenceCanvas2")), &enter);
    QTest::mouseClick(w.control(QStringLiteral("HealthCanvas5")), Qt::LeftButton, {}, QPoint(6, 6));
    // A shape track answers nothing.
    QTest::mouseClick(w.control(QStringLiteral("GarouStrengthCanvas")), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(w.control(QStringLiteral("Label"), 26), Qt::LeftButton);  // captions answer nothing
    tabsOf(w)->setValue(Notes - 1);
    auto* rites = w.findControl<sheets::ListBox>(QStringLiteral("RiteListBox"));
    // Sent to the viewport because that is the widget in which a scrolling list receives its mouse
    // input.
    QTest::mouseDClick(rites->viewport(), Qt::LeftButton, {}, QPoint(20, 20));

    // Compared as a whole and in order, so silence is tested too: the clicks on the lock, the
    // shape track and the caption, and the enter events of MentalSkillDot and MeritField, must
    // leave no entry between their neighbours. TabPanel1_Change appears once for each of the three
    // page changes.
    EXPECT_EQ(w.log, (QStringList{"PrimalUgeCanvas_MouseEnter(-1)", "AuspicePopup_MouseEnter(-1)",
                                  "WisdomCanvas_MouseDown(-1)", "TabPanel1_Change(-1)", "MeritDot_MouseDown(12)",
                                  "GiftField_MouseEnter(19)", "HMField_TextChange(1)", "RitesField_TextChange(-1)",
                                  "RitualDots_MouseDown(-1)", "TabPanel1_Change(-1)",
                                  "EssenceCanvas2_MouseEnter(-1)", "HealthCanvas5_MouseDown(-1)",
                                  "TabPanel1_Change(-1)", "RiteListBox_DoubleClick(-1)"}));
}

TEST(WolfSheetForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

// Filled as the reader fills them, the styled areas stay on their own pages: the first page
// looks the same before and after another page was chosen.
TEST(WolfSheetForm, StyledAreasFilledAsTheReaderDoesKeepToTheirPages)
{
    const Sheet w = makeSheet();
    Data::StyledText text;
    Data::StyleRun run;
    run.text = QStringLiteral("Born under a gibbous moon.\nRaised by the pack.");
    run.bold = true;
    text.runs = {run};
    int filled = 0;
    for (QWidget* c : w->controls().controls()) {
        // The cast picks out the styled areas. RitesField is a QPlainTextEdit, which is not a
        // QTextEdit, so it is passed over and the count comes to the 18 names listed in the format
        // menu test.
        if (auto* area = qobject_cast<QTextEdit*>(c)) {
            Data::StyledTextQuick(area, text);
            ++filled;
        }
    }
    EXPECT_EQ(filled, 18);
    // A blinking text cursor would tell two pictures of the same page apart.
    const auto picture = [&] {
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // Pending paints and focus changes are worked off first; otherwise the picture could show
        // a state between two pages.
        QCoreApplication::processEvents();
        return w->content()->grab().toImage();
    };
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QImage before = picture();
    expectEachPageShowsExactlyItsOwnControls(*w);  // ends on the first page
    // Another styled page is chosen and left again, so that the first page is painted after having
    // been hidden; anything left over from the styled page would change the picture.
    tabsOf(*w)->setValue(Expanded - 1);
    tabsOf(*w)->setValue(0);
    EXPECT_EQ(picture(), before);
}

TEST(WolfSheetForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(WolfSheetForm, ResizingKeepsAnchoredDistances)
{
    // One step grows only the height, one only the width, and the last both by different odd
    // amounts, so a swap of width and height or a mere share of the growth shows up.
    for (const QSize grow : {QSize(0, 100), QSize(100, 0), QSize(37, 41)}) {
        SCOPED_TRACE(testing::Message() << "grown by " << grow.width() << " x " << grow.height());
        // Built anew for each growth, so the distances are measured from the designed size and not
        // from the last result.
        const Sheet w = makeSheet();
        const int dw = grow.width(), dh = grow.height();
        // The four numbers are the expected changes of x, y, width and height. Grown by 37 x 41,
        // Placard1 moves 41 down and becomes 37 wider, GiftListBox moves 37 to the right,
        // TabPanel1 grows both ways and RiteListBox stays put.
        const QList<Resized> cases = {
            {"TabPanel1", NoIndex, {0, 0, dw, dh}},
            {"Placard1", NoIndex, {0, dh, dw, 0}},
            {"InfoText", NoIndex, {0, dh, dw, 0}},
            {"EquipmentField", NoIndex, {0, 0, dw, dh}},
            {"WeaponsList", NoIndex, {0, dh, dw, 0}},
            {"ArmorList", NoIndex, {0, dh, dw, 0}},
            {"TotemField", NoIndex, {0, 0, dw, dh}},
            {"NotesField", NoIndex, {0, 0, dw, dh}},
            {"HistoryField", NoIndex, {0, 0, dw, dh}},
            {"GiftListBox", NoIndex, {dw, 0, 0, 0}},
            {"Label", 25, {dw, 0, 0, 0}},
            {"RiteListBox", NoIndex, {0, 0, 0, 0}},
            {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
            {"Label", 136, {dw, 0, 0, 0}},
            {"ClearImageButton", NoIndex, {dw, 0, 0, 0}},
            {"CopyImageButton", NoIndex, {dw, 0, 0, 0}},
        };
        expectResizedAsAnchored(*w, form(), grow, cases);
        if (dh == 100) {
            // The 12 pixels between the equipment area and the weapon list stay.
            const QRect equipment = w->control(QStringLiteral("EquipmentField"))->geometry();
            // QRect::bottom() is the last pixel row inside the rectangle, so the first free one is
            // 1 below it. Both edges move down by the same 100, which keeps the gap.
            EXPECT_EQ(w->control(QStringLiteral("WeaponsList"))->y() - (equipment.bottom() + 1), 12);
            EXPECT_EQ(w->control(QStringLiteral("ArmorList"))->y(), 539);
        }
    }
}

TEST(WolfSheetForm, ExactlyTheEighteenStyledAreasAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    const QStringList styled = {"AuspiceAbilityField", "DerangementField", "EquipmentField", "MoreGiftsField",
                                "MoreSkillsField", "MoreMeritsField", "LanguageField", "FlawField", "SpentOnField",
                                "AppearanceField", "AlliesField", "MentorField", "ContactsField", "ResourcesField",
                                "RetainersField", "NotesField", "HistoryField", "TotemField"};
    ASSERT_EQ(styled.size(), 18);
    expectStyledFields(*w, styled, {"EquipmentField", "NotesField", "HistoryField"});
    for (const char* page : {"NotesField", "HistoryField"}) {
        const auto* field = w->findControl<QTextEdit>(QString::fromLatin1(page));
        // Points are turned into pixels through the screen's resolution: at 96 dots per inch 9
        // points are 9 * 96 / 72 = 12. The font has to be set in points, for pointSizeF() gives -1
        // for a font set in pixels.
        EXPECT_NEAR(field->font().pointSizeF() * field->logicalDpiY() / 72.0, 12.0, 0.01) << page;
    }
    // The rites are plain lines: the area keeps no styles and Tab leaves it.
    auto* rites = w->findControl<QPlainTextEdit>(QStringLiteral("RitesField"));
    ASSERT_NE(rites, nullptr);
    EXPECT_TRUE(rites->tabChangesFocus());
    EXPECT_FALSE(rites->isReadOnly());
    // The name exists, but findControl() goes by the type as well, so asking for a QTextEdit must
    // give null; code that takes the rites for styled text gets nothing.
    EXPECT_EQ(w->findControl<QTextEdit>(QStringLiteral("RitesField")), nullptr);
}

TEST(WolfSheetForm, TheStartWindowOpensANewSheet)
{
    // The start window is one shared object, so it is neither created nor deleted here.
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    // The cell has to be chosen before the button is pressed, because the button opens a blank
    // sheet of the kind that is selected.
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(10, 130));  // the Werewolf cell
    start->NewBlankButton->click();
    EXPECT_FALSE(start->isVisible());
    QList<WolfSheetWindow*> opened;
    // The click does not hand the new sheet back, so it is looked for among the application's
    // top-level windows. Hidden ones are left out, so that a sheet not on show does not count.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<WolfSheetWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->windowTitle(), QStringLiteral("Werewolf"));
    EXPECT_EQ(tabsOf(*opened.first())->value(), 0);
    // Closes the opened sheet, which then deletes itself, as nothing in this test owns it.
    testsupport::closeAllWindows();
}
