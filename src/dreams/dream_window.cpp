#include "dream_window.h"

#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace gaon::dreams {

using namespace gaon::frame;

using Mod운세변수::CurrentReading;

Frm꿈해몽C::Frm꿈해몽C() : ReadingWindow(FormName(), 14940, 12135) {
    CreateMenuStrip(picForm, 2880, 240, 11895, 1335);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), 2280, 2640, 8295, 2535,
                                               [] { return QStringLiteral("전통운세_꿈해몽"); });
    auto* frame = CreateButtonFrame(QStringLiteral("Pic선택메인"), 12360, 8160, 1935, 1215);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(2280, 5280, 8055, 2400);
}

void Frm꿈해몽C::Form_Load() {
    if (CurrentReading.ReadingTitle.trimmed().mid(5, 3) == u"꿈해몽")
        ReadingFrame::LoadHeaderPicture(Pic세부운세종류, QStringLiteral("전통운세_꿈해몽.gif"));
    LoadFrame(CurrentReading.ReadingTitle, {Lbl메인화면, Lbl메일보내기});
}

}  // namespace gaon::dreams
