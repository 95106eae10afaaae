#pragma once
// The one window that shows a reading's prepared result page, under the reading's title,
// with the promotion banner, the menu strip, print preview, close and the mail link.
#include "menu_strip_form.h"

namespace gaon {
class HotSpot;
class PictureBox;
class WebBrowser;
}  // namespace gaon

class Frm인터넷결과C : public MenuStripForm {
    GAON_FORM(Frm인터넷결과C)
public:
    Frm인터넷결과C();

    gaon::PictureBox* picForm = nullptr;
    gaon::PictureBox* Picture4 = nullptr;
    gaon::WebBrowser* WebBrowser1 = nullptr;
    gaon::PictureBox* Pic버튼프레임 = nullptr;
    gaon::HotSpot* Lbl프린트하기 = nullptr;
    gaon::HotSpot* Lbl닫기 = nullptr;
    gaon::HotSpot* Lbl메일보내기 = nullptr;

protected:
    void Form_Load() override;
    void Form_ShownAgain() override;
    void Form_Unload() override;

private:
    void ShowCurrentPage();
};
