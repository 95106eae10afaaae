#pragma once
// The controls of the card table: a card on the table (a real button that shows its picture
// at the picture's own size) and the place where a picked card's face is shown (stretched to
// the place).
#include "platform/controls.h"

#include <QImage>
#include <QWidget>

namespace gaon::tarot {

class CardButton : public gaon::HotSpot {
public:
    CardButton(QWidget* parent, const QString& name, const QString& accessibleName);
    // The card takes the size of the picture it shows.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

class CardPlace : public QWidget {
public:
    CardPlace(QWidget* parent, const QString& name);
    void SetPicture(const QImage& picture, const QString& accessibleName);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

}  // namespace gaon::tarot
