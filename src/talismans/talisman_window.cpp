#include "talisman_window.h"

#include "frame/reading_state.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace gaon::talismans {

using namespace gaon::frame;

Frm부적C::Frm부적C() : ReadingWindow(FormName(), 14955, 12120) {
    CreateMenuStrip(picForm, 2880, 240, 11895, 1335);
    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12720, 8400, 1935, 735);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 0, 120, 1695, 375);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(3240, 1800, 9375, 2400);
}

void Frm부적C::Form_Load() { LoadFrame(Mod운세변수::CurrentReading.ReadingTitle, {Lbl메인화면, Lbl메일보내기}); }

}  // namespace gaon::talismans
