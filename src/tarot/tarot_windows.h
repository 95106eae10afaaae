#pragma once
// The tarot card table and the tarot meanings window.
#include "shell/reading_window.h"

class QLabel;
namespace gaon {
class WebBrowser;
}

class Frm카드덱C : public ReadingWindow {
    GAON_FORM(Frm카드덱C)
public:
    Frm카드덱C();
    QLabel* Label2 = nullptr;
    gaon::HotSpot* Pic메인화면 = nullptr;

    // The instruction of the card table for a tarot reading.
    static QString Instruction(const QString& tarotTitle);

protected:
    void Form_Load() override;
};

class Frm타로메인New1C : public ReadingWindow {
    GAON_FORM(Frm타로메인New1C)
public:
    Frm타로메인New1C();
    gaon::WebBrowser* Web = nullptr;
    gaon::HotSpot* Pic메인화면 = nullptr;

protected:
    void Form_Load() override;
};

void RegisterTarotForms();
