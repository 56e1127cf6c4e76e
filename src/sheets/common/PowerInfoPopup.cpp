/*
 * Looks the entry up first and touches the shared window only once there is a description to show,
 * so a failed lookup leaves the window's earlier text and title standing.
 */
#include "sheets/common/PowerInfoPopup.h"

#include "platform/Dialogs.h"
#include "windows/DescriptionWindows.h"

#include <QTextEdit>

namespace sheets {

void showPowerInfo(const xml::DocPtr& rules, PowerKind kind, const QString& name, QWidget* parent)
{
    if (!rules)
        return;
    // Declared outside the try block because it is used after it.
    std::optional<Data::StyledText> description;
    try {
        description = powerInfo(*rules, kind, name);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), parent);
        return;
    }
    if (!description)
        return;
    VampirePowerInfoWindow* window = VampirePowerInfoWindow::instance();
    description->fillDocument(*window->EditField1->document());
    window->setWindowTitle(powerInfoTitle(kind));
    window->Show();
}

}  // namespace sheets
