#include "sheets/common/PictureWell.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

#include <typeinfo>

namespace sheets {

namespace {

// The types whose bytes are taken as a picture, asked in this order: the four formats the
// program reads. The bytes are read later as the one of them their first bytes name.
const QLatin1String PictureTypes[] = {QLatin1String("image/png"), QLatin1String("image/jpeg"),
                                      QLatin1String("image/gif"), QLatin1String("image/bmp")};

// Whether the program itself built this drag's data (a drag from one of its own windows).
// Only a QMimeData of exactly that class keeps what was put in and hands it back as it is.
// Another program's data comes as the platform's subclass of it, which offers Qt's image
// type whenever any picture type is offered and makes that picture by handing the bytes to
// every image reader installed: a drawing may then open the files it names (a FIFO waits
// for ever), a small compressed file may grow into gigabytes. So such data is only ever
// asked for the bytes of the four types, and no question about its image is asked.
bool builtByProgram(const QMimeData* data)
{
    return typeid(*data) == typeid(QMimeData);
}

const QLatin1String HeldImageType("application/x-qt-image");

// The picture the program put in its own drag; only a picture, never bytes to decode.
QImage heldPicture(const QMimeData* data)
{
    if (!builtByProgram(data))
        return {};
    const QVariant held = data->imageData();
    if (held.metaType().id() == QMetaType::QImage)
        return held.value<QImage>();
    if (held.metaType().id() == QMetaType::QPixmap)
        return held.value<QPixmap>().toImage();
    return {};
}

QByteArray offeredPictureBytes(const QMimeData* data)
{
    for (const QLatin1String& type : PictureTypes) {
        if (data->hasFormat(type))
            return data->data(type);
    }
    return {};
}

QString localFileOf(const QMimeData* data)
{
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

}  // namespace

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
    if (takesPictures && (!item.picture.isNull() || !item.pictureBytes.isEmpty()))
        return true;
    return acceptsFile(item.file);
}

bool PictureWell::acceptsFile(const QString& file) const
{
    return !file.isEmpty() && extensions.contains(QFileInfo(file).suffix().toLower());
}

// Only the offered types are looked at: nothing is fetched or decoded before the drop.
bool PictureWell::welcomes(const QMimeData* data) const
{
    if (takesPictures) {
        if (builtByProgram(data) && data->hasFormat(HeldImageType))
            return true;
        for (const QLatin1String& type : PictureTypes) {
            if (data->hasFormat(type))
                return true;
        }
    }
    return acceptsFile(localFileOf(data));
}

DropItem PictureWell::itemFrom(const QMimeData* data) const
{
    DropItem item;
    if (takesPictures) {
        item.picture = heldPicture(data);
        if (item.picture.isNull())
            item.pictureBytes = offeredPictureBytes(data);
    }
    // A file of a type the well does not take is no fallback for bytes that are no picture.
    if (const QString file = localFileOf(data); acceptsFile(file))
        item.file = file;
    return item;
}

void PictureWell::dragEnterEvent(QDragEnterEvent* event)
{
    if (welcomes(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PictureWell::dropEvent(QDropEvent* event)
{
    const DropItem item = itemFrom(event->mimeData());
    if (!accepts(item)) {
        event->ignore();
        return;
    }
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
