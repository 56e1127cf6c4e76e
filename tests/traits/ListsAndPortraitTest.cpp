// The weapon and armor lists (menu, cell editing, Tab walking, Delete and Backspace) and the
// portrait well (drops, fit, erase, copy).

#include "SheetFixture.h"

#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QDropEvent>
#include <QImageReader>
#include <QMimeData>
#include <QPixmap>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace traitstest;

namespace {

class ListTest : public SheetTest {
protected:
    sheets::ListBox* list(const char* name) const { return w->findControl<sheets::ListBox>(QLatin1String(name)); }

    void choose(const char* listName, const char* item)
    {
        platform::MenuItem menu;
        if (std::string(listName) == "WeaponsList") {
            w->WeaponsList_ConstructContextualMenu(menu, 0, 0);
            w->WeaponsList_ContextualMenuAction(*menu.find(item));
        } else {
            w->ArmorList_ConstructContextualMenu(menu, 0, 0);
            w->ArmorList_ContextualMenuAction(*menu.find(item));
        }
    }

    // Tab typed into the cell being edited.
    void tabInCell(sheets::ListBox* l)
    {
        QWidget* editor = l->indexWidget(l->currentIndex());
        ASSERT_NE(editor, nullptr) << "a cell is open for editing";
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    std::pair<int, int> editedCell(sheets::ListBox* l) const
    {
        EXPECT_TRUE(l->isEditing());
        return {l->currentRow(), l->currentColumn()};
    }
};

}  // namespace

TEST_F(ListTest, NewRowsOpenTheirFirstCellAndMarkTheSheet)
{
    showPage(ExpandedTraits);
    sheets::ListBox* weapons = list("WeaponsList");
    choose("WeaponsList", "New Weapon");
    ASSERT_EQ(weapons->rowCount(), 1);
    EXPECT_EQ(weapons->cell(0, 0), "New Weapon");
    for (int c = 1; c < 9; ++c)
        EXPECT_EQ(weapons->cell(0, c), "") << c;
    EXPECT_EQ(editedCell(weapons), std::make_pair(0, 0));
    EXPECT_TRUE(w->modified);

    w->modified = false;
    weapons->setCell(0, 3, "2");  // an edited cell
    EXPECT_TRUE(w->modified);

    // Columns between the first and the last are centred.
    EXPECT_EQ(weapons->columnAlignment(0), Qt::AlignLeft);
    EXPECT_EQ(weapons->columnAlignment(1), Qt::AlignHCenter);
    EXPECT_EQ(weapons->columnAlignment(7), Qt::AlignHCenter);
    EXPECT_EQ(weapons->columnAlignment(8), Qt::AlignLeft);
    EXPECT_EQ(list("ArmorList")->columnAlignment(5), Qt::AlignHCenter);
    EXPECT_EQ(list("ArmorList")->columnAlignment(6), Qt::AlignLeft);

    // "Remove" takes the selected row; with none selected nothing goes.
    choose("WeaponsList", "New Weapon");
    weapons->setListIndex(-1);
    choose("WeaponsList", "Remove");
    EXPECT_EQ(weapons->rowCount(), 2);
    weapons->setListIndex(0);
    w->modified = false;
    choose("WeaponsList", "Remove");
    EXPECT_EQ(weapons->rowCount(), 1);
    EXPECT_EQ(weapons->listIndex(), -1);
    EXPECT_TRUE(w->modified);
}

TEST_F(ListTest, TabWalksTheCellsAndWrapsToTheFirst)
{
    showPage(ExpandedTraits);
    sheets::ListBox* weapons = list("WeaponsList");
    choose("WeaponsList", "New Weapon");
    choose("WeaponsList", "New Weapon");
    weapons->editCell(0, 8);
    tabInCell(weapons);
    EXPECT_EQ(editedCell(weapons), std::make_pair(1, 0)) << "the Special column leads to the next row";
    QTest::keyClicks(weapons->indexWidget(weapons->currentIndex()), "Knife");
    tabInCell(weapons);
    EXPECT_EQ(editedCell(weapons), std::make_pair(1, 1));
    EXPECT_EQ(weapons->cell(1, 0), "Knife") << "the walk keeps what was typed";
    weapons->editCell(1, 8);
    tabInCell(weapons);
    EXPECT_EQ(editedCell(weapons), std::make_pair(0, 0)) << "the last cell leads to the first";
    EXPECT_EQ(weapons->cell(0, 0), "New Weapon") << "the tab is not typed into a cell";

    // One armor row: seven Tabs from its first cell return to it.
    sheets::ListBox* armor = list("ArmorList");
    choose("ArmorList", "New Armor");
    for (int i = 1; i <= 7; ++i) {
        tabInCell(armor);
        EXPECT_EQ(editedCell(armor), std::make_pair(0, i % 7)) << "tab " << i;
    }
}

TEST_F(ListTest, DeleteAndBackspaceRemoveTheSelectedRow)
{
    showPage(ExpandedTraits);
    sheets::ListBox* armor = list("ArmorList");
    for (const char* name : {"Vest", "Coat", "Helmet"})
        armor->setCell(armor->addRow(name), 1, "1");
    armor->setFocus();

    armor->setListIndex(1);
    QTest::keyClick(armor, Qt::Key_Delete);
    ASSERT_EQ(armor->rowCount(), 2);
    EXPECT_EQ(armor->cell(1, 0), "Helmet");
    EXPECT_EQ(armor->listIndex(), 1) << "the row that followed takes the selection";

    QTest::keyClick(armor, Qt::Key_Backspace);
    ASSERT_EQ(armor->rowCount(), 1);
    EXPECT_EQ(armor->listIndex(), 0) << "the new last row";

    QTest::keyClick(armor, Qt::Key_A);
    EXPECT_EQ(armor->rowCount(), 1) << "other keys do nothing";
    EXPECT_EQ(armor->cell(0, 0), "Vest");

    armor->setListIndex(-1);
    QTest::keyClick(armor, Qt::Key_Delete);
    EXPECT_EQ(armor->rowCount(), 1) << "no selected row: nothing removed";
    EXPECT_EQ(armor->listIndex(), 0) << "the first row is selected";

    armor->setListIndex(0);
    QTest::keyClick(armor, Qt::Key_Delete);
    QTest::keyClick(armor, Qt::Key_Delete);
    EXPECT_EQ(armor->rowCount(), 0);
}

namespace {

QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A drag entering the well, as the window system delivers it: whether the well welcomes it.
bool enter(QWidget* well, QMimeData* data)
{
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(well, &event);
    return event.isAccepted();
}

void dropOnly(QWidget* well, QMimeData* data)
{
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(well, &event);
}

// A drag entering the well and dropped on it.
void drop(QWidget* well, QMimeData* data)
{
    enter(well, data);
    dropOnly(well, data);
}

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

QByteArray encoded(QColor colour, const char* format, QSize size = {60, 84})
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    filled(size.width(), size.height(), colour).save(&buffer, format);
    return bytes;
}

// A one-pixel GIF of that colour: Qt reads GIF but cannot write it.
QByteArray gifOf(QColor colour)
{
    QByteArray bytes("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    bytes.append("\x00\x00\x00" "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00" "\x02\x02\x44\x01\x00" "\x3b", 19);
    return bytes;
}

// A one-pixel grey TIFF, uncompressed.
QByteArray tiff()
{
    QByteArray bytes("II*\x00\x08\x00\x00\x00" "\x06\x00", 10);
    const auto entry = [&bytes](quint16 tag, quint16 type, quint32 value) {
        const char raw[12] = {char(tag), char(tag >> 8), char(type), 0, 1, 0, 0, 0,
                              char(value), char(value >> 8), 0, 0};
        bytes.append(raw, sizeof raw);
    };
    entry(256, 3, 1);    // width
    entry(257, 3, 1);    // height
    entry(258, 3, 8);    // bits per sample
    entry(262, 3, 1);    // black is zero
    entry(273, 4, 86);   // the pixel's offset: after this directory
    entry(279, 4, 1);    // the pixel's byte count
    bytes.append("\x00\x00\x00\x00" "\x80", 5);
    return bytes;
}

// Another program's drag data as Qt's platform layer hands it over: the offered types, and
// Qt's own picture type besides whenever a picture type is offered, which Qt makes by handing
// the first offered picture's bytes to whichever image reader recognises them. It notes
// every type asked for.
class OutsideData : public QMimeData {
public:
    explicit OutsideData(QList<std::pair<QString, QByteArray>> offered) : offered(std::move(offered)) {}

    QStringList formats() const override
    {
        QStringList types;
        bool picture = false;
        for (const auto& [type, bytes] : offered) {
            types << type;
            picture = picture || type.startsWith("image/");
        }
        if (picture)
            types << "application/x-qt-image";
        return types;
    }

    mutable QStringList asked;

protected:
    QVariant retrieveData(const QString& type, QMetaType) const override
    {
        asked << type;
        for (const auto& [offeredType, bytes] : offered) {
            if (type == "application/x-qt-image" && offeredType.startsWith("image/"))
                return QImage::fromData(bytes);
            if (type == offeredType)
                return bytes;
        }
        return {};
    }

private:
    QList<std::pair<QString, QByteArray>> offered;
};

}  // namespace

TEST_F(SheetTest, PortraitFitsTheWellKeepingItsShape)
{
    showPage(History);
    auto* well = w->findControl<sheets::PictureWell>("CharImageWell");
    ASSERT_NE(well, nullptr);
    ASSERT_EQ(well->size(), QSize(300, 420));
    const QRgb red = qRgb(255, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    QMimeData picture;
    picture.setImageData(filled(600, 400, Qt::red));
    drop(well, &picture);
    EXPECT_TRUE(w->modified);
    ASSERT_EQ(w->chPic.size(), QSize(300, 420));
    EXPECT_EQ(well->image(), w->chPic);
    EXPECT_EQ(w->chPic.pixel(299, 199), red) << "the wide picture fills 300 x 200";
    EXPECT_EQ(w->chPic.pixel(150, 200), white) << "and leaves the rows below blank";

    QTemporaryDir dir;
    const QString tall = dir.filePath("tall.png");
    ASSERT_TRUE(filled(200, 800, QColor(0, 0, 200)).save(tall));
    w->modified = false;
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(tall)});
    drop(well, &file);
    EXPECT_TRUE(w->modified);
    EXPECT_EQ(qBlue(w->chPic.pixel(104, 419)), 200) << "the tall picture fills 105 x 420";
    EXPECT_EQ(w->chPic.pixel(105, 0), white);

