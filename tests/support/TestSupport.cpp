#include "TestSupport.h"

#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/npc/NPCSheetWindow.h"
#include "sheets/skinchanger/SkinchangerWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "windows/ShowPreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace testsupport {

QString fixture(const QString& relativePath) { return QDir(QStringLiteral(GLOAMHOLD_FIXTURES)).filePath(relativePath); }

void closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->hide();
        w->deleteLater();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QList<ShowPreviewWindow*> shownPreviews()
{
    QList<ShowPreviewWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ShowPreviewWindow*>(w); p && p->isVisible())
            found << p;
    return found;
}

ShowPreviewWindow* shownPreview()
{
    const QList<ShowPreviewWindow*> found = shownPreviews();
    return found.isEmpty() ? nullptr : found.last();
}

const std::vector<LineSheet>& everyLine()
{
    static const std::vector<LineSheet> lines = {
        {"Mortal", [] { return new WodSheetWindow; }},
        {"Vampire", [] { return new VampSheetWindow; }},
        {"Ghoul", [] { return new GhoulSheetWindow; }},
        {"Werewolf", [] { return new WolfSheetWindow; }},
        {"Mage", [] { return new MageSheetWindow; }},
        {"Changeling", [] { return new ChangelingSheetWindow; }},
        {"Skinchanger", [] { return new SkinchangerWindow; }},
        {"NPC", [] { return new NPCSheetWindow; }},
    };
    return lines;
}

}  // namespace testsupport
