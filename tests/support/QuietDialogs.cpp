/*
 * Answers dialogs by fixed rules, so code under test runs on with nobody there to click. The scope
 * object swaps these answers into platform::Dialogs and hands the earlier ones back when it is
 * destroyed.
 */
#include "QuietDialogs.h"

namespace testsupport {

void QuietDialogs::message(const QString& text, QWidget*) { messages.append(text); }

platform::CautionAnswer QuietDialogs::caution(const platform::CautionDialog& dialog, QWidget*)
{
    // The alternate button wins even beside a cancel button; with neither, Action is the one
    // answer left.
    if (!dialog.alternateCaption.isEmpty())
        return platform::CautionAnswer::Alternate;
    return dialog.cancelCaption.isEmpty() ? platform::CautionAnswer::Action : platform::CautionAnswer::Cancel;
}

bool QuietDialogs::askYesNo(const QString&, const QString&, QWidget*) { return false; }

QString QuietDialogs::openFile(const QString&, const QString&, QWidget*) { return {}; }

QString QuietDialogs::saveFile(const platform::SaveDialog&, QWidget*) { return saveAnswer; }

std::optional<QColor> QuietDialogs::pickColor(const QColor&, QWidget*, const QString&) { return std::nullopt; }

QuietDialogsScope::QuietDialogsScope(const QString& saveAnswer)
{
    auto owned = std::make_unique<QuietDialogs>(saveAnswer);
    // Taken before the move empties owned, because dialogs() reads through this pointer later.
    quiet = owned.get();
    previous = platform::Dialogs::install(std::move(owned));
}

QuietDialogsScope::~QuietDialogsScope() { platform::Dialogs::install(std::move(previous)); }

}  // namespace testsupport