    // Files of other types are not taken.
    const QString text = dir.filePath("notes.txt");
    ASSERT_TRUE(filled(10, 10, Qt::black).save(text, "PNG"));
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(text)});
    w->modified = false;
    drop(well, &other);
    EXPECT_FALSE(w->modified);

    // Showing a well-sized picture again leaves it as it is.
    const QImage before = w->chPic;
    w->DisplayImage();
    EXPECT_EQ(w->chPic, before);
}

namespace {

// A portrait well showing a yellow portrait, beside a FIFO and a red picture that drawings
// may name. Qt's SVG reader is installed for these tests, so that a drawing could reach it.
class PortraitDrops : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        ASSERT_TRUE(QImageReader::supportedImageFormats().contains("svg")) << "Qt's SVG image reader (libqt6svg6)";
        showPage(History);
        well = w->findControl<sheets::PictureWell>("CharImageWell");
        ASSERT_NE(well, nullptr);
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
        ASSERT_TRUE(filled(60, 84, Qt::red).save(secret, "PNG"));
        showYellow();
        portrait = w->chPic;
    }

    void showYellow()
    {
        emit well->dropObject(sheets::DropItem{filled(30, 42, Qt::yellow), {}}, 0);
        w->modified = false;
    }

    // After a drop: the picture of that colour became the portrait, or (an invalid colour) the
    // drop was refused with the message, where it was welcome, and the portrait stayed.
    void expectPortrait(QColor shown, bool welcome = true)
    {
        if (!shown.isValid()) {
            const QStringList message{"Insufficient memory or no picture loaded."};
            EXPECT_EQ(testsupport::dialogs().takeMessages(), welcome ? message : QStringList{});
            EXPECT_EQ(w->chPic, portrait);
            EXPECT_FALSE(w->modified);
            return;
        }
        EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{});
        EXPECT_TRUE(w->modified);
        ASSERT_EQ(w->chPic.size(), QSize(300, 420));
        EXPECT_LT(distance(w->chPic.pixelColor(150, 210), shown), 40) << "the picture itself is shown";
    }

    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    const QString secret = dir.filePath("secret.png");
    sheets::PictureWell* well = nullptr;
    QImage portrait;
};

}  // namespace

