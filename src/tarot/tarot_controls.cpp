#include "tarot_controls.h"

#include "platform/artwork.h"

#include <QPainter>

namespace gaon::tarot {

CardButton::CardButton(QWidget* parent, const QString& name, const QString& accessibleName) : QAbstractButton(parent) {
    setObjectName(name);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
}

void CardButton::SetPicture(const QImage& picture) {
    picture_ = picture;
    resize(picture.size());
    update();
}

void CardButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
    if (hasFocus()) {
        // The card the keyboard is on glows gold around its edge.
        p.setPen(QPen(Art::Color::Gold, 2));
        p.setBrush(Qt::NoBrush);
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

PictureButton::PictureButton(QWidget* parent, const QString& name, const QString& text, const QColor& backColor)
    : QAbstractButton(parent), back_(backColor) {
    setObjectName(name);
    QPalette pal = palette();
    pal.setColor(QPalette::Button, back_);
    setPalette(pal);
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    Art::Paper(p, rect());
    // The picture covers the whole button (its back colour lies beneath); the face keeps the
    // tarot family's colour, which carries white text legibly.
    const QColor base = isDown() ? Art::Color::Tarot.darker(115) : Art::Color::Tarot;
    Art::PillButton(p, QRectF(rect()).adjusted(1, 1, -1, -2), text(), base);
    if (hasFocus()) {
        QPen pen(Art::Color::Navy, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -4.5), height() / 2.0 - 4, height() / 2.0 - 4);
    }
}

}  // namespace gaon::tarot
