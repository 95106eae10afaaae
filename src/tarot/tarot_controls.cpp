/*
 * Two widgets that paint a QImage handed to them: one resizes itself to the picture, the other
 * keeps the size its owner set and stretches the picture over it. Setting a picture stores it and
 * schedules a repaint, and the paint handler then draws the stored image.
 */
#include "tarot_controls.h"

#include "platform/artwork.h"

#include <QPainter>

namespace gaon::tarot {

CardButton::CardButton(QWidget* parent, const QString& name, const QString& accessibleName) : HotSpot(parent, name) {
    setAccessibleName(accessibleName);
}

void CardButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    resize(picture.size());
    update();
}

void CardButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // The card the keyboard is on shows a gold edge.
        p.setPen(QPen(Art::Color::Gold, 2));
        p.setBrush(Qt::NoBrush);
        // The 2-pixel pen straddles its path, so the inset of 1 keeps the whole edge inside the
        // widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

CardPlace::CardPlace(QWidget* parent, const QString& name) : QWidget(parent) { setObjectName(name); }

void CardPlace::SetPicture(const QImage& picture, const QString& accessibleName) {
    picture_ = picture;
    setAccessibleName(accessibleName);
    update();
}

void CardPlace::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

}  // namespace gaon::tarot
