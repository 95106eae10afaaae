#pragma once
// The base of every window that carries the menu strip: a fixed-size window whose background
// picture `picForm` holds every control, a mail link and close controls drawn as buttons,
// and the hooks through which a launch reaches into the window it opens.
#include "menu_command_table.h"
#include "menu_strip_form.h"

namespace gaon {
class HotSpot;
class PaintedButton;
class PictureBox;
}  // namespace gaon

namespace gaon::frame {

class ReadingWindow : public MenuStripForm {
    Q_OBJECT
public:
    gaon::PictureBox* picForm = nullptr;
    gaon::PaintedButton* Lbl메일보내기 = nullptr;

    // A launch with target-date masks sets them on the window it opens, before showing it
    // (year, month, day). Windows without masks ignore it.
    virtual void SetDateMasks(const DateMasks& masks) { Q_UNUSED(masks); }
    // A launch that names the page a window opens with hands it over here, before showing
    // the window. Windows without a page of their own ignore it.
    virtual void ShowLaunchedPage(const QString& path) { Q_UNUSED(path); }

protected:
    // Behind the background picture: where the window is wider than the picture, the title
    // band and the page go on to the window's edge.
    void paintEvent(QPaintEvent* event) override;

    // The inner area and the background box, in twips.
    ReadingWindow(const QString& formName, int clientWidthTw, int clientHeightTw, int picWidthTw = 14895,
                  int picHeightTw = 12135);

    // The mail link on the background.
    gaon::PaintedButton* CreateMailLabel(int left, int top, int width, int height);
    // A picture box holding buttons (button artwork).
    gaon::PictureBox* CreateButtonFrame(const QString& name, int left, int top, int width, int height);
    // A close control: closes the window (its unload handling runs first).
    gaon::PaintedButton* CreateCloseLabel(gaon::PictureBox* parent, const QString& name, int left, int top, int width,
                                          int height, const QString& text = QStringLiteral("메인화면"));
    // The load steps these windows share: centred on the screen, the caption, the hand cursor
    // on the click areas, then the menu strip started.
    void LoadFrame(const QString& caption, std::initializer_list<QWidget*> clickable);
};

}  // namespace gaon::frame
