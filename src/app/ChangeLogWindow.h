#pragma once

#include "app/MenuHandler.h"

#include <QMainWindow>

class QTextEdit;

// The release notes from ulmdata/ChangeLog.txt, read once per opening and shown read-only.
// File > Close closes it; the next opening reads the file afresh.
class ChangeLogWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
public:
    static ChangeLogWindow* instance();  // created (and filled) when none exists
    static ChangeLogWindow* existing();

    QTextEdit* EditField1 = nullptr;

    void Event_Open();
    void Event_EnableMenuItems() override;
    bool FileClose_Action();

protected:
    // A closed window is gone for the accessor at once, before Qt deletes it.
    void closeEvent(QCloseEvent* event) override;

private:
    ChangeLogWindow();
    void AddMenuHandlers();
};
