// Draws Gloamhold's own artwork into resources/pictures. Run once after changing a picture:
//   g++ -std=c++20 -fPIC draw_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_pictures
//   QT_QPA_PLATFORM=offscreen ./draw_pictures ../../resources/pictures

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>

namespace {

// Output folder shared by each save() call. main() fills it before the first picture is drawn.
QString outDir;

// The suffix added here also selects the format, because QImage::save picks its encoder from the
// extension. A failed write is only reported on stderr, so the remaining pictures are still
// attempted.
void save(const QImage& image, const char* name)
{
    const QString path = QDir(outDir).filePath(QString::fromLatin1(name) + ".png");
    if (!image.save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The 12-pixel marks are drawn pixel by pixel so they stay crisp at their size.
QImage fromMask(const char* const rows[12], QRgb ink)
{
    // Each of the 12 strings must hold at least 12 characters, since the loops index them without
    // checking length. Any character other than '#' leaves the pixel white.
    QImage image(12, 12, QImage::Format_ARGB32);
    image.fill(Qt::white);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            if (rows[y][x] == '#')
                image.setPixel(x, y, ink);
    return image;
}

// Each mask keeps its outermost rows and columns blank, which leaves a one-pixel white margin
// around the mark.
void drawMarks()
{
    const QRgb ink = qRgb(0, 0, 0);
    const char* const dot[12] = {"............", "....####....", "..########..", "..########..",
                                 ".##########.", ".##########.", ".##########.", ".##########.",
                                 "..########..", "..########..", "....####....", "............"};
    const char* const circle[12] = {"............", "....####....", "..##....##..", "..#......#..",
                                    ".#........#.", ".#........#.", ".#........#.", ".#........#.",
                                    "..#......#..", "..##....##..", "....####....", "............"};
    const char* const square[12] = {"............", ".##########.", ".#........#.", ".#........#.",
                                    ".#........#.", ".#........#.", ".#........#.", ".#........#.",
                                    ".#........#.", ".#........#.", ".##########.", "............"};
    const char* const marked[12] = {"............", ".##########.", ".#........#.", ".#.######.#.",
                                    ".#.######.#.", ".#.######.#.", ".#.######.#.", ".#.######.#.",
                                    ".#.######.#.", ".#........#.", ".##########.", "............"};
    const char* const bash[12] = {"............", ".##########.", ".#......###.", ".#.....##.#.",
                                  ".#....##..#.", ".#...##...#.", ".#..##....#.", ".#.##.....#.",
                                  ".###......#.", ".##.......#.", ".##########.", "............"};
    const char* const lethal[12] = {"............", ".##########.", ".###....###.", ".#.##..##.#.",
                                    ".#..####..#.", ".#...##...#.", ".#...##...#.", ".#..####..#.",
                                    ".#.##..##.#.", ".###....###.", ".##########.", "............"};
    // The same crossed box as lethal with a vertical stroke added through the middle. It is also
    // the one mark saved in dark red instead of black.
    const char* const agg[12] = {"............", ".##########.", ".###.##.###.", ".#.######.#.",
                                 ".#..####..#.", ".#...##...#.", ".#...##...#.", ".#..####..#.",
                                 ".#.######.#.", ".###.##.###.", ".##########.", "............"};
    save(fromMask(dot, ink), "dot");
    save(fromMask(circle, ink), "circle");
    save(fromMask(square, ink), "square");
    save(fromMask(marked, ink), "markedsquare");
    save(fromMask(bash, ink), "bash");
    save(fromMask(lethal, ink), "lethal");
    save(fromMask(agg, qRgb(150, 0, 0)), "agg");
}

// Sizes are set in pixels rather than points, so the text keeps its size in the picture whatever
// DPI the platform reports.
QFont serif(int pixels, bool bold = true)
{
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont sans(int pixels, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A gatehouse with a crescent moon: the product's mark.
void drawKeep(QPainter& p, const QRectF& r, const QColor& stone, const QColor& moon)
{
    // The caller's pen and brush must come back unchanged: banner() later outlines itself with
    // drawRect and relies on the brush still being empty. A leaked brush would paint over the
    // whole banner.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    const qreal m = r.height() * 0.28;
    QPainterPath crescent;
    crescent.addEllipse(QRectF(r.right() - m * 1.2, r.top(), m, m));
    QPainterPath bite;
    // An equal disc moved right by 0.3 m and up by 0.1 m is cut out of the first, leaving a
    // crescent that is thick on its left side.
    bite.addEllipse(QRectF(r.right() - m * 1.2 + m * 0.3, r.top() - m * 0.1, m, m));
    p.drawPath(crescent.subtracted(bite));

    p.setBrush(stone);
    const qreal w = r.width() * 0.6, h = r.height() * 0.62;
    // The building is centred and then moved left by 8% of the width, which gives the moon at the
    // upper right more room. In the 198x100 banner r is 80 wide from x = 8, so w is 48 and x is 8
    // + 16 - 6.4 = 17.6.
    const qreal x = r.left() + (r.width() - w) / 2 - r.width() * 0.08, y = r.bottom() - h;
    QPainterPath keep;
    keep.addRect(QRectF(x, y, w, h));
    // The wall top is split into seven equal parts and the even ones (0, 2, 4, 6) are raised, so
    // there is a merlon at both corners with three gaps between. The merlons touch the wall
    // without overlapping it; under the path's default odd-even fill an overlap would become a
    // hole.
    const qreal cren = w / 7;
    for (int i = 0; i < 7; i += 2)
        keep.addRect(QRectF(x + i * cren, y - cren * 0.8, cren, cren * 0.8));
    QPainterPath gate;
    gate.moveTo(x + w * 0.38, r.bottom());
    gate.lineTo(x + w * 0.38, y + h * 0.55);
    // Qt measures angles counter-clockwise from three o'clock, so starting at 180 and sweeping
    // -180 goes over the top from left to right. The box's middle lies at y + 0.4h + 0.15h = y +
    // 0.55h, exactly where the line before it ended, so the arch joins without a step.
    gate.arcTo(QRectF(x + w * 0.38, y + h * 0.4, w * 0.24, h * 0.3), 180, -180);
    gate.lineTo(x + w * 0.62, r.bottom());
    gate.closeSubpath();
    // The gate is subtracted rather than painted, so whatever is behind the building shows through
    // it.
    p.drawPath(keep.subtracted(gate));
    p.restore();
}

QImage banner(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(24, 18, 44));
    sky.setColorAt(1, QColor(70, 40, 80));
    // A new QImage holds undefined pixels, so this fill must cover the full image before anything
    // else is drawn.
    p.fillRect(image.rect(), sky);
    drawKeep(p, QRectF(8, h * 0.12, h * 0.8, h * 0.8), QColor(12, 10, 20), QColor(235, 225, 190));
    // The mark's box starts at x = 8 and is 0.8h wide, so this leaves two pixels between it and
    // the text. At h = 100 the text starts at 90, at h = 60 it starts at 58.
    const int textLeft = int(h * 0.8) + 10;
    p.setPen(QColor(235, 225, 190));
    // The largest type at which the name fits beside the mark.
    int size = h >= 90 ? 26 : 22;
    // Shrinks one pixel at a time until the name fits, stopping at 8 even if it is still too wide.
    // For the 198x100 banner the name has 198 - 90 - 8 = 100 pixels; the 60-high one has 132.
    while (size > 8 && QFontMetrics(serif(size)).horizontalAdvance(QStringLiteral("Gloamhold")) > w - textLeft - 8)
        --size;
    p.setFont(serif(size));
    // The name sits on the bottom edge of this box. At h = 100 that is y = 66, with the second
    // line starting at 68; at h = 60 there is no second line, so the name may go down to y = 45.
    const QRect title(textLeft, 0, w - textLeft - 4, h >= 90 ? h * 2 / 3 : h * 3 / 4);
    p.drawText(title, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Gloamhold"));
    if (h >= 90) {
        p.setFont(sans(11));
        p.setPen(QColor(200, 185, 210));
        p.drawText(QRect(textLeft, h * 2 / 3 + 2, w - textLeft - 4, 20), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Character Sheets"));
    }
    p.setPen(QColor(120, 90, 130));
    // The half-pixel offset puts the one-pixel pen on pixel centres, so the frame is sharp under
    // antialiasing and lies wholly inside the image.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    return image;
}

QImage badge()
{
    QImage image(146, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(70, 40, 80));
    p.setBrush(QColor(236, 228, 240));
    // The corners outside the rounded outline keep the white from the fill above. The same pen
    // then colours the text.
    p.drawRoundedRect(QRectF(0.5, 0.5, 145, 19), 9, 9);
    p.setFont(sans(11, true));
    p.drawText(QRect(0, 0, 146, 20), Qt::AlignCenter, QStringLiteral("Built with Qt for Linux"));
    return image;
}

// One rounded panel behind each attribute column (captions and dot rows). The columns are
// not evenly spaced on the sheets, so each picture lists its panels' left and right edges,
// taken from the sheets' layouts (picture x = sheet x - 33). Around the panels the picture is
// transparent: the long one is drawn as it is, white included, and any white there would show
// as a band on the page.
struct PanelSpan {
    // Edges in picture pixels, with right being an absolute position and not a width.
    qreal left, right;
};

QImage backsplash(int w, std::initializer_list<PanelSpan> panels)
{
    QImage image(w, 46, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (const PanelSpan& panel : panels) {
        // The gradient runs over the picture's height and not over a panel's, and has no
        // horizontal part, so the panels are shaded alike wherever they stand.
        QLinearGradient g(0, 0, 0, 46);
        g.setColorAt(0, QColor(226, 218, 232));
        g.setColorAt(1, QColor(244, 240, 246));
        p.setPen(QColor(196, 182, 206));
        p.setBrush(g);
        // With the half-pixel shift both edges fall on pixel centres: a span of 114 to 251 is
        // outlined from 114.5 to 251.5. The panel covers y = 2.5 to 43.5, inside the 46-pixel
        // height.
        p.drawRoundedRect(QRectF(panel.left + 0.5, 2.5, panel.right - panel.left, 41), 6, 6);
    }
    return image;
}

// A tall emblem: a shield with the line's sign.
using Sign = void (*)(QPainter&, const QRectF&);

QImage emblem(int w, int h, const QColor& field, const QColor& edge, Sign sign, const QString& word)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The three-pixel inset keeps the two-pixel border, half of which falls outside the path,
    // within the image.
    const QRectF r(3, 3, w - 6, h - 6);
    QPainterPath shield;
    shield.moveTo(r.left(), r.top());
    shield.lineTo(r.right(), r.top());
    shield.lineTo(r.right(), r.top() + r.height() * 0.62);
    // The control point is straight below the end of the side, so the side runs into the curve
    // without a corner. The two curves mirror each other and meet at the bottom centre.
    shield.quadTo(r.right(), r.bottom() - r.height() * 0.12, r.center().x(), r.bottom());
    shield.quadTo(r.left(), r.bottom() - r.height() * 0.12, r.left(), r.top() + r.height() * 0.62);
    shield.closeSubpath();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, field.lighter(130));
    g.setColorAt(1, field.darker(140));
    p.setPen(QPen(edge, 2));
    p.setBrush(g);
    p.drawPath(shield);
    // The sign's square is limited by width on narrow emblems and by height on wide ones: 85x176
    // gives min(63.2, 85) = 63.2, and 128x128 gives min(97.6, 61) = 61. Starting at 0.14 of the
    // height and at most 0.5 tall, it ends by 0.64, above the word band at 0.66.
    const qreal side = std::min(r.width() * 0.8, r.height() * 0.5);
    sign(p, QRectF(r.center().x() - side / 2, r.top() + r.height() * 0.14, side, side));
    // An empty word leaves the shield with its sign alone, as for the square mage emblem.
    if (!word.isEmpty()) {
        p.setPen(QColor(245, 240, 225));
        // The type grows with the shield but never drops below 9 pixels: an 85-wide emblem has a
        // 79-wide shield and gets 10, a 106-wide one gets 13. Unlike banner(), this does not
        // measure the word, so a longer one needs checking by eye.
        p.setFont(serif(std::max(9, int(r.width() / 7.5))));
        p.drawText(QRectF(r.left(), r.top() + r.height() * 0.66, r.width(), r.height() * 0.14), Qt::AlignCenter, word);
    }
    return image;
}

// Like the other signs, it scales to the rectangle given and restores the painter, so one function
// serves both the large emblems and the small icons.
void starSign(QPainter& p, const QRectF& r)
{
    p.save();
    // The lower limit keeps the lines visible at icon size, where r is 30 wide and width / 30
    // would give only 1 pixel.
    p.setPen(QPen(QColor(230, 230, 255), std::max(1.5, r.width() / 30)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    QPolygonF star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees visit every second corner of a pentagon (-90, 54, 198, 342, 486),
        // so joining them in order draws a crossed five-pointed star. As y points down, -90 is the
        // top.
        const qreal a = qDegreesToRadians(-90.0 + i * 144.0);
        star << QPointF(r.center().x() + std::cos(a) * r.width() / 2, r.center().y() + std::sin(a) * r.height() / 2);
    }
    p.drawPolygon(star);
    p.restore();
}

void dropSign(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 235, 235));
    QPainterPath drop;
    drop.moveTo(r.center().x(), r.top());
    drop.cubicTo(r.center().x() + r.width() * 0.1, r.top() + r.height() * 0.3, r.right() - r.width() * 0.1,
                 r.top() + r.height() * 0.5, r.right() - r.width() * 0.15, r.top() + r.height() * 0.7);
    // Starts at the right end of the box's middle, y = 0.4h + 0.3h = 0.7h, where the first curve
    // ended. The negative sweep goes round the bottom to the left side; a positive one would cut
    // back over the top.
    drop.arcTo(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.4, r.width() * 0.7, r.height() * 0.6), 0, -180);
    drop.cubicTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.5, r.center().x() - r.width() * 0.1,
                 r.top() + r.height() * 0.3, r.center().x(), r.top());
    p.drawPath(drop);
    p.restore();
}

void moonSign(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 225));
    QPainterPath moon;
    moon.addEllipse(r.adjusted(r.width() * 0.05, 0, -r.width() * 0.05, -r.height() * 0.1));
    QPainterPath bite;
    // Both ellipses measure 0.9 by 0.9 of r. This one is shifted right by 0.25 and up by 0.05, so
    // subtracting it leaves a crescent open to the right.
    bite.addEllipse(r.adjusted(r.width() * 0.3, -r.height() * 0.05, r.width() * 0.2, -r.height() * 0.15));
    p.drawPath(moon.subtracted(bite));
    // The pen is set only after the crescent is filled, so the crescent has no outline and only
    // the three slanted strokes use it.
    p.setPen(QPen(QColor(235, 235, 225), std::max(1.5, r.width() / 18), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal x = r.left() + r.width() * (0.45 + i * 0.15);
        p.drawLine(QPointF(x, r.top() + r.height() * 0.55), QPointF(x - r.width() * 0.12, r.bottom()));
    }
    p.restore();
}

void leafSign(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(QColor(235, 245, 225), std::max(1.5, r.width() / 30)));
    // The partly transparent fill lets the shield or disc behind tint the leaf.
    p.setBrush(QColor(235, 245, 225, 90));
    QPainterPath leaf;
    leaf.moveTo(r.center().x(), r.top());
    // A quadratic curve goes only halfway towards its control point, so the leaf reaches a quarter
    // of r's width on each side, not half.
    leaf.quadTo(r.right(), r.center().y(), r.center().x(), r.bottom());
    leaf.quadTo(r.left(), r.center().y(), r.center().x(), r.top());
    p.drawPath(leaf);
    p.drawLine(QPointF(r.center().x(), r.top() + 4), QPointF(r.center().x(), r.bottom()));
    for (int i = 1; i < 4; ++i) {
        const qreal y = r.top() + r.height() * i / 4.0;
        // The veins leave the midrib a tenth of the height below their tips, so they slope upwards
        // and outwards.
        p.drawLine(QPointF(r.center().x(), y + r.height() * 0.1), QPointF(r.center().x() + r.width() * 0.2, y));
        p.drawLine(QPointF(r.center().x(), y + r.height() * 0.1), QPointF(r.center().x() - r.width() * 0.2, y));
    }
    p.restore();
}

