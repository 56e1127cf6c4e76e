// The mortal character file: WodSheetWindow::ExportXML writes it, App::LoadWoD reads it.
// Its elements are the common sequence of the mortal-design files, with nothing added.

#include "sheets/mortal/WodSheetWindow.h"

#include "app/App.h"
#include "sheets/common/MortalDesignFile.h"

namespace {

sheets::file::MortalDesignFile mortalFile(WodSheetWindow& sheet)
{
    sheets::file::MortalDesignFile f;
    f.type = QStringLiteral("WoD");
    f.traits = &sheet.traitEditor;
    f.powers = sheet.chPowers;
    return f;
}

}  // namespace

xml::DocPtr WodSheetWindow::ExportXML(bool forHTML)
{
    return sheets::file::exportMortalDesign(*this, mortalFile(*this), forHTML);
}

void App::LoadWoD(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new WodSheetWindow;
    sheets::file::readMortalDesign(*sheet, mortalFile(*sheet), doc, file);
}
