// The mortal sheet's commands and window events: opening a blank or loading sheet, the
// close prompt, Save and Save As, HTML export and preview, the starting points.

#include "sheets/mortal/WodSheetWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/StartingPtsWindow.h"
#include "app/core/FileTypes.h"
#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/SheetFile.h"
#include "windows/SelectWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace file = sheets::file;

namespace {

// The rows of a popup from a comma-separated list in the rules data, exactly as written:
// blanks stay and an empty field is an empty row. No row ends up chosen.
void fillPopup(QComboBox* popup, const QString& xpath)
{
    const xml::XmlNode list = Data::vicesvirtuesdata ? Data::vicesvirtuesdata->first(xpath) : xml::XmlNode();
    if (!list || list.firstChild().isNull())
        return;
    const QSignalBlocker quiet(popup);
    const int chosen = popup->currentIndex();
    for (const QString& name : list.firstChildValue().split(u','))
        popup->addItem(name);
    popup->setCurrentIndex(chosen);
}

const QString kStartingPoints = QStringLiteral(
    "•Attributes 5/4/3\r"
    "•Skills 11/7/4 (+3 Specialties)\r"
    "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r"
    "•Health = Stamina + Size\r"
    "•Willpower = Resolve + Composure\r"
    "•Size = 5 for adult human\r"
    "•Defense = Lowest of Dexterity or Wits\r"
    "•Initiative Mod = Dexterity + Composure\r"
    "•Speed = Strength + Dexterity +5\r"
    "•Starting Morality = 7");

}  // namespace

void WodSheetWindow::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileClose"), [this] { FileClose_Action(); });
    bindMenuHandler(QStringLiteral("FileSave"), [this] { FileSave_Action(); });
    bindMenuHandler(QStringLiteral("FileSaveAs"), [this] { FileSaveAs_Action(); });
    bindMenuHandler(QStringLiteral("HTMLExportSaveasHTML"), [this] { HTMLExportSaveasHTML_Action(); });
    bindMenuHandler(QStringLiteral("HTMLExportPreview"), [this] { HTMLExportPreview_Action(); });
    bindMenuHandler(QStringLiteral("HelpStartingPoints"), [this] { HelpStartingPoints_Action(); });
}

void WodSheetWindow::Event_EnableMenuItems()
{
    MenuBar1::enableItems({"FileSave", "FileSaveAs", "FileClose", "HTMLExportPreview", "HTMLExportSaveasHTML",
                           "HelpStartingPoints"});
}

bool WodSheetWindow::HelpStartingPoints_Action()
{
    StartingPtsWindow* window = StartingPtsWindow::instance();
    window->setWindowTitle(QStringLiteral("WoD Starting Points"));
    window->StaticText1->setText(kStartingPoints);
    window->show();
    window->raise();
    return false;
}

void WodSheetWindow::Event_Open()
{
    if (!App::instance()->loading) {
        for (int i = 0; i < 3; ++i) {
            chMentalAttributes[i] = 1;
            chPhysicalAttributes[i] = 1;
            chSocialAttributes[i] = 1;
        }
        chWillpower = 2;
        DrawWillpowerDots();
        DrawWillpowerSpent();
        chHealth = 6;
        DrawHealthDots();
        DrawHealth();
        chHumanity = 7;
        DrawHumanityDots();
        file::setText(*this, QStringLiteral("SizeField"), sheets::NoIndex, QStringLiteral("5"));
        for (int i = 0; i < 3; ++i) {
            DrawMentalAttributeDots(i);
            DrawPhysicalAttributeDots(i);
            DrawSocialAttributeDots(i);
        }
        for (int i = 0; i < 9; ++i) {
            DrawPowerDots(i);
            DrawMeritDots(i);
        }
        for (int i = 0; i < 8; ++i) {
            DrawMentalSkillDots(i);
            DrawPhysicalSkillDots(i);
            DrawSocialSkillDots(i);
        }
    }
    try {
        fillPopup(findControl<QComboBox>(QStringLiteral("VirtuePopup")), QStringLiteral("/vicesvirtues/virtues"));
        fillPopup(findControl<QComboBox>(QStringLiteral("VicePopup")), QStringLiteral("/vicesvirtues/vices"));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return;
    }
    modified = false;
}

bool WodSheetWindow::Event_CancelClose(bool)
{
    if (equipselectopen && EquipmentSelectWindow)
        EquipmentSelectWindow->close();
    if (!modified)
        return false;
    platform::CautionDialog question;
    question.message = QStringLiteral("Do you want to save changes to ") + file::text(*this, QStringLiteral("NameField")) +
                       QStringLiteral(" before closing?");
    question.explanation = QStringLiteral("If you don't save, your changes will be lost.");
    question.actionCaption = QStringLiteral("Save");
    question.alternateCaption = QStringLiteral("Don't Save");
    switch (platform::Dialogs::instance().caution(question, this)) {
    case platform::CautionAnswer::Action:
        // Closing goes ahead only once the character is safely saved; a cancelled dialog
        // or a failed save keeps the sheet (and a quit) where it was.
        return saveaspath.isEmpty() ? !SaveFileAs() : !SaveFile();
    case platform::CautionAnswer::Alternate:
        return false;
    case platform::CautionAnswer::Cancel:
        return true;
    }
    return false;
}

bool WodSheetWindow::SaveFile()
{
    return file::saveCharacter(this, ExportXML(false), FileTypes::QelWoD().dialogFilter(), file::text(*this, QStringLiteral("NameField")),
                               false, saveaspath, modified);
}

bool WodSheetWindow::SaveFileAs()
{
    return file::saveCharacter(this, ExportXML(false), FileTypes::QelWoD().dialogFilter(), file::text(*this, QStringLiteral("NameField")),
                               true, saveaspath, modified);
}

bool WodSheetWindow::FileClose_Action()
{
    close();
    return false;
}

bool WodSheetWindow::FileSave_Action()
{
    SaveFile();
    return false;
}

bool WodSheetWindow::FileSaveAs_Action()
{
    SaveFileAs();
    return false;
}

bool WodSheetWindow::HTMLExportSaveasHTML_Action()
{
    const xml::DocPtr exportForm = ExportXML(true);
    file::saveHtml(this, exportForm, file::text(*this, QStringLiteral("NameField")));
    return false;
}

bool WodSheetWindow::HTMLExportPreview_Action()
{
    file::previewHtml(ExportXML(true));
    return false;
}
