#pragma once
// The talisman ticker of the two alternative main menus: an icon crosses a small box, and
// each time it has left the box it starts again near the left edge and the box shows the
// next talisman picture. Free of widgets: the window moves its icon to `iconLeft` and loads
// the picture a tick returns.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace gaon::shell {

struct TalismanTicker {
    int step = 1;   // how far the icon moves on a tick, in the box's scale
    qint16 lo = 1;  // the pictures shown in turn: lo, lo + 1, ..., hi, lo, ...
    qint16 hi = 10;
    int iconLeft = 0;  // the icon's Left inside the box, in the box's scale
    qint16 TickerPictureNumber = 0;  // the picture the next pass ends with

    // One tick. A pass ends only when the icon is strictly beyond the box's ScaleWidth; the
    // icon then goes back to the box's own Left (its offset in its container, a small number)
    // and the result is the picture to show. While the pass goes on the result is empty.
    std::optional<qint16> Tick(int boxScaleWidth, int boxLeft);
};

// "\타로카드\images\부적" + number + ".jpg" under the program folder.
QString TalismanPicturePath(int number);

}  // namespace gaon::shell
