// The Mage sheet's magic: Gnosis with its cap and Mana pool, the arcanum rows, path, order
// and legacy, the rotes list and the spell list page. The rules are shared
// (sheets/common/core); this file says which control is which.

#include "sheets/mage/MageSheetWindow.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/MagicRules.h"
#include "sheets/common/core/PowerStat.h"
#include "windows/DescriptionWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

namespace {

void setHover(const MageSheetWindow& w, const QString& text)
{
    if (auto* info = w.findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(text);
}

constexpr int SkillRows = 8;
constexpr int SpellListPage = 6;

bool isArcanumRow(int index) { return index >= 0 && index < MageSheetWindow::ArcanaRows; }

// A popup's chosen row, or an editable box's text; empty while none is chosen.
QString comboText(const MageSheetWindow& w, const char* name)
{
    const auto* combo = w.findControl<QComboBox>(QLatin1String(name));
    return combo ? combo->currentText() : QString();
}

// The arcanum rows as the sheet shows them: each field's text with its dots.
QList<sheets::RatedTrait> arcanumRows(const MageSheetWindow& w)
{
    QList<sheets::RatedTrait> rows;
    for (int i = 0; i < MageSheetWindow::ArcanaRows; ++i) {
        const auto* field = w.findControl<QLineEdit>(QStringLiteral("ArcanaField"), i);
        rows.append({field ? field->text() : QString(), w.chArcana[static_cast<std::size_t>(i)]});
    }
    return rows;
}

// What an attainment asks of the sheet: Gnosis, the arcanum rows and every skill row
// (mental, physical and social of each row in turn).
sheets::MagicTraits magicTraits(const MageSheetWindow& w)
{
    sheets::MagicTraits t;
    t.gnosis = w.chGnosis;
    t.arcana = arcanumRows(w);
    for (int row = 0; row < SkillRows; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        const std::pair<const char*, int> skills[] = {{"MentalSkillText", w.chMentalSkills[r]},
                                                      {"PhysicalSkillText", w.chPhysicalSkills[r]},
                                                      {"SocialSkillText", w.chSocialSkills[r]}};
        for (const auto& [caption, rating] : skills) {
            const auto* label = w.findControl<QLabel>(QLatin1String(caption), row);
            t.skills.append({label ? label->text() : QString(), rating});
        }
    }
    return t;
}

// The one spell description window, filled anew and brought forward; its title is its own.
void showSpellInfo(const Data::StyledText& description)
{
    SpellInfoWindow* window = SpellInfoWindow::instance();
    description.fillDocument(*window->EditField1->document());
    window->Show();
}

}  // namespace

// ===== Gnosis and Mana =====================================================================

bool MageSheetWindow::GnosisCanvas_MouseDown(int x, int)
{
    if (traitEditor.dotsLocked())
        return false;
    chGnosis = traits::clickDot(traits::PowerStatRow, chGnosis, x).rating;
    DrawGnosisDots();
    DrawMana();
    ShowSAstats();
    GetLegacies();
    modified = true;
    return false;
}

// Drawing the row also holds every attribute and skill to the new cap; what it lowers stays
// lowered, and is no change of the player's (a file read in is held to its cap the same way).
void MageSheetWindow::DrawGnosisDots()
{
    traits::drawDotRow(traitEditor.canvas("GnosisCanvas"), traits::TenDots, chGnosis);
    traitEditor.lowerAboveCap();
}

void MageSheetWindow::DrawMana()
{
    traits::drawPool(traitEditor.canvas("ManaCanvas"), traits::poolSize(chGnosis), chManaSpent);
}

// Spending Mana stays live on a locked sheet; a click where no box is drawn changes nothing.
bool MageSheetWindow::ManaCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chManaSpent, traits::poolSize(chGnosis), x, y)) {
        DrawMana();
        modified = true;
    }
    return false;
}

void MageSheetWindow::GnosisCanvas_MouseEnter() { ShowSAstats(); }
void MageSheetWindow::ManaCanvas_MouseEnter() { ShowSAstats(); }

