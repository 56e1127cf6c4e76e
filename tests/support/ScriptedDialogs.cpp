/*
 * Stands in for the user in tests: a question takes the next answer from its own queue and leaves
 * a record of what was asked. An empty queue fails the test but still returns the cancelling or No
 * answer, so the code under test can run on to its end. The take functions hand records over, and
 * verifyAndReset() reports what is left and clears the state for the next test.
 */
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testsupport {

void ScriptedDialogs::message(const QString& text, QWidget*)
{
    // Recorded before the callback runs, so the callback can already take this text.
    messages.append(text);
    if (whileMessageShows)
        whileMessageShows();
}

platform::CautionAnswer ScriptedDialogs::caution(const platform::CautionDialog& dialog, QWidget*)
{
    if (cautionAnswers.isEmpty()) {
        ADD_FAILURE() << "Unexpected caution dialog: " << dialog.message.toStdString();
        // The unscripted dialog is recorded too, with the Cancel it was given.
        cautions.append({dialog, platform::CautionAnswer::Cancel});
        return platform::CautionAnswer::Cancel;
    }
    const platform::CautionAnswer answer = cautionAnswers.dequeue();
    cautions.append({dialog, answer});
    return answer;
}

bool ScriptedDialogs::askYesNo(const QString& title, const QString& question, QWidget*)
{
    if (yesNoAnswers.isEmpty()) {
        ADD_FAILURE() << "Unexpected question: " << question.toStdString();
        yesNoQuestions.append({title, question, false});
        return false;
    }
    const bool yes = yesNoAnswers.dequeue();
    yesNoQuestions.append({title, question, yes});
    return yes;
}

QString ScriptedDialogs::openFile(const QString& title, const QString& filter, QWidget*)
{
    openTitles.append(title);
    openFilters.append(filter);
    if (openAnswers.isEmpty()) {
        ADD_FAILURE() << "Unexpected open dialog: " << title.toStdString();
        return {};
    }
    return openAnswers.dequeue();
}

QString ScriptedDialogs::saveFile(const platform::SaveDialog& dialog, QWidget*)
{
    // The request is kept before the queue is checked, so it can be inspected even when no answer
    // was scripted.
    saveDialogs.append(dialog);
    saveSuggestions.append(dialog.proposedName);
    saveFilters.append(dialog.filter);
    if (saveAnswers.isEmpty()) {
        ADD_FAILURE() << "Unexpected save dialog: " << dialog.title.toStdString();
        return {};
    }
    return saveAnswers.dequeue();
}

std::optional<QColor> ScriptedDialogs::pickColor(const QColor& initial, QWidget*, const QString& title)
{
    colorRequests.append({initial, title});
    if (colorAnswers.isEmpty()) {
        ADD_FAILURE() << "Unexpected colour picker";
        return std::nullopt;
    }
    return colorAnswers.dequeue();
}

QStringList ScriptedDialogs::takeMessages()
{
    QStringList out;
    // Swapping with an empty list leaves nothing behind for verifyAndReset() to report.
    out.swap(messages);
    return out;
}

QList<ScriptedDialogs::Caution> ScriptedDialogs::takeCautions()
{
    QList<Caution> out;
    out.swap(cautions);
    return out;
}

QList<ScriptedDialogs::YesNo> ScriptedDialogs::takeYesNoQuestions()
{
    QList<YesNo> out;
    out.swap(yesNoQuestions);
    return out;
}

void ScriptedDialogs::verifyAndReset()
{
    // Only message boxes are checked for being seen; an unscripted question has already failed
    // when it was shown.
    for (const QString& m : std::as_const(messages))
        ADD_FAILURE() << "Message box nobody checked: " << m.toStdString();
    if (!cautionAnswers.isEmpty() || !yesNoAnswers.isEmpty() || !openAnswers.isEmpty() || !saveAnswers.isEmpty() || !colorAnswers.isEmpty())
        ADD_FAILURE() << "Scripted dialog answers left unused";
    messages.clear();
    cautions.clear();
    cautionAnswers.clear();
    yesNoQuestions.clear();
    yesNoAnswers.clear();
    openAnswers.clear();
    saveAnswers.clear();
    colorAnswers.clear();
    saveDialogs.clear();
    saveSuggestions.clear();
    openTitles.clear();
    openFilters.clear();
    colorRequests.clear();
    saveFilters.clear();
    // Dropped so that a callback holding references to one test's locals cannot run in the next.
    whileMessageShows = nullptr;
}

}  // namespace testsupport
