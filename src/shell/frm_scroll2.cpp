#include "frm_scroll2.h"

#include "frame/window_actions.h"
#include "mod_scroll_form.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "scroll_menu_art.h"

#include <algorithm>

namespace gaon::shell {

using namespace gaon::frame;

frm_Scroll2::frm_Scroll2() : ScrollMenuWindow(FormName(), 15240, 11010) {
    setWindowTitle(QStringLiteral("가온별빛 V2 (1280 Scroll)"));
    picForm = CreateMenuPicture(QStringLiteral("picForm"), 240, 960, 19455, 14535, kWideMenuPicture, false);
    // The ticker box measures in twips: the icon steps 20 twips every millisecond.
    CreateTicker(picForm, 720, 10320, 2895, 2775, TickerSetup{gaon::kTwipsPerPixel, 20, 11, 20, 240, 1},
                 QRect(240, 0, 480, 480), QRect(240, 240, 2415, 2175));
    CreateMenuStrip(picForm, 4080, 240, 14295, 1455);
    Image1 = new gaon::PictureBox(picForm, QStringLiteral("Image1"));
    gaon::PlaceTw(Image1, 480, 720, 480, 480);
    Image1->SetArtwork(PaintCloseIcon);
    connect(Image1, &gaon::PictureBox::clicked, this, [this] { MainScreenLabel(this); });
}

void frm_Scroll2::Form_Load() {
    SetLabelCursors();
    ticker.TickerPictureNumber = 11;
    PlayMenuStrip();
    SetupScrollForm();
    PlacePicForm();
}

void frm_Scroll2::SetupScrollForm() {
    picForm->SetBorder(false);
    ModScrollForm::EnableFormScroll(this);
}

// The menu is centred in the window on each axis where the window is larger than it, and
// lies at the window's edge where it is not. A maximised window reaches its size only when
// shown, so the placement follows the window's size; the scrolled distance is kept.
void frm_Scroll2::PlacePicForm() {
    const QWidget* area = picForm->parentWidget();
    const int left = std::max(0, (area->width() - picForm->width()) / 2);
    const int top = std::max(0, (area->height() - picForm->height()) / 2);
    QPoint scrolled;
    if (ModScrollForm::ScrolledWindow() == this)
        scrolled = QPoint(ModScrollForm::State().horizontal.lastPosition, ModScrollForm::State().vertical.lastPosition);
    picForm->move(QPoint(left, top) - scrolled);
    placed_ = true;
}

void frm_Scroll2::resizeEvent(QResizeEvent* event) {
    ScrollMenuWindow::resizeEvent(event);
    if (placed_) PlacePicForm();
}

}  // namespace gaon::shell
