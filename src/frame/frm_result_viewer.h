#pragma once
// The one window that shows a reading's prepared result page, under the reading's title,
// with the promotion banner, the menu strip, print preview, close and the mail link.
#include "reading_window.h"

namespace gaon {
class PaintedButton;
class PictureBox;
class WebBrowser;
}  // namespace gaon

namespace gaon::frame {

class Frm인터넷결과C : public ReadingWindow {
    GAON_FORM(Frm인터넷결과C)
public:
    Frm인터넷결과C();

    gaon::PictureBox* Picture4 = nullptr;
    gaon::WebBrowser* WebBrowser1 = nullptr;
    gaon::PictureBox* Pic버튼프레임 = nullptr;
    gaon::PaintedButton* Lbl프린트하기 = nullptr;
    gaon::PaintedButton* Lbl닫기 = nullptr;

protected:
    void Form_Load() override;
    void Form_ShownAgain() override;
    void Form_Unload() override;

private:
    void ShowCurrentPage();
};

// The hand-off of every window that has chosen a result page: sets the page, closes the
// caller (its unload runs first) and shows the viewer, which shows the page under the
// current reading's title. The viewer, or nullptr when the program is ending.
Frm인터넷결과C* ShowResultPage(gaon::Form* caller, const QString& pagePath);

}  // namespace gaon::frame
