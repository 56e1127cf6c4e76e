#pragma once

// A framed well that shows a picture and takes pictures, or picture files, dropped on it.
// It only reports the drop; the window decides what becomes of it.

#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QStringList>

class QMimeData;

namespace sheets {

// What was dropped: a picture the program itself put in the drag, the bytes of a PNG, JPEG,
// GIF or BMP picture another program offered (not yet read), a local file, or all empty
// when none came.
struct DropItem {
    QImage picture;
    QString file;
    QByteArray pictureBytes = {};
};

class PictureWell : public QFrame {
    Q_OBJECT
public:
    explicit PictureWell(QWidget* parent = nullptr);

    void setImage(const QImage& picture);
    const QImage& image() const { return shown; }

    // Which drops are welcome: pictures themselves, and files with these extensions
    // (without the dot, compared ignoring case). Nothing is welcome until this is called.
    void acceptDrops(bool pictures, const QStringList& fileExtensions);
    bool accepts(const DropItem& item) const;

signals:
    void dropObject(const sheets::DropItem& item, int action);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    DropItem itemFrom(const QMimeData* data) const;
    bool welcomes(const QMimeData* data) const;
    bool acceptsFile(const QString& file) const;

    QImage shown;
    bool takesPictures = false;
    QStringList extensions;
};

}  // namespace sheets

Q_DECLARE_METATYPE(sheets::DropItem)
