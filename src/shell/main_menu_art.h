#pragma once
// The designer picture of the main menu: every entry a hot-spot lies over, drawn in the
// program's shared style at the hot-spot's place.
#include <QPainter>
#include <QRect>

namespace gaon::shell {

void PaintMainMenu(QPainter& p, const QRect& area);
void PaintBottomPromotionPlaceholder(QPainter& p, const QRect& area);

}  // namespace gaon::shell
