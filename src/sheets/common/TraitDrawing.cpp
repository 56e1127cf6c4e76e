/*
 * Draws a trait in two steps: a placement function works out which pictures go where, then show
 * paints them into an image of the canvas's size and hands it over as the backdrop. The draw
 * functions differ only in the placement function they call, and they keep no state between calls.
 */
#include "sheets/common/TraitDrawing.h"

#include "app/Pictures.h"
#include "platform/Canvas.h"
#include "sheets/common/core/PowerStat.h"

#include <QPainter>

namespace traits {

QImage paintPlacements(QSize size, const QList<Placement>& placements)
{
    // A canvas with no width or height still gets a 1 by 1 image, since QPainter cannot paint on
    // an empty one.
    QImage backdrop(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    backdrop.fill(Qt::transparent);
    QPainter painter(&backdrop);
    for (const Placement& p : placements) {
        const QImage& picture = Pictures::picture(p.picture);
        // A picture that is not available is skipped and the rest are still drawn.
        if (!picture.isNull())
            painter.drawImage(p.at, picture);
    }
    return backdrop;
}

namespace {

void show(platform::Canvas* canvas, const QList<Placement>& placements)
{
    if (canvas)
        canvas->setBackdrop(paintPlacements(canvas->size(), placements));
}

}  // namespace

void drawDotRow(platform::Canvas* canvas, const RowLayout& layout, int rating)
{
    show(canvas, dotRowPlacements(layout, rating));
}

void drawHealthBoxes(platform::Canvas* canvas, const RowLayout& layout, int health, std::span<const int> damage)
{
    show(canvas, healthPlacements(layout, health, damage));
}

void drawSpentBoxes(platform::Canvas* canvas, const RowLayout& layout, int rating, std::span<const bool> spent)
{
    show(canvas, spentPlacements(layout, rating, spent));
}

void drawLadder(platform::Canvas* canvas, const LadderSpec& ladder, int rating)
{
    show(canvas, ladderPlacements(ladder, rating));
}

void drawPool(platform::Canvas* canvas, int boxes, std::span<const bool> spent)
{
    show(canvas, poolPlacements(boxes, spent));
}

}  // namespace traits
