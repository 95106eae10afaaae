#pragma once
// The start-up window and main menu. Its load is the start-up of the whole program: hand
// cursors, menu strip, centring, promotion settings and pictures, and the export of the
// current person; the window is shown only after all of them.
#include "frame/menu_strip_form.h"
#include "main_menu_actions.h"

#include <QList>
#include <memory>

namespace gaon {
class HotSpot;
class PictureBox;
}  // namespace gaon

namespace gaon::frame {
class Flash콘트롤C;
}  // namespace gaon::frame

namespace gaon::shell {

struct MainMenuHotSpot {
    const char16_t* name;
    int left, top, width, height;  // twips
    MenuLabelAction action;
    bool handCursor;
    const char16_t* toolTip;
};

// The 51 hot-spots of the main menu, in the order of the hand-cursor step where they have one.
const QList<MainMenuHotSpot>& MainMenuHotSpots();

class frm_main : public frame::MenuStripForm {
    Q_OBJECT
    GAON_FORM(frm_main)
public:
    frm_main();
    ~frm_main() override;

    // Downloads one promotion picture into a file: true when it was fetched and written.
    bool fctDownloadImage(const QString& strIMGSource, const QString& strIMGTarget, bool bitMsg);

    gaon::PictureBox* main_picForm = nullptr;
    gaon::PictureBox* Pic_상단홍보 = nullptr;
    gaon::PictureBox* Pic_하단홍보 = nullptr;

    gaon::HotSpot* Label(const QString& name) const;

protected:
    void Form_Load() override;
    void OnMenuCommand(const QString& command, const QString& args) override;

private:
    void ReadPromoSettings();
    void ShowPromotionPictures();

    QList<gaon::HotSpot*> labels_;
    std::unique_ptr<frame::Flash콘트롤C> menuCommands_;
};

}  // namespace gaon::shell
