#pragma once
// ModScrollForm's arithmetic, free of widgets: the scroll range a form's background box asks
// for, and what one scroll request does to the stored position of an axis. The window side
// (mod_scroll_form.h) feeds the requests of its scroll bars through here and moves the
// contents by the distance this returns.
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace gaon::shell {

namespace ModScrollForm {

// The scroll-information record of a window's standard scroll bars (cbSize 28: seven 32-bit fields).
struct ScrollInfo {
    qint32 cbSize = 0;
    qint32 fMask = 0;
    qint32 nMin = 0;
    qint32 nMax = 0;
    quint32 nPage = 0;
    qint32 nPos = 0;
    qint32 nTrackPos = 0;
};

inline constexpr qint32 kScrollInfoSize = 28;
inline constexpr qint32 SIF_RANGE = 0x1;
inline constexpr qint32 SIF_PAGE = 0x2;
inline constexpr qint32 SIF_POS = 0x4;
inline constexpr qint32 SIF_TRACKPOS = 0x10;

inline constexpr quint32 WM_HSCROLL = 0x114;
inline constexpr quint32 WM_VSCROLL = 0x115;

// The request codes a scroll bar sends in the low word of its message.
enum ScrollRequest : qint16 {
    SB_LINEUP = 0,  // SB_LINELEFT
    SB_LINEDOWN = 1,  // SB_LINERIGHT
    SB_PAGEUP = 2,  // SB_PAGELEFT
    SB_PAGEDOWN = 3,  // SB_PAGERIGHT
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,  // SB_LEFT
    SB_BOTTOM = 7,  // SB_RIGHT
    SB_ENDSCROLL = 8,
};

inline constexpr qint32 kLinePixels = 5;

// The low and the high 16 bits of a 32-bit value, each read as a signed 16-bit number.
qint16 LowWord(qint32 value);
qint16 HighWord(qint32 value);
// The message argument of a request: the code in the low word, a thumb position in the high.
qint32 ScrollWParam(qint16 request, qint16 position = 0);

// One control of a form as the range computation sees it, along one axis: its name and its
// start and size on that axis (Top and Height, or Left and Width) in the form's scale.
struct ExtentRecord {
    QString name;
    double start = 0;
    double size = 0;
};

// The scroll range of one axis: the background box ("main_picForm" or "picForm", in any
// case) that reaches furthest, its start + 500; 0 when the form has no such box.
qint32 ScrollExtent(const QList<ExtentRecord>& controls);

// One axis of the scrolled window: its record and where its contents were last scrolled to.
struct ScrollAxis {
    ScrollInfo info;
    qint32 lastPosition = 0;
};

// The module's state: it serves one window at a time.
struct ScrollState {
    ScrollAxis vertical;
    ScrollAxis horizontal;
};

// Gives an axis the range of its extent and a page of a tenth of it, and puts it back at the
// start: a window set up again begins unscrolled.
void SetUpAxis(ScrollAxis& axis, qint32 extent);

// The range and page the bar itself holds (read back before every request).
struct BarRange {
    qint32 nMin = 0;
    qint32 nMax = 0;
    quint32 nPage = 0;
};

// The highest position the thumb can take: nMax − nPage + 1 (nMax without a page), never
// below nMin.
qint32 ThumbLimit(const BarRange& bar);

// The outcome of a scroll request: the stored position, and how far the contents move along
// the axis (the last position minus the new one; negative moves them up or left).
struct ScrollMove {
    qint32 position = 0;
    qint32 scrollBy = 0;
};

// Handles one request on an axis: line requests step 5 pixels while the position is inside
// nMin … nMax; page, thumb, top and bottom requests are kept within nMin … ThumbLimit; the
// end of a scroll and unknown codes keep the position. The axis is left at the new position.
ScrollMove HandleScrollRequest(ScrollAxis& axis, const BarRange& bar, qint32 wParam);

// The replacement window procedure's part for the scroll messages: WM_VSCROLL is handled on
// the vertical axis and WM_HSCROLL on the horizontal one, with `bar` read from that axis's
// bar. Any other message is not the module's: nothing changes and the result is empty.
std::optional<ScrollMove> ScrollWndProc(ScrollState& state, quint32 message, qint32 wParam, const BarRange& bar);

}  // namespace ModScrollForm

}  // namespace gaon::shell
