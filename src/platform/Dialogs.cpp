#include "platform/Dialogs.h"

#include "platform/core/PlainTip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <QUrl>

namespace platform {

namespace {

// A message box guesses the format of its texts: a name or an explanation read as rich text
// loads the pictures it names (a FIFO among them would hold the program) and follows its
// links. Called once every text is set and before the box is first laid out: a label parses
// its text only when it is first measured or painted.
void showAsPlainText(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    for (QLabel* label : box.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}

// Qt's file dialog shows outside text in two places where it would guess rich text. It asks
// its own questions in message boxes parented to it: deleting a file ("Are you sure you want
// to delete '%1'?", and a write-protected one), a typed name not found. Their names come from
// the folder listing or the name field. Each box is made plain text as it is polished: Qt has
// set its texts then, and has not yet laid it out.
// And its item views show the tips their models give, the sidebar each place's full path: a
// place kept in Qt's settings may be a folder named like markup that shows a file. Every item
// view of the dialog shows its tips plain, those Qt makes later too (a combo box's popup list,
// polished as a child of its combo box).
class PlainQuestionsAndTips final : public QObject {
public:
    explicit PlainQuestionsAndTips(QFileDialog& dialog) : QObject(&dialog)
    {
        dialog.installEventFilter(this);
        watchViewsIn(dialog);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (auto* box = qobject_cast<QMessageBox*>(child))
                showAsPlainText(*box);
            else if (child->isWidgetType())
                watchViewsIn(*static_cast<QWidget*>(child));
        }
        if (event->type() == QEvent::ToolTip)
            if (auto* view = qobject_cast<QAbstractItemView*>(watched->parent()); view && view->viewport() == watched)
                return showPlainTip(*view, *static_cast<QHelpEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

private:
    void watchViewsIn(QWidget& widget)
    {
        QList<QAbstractItemView*> views = widget.findChildren<QAbstractItemView*>();
        QList<QComboBox*> combos = widget.findChildren<QComboBox*>();
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget))
            views.append(view);
        if (auto* combo = qobject_cast<QComboBox*>(&widget))
            combos.append(combo);
        // Installing again on the same object only moves the filter to the front.
        for (QAbstractItemView* view : views)
            view->viewport()->installEventFilter(this);
        for (QComboBox* combo : combos)
            combo->installEventFilter(this);
    }

    // The tip as the view's delegate shows it, for the item's rectangle (in the view's
    // coordinates, as QToolTip takes it), its text plain. Where the model gives none, the
    // delegate's own answer hides the tip shown before.
    static bool showPlainTip(QAbstractItemView& view, const QHelpEvent& help)
    {
        const QModelIndex index = view.indexAt(help.pos());
        const QString tip = index.data(Qt::ToolTipRole).toString();
        if (tip.isEmpty())
            return false;
        const QRect item = view.visualRect(index).translated(view.viewport()->pos());
        QToolTip::showText(help.globalPos(), plainTip(tip), &view, item);
        return true;
    }
};

void keepQuestionsAndTipsPlain(QFileDialog& dialog) { new PlainQuestionsAndTips(dialog); }

class QtDialogs final : public Dialogs {
public:
    void message(const QString& text, QWidget* parent) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
        showAsPlainText(box);
        box.exec();
    }

    CautionAnswer caution(const CautionDialog& dialog, QWidget* parent) override
    {
        const std::unique_ptr<QMessageBox> box = makeCautionBox(dialog, parent);
        box->exec();
        QAbstractButton* clicked = box->clickedButton();
        switch (clicked ? box->buttonRole(clicked) : QMessageBox::InvalidRole) {
        case QMessageBox::AcceptRole:
            return CautionAnswer::Action;
        case QMessageBox::DestructiveRole:
            return CautionAnswer::Alternate;
        default:
            return CautionAnswer::Cancel;
        }
    }

    bool askYesNo(const QString& title, const QString& question, QWidget* parent) override
    {
        QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        showAsPlainText(box);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Yes);
    }

