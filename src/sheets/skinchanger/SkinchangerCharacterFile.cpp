// The Skinchanger character file: SkinchangerWindow::ExportXML writes it,
// App::LoadSkinchanger reads it. The common sequence of the mortal-design files with the
// aspects in the power rows, the Essence track after willpower and `history` before `notes`.

#include "sheets/skinchanger/SkinchangerWindow.h"

#include "app/App.h"
#include "sheets/common/MortalDesignFile.h"

namespace {

using sheets::file::FileElement;

constexpr int kEssenceBoxes = 6;

// Unlike the pools of the other lines, Essence is laid out as a track: each box on a line of
// its own carrying `value`; the container itself carries nothing.
FileElement essence(SkinchangerWindow& sheet)
{
    return FileElement(
        QStringLiteral("essence"),
        [&sheet](charfile::Writer& w, bool) {
            xml::XmlNode container = w.open(QStringLiteral("essence"));
            for (int i = 0; i < kEssenceBoxes; ++i)
                w.child(container, QStringLiteral("essencespent"))
                    .setAttribute(QStringLiteral("value"), charfile::flag(sheet.chEssenceSpent[i]));
            w.close(container);
        },
        [&sheet](const xml::XmlDocument&) {
            return charfile::Branch{QStringLiteral("essence"), charfile::Entry::Rows, kEssenceBoxes,
                                    [&sheet](const xml::XmlNode& e) {
                                        const QList<xml::XmlNode> boxes = e.children();
                                        for (int i = 0; i < kEssenceBoxes && i < boxes.size(); ++i)
                                            sheet.chEssenceSpent[i] =
                                                charfile::readFlag(boxes[i].attribute(QStringLiteral("value")));
                                    }};
        });
}

sheets::file::MortalDesignFile skinchangerFile(SkinchangerWindow& sheet)
{
    sheets::file::MortalDesignFile f;
    f.type = QStringLiteral("Skinchanger");
    f.traits = &sheet.traitEditor;
    f.powers = sheet.chPowers;
    f.afterWillpower = {essence(sheet)};
    f.historyBeforeNotes = true;
    return f;
}

}  // namespace

xml::DocPtr SkinchangerWindow::ExportXML(bool forHTML)
{
    return sheets::file::exportMortalDesign(*this, skinchangerFile(*this), forHTML);
}

void App::LoadSkinchanger(const xml::DocPtr& doc, const QString& file)
{
    auto* sheet = new SkinchangerWindow;
    sheets::file::readMortalDesign(*sheet, skinchangerFile(*sheet), doc, file, [sheet] { sheet->DrawEssence(); });
}