void MageSheetWindow::ShowSAstats()
{
    if (!Data::wodSAdata)
        return;
    try {
        if (const auto text = traits::advantageText(*Data::wodSAdata, QStringLiteral("gnosis"), chGnosis, traits::GnosisFields))
            setHover(*this, *text);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// ===== arcana ==============================================================================

void MageSheetWindow::DrawArcanaDots(int index)
{
    if (isArcanumRow(index))
        traitEditor.drawPageRow("ArcanaDot", index, chArcana[static_cast<std::size_t>(index)], traits::SixDots);
}

bool MageSheetWindow::ArcanaDot_MouseDown(int index, int x, int)
{
    if (!isArcanumRow(index) || traitEditor.dotsLocked())
        return false;
    int& rating = chArcana[static_cast<std::size_t>(index)];
    rating = traits::clickDot(traits::ArcanumRow, rating, x).rating;
    DrawArcanaDots(index);
    GetLegacies();
    modified = true;
    return false;
}

bool MageSheetWindow::ArcanaField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    if (!Data::mtaarcanarotesdata)
        return false;
    try {
        for (const QString& name : sheets::arcanumNames(*Data::mtaarcanarotesdata))
            base.append(name);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return false;
}

bool MageSheetWindow::ArcanaField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    // Setting the text raises the field's own change handler, which marks the sheet.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("ArcanaField"), index))
        field->setText(chosen.text);
    return false;
}

void MageSheetWindow::ArcanaField_TextChange(int) { modified = true; }

// ===== path, order and legacy ==============================================================

void MageSheetWindow::PathPopup_MouseEnter() { ShowPathData(); }

void MageSheetWindow::PathPopup_Change()
{
    // A reader choosing the file's path changes nothing of the character.
    if (App::instance()->loading)
        return;
    modified = true;
    GetLegacies();
}

void MageSheetWindow::OrderCombo_MouseEnter()
{
    if (!Data::mtapathorderdata)
        return;
    try {
        if (const auto specialties = sheets::roteSpecialties(*Data::mtapathorderdata, comboText(*this, "OrderCombo")))
            setHover(*this, QStringLiteral("Rote Specialties: ") + *specialties);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void MageSheetWindow::OrderCombo_Change()
{
    if (App::instance()->loading)
        return;
    GetLegacies();
    ShowRoteSpecialties();
    modified = true;
}

void MageSheetWindow::ShowPathData()
{
    if (App::instance()->loading || !Data::mtapathorderdata)
        return;
    try {
        setHover(*this, sheets::pathHoverText(*Data::mtapathorderdata, comboText(*this, "PathPopup")));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// The legacies of the chosen path; the character's own legacy stays in the box even when
// the path no longer offers it.
void MageSheetWindow::GetLegacies()
{
    auto* combo = findControl<QComboBox>(QStringLiteral("LegacyCombo"));
    if (!combo || !Data::mtapathorderdata)
        return;
    QStringList legacies;
    try {
        legacies = sheets::legaciesOf(*Data::mtapathorderdata, comboText(*this, "PathPopup"));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return;
    }
    const QString legacy = combo->currentText();
    const QSignalBlocker quiet(combo);
    combo->clear();
    combo->addItems(legacies);
    combo->setCurrentIndex(-1);
    combo->setEditText(legacy);
}

void MageSheetWindow::ShowRoteSpecialties()
{
    if (!Data::mtapathorderdata)
        return;
    std::optional<QString> specialties;
    try {
        specialties = sheets::roteSpecialties(*Data::mtapathorderdata, comboText(*this, "OrderCombo"));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return;
    }
    if (!specialties)
        return;
    QList<QLineEdit*> fields;
    QStringList texts, skills;
    for (const char* group : {"Mental", "Physical", "Social"}) {
        for (int row = 0; row < SkillRows; ++row) {
            auto* field = findControl<QLineEdit>(QLatin1String(group) + QStringLiteral("Skill"), row);
            const auto* caption = findControl<QLabel>(QLatin1String(group) + QStringLiteral("SkillText"), row);
            if (!field || !caption)
                continue;
            fields.append(field);
            texts.append(field->text());
            skills.append(caption->text());
        }
    }
    // Each field's own change handler marks the sheet.
    const QStringList marked = sheets::withRoteMarks(texts, skills, *specialties);
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields.at(i)->setText(marked.at(i));
}

void MageSheetWindow::LegacyCombo_MouseEnter()
{
    if (!Data::mtapathorderdata)
        return;
    try {
        if (const auto text = sheets::attainmentsHoverText(*Data::mtapathorderdata, comboText(*this, "LegacyCombo"),
                                                           magicTraits(*this)))
            setHover(*this, *text);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// ===== rotes ===============================================================================

bool MageSheetWindow::RotesListBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (!Data::mtaarcanarotesdata)
        return false;
    try {
        sheets::appendRotesMenu(base, *Data::mtaarcanarotesdata, arcanumRows(*this));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return false;
}

bool MageSheetWindow::RotesListBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    auto* rotes = findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    const std::optional<sheets::RoteChoice> rote = sheets::roteChoice(chosen.text);
    if (!rotes || !rote)
        return false;
    const int row = rotes->addRow(rote->name);
    rotes->setCell(row, 1, rote->dots);
    // A "New" rote is named in place.
    if (rote->name.compare(QLatin1String("New"), Qt::CaseInsensitive) == 0)
        rotes->editCell(row, 0);
    return false;
}

bool MageSheetWindow::RotesListBox_KeyDown(const QString& key)
{
    return traits::removeOnKey(findControl<sheets::ListBox>(QStringLiteral("RotesListBox")), key);
}

// The list reports every change of its rows and cells, a typed rote name too.
void MageSheetWindow::RotesListBox_Change() { modified = true; }

void MageSheetWindow::RotesListBox_DoubleClick()
{
    const auto* rotes = findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    if (!rotes || rotes->listIndex() < 0 || !Data::mtaarcanarotesdata)
        return;
    if (const auto description = sheets::roteDescription(*Data::mtaarcanarotesdata, rotes->cell(rotes->listIndex(), 0)))
        showSpellInfo(*description);
}

// ===== the spell list page =================================================================

void MageSheetWindow::TabPanel1_Change()
{
    traitEditor.pageChanged();
    const auto* tabs = findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    if (!tabs || tabs->value() != SpellListPage)
        return;
    if (auto* filter = findControl<QComboBox>(QStringLiteral("ArcanaPopup"))) {
        QStringList choices{QStringLiteral("All")};
        for (const sheets::RatedTrait& row : arcanumRows(*this))
            if (!row.name.isEmpty())
                choices.append(row.name);
        const QSignalBlocker quiet(filter);
        filter->clear();
        filter->addItems(choices);
        filter->setCurrentIndex(-1);
    }
    BuildSpellList();
}

void MageSheetWindow::BuildSpellList()
{
    auto* spells = findControl<sheets::ListBox>(QStringLiteral("SpellListBox"));
    if (!spells)
        return;
    spells->setRowCount(0);
    if (!Data::mtaarcanarotesdata)
        return;
    const QString filter = comboText(*this, "ArcanaPopup");
    const bool all = filter.compare(QLatin1String("All"), Qt::CaseInsensitive) == 0;
    try {
        for (const sheets::RatedTrait& arcanum : arcanumRows(*this)) {
            if (!all && arcanum.name.compare(filter, Qt::CaseInsensitive) != 0)
                continue;
            for (const sheets::SpellRow& spell : sheets::spellsWithin(*Data::mtaarcanarotesdata, arcanum.name, arcanum.rating)) {
                const int row = spells->addRow(spell.arcanum);
                spells->setCell(row, 1, spell.spell);
                spells->setCell(row, 2, spell.dots);
                spells->setCell(row, 3, spell.rote);
                if (!spell.special.isEmpty())
                    spells->setCell(row, 4, spell.special);
            }
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void MageSheetWindow::ArcanaPopup_Change() { BuildSpellList(); }

void MageSheetWindow::SpellListBox_Open()
{
    traits::centreColumns(findControl<sheets::ListBox>(QStringLiteral("SpellListBox")), 2, 2);
}

// A spell the rules data no longer hold opens the window empty.
void MageSheetWindow::SpellListBox_DoubleClick()
{
    const auto* spells = findControl<sheets::ListBox>(QStringLiteral("SpellListBox"));
    if (!spells || spells->listIndex() < 0 || !Data::mtaarcanarotesdata)
        return;
    const int row = spells->listIndex();
    showSpellInfo(sheets::spellListDescription(*Data::mtaarcanarotesdata, spells->cell(row, 0), spells->cell(row, 1)));
}
