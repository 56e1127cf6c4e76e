#include "sheets/common/PictureWell.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace sheets {

PictureWell::PictureWell(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAcceptDrops(false);
}

void PictureWell::setImage(const QImage& picture)
{
    shown = picture;
    update();
}

void PictureWell::acceptDrops(bool pictures, const QStringList& fileExtensions)
{
    takesPictures = pictures;
    extensions.clear();
    for (const QString& e : fileExtensions)
        extensions.append(e.toLower());
    setAcceptDrops(takesPictures || !extensions.isEmpty());
}

bool PictureWell::accepts(const DropItem& item) const
{
    if (takesPictures && !item.picture.isNull())
        return true;
    return !item.file.isEmpty() && extensions.contains(QFileInfo(item.file).suffix().toLower());
}

DropItem PictureWell::itemFrom(const QMimeData* data)
{
    DropItem item;
    if (data->hasImage())
        item.picture = qvariant_cast<QImage>(data->imageData());
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            item.file = url.toLocalFile();
            break;
        }
    }
    return item;
}

void PictureWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (accepts(itemFrom(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureWell::dropEvent(QDropEvent* event)
{
    DropItem item = itemFrom(event->mimeData());
    if (!accepts(item)) {
        event->ignore();
        return;
    }
    if (!takesPictures)
        item.picture = QImage();
    event->acceptProposedAction();
    emit dropObject(item, static_cast<int>(event->dropAction()));
}

void PictureWell::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (shown.isNull())
        return;
    QPainter painter(this);
    const QRect inside = contentsRect();
    const QSize size = shown.size().scaled(inside.size(), Qt::KeepAspectRatio).boundedTo(shown.size());
    const QRect target(inside.topLeft() + QPoint((inside.width() - size.width()) / 2, (inside.height() - size.height()) / 2), size);
    painter.drawImage(target, shown);
}

}  // namespace sheets