// A picture is known by its bytes, as one of the four formats the program reads: one named
// for another of them (a download saved as .jpg) is taken all the same. A file in any other
// format never reaches another image reader, whatever its name: a drawing could make that
// reader open a FIFO for ever, pull in a file of the user's or inflate a small file into
// gigabytes.
TEST_F(PortraitDrops, APictureIsKnownByItsBytesAsOneOfFourFormats)
{
    const QByteArray png = encoded(Qt::red, "PNG");

    const struct {
        const char* name;
        QByteArray bytes;
        QColor shown;  // none: refused
    } cases[] = {
        {"png.jpg", png, Qt::red},
        {"jpeg.png", encoded(Qt::blue, "JPEG"), Qt::blue},
        {"png.gif", encoded(Qt::green, "PNG"), Qt::green},
        {"bmp.jpeg", encoded(Qt::red, "BMP"), Qt::red},
        {"jpeg.jpg", encoded(Qt::blue, "JPEG"), Qt::blue},
        {"gif.bmp", gifOf(Qt::green), Qt::green},
        {"png.PICT", png, Qt::red},
        {"fifo.png", testsupport::drawingShowing(fifo), {}},
        {"secret.png", testsupport::drawingShowing(secret), {}},
        {"drawing.jpg", testsupport::readBytes(testsupport::fixture("portraits/drawing.svgz")), {}},
        {"cut.png", png.left(png.size() / 2), {}},
        {"wide.png", encoded(Qt::red, "PNG", {16385, 1}), {}},
    };
    QDir(dir.path()).mkdir("dropped");
    const testsupport::FifoWatch watch(fifo);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QLatin1String("dropped/") + QLatin1String(c.name));
        testsupport::writeBytes(file, c.bytes);
        showYellow();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        drop(well, &data);
        expectPortrait(c.shown);
    }
    EXPECT_EQ(watch.readers(), 0) << "the FIFO a drawing names was opened";
}

