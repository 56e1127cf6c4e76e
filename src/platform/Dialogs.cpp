#include "platform/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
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

    QString saveFile(const SaveDialog& dialog, QWidget* parent) override
    {
        const std::unique_ptr<QFileDialog> shown = makeSaveDialog(dialog, parent);
        if (shown->exec() != QDialog::Accepted)
            return {};
        const QStringList chosen = shown->selectedFiles();
        return chosen.isEmpty() ? QString() : chosen.first();
    }

    std::optional<QColor> pickColor(const QColor& initial, QWidget* parent, const QString& title) override
    {
        const QColor c = QColorDialog::getColor(initial, parent, title);
        if (!c.isValid())
            return std::nullopt;
        return c;
    }
};

QString& rememberedFolder()
{
    static QString folder;
    return folder;
}

void remember(const QString& chosenPath)
{
    if (!chosenPath.isEmpty())
        rememberedFolder() = QFileInfo(chosenPath).absolutePath();
}

std::unique_ptr<Dialogs>& current()
{
    static std::unique_ptr<Dialogs> dialogs = std::make_unique<QtDialogs>();
    return dialogs;
}

}  // namespace

std::unique_ptr<QFileDialog> makeSaveDialog(const SaveDialog& dialog, QWidget* parent)
{
    auto shown = std::make_unique<QFileDialog>(parent, dialog.title, dialog.folder, dialog.filter);
    // Qt's own dialog, not the desktop's: only it adds the default suffix before it asks
    // whether to replace a file, so the question is about the file that will be written.
    shown->setOption(QFileDialog::DontUseNativeDialog);
    shown->setAcceptMode(QFileDialog::AcceptSave);
    shown->setFileMode(QFileDialog::AnyFile);
    shown->setDefaultSuffix(dialog.defaultSuffix);
    shown->selectFile(dialog.proposedName);
    return shown;
}

QString askSaveFile(SaveDialog dialog, QWidget* parent)
{
    if (dialog.folder.isEmpty())
        dialog.folder = rememberedFolder();
    const QString chosen = Dialogs::instance().saveFile(dialog, parent);
    remember(chosen);
    return chosen;
}

QString askOpenFile(const QString& title, const QString& filter, QWidget* parent)
{
    const QString chosen = Dialogs::instance().openFile(title, filter, parent);
    remember(chosen);
    return chosen;
}

Dialogs& Dialogs::instance() { return *current(); }

std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    std::unique_ptr<Dialogs> previous = std::move(current());
    current() = std::move(dialogs);
    return previous;
}

}  // namespace platform
