#include "platform/HtmlViewer.h"

namespace platform {

HtmlViewer::HtmlViewer(QWidget* parent) : QTextBrowser(parent)
{
    setOpenExternalLinks(true);
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
            [this](const QUrl& link) { emit statusChanged(link.toString()); });
}

void HtmlViewer::LoadPage(const QString& file) { setSource(QUrl::fromLocalFile(file)); }

void HtmlViewer::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QString url = name.toString();
    emit documentBegin(url);
    // The page is read in one go, so progress is known only at its end.
    QTextBrowser::doSetSource(name, type);
    emit documentProgressChanged(url, 100);
    emit documentComplete(url);
    const QString title = documentTitle();
    if (title != lastTitle) {
        lastTitle = title;
        emit titleChanged(title);
    }
}

}  // namespace platform
