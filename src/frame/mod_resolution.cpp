#include "mod_resolution.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace gaon::frame {

namespace Mod해상도 {

QPoint CenterPosition(const QSize& windowSize, const QRect& screen) {
    int left = (screen.width() - windowSize.width()) / 2;
    int top = (screen.height() - windowSize.height()) / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    return QPoint(screen.left() + left, screen.top() + top);
}

void CenterForm(QWidget* window, const QRect& screen) {
    if (!window || !window->isWindow()) return;
    QRect area = screen;
    if (!area.isValid()) {
        QScreen* s = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        if (!s) return;
        area = s->geometry();
    }
    // The outer size counts frame and title bar once the window has them.
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    window->move(CenterPosition(outer, area));
}

}  // namespace Mod해상도

}  // namespace gaon::frame
