#pragma once

#include "platform/Dialogs.h"

#include <QStringList>

#include <memory>

namespace testsupport {

// Dialogs that answer every question at once without acting: a message is noted, a question
// takes its "don't" answer (the alternate button, else cancel; No where it asks Yes or No), an
// open dialog is cancelled and a save dialog names the scratch file it was given (or is cancelled without one). For
// code driven by outside input, where nobody can script the questions in advance. Needs no
// test framework, so the fuzz targets share it.
class QuietDialogs final : public platform::Dialogs {
public:
    explicit QuietDialogs(QString saveAnswer = {}) : saveAnswer(std::move(saveAnswer)) {}

    void message(const QString& text, QWidget* parent) override;
    platform::CautionAnswer caution(const platform::CautionDialog& dialog, QWidget* parent) override;
    bool askYesNo(const QString& title, const QString& question, QWidget* parent) override;
    QString openFile(const QString& title, const QString& filter, QWidget* parent) override;
    QString saveFile(const platform::SaveDialog& dialog, QWidget* parent) override;
    std::optional<QColor> pickColor(const QColor& initial, QWidget* parent, const QString& title) override;

    QStringList messages;  // every message box text, in order

private:
    QString saveAnswer;
};

// Installs quiet dialogs for its lifetime and puts back the ones it replaced.
class QuietDialogsScope {
public:
    explicit QuietDialogsScope(const QString& saveAnswer = {});
    ~QuietDialogsScope();
    QuietDialogsScope(const QuietDialogsScope&) = delete;
    QuietDialogsScope& operator=(const QuietDialogsScope&) = delete;

    QuietDialogs& dialogs() const { return *quiet; }

private:
    QuietDialogs* quiet;
    std::unique_ptr<platform::Dialogs> previous;
};

}  // namespace testsupport
