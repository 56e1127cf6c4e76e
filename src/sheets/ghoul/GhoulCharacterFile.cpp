// The Ghoul character file: GhoulSheetWindow::ExportXML writes it, App::LoadGhoul reads it.
// The common sequence of the mortal-design files with the Ghoul's regnant, clan and covenant
// after the vice, its vitae after health, and `history` before `notes`.

#include "sheets/ghoul/GhoulSheetWindow.h"

#include "app/App.h"
#include "sheets/common/MortalDesignFile.h"

namespace {

using sheets::file::ElementKind;
using sheets::file::FileElement;

// The file carries every box of the pool, whatever the Stamina the sheet shows.
constexpr int kVitaeBoxes = 100;

FileElement vitae(GhoulSheetWindow& sheet)
{
    return FileElement(
        QStringLiteral("vitae"),
        [&sheet](charfile::Writer& w, bool) {
            charfile::writePool(w, QStringLiteral("vitae"), QStringLiteral("vitaespent"), sheet.chVitaeSpent, kVitaeBoxes);
        },
        [&sheet](const xml::XmlDocument&) {
            return charfile::Branch{QStringLiteral("vitae"), charfile::Entry::Rows, kVitaeBoxes,
                                    [&sheet](const xml::XmlNode& e) { charfile::readPool(e, sheet.chVitaeSpent, kVitaeBoxes); }};
        });
}

sheets::file::MortalDesignFile ghoulFile(GhoulSheetWindow& sheet)
{
    sheets::file::MortalDesignFile f;
    f.type = QStringLiteral("Ghoul");
    f.traits = &sheet.traitEditor;
    f.powers = sheet.chPowers;
    f.afterVice = {
        {QStringLiteral("regnant"), QStringLiteral("RegnantField")},
        {QStringLiteral("clan"), QStringLiteral("ClanPopup"), ElementKind::Popup},
        {QStringLiteral("covenant"), QStringLiteral("CovenantCombo"), ElementKind::Combo},
    };
    f.beforeWillpower = {vitae(sheet)};
    f.historyBeforeNotes = true;
    f.historyAndNotesPlainFirst = true;
    return f;
}

}  // namespace

xml::DocPtr GhoulSheetWindow::ExportXML(bool forHTML)
{
    return sheets::file::exportMortalDesign(*this, ghoulFile(*this), forHTML);
}

void App::LoadGhoul(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new GhoulSheetWindow;
    sheets::file::readMortalDesign(*sheet, ghoulFile(*sheet), doc, file, [sheet] { sheet->DrawVitae(); });
}
