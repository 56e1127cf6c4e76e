#pragma once

// Every styled free-text area of the sheets. Besides the text area itself it answers the
// Format menu (bold, italic, underline, bigger, smaller, colours, fonts) while it has the
// keyboard focus.

#include "data/core/StyledText.h"

#include <QTextEdit>

#include <functional>

class EditStyledField : public QTextEdit {
    Q_OBJECT
public:
    explicit EditStyledField(QWidget* parent = nullptr);

    // The field's text as style runs (what the character-file writers store).
    Data::StyledText styledText() const;

    // Format actions; each works on the selection and returns false.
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
