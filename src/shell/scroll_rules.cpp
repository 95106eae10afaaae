/*
 * Computes scroll ranges and positions without touching a window. ScrollExtent gives the range,
 * SetUpAxis stores it in an axis, and ScrollWndProc then routes each scroll message to
 * HandleScrollRequest with the range read from the bar. The position lives in the axis between
 * requests, so SetUpAxis must run before the first one.
 */
#include "scroll_rules.h"

#include "platform/numeric_value.h"

#include <algorithm>

namespace gaon::shell {

namespace ModScrollForm {

qint16 LowWord(qint32 value) { return qint16(quint16(quint32(value) & 0xFFFFu)); }

qint16 HighWord(qint32 value) { return qint16(quint16(quint32(value) >> 16)); }

qint32 ScrollWParam(qint16 request, qint16 position) {
    // Narrowing to 16 bits first keeps a negative request code from spilling into the high word.
    // Code 5 with position 300 gives 19660805.
    return qint32((quint32(quint16(position)) << 16) | quint32(quint16(request)));
}

qint32 ScrollExtent(const QList<ExtentRecord>& controls) {
    long long best = 0;
    long long size = 0;
    for (const ExtentRecord& control : controls) {
        const QString name = control.name.toLower();
        for (const char* boxName : {"main_picform", "picform"}) {
            if (name != QLatin1String(boxName)) continue;
            const long long reach = gaon::RoundHalfEven(control.start + control.size + 500);
            // On a tie the first box stays.
            if (reach > best) {
                best = reach;
                size = gaon::RoundHalfEven(control.size);
            }
        }
    }
    return qint32(best - size);
}

void SetUpAxis(ScrollAxis& axis, qint32 extent) {
    axis.info.cbSize = kScrollInfoSize;
    axis.info.fMask = SIF_RANGE | SIF_PAGE;
    axis.info.nMin = 0;
    axis.info.nMax = extent;
    // Whole-number division: an extent of 500 gives a page of 50, one below 10 gives none.
    axis.info.nPage = quint32(extent / 10);
    axis.info.nPos = 0;
    axis.info.nTrackPos = 0;
    axis.lastPosition = 0;
}

qint32 ThumbLimit(const BarRange& bar) {
    // Range 0 to 500 with page 50 gives 451. The 64-bit arithmetic leaves room for large unsigned
    // pages.
    const qint64 limit = qint64(bar.nMax) - std::max<qint64>(qint64(bar.nPage) - 1, 0);
    return qint32(std::max<qint64>(limit, bar.nMin));
}

ScrollMove HandleScrollRequest(ScrollAxis& axis, const BarRange& bar, qint32 wParam) {
    ScrollInfo& info = axis.info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_TRACKPOS;
    info.nMin = bar.nMin;
    info.nMax = bar.nMax;
    info.nPage = bar.nPage;

    const qint64 now = info.nPos;
    const auto bounded = [&](qint64 p) { return qint32(std::clamp<qint64>(p, bar.nMin, ThumbLimit(bar))); };
    qint32 p = info.nPos;
    switch (LowWord(wParam)) {
    case SB_LINEUP: p = now > info.nMin ? qint32(now - kLinePixels) : info.nPos; break;
    case SB_LINEDOWN: p = now < info.nMax ? qint32(now + kLinePixels) : info.nPos; break;
    case SB_PAGEUP: p = bounded(now - qint64(info.nPage)); break;
    case SB_PAGEDOWN: p = bounded(now + qint64(info.nPage)); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: p = bounded(HighWord(wParam)); break;
    case SB_TOP: p = bounded(info.nMin); break;
    case SB_BOTTOM: p = bounded(info.nMax); break;
    default: break;  // the end of a scroll, and codes no bar sends
    }

    info.fMask = SIF_POS;
    info.nPos = p;
    // Going from 100 to 150 yields -50.
    const ScrollMove move{p, qint32(qint64(axis.lastPosition) - p)};
    axis.lastPosition = p;
    return move;
}

std::optional<ScrollMove> ScrollWndProc(ScrollState& state, quint32 message, qint32 wParam, const BarRange& bar) {
    if (message == WM_VSCROLL) return HandleScrollRequest(state.vertical, bar, wParam);
    if (message == WM_HSCROLL) return HandleScrollRequest(state.horizontal, bar, wParam);
    // Empty means not handled; a handled request without movement still returns a move with
    // scrollBy 0.
    return std::nullopt;
}

}  // namespace ModScrollForm

}  // namespace gaon::shell
