#pragma once
// Name analysis and name making: the first window of each.
#include "shell/reading_window.h"

class Frm성명풀이C : public ReadingWindow {
    GAON_FORM(Frm성명풀이C)
public:
    Frm성명풀이C();
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};

class Frm작명풀이C : public ReadingWindow {
    GAON_FORM(Frm작명풀이C)
public:
    Frm작명풀이C();
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
};

void RegisterNamesForms();
