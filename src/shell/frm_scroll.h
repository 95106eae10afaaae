#pragma once
// The alternative main menu drawn 1024 pixels wide: the smaller menu of 22 hot-spots, centred
// horizontally on the screen in a maximised window, which exports the current person at load
// as the main window does. Nothing in the program opens it.
#include "scroll_menu.h"

namespace gaon::shell {

class frm_Scroll : public ScrollMenuWindow {
    Q_OBJECT
    GAON_FORM(frm_Scroll)
public:
    frm_Scroll();

    gaon::PictureBox* main_picForm = nullptr;
    gaon::PictureBox* Picture2 = nullptr;

protected:
    void Form_Load() override;
};

}  // namespace gaon::shell
