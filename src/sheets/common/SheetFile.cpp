/*
 * Moves a character between a sheet window's controls and its XML document, and runs the save,
 * export and preview commands on the result. Controls are looked up by name at the moment of use,
 * so a wrong name surfaces as a std::logic_error at run time. Reading goes through branches, whose
 * callbacks hold the sheet (and for styled text the document) by reference; both must outlive the
 * walk that readCharacter starts. Saving works on finished text: it settles the target path,
 * writes, and only then updates the caller's path and modified flag. The portrait cache and the
 * chain of read scopes are plain statics without locks, so all of this belongs on the UI thread.
 */
#include "sheets/common/SheetFile.h"

#include "app/core/FileTypes.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "platform/HtmlViewer.h"
#include "platform/WindowRegistry.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Paths.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetWindow.h"
#include "windows/ShowPreviewWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTemporaryFile>
#include <QTextEdit>

#include <memory>
#include <stdexcept>
#include <utility>

namespace sheets::file {

namespace {

// The index enters the message only when one was asked for, so a wrong index can be told from a
// wrong name.
QWidget* require(const SheetWindow& sheet, const QString& name, int index = NoIndex)
{
    QWidget* control = sheet.control(name, index);
    if (!control)
        throw std::logic_error(("The sheet has no control " + name + (index == NoIndex ? QString() : QStringLiteral("(%1)").arg(index)))
                                   .toStdString());
    return control;
}

// The untyped lookup has already thrown for a missing control, so a null cast here means the
// control exists but is neither a T nor derived from it.
template <class T> T* require(const SheetWindow& sheet, const QString& name, int index = NoIndex)
{
    auto* control = qobject_cast<T*>(require(sheet, name, index));
    if (!control)
        throw std::logic_error(("The control " + name + " is not of the kind the character file expects").toStdString());
    return control;
}

}  // namespace

QString text(const SheetWindow& sheet, const QString& control, int index)
{
    QWidget* widget = require(sheet, control, index);
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    // An editable box can hold typed text while its index is -1, so the index alone does not show
    // that it is empty.
    if (auto* popup = qobject_cast<QComboBox*>(widget))
        return popup->currentIndex() < 0 && !popup->isEditable() ? QString() : popup->currentText();
    if (auto* styled = qobject_cast<QTextEdit*>(widget))
        return styled->toPlainText();
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        return area->toPlainText();
    throw std::logic_error(("The control " + control + " holds no text").toStdString());
}

// A combo box ends in the throw here, although text() reads one: its rows are chosen through
// popupBranch or comboBranch instead.
void setText(SheetWindow& sheet, const QString& control, int index, const QString& value)
{
    QWidget* widget = require(sheet, control, index);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        field->setText(value);
        // A text longer than its field shows its beginning, as the user wrote it.
        field->setCursorPosition(0);
    } else if (auto* styled = qobject_cast<QTextEdit*>(widget))
        styled->setPlainText(value);
    else if (auto* area = qobject_cast<QPlainTextEdit*>(widget))
        area->setPlainText(value);
    else
        throw std::logic_error(("The control " + control + " takes no text").toStdString());
}

// ---- Writing

void writeText(charfile::Writer& w, const SheetWindow& sheet, const QString& element, const QString& control)
{
    w.text(element, text(sheet, control));
}

void writeStyled(charfile::Writer& w, const SheetWindow& sheet, bool forHTML, const QString& element,
                 const QString& control)
{
    auto* field = require<QTextEdit>(sheet, control);
    if (forHTML) {
        w.styledLines(element, field->toPlainText());
        return;
    }
    // The conversion is handed the document and root rather than the writer, so the writer's
    // indent has to be asked for separately, and beforehand.
    w.styledIndent();
    Data::ConvertStyledTextToXML(Data::StyledText::fromDocument(*field->document()), w.document(), w.root(), element);
}

// Columns are matched by position: columns[c] names list column c, so the names must stand in the
// list box's own column order. tableBranch fills the list by the same rule, and a table reads back
// correctly only if both are given the same order.
void writeTable(charfile::Writer& w, const SheetWindow& sheet, const QString& element, const QString& rowName,
                const QString& control, const QStringList& columns)
{
    const auto* list = require<ListBox>(sheet, control);
    QList<QStringList> rows;
    rows.reserve(list->rowCount());
    for (int r = 0; r < list->rowCount(); ++r) {
        QStringList cells;
        cells.reserve(columns.size());
        for (int c = 0; c < columns.size(); ++c)
            cells.append(list->cell(r, c));
        rows.append(cells);
    }
    w.table(element, rowName, columns, rows);
}

