/*
 * Joins the skill rows' widgets to the specialty rules: these functions look up the rules data and
 * read or write the widgets, while specialtyItems, withSpecialty and specialtyHover work on the
 * text alone. A missing widget, or rules data that is not there, makes the call do nothing.
 */
#include "sheets/common/SpecialtyField.h"

#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/core/TraitRules.h"

#include <QLabel>
#include <QLineEdit>

namespace traits {

void appendSpecialtyMenu(platform::MenuItem& base, const QString& skillCaption)
{
    const xml::DocPtr skills = Data::skilldata;  // a reload replaces the global; keep this one
    if (!skills)
        return;
    try {
        // The caption is bound to $n instead of being pasted into the expression, so a quote mark
        // in it cannot break the query.
        const QList<xml::XmlNode> found = skills->xql(QStringLiteral("//skill[@name=$n]"), {{QStringLiteral("n"), skillCaption}});
        if (found.isEmpty())
            return;
        for (const QString& item : specialtyItems(found.first().attribute(QStringLiteral("specialties"))))
            base.append(item);
    } catch (const xml::XmlException& error) {
        platform::MsgBox(error.displayText());
    }
}

void addSpecialty(QLineEdit* field, const QString& item)
{
    if (field)
        field->setText(withSpecialty(field->text(), item));
}

void showSpecialtyHover(QLabel* infoText, const QString& skillCaption, const QLineEdit* field)
{
    if (!infoText || !field)
        return;
    if (const auto text = specialtyHover(skillCaption, field->text()))
        infoText->setText(*text);
}

}  // namespace traits
