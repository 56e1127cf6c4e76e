#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

class QtDialogs final : public Dialogs {
public:
    void message(const QString& text, QWidget* parent) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    CautionAnswer caution(const CautionDialog& dialog, QWidget* parent) override
    {
        QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), dialog.message, QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(dialog.explanation);
        QPushButton* action = box.addButton(dialog.actionCaption, QMessageBox::AcceptRole);
        QPushButton* alternate = dialog.alternateCaption.isEmpty() ? nullptr : box.addButton(dialog.alternateCaption, QMessageBox::DestructiveRole);
        QPushButton* cancel = dialog.cancelCaption.isEmpty() ? nullptr : box.addButton(dialog.cancelCaption, QMessageBox::RejectRole);
        box.setDefaultButton(action);
        if (cancel)
            box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == action)
            return CautionAnswer::Action;
        if (alternate && box.clickedButton() == alternate)
            return CautionAnswer::Alternate;
        return CautionAnswer::Cancel;
    }

    QString openFile(const QString& title, const QString& filter, QWidget* parent) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }

    QString saveFile(const QString& title, const QString& suggestedName, const QString& filter, QWidget* parent) override
    {
        return QFileDialog::getSaveFileName(parent, title, suggestedName, filter);
    }

    std::optional<QColor> pickColor(const QColor& initial, QWidget* parent, const QString& title) override
    {
        const QColor c = QColorDialog::getColor(initial, parent, title);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }
};

std::unique_ptr<Dialogs>& current()
{
    static std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>();
    return dialogs;
}

}  // namespace

Dialogs& Dialogs::instance() { return *current(); }

std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    std::unique_ptr<Dialogs> previous = std::move(current());
    current() = std::move(dialogs);
    return previous;
}

}  // namespace platform