void writePicture(charfile::Writer& w, const QImage& picture, bool forHTML)
{
    if (forHTML || picture.isNull())
        return;
    // Encoding a portrait costs most of a save; a portrait unchanged since the last save
    // (the same image data, so the same cache key) keeps its text.
    static qint64 lastKey = 0;
    // One cache serves all sheets. Saving two sheets with different portraits by turns encodes the
    // portrait each time, while saving one sheet repeatedly encodes it once.
    static QString lastText;
    // A null image has cache key 0, and null pictures have returned above, so the initial 0
    // matches no picture that gets here.
    if (picture.cacheKey() != lastKey) {
        // The text is replaced before the key. Should the encoding throw, the old key still
        // belongs to the old text and the next save tries again.
        lastText = Data::EncodePicture(picture);
        lastKey = picture.cacheKey();
    }
    w.picture(lastText);
}

// ---- Reading

charfile::Branch textBranch(SheetWindow& sheet, const QString& element, const QString& control)
{
    // The callback copies the control's name but refers to the sheet, so a branch must not be run
    // after its sheet is gone.
    return {element, charfile::Entry::Text, 0,
            [&sheet, control](const xml::XmlNode& e) { setText(sheet, control, NoIndex, e.firstChildValue()); }};
}

charfile::Branch popupBranch(SheetWindow& sheet, const QString& element, const QString& control)
{
    return {element, charfile::Entry::Text, 0, [&sheet, control](const xml::XmlNode& e) {
                auto* popup = require<QComboBox>(sheet, control);
                const QString wanted = e.firstChildValue();
                // The loop runs on after a match. With rows "Fire", "Air", "fire" and a wanted
                // text of "FIRE", found becomes 0 and then 2.
                int found = -1;
                for (int i = 0; i < popup->count(); ++i)
                    if (popup->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0)
                        found = i;
                // A value the loaded rules data does not list (a book switched off, an older
                // data set) is kept as an extra row of this sheet's popup, so a save writes it
                // back unchanged.
                if (found < 0 && !wanted.isEmpty()) {
                    // The row goes in at the end, so its index is the new count less one: a popup
                    // of five rows gets its sixth at index 5.
                    popup->addItem(wanted);
                    found = popup->count() - 1;
                }
                // An empty element that matches no row leaves found at -1, and the popup keeps its
                // present choice.
                if (found >= 0)
                    popup->setCurrentIndex(found);
            }};
}

charfile::Branch comboBranch(SheetWindow& sheet, const QString& element, const QString& control)
{
    return {element, charfile::Entry::Text, 0, [&sheet, control](const xml::XmlNode& e) {
                auto* combo = require<QComboBox>(sheet, control);
                const QString wanted = e.firstChildValue();
                int found = -1;
                for (int i = 0; i < combo->count(); ++i)
                    if (combo->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0)
                        found = i;
                // A listed value replaces whatever the box shows, but an unlisted one gives way to
                // text already there. If the box shows "A", a listed "B" is chosen, while an
                // unlisted "C" is dropped and "A" stays.
                if (found >= 0)
                    combo->setCurrentIndex(found);
                else if (combo->currentText().isEmpty() && !wanted.isEmpty()) {
                    combo->addItem(wanted);
                    combo->setCurrentIndex(combo->count() - 1);
                }
            }};
}

