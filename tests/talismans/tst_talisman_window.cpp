// The talisman gallery's windows: the category menu, the list with its scroll bar, the
// enlarged talisman with its printing and closing animation, and each window's menu strip.
#include "frame/menu_strip.h"
#include "frame/reading_state.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "probe_forms.h"
#include "talismans/talisman_controls.h"
#include "talismans/talisman_list_window.h"
#include "talismans/talisman_rules.h"
#include "talismans/talisman_view_window.h"
#include "talismans/talisman_window.h"
#include "talismans/talismans_forms.h"
#include "test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QtTest>

using namespace gaon::talismans;
using namespace gaon::frame::Mod운세변수;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(gaon::Message)
Q_DECLARE_METATYPE(QList<gaon::Message>)

namespace {

Frm부적서브C* OpenList(int category) {
    CurrentReading.ReadingTitle = u"부적"_s;
    ChooseCategory(category);
    return gaon::Forms::Show<Frm부적서브C>();
}

Frm부적확대그림C* OpenTalisman(int category, int row) {
    OpenList(category)->OpenTalisman(row);
    return gaon::Forms::Find<Frm부적확대그림C>();
}

bool IsWhite(const QImage& page, int x, int y) { return page.pixel(x, y) == qRgb(255, 255, 255); }

// Turns the mouse wheel over a widget by whole notches (negative: towards the user, down the
// list), as the window system delivers it: to the widget under the mouse, then up to its
// parents while none takes it.
void Wheel(QWidget* over, int notches) {
    const QPointF at = QRectF(over->rect()).center();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(over, &event);
    }
}

// The colours of a picture's outermost ring of pixels, near both ends and at the middle of
// each side.
QSet<QRgb> EdgeColours(const QImage& image) {
    QSet<QRgb> colours;
    const int w = image.width() - 1, h = image.height() - 1;
    for (const double f : {0.02, 0.5, 0.98}) {
        colours << image.pixel(int(w * f), 0) << image.pixel(int(w * f), h);
        colours << image.pixel(0, int(h * f)) << image.pixel(w, int(h * f));
    }
    return colours;
}

}  // namespace

