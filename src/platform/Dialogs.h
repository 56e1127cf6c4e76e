#pragma once

// Every message box, caution question, file dialog and colour picker goes through here,
// so tests can script the answers and nothing ever blocks on a dialog in a test.

#include <QColor>
#include <QString>

#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace platform {

// A caution dialog with up to three buttons: the default action, an alternate and cancel.
struct CautionDialog {
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK");
    QString alternateCaption;  // empty: no alternate button
    QString cancelCaption = QStringLiteral("Cancel");  // empty: no cancel button
};

enum class CautionAnswer { Action, Alternate, Cancel };

// A save dialog. The dialog gives a name typed without one of the filter's extensions the
// default suffix before it asks about replacing a file ("Dr. Who" -> "Dr. Who.xml"), so its
// question always covers the file that will be written.
struct SaveDialog {
    QString title;
    QString proposedName;  // a file name without folder
    QString filter;        // Qt's "Name (*.ext)" form
    QString defaultSuffix; // "xml", without the dot
    QString folder;        // where the dialog starts; empty: the dialog's own choice
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A message box with one OK button. Outside text is shown as plain text.
    virtual void message(const QString& text, QWidget* parent = nullptr) = 0;
    virtual CautionAnswer caution(const CautionDialog& dialog, QWidget* parent = nullptr) = 0;
    // A warning that asks Yes or No, No being the default and the Escape answer; true for Yes.
    // The title and the question are shown as plain text.
    virtual bool askYesNo(const QString& title, const QString& question, QWidget* parent = nullptr) = 0;
    // File dialogs answer an empty path when cancelled. filter is in Qt's "Name (*.ext)" form.
    virtual QString openFile(const QString& title, const QString& filter, QWidget* parent = nullptr) = 0;
    virtual QString saveFile(const SaveDialog& dialog, QWidget* parent = nullptr) = 0;
    // The colour picker, with its prompt as the title.
    virtual std::optional<QColor> pickColor(const QColor& initial, QWidget* parent = nullptr,
                                            const QString& title = {}) = 0;

    static Dialogs& instance();
    // Replaces the dialogs in use (tests install a scripted double); returns the previous one.
    static std::unique_ptr<Dialogs> install(std::unique_ptr<Dialogs> dialogs);
};

// The message box every subsystem uses. It first hides the wait indicator: a message means
// the work behind "Please Wait" stopped for the user, and the two side by side read as if
// that work still went on. Whoever showed the indicator shows it again for its next work.
void MsgBox(const QString& text, QWidget* parent = nullptr);

// The one window that says "Please Wait" while work holds the event loop; nullptr for none.
// Not owned here; forgotten when it is deleted.
void setWaitIndicator(QWidget* window);

// The file dialogs as the windows ask them: a save dialog given no folder starts in the folder
// of the last file dialog the user confirmed in this session, and each confirmed dialog's
// folder is remembered for the next.
QString askSaveFile(SaveDialog dialog, QWidget* parent = nullptr);
QString askOpenFile(const QString& title, const QString& filter, QWidget* parent = nullptr);

// The dialogs QtDialogs shows, configured and not yet shown. The caution box's buttons carry
// AcceptRole (the action), DestructiveRole (the alternate) and RejectRole (cancel).
std::unique_ptr<QFileDialog> makeSaveDialog(const SaveDialog& dialog, QWidget* parent = nullptr);
std::unique_ptr<QFileDialog> makeOpenDialog(const QString& title, const QString& filter, QWidget* parent = nullptr);
std::unique_ptr<QMessageBox> makeCautionBox(const CautionDialog& dialog, QWidget* parent = nullptr);

}  // namespace platform
