// Every text area the user can type into, in every window the program builds, is the
// program's own: only those take a paste, a drop or a middle-click through pastedText. Qt's
// own read the pictures and stylesheets that pasted HTML or Markdown names.

#include "TestSupport.h"

#include "app/ChangeLogWindow.h"
#include "platform/TextEdits.h"
#include "sheets/common/CharacterSheet.h"
#include "windows/CharManagerWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/DescriptionWindows.h"
#include "windows/DiceWindow.h"
#include "windows/PrefsWindow.h"
#include "windows/SelectWindow.h"
#include "windows/ShowPreviewWindow.h"
#include "wizard/WoDWizard.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct ProgramWindow {
    std::string name;
    std::function<QWidget*()> open;
};

// The windows of the program that hold a text area, with the table tools and the preferences,
// so that an area one of them is given later is checked too.
std::vector<ProgramWindow> programWindows()
{
    std::vector<ProgramWindow> windows;
    for (const testsupport::LineSheet& line : testsupport::everyLine())
        windows.push_back({line.label, [make = line.make] { return static_cast<QWidget*>(make()); }});
    const std::vector<ProgramWindow> others = {
        // The wizard builds every step's controls with the window.
        {"creation wizard", [] { return WoDWizard::Open(); }},
        {"character manager", [] { return CharManagerWindow::instance(); }},
        {"combat reference", [] { return new CombatReferenceWindow; }},
        {"equipment picker", [] { return new SelectWindow; }},
        {"dice roller", [] { return new DiceWindow; }},
        {"spell information", [] { return SpellInfoWindow::instance(); }},
        {"gift and rite information", [] { return GiftsRitesInfoWindow::instance(); }},
        {"power information", [] { return VampirePowerInfoWindow::instance(); }},
        {"preferences", [] { return PrefsWindow::instance(); }},
        {"change log", [] { return ChangeLogWindow::instance(); }},
        {"preview", [] { return new ShowPreviewWindow; }},
    };
    windows.insert(windows.end(), others.begin(), others.end());
    return windows;
}

bool takesTyping(const QWidget& area)
{
    if (const auto* rich = qobject_cast<const QTextEdit*>(&area))
        return !rich->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&area))
        return !plain->isReadOnly();
    return false;
}

bool programsOwn(const QWidget& area)
{
    return qobject_cast<const platform::TextEdit*>(&area) || qobject_cast<const platform::PlainTextEdit*>(&area);
}

}  // namespace

TEST(EveryTextArea, ThatTakesTypingIsTheProgramsOwn)
{
    for (const ProgramWindow& w : programWindows()) {
        QWidget* window = w.open();
        window->show();
        QApplication::processEvents();
        for (const QWidget* area : window->findChildren<QWidget*>())
            if (takesTyping(*area)) {
                EXPECT_TRUE(programsOwn(*area)) << w.name << ": " << area->objectName().toStdString() << " is a "
                                                << area->metaObject()->className();
            }
        testsupport::closeAllWindows();
    }
}
