/*
 * Shows a result page in an embedded browser with buttons to print and to close. The page and
 * title are not passed to the window: ShowResultPage stores the path in the shared reading state,
 * and ShowCurrentPage reads it back whenever the window loads or is shown again. The path must
 * therefore be set before the window is shown.
 */
#include "frm_result_viewer.h"

#include "mod_resolution.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/web_browser.h"
#include "reading_frame.h"
#include "reading_state.h"
#include "window_actions.h"

namespace gaon::frame {

using namespace gaon::Art;

Frm인터넷결과C::Frm인터넷결과C() : ReadingWindow(FormName(), 15195, 12210, 15015, 12135) {
    // The page lies in a frame; beside it a quiet column names what the page is, in words
    // that fit every reading shown here (the daily and weekly ones, dreams, blood types).
    const QRect page = gaon::TwRect(3120, 4560, 9375, 6375);
    // The painter runs after the constructor has returned, so it captures the rectangle by value.
    picForm->AddOverlay([page](QPainter& p, const QRect&) {
        p.setRenderHint(QPainter::Antialiasing);
        Card(p, QRectF(page).adjusted(-8, -8, 8, 8), QColor(0xfd, 0xfa, 0xf2), 10);
        // The column ends 24 pixels left of the page and the page's card starts 8 pixels left of
        // it, which leaves a gap of 16.
        const QRectF side(16, page.top() - 8, page.left() - 40, page.height() + 16);
        Card(p, side, Color::Navy, 12);
        Stars(p, side.adjusted(8, 8, -8, -8), 40, 7, QColor(255, 246, 214));
        DrawMotif(p, QPointF(side.center().x(), side.top() + 90), 86, Motif::Moon, Color::PaleGold);
        FitText(p, QRectF(side.left() + 10, side.top() + 160, side.width() - 20, 34), QStringLiteral("풀이 결과"),
                PixelFont(22, true, Face::Myeongjo), Qt::white);
        FitText(p, QRectF(side.left() + 10, side.top() + 200, side.width() - 20, 22),
                QStringLiteral("마음에 새겨 두세요"), PixelFont(13), Color::PaleGold);
    });
    CreateMenuStrip(picForm, 2880, 240, 11895, 1215);
    Picture4 = ReadingFrame::CreateBanner(picForm, 240, 1440, 14535, 3015);

    WebBrowser1 = new gaon::WebBrowser(picForm, QStringLiteral("WebBrowser1"));
    WebBrowser1->setGeometry(page);

    Pic버튼프레임 = new gaon::PictureBox(picForm, QStringLiteral("Pic버튼프레임"));
    gaon::PlaceTw(Pic버튼프레임, 12720, 8160, 1935, 1215);
    Lbl프린트하기 = ReadingFrame::CreateDrawnButton(Pic버튼프레임, QStringLiteral("Lbl프린트하기"), 120, 0, 1695, 495,
                                                  QStringLiteral("인쇄하기"), Color::Indigo);
    Lbl닫기 = ReadingFrame::CreateDrawnButton(Pic버튼프레임, QStringLiteral("Lbl닫기"), 120, 600, 1695, 495,
                                            QStringLiteral("닫 기"), Color::Tradition);
    CreateMailLabel(12360, 10080, 2655, 495);

    connect(Lbl프린트하기, &gaon::HotSpot::clicked, this, [this] { PrintPreviewLabel(WebBrowser1); });
    connect(Lbl닫기, &gaon::HotSpot::clicked, this, [this] { MainScreenLabel(this); });
}

void Frm인터넷결과C::Form_Load() {
    Mod해상도::CenterForm(this);
    ReadingFrame::LoadBanner(Picture4);
    SetHandCursor(Lbl닫기);
    SetHandCursor(Lbl프린트하기);
    SetHandCursor(Lbl메일보내기);
    PlayMenuStrip();
    ShowCurrentPage();
}

// A viewer shown again may have a new path and title waiting in the shared state, so both are read
// afresh.
void Frm인터넷결과C::Form_ShownAgain() { ShowCurrentPage(); }

void Frm인터넷결과C::ShowCurrentPage() {
    setWindowTitle(Mod운세변수::CurrentReading.ReadingTitle);
    WebBrowser1->Navigate(Mod운세변수::ResultPagePath);
}

void Frm인터넷결과C::Form_Unload() { UnloadAnimation(this); }

Frm인터넷결과C* ShowResultPage(gaon::Form* caller, const QString& pagePath) {
    // Stored before the caller is unloaded, since pagePath may refer to a string the caller owns.
    Mod운세변수::ResultPagePath = pagePath;
    // The caller may be null, and it is not used after this.
    if (caller) caller->Unload();
    // Shown by name, so that whatever window is registered under the viewer's name shows it.
    return dynamic_cast<Frm인터넷결과C*>(gaon::Forms::Show(Frm인터넷결과C::FormName()));
}

}  // namespace gaon::frame
