/*
 * Loads pictures from the program's resources on demand and hands out references to the kept
 * copies. A request goes through picture(), which checks the name against names(), finds or makes
 * its slot in one shared map, and fills the slot while its image is still null, clearing white
 * where whiteIsTransparent() says so. The map has no lock, so calls must not overlap between
 * threads. References into it last until releaseAll().
 */
#include "app/Pictures.h"


#include <map>

namespace Pictures {

namespace {

struct Slot {
    QImage image;
    // Counts attempts to load, failed ones included.
    int reads = 0;
};

std::map<QString, Slot>& keptPictures()
{
    static std::map<QString, Slot> kept;  // node-based: a returned reference stays valid
    return kept;
}

const QImage& nullImage()
{
    static const QImage none;
    return none;
}

// Works on a converted copy, because the loop needs 32-bit pixels with an alpha channel. The mask
// ignores alpha, so white of any opacity is cleared, but only exact white: 0xffffffff becomes 0,
// while 0xfffefefe stays as it is.
QImage withWhiteTransparent(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0x00ffffff) == 0x00ffffff)
                line[x] = 0;
    }
    return image;
}

}  // namespace

// Also the gate for picture(): a new picture needs its name here as well as its resource and
// accessor, or its accessor returns a null image. Matching is exact, including case.
const QStringList& names()
{
    static const QStringList all = {
        QStringLiteral("agg"),                   QStringLiteral("bash"),
        QStringLiteral("lethal"),                QStringLiteral("mageemblem"),
        QStringLiteral("square"),                QStringLiteral("markedsquare"),
        QStringLiteral("dot"),                   QStringLiteral("circle"),
        QStringLiteral("attributesbacksplash"),  QStringLiteral("attributesbacksplash_long"),
        QStringLiteral("mageemblem2_small"),     QStringLiteral("vampireemblem_small"),
        QStringLiteral("QelBanner"),             QStringLiteral("QelBanner_198x60"),
        QStringLiteral("WerewolfEmblem2_small"), QStringLiteral("BuildBadge"),
        QStringLiteral("changeling"),            QStringLiteral("doc_icn_white"),
        QStringLiteral("ghoul_3_white"),         QStringLiteral("mage_3_white"),
        QStringLiteral("npc_3_white"),           QStringLiteral("skinchanger_3_white"),
        QStringLiteral("vampire_3_white"),       QStringLiteral("werewolf_3_white"),
        QStringLiteral("changeling_2_white")};
    return all;
}

// Matches whole names, so attributesbacksplash is marked but attributesbacksplash_long keeps its
// white.
bool whiteIsTransparent(const QString& name)
{
    static const QStringList marked = {QStringLiteral("square"), QStringLiteral("markedsquare"), QStringLiteral("dot"),
                                       QStringLiteral("circle"), QStringLiteral("attributesbacksplash")};
    return marked.contains(name);
}

const QImage& picture(const QString& name)
{
    // Checked before the map is touched, since [] would make a slot for any unknown name.
    if (!names().contains(name))
        return nullImage();
    Slot& slot = keptPictures()[name];
    // A null image means not loaded yet or failed last time; both lead to another try.
    if (slot.image.isNull()) {
        ++slot.reads;
        QImage loaded(QStringLiteral(":/pictures/%1.png").arg(name));
        if (!loaded.isNull())
            slot.image = whiteIsTransparent(name) ? withWhiteTransparent(loaded) : loaded;
    }
    return slot.image;
}

// Looks up with find so that asking makes no slot. A picture missing on two requests gives 2; one
// never requested gives 0.
int timesRead(const QString& name)
{
    const auto it = keptPictures().find(name);
    return it == keptPictures().end() ? 0 : it->second.reads;
}

// Destroys the images, so references from picture() must not be used afterwards. The read counts
// go too, and a later request loads afresh.
void releaseAll() { keptPictures().clear(); }

// Each accessor repeats the name check and map lookup on every call, so a loop can take the
// reference once.
const QImage& agg() { return picture(QStringLiteral("agg")); }
const QImage& bash() { return picture(QStringLiteral("bash")); }
const QImage& lethal() { return picture(QStringLiteral("lethal")); }
const QImage& mageemblem() { return picture(QStringLiteral("mageemblem")); }
const QImage& square() { return picture(QStringLiteral("square")); }
const QImage& markedsquare() { return picture(QStringLiteral("markedsquare")); }
const QImage& dot() { return picture(QStringLiteral("dot")); }
const QImage& circle() { return picture(QStringLiteral("circle")); }
const QImage& attributesbacksplash() { return picture(QStringLiteral("attributesbacksplash")); }
const QImage& attributesbacksplash_long() { return picture(QStringLiteral("attributesbacksplash_long")); }
const QImage& mageemblem2_small() { return picture(QStringLiteral("mageemblem2_small")); }
const QImage& vampireemblem_small() { return picture(QStringLiteral("vampireemblem_small")); }
const QImage& QelBanner() { return picture(QStringLiteral("QelBanner")); }
const QImage& QelBanner_198x60() { return picture(QStringLiteral("QelBanner_198x60")); }
const QImage& WerewolfEmblem2_small() { return picture(QStringLiteral("WerewolfEmblem2_small")); }
const QImage& BuildBadge() { return picture(QStringLiteral("BuildBadge")); }
const QImage& changeling() { return picture(QStringLiteral("changeling")); }
const QImage& doc_icn_white() { return picture(QStringLiteral("doc_icn_white")); }
const QImage& ghoul_3_white() { return picture(QStringLiteral("ghoul_3_white")); }
const QImage& mage_3_white() { return picture(QStringLiteral("mage_3_white")); }
const QImage& npc_3_white() { return picture(QStringLiteral("npc_3_white")); }
const QImage& skinchanger_3_white() { return picture(QStringLiteral("skinchanger_3_white")); }
const QImage& vampire_3_white() { return picture(QStringLiteral("vampire_3_white")); }
const QImage& werewolf_3_white() { return picture(QStringLiteral("werewolf_3_white")); }
const QImage& changeling_2_white() { return picture(QStringLiteral("changeling_2_white")); }

}  // namespace Pictures
