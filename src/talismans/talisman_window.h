#pragma once
// The talisman gallery's first window: the eleven categories on one menu picture.
#include "frame/reading_window.h"

#include <QList>

namespace gaon::talismans {

class Frm부적C : public frame::ReadingWindow {
    GAON_FORM(Frm부적C)
public:
    Frm부적C();
    gaon::PictureBox* Pic부적메뉴 = nullptr;
    QList<gaon::HotSpot*> Lbl부적제목;  // indexes 0 to 10, over the entries of the menu
    gaon::PaintedButton* Lbl메인화면 = nullptr;

    // Records the category of an entry and opens its talisman list; an index outside 0 to 10
    // does nothing.
    void ChooseCategory(int index);

protected:
    void Form_Load() override;
};

}  // namespace gaon::talismans
