#pragma once

#include "app/MenuHandler.h"

#include <QLabel>
#include <QMainWindow>

// A label whose text may separate its lines with carriage returns, as the sheets' texts do.
class StartingPtsText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text);
    QString text() const { return original; }

signals:
    void textReplaced();

private:
    QString original;
};

// One game line's character-creation summary. The sheet in front titles it, fills
// StaticText1 and shows it; File > Close only hides it.
class StartingPtsWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
public:
    static StartingPtsWindow* instance();  // shown or hidden; created when none exists
    static StartingPtsWindow* existing();

    StartingPtsText* StaticText1 = nullptr;

    void Event_EnableMenuItems() override;
    bool FileClose_Action();

protected:
    // A closed window is gone for the accessor at once, before Qt deletes it.
    void closeEvent(QCloseEvent* event) override;

private:
    StartingPtsWindow();
    void AddMenuHandlers();
    void fitToText();
};