    QString openFile(const QString& title, const QString& filter, QWidget* parent) override
    {
        const std::unique_ptr<QFileDialog> shown = makeOpenDialog(title, filter, parent);
        if (shown->exec() != QDialog::Accepted)
            return {};
        const QList<QUrl> chosen = shown->selectedUrls();
        if (chosen.isEmpty())
            return {};
        return chosen.first().isLocalFile() ? chosen.first().toLocalFile() : chosen.first().toString();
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

// Qt adds the default suffix only to a name without any dot, so "Dr. Who" would be written as
// it stands and the open dialog's filter would then hide it. A typed name that lacks the
// type's extension is completed in the name field before QFileDialog asks whether to replace
// a file, so its question covers the file that will be written.
class SaveFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (enterTypedFolder())
            return;
        completeTypedName();
        if (!confirmReplacing())
            return;
        QFileDialog::accept();
    }

private:
    // Qt's own replace question reads the file's name as rich text, and the name proposed
    // comes from the character's. The dialog asks it instead (Qt is told not to), for the file
    // Qt would accept: an existing file that is no folder. What Qt does otherwise (enter a
    // folder, go up for "..", refuse a name too long) is left to it.
    bool confirmReplacing()
    {
        const QStringList files = selectedFiles();
        if (files.isEmpty() || fileMode() != AnyFile || acceptMode() != AcceptSave)
            return true;
        if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); field && field->text() == QLatin1String(".."))
            return true;
        const QFileInfo info(files.first());
        if (!info.exists() || info.isDir())
            return true;
        return Dialogs::instance().askYesNo(
            windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()), this);
    }

    // The typed text as a path in the folder the dialog shows, "~" standing for the home folder.
    QString typedPath(const QString& typed) const
    {
        QString spelled = typed;
        if (spelled == QLatin1String("~") || spelled.startsWith(QLatin1String("~/")))
            spelled.replace(0, 1, QDir::homePath());
        return directory().absoluteFilePath(spelled);
    }

    // A folder typed and confirmed is entered. Qt looks for it relative to the program's
    // working folder rather than the one shown: it would add the suffix to "sub" and write
    // "sub.xml", and make "sub/" the hidden file "sub/.xml".
    bool enterTypedFolder()
    {
        auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field)
            return false;
        const QString typed = field->text();
        if (typed.trimmed().isEmpty() || typed.contains(QLatin1Char('"')))
            return false;
        const QString path = typedPath(typed);
        if (!QFileInfo(path).isDir())
            return false;
        setDirectory(QDir::cleanPath(path));
        field->clear();
        // The completion list of the folder left would stay open, empty, over the type list.
        if (QCompleter* completer = field->completer())
            completer->popup()->hide();
        return true;
    }

    // ".html", ".htm" from "HTML page (*.html *.htm)"; the default suffix always counts.
    QStringList acceptedExtensions() const
    {
        QStringList extensions{QLatin1Char('.') + defaultSuffix()};
        const QString filter = selectedNameFilter();
        static const QRegularExpression inParentheses(QStringLiteral("\\(([^()]*)\\)\\s*$"));
        const QRegularExpressionMatch match = inParentheses.match(filter);
        const QString patterns = match.hasMatch() ? match.captured(1) : filter;
        static const QRegularExpression plainExtension(QStringLiteral("^\\*(\\.[^*?\\[\\]]+)$"));
        for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const QRegularExpressionMatch ext = plainExtension.match(pattern); ext.hasMatch())
                extensions.append(ext.captured(1));
        return extensions;
    }

    void completeTypedName()
    {
        auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!field || defaultSuffix().isEmpty())
            return;
        const QString typed = field->text();
        // Quotes set several names apart; such a text is left as Qt reads it.
        if (typed.trimmed().isEmpty() || typed.contains(QLatin1Char('"')))
            return;
        for (const QString& ext : acceptedExtensions())
            if (typed.endsWith(ext, Qt::CaseInsensitive))
                return;
        // A file picked in the list earlier must not stand in for the completed name.
        if (auto* list = findChild<QListView*>(QStringLiteral("listView")))
            list->clearSelection();
        field->setText(typed + (typed.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + defaultSuffix());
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
    auto shown = std::make_unique<SaveFileDialog>(parent, dialog.title, dialog.folder, dialog.filter);
    // Qt's own dialog, not the desktop's: only there the name is completed before the dialog
    // asks whether to replace a file, so the question is about the file that will be written.
    shown->setOption(QFileDialog::DontUseNativeDialog);
    shown->setOption(QFileDialog::DontConfirmOverwrite);
    shown->setAcceptMode(QFileDialog::AcceptSave);
    shown->setFileMode(QFileDialog::AnyFile);
    shown->setDefaultSuffix(dialog.defaultSuffix);
    shown->selectFile(dialog.proposedName);
    keepQuestionsAndTipsPlain(*shown);
    return shown;
}

// As QFileDialog::getOpenFileName builds it.
std::unique_ptr<QFileDialog> makeOpenDialog(const QString& title, const QString& filter, QWidget* parent)
{
    auto shown = std::make_unique<QFileDialog>(parent, title, QString(), filter);
    shown->setFileMode(QFileDialog::ExistingFile);
    shown->setSupportedSchemes({QStringLiteral("file")});
    keepQuestionsAndTipsPlain(*shown);
    return shown;
}

std::unique_ptr<QMessageBox> makeCautionBox(const CautionDialog& dialog, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, QApplication::applicationDisplayName(),
                                             dialog.message, QMessageBox::NoButton, parent);
    box->setInformativeText(dialog.explanation);
    QPushButton* action = box->addButton(dialog.actionCaption, QMessageBox::AcceptRole);
    if (!dialog.alternateCaption.isEmpty())
        box->addButton(dialog.alternateCaption, QMessageBox::DestructiveRole);
    if (!dialog.cancelCaption.isEmpty())
        box->setEscapeButton(box->addButton(dialog.cancelCaption, QMessageBox::RejectRole));
    box->setDefaultButton(action);
    showAsPlainText(*box);
    return box;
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

namespace {
QPointer<QWidget>& waitIndicator()
{
    static QPointer<QWidget> window;
    return window;
}
}  // namespace

void setWaitIndicator(QWidget* window) { waitIndicator() = window; }

void MsgBox(const QString& text, QWidget* parent)
{
    if (QWidget* wait = waitIndicator())
        wait->hide();
    Dialogs::instance().message(text, parent);
}

Dialogs& Dialogs::instance() { return *current(); }

std::unique_ptr<Dialogs> Dialogs::install(std::unique_ptr<Dialogs> dialogs)
{
    std::unique_ptr<Dialogs> previous = std::move(current());
    current() = std::move(dialogs);
    return previous;
}

}  // namespace platform
