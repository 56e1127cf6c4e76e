// The Werewolf sheet's own rules-data traits: the advantage line of Primal Urge, merit
// hover, auspice and tribe, the gift rows and their menu, the rites field and its menu, the
// Notes page lists and the gift and rite descriptions. The rules are shared
// (sheets/common/core/GiftsRites.h); this file says which control is which.

#include "sheets/werewolf/WolfSheetWindow.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/core/GiftsRites.h"
#include "sheets/common/core/PowerStat.h"
#include "windows/DescriptionWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {

QString lineText(const WolfSheetWindow& w, const char* name, int index = sheets::NoIndex)
{
    const auto* field = w.findControl<QLineEdit>(QLatin1String(name), index);
    return field ? field->text() : QString();
}

QString auspiceText(const WolfSheetWindow& w)
{
    const auto* popup = w.findControl<QComboBox>(QStringLiteral("AuspicePopup"));
    return popup ? popup->currentText() : QString();
}

QString ritesText(const WolfSheetWindow& w)
{
    const auto* field = w.findControl<QPlainTextEdit>(QStringLiteral("RitesField"));
    return field ? field->toPlainText() : QString();
}

void setHover(const WolfSheetWindow& w, const QString& text)
{
    if (auto* info = w.findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(text);
}

void showXmlError(WolfSheetWindow& w, const xml::XmlException& e) { platform::MsgBox(e.displayText(), &w); }

// The topmost selected row's text of a one-column list; none without a selection.
std::optional<QString> selectedRow(const WolfSheetWindow& w, const char* listName)
{
    const auto* list = w.findControl<sheets::ListBox>(QLatin1String(listName));
    if (!list)
        return std::nullopt;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->isSelected())
            return list->cell(row, 0);
    return std::nullopt;
}

void showDescription(const Data::StyledText& description, const QString& title)
{
    GiftsRitesInfoWindow* window = GiftsRitesInfoWindow::instance();
    description.fillDocument(*window->EditField1->document());
    window->setWindowTitle(title);
    window->Show();
}

}  // namespace

// ===== hover lines =========================================================================

