#pragma once
// What the two alternative main menus share: the smaller menu of 22 hot-spots over one
// design (drawn 1024 pixels wide in frm_Scroll and 1280 wide in frm_Scroll2), the menu strip
// dispatched by name, and the talisman ticker in the lower left.
#include "frame/menu_strip_form.h"
#include "main_menu_actions.h"
#include "talisman_ticker.h"

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <memory>

class QTimer;
namespace gaon {
class HotSpot;
class PictureBox;
}  // namespace gaon

namespace gaon::frame {
class Flash콘트롤C;
}  // namespace gaon::frame

namespace gaon::shell {

struct ScrollMenuLabel {
    const char16_t* name;
    int left, top, width, height;  // twips, in the 1024-pixel design of frm_Scroll
    MenuLabelAction action;
    const char16_t* toolTip;  // frm_Scroll only
};

// The 22 hot-spots of the alternative main menus, in the order of their hand-cursor step.
const QList<ScrollMenuLabel>& ScrollMenuLabels();

// One drawing of the menu design: the 1024 x 712 design stretched to the picture's size.
struct ScrollMenuScale {
    QSize picture;  // the background picture, in pixels

    double sx() const;
    double sy() const;
    // A rectangle of the 1024-pixel design, in this picture.
    QRectF Map(const QRectF& designRect) const;
    // A font size of the 1024-pixel design, in this picture.
    int Pixels(double designPixels) const;
};
inline constexpr QSize kNarrowMenuPicture{1024, 712};
inline constexpr QSize kWideMenuPicture{1280, 970};

// Where a label lies in a picture of the design, in pixels.
QRect ScrollMenuLabelRect(const ScrollMenuLabel& label, const ScrollMenuScale& scale);

// How a window runs its ticker: the box's scale, the step, the pictures and the icon's start.
struct TickerSetup {
    int unitsPerPixel;  // 1: the box's scale is pixels; 15: twips
    int step;
    qint16 lo, hi;
    int iconStartLeft;  // in the box's scale
    int intervalMs;
};

class ScrollMenuWindow : public frame::MenuStripForm {
    Q_OBJECT
public:
    ~ScrollMenuWindow() override;

    gaon::HotSpot* Label(const QString& name) const;
    const QList<gaon::HotSpot*>& Labels() const { return labels_; }

    gaon::PictureBox* Pic좌2 = nullptr;
    gaon::PictureBox* Pic아이콘 = nullptr;
    gaon::PictureBox* Img플래쉬 = nullptr;
    QTimer* Timer1 = nullptr;

    // The window's ticker state (`TickerPictureNumber` is set by the load).
    TalismanTicker ticker;
    // The picture file Img플래쉬 shows; empty until the first pass has ended.
    const QString& FlashPicture() const { return flashPicture_; }

    // One tick of Timer1.
    void Timer1_Timer();

protected:
    ScrollMenuWindow(const QString& formName, int designWidthTw, int designHeightTw);

    // The background box with the menu design and the 22 hot-spots over it.
    gaon::PictureBox* CreateMenuPicture(const QString& name, int left, int top, int widthTw, int heightTw,
                                        QSize picture, bool toolTips);
    // The ticker box inside the background, with its icon, its picture and its timer.
    void CreateTicker(QWidget* parent, int left, int top, int widthTw, int heightTw, const TickerSetup& setup,
                      QRect iconTw, QRect pictureTw);

    // The first load step of both windows.
    void SetLabelCursors();

    void OnMenuCommand(const QString& command, const QString& args) override;

private:
    void MoveIcon();

    QList<gaon::HotSpot*> labels_;
    TickerSetup tickerSetup_{};
    QString flashPicture_;
    std::unique_ptr<frame::Flash콘트롤C> menuCommands_;
};

}  // namespace gaon::shell