// Picture data another program drags in is taken only as the bytes of a PNG, JPEG, GIF or
// BMP picture, read as the one of them its first bytes name, with the limits of a dropped
// file; Qt's own picture of that data would hand it to every image reader installed. Entering
// the well only looks at the offered types. A picture the program itself put in a drag is
// taken as it is.
TEST_F(PortraitDrops, DroppedPictureDataIsReadOnlyAsOneOfFourFormats)
{
    const QString blueFile = dir.filePath("blue.png");
    ASSERT_TRUE(filled(60, 84, Qt::blue).save(blueFile, "PNG"));
    const QString notes = dir.filePath("notes.txt");
    ASSERT_TRUE(filled(60, 84, Qt::blue).save(notes, "PNG"));
    const QByteArray png = encoded(Qt::red, "PNG");
    const QByteArray xpm = encoded(Qt::red, "XPM");
    ASSERT_FALSE(xpm.isEmpty());
    const auto outside = [](QList<std::pair<QString, QByteArray>> offered) {
        return std::make_shared<OutsideData>(std::move(offered));
    };
    const auto held = [](const QVariant& picture) {
        auto data = std::make_shared<QMimeData>();
        data->setImageData(picture);
        return data;
    };

    const struct {
        const char* name;
        std::shared_ptr<QMimeData> data;
        QColor shown;  // none: refused
        bool welcome = true;
    } cases[] = {
        {"drawing naming a FIFO", outside({{"image/png", testsupport::drawingShowing(fifo)}}), {}},
        {"drawing naming a picture", outside({{"image/png", testsupport::drawingShowing(secret)}}), {}},
        {"compressed drawing", outside({{"image/jpeg", testsupport::readBytes(testsupport::fixture("portraits/drawing.svgz"))}}), {}},
        {"TIFF", outside({{"image/png", tiff()}}), {}},
        {"XPM", outside({{"image/png", xpm}}), {}},
        {"cut PNG", outside({{"image/png", png.left(png.size() / 2)}}), {}},
        {"too wide PNG", outside({{"image/png", encoded(Qt::red, "PNG", {16385, 1})}}), {}},
        {"drawing as a drawing", outside({{"image/svg+xml", testsupport::drawingShowing(secret)}}), {}, false},
        {"PNG", outside({{"image/png", png}}), Qt::red},
        {"JPEG", outside({{"image/jpeg", encoded(Qt::blue, "JPEG")}}), Qt::blue},
        {"GIF", outside({{"image/gif", gifOf(Qt::green)}}), Qt::green},
        {"BMP", outside({{"image/bmp", encoded(Qt::red, "BMP")}}), Qt::red},
        {"PNG as JPEG", outside({{"image/jpeg", png}}), Qt::red},
        {"GIF as BMP", outside({{"image/bmp", gifOf(Qt::green)}}), Qt::green},
        {"JPEG as GIF", outside({{"image/gif", encoded(Qt::blue, "JPEG")}}), Qt::blue},
        {"BMP as PNG", outside({{"image/png", encoded(Qt::green, "BMP")}}), Qt::green},
        {"PNG before its file",
         outside({{"text/uri-list", QUrl::fromLocalFile(blueFile).toEncoded() + "\r\n"}, {"image/png", png}}),
         Qt::red},
        // Bytes that are no picture leave the file to be read, if the well takes its type.
        {"drawing before a picture file",
         outside({{"text/uri-list", QUrl::fromLocalFile(blueFile).toEncoded() + "\r\n"},
                  {"image/png", testsupport::drawingShowing(secret)}}),
         Qt::blue},
        {"drawing before a file of another type",
         outside({{"text/uri-list", QUrl::fromLocalFile(notes).toEncoded() + "\r\n"},
                  {"image/png", testsupport::drawingShowing(secret)}}),
         {}},
        {"held picture", held(filled(60, 84, Qt::blue)), Qt::blue},
        {"held pixmap", held(QPixmap::fromImage(filled(60, 84, Qt::green))), Qt::green},
    };
    const testsupport::FifoWatch watch(fifo);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showYellow();
        auto* fromOutside = dynamic_cast<OutsideData*>(c.data.get());

        const int readers = watch.readers();
        EXPECT_EQ(enter(well, c.data.get()), c.welcome);
        EXPECT_EQ(watch.readers(), readers) << "entering opened the FIFO a drawing names";
        if (fromOutside) {
            EXPECT_TRUE(fromOutside->asked.filter("image").isEmpty())
                << "entering fetched or decoded a picture: " << fromOutside->asked.join(' ').toStdString();
        }
        dropOnly(well, c.data.get());
        if (fromOutside) {
            EXPECT_FALSE(fromOutside->asked.contains("application/x-qt-image")) << "Qt's own picture of the data was made";
        }
        expectPortrait(c.shown, c.welcome);
    }
    EXPECT_EQ(watch.readers(), 0) << "the FIFO a drawing names was opened";
}

