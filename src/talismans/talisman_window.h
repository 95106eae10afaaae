#pragma once
// The talisman gallery's first window: the talisman categories.
#include "frame/reading_window.h"

namespace gaon::talismans {

class Frm부적C : public frame::ReadingWindow {
    GAON_FORM(Frm부적C)
public:
    Frm부적C();
    gaon::PaintedButton* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};


}  // namespace gaon::talismans
