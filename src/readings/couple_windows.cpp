#include "couple_windows.h"

#include "platform/controls.h"
#include "shell/reading_frame.h"
#include "shell/reading_state.h"

using Mod운세변수::CurrentReading;


Frm서브화면2C::Frm서브화면2C() : ReadingWindow(FormName(), 14925, 12105) {
    CreateMenuStrip(picForm, 3120, 240, 11655, 1215);
    Picture4 = ReadingFrame::CreateBanner(picForm, 240, 1440, 14535, 3015);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), 3240, 4560, 8775, 2535,
                                               [] { return CurrentReading.ReadingTitle; });
    auto* frame = CreateButtonFrame(QStringLiteral("Pic결과와메인"), 12600, 8160, 2055, 1215);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(3240, 7560, 9375, 2400);
}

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

void Frm서브화면2C::Form_Load() {
    ReadingFrame::LoadBanner(Picture4);
    const QString header = HeaderPictureFor(CurrentReading.ReadingTitle);
    if (!header.isEmpty()) ReadingFrame::LoadHeaderPicture(Pic세부운세종류, header);
    LoadFrame(CurrentReading.ReadingTitle, {Lbl메인화면, Lbl메일보내기});
}

Frm서브화면3C::Frm서브화면3C() : ReadingWindow(FormName(), 14925, 12105) {
    CreateMenuStrip(picForm, 3120, 240, 11655, 1215);
    Picture4 = ReadingFrame::CreateBanner(picForm, 240, 1440, 14535, 3015);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), 3240, 4560, 8535, 2535,
                                               [] { return CurrentReading.ReadingTitle; });
    auto* frame = CreateButtonFrame(QStringLiteral("Pic결과와메인"), 12600, 8160, 2055, 1215);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(3360, 7560, 9135, 2400);
}

void Frm서브화면3C::Form_Load() {
    ReadingFrame::LoadBanner(Picture4);
    // Every title a launch gives this window names its header picture.
    ReadingFrame::LoadHeaderPicture(Pic세부운세종류, CurrentReading.ReadingTitle + QStringLiteral(".gif"));
    LoadFrame(CurrentReading.ReadingTitle, {Lbl메인화면, Lbl메일보내기});
}

Frm서브화면4C::Frm서브화면4C() : ReadingWindow(FormName(), 14925, 12105) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);
    Picture4 = ReadingFrame::CreateBanner(picForm, 240, 1440, 14535, 3015);
    Pic세부운세종류 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic세부운세종류"), 3240, 4560, 8775, 2655,
                                               [] { return QStringLiteral("혈액형 궁합"); });
    auto* frame = CreateButtonFrame(QStringLiteral("Pic결과와메인"), 12600, 8160, 2055, 1215);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 120, 600, 1695, 495);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(3240, 7560, 9255, 2400);
}

void Frm서브화면4C::Form_Load() {
    ReadingFrame::LoadBanner(Picture4);
    LoadFrame(CurrentReading.ReadingTitle, {Lbl메인화면, Lbl메일보내기});
}
