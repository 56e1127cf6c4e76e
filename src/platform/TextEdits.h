#pragma once

// The program's editable text areas: Qt's, except that what is pasted, dropped or pasted with
// the middle button comes in through pastedText (platform/core/PastedText.h), so that outside
// text never makes the program read the pictures, stylesheets or files it names.

#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

class TextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TextEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

class PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
