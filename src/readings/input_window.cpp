/*
 * Assembles the frame the input windows share and keeps it in step with the window's own copy of
 * the reading. The painting callbacks look up Reading.title when they run instead of holding a
 * title, so TakeReading has only to replace the copy and ask for a repaint. Showing the window
 * again goes through the same path and then renews the header.
 */
#include "input_window.h"

#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "one_person_art.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"

#include <QPainter>

namespace gaon::readings {

using namespace gaon::frame;

QRect Box::px() const { return gaon::TwRect(left, top, width, height); }

void Place(QWidget* w, const Box& b) { gaon::PlaceTw(w, b.left, b.top, b.width, b.height); }

void InputWindow::BuildTop(const Box& flash, const Box& header, const Box& info, const QStringList& steps) {
    // The title is passed as a callback because the reading can change after the window is built;
    // a plain string would keep the first title for good.
    OnePersonArt::DecorateBackground(picForm, header.px(), steps, [this] { return Reading.title; });
    CreateMenuStrip(picForm, flash.left, flash.top, flash.width, flash.height);
    Picture4 = ReadingFrame::CreateBanner(picForm, 240, 1440, 14535, 3015);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), header.left, header.top,
                                               header.width, header.height, [this] { return Reading.title; });
    Pic정보입력하기 = new gaon::PictureBox(picForm, QStringLiteral("Pic정보입력하기"));
    Place(Pic정보입력하기, info);
    Pic정보입력하기->SetArtwork([this](QPainter& p, const QRect& r) {
        OnePersonArt::PaintInfoTab(p, r, OnePersonArt::FamilyColor(Reading.title));
    });
}

void InputWindow::BuildResultButtons(const Box& frame) {
    Pic결과와메인 = CreateButtonFrame(QStringLiteral("Pic결과와메인"), frame.left, frame.top, frame.width, frame.height);
    Lbl결과보기 = ReadingFrame::CreateDrawnButton(Pic결과와메인, QStringLiteral("Lbl결과보기"), 120, 0, 1695, 495,
                                                QStringLiteral("운세 보기"), gaon::Art::Color::Indigo);
    // The click goes through the virtual method, so the derived window's own result road runs.
    connect(Lbl결과보기, &gaon::HotSpot::clicked, this, [this] { Lbl결과보기_Click(); });
    Lbl메인화면 = CreateCloseLabel(Pic결과와메인, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
}

void InputWindow::TakeReading() {
    Reading = CurrentReadingCopy();
    setWindowTitle(Reading.title);
    update();  // the family colour of the panel and the guide follows the reading
}

void InputWindow::Form_ShownAgain() {
    // The copy must be replaced first, as the header picture is chosen by the title in it.
    TakeReading();
    ShowHeader();
}

}  // namespace gaon::readings