void faceSign(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(QPen(QColor(240, 240, 240), std::max(1.5, r.width() / 25)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.center().x() - r.width() * 0.22, r.top(), r.width() * 0.44, r.height() * 0.44));
    // drawArc counts in sixteenths of a degree, hence 180 * 16 for a half circle. The box reaches
    // below r, but only its upper half is drawn, ending at 0.5 + 0.45 = 0.95 of the height.
    p.drawArc(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.5, r.width() * 0.8, r.height() * 0.9), 0, 180 * 16);
    p.restore();
}

void pawSign(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 235, 215));
    p.drawEllipse(QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.45, r.width() * 0.5, r.height() * 0.45));
    for (int i = 0; i < 4; ++i) {
        // Four toes 0.2 wide at steps of 0.24 fill 0.05 to 0.97 of the width. The outer two sit
        // lower, which gives the arched row.
        const qreal x = r.left() + r.width() * (0.05 + i * 0.24);
        const qreal y = r.top() + r.height() * (i == 0 || i == 3 ? 0.28 : 0.08);
        p.drawEllipse(QRectF(x, y, r.width() * 0.2, r.height() * 0.28));
    }
    p.restore();
}

void hoodSign(QPainter& p, const QRectF& r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 230, 240));
    QPainterPath hood;
    hood.moveTo(r.center().x(), r.top());
    hood.quadTo(r.right(), r.top() + r.height() * 0.3, r.right(), r.bottom());
    hood.lineTo(r.left(), r.bottom());
    hood.quadTo(r.left(), r.top() + r.height() * 0.3, r.center().x(), r.top());
    QPainterPath face;
    face.addEllipse(QRectF(r.center().x() - r.width() * 0.2, r.top() + r.height() * 0.3, r.width() * 0.4, r.height() * 0.5));
    // The face is a hole, so the disc's colour shows through it.
    p.drawPath(hood.subtracted(face));
    p.restore();
}

