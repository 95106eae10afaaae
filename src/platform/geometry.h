#pragma once
// Window sizes and places are given in twips, 15 to a pixel.
#include <QRect>
#include <QWidget>

namespace gaon {

constexpr int kTwipsPerPixel = 15;

constexpr int Tw(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QRect TwRect(int left, int top, int width, int height) {
    return QRect(Tw(left), Tw(top), Tw(width), Tw(height));
}

// Places a control inside its container: left, top, width, height in twips.
inline void PlaceTw(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwRect(left, top, width, height));
}

// A control placed lower than it needs (a check box or option button whose indicator would be
// cut) grows about its middle to the height it needs.
inline void GrowToNeededHeight(QWidget* w) {
    const int need = w->sizeHint().height();
    if (w->height() >= need) return;
    QRect g = w->geometry();
    g.setTop(g.center().y() - need / 2);
    g.setHeight(need);
    w->setGeometry(g);
}

}  // namespace gaon
