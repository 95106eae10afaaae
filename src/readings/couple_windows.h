#pragma once
// The two-person windows: the dating readings, the compatibility readings and the
// blood-type match. Each opens with the reading chosen in the menu.
#include "frame/reading_window.h"

#include <QRect>

namespace gaon {
class PictureBox;
}

namespace gaon::readings {

// The frame the three share: banner, header picture, the close button and the mail link.
class CoupleWindow : public frame::ReadingWindow {
public:
    gaon::PictureBox* Picture4 = nullptr;
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;

protected:
    // Places in twips: the menu strip's left and width, the header's width and height, and
    // the panel where the window's entries go.
    CoupleWindow(const QString& formName, int stripLeft, int stripWidth, int headerWidth, int headerHeight,
                 const QRect& panel);
    // The common part of the load: banner, header picture (when named), caption and strip.
    void LoadCoupleWindow(const QString& headerPicture);
};

class Frm서브화면2C : public CoupleWindow {
    GAON_FORM(Frm서브화면2C)
public:
    Frm서브화면2C();
    // The header picture of a dating reading's title (empty: the window's own picture).
    static QString HeaderPictureFor(const QString& title);

protected:
    void Form_Load() override;
};

class Frm서브화면3C : public CoupleWindow {
    GAON_FORM(Frm서브화면3C)
public:
    Frm서브화면3C();

protected:
    void Form_Load() override;
};

class Frm서브화면4C : public CoupleWindow {
    GAON_FORM(Frm서브화면4C)
public:
    Frm서브화면4C();

protected:
    void Form_Load() override;
};

}  // namespace gaon::readings
