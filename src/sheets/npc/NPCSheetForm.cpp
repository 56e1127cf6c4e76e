// The NPC sheet's form: every control in creation order, then the events each control reports
// to the window. Coordinates are pixels from the top-left corner of the window's content area.

#include "sheets/npc/NPCSheetWindow.h"

using namespace sheets;
using K = sheets::Kind;

namespace {

// Describes the NPC window as data: one table row places a control on a page and inside a parent,
// and a second list ties control names to the window's handlers. The names are the joint between
// the two lists, and the saving, loading and drawing code looks controls up by the same strings,
// so a rename has to be made in all of them. Rows run in creation order, and a container's row
// stands before the rows that name it as parent. Positions stay relative to the window even inside
// a group box: HealthDotsCanvas at 46, 228 lies within the box that starts at 36, 207.
constexpr const char* Win = "";
// Has to equal the name in the table's first row. Controls with this parent use the page column to
// say where they belong: 1 is the Attributes page and 2 the Notes page, in the order of the
// tab-separated captions in that row, while the panel itself has page 0. showGeneralView looks the
// panel up by the same literal and asks it to hide the columns that general categories fold away.
// Were the name changed here alone, that lookup would find nothing, and the first column's
// captions would change while the other two columns stayed in view.
constexpr const char* Tab = "TabPanel1";
// Frame around the skills, merits and powers fields and their captions. The three fields are 200
// wide and start at 35, 241 and 447, which leaves 6 pixels between neighbours; the last ends at
// 647, inside the frame's right edge at 25 + 634 = 659. The frame is anchored on four sides but
// the fields only at top and bottom, so extra window height goes to the fields while extra width
// does not widen them. A fourth field of this width would not fit without narrowing the others.
constexpr const char* Box1 = "GroupBox1";
// Frame around the Health caption and its two canvases. The damage menu is registered on this box
// and not on HealthCanvas, whose MouseDown handler returns without a change on a contextual click
// to leave it to the menu. That is also why HealthCanvas keeps the plain style, while
// WillpowerCanvas and STCanvas carry contextualMouseDown and have no menu events of their own. The
// canvases run from 46 to 46 + 320 = 366, inside the box's right edge at 36 + 337 = 373, so
// widening them by more than 7 pixels needs a wider box.
constexpr const char* HBox = "HealthGroupBox";

// Style of the captions that stand to the left of what they name. With the text pushed right,
// short and long words end at the same edge beside their control: the Name and Chronicle captions
// both end at 36 + 53 = 89, and their fields start at 101, a gap of 12 pixels. Captions standing
// above a control use left() or centre() instead. right() gives back a new value, so S itself
// remains the plain style for the other rows. A change here moves the text of every row that names
// Right.
constexpr Style Right = S.right();

// clang-format off
const std::vector<ControlSpec> npcForm = {
// kind             name                    index page parent  left top  w    h     text                          style
{K::TabPanel,     "TabPanel1",             NoIndex, 0, Win,  {20, 8, 650, 557},   "Attributes\tNotes",           S.anchored(L | T | R | B)},
{K::StaticText,   "Label",                 0,       1, Tab,  {36, 42, 53, 20},    "Name:",                       Right},
{K::TextField,    "NameField",             NoIndex, 1, Tab,  {101, 42, 130, 20},  "",                            S},
{K::StaticText,   "Label",                 1,       1, Tab,  {36, 70, 53, 20},    "Chronicle:",                  Right},
{K::TextField,    "ChronicleField",        NoIndex, 1, Tab,  {101, 70, 130, 20},  "",                            S},
{K::StaticText,   "Label",                 2,       1, Tab,  {227, 42, 53, 20},   "Virtue:",                     Right},
{K::StaticText,   "Label",                 3,       1, Tab,  {227, 69, 53, 20},   "Vice:",                       Right},
{K::PopupMenu,    "VirtuePopup",           NoIndex, 1, Tab,  {292, 43, 120, 20},  "",                            S},
{K::PopupMenu,    "VicePopup",             NoIndex, 1, Tab,  {292, 71, 120, 20},  "",                            S},
{K::TextField,    "ConceptField",          NoIndex, 1, Tab,  {531, 43, 128, 20},  "",                            S},
{K::StaticText,   "PowerText",             0,       1, Tab,  {36, 126, 60, 20},   "Intelligence",                Right},
{K::StaticText,   "FinesseText",           0,       1, Tab,  {36, 149, 60, 20},   "Wits",                        Right},
{K::StaticText,   "ResistanceText",        0,       1, Tab,  {36, 172, 60, 20},   "Resolve",                     Right},
{K::Canvas,       "MentalAttributeDot",    0,       1, Tab,  {102, 130, 125, 12}, "",                            S},
{K::Canvas,       "MentalAttributeDot",    1,       1, Tab,  {102, 153, 125, 12}, "",                            S},
{K::Canvas,       "MentalAttributeDot",    2,       1, Tab,  {102, 177, 125, 12}, "",                            S},
{K::StaticText,   "PowerText",             1,       1, Tab,  {239, 126, 50, 20},  "Strength",                    Right},
{K::StaticText,   "FinesseText",           1,       1, Tab,  {239, 149, 50, 20},  "Dexterity",                   Right},
{K::StaticText,   "ResistanceText",        1,       1, Tab,  {239, 172, 50, 20},  "Stamina",                     Right},
{K::CheckBox,     "UseGeneralCheck",       NoIndex, 1, Tab,  {37, 104, 158, 20},  "Use General Categories",      S},
{K::Canvas,       "PhysicalAttributeDot",  0,       1, Tab,  {301, 130, 125, 12}, "",                            S},
{K::Canvas,       "PhysicalAttributeDot",  1,       1, Tab,  {301, 153, 125, 12}, "",                            S},
{K::Canvas,       "PhysicalAttributeDot",  2,       1, Tab,  {301, 177, 125, 12}, "",                            S},
{K::StaticText,   "PowerText",             2,       1, Tab,  {438, 126, 68, 20},  "Presence",                    Right},
{K::StaticText,   "FinesseText",           2,       1, Tab,  {438, 149, 68, 20},  "Manipulation",                Right},
{K::StaticText,   "ResistanceText",        2,       1, Tab,  {438, 172, 68, 20},  "Composure",                   Right},
{K::Canvas,       "SocialAttributeDot",    0,       1, Tab,  {518, 130, 125, 12}, "",                            S},
{K::Canvas,       "SocialAttributeDot",    1,       1, Tab,  {518, 153, 125, 12}, "",                            S},
{K::Canvas,       "SocialAttributeDot",    2,       1, Tab,  {518, 177, 125, 12}, "",                            S},
{K::GroupBox,     "HealthGroupBox",        NoIndex, 1, Tab,  {36, 207, 337, 57},  "",                            S},
{K::StaticText,   "Label",                 4,       1, HBox, {160, 207, 92, 20},  "Health/Corpus",               S.centre()},
{K::Canvas,       "HealthDotsCanvas",      NoIndex, 1, HBox, {46, 228, 320, 12},  "",                            S},
{K::Canvas,       "HealthCanvas",          NoIndex, 1, HBox, {46, 243, 320, 12},  "",                            S},
{K::Canvas,       "WillpowerDotsCanvas",   NoIndex, 1, Tab,  {404, 228, 255, 12}, "",                            S},
{K::Canvas,       "WillpowerCanvas",       NoIndex, 1, Tab,  {404, 243, 255, 12}, "",                            S.contextualMouseDown()},
{K::StaticText,   "Label",                 5,       1, Tab,  {495, 211, 66, 20},  "Willpower",                   S.centre()},
{K::StaticText,   "Label",                 6,       1, Tab,  {390, 271, 53, 20},  "Size",                        Right},
{K::StaticText,   "Label",                 7,       1, Tab,  {374, 290, 71, 20},  "Initiative Mod",              Right},
{K::StaticText,   "Label",                 8,       1, Tab,  {392, 312, 53, 20},  "Defense",                     Right},
{K::TextField,    "SAField",               NoIndex, 1, Tab,  {148, 269, 96, 20},  "",                            S},
{K::TextField,    "STField",               NoIndex, 1, Tab,  {193, 298, 96, 20},  "",                            S},
{K::TextField,    "SizeField",             NoIndex, 1, Tab,  {455, 269, 70, 20},  "",                            S},
{K::TextField,    "InitiativeModField",    NoIndex, 1, Tab,  {455, 291, 70, 20},  "",                            S},
{K::TextField,    "DefenseField",          NoIndex, 1, Tab,  {455, 313, 70, 20},  "",                            S},
{K::StaticText,   "Label",                 9,       1, Tab,  {524, 271, 53, 20},  "Speed",                       Right},
{K::TextField,    "SpeedField",            NoIndex, 1, Tab,  {589, 269, 70, 20},  "",                            S},
{K::StaticText,   "Label",                 10,      1, Tab,  {524, 290, 53, 20},  "Armor",                       Right},
{K::TextField,    "ArmorField",            NoIndex, 1, Tab,  {589, 291, 70, 20},  "",                            S},
{K::TextField,    "MoralityField",         NoIndex, 1, Tab,  {589, 313, 70, 20},  "",                            S},
{K::GroupBox,     "GroupBox1",             NoIndex, 1, Tab,  {25, 360, 634, 201}, "",                            S.anchored(L | T | R | B)},
{K::StyledField,  "SkillsField",           NoIndex, 1, Box1, {35, 388, 200, 163}, "",                            S.anchored(T | B)},
{K::StaticText,   "Label",                 11,      1, Box1, {35, 368, 41, 20},   "Skills",                      S.left()},
{K::StaticText,   "Label",                 12,      1, Tab,  {37, 268, 99, 20},   "Supernatural Ability",        Right},
{K::Canvas,       "SADotsCanvas",          NoIndex, 1, Tab,  {248, 273, 125, 12}, "",                            S},
{K::StaticText,   "Label",                 13,      1, Tab,  {82, 297, 99, 20},   "Spendable Traits",            Right},
{K::Canvas,       "STDotsCanvas",          NoIndex, 1, Tab,  {46, 321, 320, 12},  "",                            S},
{K::Canvas,       "STCanvas",              NoIndex, 1, Tab,  {46, 336, 320, 12},  "",                            S.contextualMouseDown()},
{K::StyledField,  "MeritsField",           NoIndex, 1, Box1, {241, 388, 200, 163}, "",                           S.anchored(T | B)},
{K::StaticText,   "Label",                 14,      1, Box1, {241, 369, 41, 20},  "Merits",                      S.left()},
{K::StyledField,  "PowersField",           NoIndex, 1, Box1, {447, 387, 200, 163}, "",                           S.anchored(T | B)},
{K::StaticText,   "Label",                 15,      1, Box1, {447, 368, 41, 20},  "Powers",                      S.left()},
{K::StaticText,   "Label",                 16,      1, Tab,  {524, 312, 53, 20},  "Morality",                    Right},
{K::StaticText,   "Label",                 17,      1, Tab,  {424, 43, 95, 20},   "Concept/Creature",            Right},
{K::StaticText,   "Label",                 18,      2, Tab,  {29, 43, 41, 20},    "Notes",                       S.left()},
{K::StyledField,  "NotesField",            NoIndex, 2, Tab,  {29, 64, 317, 487},  "",                            S.anchored(L | T | R | B)},
{K::ImageWell,    "CharImageWell",         NoIndex, 2, Tab,  {358, 64, 300, 420}, "",                            S.anchored(T | R)},
{K::StaticText,   "Label",                 79,      2, Tab,  {358, 43, 300, 20},  "Drag and drop an image below.", S.left().anchored(T | R)},
{K::BevelButton,  "ClearImageButton",      NoIndex, 2, Tab,  {581, 496, 77, 22},  "Erase Image",                 S.anchored(R)},
{K::BevelButton,  "CopyImageButton",       NoIndex, 2, Tab,  {358, 496, 112, 22}, "Copy to Clipboard",           S.anchored(R)},
};
// clang-format on

}  // namespace

