#pragma once

#include <QTextBrowser>

namespace platform {

// The HTML viewer control: a QTextBrowser that reports each page load as begin, progress
// and completion, the page title when it changes, and the hovered link as its status.
// It runs no script and loads nothing from the network; links to other sites open in the
// user's browser.
class HtmlViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlViewer(QWidget* parent = nullptr);

    void LoadPage(const QString& file);

    // The width at which a page this wide shows whole beside the vertical scroll bar.
    int widthForPage(int pageWidth) const;

signals:
    void documentBegin(const QString& url);
    void documentProgressChanged(const QString& url, int percent);  // -1: unknown
    void documentComplete(const QString& url);
    void titleChanged(const QString& title);
    void statusChanged(const QString& status);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString lastTitle;
};

}  // namespace platform