void WolfSheetWindow::ShowSAstats()
{
    if (!Data::wodSAdata)
        return;
    try {
        if (const auto text = traits::advantageText(*Data::wodSAdata, QStringLiteral("primalurge"), chPrimalUrge,
                                                    traits::PrimalUrgeFields))
            setHover(*this, *text);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

// ===== auspice and tribe ===================================================================

void WolfSheetWindow::AuspicePopup_Change() { UpdateAuspiceAbility(); }
void WolfSheetWindow::AuspicePopup_MouseEnter() { UpdateGiftList(); }
void WolfSheetWindow::TribeField_MouseEnter() { UpdateGiftList(); }

// While a file is read, its own ability text stands.
void WolfSheetWindow::UpdateAuspiceAbility()
{
    if (App::instance()->loading || !Data::wtfauspicetribedata)
        return;
    try {
        const auto ability = sheets::auspiceAbility(*Data::wtfauspicetribedata, auspiceText(*this));
        if (!ability)
            return;
        if (auto* field = findControl<QTextEdit>(QStringLiteral("AuspiceAbilityField")))
            field->setPlainText(*ability);
        modified = true;
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

void WolfSheetWindow::UpdateGiftList()
{
    if (!Data::wtfauspicetribedata)
        return;
    try {
        const QString text =
            sheets::auspiceTribeHover(*Data::wtfauspicetribedata, auspiceText(*this), lineText(*this, "TribeField"));
        if (!text.isEmpty())
            setHover(*this, text);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

void WolfSheetWindow::TribeField_TextChange()
{
    if (!App::instance()->loading)
        modified = true;
}

bool WolfSheetWindow::TribeField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (!Data::wtfauspicetribedata)
        return false;
    try {
        sheets::appendTribeMenu(base, *Data::wtfauspicetribedata);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
        base.children.clear();
    }
    return false;
}

bool WolfSheetWindow::TribeField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    if (auto* field = findControl<QLineEdit>(QStringLiteral("TribeField")))
        field->setText(chosen.text);
    return false;
}

// ===== gift rows ===========================================================================

// The reader clears the mark once the sheet is filled.
void WolfSheetWindow::GiftField_TextChange(int) { modified = true; }

// The menu offers what the highest renown allows, whichever auspice and tribe the character
// has. What was built before an XML error is still shown.
bool WolfSheetWindow::GiftField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    if (!Data::wtfgiftdata || !Data::wtfauspicetribedata)
        return false;
    const int highestRenown = std::max({chCunning, chGlory, chHonor, chPurity, chWisdom});
    try {
        sheets::appendGiftMenu(base, *Data::wtfgiftdata, *Data::wtfauspicetribedata, highestRenown);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
    return false;
}

bool WolfSheetWindow::GiftField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    if (auto* field = findControl<QLineEdit>(QStringLiteral("GiftField"), index))
        field->setText(chosen.text);
    return true;
}

void WolfSheetWindow::GiftField_MouseEnter(int index)
{
    if (!Data::wtfgiftdata)
        return;
    try {
        if (const auto hover = sheets::giftHover(*Data::wtfgiftdata, lineText(*this, "GiftField", index)))
            setHover(*this, *hover);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

// ===== rites ===============================================================================

void WolfSheetWindow::RitesField_TextChange()
{
    if (!App::instance()->loading)
        modified = true;
}

// The Edit items and the Format menu act on the rites field, as from the menu bar; below
// them the rites up to the Rituals rating.
bool WolfSheetWindow::RitesField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    if (auto* field = findControl<QPlainTextEdit>(QStringLiteral("RitesField")))
        field->setFocus(Qt::MouseFocusReason);
    traits::appendEditFormatMenu(base);
    if (!Data::wtfgiftdata)
        return false;
    try {
        sheets::appendRiteMenus(base, *Data::wtfgiftdata, chRitual);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
    return false;
}

// A chosen rite goes on a line of its own at the end; the field's change marks the sheet.
bool WolfSheetWindow::RitesField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    if (traits::runMenuBarEntry(chosen))
        return false;
    auto* field = findControl<QPlainTextEdit>(QStringLiteral("RitesField"));
    if (!field)
        return false;
    QTextCursor end(field->document());
    end.movePosition(QTextCursor::End);
    end.insertText(field->document()->isEmpty() ? chosen.text : QStringLiteral("\n") + chosen.text);
    return false;
}

// ===== the Notes page ======================================================================

void WolfSheetWindow::UpdateNotesLists()
{
    auto* gifts = findControl<sheets::ListBox>(QStringLiteral("GiftListBox"));
    auto* rites = findControl<sheets::ListBox>(QStringLiteral("RiteListBox"));
    for (sheets::ListBox* list : {gifts, rites})
        if (list)
            list->setRowCount(0);
    if (!Data::wtfgiftdata)
        return;
    QStringList named;
    for (int i = 0; i < GiftRows; ++i)
        named.append(lineText(*this, "GiftField", i));
    if (const auto* more = findControl<QTextEdit>(QStringLiteral("MoreGiftsField")))
        named.append(more->toPlainText());
    try {
        if (gifts)
            for (const QString& name : sheets::giftList(*Data::wtfgiftdata, named))
                gifts->addRow(name);
        if (rites)
            for (const QString& name : sheets::riteList(*Data::wtfgiftdata, ritesText(*this)))
                rites->addRow(name);
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

// A value the rules data no longer give is left empty; the window shows in any case.
void WolfSheetWindow::GiftListBox_DoubleClick()
{
    const auto name = selectedRow(*this, "GiftListBox");
    if (!name || !Data::wtfgiftdata)
        return;
    try {
        showDescription(sheets::giftInfo(*Data::wtfgiftdata, *name), QStringLiteral("Gift Information"));
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}

void WolfSheetWindow::RiteListBox_DoubleClick()
{
    const auto name = selectedRow(*this, "RiteListBox");
    if (!name || !Data::wtfgiftdata)
        return;
    try {
        showDescription(sheets::riteInfo(*Data::wtfgiftdata, *name), QStringLiteral("Rite Information"));
    } catch (const xml::XmlException& e) {
        showXmlError(*this, e);
    }
}