// A name that stands for no regular file (a FIFO, a link to one) is refused at once, as is a
// file too large to be a portrait, before it is read. Opening a FIFO waits for a writer for
// ever, so each drop runs in a child an alarm ends.
TEST_F(SheetTest, ADropWithoutAReadablePictureKeepsThePortrait)
{
    showPage(History);
    auto* well = w->findControl<sheets::PictureWell>("CharImageWell");
    emit well->dropObject(sheets::DropItem{filled(30, 42, Qt::green), {}}, 0);
    const QImage portrait = w->chPic;
    w->modified = false;

    QTemporaryDir dir;
    const QString fake = dir.filePath("notes.png");
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
    f.close();
    const QString fifo = dir.filePath("fifo.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString link = dir.filePath("link.png");
    ASSERT_EQ(::symlink("fifo.png", QFile::encodeName(link).constData()), 0);
    // A real picture at its start, then nothing (a sparse file) up to a size no portrait has.
    const QString huge = dir.filePath("huge.png");
    ASSERT_TRUE(filled(30, 42, Qt::red).save(huge, "PNG"));
    ASSERT_TRUE(QFile::resize(huge, qint64(1) << 30));
    for (const QString& file : {fake, dir.filePath("missing.png"), fifo, link, huge}) {
        SCOPED_TRACE(file.toStdString());
        const testsupport::ChildResult child = testsupport::runInChild({}, [&] {
            ::alarm(10);
            emit well->dropObject(sheets::DropItem{{}, file}, 0);
            EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{"Insufficient memory or no picture loaded."});
            EXPECT_EQ(w->chPic, portrait);
            EXPECT_EQ(well->image(), portrait);
            EXPECT_FALSE(w->modified);
        });
        EXPECT_EQ(child, testsupport::ChildResult::Passed);
    }
}

TEST_F(SheetTest, EraseAndCopyThePortrait)
{
    showPage(History);
    auto* well = w->findControl<sheets::PictureWell>("CharImageWell");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText("kept");
    w->CopyImageButton_Action();
    EXPECT_EQ(clipboard->text(), "kept") << "an empty well copies nothing";

    emit well->dropObject(sheets::DropItem{filled(60, 84, Qt::blue), {}}, 0);
    w->CopyImageButton_Action();
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), well->image().convertToFormat(QImage::Format_RGB32));

    w->modified = false;
    w->ClearImageButton_Action();
    EXPECT_TRUE(w->chPic.isNull());
    EXPECT_TRUE(well->image().isNull());
    EXPECT_TRUE(w->modified) << "erasing the portrait is a change to the character";

    w->DisplayImage();
    EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{"Insufficient memory or no picture loaded."});
}
