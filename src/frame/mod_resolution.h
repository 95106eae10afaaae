#pragma once
// Mod해상도: placing windows on the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace gaon::frame {

namespace Mod해상도 {

// Where a window of the given outer size goes when centred on the screen: the halves of the
// differences, truncated, and never beyond the top or left edge.
QPoint CenterPosition(const QSize& windowSize, const QRect& screen);

// Centres the window on its screen (or on `screen` when given); the size is not changed.
void CenterForm(QWidget* window, const QRect& screen = QRect());

}  // namespace Mod해상도

}  // namespace gaon::frame
