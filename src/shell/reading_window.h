#pragma once
// The common body of the windows that carry the menu strip: a fixed-size window whose
// background picture `picForm` holds every control, a mail link and close controls drawn as
// buttons under transparent labels.
#include "menu_strip_form.h"

namespace gaon {
class HotSpot;
class PictureBox;
}  // namespace gaon

class ReadingWindow : public MenuStripForm {
    Q_OBJECT
public:
    gaon::PictureBox* picForm = nullptr;
    gaon::HotSpot* Lbl메일보내기 = nullptr;

protected:
    // The inner area and the background box, in twips.
    ReadingWindow(const QString& formName, int clientWidthTw, int clientHeightTw, int picWidthTw = 14895,
                  int picHeightTw = 12135);

    // The mail link on the background.
    gaon::HotSpot* CreateMailLabel(int left, int top, int width, int height);
    // A picture box holding buttons (button artwork).
    gaon::PictureBox* CreateButtonFrame(const QString& name, int left, int top, int width, int height);
    // A close control: closes the window (its unload handling runs first).
    gaon::HotSpot* CreateCloseLabel(gaon::PictureBox* parent, const QString& name, int left, int top, int width,
                                    int height, const QString& text = QStringLiteral("메인화면"));
    // The load steps these windows share: centred on the screen, the caption, the hand cursor
    // on the click areas, then the menu strip started.
    void LoadFrame(const QString& caption, std::initializer_list<QWidget*> clickable);
    // A quiet note on the page for a reading whose own part of the window is still closed.
    void ShowComingSoon(int left, int top, int width, int height);
};
