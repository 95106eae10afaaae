// The two alternative main menus as a user meets them: their controls and load steps, what
// each hot-spot opens, the menu strip, the talisman ticker on its timer, and the scroll bars
// of frm_Scroll2 moving the menu with every control on it.
#include "frame/current_person.h"
#include "frame/reading_state.h"
#include "persons/person_record.h"
#include "persons/user_file.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/settings.h"
#include "probe_forms.h"
#include "shell/frm_scroll.h"
#include "shell/frm_scroll2.h"
#include "shell/mod_scroll_form.h"
#include "test_support.h"

#include <QDialog>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::shell;
using namespace Mod운세변수;

namespace {

// Any name but frm_Scroll opens frm_Scroll2, so a mistyped name in a data row would quietly test
// the second menu. The result has the base class of both windows, which is all the shared tests
// need.
ScrollMenuWindow* Open(const QString& which) {
    if (which == u"frm_Scroll") return gaon::Forms::Show<frm_Scroll>();
    return gaon::Forms::Show<frm_Scroll2>();
}

// Gives the top left corner of w in the window's coordinates. A nested control keeps its own pos()
// when its parent moves, so pos() would not show the scrolling. w must lie inside window, as mapTo
// requires.
QPoint PlaceIn(const QWidget* w, const QWidget* window) { return w->mapTo(window, QPoint(0, 0)); }

}  // namespace

