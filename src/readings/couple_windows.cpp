#include "couple_windows.h"

#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "platform/controls.h"

namespace gaon::readings {

using namespace gaon::frame;

using Mod운세변수::CurrentReading;

CoupleWindow::CoupleWindow(const QString& formName, int stripLeft, int stripWidth, int headerWidth, int headerHeight,
                           const QRect& panel)
    : ReadingWindow(formName, 14925, 12105) {
    CreateMenuStrip(picForm, stripLeft, 240, stripWidth, 1215);
    Picture4 = ReadingFrame::CreateBanner(picForm, 240, 1440, 14535, 3015);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), 3240, 4560, headerWidth,
                                               headerHeight, [] { return CurrentReading.ReadingTitle; });
    auto* frame = CreateButtonFrame(QStringLiteral("Pic결과와메인"), 12600, 8160, 2055, 1215);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(panel.left(), panel.top(), panel.width(), panel.height());
}

void CoupleWindow::LoadCoupleWindow(const QString& headerPicture) {
    ReadingFrame::LoadBanner(Picture4);
    if (!headerPicture.isEmpty()) ReadingFrame::LoadHeaderPicture(Pic세부운세종류, headerPicture);
    LoadFrame(CurrentReading.ReadingTitle, {Lbl메인화면, Lbl메일보내기});
}

Frm서브화면2C::Frm서브화면2C() : CoupleWindow(FormName(), 3120, 11655, 8775, 2535, QRect(3240, 7560, 9375, 2400)) {}

QString Frm서브화면2C::HeaderPictureFor(const QString& title) {
    QString picture;
    const QString head = title.left(2);
    if (head == u"공주") picture = QStringLiteral("공주_데이트.gif");
    if (head == u"왕자") picture = QStringLiteral("왕자_데이트.gif");
    if (head == u"남성") picture = QStringLiteral("남성_데이트.gif");
    if (head == u"여성") picture = QStringLiteral("여성_데이트.gif");
    if (title == u"여성전용운세_오늘불타는섹스궁합") picture = QStringLiteral("여성운세_오늘섹스감도.gif");
    if (title == u"남성전용운세_오늘불타는섹스궁합") picture = QStringLiteral("남성운세_오늘섹스감도.gif");
    return picture;
}

void Frm서브화면2C::Form_Load() { LoadCoupleWindow(HeaderPictureFor(CurrentReading.ReadingTitle)); }

Frm서브화면3C::Frm서브화면3C() : CoupleWindow(FormName(), 3120, 11655, 8535, 2535, QRect(3360, 7560, 9135, 2400)) {}

// Every title a launch gives this window names its header picture.
void Frm서브화면3C::Form_Load() { LoadCoupleWindow(CurrentReading.ReadingTitle + QStringLiteral(".gif")); }

Frm서브화면4C::Frm서브화면4C() : CoupleWindow(FormName(), 3000, 11775, 8775, 2655, QRect(3240, 7560, 9255, 2400)) {}

// The blood-type match keeps its own header picture.
void Frm서브화면4C::Form_Load() { LoadCoupleWindow(QString()); }

}  // namespace gaon::readings
