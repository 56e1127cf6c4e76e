#pragma once

// The program's own artwork, by name. Each picture is read from the resources at its first
// use and kept for the whole run, so drawing a dot row costs no file reads. dot, circle,
// square, markedsquare and attributesbacksplash are kept with their white made transparent,
// so whatever lies below shows through.

#include <QImage>
#include <QString>
#include <QStringList>

namespace Pictures {

// The kept picture; a null image when the name is unknown or the resource is missing
// (an installation fault: nothing is kept, and the next call tries again).
const QImage& picture(const QString& name);

// Every picture name, in order of its old resource number.
const QStringList& names();
bool whiteIsTransparent(const QString& name);
// How often a picture was read from the resources (once, unless it was missing).
int timesRead(const QString& name);
// Empties every slot (the application's end).
void releaseAll();

// One accessor per picture.
const QImage& agg();
const QImage& bash();
const QImage& lethal();
const QImage& mageemblem();
const QImage& square();
const QImage& markedsquare();
const QImage& dot();
const QImage& circle();
const QImage& attributesbacksplash();
const QImage& attributesbacksplash_long();
const QImage& mageemblem2_small();
const QImage& vampireemblem_small();
const QImage& QelBanner();
const QImage& QelBanner_198x60();
const QImage& WerewolfEmblem2_small();
const QImage& BuildBadge();
const QImage& changeling();
const QImage& doc_icn_white();
const QImage& ghoul_3_white();
const QImage& mage_3_white();
const QImage& npc_3_white();
const QImage& skinchanger_3_white();
const QImage& vampire_3_white();
const QImage& werewolf_3_white();
const QImage& changeling_2_white();

}  // namespace Pictures
