#include "frm_scroll.h"

#include "frame/current_person.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/seams.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace gaon::shell {

using namespace gaon::frame;

frm_Scroll::frm_Scroll() : ScrollMenuWindow(FormName(), 15240, 11010) {
    setWindowTitle(QStringLiteral("가온별빛 V2 (1024_768 CenterForm)"));
    main_picForm = CreateMenuPicture(QStringLiteral("main_picForm"), 0, 0, 15375, 11055, kNarrowMenuPicture, true);
    // The ticker box measures in pixels: the icon steps one pixel every 10 ms.
    CreateTicker(main_picForm, 600, 7560, 2295, 2055, TickerSetup{1, 1, 1, 10, 8, 10}, QRect(120, 0, 480, 480),
                 QRect(0, 0, 2295, 1935));
    Picture2 = new gaon::PictureBox(Pic좌2, QStringLiteral("Picture2"));
    gaon::PlaceTw(Picture2, 0, 2400, 2655, 15);
    CreateMenuStrip(main_picForm, 3240, 120, 10815, 1215);
}

void frm_Scroll::Form_Load() {
    SetLabelCursors();
    ticker.TickerPictureNumber = 1;
    PlayMenuStrip();
    // The menu picture is centred horizontally on the screen, in twips as designed; on a
    // screen 1024 pixels wide it lies half a pixel left of the edge.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        const double leftTw = (s->geometry().width() * gaon::kTwipsPerPixel -
                               main_picForm->width() * gaon::kTwipsPerPixel) / 2.0;
        main_picForm->move(int(std::floor(leftTw / gaon::kTwipsPerPixel)), 0);
    }
    for (const gaon::Message& message : gaon::frame::ExportCurrentPerson()) gaon::MsgBox(message);
}

}  // namespace gaon::shell
