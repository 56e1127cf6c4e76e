#pragma once

#include "platform/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>
#include <optional>

namespace testsupport {

// The dialogs every test runs with: records each dialog shown, answers from queues the
// test fills, and fails the test on a question nobody scripted. Message boxes are recorded;
// a test that does not take them fails at its end, so no message goes unnoticed.
class ScriptedDialogs final : public platform::Dialogs {
public:
    struct Caution {
        platform::CautionDialog dialog;
        platform::CautionAnswer answer;
    };
    struct YesNo {
        QString title;
        QString question;
        bool yes;
    };

    void message(const QString& text, QWidget* parent) override;
    platform::CautionAnswer caution(const platform::CautionDialog& dialog, QWidget* parent) override;
    bool askYesNo(const QString& title, const QString& question, QWidget* parent) override;
    QString openFile(const QString& title, const QString& filter, QWidget* parent) override;
    QString saveFile(const platform::SaveDialog& dialog, QWidget* parent) override;
    std::optional<QColor> pickColor(const QColor& initial, QWidget* parent, const QString& title) override;

    // Answers for the next questions, in order. An empty path answers "cancelled".
    void answerCaution(platform::CautionAnswer answer) { cautionAnswers.enqueue(answer); }
    void answerYesNo(bool yes) { yesNoAnswers.enqueue(yes); }
    void answerOpen(const QString& path) { openAnswers.enqueue(path); }
    void answerSave(const QString& path) { saveAnswers.enqueue(path); }
    void answerColor(std::optional<QColor> color) { colorAnswers.enqueue(color); }

    // The message box texts shown since the last call; taking them marks them seen.
    QStringList takeMessages();
    QList<Caution> takeCautions();
    QList<YesNo> takeYesNoQuestions();
    QList<platform::SaveDialog> saveDialogs;  // every save dialog shown, as it was asked
    QStringList saveSuggestions;  // their proposed names
    QStringList openTitles;
    QStringList openFilters;
    struct ColorRequest {
        QColor initial;
        QString title;
    };
    QList<ColorRequest> colorRequests;  // every colour picker shown
    QStringList saveFilters;
    // Runs while each message box shows, for what is on screen behind it.
    std::function<void()> whileMessageShows;

    // Called after every test: fails it on unseen messages or unused answers, then resets.
    void verifyAndReset();

private:
    QStringList messages;
    QList<Caution> cautions;
    QQueue<platform::CautionAnswer> cautionAnswers;
    QList<YesNo> yesNoQuestions;
    QQueue<bool> yesNoAnswers;
    QQueue<QString> openAnswers;
    QQueue<QString> saveAnswers;
    QQueue<std::optional<QColor>> colorAnswers;
};

ScriptedDialogs& dialogs();

}  // namespace testsupport
