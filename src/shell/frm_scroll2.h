#pragma once
// The alternative main menu drawn 1280 pixels wide, in a maximised window that scrolls its
// contents on its own scroll bars (ModScrollForm). Nothing in the program opens it.
#include "scroll_menu.h"

namespace gaon::shell {

class frm_Scroll2 : public ScrollMenuWindow {
    Q_OBJECT
    GAON_FORM(frm_Scroll2)
public:
    frm_Scroll2();

    gaon::PictureBox* picForm = nullptr;
    gaon::PictureBox* Image1 = nullptr;

protected:
    void Form_Load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetupScrollForm();
    void PlacePicForm();

    bool placed_ = false;
};

}  // namespace gaon::shell
