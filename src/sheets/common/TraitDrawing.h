#pragma once

// Drawing of every dot row, box track and ladder of every sheet: each redraw gives the canvas
// a new transparent backdrop of its own size with the trait's pictures placed on it, so the
// page beneath shows everywhere but in the dots and boxes.

#include "sheets/common/core/TraitRules.h"

#include <QImage>

#include <span>

namespace platform {
class Canvas;
}

namespace traits {

// A transparent picture of the given size with each placement's picture drawn at its own
// size.
QImage paintPlacements(QSize size, const QList<Placement>& placements);

// Each does nothing for a missing canvas.
void drawDotRow(platform::Canvas* canvas, const RowLayout& layout, int rating);
void drawHealthBoxes(platform::Canvas* canvas, const RowLayout& layout, int health, std::span<const int> damage);
void drawSpentBoxes(platform::Canvas* canvas, const RowLayout& layout, int rating, std::span<const bool> spent);
void drawLadder(platform::Canvas* canvas, const LadderSpec& ladder, int rating);
// A power stat's pool of `boxes` on its grid (PowerStat.h).
void drawPool(platform::Canvas* canvas, int boxes, std::span<const bool> spent);

}  // namespace traits
