#pragma once
// The designer pictures of the two alternative main menus, drawn in the program's shared
// style: the menu design with every hot-spot's entry under it, the ticker box and its icon,
// and the close picture of frm_Scroll2.
#include <QPainter>
#include <QRect>

struct ScrollMenuScale;

namespace gaon::shell {

// The whole menu design at the picture size of `scale`, from the top-left corner.
void PaintScrollMenu(QPainter& p, const ScrollMenuScale& scale);
// The ticker box before its first talisman picture.
void PaintTickerBox(QPainter& p, const QRect& area);
// The small icon that crosses the ticker box.
void PaintTickerIcon(QPainter& p, const QRect& area);
// The picture that closes frm_Scroll2.
void PaintCloseIcon(QPainter& p, const QRect& area);

}  // namespace gaon::shell
