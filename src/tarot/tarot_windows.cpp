#include "tarot_windows.h"

#include "frame/reading_state.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/web_browser.h"

#include <QLabel>

namespace gaon::tarot {

using namespace gaon::frame;

using Mod타로카드::TarotTitle;

Frm카드덱C::Frm카드덱C() : ReadingWindow(FormName(), 14940, 12120) {
    CreateMenuStrip(picForm, 2880, 240, 11895, 1335);
    Label2 = new QLabel(picForm);
    Label2->setObjectName(QStringLiteral("Label2"));
    gaon::PlaceTw(Label2, 480, 2040, 6375, 735);
    Label2->setFont(gaon::Art::Font(15.75, true));
    Label2->setStyleSheet(QStringLiteral("color:#2e3a86;background:transparent"));
    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12360, 8640, 1815, 615);
    Pic메인화면 = CreateCloseLabel(frame, QStringLiteral("Pic메인화면"), 0, 0, 1815, 615);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(600, 3360, 9000, 2400);
}

QString Frm카드덱C::Instruction(const QString& tarotTitle) {
    if (tarotTitle == u"타로 연애궁합") return QStringLiteral("카드를 차례로  3장 클릭- 선택해주세요!!");
    return QStringLiteral("카드를 1장 클릭- 선택해주세요!!");
}

void Frm카드덱C::Form_Load() {
    Label2->setText(Instruction(TarotTitle));
    LoadFrame(TarotTitle, {Pic메인화면, Lbl메일보내기});
}

Frm타로메인New1C::Frm타로메인New1C() : ReadingWindow(FormName(), 14940, 12120) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1335);
    Web = new gaon::WebBrowser(picForm, QStringLiteral("Web"));
    gaon::PlaceTw(Web, 3240, 1800, 9495, 8055);
    Web->setVisible(false);  // made visible by the launch that gives it its page
    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12840, 8760, 1815, 615);
    Pic메인화면 = CreateCloseLabel(frame, QStringLiteral("Pic메인화면"), 0, 0, 1815, 615);
    CreateMailLabel(12360, 10080, 2655, 615);
}

void Frm타로메인New1C::ShowLaunchedPage(const QString& path) {
    Web->Navigate(path);
    Web->setVisible(true);
}

void Frm타로메인New1C::Form_Load() { LoadFrame(TarotTitle, {Pic메인화면, Lbl메일보내기}); }

}  // namespace gaon::tarot
