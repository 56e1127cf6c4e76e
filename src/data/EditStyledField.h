#pragma once

// Every styled free-text area of the sheets. Besides the text area itself it answers the
// Format menu (bold, italic, underline, bigger, smaller, colours, fonts) while it has the
// keyboard focus.

#include "app/MenuHandler.h"
#include "data/core/StyledText.h"
#include "platform/TextEdits.h"

#include <functional>

class EditStyledField : public platform::TextEdit, public MenuHandler {
    Q_OBJECT
public:
    explicit EditStyledField(QWidget* parent = nullptr);

    // While it has the focus: every Format item and the Fonts submenu, whatever is selected.
    void Event_EnableMenuItems() override;

    // The field's text as style runs (what the character-file writers store).
    Data::StyledText styledText() const;

    // Format actions; each works on the selection and returns false. FontName_Action takes
    // the font named by the caption of that member of the Fonts submenu.
    bool FormatBold_Action();
    bool FormatItalic_Action();
    bool FormatUnderline_Action();
    bool FormatBigger_Action();
    bool FormatSmaller_Action();
    bool FormatShowColors_Action();
    bool FontName_Action(int index);

    // The selection's text size in points: its explicit size, else the field's own.
    int selectionTextSize() const;
    void setSelectionFont(const QString& family);

private:
    bool selectionAll(const std::function<bool(const QTextCharFormat&)>& test) const;
    void changeSelection(const std::function<void(QTextCharFormat&)>& change);
    void setSelectionTextSize(int points);
};
