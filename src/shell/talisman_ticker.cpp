/*
 * Each tick moves the icon one step, and the tick that ends a pass yields a number that
 * TalismanPicturePath can turn into a file path.
 */
#include "talisman_ticker.h"

#include "platform/paths.h"

namespace gaon::shell {

std::optional<qint16> TalismanTicker::Tick(int boxScaleWidth, int boxLeft) {
    iconLeft += step;
    if (iconLeft <= boxScaleWidth) return std::nullopt;
    iconLeft = boxLeft;
    const qint16 shown = TickerPictureNumber;
    TickerPictureNumber = qint16(TickerPictureNumber + 1);
    // With hi 10, returning 10 puts lo next.
    if (TickerPictureNumber == hi + 1) TickerPictureNumber = lo;
    return shown;
}

QString TalismanPicturePath(int number) {
    return gaon::ProgramPath(QStringLiteral("\\타로카드\\images\\부적%1.jpg").arg(number));
}

}  // namespace gaon::shell
