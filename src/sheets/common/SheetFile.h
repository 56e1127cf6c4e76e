#pragma once

// The character-file frame at work on a sheet window: writing its controls into a
// character document, the reader branches that fill them back, and the file commands
// every sheet shares (save, save as, HTML export, preview). Controls are found by name
// (and index), so a sheet names only which element goes with which control.

#include "platform/Dialogs.h"
#include "sheets/common/ControlSpec.h"
#include "sheets/common/core/CharacterFile.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace sheets {

class SheetWindow;

namespace file {

// ---- Controls by name. A control the sheet does not have is a programming error and
// throws std::logic_error.

// The text a control holds: a text field's text, a popup's chosen row (empty when none), an
// editable combo box's text (chosen or typed), a styled field's or a text area's plain text.
QString text(const SheetWindow& sheet, const QString& control, int index = NoIndex);
// Sets a text field's text (or a styled field's or a text area's, as plain text).
void setText(SheetWindow& sheet, const QString& control, int index, const QString& value);

// ---- Writing

// A plain text element of the root holding the control's text (see text()).
void writeText(charfile::Writer& w, const SheetWindow& sheet, const QString& element, const QString& control);
// A styled element: the file form keeps the style runs, the export form one `p` per line.
void writeStyled(charfile::Writer& w, const SheetWindow& sheet, bool forHTML, const QString& element,
                 const QString& control);
// A weapon or armor table from a list box, one row element per row.
void writeTable(charfile::Writer& w, const SheetWindow& sheet, const QString& element, const QString& rowName,
                const QString& control, const QStringList& columns);
// The portrait: only in the file form and only when there is one.
void writePicture(charfile::Writer& w, const QImage& picture, bool forHTML);

// ---- Reading: branches of a reader's walk

// A plain text element into a text field.
charfile::Branch textBranch(SheetWindow& sheet, const QString& element, const QString& control);
// The popup row whose text equals the element's (ignoring case; the last such row wins).
// A value no row holds is added as a row of its own and chosen, so it is written back as read.
charfile::Branch popupBranch(SheetWindow& sheet, const QString& element, const QString& control);
// An editable combo box's row whose text equals the element's, as popupBranch. A value no
// row holds becomes a last row, chosen, only while the box shows no text: what it shows
// (a row chosen or a value read before) stays.
charfile::Branch comboBranch(SheetWindow& sheet, const QString& element, const QString& control);
// A styled element: its runs, gathered from the whole document, or its plain text.
charfile::Branch styledBranch(SheetWindow& sheet, const xml::XmlDocument& doc, const QString& element,
                              const QString& control);
// A styled element read as plain text first, then as styled text: when its runs are
// nowhere to be found the field keeps the first child's text.
charfile::Branch plainThenStyledBranch(SheetWindow& sheet, const xml::XmlDocument& doc, const QString& element,
                                       const QString& control);
// Table rows appended to a list box, at most kMaxTableRows in all: a file asking for more
// gets that many and the message below, once per read.
inline constexpr int kMaxTableRows = 1000;
inline QString tooManyRowsMessage(const QString& element)
{
    return QStringLiteral("The character file holds more than %1 rows in \"%2\". Only the first %1 were read.")
        .arg(kMaxTableRows)
        .arg(element);
}
charfile::Branch tableBranch(SheetWindow& sheet, const QString& element, const QString& control,
                             const QStringList& columns);

// The portrait's text as a picture: a null picture when the text holds none.
QImage readPicture(const xml::XmlNode& element);

// What a reader does with a new sheet window of its line.
struct ReadTarget {
    SheetWindow* sheet;
    QString label;          // the line's title label: "Mortal", "Vampire"...
    QString* saveaspath;    // the sheet's bookkeeping
    bool* modified;
    std::function<void()> drawAll;  // redraws every row and track after the walk
    bool pressLockDots = true;      // false for a line without a "Lock Dots" button
};
inline const QString& notACharacterFileMessage()
{
    static const QString text = QStringLiteral("This file is not a character file.");
    return text;
}

// A document that is no character file (see charfile::isCharacterDocument) fills nothing:
// the message above is shown, the new window is closed unbound and nullptr is returned.
// Otherwise walks the document's root into the sheet, draws it, titles it "<label>: <name>", binds
// it to the file, clears `modified`, records the recent item, shows it and presses its
// "Lock Dots" (when the line has one). An XML error stops the read: its message is shown and the half-filled
// window is closed. Returns the shown sheet, or nullptr after a failed read.
SheetWindow* readCharacter(const ReadTarget& target, const xml::DocPtr& doc, const QList<charfile::Branch>& branches,
                           const QString& file);

// While one lives, readCharacter records the sheet it shows and, for a new character (the
// wizard's file in the temporary folder), leaves it bound to no file, modified and out of the
// recent items, so that its first Save asks where to keep it. Reads run on the UI thread,
// one at a time; an inner scope hides an outer one until it ends.
class ReadScope {
public:
    explicit ReadScope(bool newCharacter);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    static ReadScope* current();
    const bool newCharacter;
    SheetWindow* shown() const;  // nullptr when none, or when it is gone again

private:
    friend SheetWindow* readCharacter(const ReadTarget&, const xml::DocPtr&, const QList<charfile::Branch>&,
                                      const QString&);
    QPointer<SheetWindow> sheet;
    ReadScope* outer;
};

// ---- Commands

// The close prompt of a window with unsaved changes, naming what it holds. "Save" runs save
// and lets the window close only when that returns true (a cancelled dialog or a failed write
// keeps it, and stops a quit); "Don't Save" lets it close; Cancel keeps it. True keeps the
// window open. A window with no name is "Untitled" in the question.
bool askToSaveBeforeClosing(QWidget* parent, const QString& name, const std::function<bool()>& save);

// The failure message most lines show for both Save and Save As.
inline const QString& saveProblemMessage()
{
    static const QString text = QStringLiteral("There was a problem saving the character. Please try again.");
    return text;
}

// The file a window's document goes to, chosen in the save dialog. The dialog starts in the
// folder of the window's own file (`bound`), else in the last folder used, and adds the
// type's extension to a bare name before it asks about replacing a file, so the answer is
// the very file to write. Empty when cancelled, and when an open window other than `self`
// is bound to the chosen file: writing it would lose that window's work, or have it lost
// by that window's next save, so a message names the file and nothing is written.
QString askWhereToSave(QWidget* parent, platform::SaveDialog dialog, const QString& bound, const QWidget* self);

// Saves a window's document text. Asks for a file (see askWhereToSave) when askForFile is
// set or the window is bound to none; a cancelled dialog ends silently. The file is replaced
// only once the new one is complete. On success the window is bound to the file and no
// longer modified; true is returned. A failed write shows problemMessage (and, for a file
// written in place, whether the old one was restored) and changes nothing.
bool saveDocument(QWidget* window, const QByteArray& text, const platform::SaveDialog& dialog, bool askForFile,
                  QString& saveaspath, bool& modified, const QString& problemMessage);

// Saves a character document as the sheet's file (saveDocument, offering the character's
// name); a saved file becomes the newest recent item. No document shows problemMessage (the
// line's wording for Save or Save As). dialogFilter is the save dialog's filter for the
// line's file type.
bool saveCharacter(QWidget* parent, const xml::DocPtr& document, const QString& dialogFilter,
                   const QString& characterName, bool askForFile, QString& saveaspath, bool& modified,
                   const QString& problemMessage);

// Saves the export form as an HTML page where the user chooses (see askWhereToSave; no
// open window may be bound to it). The page is written only when the line's stylesheet
// produced it.
void saveHtml(QWidget* parent, const xml::DocPtr& exportForm, const QString& characterName, const QString& bound);
// Shows the export form in a new preview window, from a private temporary page that goes
// when the window closes. No window opens when the stylesheet produced nothing.
void previewHtml(const xml::DocPtr& exportForm);

}  // namespace file
}  // namespace sheets