charfile::Branch styledBranch(SheetWindow& sheet, const xml::XmlDocument& doc, const QString& element,
                              const QString& control)
{
    // Every styled element of the name gathers the same runs, those of the whole document.
    // Once the field shows them, another such element would only show them again: a file
    // repeating the element thousands of times would take minutes to open.
    auto runsShown = std::make_shared<bool>(false);
    // Branches get copied, so the flag sits behind a shared_ptr: each copy of the callback then
    // sees the same value. The document is held by reference because the runs are searched for in
    // all of it, not just in the element at hand.
    return {element, charfile::Entry::Styled, 0, [&sheet, &doc, element, control, runsShown](const xml::XmlNode& e) {
                // Both conditions are needed. An element without the styled flag may bring plain
                // text of its own, so it is read even while runs are on display.
                if (*runsShown && charfile::readFlag(e.attribute(QStringLiteral("styled"))))
                    return;
                auto* field = require<QTextEdit>(sheet, control);
                const charfile::StyledContent content = charfile::readStyled(doc, e, element);
                // Content of any other kind changes neither the field nor the flag, so what the
                // field held before stays.
                if (content.kind == charfile::StyledContent::Runs) {
                    Data::StyledTextQuick(field, Data::ConvertXMLToStyledText(content.runs));
                    *runsShown = true;
                } else if (content.kind == charfile::StyledContent::Plain) {
                    // Plain text has now taken the place of the runs, so the flag drops. For
                    // elements that come as styled, plain, styled, the third is read in full again
                    // instead of being skipped.
                    field->setPlainText(content.text);
                    *runsShown = false;
                }
            }};
}

charfile::Branch plainThenStyledBranch(SheetWindow& sheet, const xml::XmlDocument& doc, const QString& element,
                                       const QString& control)
{
    charfile::Branch branch = styledBranch(sheet, doc, element, control);
    // The capture copies the old callback before the assignment replaces it, so the new one calls
    // the styled reader and not itself. The plain text must go in first, since the styled reader
    // overwrites it when it finds something to show.
    branch.read = [&sheet, control, styled = branch.read](const xml::XmlNode& e) {
        setText(sheet, control, NoIndex, e.firstChildValue());
        styled(e);
    };
    return branch;
}

charfile::Branch tableBranch(SheetWindow& sheet, const QString& element, const QString& control,
                             const QStringList& columns)
{
    // Shared by the copies of this branch, so the flag lasts over all elements of one read. Each
    // call of tableBranch makes a new one, so every table can report once.
    auto told = std::make_shared<bool>(false);
    return {element, charfile::Entry::List, 0, [&sheet, element, control, columns, told](const xml::XmlNode& e) {
                auto* list = require<ListBox>(sheet, control);
                for (const QStringList& cells : charfile::readTable(e, columns)) {
                    // The limit counts the rows already in the list, those of earlier elements
                    // included. With 990 rows there and 20 in this element, ten are added and the
                    // eleventh meets the limit.
                    if (list->rowCount() >= kMaxTableRows) {
                        // exchange sets the flag and returns its old value: the first row over the
                        // limit gets false and shows the message, later elements get true and end
                        // quietly.
                        if (!std::exchange(*told, true))
                            platform::MsgBox(tooManyRowsMessage(element));
                        return;
                    }
                    // value(0) gives an empty string for a row without cells, where cells[0] would
                    // be out of range. The row has to exist before setCell can fill its other
                    // columns.
                    const int row = list->addRow(cells.value(0));
                    for (int c = 1; c < cells.size(); ++c)
                        list->setCell(row, c, cells[c]);
                }
            }};
}

QImage readPicture(const xml::XmlNode& element)
{
    return Data::DecodePicture(charfile::decodePictureText(element.firstChildValue()));
}

namespace {
// The top of a stack of living scopes, linked through their outer pointers; null while there is
// none.
ReadScope* innermostScope = nullptr;
}

// outer takes the old top before the body replaces it. Scopes must end in the reverse order of
// their making, as local variables do: if an outer one ended first, the inner one's destructor
// would put back a pointer to a dead scope.
ReadScope::ReadScope(bool newCharacter) : newCharacter(newCharacter), outer(innermostScope) { innermostScope = this; }
ReadScope::~ReadScope() { innermostScope = outer; }
ReadScope* ReadScope::current() { return innermostScope; }
// The QPointer empties itself when the window is destroyed, so the caller never gets a dangling
// pointer.
SheetWindow* ReadScope::shown() const { return sheet.data(); }

