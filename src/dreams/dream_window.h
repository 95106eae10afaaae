/*
 * Declares the dream dictionary's window, which fills itself in Form_Load; its public control
 * pointers are null until the constructor sets them.
 */
#pragma once
// The dream dictionary.
#include "frame/reading_window.h"

namespace gaon {
class PictureBox;
}

namespace gaon::dreams {

class Frm꿈해몽C : public frame::ReadingWindow {
    GAON_FORM(Frm꿈해몽C)
public:
    Frm꿈해몽C();
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};


}  // namespace gaon::dreams