class TestTalismanWindow : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        RegisterTalismanForms();
        probe::RegisterAll({u"Frm서브화면1_0C"_s, u"Frm서브화면1_1C"_s, u"Frm작명풀이C"_s});
        gaontest::AddStateReset(&ResetTalismanChoiceForTests);
    }
    void init() {
        ResetWindowState();
        probe::Log().clear();
    }

    void takesTheReadingTitleAsCaption() {
        CurrentReading.ReadingTitle = QStringLiteral("부적");
        QCOMPARE(gaon::Forms::Show<Frm부적C>()->windowTitle(), QStringLiteral("부적"));
    }

    // Each entry of the menu opens the list of its own category.
    void entryOpensItsList_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("rows");
        for (const TalismanCategory& c : TalismanCategories())
            QTest::addRow("%d", c.index) << c.index << c.image << int(c.rowCount);
    }
    void entryOpensItsList() {
        QFETCH(int, index);
        QFETCH(QString, image);
        QFETCH(int, rows);
        CurrentReading.ReadingTitle = u"부적"_s;
        auto* menu = gaon::Forms::Show<Frm부적C>();
        gaon::HotSpot* entry = menu->Lbl부적제목[index];
        QCOMPARE(entry->geometry(), gaon::TwRect(CategoryAt(index)->place.x(), CategoryAt(index)->place.y(),
                                                 CategoryAt(index)->place.width(), CategoryAt(index)->place.height()));
        QTest::mouseClick(entry, Qt::LeftButton);
        QCOMPARE(TalismanChoice.TalismanCategoryImage, image);
        QVERIFY(!gaon::Forms::Find<Frm부적C>());
        auto* list = gaon::Forms::Find<Frm부적서브C>();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->windowTitle(), u"부적"_s);
        QCOMPARE(list->Pic부적그림.size(), rows);
        for (int i = 1; i < rows; ++i) QCOMPARE(list->Pic부적그림[i]->HasPicture(), i <= rows - 2);
    }

    // The entries read as even rows: each stands on its click area, the rows of a column step
    // alike, and the two columns share their rows.
    void entriesStandOnEvenRows() {
        CurrentReading.ReadingTitle = u"부적"_s;
        auto* menu = gaon::Forms::Show<Frm부적C>();
        const QList<QRectF> texts = menu->Pic부적메뉴->ContentPlaces();
        QMap<int, QList<qreal>> columns;  // by the left of the click areas: the middles of their entries
        for (gaon::HotSpot* entry : std::as_const(menu->Lbl부적제목)) {
            const QRectF area(entry->geometry());
            QRectF run;
            for (const QRectF& t : texts)
                if (area.adjusted(-2, -6, 0, 6).contains(t.center()) && t.left() >= area.left() - 2) run |= t;
            QVERIFY2(!run.isEmpty(), qPrintable(entry->accessibleName()));
            QVERIFY2(qAbs(run.center().y() - area.center().y()) <= 4, qPrintable(entry->accessibleName()));
            columns[entry->x()].append(run.center().y());
        }
        QCOMPARE(columns.size(), 2);
        const QList<qreal> left = columns.first(), right = columns.last();
        QVERIFY(left.size() > right.size());
        const qreal step = (left.last() - left.first()) / (left.size() - 1);
        for (qsizetype i = 0; i < left.size(); ++i) QVERIFY(qAbs(left[i] - (left.first() + step * i)) <= 0.5);
        for (qsizetype i = 0; i < right.size(); ++i) QVERIFY(qAbs(right[i] - left[i]) <= 0.5);
    }

    // 건강 (7 rows) and 재해 (11 rows): the title row, one row a talisman, the scroll bar.
    void listRows_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("smallChange");
        QTest::addColumn<int>("largeChange");
        QTest::newRow("건강") << 1 << 3870 << 223 << 1113;
        QTest::newRow("재해") << 4 << 11130 << 368 << 1839;
    }
    void listRows() {
        QFETCH(int, category);
        QFETCH(int, max);
        QFETCH(int, smallChange);
        QFETCH(int, largeChange);
        auto* list = OpenList(category);
        const int n = TalismanChoice.TalismanRowCount;
        QVERIFY(!list->Pic부적그림[0]->isVisibleTo(list));
        QCOMPARE(list->Pic부적글[0]->Picture(), QImage(TalismanTitlePicturePath(TalismanChoice.TalismanCategoryImage)));
        QCOMPARE(list->Label_1->text(), u"- 작은 부적 이미지를 클릭하시면 원래크기(큰 크기)로 볼 수 있습니다 -"_s);
        for (int i = 1; i < n - 1; ++i) {
            QCOMPARE(list->Pic부적그림[i]->geometry(), gaon::TwRect(120, 240 + 1815 * i, 1815, 1815));
            QCOMPARE(list->Pic부적그림[i]->Picture(),
                     QImage(TalismanSmallPicturePath(TalismanChoice.TalismanCategoryCode, i)));
            QCOMPARE(list->Pic부적글[i]->Picture(),
                     QImage(TalismanTextPicturePath(TalismanChoice.TalismanCategoryCode, i)));
        }
        QVERIFY(!list->Pic부적그림Click[n - 1]);
        QCOMPARE(list->Pic부적내용배경->height(), gaon::Tw(240 + 1815 * (n - 1)));
        QCOMPARE(list->VScroll1->maximum(), max);
        QCOMPARE(list->VScroll1->singleStep(), smallChange);
        QCOMPARE(list->VScroll1->pageStep(), largeChange);
        QCOMPARE(list->VScroll1->height(), list->Pic부적배경->height());
    }

    // The list opens at the frame's top edge, with no empty band above it; the bar moves it,
    // and the to-top picture brings it back.
    void scrolling() {
        auto* list = OpenList(0);
        QCOMPARE(list->Pic부적내용배경->y(), 0);
        QTest::mouseClick(list->Img_탑, Qt::LeftButton);
        QCOMPARE(list->Pic부적내용배경->y(), 0);
        list->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(list->VScroll1->value(), 259);
        QCOMPARE(list->Pic부적내용배경->y(), gaon::Tw(-259));
        list->VScroll1->setValue(list->VScroll1->maximum());
        QCOMPARE(list->Pic부적내용배경->y(), gaon::Tw(-(240 + 1815 * 3)));
        QTest::mouseClick(list->Img_탑, Qt::LeftButton);
        QCOMPARE(list->VScroll1->value(), 0);
        QCOMPARE(list->Pic부적내용배경->y(), 0);
    }

    // A wheel anywhere over the list moves it as a wheel over the bar does, within its limits.
    void wheelMovesTheList() {
        auto* list = OpenList(4);
        QScrollBar* bar = list->VScroll1;
        Wheel(bar, -1);
        const int notch = bar->value();
        QVERIFY(notch > 0);
        for (QWidget* over : {static_cast<QWidget*>(list->Pic부적그림Click[2]),
                              static_cast<QWidget*>(list->Pic부적글[1]), static_cast<QWidget*>(list->Label_1)}) {
            bar->setValue(0);
            Wheel(over, -1);
            QCOMPARE(bar->value(), notch);
            QCOMPARE(list->Pic부적내용배경->y(), gaon::Tw(-notch));
        }
        Wheel(list->Pic부적그림Click[1], -40);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(list->Pic부적내용배경->y(), gaon::Tw(-bar->maximum()));
        Wheel(list->Pic부적글[3], 40);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(list->Pic부적내용배경->y(), 0);
    }

    // A row the keyboard reaches scrolls into the frame, by as little as the bar allows, and
    // Enter opens it.
    void keyboardReachesTheRows() {
        auto* list = OpenList(4);
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list));
        QScrollBar* bar = list->VScroll1;
        const int frame = 6495;
        const struct {
            int row;
            Qt::FocusReason reason;
            int value;
        } steps[] = {
            {1, Qt::TabFocusReason, 0},
            {5, Qt::TabFocusReason, 240 + 1815 * 6 - frame},
            {9, Qt::TabFocusReason, bar->maximum()},
            {2, Qt::BacktabFocusReason, 240 + 1815 * 2},
        };
        for (const auto& step : steps) {
            list->Pic부적그림Click[step.row]->setFocus(step.reason);
            QCOMPARE(bar->value(), step.value);
            QCOMPARE(list->Pic부적내용배경->y(), gaon::Tw(-step.value));
        }
        QTest::keyClick(list->Pic부적그림Click[2], Qt::Key_Return);
        QCOMPARE(TalismanChoice.TalismanImagePath, gaon::ProgramPath(u"부적/부적이미지/bu_i_02.jpg"));
        QVERIFY(gaon::Forms::Find<Frm부적확대그림C>());
    }

    // The frames show their edge on all four sides: the scroll bar at the side and the
    // content sliding under the top leave it whole; each row's boxes have all four edges.
    void framesShowEveryEdge() {
        auto* list = OpenList(4);
        list->VScroll1->setValue(1000);
        const QSet<QRgb> frameEdge{kFrameEdgeColor.rgb()};
        QCOMPARE(EdgeColours(list->Pic부적배경->grab().toImage()), frameEdge);
        const QSet<QRgb> boxEdge{gaon::Art::Color::Line.rgb()};
        QCOMPARE(EdgeColours(list->Pic부적그림[2]->grab().toImage()), boxEdge);
        QCOMPARE(EdgeColours(list->Pic부적글[2]->grab().toImage()), boxEdge);

        list->OpenTalisman(1);
        auto* view = gaon::Forms::Find<Frm부적확대그림C>();
        view->VScroll1->setValue(300);
        QCOMPARE(EdgeColours(view->Picture1->grab().toImage()), frameEdge);
        QCOMPARE(EdgeColours(view->Picture2->grab().toImage()), boxEdge);
    }

    // Row 3 of 만사대길: its small picture was 1-3-그림.jpg; the large one is bu_a_03.jpg.
    void clickingARowOpensItLarge() {
        auto* list = OpenList(0);
        QPointer<Frm부적서브C> guard(list);
        QTest::mouseClick(list->Pic부적그림Click[3], Qt::LeftButton);
        QCOMPARE(TalismanChoice.TalismanImagePath, gaon::ProgramPath(u"부적/부적이미지/bu_a_03.jpg"));
        QVERIFY(!gaon::Forms::Find<Frm부적서브C>());
        auto* view = gaon::Forms::Find<Frm부적확대그림C>();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->Talisman(), QImage(TalismanChoice.TalismanImagePath));
        QCOMPARE(view->Image1->size(), gaon::TwRect(0, 0, 6615, 6255).size());
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);
    }

    void missingPicturesLeaveTheirBoxesEmpty() {
        QVERIFY(QFile::remove(TalismanSmallPicturePath(u"1"_s, 2)));
        QVERIFY(QFile::remove(TalismanLargePicturePath(u"bu_a_02.jpg"_s)));
        auto* list = OpenList(0);
        QVERIFY(!list->Pic부적그림[2]->HasPicture());
        QVERIFY(list->Pic부적글[2]->HasPicture());
        QVERIFY(list->Pic부적그림[3]->HasPicture());
        list->OpenTalisman(2);
        auto* view = gaon::Forms::Find<Frm부적확대그림C>();
        QVERIFY(view->Talisman().isNull());
        QTest::mouseClick(view->Lbl프린트하기, Qt::LeftButton);
        QVERIFY(seams.printedPages.isEmpty());
        QCOMPARE(seams.messages, QList<gaon::Message>{kNoTalismanToPrint});
    }

    // A picture that is not whole counts as missing, as a missing file does: a cut one (which
    // would show half grey), a damaged one, and a pipe in its place (the guard fails the suite
    // if a window waits on it).
    void picturesNotWholeCountAsMissing_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("cut") << "cut";
        QTest::newRow("damaged in the middle") << "damaged";
        QTest::newRow("a named pipe") << "fifo";
    }
    void picturesNotWholeCountAsMissing() {
        QFETCH(QString, kind);
        const QString small = TalismanSmallPicturePath(u"1"_s, 4);
        const QString large = TalismanLargePicturePath(u"bu_a_04.jpg"_s);
        QList<QByteArray> saved;
        for (const QString& path : {small, large}) {
            const QByteArray whole = gaontest::ReadBytes(path);
            QVERIFY(!whole.isEmpty());
            saved << whole;
            QByteArray bad = whole.left(whole.size() / 2);
            if (kind == u"damaged") bad = whole.left(4) + QByteArray(whole.size() - 6, '\x33') + whole.right(2);
            if (kind == u"fifo")
                QVERIFY(gaontest::MakeFifo(path));
            else
                QVERIFY(gaon::TextFile::WriteBytes(path, bad).ok());
        }
        {
            gaontest::HangGuard guard(gaontest::kHangLimitMs, "loading a pipe as a talisman picture");
            auto* list = OpenList(0);
            QVERIFY(!list->Pic부적그림[4]->HasPicture());
            QVERIFY(list->Pic부적그림[3]->HasPicture());
            list->OpenTalisman(4);
        }
        auto* view = gaon::Forms::Find<Frm부적확대그림C>();
        QVERIFY(view->Talisman().isNull());
        QTest::mouseClick(view->Lbl프린트하기, Qt::LeftButton);
        QVERIFY(seams.printedPages.isEmpty());
        QCOMPARE(seams.messages, QList<gaon::Message>{kNoTalismanToPrint});
        for (int i = 0; i < 2; ++i) {
            const QString path = i == 0 ? small : large;
            QVERIFY(QFile::remove(path));
            QVERIFY(gaon::TextFile::WriteBytes(path, saved[i]).ok());
        }
    }

    // Each click prints one document: the picture at its own size, 2000 and 2500 twips from
    // the printable area's corner, whatever size it shows on the screen. Without a printer
    // the print dialog opens for each, and its printer or PDF file gets the same page.
    void printing_data() {
        QTest::addColumn<int>("printer");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("default printer") << int(gaon::PrintResult::Printed) << 0;
        QTest::newRow("no printer: print dialog") << int(gaon::PrintResult::NoPrinter) << 2;
    }
    void printing() {
        QFETCH(int, printer);
        QFETCH(int, dialogs);
        auto* view = OpenTalisman(8, 4);
        const QImage talisman = view->Talisman();
        QCOMPARE(talisman.size(), QSize(480, 454));
        seams.printResult = gaon::PrintResult(printer);
        QTest::mouseClick(view->Lbl프린트하기, Qt::LeftButton);
        QTest::mouseClick(view->Lbl프린트하기, Qt::LeftButton);
        QCOMPARE(seams.printDialogs, dialogs);
        QCOMPARE(seams.printedPages.size(), 2);
        QCOMPARE(seams.printedDocuments, QStringList({u"부적"_s, u"부적"_s}));
        QVERIFY(seams.messages.isEmpty());
        const QImage page = seams.printedPages.first();
        const QRect at(139, 174, 500, 473);  // at 100 dots an inch
        QCOMPARE(TalismanPrintRect(talisman.size(), gaontest::Seams::kPrintDpi), std::optional<QRect>(at));
        QVERIFY(!IsWhite(page, at.left() + 2, at.top() + 2));
        QVERIFY(!IsWhite(page, at.right() - 2, at.bottom() - 2));
        QVERIFY(IsWhite(page, at.left() - 3, at.center().y()));
        QVERIFY(IsWhite(page, at.center().x(), at.top() - 3));
        QVERIFY(IsWhite(page, at.right() + 3, at.center().y()));
        QVERIFY(IsWhite(page, at.center().x(), at.bottom() + 3));
        QCOMPARE(gaon::Forms::Find<Frm부적확대그림C>(), view);
    }

    // A printer that fails is told; a print dialog the user closes is the user's answer.
    void printRefusals_data() {
        QTest::addColumn<int>("printer");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<QList<gaon::Message>>("messages");
        const int printed = int(gaon::PrintResult::Printed), failed = int(gaon::PrintResult::Failed);
        const int none = int(gaon::PrintResult::NoPrinter);
        QTest::newRow("printer failed") << failed << printed << 0 << QList<gaon::Message>{kPrintFailed};
        QTest::newRow("dialog cancelled") << none << int(gaon::PrintResult::Cancelled) << 1 << QList<gaon::Message>{};
        QTest::newRow("dialog's printer failed") << none << failed << 1 << QList<gaon::Message>{kPrintFailed};
    }
    void printRefusals() {
        QFETCH(int, printer);
        QFETCH(int, dialog);
        QFETCH(int, dialogs);
        QFETCH(QList<gaon::Message>, messages);
        auto* view = OpenTalisman(0, 1);
        seams.printResult = gaon::PrintResult(printer);
        seams.printDialogResult = gaon::PrintResult(dialog);
        QTest::mouseClick(view->Lbl프린트하기, Qt::LeftButton);
        QCOMPARE(seams.printDialogs, dialogs);
        QVERIFY(seams.printedPages.isEmpty());
        QCOMPARE(seams.messages, messages);
        QCOMPARE(gaon::Forms::Find<Frm부적확대그림C>(), view);
    }

    // One twip a click, up to 32767.
    void enlargedScrollBar() {
        auto* view = OpenTalisman(0, 1);
        QCOMPARE(view->VScroll1->minimum(), 0);
        QCOMPARE(view->VScroll1->maximum(), 32767);
        for (int i = 0; i < 30; ++i) view->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(view->VScroll1->value(), 30);
        QCOMPARE(view->Picture2->y(), gaon::Tw(-30));
    }

    // A wheel over the picture moves it as a wheel over the bar does, and stops at the top,
    // where the bar's value puts the picture's mount at the frame's top edge.
    void wheelMovesTheEnlargedPicture() {
        auto* view = OpenTalisman(0, 1);
        QScrollBar* bar = view->VScroll1;
        Wheel(bar, -20);
        const int twenty = bar->value();
        QVERIFY(twenty > 0);
        bar->setValue(0);
        Wheel(view->Image1, -20);
        QCOMPARE(bar->value(), twenty);
        QCOMPARE(view->Picture2->y(), gaon::Tw(-twenty));
        Wheel(view->Picture1, 40);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(view->Picture2->y(), 0);
    }

    void closingAnimation_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("back label") << 0;
        QTest::newRow("close box") << 1;
    }
    void closingAnimation() {
        QFETCH(int, how);
        auto* view = OpenTalisman(0, 1);
        QPointer<Frm부적확대그림C> guard(view);
        QElapsedTimer timer;
        timer.start();
        if (how == 0)
            QTest::mouseClick(view->Lbl돌아가기, Qt::LeftButton);
        else
            view->close();
        QVERIFY(timer.elapsed() >= 34 * 11 - 5);
        QVERIFY(!gaon::Forms::Find<Frm부적확대그림C>());
        QVERIFY(!gaon::Forms::Find<Frm부적서브C>());
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), gaontest::kHangLimitMs);
    }

    // The menu and the list close before the launch, the enlarged view after it, with its
    // animation; the lifelong and the year's readings go to the windows the table names.
    void menuStrip() {
        CurrentReading.ReadingTitle = u"부적"_s;
        auto* menu = gaon::Forms::Show<Frm부적C>();
        menu->Flash1->Pick(u"작명"_s);
        QCOMPARE(probe::Log(), QStringList{u"load Frm작명풀이C"_s});
        QVERIFY(!gaon::Forms::Find<Frm부적C>());

        OpenList(1)->Flash1->Pick(u"전통_사주"_s);
        QVERIFY(gaon::Forms::Find(u"Frm서브화면1_0C"_s));
        QVERIFY(!gaon::Forms::Find(u"Frm서브화면1_1C"_s));
        QVERIFY(!gaon::Forms::Find<Frm부적서브C>());
        QCOMPARE(CurrentReading.ReadingTitle, u"전통운세_평생사주"_s);

        auto* view = OpenTalisman(1, 1);
        QElapsedTimer timer;
        timer.start();
        view->Flash1->Pick(u"전통_토정비결"_s);
        QVERIFY(timer.elapsed() >= 34 * 11 - 5);
        auto* year = gaon::Forms::Find(u"Frm서브화면1_1C"_s);
        QVERIFY(year);
        QVERIFY(!year->findChild<QWidget*>(u"Pic_년"_s)->isVisibleTo(year));
        QVERIFY(year->findChild<QWidget*>(u"Pic_월"_s)->isVisibleTo(year));
        QVERIFY(!gaon::Forms::Find<Frm부적확대그림C>());
        QCOMPARE(CurrentReading.ReadingTitle, u"전통운세_토정비결"_s);

        gaon::Forms::ResetForTests();
        probe::Log().clear();
        OpenTalisman(1, 1)->Flash1->Pick(u"작명"_s);
        QCOMPARE(probe::Log(), QStringList{u"load Frm작명풀이C"_s});
        QVERIFY(!gaon::Forms::Find<Frm부적확대그림C>());
    }
};

QTEST_MAIN(TestTalismanWindow)
#include "tst_talisman_window.moc"
