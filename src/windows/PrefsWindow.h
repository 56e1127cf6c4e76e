#pragma once

// The preferences: which optional sourcebooks are used for the core rules and the
// Vampire, Werewolf and Mage lines. Save writes the preferences file and loads all rules
// data again; Cancel forgets unsaved ticks. One instance, reached through instance().

#include "data/core/Preferences.h"
#include "platform/core/Xml.h"

#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

class PrefsWindow : public QWidget {
    Q_OBJECT
public:
    // The preferences window, created (its lists filled, not shown) when none exists.
    static PrefsWindow* instance();
    static PrefsWindow* existing();

    QList<QLabel*> Label;  // the control array Label(0..3)
    QListWidget* WoDListBox = nullptr;
    QListWidget* VampireListBox = nullptr;
    QListWidget* WerewolfListBox = nullptr;
    QListWidget* MageListBox = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void SaveButton_Action();
    void CancelButton_Action();
    void Event_Open();
    // Writes the choices to the preferences file; false (after a message) when that failed,
    // in which case the preferences stay as they were.
    bool SavePrefs();
    // A new preferences document: the four lines' choices, and the recent files kept so far.
    xml::DocPtr PrefsXmlExport();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PrefsWindow();
    void Layout();
    void CreateControls();

    struct Line {
        QListWidget* list;
        Data::BookLine books;
    };
    QList<Line> lines() const;
};
