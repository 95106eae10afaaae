#pragma once
// The talisman gallery's first window: the talisman categories.
#include "shell/reading_window.h"

class Frm부적C : public ReadingWindow {
    GAON_FORM(Frm부적C)
public:
    Frm부적C();
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};

void RegisterTalismanForms();
