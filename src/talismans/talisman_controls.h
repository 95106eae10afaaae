#pragma once
// What the talisman list and the enlarged talisman share: frames whose every edge shows, and
// a mouse wheel that moves their content as their scroll bar does.
#include <QColor>
#include <QWidget>
#include <functional>

class QAbstractSlider;

namespace gaon::talismans {

// The ground of the frames, and their edge in the deep red of the gallery's menu sheet.
inline const QColor kFrameBack{0xf4, 0xef, 0xe4};
inline const QColor kFrameEdgeColor{0x8e, 0x16, 0x1a};

// The edge of a frame, drawn over everything the frame holds: the content that slides under
// it and the scroll bar at its side leave every edge whole. The mouse passes through. Made
// after the frame's other children, it stays above them.
class FrameEdge : public QWidget {
public:
    static constexpr int kWidth = 2;
    explicit FrameEdge(QWidget* frame);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The edge of the boxes inside the frames: one thin line on all four sides.
void DrawBoxEdge(QPainter& p, const QRect& r);

// A wheel turned anywhere over `area` goes to `bar`, which moves as under a wheel of its own:
// the same steps and the same limits, and the bar's change moves the content.
void WheelMovesBar(QWidget* area, QAbstractSlider* bar);

// Runs `reached` whenever Tab or Shift+Tab brings the keyboard focus to `control`.
void OnTabFocus(QWidget* control, std::function<void()> reached);

}  // namespace gaon::talismans
