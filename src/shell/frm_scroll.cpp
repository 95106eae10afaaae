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
    const gaon::Status exported = gaon::frame::ExportCurrentPerson();
    if (!exported.ok())
        gaon::MsgBox(QStringLiteral("등록된 사용자 정보를 읽을 수 없어 현재 사용자 파일을 고치지 못했습니다.\n%1")
                         .arg(exported.error()),
                     gaon::MsgIcon::Critical, QStringLiteral("[경고] 사용자정보 에러"));
}

}  // namespace gaon::shell
