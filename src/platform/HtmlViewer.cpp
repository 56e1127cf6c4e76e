#include "platform/HtmlViewer.h"

#include <QScrollBar>
#include <QStyle>
#include <QtMath>

namespace platform {

namespace {

// Tables in percentages of the page come out a pixel or two wider than the page, each column
// being rounded on its own; laid out exactly as wide as the view, every such page would bring
// up a horizontal scroll bar for nothing. The page keeps this much room from the right edge.
constexpr int roundingRoom = 4;

}  // namespace

HtmlViewer::HtmlViewer(QWidget* parent) : QTextBrowser(parent)
{
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setOpenExternalLinks(true);
    connect(this, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
            [this](const QUrl& link) { emit statusChanged(link.toString()); });
}

void HtmlViewer::LoadPage(const QString& file) { setSource(QUrl::fromLocalFile(file)); }

int HtmlViewer::widthForPage(int pageWidth) const
{
    return pageWidth + 2 * qCeil(document()->documentMargin()) + roundingRoom + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

// Also told when the view narrows or widens as the vertical scroll bar comes and goes.
void HtmlViewer::resizeEvent(QResizeEvent* event)
{
    QTextBrowser::resizeEvent(event);
    const int pageWidth = qMax(1, viewport()->width() - roundingRoom);
    if (lineWrapColumnOrWidth() != pageWidth)
        setLineWrapColumnOrWidth(pageWidth);
}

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
