// The Changeling sheet's contract rows, clause list and goblin contracts field. The rules
// behind them (which contracts a row names, which clauses its rating reaches) are
// sheets/common/core/Contracts.h.

#include "sheets/changeling/ChangelingSheetWindow.h"

#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PowerInfoPopup.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/StyledFieldMenu.h"
#include "sheets/common/core/Contracts.h"

#include <QLabel>

namespace {

constexpr int ContractRows = 9;

bool isRow(int index) { return index >= 0 && index < ContractRows; }

}  // namespace

void ChangelingSheetWindow::DrawContractDots(int index)
{
    if (isRow(index))
        traitEditor.drawPageRow("ContractDot", index, chContracts[index]);
}

// No cap and no prerequisites: the first dot clears a rating of 1 and sets 1 from any other.
bool ChangelingSheetWindow::ContractDot_MouseDown(int index, int x, int)
{
    if (!isRow(index) || traitEditor.dotsLocked())
        return false;
    chContracts[index] = traits::clickDot({traits::FiveDots, traits::FirstDot::ClearsOne}, chContracts[index], x).rating;
    DrawContractDots(index);
    UpdateContractsListBox();
    modified = true;
    return false;
}

void ChangelingSheetWindow::ContractField_TextChange(int) { modified = true; }

bool ChangelingSheetWindow::ContractField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    if (!Data::ctlcontractdata)
        return false;
    try {
        platform::MenuItem all(QStringLiteral("All Contracts"));
        for (const QString& name : sheets::allContractNames(*Data::ctlcontractdata))
            all.append(name);
        base.append(all);
        base.appendSeparator();
        for (const sheets::ContractType& type : sheets::contractTypes(*Data::ctlcontractdata)) {
            platform::MenuItem submenu(type.type);
            for (const QString& name : type.names)
                submenu.append(name);
            base.append(submenu);
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return false;
    }
    return true;
}

// Setting the text raises the field's own change handler, which marks the sheet; the clause
// list takes the new name in at its next refill.
bool ChangelingSheetWindow::ContractField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    if (isRow(index))
        sheets::file::setText(*this, QStringLiteral("ContractField"), index, chosen.text);
    return false;
}

void ChangelingSheetWindow::UpdateContractsListBox()
{
    auto* list = findControl<sheets::ListBox>(QStringLiteral("ContractsListBox"));
    if (!list)
        return;
    list->setRowCount(0);
    if (!Data::ctlcontractdata)
        return;
    QList<sheets::ContractRow> rows;
    for (int i = 0; i < ContractRows; ++i)
        rows.append({sheets::file::text(*this, QStringLiteral("ContractField"), i), chContracts[i]});
    try {
        const QStringList clauses = sheets::clauseList(*Data::ctlcontractdata, rows,
                                                       sheets::file::text(*this, QStringLiteral("GoblinContractField")));
        for (const QString& clause : clauses)
            list->addRow(clause);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void ChangelingSheetWindow::GoblinContractField_TextChange()
{
    UpdateContractsListBox();
    modified = true;
}

// The hover line names the clauses of the last contract the row names, with their dots.
void ChangelingSheetWindow::ShowContractData(int index)
{
    auto* info = findControl<QLabel>(QStringLiteral("InfoText"));
    if (!isRow(index) || !info || !Data::ctlcontractdata)
        return;
    try {
        info->setText(sheets::contractHover(*Data::ctlcontractdata,
                                            sheets::file::text(*this, QStringLiteral("ContractField"), index)));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void ChangelingSheetWindow::ContractField_MouseEnter(int index) { ShowContractData(index); }
void ChangelingSheetWindow::ContractDot_MouseEnter(int index) { ShowContractData(index); }

void ChangelingSheetWindow::ContractsListBox_DoubleClick()
{
    auto* list = findControl<sheets::ListBox>(QStringLiteral("ContractsListBox"));
    if (!list)
        return;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->isSelected()) {
            sheets::showPowerInfo(Data::ctlcontractdata, sheets::PowerKind::Clause, list->cell(row, 0), this);
            return;
        }
}

// The Edit and Format items run as their menu-bar commands; the goblin clauses follow.
bool ChangelingSheetWindow::GoblinContractField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendEditFormatMenu(base);
    if (!Data::ctlcontractdata)
        return true;
    try {
        for (const sheets::Clause& clause : sheets::goblinClauses(*Data::ctlcontractdata))
            base.append(sheets::clauseWithDots(clause));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return true;
}

// Only a clause item appends to the field; an item of the menu bar is its own command.
bool ChangelingSheetWindow::GoblinContractField_ContextualMenuAction(const platform::MenuItem& chosen)
{
    if (chosen.tag.isValid() || chosen.separator || chosen.isSubmenu())
        return false;
    const QString goblin = sheets::file::text(*this, QStringLiteral("GoblinContractField"));
    sheets::file::setText(*this, QStringLiteral("GoblinContractField"), sheets::NoIndex, goblin + chosen.text + u'\n');
    UpdateContractsListBox();
    modified = true;
    return false;
}
