#include "controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace gaon {

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
}

void PictureBox::SetArtwork(Painter painter) {
    artwork_ = std::move(painter);
    update();
}

bool PictureBox::LoadPicture(const QString& path) {
    QImage image(path);
    if (image.isNull()) return false;
    picture_ = std::move(image);
    update();
    return true;
}

void PictureBox::ClearPicture() {
    picture_ = QImage();
    update();
}

void PictureBox::SetBorder(bool on) {
    border_ = on;
    update();
}

void PictureBox::SetBackColor(const QColor& color) {
    back_ = color;
    update();
}

void PictureBox::AddOverlay(Painter painter) {
    overlays_.append(std::move(painter));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (back_.isValid()) p.fillRect(r, back_);
    if (artwork_ && (picture_.isNull() || picture_.width() < r.width() || picture_.height() < r.height())) {
        p.save();
        artwork_(p, r);
        p.restore();
    }
    if (!picture_.isNull()) {
        p.setClipRect(r);
        p.drawImage(QPoint(border_ ? 2 : 0, border_ ? 2 : 0), picture_);
    }
    p.setClipping(false);
    for (const Painter& overlay : overlays_) {
        p.save();
        overlay(p, r);
        p.restore();
    }
    if (border_) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0xf0, 0xf0, 0xf0));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

HotSpot::HotSpot(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setText(QString());
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace gaon