// Returns a reference to the one table shared by all NPC windows, so nothing belonging to a single
// window may go into it. Controls with the same name are told apart by index, and the index does
// not count the same thing everywhere: for PowerText, FinesseText and ResistanceText it is the
// column, for the attribute dots it is the row. Strength, for example, has its caption in
// PowerText 1 and its dots in PhysicalAttributeDot 0. Handlers and drawing code use the dot index
// directly as the array cell, so renumbering the canvases would show and change the wrong
// attribute.
const std::vector<ControlSpec>& NPCSheetWindow::formTable() { return npcForm; }

// Builds a new list on each call because the handlers are bound to this window; they must not be
// called after it is gone. An entry carries no index, so one MentalAttributeDot line serves all
// three canvases and the handler receives the row as its first argument. A control may appear
// several times: SkillsField reports text changes, then has one handler that fills its menu and
// another that gets the chosen item, and those two belong together. UseGeneralCheck listens to
// Action, which follows clicks, so ticking the box while loading does not convert the attributes.
std::vector<EventSpec> NPCSheetWindow::formEvents()
{
    using E = Event;
    using W = NPCSheetWindow;
    // clang-format off
    return {
        {"NameField",            E::TextChange,              on(this, &W::NameField_TextChange)},
        {"ChronicleField",       E::TextChange,              on(this, &W::ChronicleField_TextChange)},
        {"VirtuePopup",          E::Change,                  on(this, &W::VirtuePopup_Change)},
        {"VicePopup",            E::Change,                  on(this, &W::VicePopup_Change)},
        {"ConceptField",         E::TextChange,              on(this, &W::ConceptField_TextChange)},
        {"MentalAttributeDot",   E::MouseDown,               on(this, &W::MentalAttributeDot_MouseDown)},
        {"UseGeneralCheck",      E::Action,                  on(this, &W::UseGeneralCheck_Action)},
        {"PhysicalAttributeDot", E::MouseDown,               on(this, &W::PhysicalAttributeDot_MouseDown)},
        {"SocialAttributeDot",   E::MouseDown,               on(this, &W::SocialAttributeDot_MouseDown)},
        {"HealthGroupBox",       E::ConstructContextualMenu, on(this, &W::HealthGroupBox_ConstructContextualMenu)},
        {"HealthGroupBox",       E::ContextualMenuAction,    on(this, &W::HealthGroupBox_ContextualMenuAction)},
        {"HealthDotsCanvas",     E::MouseDown,               on(this, &W::HealthDotsCanvas_MouseDown)},
        {"HealthCanvas",         E::MouseDown,               on(this, &W::HealthCanvas_MouseDown)},
        {"WillpowerDotsCanvas",  E::MouseDown,               on(this, &W::WillpowerDotsCanvas_MouseDown)},
        {"WillpowerCanvas",      E::MouseDown,               on(this, &W::WillpowerCanvas_MouseDown)},
        {"SAField",              E::TextChange,              on(this, &W::SAField_TextChange)},
        {"STField",              E::TextChange,              on(this, &W::STField_TextChange)},
        {"SizeField",            E::TextChange,              on(this, &W::SizeField_TextChange)},
        {"InitiativeModField",   E::TextChange,              on(this, &W::InitiativeModField_TextChange)},
        {"DefenseField",         E::TextChange,              on(this, &W::DefenseField_TextChange)},
        {"SpeedField",           E::TextChange,              on(this, &W::SpeedField_TextChange)},
        {"ArmorField",           E::TextChange,              on(this, &W::ArmorField_TextChange)},
        {"MoralityField",        E::TextChange,              on(this, &W::MoralityField_TextChange)},
        {"SkillsField",          E::TextChange,              on(this, &W::SkillsField_TextChange)},
        {"SkillsField",          E::ConstructContextualMenu, on(this, &W::SkillsField_ConstructContextualMenu)},
        {"SkillsField",          E::ContextualMenuAction,    on(this, &W::SkillsField_ContextualMenuAction)},
        {"SADotsCanvas",         E::MouseDown,               on(this, &W::SADotsCanvas_MouseDown)},
        {"STDotsCanvas",         E::MouseDown,               on(this, &W::STDotsCanvas_MouseDown)},
        {"STCanvas",             E::MouseDown,               on(this, &W::STCanvas_MouseDown)},
        {"MeritsField",          E::TextChange,              on(this, &W::MeritsField_TextChange)},
        {"MeritsField",          E::ConstructContextualMenu, on(this, &W::MeritsField_ConstructContextualMenu)},
        {"MeritsField",          E::ContextualMenuAction,    on(this, &W::MeritsField_ContextualMenuAction)},
        {"PowersField",          E::TextChange,              on(this, &W::PowersField_TextChange)},
        {"PowersField",          E::ConstructContextualMenu, on(this, &W::PowersField_ConstructContextualMenu)},
        {"PowersField",          E::ContextualMenuAction,    on(this, &W::PowersField_ContextualMenuAction)},
        {"NotesField",           E::TextChange,              on(this, &W::NotesField_TextChange)},
        {"NotesField",           E::MouseDown,               on(this, &W::NotesField_MouseDown)},
        {"CharImageWell",        E::Open,                    on(this, &W::CharImageWell_Open)},
        {"CharImageWell",        E::DropObject,              on(this, &W::CharImageWell_DropObject)},
        {"ClearImageButton",     E::Action,                  on(this, &W::ClearImageButton_Action)},
        {"CopyImageButton",      E::Action,                  on(this, &W::CopyImageButton_Action)},
    };
    // clang-format on
}
