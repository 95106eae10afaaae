#pragma once
// The dream dictionary.
#include "shell/reading_window.h"

namespace gaon {
class PictureBox;
}

class Frm꿈해몽C : public ReadingWindow {
    GAON_FORM(Frm꿈해몽C)
public:
    Frm꿈해몽C();
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};

void RegisterDreamForms();
