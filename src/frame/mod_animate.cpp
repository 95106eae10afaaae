/*
 * Animates a window by giving it a new mask for each frame. AnimateFormRegion asks FrameCount for
 * the number of frames, has FrameRegion compute each one and sets it through ApplyRegion. A region
 * depends only on its arguments, not on the frame before. The last mask stays on the window when
 * the run ends.
 */
#include "mod_animate.h"

#include "platform/forms.h"
#include "platform/numeric_value.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QWidget>

namespace gaon::frame {

namespace modAnimate {
namespace {

long long R(double x) { return gaon::RoundHalfEven(x); }

// A rectangle given by its edges; the right and bottom edges are outside it.
QRegion Box(long long left, long long top, long long right, long long bottom) {
    // Edges that meet or cross give an empty region, so callers need not check for shapes shrunk
    // past nothing.
    if (right <= left || bottom <= top) return QRegion();
    return QRegion(int(left), int(top), int(right - left), int(bottom - top));
}

// The rectangle spanned by two corners.
QRegion Spanned(long long x1, long long y1, long long x2, long long y2) {
    return Box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// The meaning of mode depends on the effect: mode 2 shows with effect 2 but hides with effect 5.
bool Hides(int effect, int mode) {
    if (effect <= 3 || effect >= 12) return mode == 0;
    return mode != 1;
}

}  // namespace

int FrameCount(int effect, int steps) {
    if (effect < 0 || effect > 13 || steps <= 0) return 0;
    // Bands grow only to half the steps: 10 steps give 6 frames, i from 0 to 5, and at 5 the bands
    // touch.
    if (effect >= 12) return int(R(steps / 2.0)) + 1;
    return steps + 1;
}

QRegion FrameRegion(int effect, int mode, int i, int steps, int W, int H) {
    const bool hide = Hides(effect, mode);
    const QRegion whole = Box(0, 0, W, H);
    // Computed in double, since integer division would lose the fraction before rounding.
    const double a = double(i) * W / steps;
    const double b = double(i) * H / steps;
    switch (effect) {
    case 0: return hide ? whole - Box(0, 0, R(a), H) : Box(0, 0, R(a), H);
    case 1: return hide ? whole - Box(R(W - a), 0, W, H) : Box(R(W - a), 0, W, H);
    case 2: return hide ? whole - Box(0, 0, W, R(b)) : Box(0, 0, W, R(b));
    case 3: return hide ? whole - Box(0, R(H - b), W, H) : Box(0, R(H - b), W, H);
    case 4: return hide ? Box(0, 0, R(W - a), R(H - b)) : Box(0, 0, R(a), R(b));
    case 5: return hide ? Spanned(0, H, R(W - a), R(b)) : Spanned(0, H, R(a), R(H - b));
    case 6: return hide ? Spanned(R(a), R(H - b), W, 0) : Spanned(R(W - a), R(b), W, 0);
    case 7: return hide ? Box(R(a), R(b), W, H) : Box(R(W - a), R(H - b), W, H);
    case 8: {
        // Here d is the width cut away, unlike effect 9, where it is the height kept. With W 200,
        // 10 steps and frame 3, hiding gives d = 60 and leaves 30 to 170.
        const long long d = hide ? R(a) : R(W - a);
        return Box(R(d / 2.0), 0, R(W - d / 2.0), H);
    }
    case 9: {
        const long long d = hide ? R(H - b) : R(b);
        return Box(0, R(H / 2.0 - d / 2.0), W, R(H / 2.0 + d / 2.0));
    }
    case 10:
    case 11: {
        double aa = a, bb = b;
        if (effect == 11) {
            // Both sides move at the pace of the longer one. Hiding 200 x 100 in 10 steps, the
            // height reaches 0 at frame 5, and later negative heights give an empty region.
            const int n = W >= H ? W : H;
            aa = bb = double(i) * n / steps;
        }
        const long long x = hide ? R(W - aa) : R(aa);
        const long long y = hide ? R(H - bb) : R(bb);
        return Box(R((W - x) / 2.0), R((H - y) / 2.0), R((W + x) / 2.0), R((H + y) / 2.0));
    }
    case 12:
    case 13: {
        const long long p = R(steps / 2.0);
        QRegion bands;
        // With H 100 and 10 steps the bands start every 5 pixels and last is 20, enough to reach
        // the bottom edge.
        const long long last = effect == 12 ? R(2.0 * H / steps) : R(2.0 * W / steps);
        for (long long j = 0; j <= last; ++j) {
            if (effect == 12) bands += Box(0, j * p, W, j * p + i);
            else bands += Box(j * p, 0, j * p + i, H);
        }
        return hide ? whole - bands : bands;
    }
    default: return whole;
    }
}

void ApplyRegion(QWidget* window, const QRegion& region) {
    // An empty mask would show the whole window; a mask outside it shows nothing.
    window->setMask(region.isEmpty() ? QRegion(-2, -2, 1, 1) : region);
}

bool AnimateFormRegion(QWidget* window, int mode, int effect, int delayMs, int steps) {
    if (!window) return false;
    QPointer<QWidget> guard(window);
    const int W = window->width();
    const int H = window->height();
    window->setVisible(true);
    if (effect < 0 || effect > 13) return true;
    if (steps == 0) return false;
    const int frames = FrameCount(effect, steps);
    for (int i = 0; i < frames; ++i) {
        // Events handled during the previous frame may have destroyed the window or ended the
        // program, so this is checked before the window is touched again.
        if (!guard || gaon::Forms::IsEnding()) return false;
        ApplyRegion(window, FrameRegion(effect, mode, i, steps, W, H));
        window->repaint();
        QCoreApplication::processEvents();
        // Wait out the frame while other windows stay responsive.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < delayMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, int(delayMs - timer.elapsed()));
            // The short sleep keeps the wait from spinning when no events are pending.
            if (timer.elapsed() < delayMs) QThread::msleep(1);
        }
    }
    return true;
}

}  // namespace modAnimate

}  // namespace gaon::frame
