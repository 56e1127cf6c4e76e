#pragma once

// The character file of the sheets laid out after the mortal one (mortal, Ghoul,
// Skinchanger): one element sequence that the writer walks in order and the reader walks by
// name, with insertion points where a line puts its own elements. A line names its type,
// its power ratings and what it adds:
//
//     sheets::file::MortalDesignFile f{QStringLiteral("Ghoul"), &traitEditor, chPowers};
//     f.afterVice = {{"regnant", "RegnantField"}, {"clan", "ClanPopup", ElementKind::Popup}, ...};
//     f.beforeWillpower = {vitaeSection};
//     return sheets::file::exportMortalDesign(*this, f, forHTML);

#include "sheets/common/SheetFile.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>
#include <utility>

namespace sheets {

class CharacterSheet;
class TraitEditor;

namespace file {

// How one element of a file table goes to and from the sheet.
enum class ElementKind {
    Text,             // a text field's text; read back into the field
    Popup,            // the chosen row's text; read by choosing the row (popupBranch)
    Combo,            // an editable combo box's text; read by comboBranch
    Styled,           // a styled field: runs in the file, one `p` per line in the export form
    PlainThenStyled,  // the same, read as plain text first (plainThenStyledBranch)
    Section,          // written and read by its own functions
};

struct FileElement {
    using Write = std::function<void(charfile::Writer& w, bool forHTML)>;
    using Read = std::function<charfile::Branch(const xml::XmlDocument& doc)>;

    FileElement(QString name, QString control, ElementKind kind = ElementKind::Text)
        : name(std::move(name)), control(std::move(control)), kind(kind)
    {
    }
    // A section: written and read by its own functions.
    FileElement(QString name, Write write, Read read)
        : name(std::move(name)), kind(ElementKind::Section), write(std::move(write)), read(std::move(read))
    {
    }

    QString name;
    QString control;  // the control of every kind but Section
    ElementKind kind = ElementKind::Text;
    Write write;  // Section
    Read read;    // Section
};

// Appends the elements in table order.
void writeElements(charfile::Writer& w, const SheetWindow& sheet, bool forHTML, const QList<FileElement>& elements);
// The reader's branches for the elements.
QList<charfile::Branch> elementBranches(SheetWindow& sheet, const xml::XmlDocument& doc,
                                        const QList<FileElement>& elements);

// What a line of the mortal design makes of the common sequence.
struct MortalDesignFile {
    QString type;                     // the root's type: "WoD", "Ghoul", "Skinchanger"
    TraitEditor* traits = nullptr;    // the sheet's ratings and tracks (its TraitLine), its portrait
    std::span<int> powers;            // the ratings of the "PowerField" rows
    QList<FileElement> afterVice;         // the line's identity: regnant, clan, covenant...
    QList<FileElement> beforeWillpower;   // a pool after health: vitae...
    QList<FileElement> afterWillpower;    // a pool after willpower: essence...
    bool historyBeforeNotes = false;      // the mortal file has `notes` first
    // `history` and `notes` take the element's plain value before the styled rule.
    bool historyAndNotesPlainFirst = false;
};

// Every element of the line's file, in file order, on the line's sheet.
QList<FileElement> mortalDesignElements(SheetWindow& sheet, const MortalDesignFile& line);

// The line's document (see CharacterSheet::ExportXML): an XML error is shown and gives nullptr.
xml::DocPtr exportMortalDesign(CharacterSheet& sheet, const MortalDesignFile& line, bool forHTML);

// Fills a new sheet of the line from a document (see readCharacter): after the walk every
// row and track is drawn, then `drawMore` (the line's own pools).
SheetWindow* readMortalDesign(CharacterSheet& sheet, const MortalDesignFile& line, const xml::DocPtr& doc,
                              const QString& file, const std::function<void()>& drawMore = {});

}  // namespace file
}  // namespace sheets
