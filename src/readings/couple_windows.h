#pragma once
// The two-person windows: the dating readings, the compatibility readings and the
// blood-type match. Each opens with the reading chosen in the menu.
#include "shell/reading_window.h"

namespace gaon {
class PictureBox;
}

class Frm서브화면2C : public ReadingWindow {
    GAON_FORM(Frm서브화면2C)
public:
    Frm서브화면2C();
    gaon::PictureBox* Picture4 = nullptr;
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::HotSpot* Lbl메인화면 = nullptr;

    // The header picture of a dating reading's title (empty: the window's own picture).
    static QString HeaderPictureFor(const QString& title);

protected:
    void Form_Load() override;
};

class Frm서브화면3C : public ReadingWindow {
    GAON_FORM(Frm서브화면3C)
public:
    Frm서브화면3C();
    gaon::PictureBox* Picture4 = nullptr;
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};

class Frm서브화면4C : public ReadingWindow {
    GAON_FORM(Frm서브화면4C)
public:
    Frm서브화면4C();
    gaon::PictureBox* Picture4 = nullptr;
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};
