#pragma once
// The talisman gallery's own artwork: the category menu with its eleven entries, each drawn
// where its click area lies.
#include <QPainter>
#include <QRectF>

namespace gaon::talismans {

// The menu picture of the category window, filling `box` (the menu's picture box).
void DrawTalismanMenu(QPainter& p, const QRectF& box);

}  // namespace gaon::talismans
