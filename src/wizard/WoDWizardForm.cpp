// The wizard's form: every control in creation order (later rows lie above earlier ones
// where they overlap), then the events each control reports to the window. Coordinates are
// pixels from the top-left corner of the window's content area, whatever the container.
// Pages count from 1 in each page panel: PagePanel1 1 identity and attributes, 2 skills,
// 3 template, 4 merits, 5 derived traits; TemplatePanel 1 empty, 2 Vampire, 3 Werewolf,
// 4 Mage, 5 Ghoul; TraitPanel 1 empty, 2 Blood Potency, 3 Primal Urge, 4 Gnosis.

#include "wizard/WoDWizard.h"

using namespace sheets;
using K = sheets::Kind;

namespace {

// Only the PagePanel1 row uses this parent; every other row names a container that is itself a row
// of the table. That first row has page 0, where the others count from 1, and its 650 by 400
// rectangle is the size the constructor passes to FormWindow. Containers are named by text, so a
// misspelled parent compiles without complaint. In the table each container's row comes before the
// rows that name it; keep that order when moving rows, since the table is also the order of
// creation.
constexpr const char* Win = "";
// Parent of whatever stands directly on one of the wizard's five pages. The page column then says
// which page: 1 for NameField, 5 for FinishButton. The panel's own row carries "5" in the text
// column, which agrees with its five pages, so a sixth page means changing that text as well.
// WoDWizard::holdWerewolfBoxes looks the panel up by the same name, written out again there, to
// hear of page changes; a new name has to be entered in both places.
constexpr const char* Pages = "PagePanel1";
// This panel lies on page 3 of PagePanel1 and has five pages of its own, so the page column of its
// rows counts template pages, not wizard steps. It reaches from y 77 to 348, which leaves room for
// the template popup above, ending at 51, and the Back and Next buttons below at 360. Rows inside
// still use window coordinates: the Vampire frame at y 83 is 6 pixels below the panel's top edge,
// not 83. holdWerewolfBoxes also finds this panel by its name.
constexpr const char* Tmpl = "TemplatePanel";
// A small panel on page 4 of PagePanel1, below the prerequisites. Its pages 2 to 4 each hold one
// label and one canvas at nearly the same spot, so the traits share the place and one shows at a
// time, while page 1 has no rows and leaves the spot blank. The panel covers x 273 to 508; the
// widest reach inside is the Blood Potency canvas, 378 + 120 = 498. These canvases are 120 wide,
// twice those of the attributes and skills.
constexpr const char* Traits = "TraitPanel";
// Holds the nine attribute names and their canvases in three columns of three. A name and its
// canvas share an index that runs down the columns: 0 to 2 are mental, 3 to 5 physical, 6 to 8
// social. Index 4, Dexterity, is thus column 4 / 3 = 1 and row 4 % 3 = 1, the second cell of
// chPhysicalAttributes. The columns are 154 pixels apart, with canvases at x 102, 256 and 410. On
// the skills page the frames are no parents: the skill rows there belong to PagePanel1.
constexpr const char* Box1 = "GroupBox1";
// The frame on page 2 of TemplatePanel; its rows repeat that page number although they name the
// frame as parent. Discipline popup and canvas go together by index, 0 to 2, the canvas 3 pixels
// lower than the popup: 223 and 226 in the first row. WeaknessesField is the exception on this
// page. It names TemplatePanel as parent and comes much later in the table, yet its rectangle lies
// inside this frame, and its late creation is what puts it on top.
constexpr const char* VBox = "VampireGroupBox";
// The frame on page 4 of TemplatePanel. The page mixes two parents: ArcanaPopup 0 and 1 name
// TemplatePanel, 2 and 3 name this frame, and their canvases are divided the same way. The column
// still lines up, with popups at y 206, 231, 256 and 281, because coordinates count from the
// window whatever the container. Code that wants all four arcana rows should therefore go by name
// and index, as findControl does, and not by walking the children of one container.
constexpr const char* MBox = "MageGroupBox";
// Holds the eight merit rows, 25 pixels apart: field n starts at y 130 + 25n and its canvas at 133
// + 25n, so the last pair stands at 305 and 308, inside a frame that ends at 338. The canvases and
// the fields are far apart in the table and belong together only by index. newCharacter reads
// MeritField and chMerit for indexes 0 to 7, so another row also needs a change in that loop, in
// the array and in the room of the frame.
constexpr const char* MeritBox = "MeritGroupBox";

// Right alignment makes names of different length end at the same distance from their canvas. The
// first column's names span x 20 to 90 and the canvas starts at 102; the other columns keep the
// same 12 pixels, 244 to 256 and 398 to 410. The nine attribute rows share this style, while the
// skill names are right-aligned without bold. As a constexpr value it is ready before the table
// below is built, and whatever is chained here must stay usable in a constant expression.
constexpr Style Caption = S.right().withBold();  // attribute names
// Used by texts that need more than one line. The top setting matters as much as the wrapping: a
// text shorter than its rectangle begins at the upper edge, next to the thing it explains, and
// does not float in the middle. The rectangle of such a row is written by hand in the table, so a
// longer text needs a look at the height given there and at the row beneath. The tightest are
// about 30 pixels high, such as the note on the free specialty.
constexpr Style Long = S.wrapping().top();        // instructions and notes

// Shown by Label 1, which ends at y 228, 5 pixels above the attribute frame. By the rule stated
// here, one attribute can take all 5 primary points: dots two to four cost 3 and the fifth costs
// 2. With the 4 secondary points an attribute reaches four dots for 3 and leaves 1 for another.
// The figures are words only, repeated in the title of GroupBox1 as 5/4/3; a changed rule has to
// be changed in the checks too. Next on this page starts disabled, as the last sentence implies.
constexpr const char* AttributesText =
    "Next, spend Attribute points.\n\n"
    "Choose the order of preference for your attributes (Mental, Physical or social).\n\n"
    "The primary set of attributes receives 5 points to spend beyond the base point of 1 dot in each attribute. "
    "However, gaining the fifth dot in any attribute costs two points instead of one. The Secondary attributes "
    "receive 4 points to spend and the Tertiary (third choice) gets 3.\n\n"
    "Once your selections are complete, you will be allowed to proceed to the next step.";
// Shown by Label 2, which ends at y 77, above the frames at 89. The three groups come to 11 + 7 +
// 4 = 22 points. The blanks it speaks of are the text fields between each skill's name and its
// canvas, and the right-click it promises depends on the two contextual menu events that
// formEvents wires for each of the three field arrays. newCharacter later reads all 24 fields by
// index, beside the skill names, which it takes from the labels; rewording a label therefore
// changes the exported text.
constexpr const char* SkillsText =
    "Select Skills. Similar to Attributes, you should choose a Primary, Secondary and Tertiary group. You have 11 "
    "points to spend in a primary skill group, 7 for the secondary and 4 for the tertiary group.\n\n"
    "In addition, you may choose up to three skill specialties. To do so, simply write in the specialty you desire "
    "in the blank next to the skill. You may view a list of example specialties by right-clicking in any of the "
    "fields next to the listed skills.";
// Shown by Label 27, 477 wide and not 610 like the other page introductions, because TemplatePopup
// stands beside it from x 509. The popup's rows and the pages of TemplatePanel are in different
// orders: Ghoul is the second row but page 5, Vampire the third row but page 2. A row number can
// therefore not serve as a page number. The popup starts with no row chosen and Next starts
// disabled, so Mortal too is a choice the user makes and not a silent default.
constexpr const char* TemplateText =
    "Choose a Supernatural template if you wish to play a Vampire, Ghoul, Werewolf, or Mage. \n\n"
    "Note: If the template you wish to use is not presented here, you may finish this Wizard and apply the extra "
    "merits or powers in the character sheet when it appears.";
// Shown by VampireLabel 3 in the right half of the Vampire frame, below WeaknessesField; its
// rectangle ends at x 490, exactly where the frame ends. If all 3 points are spent, the rule
// leaves at most one dot outside the clan: 2 in-clan and 1 other, or 3 in-clan. Since it says "up
// to", fewer points are also a valid choice. The Ghoul page has two discipline rows of its own,
// with narrower canvases, and does not show this text.
constexpr const char* DisciplineText =
    "Spend up to 3 points on Disciplines. At least 2 dots must be in-clan. You may wait and purchase Disciplines "
    "after you are finished in cases where your ST will allow you to start with a Bloodline.";
// Shown by WerewolfLabel 10, to the right of the five renown canvases and ending at x 306, short
// of the separator at 318. The canvases stand 22 pixels apart in the order Cunning, Glory, Honor,
// Purity, Wisdom, the same order renownCells declares for the cells. They are five separate names
// and not one array, so each has its own handler without an index. The single final dot is why a
// renown click moves the free dot and does not add another.
constexpr const char* RenownText =
    "One or two dots are determined by the Auspice and the Tribe. \n\n"
    "You may choose one other category in which to place a final dot.";
// Shown by WerewolfLabel 15 above the three gift lists. The same gift picked in two lists counts
// as two dots. List and power popups pair by index in rows at y 185, 209 and 233, though the power
// popups come near the table's end. Those reach furthest right, to pixel 609 in a frame ending at
// 618. If one widens by 40, fitWerewolfFrame moves the frame's edge to 658 and the window grows by
// 658 + 1 + 9 - 650 = 18.
constexpr const char* GiftNote =
    "You may choose a particular Gift multiple times (i.e. choose the same Gift in more than one list). This will "
    "result in your character having more dots in that particular Gift.";
// Shown by Label 30 above the merit frame. By these figures, two dots of the supernatural trait
// cost 6 of the 7 points and leave 1 for merits; a third dot would need 9. The prerequisites have
// their place in PrereqField, which is read-only, and the mouse-enter events are wired for the
// merit fields as well as the canvases, so either half of a row can report the mouse. The trait
// "shown below" is the page TraitPanel has open, and its empty first page serves characters
// without one.
constexpr const char* MeritsText =
    "You may spend up to 7 Merit Points. Some Merits have specific prerequisites that you must meet before becoming "
    "eligible to purchase it. Prerequisites, if any, are listed next to the Merits. A list of Merits for your "
    "character type is available by right-clicking in the Merit fields below.\n\n"
    "If you have a supernatural Trait that can be improved with Merit Points, it will be shown below. The cost to "
    "improve such a trait, however, is 3 Merit Points per dot.";
// Shown by Label 3 on the last page. Of the traits there, Size is the one open to typing, starts
// at "5" and reports each change of its text; Initiative Modifier, Defense and Speed are
// read-only. Finish starts enabled, unlike the Next buttons. The transfer it promises runs through
// ExportCharacter, which writes a character file and opens it as a new sheet; the wizard closes
// only if that sheet opened. Values shown here reach the sheet partly as field text and partly as
// numbers, as newCharacter shows.
constexpr const char* TraitsText =
    "Your character's Traits are calculated from the Attributes you have already selected. Before finalizing your "
    "character, you may page back and make any changes or adjustments you like. \n\n"
    "Once you are satisfied, click the Finish button. The character will then be transferred to a new, blank "
    "electronic character sheet. There, you can complete the last details of a character including name, "
    "descriptions, starting equipment, etc.";

// clang-format off
const std::vector<ControlSpec> wizardForm = {
// kind           name                     index    page parent  left top  w    h            text  style
{K::PagePanel,   "PagePanel1",            NoIndex, 0, Win,      {0, 0, 650, 400},     "5", S},
{K::TextField,   "NameField",             NoIndex, 1, Pages,    {74, 46, 130, 22},    "", S},
{K::TextField,   "PlayerField",           NoIndex, 1, Pages,    {74, 74, 130, 22},    "", S},
{K::TextField,   "ChronicleField",        NoIndex, 1, Pages,    {278, 47, 130, 22},   "", S},
{K::TextField,   "ConceptField",          NoIndex, 1, Pages,    {278, 75, 130, 22},   "", S},
{K::StaticText,  "Label",                 0,       1, Pages,    {216, 75, 57, 20},    "Concept:", S.right()},
{K::GroupBox,    "GroupBox1",             NoIndex, 1, Pages,    {20, 233, 468, 93},   "Purchase Attributes: 5/4/3", S},
{K::StaticText,  "Label",                 1,       1, Pages,    {20, 129, 610, 99},   AttributesText, Long},
{K::StaticText,  "Attribute",             0,       1, Box1,     {20, 254, 70, 20},    "Intelligence", Caption},
{K::Canvas,      "AttributeCanvas",       0,       1, Box1,     {102, 259, 60, 12},   "", S},
{K::StaticText,  "Attribute",             1,       1, Box1,     {20, 276, 70, 20},    "Wits", Caption},
{K::Canvas,      "AttributeCanvas",       1,       1, Box1,     {102, 281, 60, 12},   "", S},
{K::StaticText,  "Attribute",             2,       1, Box1,     {20, 297, 70, 20},    "Resolve", Caption},
{K::Canvas,      "AttributeCanvas",       2,       1, Box1,     {102, 302, 60, 12},   "", S},
{K::StaticText,  "Attribute",             3,       1, Box1,     {174, 254, 70, 20},   "Strength", Caption},
{K::Canvas,      "AttributeCanvas",       3,       1, Box1,     {256, 259, 60, 12},   "", S},
{K::StaticText,  "Attribute",             4,       1, Box1,     {174, 276, 70, 20},   "Dexterity", Caption},
{K::Canvas,      "AttributeCanvas",       4,       1, Box1,     {256, 281, 60, 12},   "", S},
{K::StaticText,  "Attribute",             5,       1, Box1,     {174, 297, 70, 20},   "Stamina", Caption},
{K::Canvas,      "AttributeCanvas",       5,       1, Box1,     {256, 302, 60, 12},   "", S},
{K::StaticText,  "Attribute",             6,       1, Box1,     {328, 254, 70, 20},   "Presence", Caption},
{K::Canvas,      "AttributeCanvas",       6,       1, Box1,     {410, 259, 60, 12},   "", S},
{K::StaticText,  "Attribute",             7,       1, Box1,     {328, 276, 70, 20},   "Manipulation", Caption},
{K::Canvas,      "AttributeCanvas",       7,       1, Box1,     {410, 281, 60, 12},   "", S},
{K::StaticText,  "Attribute",             8,       1, Box1,     {328, 297, 70, 20},   "Composure", Caption},
{K::Canvas,      "AttributeCanvas",       8,       1, Box1,     {410, 302, 60, 12},   "", S},
{K::PushButton,  "NextButton",            0,       1, Pages,    {550, 360, 80, 20},   "Next", S.disable()},
{K::StaticText,  "Label",                 2,       2, Pages,    {20, 14, 610, 63},    SkillsText, Long},
{K::GroupBox,    "GroupBox2",             NoIndex, 2, Pages,    {12, 89, 200, 200},   "Mental Skills", S},
{K::GroupBox,    "GroupBox3",             NoIndex, 2, Pages,    {224, 89, 200, 200},  "Physical Skills", S},
{K::GroupBox,    "GroupBox4",             NoIndex, 2, Pages,    {436, 89, 200, 200},  "Social Skills", S},
{K::StaticText,  "MentalSkillText",       0,       2, Pages,    {13, 109, 70, 20},    "Academics", S.right()},
{K::Canvas,      "MentalSkillCanvas",     0,       2, Pages,    {145, 114, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       1,       2, Pages,    {13, 132, 70, 20},    "Computer", S.right()},
{K::Canvas,      "MentalSkillCanvas",     1,       2, Pages,    {145, 137, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       2,       2, Pages,    {13, 153, 70, 20},    "Crafts", S.right()},
{K::Canvas,      "MentalSkillCanvas",     2,       2, Pages,    {145, 158, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       3,       2, Pages,    {13, 175, 70, 20},    "Investigation", S.right()},
{K::Canvas,      "MentalSkillCanvas",     3,       2, Pages,    {145, 180, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       4,       2, Pages,    {13, 197, 70, 20},    "Medicine", S.right()},
{K::Canvas,      "MentalSkillCanvas",     4,       2, Pages,    {145, 202, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       5,       2, Pages,    {13, 219, 70, 20},    "Occult", S.right()},
{K::Canvas,      "MentalSkillCanvas",     5,       2, Pages,    {145, 224, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       6,       2, Pages,    {13, 241, 70, 20},    "Politics", S.right()},
{K::Canvas,      "MentalSkillCanvas",     6,       2, Pages,    {145, 246, 60, 12},   "", S},
{K::StaticText,  "MentalSkillText",       7,       2, Pages,    {13, 263, 70, 20},    "Science", S.right()},
{K::Canvas,      "MentalSkillCanvas",     7,       2, Pages,    {145, 268, 60, 12},   "", S},
{K::TextField,   "MentalSkill",           0,       2, Pages,    {84, 110, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           1,       2, Pages,    {84, 132, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           2,       2, Pages,    {84, 154, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           3,       2, Pages,    {84, 176, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           4,       2, Pages,    {84, 198, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           5,       2, Pages,    {84, 220, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           6,       2, Pages,    {84, 242, 60, 20},    "", S},
{K::TextField,   "MentalSkill",           7,       2, Pages,    {84, 264, 60, 20},    "", S},
{K::StaticText,  "PhysicalSkillText",     0,       2, Pages,    {224, 109, 70, 20},   "Athletics", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   0,       2, Pages,    {356, 114, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         0,       2, Pages,    {295, 110, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     1,       2, Pages,    {224, 131, 70, 20},   "Brawl", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   1,       2, Pages,    {356, 136, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         1,       2, Pages,    {295, 132, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     2,       2, Pages,    {224, 153, 70, 20},   "Drive", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   2,       2, Pages,    {356, 158, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         2,       2, Pages,    {295, 154, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     3,       2, Pages,    {224, 175, 70, 20},   "Firearms", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   3,       2, Pages,    {356, 180, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         3,       2, Pages,    {295, 176, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     4,       2, Pages,    {224, 197, 70, 20},   "Larceny", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   4,       2, Pages,    {356, 202, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         4,       2, Pages,    {295, 198, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     5,       2, Pages,    {224, 219, 70, 20},   "Stealth", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   5,       2, Pages,    {356, 224, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         5,       2, Pages,    {295, 220, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     6,       2, Pages,    {224, 241, 70, 20},   "Survival", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   6,       2, Pages,    {356, 246, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         6,       2, Pages,    {295, 242, 60, 20},   "", S},
{K::StaticText,  "PhysicalSkillText",     7,       2, Pages,    {224, 263, 70, 20},   "Weaponry", S.right()},
{K::Canvas,      "PhysicalSkillCanvas",   7,       2, Pages,    {356, 268, 60, 12},   "", S},
{K::TextField,   "PhysicalSkill",         7,       2, Pages,    {295, 264, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       0,       2, Pages,    {438, 109, 70, 20},   "Animal Ken", S.right()},
{K::Canvas,      "SocialSkillCanvas",     0,       2, Pages,    {570, 114, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           0,       2, Pages,    {509, 110, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       1,       2, Pages,    {438, 131, 70, 20},   "Empathy", S.right()},
{K::Canvas,      "SocialSkillCanvas",     1,       2, Pages,    {570, 136, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           1,       2, Pages,    {509, 132, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       2,       2, Pages,    {438, 153, 70, 20},   "Expression", S.right()},
{K::Canvas,      "SocialSkillCanvas",     2,       2, Pages,    {570, 158, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           2,       2, Pages,    {509, 154, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       3,       2, Pages,    {438, 175, 70, 20},   "Intimidation", S.right()},
{K::Canvas,      "SocialSkillCanvas",     3,       2, Pages,    {570, 180, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           3,       2, Pages,    {509, 176, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       4,       2, Pages,    {438, 197, 70, 20},   "Persuasion", S.right()},
{K::Canvas,      "SocialSkillCanvas",     4,       2, Pages,    {570, 202, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           4,       2, Pages,    {509, 198, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       5,       2, Pages,    {438, 219, 70, 20},   "Socialize", S.right()},
{K::Canvas,      "SocialSkillCanvas",     5,       2, Pages,    {570, 224, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           5,       2, Pages,    {509, 220, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       6,       2, Pages,    {438, 241, 70, 20},   "Streetwise", S.right()},
{K::Canvas,      "SocialSkillCanvas",     6,       2, Pages,    {570, 246, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           6,       2, Pages,    {509, 242, 60, 20},   "", S},
{K::StaticText,  "SocialSkillText",       7,       2, Pages,    {438, 263, 70, 20},   "Subterfuge", S.right()},
{K::Canvas,      "SocialSkillCanvas",     7,       2, Pages,    {570, 268, 60, 12},   "", S},
{K::TextField,   "SocialSkill",           7,       2, Pages,    {509, 264, 60, 20},   "", S},
{K::PushButton,  "NextButton",            1,       2, Pages,    {550, 360, 80, 20},   "Next", S.disable()},
{K::PushButton,  "BackButton",            0,       1, Pages,    {20, 360, 80, 20},    "Back", S.hide().disable()},
{K::PushButton,  "BackButton",            1,       2, Pages,    {20, 360, 80, 20},    "Back", S},
{K::StaticText,  "Label",                 27,      3, Pages,    {20, 14, 477, 51},    TemplateText, Long},
{K::PopupMenu,   "TemplatePopup",         NoIndex, 3, Pages,    {509, 31, 121, 20},   "Mortal (Human)\tGhoul\tVampire\tWerewolf\tMage", S.noRowChosen()},
{K::PushButton,  "NextButton",            2,       3, Pages,    {550, 360, 80, 20},   "Next", S.disable()},
{K::PushButton,  "BackButton",            2,       3, Pages,    {20, 360, 80, 20},    "Back", S},
{K::PagePanel,   "TemplatePanel",         NoIndex, 3, Pages,    {0, 77, 650, 271},    "5", S},
{K::GroupBox,    "VampireGroupBox",       NoIndex, 2, Tmpl,     {14, 83, 476, 258},   "Vampire Template", S},
{K::StaticText,  "VampireLabel",          0,       2, VBox,     {26, 109, 90, 20},    "Choose a Clan:", S.right()},
{K::PopupMenu,   "ClanPopup",             NoIndex, 2, VBox,     {128, 110, 118, 20},  "", S},
{K::StaticText,  "VampireLabel",          1,       2, VBox,     {24, 133, 92, 20},    "Choose Covenant:", S.right()},
{K::PopupMenu,   "CovenantPopup",         NoIndex, 2, VBox,     {128, 134, 118, 20},  "", S},
{K::StaticText,  "VampireLabel",          2,       2, VBox,     {26, 166, 92, 20},    "Favored Attribute:", S.right()},
{K::RadioButton, "AttributeRadio1",       NoIndex, 2, VBox,     {129, 166, 119, 20},  "", S.disable()},
{K::RadioButton, "AttributeRadio2",       NoIndex, 2, VBox,     {129, 191, 118, 20},  "", S.disable()},
{K::Canvas,      "DisciplineCanvas",      0,       2, VBox,     {186, 226, 60, 12},   "", S},
{K::PopupMenu,   "DisciplinePopup",       0,       2, VBox,     {41, 223, 133, 20},   "", S},
{K::Canvas,      "DisciplineCanvas",      1,       2, VBox,     {186, 252, 60, 12},   "", S},
{K::PopupMenu,   "DisciplinePopup",       1,       2, VBox,     {41, 249, 133, 20},   "", S},
{K::Canvas,      "DisciplineCanvas",      2,       2, VBox,     {186, 278, 60, 12},   "", S},
{K::PopupMenu,   "DisciplinePopup",       2,       2, VBox,     {41, 275, 133, 20},   "", S},
{K::StaticText,  "VampireLabel",          3,       2, VBox,     {266, 221, 224, 90},  DisciplineText, Long},
{K::GroupBox,    "WerewolfGroupBox",      NoIndex, 3, Tmpl,     {9, 83, 610, 258},    "Werewolf Template", S},
{K::StaticText,  "WerewolfLabel",         0,       3, Tmpl,     {48, 105, 104, 20},   "Choose Auspice:", S.right()},
{K::PopupMenu,   "AuspicePopup",          NoIndex, 3, Tmpl,     {164, 106, 142, 20},  "", S},
{K::StaticText,  "WerewolfLabel",         1,       3, Tmpl,     {89, 128, 104, 20},   "Choose a Specialty:", S.right()},
{K::PopupMenu,   "SpecialtyPopup",        NoIndex, 3, Tmpl,     {205, 129, 101, 20},  "", S},
{K::TextField,   "SpecialtyField",        NoIndex, 3, Tmpl,     {203, 152, 103, 22},  "", S.disable()},
{K::StaticText,  "WerewolfLabel",         2,       3, Tmpl,     {19, 151, 172, 30},   "You gain a free specialty only if you have dots in that skill.", Long},
{K::StaticText,  "WerewolfLabel",         3,       3, Tmpl,     {73, 184, 104, 20},   "Choose a Tribe:", S.right()},
{K::PopupMenu,   "TribePopup",            NoIndex, 3, Tmpl,     {189, 183, 117, 20},  "", S},
{K::StaticText,  "WerewolfLabel",         4,       3, Tmpl,     {19, 209, 56, 20},    "Renown:", S.right().withBold()},
{K::StaticText,  "WerewolfLabel",         5,       3, Tmpl,     {19, 229, 56, 20},    "Cunning", S.right()},
{K::StaticText,  "WerewolfLabel",         6,       3, Tmpl,     {19, 251, 56, 20},    "Glory", S.right()},
{K::StaticText,  "WerewolfLabel",         7,       3, Tmpl,     {19, 273, 56, 20},    "Honor", S.right()},
{K::StaticText,  "WerewolfLabel",         8,       3, Tmpl,     {19, 295, 56, 20},    "Purity", S.right()},
{K::Canvas,      "CunningCanvas",         NoIndex, 3, Tmpl,     {81, 234, 60, 12},    "", S},
{K::Canvas,      "GloryCanvas",           NoIndex, 3, Tmpl,     {81, 256, 60, 12},    "", S},
{K::Canvas,      "HonorCanvas",           NoIndex, 3, Tmpl,     {81, 278, 60, 12},    "", S},
{K::Canvas,      "PurityCanvas",          NoIndex, 3, Tmpl,     {81, 300, 60, 12},    "", S},
{K::StaticText,  "WerewolfLabel",         9,       3, Tmpl,     {19, 317, 56, 20},    "Wisdom", S.right()},
{K::Canvas,      "WisdomCanvas",          NoIndex, 3, Tmpl,     {81, 322, 60, 12},    "", S},
{K::StaticText,  "WerewolfLabel",         10,      3, Tmpl,     {153, 229, 153, 105}, RenownText, Long},
{K::StaticText,  "WerewolfLabel",         11,      3, Tmpl,     {329, 106, 81, 20},   "Choose Gifts:", S.withBold()},
{K::PopupMenu,   "GiftList",              0,       3, Tmpl,     {384, 185, 80, 20},   "", S},
{K::StaticText,  "WerewolfLabel",         12,      3, Tmpl,     {329, 184, 43, 20},   "List #1:", S.right()},
{K::PopupMenu,   "GiftList",              1,       3, Tmpl,     {384, 209, 80, 20},   "", S},
{K::StaticText,  "WerewolfLabel",         13,      3, Tmpl,     {329, 208, 43, 20},   "List #2:", S.right()},
{K::PopupMenu,   "GiftList",              2,       3, Tmpl,     {384, 233, 80, 20},   "", S},
{K::StaticText,  "WerewolfLabel",         14,      3, Tmpl,     {318, 275, 43, 20},   "Ritual:", S.right()},
{K::StaticText,  "WerewolfLabel",         15,      3, Tmpl,     {329, 129, 281, 43},  GiftNote, Long},
{K::Canvas,      "RitualCanvas",          NoIndex, 3, Tmpl,     {366, 280, 12, 12},   "", S},
{K::StaticText,  "WerewolfLabel",         16,      3, Tmpl,     {390, 275, 220, 32},  "Trade your last Gift dot if you want a Ritual dot and one Rite.", Long},
{K::StaticText,  "WerewolfLabel",         17,      3, Tmpl,     {329, 234, 43, 20},   "List #3:", S.right()},
{K::StaticText,  "WerewolfLabel",         18,      3, Tmpl,     {318, 313, 43, 20},   "Rite:", S.right()},
{K::PopupMenu,   "RitePopup",             NoIndex, 3, Tmpl,     {366, 314, 109, 20},  "", S.disable()},
{K::Separator,   "Separator1",            NoIndex, 3, Tmpl,     {318, 105, 1, 229},   "", S},
{K::GroupBox,    "MageGroupBox",          NoIndex, 4, Tmpl,     {20, 86, 610, 252},   "Mage Template", S},
{K::StaticText,  "MageLabel",             0,       4, Tmpl,     {78, 109, 43, 20},    "Path:", S.right()},
{K::StaticText,  "MageLabel",             1,       4, MBox,     {30, 176, 43, 20},    "Order:", S.right()},
{K::PopupMenu,   "PathPopup",             NoIndex, 4, Tmpl,     {133, 110, 100, 20},  "", S},
{K::PopupMenu,   "OrderPopup",            NoIndex, 4, MBox,     {85, 177, 148, 20},   "", S},
{K::StaticText,  "MageLabel",             2,       4, MBox,     {30, 142, 103, 20},   "Favored Resistance:", S.right()},
{K::TextField,   "FavoredResistanceField", NoIndex, 4, MBox,     {145, 141, 88, 22},   "", S.readOnlyText()},
{K::StaticText,  "MageLabel",             3,       4, Tmpl,     {30, 205, 43, 20},    "Arcana:", S.right()},
{K::PopupMenu,   "ArcanaPopup",           0,       4, Tmpl,     {85, 206, 100, 20},   "", S},
{K::PopupMenu,   "ArcanaPopup",           1,       4, Tmpl,     {85, 231, 100, 20},   "", S},
{K::PopupMenu,   "ArcanaPopup",           2,       4, MBox,     {85, 256, 100, 20},   "", S},
{K::PopupMenu,   "ArcanaPopup",           3,       4, MBox,     {85, 281, 100, 20},   "", S},
{K::Canvas,      "ArcanaCanvas",          0,       4, Tmpl,     {197, 209, 36, 12},   "", S},
{K::Canvas,      "ArcanaCanvas",          1,       4, Tmpl,     {197, 233, 36, 12},   "", S},
{K::Canvas,      "ArcanaCanvas",          2,       4, MBox,     {197, 258, 36, 12},   "", S},
{K::Canvas,      "ArcanaCanvas",          3,       4, MBox,     {197, 283, 36, 12},   "", S},
{K::Separator,   "Separator2",            NoIndex, 4, Tmpl,     {262, 109, 1, 219},   "", S},
{K::StaticText,  "MageLabel",             4,       4, Tmpl,     {280, 109, 253, 20},  "Select 6 dots of Rotes (right-click to select from a list):", S},
{K::ListBox,     "RotesListBox",          NoIndex, 4, Tmpl,     {280, 131, 253, 114}, "Rote\tDots", S.widths("*,25%").fixedRows()},
{K::GroupBox,    "GhoulGroupBox",         NoIndex, 5, Tmpl,     {11, 83, 240, 258},   "Ghoul Template", S},
{K::StaticText,  "Label",                 28,      5, Tmpl,     {22, 114, 143, 20},   "Regnant's Clan or Bloodline:", S},
{K::PopupMenu,   "RegnantClanPopup",      NoIndex, 5, Tmpl,     {72, 138, 169, 20},   "", S},
{K::StaticText,  "Label",                 29,      5, Tmpl,     {24, 170, 143, 20},   "Disciplines:", S},
{K::PopupMenu,   "GhoulDisciplinePopup",  0,       5, Tmpl,     {55, 191, 133, 20},   "", S},
{K::PopupMenu,   "GhoulDisciplinePopup",  1,       5, Tmpl,     {55, 211, 133, 20},   "", S},
{K::Canvas,      "GhoulDisciplineCanvas", 0,       5, Tmpl,     {200, 194, 24, 12},   "", S},
{K::Canvas,      "GhoulDisciplineCanvas", 1,       5, Tmpl,     {200, 214, 24, 12},   "", S},
{K::StaticText,  "Label",                 30,      4, Pages,    {20, 14, 610, 81},    MeritsText, Long},
{K::GroupBox,    "MeritGroupBox",         NoIndex, 4, Pages,    {12, 107, 233, 231},  "Merits", S},
{K::Canvas,      "MeritCanvas",           0,       4, MeritBox, {175, 133, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           1,       4, MeritBox, {175, 158, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           2,       4, MeritBox, {175, 183, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           3,       4, MeritBox, {175, 208, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           4,       4, MeritBox, {175, 233, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           5,       4, MeritBox, {175, 258, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           6,       4, MeritBox, {175, 283, 60, 12},   "", S},
{K::Canvas,      "MeritCanvas",           7,       4, MeritBox, {175, 308, 60, 12},   "", S},
{K::PushButton,  "BackButton",            3,       4, Pages,    {20, 360, 80, 20},    "Back", S},
{K::PushButton,  "NextButton",            3,       4, Pages,    {550, 360, 80, 20},   "Next", S.disable()},
{K::StaticText,  "Label",                 31,      4, Pages,    {273, 129, 100, 20},  "Prerequisites:", S},
{K::PagePanel,   "TraitPanel",            NoIndex, 4, Pages,    {273, 230, 235, 58},  "4", S},
{K::StaticText,  "Label",                 32,      2, Traits,   {282, 244, 84, 20},   "Blood Potency:", S.right()},
{K::Canvas,      "PotencyCanvas",         NoIndex, 2, Traits,   {378, 248, 120, 12},  "", S},
{K::StaticText,  "Label",                 33,      3, Traits,   {282, 244, 84, 20},   "Primal Urge:", S.right()},
{K::Canvas,      "PrimalUrgeCanvas",      NoIndex, 3, Traits,   {378, 248, 120, 12},  "", S},
{K::StaticText,  "Label",                 34,      4, Traits,   {275, 244, 84, 20},   "Gnosis:", S.right()},
{K::Canvas,      "GnosisCanvas",          NoIndex, 4, Traits,   {371, 248, 120, 12},  "", S},
{K::StaticText,  "Label",                 3,       5, Pages,    {20, 14, 610, 69},    TraitsText, Long},
{K::StaticText,  "Label",                 4,       5, Pages,    {85, 94, 35, 20},     "Size", S.right()},
{K::TextField,   "SizeField",             NoIndex, 5, Pages,    {132, 95, 55, 22},    "5", S},
{K::StaticText,  "Label",                 5,       5, Pages,    {199, 95, 431, 31},   "You may change your character's size if you are playing a very young character, or a character with the Giant Merit.", Long},
{K::StaticText,  "Label",                 6,       5, Pages,    {20, 130, 100, 20},   "Initiative Modifier", S.right()},
{K::TextField,   "InitiativeModField",    NoIndex, 5, Pages,    {132, 131, 55, 22},   "", S.readOnlyText()},
{K::StaticText,  "Label",                 10,      5, Pages,    {69, 165, 51, 20},    "Defense", S.right()},
{K::TextField,   "DefenseField",          NoIndex, 5, Pages,    {132, 166, 55, 22},   "", S.readOnlyText()},
{K::StaticText,  "Label",                 7,       5, Pages,    {20, 200, 100, 20},   "Speed", S.right()},
{K::TextField,   "SpeedField",            NoIndex, 5, Pages,    {132, 201, 55, 22},   "", S.readOnlyText()},
{K::StaticText,  "Label",                 8,       5, Pages,    {20, 235, 100, 20},   "Health", S.right()},
{K::Canvas,      "HealthCanvas",          NoIndex, 5, Pages,    {132, 238, 180, 12},  "", S},
{K::StaticText,  "Label",                 9,       5, Pages,    {20, 267, 100, 20},   "Willpower", S.right()},
{K::Canvas,      "WillpowerCanvas",       NoIndex, 5, Pages,    {132, 270, 120, 12},  "", S},
{K::StaticText,  "MoralityField",         NoIndex, 5, Pages,    {20, 299, 100, 20},   "Morality", S.right()},
{K::Canvas,      "MoralityCanvas",        NoIndex, 5, Pages,    {132, 302, 120, 12},  "", S},
{K::PushButton,  "BackButton",            4,       5, Pages,    {20, 360, 80, 20},    "Back", S},
{K::PushButton,  "FinishButton",          NoIndex, 5, Pages,    {550, 360, 80, 20},   "Finish", S},
{K::TextArea,    "WeaknessesField",       NoIndex, 2, Tmpl,     {266, 110, 207, 71},  "", S.withoutScrollBar()},
{K::StaticText,  "Label",                 11,      1, Pages,    {20, 48, 49, 20},     "Name:", S.right()},
{K::StaticText,  "Label",                 12,      1, Pages,    {20, 74, 49, 20},     "Player:", S.right()},
{K::StaticText,  "Label",                 13,      1, Pages,    {216, 46, 57, 20},    "Chronicle:", S.right()},
{K::StaticText,  "Label",                 14,      1, Pages,    {20, 14, 610, 20},    "The following fields can be filled now, or after the base character is finished.", S},
{K::StaticText,  "Label",                 15,      1, Pages,    {420, 48, 48, 20},    "Virtue:", S.right()},
{K::StaticText,  "Label",                 16,      1, Pages,    {420, 77, 48, 20},    "Vice:", S.right()},
{K::PopupMenu,   "VirtuePopup",           NoIndex, 1, Pages,    {480, 48, 124, 20},   "", S},
{K::PopupMenu,   "VicePopup",             NoIndex, 1, Pages,    {480, 77, 124, 20},   "", S},
{K::PopupMenu,   "GiftPowersList",        0,       3, Tmpl,     {480, 185, 130, 20},  "", S},
{K::PopupMenu,   "GiftPowersList",        1,       3, Tmpl,     {480, 209, 130, 20},  "", S},
{K::PopupMenu,   "GiftPowersList",        2,       3, Tmpl,     {480, 233, 130, 20},  "", S},
{K::TextField,   "MeritField",            0,       4, MeritBox, {20, 130, 150, 20},   "", S},
{K::TextField,   "MeritField",            1,       4, MeritBox, {20, 155, 150, 20},   "", S},
{K::TextField,   "MeritField",            2,       4, MeritBox, {20, 180, 150, 20},   "", S},
{K::TextField,   "MeritField",            3,       4, MeritBox, {20, 205, 150, 20},   "", S},
{K::TextField,   "MeritField",            4,       4, MeritBox, {20, 230, 150, 20},   "", S},
{K::TextField,   "MeritField",            5,       4, MeritBox, {20, 255, 150, 20},   "", S},
{K::TextField,   "MeritField",            6,       4, MeritBox, {20, 280, 150, 20},   "", S},
{K::TextField,   "MeritField",            7,       4, MeritBox, {20, 305, 150, 20},   "", S},
{K::TextArea,    "PrereqField",           NoIndex, 4, Pages,    {273, 159, 365, 54},  "", S.readOnlyText().withoutScrollBar()},
};
// clang-format on

}  // namespace

// Hands out a reference to the one constant table that all wizards share, so nothing is copied and
// no wizard can change another's form. CreateControls passes its first element and its end as
// plain pointers to buildForm, which is sound because the vector lives as long as the program. The
// vector is filled while the program starts up, before main; a static object in another source
// file must not ask for it then, since the order between files is not fixed.
const std::vector<ControlSpec>& WoDWizard::formTable() { return wizardForm; }

// Built anew for each wizard, because every handler is bound to this window; a shared list would
// send one wizard's clicks to another. Names must match the table's exactly, and as plain text
// they are not checked by the compiler. An array of controls has one entry for each event: the
// nine AttributeCanvas rows share one, and the handler is told the index. Single controls such as
// CunningCanvas have handlers without it. Controls missing here, such as VirtuePopup, report
// nothing and are simply read at Finish.
std::vector<EventSpec> WoDWizard::formEvents()
{
    using W = WoDWizard;
    using E = Event;
    // clang-format off
    return {
        {"AttributeCanvas",       E::MouseDown,               on(this, &W::AttributeCanvas_MouseDown)},
        {"NextButton",            E::Action,                  on(this, &W::NextButton_Action)},
        {"MentalSkillCanvas",     E::MouseDown,               on(this, &W::MentalSkillCanvas_MouseDown)},
        {"MentalSkill",           E::ConstructContextualMenu, on(this, &W::MentalSkill_ConstructContextualMenu)},
        {"MentalSkill",           E::ContextualMenuAction,    on(this, &W::MentalSkill_ContextualMenuAction)},
        {"PhysicalSkillCanvas",   E::MouseDown,               on(this, &W::PhysicalSkillCanvas_MouseDown)},
        {"PhysicalSkill",         E::ContextualMenuAction,    on(this, &W::PhysicalSkill_ContextualMenuAction)},
        {"PhysicalSkill",         E::ConstructContextualMenu, on(this, &W::PhysicalSkill_ConstructContextualMenu)},
        {"SocialSkillCanvas",     E::MouseDown,               on(this, &W::SocialSkillCanvas_MouseDown)},
        {"SocialSkill",           E::ContextualMenuAction,    on(this, &W::SocialSkill_ContextualMenuAction)},
        {"SocialSkill",           E::ConstructContextualMenu, on(this, &W::SocialSkill_ConstructContextualMenu)},
        {"BackButton",            E::Action,                  on(this, &W::BackButton_Action)},
        {"TemplatePopup",         E::Change,                  on(this, &W::TemplatePopup_Change)},
        {"ClanPopup",             E::Change,                  on(this, &W::ClanPopup_Change)},
        {"AttributeRadio1",       E::Action,                  on(this, &W::AttributeRadio1_Action)},
        {"AttributeRadio2",       E::Action,                  on(this, &W::AttributeRadio2_Action)},
        {"DisciplineCanvas",      E::MouseDown,               on(this, &W::DisciplineCanvas_MouseDown)},
        {"AuspicePopup",          E::Change,                  on(this, &W::AuspicePopup_Change)},
        {"SpecialtyPopup",        E::Change,                  on(this, &W::SpecialtyPopup_Change)},
        {"TribePopup",            E::Change,                  on(this, &W::TribePopup_Change)},
        {"CunningCanvas",         E::MouseDown,               on(this, &W::CunningCanvas_MouseDown)},
        {"GloryCanvas",           E::MouseDown,               on(this, &W::GloryCanvas_MouseDown)},
        {"HonorCanvas",           E::MouseDown,               on(this, &W::HonorCanvas_MouseDown)},
        {"PurityCanvas",          E::MouseDown,               on(this, &W::PurityCanvas_MouseDown)},
        {"WisdomCanvas",          E::MouseDown,               on(this, &W::WisdomCanvas_MouseDown)},
        {"GiftList",              E::Change,                  on(this, &W::GiftList_Change)},
        {"RitualCanvas",          E::MouseDown,               on(this, &W::RitualCanvas_MouseDown)},
        {"PathPopup",             E::Change,                  on(this, &W::PathPopup_Change)},
        {"ArcanaCanvas",          E::MouseDown,               on(this, &W::ArcanaCanvas_MouseDown)},
        {"RotesListBox",          E::KeyDown,                 on(this, &W::RotesListBox_KeyDown)},
        {"RotesListBox",          E::ContextualMenuAction,    on(this, &W::RotesListBox_ContextualMenuAction)},
        {"RotesListBox",          E::ConstructContextualMenu, on(this, &W::RotesListBox_ConstructContextualMenu)},
        {"RegnantClanPopup",      E::Change,                  on(this, &W::RegnantClanPopup_Change)},
        {"GhoulDisciplineCanvas", E::MouseDown,               on(this, &W::GhoulDisciplineCanvas_MouseDown)},
        {"MeritCanvas",           E::MouseDown,               on(this, &W::MeritCanvas_MouseDown)},
        {"MeritCanvas",           E::MouseEnter,              on(this, &W::MeritCanvas_MouseEnter)},
        {"PotencyCanvas",         E::MouseDown,               on(this, &W::PotencyCanvas_MouseDown)},
        {"PrimalUrgeCanvas",      E::MouseDown,               on(this, &W::PrimalUrgeCanvas_MouseDown)},
        {"GnosisCanvas",          E::MouseDown,               on(this, &W::GnosisCanvas_MouseDown)},
        {"SizeField",             E::TextChange,              on(this, &W::SizeField_TextChange)},
        {"FinishButton",          E::Action,                  on(this, &W::FinishButton_Action)},
        {"MeritField",            E::ConstructContextualMenu, on(this, &W::MeritField_ConstructContextualMenu)},
        {"MeritField",            E::ContextualMenuAction,    on(this, &W::MeritField_ContextualMenuAction)},
        {"MeritField",            E::MouseEnter,              on(this, &W::MeritField_MouseEnter)},
    };
    // clang-format on
}
