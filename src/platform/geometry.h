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

}  // namespace gaon