// Drives the real windows with clicks, timer ticks and bar actions. The effects are read from
// widget geometry, from what the probe windows noted at their load, and from the messages and
// links collected in seams.
class TestScrollWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    // Runs once, before any menu opens, so that the export and the window names are in place for
    // the loads and clicks that follow. The two names added to the list belong to the windows of
    // the last two rows in hotSpots_data().
    void initTestCase() {
        gaon::frame::SetCurrentPersonExport(&gaon::persons::ExportCurrentUserWithMessages);
        probe::RegisterAll(probe::AllWindowNames() + QStringList{"Frm음양력변환기C", "frm_사용자등록C"});
    }
    // Runs before every test and every data row. Several rows open the same window, such as the
    // four for Frm카드덱C, and a load record left by an earlier row could pass for that of the
    // present one.
    void init() {
        ResetWindowState();
        probe::SeenAtLoad().clear();
    }

    void frmScrollAsDesigned() {
        auto* w = gaon::Forms::Show<frm_Scroll>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("가온별빛 V2 (1024_768 CenterForm)"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->main_picForm->size(), QSize(1025, 737));
        QCOMPARE(w->main_picForm->y(), 0);
        // Centred horizontally on the screen, within the half pixel the twips leave over.
        QVERIFY(qAbs(2 * w->main_picForm->x() + w->main_picForm->width() - w->screen()->geometry().width()) <= 2);
        QCOMPARE(w->Pic좌2->geometry(), QRect(40, 504, 153, 137));
        QCOMPARE(w->Flash1->geometry(), QRect(216, 8, 721, 81));
        QCOMPARE(w->Img플래쉬->geometry(), QRect(0, 0, 153, 129));
        QCOMPARE(w->Pic아이콘->geometry(), QRect(8, 0, 32, 32));
        QVERIFY(w->Flash1->IsPlaying());
        QVERIFY(w->Flash1->Movie().endsWith(QStringLiteral("/데이타/운세화일/menu_760_80.swf")));
        QCOMPARE(w->Timer1->interval(), 10);
        QVERIFY(w->Timer1->isActive());
        // Still the first picture, because the number moves on only when the icon has passed the
        // edge of its box.
        QCOMPARE(w->ticker.TickerPictureNumber, qint16(1));
        QVERIFY(!ModScrollForm::VerticalBar(w) && !ModScrollForm::HorizontalBar(w));
        QCOMPARE(w->Labels().size(), 22);
        // Gathered in the order of Labels(). Comparing the whole list therefore fixes the order of
        // the six tips and also that the other sixteen labels have none.
        QStringList tips;
        for (const gaon::HotSpot* label : w->Labels()) {
            QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
            if (!label->toolTip().isEmpty()) tips << label->toolTip();
        }
        QCOMPARE(tips, (QStringList{"공주 오늘의운세", "공주 오늘의데이트운세", "공주 오늘가온별빛", "왕자 오늘의운세",
                                    "왕자 오늘의데이트운세", "왕자 오늘가온별빛"}));
    }

    void frmScroll2AsDesigned() {
        auto* w = gaon::Forms::Show<frm_Scroll2>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("가온별빛 V2 (1280 Scroll)"));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        QCOMPARE(w->picForm->size(), QSize(1297, 969));
        QCOMPARE(w->Pic좌2->geometry(), QRect(48, 688, 193, 185));
        QCOMPARE(w->Flash1->geometry(), QRect(272, 16, 953, 97));
        QCOMPARE(w->Image1->geometry(), QRect(32, 48, 32, 32));
        QCOMPARE(w->Img플래쉬->geometry(), QRect(16, 16, 161, 145));
        QCOMPARE(w->Image1->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(w->Flash1->IsPlaying());
        QCOMPARE(w->Timer1->interval(), 1);
        QCOMPARE(w->ticker.TickerPictureNumber, qint16(11));
        QCOMPARE(w->Labels().size(), 22);
        for (const gaon::HotSpot* label : w->Labels()) {
            QCOMPARE(label->cursor().shape(), Qt::BitmapCursor);
            QVERIFY(label->toolTip().isEmpty());
        }
        // The ranges come from the box's design place, 16 and 64 pixels in.
        QCOMPARE(ModScrollForm::ScrolledWindow(), w);
        const QScrollBar* v = ModScrollForm::VerticalBar(w);
        const QScrollBar* h = ModScrollForm::HorizontalBar(w);
        QCOMPARE(ModScrollForm::State().vertical.info.nMax, 564);
        QCOMPARE(ModScrollForm::State().horizontal.info.nMax, 516);
        // Qt's maximum is the furthest place of the thumb, not the end of the range: 564 - 56 + 1
        // = 509 here and 516 - 51 + 1 = 466 for the horizontal bar.
        QCOMPARE(v->maximum(), 509);
        QCOMPARE(v->pageStep(), 56);
        QCOMPARE(h->maximum(), 466);
        QCOMPARE(h->pageStep(), 51);
        QVERIFY(v->isVisible() && h->isVisible());
    }

    // frm_Scroll rewrites the user file from the person database at its load, as the main
    // window does; frm_Scroll2 leaves it alone.
    void onlyFrmScrollExportsTheCurrentPerson() {
        // Puts known contents in the user file, so that a rewrite can be told from a file left
        // alone.
        QVERIFY(gaon::persons::WriteUserFile({QStringLiteral("옛사람")}).ok());
        const QByteArray old = gaontest::ReadBytes(gaon::persons::UserFilePath());
        gaon::Forms::Show<frm_Scroll2>();
        QCOMPARE(gaontest::ReadBytes(gaon::persons::UserFilePath()), old);
        gaon::Forms::Show<frm_Scroll>();
        // Read before the direct export below, which writes the same file. Equal bytes then show
        // that the load wrote just what ExportCurrentUser() writes.
        const QByteArray exported = gaontest::ReadBytes(gaon::persons::UserFilePath());
        QVERIFY(exported != old);
        QVERIFY(gaon::persons::ExportCurrentUser().ok());
        QCOMPARE(exported, gaontest::ReadBytes(gaon::persons::UserFilePath()));
        QVERIFY(seams.messages.isEmpty());
    }

    void aFailedExportIsReportedOnce() {
        // A folder under the database's name makes opening it as a file fail. The file has to go
        // first, because mkpath cannot create a folder where a file of that name exists.
        QFile::remove(gaon::persons::PersonDatabasePath());
        QVERIFY(QDir().mkpath(gaon::persons::PersonDatabasePath()));
        auto* w = gaon::Forms::Show<frm_Scroll>();
        // Removed before the checks, since a failing check leaves the function at once and the
        // folder would stay behind for later tests.
        QVERIFY(QDir(gaon::persons::PersonDatabasePath()).removeRecursively());
        QVERIFY(w && w->isVisible());
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].title, QStringLiteral("[경고] 사용자정보 에러"));
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
    }

    // One row per hot-spot and menu, 21 labels in each of the two windows. The remaining label,
    // Lbl메일보내기, opens a link instead of a window and is tested in mailLinkInBoth().
    void hotSpots_data() {
        QTest::addColumn<QString>("label");
        // The window opened, and the title, tarot title and page count its load saw.
        QTest::addColumn<QStringList>("opened");
        // Adds the row twice, once for each menu. The tag starts with the menu's name and a space,
        // and hotSpots() takes the name back from there, so the format of the tag is part of the
        // test. The order window, title, tarot title, count must match the order in which
        // hotSpots() gathers them.
        auto row = [](const char16_t* label, const char16_t* window, const char16_t* title, int count = 0,
                      const char16_t* tarot = u"") {
            for (const char* menu : {"frm_Scroll", "frm_Scroll2"})
                QTest::addRow("%s %s", menu, QString::fromUtf16(label).toUtf8().constData())
                    << QString::fromUtf16(label)
                    << QStringList{QString::fromUtf16(window), QString::fromUtf16(title), QString::fromUtf16(tarot),
                                   QString::number(count)};
        };
        row(u"Lbl전통운세_오늘의운세", u"Frm서브화면1_1C", u"전통운세_오늘의운세", 120);
        row(u"Lbl퓨전운세_이번주로또운세", u"Frm서브화면1_2C", u"퓨전운세_이번주로또운세", 48);
        // The titles of these two labels run crosswise: the label ending in _궁합 gives the title
        // ending in love궁합, and the other way round. A title cannot be worked out from the label's
        // name.
        row(u"Lbl커플운세_궁합", u"Frm서브화면3C", u"커플운세_love궁합", 60);
        row(u"Lbl커플운세_love궁합", u"Frm서브화면3C", u"커플운세_궁합", 60);
        row(u"Lbl타로의미", u"Frm타로메인New1C", u"", 0, u"타로카드의 의미");
        // This row and the next three open the same window and differ only in the tarot title; the
        // ordinary title stays empty and the count 0.
        row(u"Lbl타로연애궁합", u"Frm카드덱C", u"", 0, u"타로 연애궁합");
        row(u"Lbl타로오늘연애", u"Frm카드덱C", u"", 0, u"타로 오늘 연애운");
        row(u"Lbl타로오늘운세", u"Frm카드덱C", u"", 0, u"타로 오늘 운세");
        row(u"Lbl타로오늘사업운", u"Frm카드덱C", u"", 0, u"타로 오늘 사업운");
        row(u"Lbl공주운세_오늘운세", u"Frm서브화면1_3C", u"공주전용운세_공주의오늘운세", 60);
        row(u"Lbl공주운세_오늘데이트운세", u"Frm서브화면2C", u"공주전용운세_공주의오늘데이트운세", 30);
        row(u"Lbl공주운세_오늘가온별빛", u"Frm서브화면1_3C", u"공주전용운세_공주의오늘러브운세", 60);
        row(u"Lbl왕자운세_오늘운세", u"Frm서브화면1_3C", u"왕자전용운세_왕자의오늘운세", 60);
        row(u"Lbl왕자운세_오늘데이트운세", u"Frm서브화면2C", u"왕자전용운세_왕자의오늘데이트운세", 30);
        row(u"Lbl왕자운세_오늘가온별빛", u"Frm서브화면1_3C", u"왕자전용운세_왕자의오늘러브운세", 60);
        row(u"Lbl이름풀이", u"Frm성명풀이C", u"이름풀이");
        row(u"Lbl작명", u"Frm작명풀이C", u"작명");
        row(u"Lbl꿈해몽", u"Frm꿈해몽C", u"전통운세_꿈해몽");
        row(u"Lbl부적", u"Frm부적C", u"부적");
        // The last two windows are expected to see no title and a count of 0, so their rows check
        // only which window opens.
        row(u"Lbl음양변환기", u"Frm음양력변환기C", u"");
        row(u"Lbl이용자등록과확인", u"frm_사용자등록C", u"");
    }
    // Each hot-spot does in both windows what the same reading does from the main window, and
    // the menu stays open under the window it opened.
    void hotSpots() {
        QFETCH(QString, label);
        QFETCH(QStringList, opened);
        ScrollMenuWindow* menu = Open(QString::fromUtf8(QTest::currentDataTag()).section(u' ', 0, 0));
        QTest::mouseClick(menu->Label(label), Qt::LeftButton);
        QStringList seen;
        // Four entries are gathered for each open window other than the menu. The comparison thus
        // also fails when nothing opened, with an empty list, or when a second window opened, with
        // eight entries.
        for (const gaon::Form* form : gaon::Forms::OpenForms()) {
            if (form == menu) continue;
            const probe::Seen s = probe::SeenAtLoad().value(form->objectName());
            seen << form->objectName() << s.title << s.tarotTitle << QString::number(s.pageCount);
        }
        QCOMPARE(seen, opened);
        QVERIFY(menu->isVisible());
    }

    // One click in each menu must give exactly two links, both made from the address in the
    // settings, so a changed setting does not break the test.
    void mailLinkInBoth() {
        for (const QString& which : {QStringLiteral("frm_Scroll"), QStringLiteral("frm_Scroll2")})
            QTest::mouseClick(Open(which)->Label(QStringLiteral("Lbl메일보내기")), Qt::LeftButton);
        const QUrl mail("mailto:" + gaon::LoadSettings().supportMailAddress);
        QCOMPARE(seams.opened, (QList<QUrl>{mail, mail}));
    }

    void stripDispatchesByNameAndTheMenuStays() {
        ScrollMenuWindow* menu = Open(QStringLiteral("frm_Scroll2"));
        // The second argument must have no influence: the window and its title follow from the
        // command name alone.
        menu->Flash1->Pick(QStringLiteral("전통_사주"), QStringLiteral("ignored"));
        QCOMPARE(probe::SeenAtLoad().value(QStringLiteral("Frm서브화면1_0C")).title,
                 QStringLiteral("전통운세_평생사주"));
        menu->Flash1->Pick(QStringLiteral("작명"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm작명풀이C")));
        menu->Flash1->Pick(QStringLiteral("없는명령"));
        // The menu and the windows of the first two commands make three; the unknown command adds
        // none.
        QCOMPARE(gaon::Forms::OpenForms().size(), 3);
        QVERIFY(menu->isVisible());
    }

    void image1ClosesFrmScroll2() {
        auto* w = gaon::Forms::Show<frm_Scroll2>();
        // The click falls in the middle of the 32 by 32 picture. Afterwards the window is looked
        // up by name, since w need not outlive the click.
        QTest::mouseClick(w->Image1, Qt::LeftButton, {}, QPoint(16, 16));
        QVERIFY(!gaon::Forms::Find(frm_Scroll2::FormName()));
    }

    // The counts follow from the width of Pic좌2 and the step of the icon, so a change to either
    // design value changes firstPass too.
    void ticker_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("firstPass");  // ticks until the first picture
        QTest::addColumn<int>("iconBack");   // where the icon starts its next pass, in pixels
        QTest::addColumn<QList<int>>("pictures");
        // From 8 the icon reaches 153, the box's width, after 145 ticks and passes it on the
        // 146th.
        QTest::newRow("frm_Scroll") << QStringLiteral("frm_Scroll") << 146 << 40
                                    << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
        // This icon moves 20 twips a tick at 15 twips to the pixel, in a box of 193 pixels or 2895
        // twips. Its return place of 48 is in twips as well, 3.2 pixels, and shows as 3.
        QTest::newRow("frm_Scroll2") << QStringLiteral("frm_Scroll2") << 133 << 3
                                     << QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 11};
    }
    void ticker() {
        QFETCH(QString, which);
        QFETCH(int, firstPass);
        QFETCH(int, iconBack);
        QFETCH(QList<int>, pictures);
        ScrollMenuWindow* w = Open(which);
        // With the timer stopped the icon moves only through the direct calls below, so ticks can
        // be counted exactly.
        w->Timer1->stop();
        for (int tick = 1; tick < firstPass; ++tick) w->Timer1_Timer();
        QVERIFY(w->FlashPicture().isEmpty());
        QVERIFY(!w->Img플래쉬->HasPicture());
        QVERIFY(w->Pic아이콘->x() > iconBack);
        QList<int> shown;
        QString last;
        while (shown.size() < pictures.size()) {
            w->Timer1_Timer();
            // Most ticks only move the icon. A new path marks the end of a pass, which works
            // because neighbouring pictures in the cycle always differ.
            if (w->FlashPicture() == last) continue;
            last = w->FlashPicture();
            QVERIFY(w->Img플래쉬->HasPicture());
            // QImage counts images of different formats as unequal, so the file's image is first
            // brought to the format of the one shown.
            QCOMPARE(w->Img플래쉬->Picture(), QImage(last).convertToFormat(w->Img플래쉬->Picture().format()));
            // The icon must be back at its starting place in the same tick that shows the first
            // picture.
            if (shown.isEmpty()) QCOMPARE(w->Pic아이콘->x(), iconBack);
            // Takes the text after the last 부적 and before the dot, so a path ending in 부적7.jpg
            // gives 7, even if a folder name also holds that word.
            shown.append(last.section(QStringLiteral("부적"), -1).section(u'.', 0, 0).toInt());
        }
        QCOMPARE(shown, pictures);
    }

    void tickerRunsOnItsTimer() {
        ScrollMenuWindow* w = Open(QStringLiteral("frm_Scroll2"));
        // Here the real timer does the ticking while the event loop runs. The menu with the
        // interval of 1 ms is used, as more than a hundred ticks pass before the first picture.
        QTRY_VERIFY_WITH_TIMEOUT(!w->FlashPicture().isEmpty(), gaontest::kHangLimitMs);
    }

    // Every action of a bar moves the menu and every control on it by the change of position;
    // the thumb shows the stored position wherever the bar can.
    void barsMoveTheContents() {
        auto* w = gaon::Forms::Show<frm_Scroll2>();
        QScrollBar* v = ModScrollForm::VerticalBar(w);
        QScrollBar* h = ModScrollForm::HorizontalBar(w);
        // The unscrolled places of the box, the ticker's box and one label; every later place is
        // checked against these, so an error cannot build up from step to step.
        const QPoint menu0 = PlaceIn(w->picForm, w);
        const QPoint ticker0 = PlaceIn(w->Pic좌2, w);
        const QPoint label0 = PlaceIn(w->Label(QStringLiteral("Lbl부적")), w);
        // Takes the total distance scrolled, not the last step. A failing QCOMPARE leaves only
        // this lambda, so the test goes on to the next action.
        auto expect = [&](int x, int y) {
            QCOMPARE(PlaceIn(w->picForm, w), menu0 - QPoint(x, y));
            QCOMPARE(PlaceIn(w->Pic좌2, w), ticker0 - QPoint(x, y));
            QCOMPARE(PlaceIn(w->Label(QStringLiteral("Lbl부적")), w), label0 - QPoint(x, y));
        };
        // triggerAction sends the same action as a click on the bar. The distances add up: a line
        // of 5, then a page of 56, makes 61.
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        expect(0, 5);
        QCOMPARE(v->value(), 5);
        v->triggerAction(QAbstractSlider::SliderPageStepAdd);
        expect(0, 61);
        v->triggerAction(QAbstractSlider::SliderToMaximum);
        expect(0, 509);
        QCOMPARE(v->value(), 509);
        // A line below the end still moves the contents; the thumb stays at its end.
        v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        expect(0, 514);
        QCOMPARE(v->value(), 509);
        QCOMPARE(ModScrollForm::State().vertical.info.nPos, 514);
        // The page counts from the stored 514 and not from the thumb's 509, which would give 453
        // instead of 458.
        v->triggerAction(QAbstractSlider::SliderPageStepSub);
        expect(0, 514 - 56);
        v->triggerAction(QAbstractSlider::SliderToMinimum);
        expect(0, 0);
        // Dragging the thumb sends its place.
        h->setSliderDown(true);
        h->setSliderPosition(120);
        expect(120, 0);
        h->setSliderDown(false);
        expect(120, 0);
        QCOMPARE(h->value(), 120);
        h->triggerAction(QAbstractSlider::SliderToMaximum);
        // 516 - 51 + 1 = 466, the thumb's limit on this axis.
        expect(466, 0);
        QCOMPARE(ModScrollForm::State().horizontal.lastPosition, 466);
    }

    void settingUpAgainStartsUnscrolled() {
        auto* w = gaon::Forms::Show<frm_Scroll2>();
        const QPoint menu0 = PlaceIn(w->picForm, w);
        ModScrollForm::VerticalBar(w)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        ModScrollForm::HorizontalBar(w)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(PlaceIn(w->picForm, w), menu0 - QPoint(51, 56));
        // The load has already set the bars up once; this second call must bring the contents back
        // as well as clear the stored positions, or the two would no longer agree.
        ModScrollForm::EnableFormScroll(w);
        QCOMPARE(PlaceIn(w->picForm, w), menu0);
        QCOMPARE(ModScrollForm::State().vertical.info.nPos, 0);
        QCOMPARE(ModScrollForm::State().horizontal.lastPosition, 0);
        // The bar is asked for again, so the check does not depend on the second set-up keeping
        // the same bar object.
        QCOMPARE(ModScrollForm::VerticalBar(w)->value(), 0);
    }

    // A window opened inside the form (a message box, a pop-up) is no part of what scrolls,
    // whatever it holds: the extents stay those of the form's own box.
    void aWindowInsideTheFormScrollsNothing() {
        auto* w = gaon::Forms::Show<frm_Scroll2>();
        const qint32 vertical = ModScrollForm::ScrollExtentVertical(w);
        const qint32 horizontal = ModScrollForm::ScrollExtentHorizontal(w);
        // The dialog is a child of the form, so a search through all its descendants would come
        // upon the box inside. That box is declared after the dialog and so is destroyed first,
        // before its parent could delete it.
        QDialog dialog(w);
        gaon::PictureBox inside(&dialog, QStringLiteral("picForm"));
        // Larger than the form's own box on both axes. If it were counted it would reach furthest,
        // and its place would give extents of 700 and 800 instead of 516 and 564.
        inside.setGeometry(200, 300, 3000, 3000);
        dialog.setGeometry(40, 40, 400, 300);
        dialog.show();
        QCOMPARE(ModScrollForm::ScrollExtentVertical(w), vertical);
        QCOMPARE(ModScrollForm::ScrollExtentHorizontal(w), horizontal);
    }

    // The menu is centred in a window larger than it and lies at the edge of a smaller one,
    // keeping the distance it has been scrolled.
    void menuPlacementFollowsTheWindow() {
        auto* w = gaon::Forms::Show<frm_Scroll2>();
        // The menu opens maximised, and the sizes set below should apply to a normal window. After
        // each resize the events are processed, so that the new layout is in place before it is
        // measured.
        w->setWindowState(Qt::WindowNoState);
        w->resize(1700, 1300);
        QCoreApplication::processEvents();
        // Placement is measured in the box's parent, not the whole window. One pixel is allowed
        // because an odd difference in size cannot be split evenly.
        const QWidget* area = w->picForm->parentWidget();
        QVERIFY(area->width() > w->picForm->width() && area->height() > w->picForm->height());
        QVERIFY(qAbs(w->picForm->geometry().center().x() - area->rect().center().x()) <= 1);
        QVERIFY(qAbs(w->picForm->geometry().center().y() - area->rect().center().y()) <= 1);
        // The bar still scrolls although the whole menu fits, as its range does not depend on the
        // window's size.
        ModScrollForm::VerticalBar(w)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        w->resize(900, 1300);
        QCoreApplication::processEvents();
        QCOMPARE(w->picForm->x(), 0);
        // Only the width has become too small, so the box lies at the left edge but stays centred
        // vertically, less the 5 pixels of the line step taken before the resize.
        QCOMPARE(w->picForm->y(), (area->height() - w->picForm->height()) / 2 - 5);
    }
};

QTEST_MAIN(TestScrollWindows)
#include "tst_scroll_windows.moc"
