/*
 * Keeps one table of hot-spots and turns it into clickable areas over a drawn menu, so windows
 * with pictures of different sizes share names, places and actions. ScrollMenuScale stretches the
 * design coordinates to the picture at hand, and the painter asks for the same rectangles, which
 * keeps drawing and click areas in step. A derived window calls CreateMenuPicture first, because
 * it fills labels_, which SetLabelCursors and Label search. CreateTicker builds the animated box
 * and starts its timer; from then on Timer1_Timer advances the icon and loads a new picture when
 * the ticker reports one.
 */
#include "scroll_menu.h"

#include "frame/menu_dispatch.h"
#include "frame/reading_launcher.h"
#include "frame/window_actions.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "scroll_menu_art.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

namespace gaon::shell {

using namespace gaon::frame;

namespace A = MenuLabelActions;

const QList<ScrollMenuLabel>& ScrollMenuLabels() {
    // Built on the first call and shared afterwards, so references to its entries stay valid for
    // the rest of the run. The painter looks entries up by name: renaming one here without
    // changing the drawing code leaves its drawing with an empty rectangle.
    static const QList<ScrollMenuLabel> labels = {
        {u"Lbl전통운세_오늘의운세", 300, 1650, 2850, 2100, A::Launch(u"전통_오늘의운세"), nullptr},
        {u"Lbl퓨전운세_이번주로또운세", 3330, 1650, 2850, 2100, A::Launch(u"퓨전_이번주로또운세"), nullptr},
        // As in the main window: the 속궁합 half launches "속궁합", the 연애/궁합 heading "궁합".
        {u"Lbl커플운세_궁합", 540, 5730, 5220, 1350, A::Launch(u"속궁합"), nullptr},
        {u"Lbl커플운세_love궁합", 540, 4110, 5220, 1320, A::Launch(u"궁합"), nullptr},
        {u"Lbl타로의미", 9690, 6150, 5130, 750, A::Launch(u"타로카드의의미"), nullptr},
        {u"Lbl타로연애궁합", 9690, 5250, 5130, 750, A::Launch(u"타로연애궁합"), nullptr},
        {u"Lbl타로오늘연애", 9690, 3450, 5130, 750, A::Launch(u"타로오늘연애운"), nullptr},
        {u"Lbl타로오늘운세", 9690, 2550, 5130, 750, A::Launch(u"타로오늘운세"), nullptr},
        {u"Lbl타로오늘사업운", 9690, 4350, 5130, 750, A::Launch(u"타로오늘사업운"), nullptr},
        {u"Lbl공주운세_오늘운세", 5670, 8010, 2010, 480, A::Launch(u"공주오늘의운세"), u"공주 오늘의운세"},
        {u"Lbl공주운세_오늘데이트운세", 5670, 8550, 2010, 480, A::Launch(u"공주오늘의데이트운세"),
         u"공주 오늘의데이트운세"},
        {u"Lbl공주운세_오늘가온별빛", 5670, 9090, 2010, 480, A::Launch(u"공주오늘의가온별빛"), u"공주 오늘가온별빛"},
        {u"Lbl왕자운세_오늘운세", 7860, 8010, 2010, 480, A::Launch(u"왕자오늘의운세"), u"왕자 오늘의운세"},
        {u"Lbl왕자운세_오늘데이트운세", 7860, 8550, 2010, 480, A::Launch(u"왕자오늘의데이트운세"),
         u"왕자 오늘의데이트운세"},
        {u"Lbl왕자운세_오늘가온별빛", 7860, 9090, 2010, 480, A::Launch(u"왕자오늘의가온별빛"), u"왕자 오늘가온별빛"},
        {u"Lbl이름풀이", 10200, 7440, 2100, 2310, A::TitleAndShow(u"이름풀이", u"Frm성명풀이C"), nullptr},
        {u"Lbl작명", 3240, 7440, 2100, 2310, A::TitleAndShow(u"작명", u"Frm작명풀이C"), nullptr},
        {u"Lbl꿈해몽", 6360, 1650, 2850, 2100, A::TitleAndShow(u"전통운세_꿈해몽", u"Frm꿈해몽C"), nullptr},
        {u"Lbl부적", 6210, 3960, 3000, 3270, A::TitleAndShow(u"부적", u"Frm부적C"), nullptr},
        {u"Lbl음양변환기", 12480, 7440, 2580, 1080, A::Show(u"Frm음양력변환기C"), nullptr},
        {u"Lbl이용자등록과확인", 12480, 8670, 2580, 1080, A::Show(u"frm_사용자등록C"), nullptr},
        {u"Lbl메일보내기", 12300, 10020, 2760, 540, A::Mail(), nullptr},
    };
    return labels;
}

double ScrollMenuScale::sx() const { return picture.width() / double(kNarrowMenuPicture.width()); }
double ScrollMenuScale::sy() const { return picture.height() / double(kNarrowMenuPicture.height()); }

QRectF ScrollMenuScale::Map(const QRectF& r) const {
    return QRectF(r.left() * sx(), r.top() * sy(), r.width() * sx(), r.height() * sy());
}

// The smaller stretch wins, so text that fits the design still fits when the picture grows
// unevenly. For 1280 x 970 the factors are 1.25 and about 1.36, and a 24-pixel font becomes 30.
int ScrollMenuScale::Pixels(double designPixels) const { return int(std::lround(designPixels * std::min(sx(), sy()))); }

QRect ScrollMenuLabelRect(const ScrollMenuLabel& label, const ScrollMenuScale& scale) {
    // Edges are rounded rather than sizes, so neighbouring hot-spots stay edge to edge.
    const QRectF r = scale.Map(QRectF(gaon::TwRect(label.left, label.top, label.width, label.height)));
    // Example at 1280 pixels: a spot from 378 to 512 in the design maps to 472.5 and 640, so it
    // starts at 473 and is 167 wide. Rounding its width of 167.5 by itself would give 168 and push
    // the right edge to 641.
    const int left = int(std::lround(r.left())), top = int(std::lround(r.top()));
    return QRect(left, top, int(std::lround(r.right())) - left, int(std::lround(r.bottom())) - top);
}

ScrollMenuWindow::ScrollMenuWindow(const QString& formName, int designWidthTw, int designHeightTw)
    : MenuStripForm(formName) {
    resize(gaon::Tw(designWidthTw), gaon::Tw(designHeightTw));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowState(Qt::WindowMaximized);
}

// Defined here because the header only forward-declares the type that menuCommands_ owns, and
// unique_ptr needs the complete type to delete it.
ScrollMenuWindow::~ScrollMenuWindow() = default;

gaon::PictureBox* ScrollMenuWindow::CreateMenuPicture(const QString& name, int left, int top, int widthTw,
                                                      int heightTw, QSize picture, bool toolTips) {
    auto* box = new gaon::PictureBox(this, name);
    gaon::PlaceTw(box, left, top, widthTw, heightTw);
    box->SetBackColor(Qt::white);
    const ScrollMenuScale scale{picture};
    // The scale is captured by value because the box paints long after this function has returned.
    box->SetArtwork([scale](QPainter& p, const QRect&) { PaintScrollMenu(p, scale); });
    for (const ScrollMenuLabel& spot : ScrollMenuLabels()) {
        auto* label = new gaon::HotSpot(box, QString::fromUtf16(spot.name));
        label->setGeometry(ScrollMenuLabelRect(spot, scale));
        if (toolTips && spot.toolTip) {
            label->setToolTip(QString::fromUtf16(spot.toolTip));
            label->setAccessibleName(label->toolTip());
        }
        const MenuLabelAction action = spot.action;
        connect(label, &gaon::HotSpot::clicked, this, [this, action] { RunMenuLabelAction(action, this); });
        // Appending in table order is what gives Labels() and SetLabelCursors their order.
        labels_.append(label);
    }
    return box;
}

void ScrollMenuWindow::CreateTicker(QWidget* parent, int left, int top, int widthTw, int heightTw,
                                    const TickerSetup& setup, QRect iconTw, QRect pictureTw) {
    // The setup and the ticker's starting values must be in place before MoveIcon below reads
    // them; the timer starts last, when every box that Timer1_Timer touches exists.
    tickerSetup_ = setup;
    ticker.step = setup.step;
    ticker.lo = setup.lo;
    ticker.hi = setup.hi;
    ticker.iconLeft = setup.iconStartLeft;

    Pic좌2 = new gaon::PictureBox(parent, QStringLiteral("Pic좌2"));
    gaon::PlaceTw(Pic좌2, left, top, widthTw, heightTw);
    Pic좌2->SetArtwork(PaintTickerBox);
    // The picture lies under the icon, so the icon stays in sight on every picture.
    Img플래쉬 = new gaon::PictureBox(Pic좌2, QStringLiteral("Img플래쉬"));
    gaon::PlaceTw(Img플래쉬, pictureTw.x(), pictureTw.y(), pictureTw.width(), pictureTw.height());
    Pic아이콘 = new gaon::PictureBox(Pic좌2, QStringLiteral("Pic아이콘"));
    gaon::PlaceTw(Pic아이콘, iconTw.x(), iconTw.y(), iconTw.width(), iconTw.height());
    Pic아이콘->SetArtwork(PaintTickerIcon);
    MoveIcon();

    Timer1 = new QTimer(Pic좌2);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(setup.intervalMs);
    connect(Timer1, &QTimer::timeout, this, &ScrollMenuWindow::Timer1_Timer);
    Timer1->start();
}

void ScrollMenuWindow::Timer1_Timer() {
    // The box width is converted to the ticker's own scale: 170 pixels count as 170 with one unit
    // per pixel and as 2550 with 15. The icon is moved before the early return, so it advances on
    // ticks that bring no picture too.
    const int units = tickerSetup_.unitsPerPixel;
    const std::optional<qint16> shown = ticker.Tick(Pic좌2->width() * units, Pic좌2->x());
    MoveIcon();
    if (!shown) return;
    flashPicture_ = TalismanPicturePath(*shown);
    // A missing picture leaves the box empty rather than showing the previous talisman.
    Img플래쉬->ClearPicture();
    Img플래쉬->LoadPicture(flashPicture_);
}

void ScrollMenuWindow::MoveIcon() {
    // At least 1, so a setup that is still zero cannot cause a division by zero. With 15 units per
    // pixel, an iconLeft of 100 puts the icon at pixel 7; its height in the box stays as placed.
    const int units = std::max(1, tickerSetup_.unitsPerPixel);
    Pic아이콘->move(int(std::lround(double(ticker.iconLeft) / units)), Pic아이콘->y());
}

void ScrollMenuWindow::SetLabelCursors() {
    for (gaon::HotSpot* label : labels_) SetHandCursor(label);
}

gaon::HotSpot* ScrollMenuWindow::Label(const QString& name) const {
    // Names are compared exactly, and an unknown name, or a call before the hot-spots are created,
    // gives nullptr.
    for (gaon::HotSpot* label : labels_)
        if (label->objectName() == name) return label;
    return nullptr;
}

void ScrollMenuWindow::OnMenuCommand(const QString& command, const QString& args) {
    // menuCommands_ starts empty and is passed by reference, so the dispatcher works on the
    // window's own holder, and whatever it holds is destroyed with the window.
    FlashMenuDispatcherByName(menuCommands_, command, args);
}

}  // namespace gaon::shell
