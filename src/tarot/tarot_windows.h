#pragma once
// The tarot card table and the tarot meanings window.
#include "frame/reading_window.h"

class QLabel;
namespace gaon {
class WebBrowser;
}

namespace gaon::tarot {

class Frm카드덱C : public frame::ReadingWindow {
    GAON_FORM(Frm카드덱C)
public:
    Frm카드덱C();
    QLabel* Label2 = nullptr;
    gaon::PaintedButton* Pic메인화면 = nullptr;

    // The instruction of the card table for a tarot reading.
    static QString Instruction(const QString& tarotTitle);

protected:
    void Form_Load() override;
};

class Frm타로메인New1C : public frame::ReadingWindow {
    GAON_FORM(Frm타로메인New1C)
public:
    Frm타로메인New1C();
    gaon::WebBrowser* Web = nullptr;

    // The launch of the meanings reading gives the browser view its page and shows it.
    void ShowLaunchedPage(const QString& path) override;
    gaon::PaintedButton* Pic메인화면 = nullptr;

protected:
    void Form_Load() override;
};


}  // namespace gaon::tarot
