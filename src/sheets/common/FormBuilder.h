#pragma once

// The one builder of every form window's form (the sheets, the creation wizard). For each row, in order: create the control of its
// kind, register it under its name (and index), apply its settings, then connect the events
// listed for its name. Settings always precede events, so building runs no handler.

#include "sheets/common/ControlSpec.h"

#include <vector>

class QWidget;
class QTextEdit;

namespace sheets {

class Anchors;
class FormWindow;

class FormBuilder {
public:
    FormBuilder(FormWindow& window, Anchors& anchors);

    void build(const ControlSpec* first, const ControlSpec* last, const std::vector<EventSpec>& events);

    // The one place that makes multi-line styled text fields.
    static QTextEdit* createStyledField(QWidget* parent);
    // Application pictures by resource name (the canvases' backdrops).
    static QImage picture(const QString& name);

private:
    QWidget* create(const ControlSpec& spec);
    void applySettings(QWidget* control, const ControlSpec& spec);
    void connectEvent(QWidget* control, int index, const EventSpec& event);
    void forwardContextMenus();
    void placeOnPage(QWidget* control, const ControlSpec& spec);
    void joinRadioGroup(QWidget* control, const ControlSpec& spec);

    FormWindow& window;
    Anchors& anchors;
};

}  // namespace sheets