SheetWindow* readCharacter(const ReadTarget& target, const xml::DocPtr& doc, const QList<charfile::Branch>& branches,
                           const QString& file)
{
    SheetWindow* sheet = target.sheet;
    if (!charfile::isCharacterDocument(doc->root(), branches)) {
        // Binding a sheet to such a file would let a save overwrite it with a character.
        platform::MsgBox(notACharacterFileMessage());
        *target.modified = false;
        // modified is cleared before close(), so that the prompt about unsaved changes has no
        // reason to hold the window open.
        sheet->close();
        return nullptr;
    }
    // Only XML errors are handled here. The std::logic_error of a missing or wrong control passes
    // on to the caller, since it points to a mistake in the branches and not in the file.
    try {
        charfile::walk(doc->root(), branches);
        if (target.drawAll)
            target.drawAll();
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        // A half-read character is closed rather than left open looking complete.
        *target.modified = false;
        sheet->close();
        return nullptr;
    }
    // Read after the walk, so the title shows the name just loaded. Every sheet read this way
    // needs a control called NameField that holds text.
    sheet->setWindowTitle(target.label + QStringLiteral(": ") + text(*sheet, QStringLiteral("NameField")));
    ReadScope* scope = ReadScope::current();
    if (scope && scope->newCharacter) {
        // The file is only the way in: binding to it would let Save write into the temporary folder.
        target.saveaspath->clear();
        *target.modified = true;
    } else {
        // The path is made absolute so that the binding does not depend on the current folder.
        // modified is cleared only now because filling the controls may itself have marked the
        // sheet as changed.
        const QFileInfo info(file);
        *target.saveaspath = info.absoluteFilePath();
        *target.modified = false;
        Data::AddRecentOpenItem(info.fileName(), info.absoluteFilePath());
    }
    sheet->show();
    // Recorded only on the successful path: after a failed read the scope's shown() does not
    // return the closed window.
    if (scope)
        scope->sheet = sheet;
    // setChecked emits toggled but not clicked, so the locking has to hang on toggled to take
    // effect here. A line that leaves pressLockDots true must have a button named LockButton, or
    // require throws.
    if (target.pressLockDots)
        require<QAbstractButton>(*sheet, QStringLiteral("LockButton"))->setChecked(true);
    return sheet;
}

// ---- Commands

bool askToSaveBeforeClosing(QWidget* parent, const QString& name, const std::function<bool()>& save)
{
    platform::CautionDialog question;
    // A name of nothing but blanks counts as no name; any other is shown exactly as it stands,
    // blanks included.
    const QString shownName = name.trimmed().isEmpty() ? QStringLiteral("Untitled") : name;
    question.message = QStringLiteral("Do you want to save changes to ") + shownName + QStringLiteral(" before closing?");
    question.explanation = QStringLiteral("If you don't save, your changes will be lost.");
    question.actionCaption = QStringLiteral("Save");
    question.alternateCaption = QStringLiteral("Don't Save");
    switch (platform::Dialogs::instance().caution(question, parent)) {
    case platform::CautionAnswer::Action:
        // The answer is turned round: save() returns true for a finished save, while this function
        // returns true to keep the window open.
        return !save();
    case platform::CautionAnswer::Alternate:
        return false;
    case platform::CautionAnswer::Cancel:
        return true;
    }
    return false;
}

QString askWhereToSave(QWidget* parent, platform::SaveDialog dialog, const QString& bound, const QWidget* self)
{
    // The dialog settings were passed by value, so setting the folder does not touch the caller's
    // copy.
    if (!bound.isEmpty())
        dialog.folder = QFileInfo(bound).absolutePath();
    const QString chosen = platform::askSaveFile(dialog, parent);
    if (chosen.isEmpty())
        return {};
    // A window passes itself as self so that it can save over its own file. saveHtml passes
    // nullptr, which makes the window's own character file count as taken too.
    if (platform::WindowRegistry::instance().windowBoundTo(chosen, self)) {
        platform::MsgBox(QStringLiteral("\"") + QFileInfo(chosen).fileName() +
                             QStringLiteral("\" is already open in a window. Nothing was saved: choose another name, "
                                            "or close that window first."),
                         parent);
        return {};
    }
    return chosen;
}

bool saveDocument(QWidget* window, const QByteArray& text, const platform::SaveDialog& dialog, bool askForFile,
                  QString& saveaspath, bool& modified, const QString& problemMessage)
{
    // Work goes on with a copy of the path. saveaspath and modified refer to the window's own
    // state, and a cancelled dialog or a failed write must leave both as they were.
    QString target = saveaspath;
    if (askForFile || target.isEmpty()) {
        target = askWhereToSave(window, dialog, saveaspath, window);
        if (target.isEmpty())
            return false;
    }
    const platform::WriteResult written = platform::writeFile(target, text);
    if (!written) {
        platform::MsgBox(written.failureMessage(problemMessage), window);
        return false;
    }
    saveaspath = QFileInfo(target).absoluteFilePath();
    modified = false;
    return true;
}

