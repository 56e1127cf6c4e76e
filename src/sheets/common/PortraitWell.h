#pragma once

// The portrait of every sheet: what a drop on the picture well brings, the picture fitted to
// the well, and the copy to the clipboard.

#include <QImage>
#include <QSize>
#include <QStringList>

namespace sheets {
struct DropItem;
}

namespace traits {

// Extensions of the picture files the well accepts (those of the picture file types).
QStringList portraitFileExtensions();

// The picture a drop carries: the picture the program itself put in the drag, else the
// dropped data, else (also when that data is no picture) the dropped file, data and file
// each read as the PNG, JPEG, GIF or BMP picture its first bytes name, whatever its name or
// offered type, and by that format's reader alone.
// Null when the drop brings none of these, or what it brings is none of the four formats,
// no readable picture or one too large to hold; a name that stands for no regular file (a
// FIFO, a device) is refused without waiting.
QImage droppedPicture(const sheets::DropItem& item);

// A blank white picture of the well's size with the picture drawn into its top-left corner
// at the size traits::fitInto gives. Null for a null picture or an empty well.
QImage fitToWell(const QImage& picture, QSize well);

// Puts the picture on the system clipboard; a null picture leaves the clipboard as it was.
void copyPicture(const QImage& picture);

}  // namespace traits
