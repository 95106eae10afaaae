#pragma once
// modAnimate: a window's visible region animated frame by frame; the viewers vanish through
// it when they close.
#include <QRegion>

class QWidget;

namespace gaon::frame {

namespace modAnimate {

// How many frames an effect runs for the given steps (0 when it runs none).
int FrameCount(int effect, int steps);

// The visible region of frame i of an effect for a window of W x H pixels. Mode 0 hides the
// window with effects 0 to 3, 12 and 13; mode 1 shows it with effects 4 to 11. Steps must
// not be 0.
QRegion FrameRegion(int effect, int mode, int i, int steps, int W, int H);

// Runs the frames on the window: each frame becomes the window's visible region, the event
// loop handles what is pending and the animation waits `delayMs`. True when the frames ran
// to the end; false when they could not start (steps 0), leaving the region unchanged. An
// effect outside 0 to 13 only makes the window visible.
bool AnimateFormRegion(QWidget* window, int mode, int effect, int delayMs, int steps);

// Makes a region the visible part of a window; an empty region hides the window entirely.
void ApplyRegion(QWidget* window, const QRegion& region);

}  // namespace modAnimate

}  // namespace gaon::frame
