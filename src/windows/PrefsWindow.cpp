/*
 * Shows four lists of optional books with check boxes and turns the ticks into a new preferences
 * document. The constructor builds the controls and then fills the lists from the rules data and
 * the current preferences. Both filling and exporting go through lines(), which ties each list to
 * its entry in Data::BookLines(). Saving builds the document, writes it and then replaces the one
 * in memory, in that order, so the shared Data::prefsdata does not run ahead of the file.
 */
#include "windows/PrefsWindow.h"

#include "app/MenuBar1.h"
#include "data/LoadingWindow.h"
#include "data/core/Data.h"
#include "data/core/Preferences.h"
#include "platform/Dialogs.h"
#include "windows/FormKit.h"
#include "windows/core/PrefsFile.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<PrefsWindow>& theWindow()
{
    static QPointer<PrefsWindow> one;
    return one;
}

}  // namespace

PrefsWindow* PrefsWindow::instance()
{
    if (!theWindow())
        theWindow() = new PrefsWindow;
    return theWindow();
}

PrefsWindow* PrefsWindow::existing() { return theWindow(); }

PrefsWindow::PrefsWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // Needs the lists made by CreateControls(). It runs once for each window object, not each time
    // the window is shown.
    Event_Open();
    // The application's menu commands keep their keys while this window is in front.
    MenuBar1::instance().addShortcutsTo(this);
}

void PrefsWindow::Layout()
{
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(447, 500);
}

void PrefsWindow::CreateControls()
{
    const QFont font = formkit::arial(12);
    const char* captions[] = {"WoD Core Options", "Vampire Options", "Werewolf Options", "Mage Options"};
    const char* listNames[] = {"WoDListBox", "VampireListBox", "WerewolfListBox", "MageListBox"};
    QListWidget** lists[] = {&WoDListBox, &VampireListBox, &WerewolfListBox, &MageListBox};
    for (int i = 0; i < 4; ++i) {
        // The tops come out at 14, 126, 238 and 350: lists 100 pixels high with 12 between them.
        const int top = 14 + 112 * i;
        auto* label = new QLabel(QString::fromUtf8(captions[i]), this);
        label->setObjectName(QStringLiteral("Label"));
        label->setGeometry(20, top, 140, 20);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(font);
        Label.append(label);
        auto* list = new QListWidget(this);
        list->setObjectName(QString::fromUtf8(listNames[i]));
        list->setGeometry(172, top, 255, 100);
        list->setFont(font);
        *lists[i] = list;
    }
    auto button = [&](const char* name, const char* caption, QRect geometry, void (PrefsWindow::*action)()) {
        return formkit::pushButton(this, this, name, caption, geometry, font, action);
    };
    SaveButton = button("SaveButton", "Save", {347, 462, 80, 20}, &PrefsWindow::SaveButton_Action);
    SaveButton->setDefault(true);
    CancelButton = button("CancelButton", "Cancel", {255, 462, 80, 20}, &PrefsWindow::CancelButton_Action);
}

// Pairs lists and books by position, so Data::BookLines() must hold at least four entries, in the
// order core, Vampire, Werewolf, Mage.
QList<PrefsWindow::Line> PrefsWindow::lines() const
{
    const QList<Data::BookLine>& books = Data::BookLines();
    return {{WoDListBox, books[0]}, {VampireListBox, books[1]}, {WerewolfListBox, books[2]}, {MageListBox, books[3]}};
}

// Return presses "Save", Escape "Cancel".
void PrefsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        SaveButton->click();
    else if (event->key() == Qt::Key_Escape)
        CancelButton->click();
    else
        QWidget::keyPressEvent(event);
}

// Works in two passes: first an unticked row for each option, then the ticks, looked up in the
// current preferences by the row's text. Setting Qt::Unchecked in the first pass is what gives a
// row its check box. Clearing the list keeps a repeated call from doubling the rows. An XML error
// ends the filling with a message.
void PrefsWindow::Event_Open()
{
    try {
        for (const Line& line : lines()) {
            line.list->clear();
            for (const xml::XmlNode& option : Data::LineOptions(Data::booksdata, line.books)) {
                auto* row = new QListWidgetItem(option.attribute(QStringLiteral("name")), line.list);
                row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
                row->setCheckState(Qt::Unchecked);
            }
        }
        for (const Line& line : lines()) {
            for (int i = 0; i < line.list->count(); ++i) {
                QListWidgetItem* row = line.list->item(i);
                const bool used = Data::BookInUse(Data::prefsdata, line.books.prefsElement, row->text());
                row->setCheckState(used ? Qt::Checked : Qt::Unchecked);
            }
        }
    } catch (const xml::XmlException& error) {
        platform::MsgBox(error.displayText(), this);
    }
}

// Unticked books are passed on too, marked false. Data::prefsdata is an input here; replacing it
// is left to SavePrefs().
xml::DocPtr PrefsWindow::PrefsXmlExport()
{
    QList<prefsfile::LineBooks> choices;
    for (const Line& line : lines()) {
        prefsfile::LineBooks books{line.books.prefsElement, {}};
        for (int i = 0; i < line.list->count(); ++i) {
            const QListWidgetItem* row = line.list->item(i);
            books.books.append({row->text(), row->checkState() == Qt::Checked});
        }
        choices.append(books);
    }
    return prefsfile::BuildDocument(choices, Data::prefsdata);
}

// Data::prefsdata takes the new document after the write has succeeded. A failed write, or an XML
// error while the document is built, therefore leaves the old choices in memory and returns false.
bool PrefsWindow::SavePrefs()
{
    try {
        const xml::DocPtr prefs = PrefsXmlExport();
        const QString path = Data::PreferencesFilePath();
        const platform::WriteResult written = prefsfile::Write(prefs, path);
        if (!written) {
            platform::MsgBox(
                written.failureMessage(QStringLiteral("The preferences file is invalid. \"%1\" could not be written:")
                                           .arg(QDir::toNativeSeparators(path))),
                this);
            return false;
        }
        Data::prefsdata = prefs;
        Data::PreferencesFileRewritten();
        return true;
    } catch (const xml::XmlException& error) {
        platform::MsgBox(error.displayText(), this);
        return false;
    }
}

void PrefsWindow::SaveButton_Action()
{
    // Loading the rules again only makes sense once the new choices are on disk; after a
    // failed write the window stays up so the user can try again or cancel.
    if (!SavePrefs())
        return;
    LoadingWindow::instance();
    // Hidden and not closed, so the window object lives on with the ticks just saved.
    hide();
}

// Closing destroys the window through WA_DeleteOnClose, and unsaved ticks exist nowhere but in its
// lists. The next instance() fills new ones from Data::prefsdata.
void PrefsWindow::CancelButton_Action() { close(); }