bool saveCharacter(QWidget* parent, const xml::DocPtr& document, const QString& dialogFilter,
                   const QString& characterName, bool askForFile, QString& saveaspath, bool& modified,
                   const QString& problemMessage)
{
    if (!document) {
        platform::MsgBox(problemMessage, parent);
        return false;
    }
    // The text is taken before any dialog: what is written is the sheet as it stood.
    const QByteArray text = charfile::documentText(*document) + '\n';
    // The folder is left empty here; askWhereToSave fills it in when the sheet already has a file.
    const platform::SaveDialog dialog{.title = QStringLiteral("Save Character"),
                                      .proposedName = charfile::defaultFileName(characterName, QStringLiteral(".xml")),
                                      .filter = dialogFilter,
                                      .defaultSuffix = QStringLiteral("xml"),
                                      .folder = {}};
    // A cancelled dialog and a failed write both end here. The failure has already been reported,
    // and the recent items stay unchanged.
    if (!saveDocument(parent, text, dialog, askForFile, saveaspath, modified, problemMessage))
        return false;
    // Recording the recent item reports its own trouble; the character is saved either way.
    Data::AddRecentOpenItem(QFileInfo(saveaspath).fileName(), saveaspath);
    return true;
}

void saveHtml(QWidget* parent, const xml::DocPtr& exportForm, const QString& characterName, const QString& bound)
{
    if (!exportForm)
        return;
    // The stylesheet is settled before the dialog opens, so the user is not asked for a place to
    // keep a page that has no stylesheet to make it.
    const QString stylesheet = charfile::stylesheetForType(exportForm->first(QStringLiteral("/wod_ulm")).attribute(QStringLiteral("type")));
    if (stylesheet.isEmpty())
        return;
    const FileType& page = FileTypes::HTMLPage();
    // A page written over a character file would lose it, the window's own included.
    const QString target = askWhereToSave(parent,
                                          {.title = QStringLiteral("Save as HTML"),
                                           .proposedName = charfile::defaultFileName(characterName, QStringLiteral(".html")),
                                           .filter = page.dialogFilter(),
                                           .defaultSuffix = page.defaultSuffix(),
                                           .folder = {}},
                                          bound, nullptr);
    if (target.isEmpty())
        return;
    // An empty result returns before anything is written, so a page that already stands at the
    // chosen place is kept.
    const QString html = Data::RunTransform(stylesheet, exportForm);
    if (html.isEmpty())
        return;
    const platform::WriteResult written = platform::writeFile(target, html.toUtf8() + '\n');
    if (!written)
        platform::MsgBox(
            written.failureMessage(QStringLiteral("The HTML page could not be saved at %1. Please try again.")
                                       .arg(QDir::toNativeSeparators(target))),
            parent);
}

void previewHtml(const xml::DocPtr& exportForm)
{
    if (!exportForm)
        return;
    const QString stylesheet = charfile::stylesheetForType(exportForm->first(QStringLiteral("/wod_ulm")).attribute(QStringLiteral("type")));
    if (stylesheet.isEmpty())
        return;
    const QString html = Data::RunTransform(stylesheet, exportForm);
    if (html.isEmpty())
        return;
    // The page is written before its window is made: a page that cannot be prepared leaves
    // the message alone on screen, not an empty window behind it.
    auto page = std::make_unique<QTemporaryFile>(QDir(platform::paths::tempFolder()).filePath(QStringLiteral("preview-XXXXXX.html")));
    // When open() fails, writeAll is not called and this stays empty; the message then takes the
    // cause from the file object itself.
    QString error;
    if (!page->open() || !platform::writeAll(*page, html.toUtf8() + '\n', &error)) {
        platform::MsgBox(platform::withCause(QStringLiteral("The preview could not be prepared:"),
                                             error.isEmpty() ? page->errorString() : error));
        return;
    }
    auto* window = new ShowPreviewWindow;
    // The page lives as long as its window: the file is removed when the window goes.
    QTemporaryFile* shown = page.release();
    // Ownership passes from the unique_ptr to the window, so exactly one of them deletes the file
    // object. Before the release, each early return removed the page through the unique_ptr.
    shown->setParent(window);
    window->Show();
    window->HTMLViewer1->LoadPage(shown->fileName());
}

}  // namespace sheets::file