// A start-window icon: a sheet of paper with the line's sign and name, on white.
QImage docIcon(const QColor& colour, Sign sign, const QString& label)
{
    QImage image(128, 128, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF page(26, 8, 76, 96);
    QPainterPath paper;
    paper.moveTo(page.topLeft());
    // The top right corner is cut off by 18 pixels, and the fold triangle below uses the same 18
    // so that its long side lies on the cut. Change them together.
    paper.lineTo(page.right() - 18, page.top());
    paper.lineTo(page.right(), page.top() + 18);
    paper.lineTo(page.bottomRight());
    paper.lineTo(page.bottomLeft());
    paper.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(250, 248, 242));
    p.drawPath(paper);
    p.setBrush(QColor(220, 215, 205));
    QPolygonF fold;
    fold << QPointF(page.right() - 18, page.top()) << QPointF(page.right() - 18, page.top() + 18)
         << QPointF(page.right(), page.top() + 18);
    p.drawPolygon(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QRectF disc(page.left() + 14, page.top() + 22, 48, 48);
    p.drawEllipse(disc);
    // A 9-pixel inset leaves a 30x30 square in the 48-pixel disc. Its corners are about 21 pixels
    // from the centre, within the radius of 24, so a sign that stays in its square stays on the
    // disc.
    sign(p, disc.adjusted(9, 9, -9, -9));
    p.setPen(QColor(170, 165, 155));
    // The text lines fall at y = 86, 91 and 96, between the disc's bottom at 78 and the page's at
    // 104.
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(page.left() + 10, page.top() + 78 + i * 5), QPointF(page.right() - 10, page.top() + 78 + i * 5));
    p.setPen(QColor(30, 30, 30));
    p.setFont(sans(13, true));
    p.drawText(QRect(0, 106, 128, 20), Qt::AlignCenter, label);
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must exist before any font is used or text drawn. It also removes the options Qt handles
    // itself from argv, so argv[1] below is the first argument left over.
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Creates missing parent folders too, and accepts a folder that already exists.
    QDir().mkpath(outDir);

    drawMarks();
    save(banner(198, 100), "QelBanner");
    save(banner(198, 60), "QelBanner_198x60");
    save(badge(), "BuildBadge");
    // Mortal, Ghoul, Skinchanger: captions end at 180, 319, 460 and five-dot rows run
    // 186-246, 325-385, 466-526.
    save(backsplash(570, {{114, 251}, {256, 389}, {393, 531}}), "attributesbacksplash");
    // Vampire, Changeling: captions end at 163, 347, 555 and ten-dot rows run 168-293,
    // 353-478, 560-685; a caption's text starts well inside its right-aligned box.
    save(backsplash(697, {{97, 297}, {299, 483}, {487, 690}}), "attributesbacksplash_long");

    // Shared by the emblems and the start-window icons, so a change here recolours a line in both
    // places.
    const QColor mage(40, 60, 140), vampire(130, 10, 20), wolf(90, 80, 60), fae(30, 100, 50);
    save(emblem(128, 128, mage, QColor(20, 30, 80), starSign, QString()), "mageemblem");
    save(emblem(85, 176, mage, QColor(20, 30, 80), starSign, QStringLiteral("Mage")), "mageemblem2_small");
    save(emblem(106, 176, vampire, QColor(60, 0, 10), dropSign, QStringLiteral("Vampire")), "vampireemblem_small");
    save(emblem(84, 174, wolf, QColor(40, 35, 25), moonSign, QStringLiteral("Werewolf")), "WerewolfEmblem2_small");
    save(emblem(106, 176, fae, QColor(15, 50, 25), leafSign, QStringLiteral("Changeling")), "changeling");

    save(docIcon(QColor(70, 70, 90), faceSign, QStringLiteral("Mortal")), "doc_icn_white");
    save(docIcon(QColor(150, 60, 40), dropSign, QStringLiteral("Ghoul")), "ghoul_3_white");
    save(docIcon(mage, starSign, QStringLiteral("Mage")), "mage_3_white");
    save(docIcon(QColor(100, 100, 100), hoodSign, QStringLiteral("NPC")), "npc_3_white");
    save(docIcon(QColor(120, 90, 40), pawSign, QStringLiteral("Skinchanger")), "skinchanger_3_white");
    save(docIcon(vampire, dropSign, QStringLiteral("Vampire")), "vampire_3_white");
    save(docIcon(wolf, moonSign, QStringLiteral("Werewolf")), "werewolf_3_white");
    save(docIcon(fae, leafSign, QStringLiteral("Changeling")), "changeling_2_white");
    return 0;
}
