#include "TestSupport.h"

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

}  // namespace testsupport
