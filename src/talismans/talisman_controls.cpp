/*
 * Draws the edges of frames and boxes and redirects wheel and focus events through event filters,
 * so the watched widgets need no subclass of their own. Each filter is made as a child of the
 * widget it watches, which deletes it; that is why the two functions at the end keep no pointer.
 */
#include "talisman_controls.h"

#include "platform/artwork.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>

namespace gaon::talismans {

FrameEdge::FrameEdge(QWidget* frame) : QWidget(frame) {
    setObjectName(frame->objectName() + QStringLiteral("Edge"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is taken only here, so the frame needs its final geometry before its edge is made.
    setGeometry(frame->rect());
    raise();
}

void FrameEdge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A pen paints half its width on each side of the path; the inset of 1 keeps the 2-wide line
    // inside the widget instead of clipping it.
    const qreal half = kWidth / 2.0;
    p.setPen(QPen(kFrameEdgeColor, kWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void DrawBoxEdge(QPainter& p, const QRect& r) {
    p.setPen(QPen(Art::Color::Line, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both are
    // cut by one to keep the right and bottom lines inside.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

namespace {

class WheelToBar : public QObject {
public:
    WheelToBar(QWidget* area, QAbstractSlider* bar) : QObject(area), bar_(bar) { area->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel || !bar_) return false;
        // A sent wheel event stays with its receiver: the bar takes it or lets it go, and it
        // never comes back here.
        QCoreApplication::sendEvent(bar_, event);
        return true;
    }

private:
    // Becomes null if the bar is destroyed before the area; the wheel then goes to the area as
    // usual.
    QPointer<QAbstractSlider> bar_;
};

class TabFocusWatch : public QObject {
public:
    TabFocusWatch(QWidget* control, std::function<void()> reached) : QObject(control), reached_(std::move(reached)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus from a mouse click carries another reason, so clicking does not run the
            // callback.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) reached_();
        }
        return false;
    }

private:
    std::function<void()> reached_;
};

}  // namespace

void WheelMovesBar(QWidget* area, QAbstractSlider* bar) { new WheelToBar(area, bar); }

void OnTabFocus(QWidget* control, std::function<void()> reached) { new TabFocusWatch(control, std::move(reached)); }

}  // namespace gaon::talismans
