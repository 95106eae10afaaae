#include "mod_resolution.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace gaon::frame {

namespace Mod해상도 {
namespace {

// The frame and title bar the window manager adds around a window's client area.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry(), inner = window->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// The best guess before a window is mapped: the frame of a window already on the screen.
QMargins GuessedFrameMargins(const QWidget* window) {
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !other->isMinimized() && other->windowHandle() &&
            other->windowType() == window->windowType()) {
            const QMargins m = FrameMargins(other);
            if (!m.isNull()) return m;
        }
    return {};
}

QRect ScreenArea(const QWidget* window, const QRect& screen) {
    if (screen.isValid()) return screen;
    QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect();
}

// A window centred before it was shown is centred again, once, as soon as the window manager
// has told its real frame.
class RecentreWhenFramed : public QObject {
public:
    RecentreWhenFramed(QWidget* window, const QRect& screen) : QObject(window), window_(window), screen_(screen) {
        window->installEventFilter(this);
        // A platform without window frames never reports one.
        QTimer::singleShot(3000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || !window_->isVisible()) return false;
        if (event->type() != QEvent::Move && event->type() != QEvent::Resize && event->type() != QEvent::Show)
            return false;
        const QMargins margins = FrameMargins(window_);
        if (margins.isNull()) return false;
        window_->removeEventFilter(this);
        const QPoint target = CenterPosition(window_->size().grownBy(margins), ScreenArea(window_, screen_));
        if (window_->frameGeometry().topLeft() != target) window_->move(target);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> window_;
    QRect screen_;
};

}  // namespace

QPoint CenterPosition(const QSize& windowSize, const QRect& screen) {
    int left = (screen.width() - windowSize.width()) / 2;
    int top = (screen.height() - windowSize.height()) / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    return QPoint(screen.left() + left, screen.top() + top);
}

void CenterForm(QWidget* window, const QRect& screen) {
    if (!window || !window->isWindow()) return;
    const QRect area = ScreenArea(window, screen);
    if (!area.isValid()) return;
    // The outer window is centred, frame and title bar included. Before the window is mapped
    // its frame is not known yet: guess it from a window on the screen and correct the place
    // once the window manager has framed the window.
    const bool framed = window->isVisible() && !FrameMargins(window).isNull();
    const QMargins margins = framed ? FrameMargins(window) : GuessedFrameMargins(window);
    window->move(CenterPosition(window->size().grownBy(margins), area));
    if (!framed) new RecentreWhenFramed(window, screen);
}

}  // namespace Mod해상도

}  // namespace gaon::frame
