// Centring, the closing animation, file lookups, the hand cursor and the shared click actions.
#include "frame/mod_animate.h"
#include "frame/mod_file.h"
#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/window_actions.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "test_support.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon;

namespace {
// Checks the window helpers from pure arithmetic up to real widgets. The animation tests compare
// the region computed for a single frame, then run the whole animation and look at the mask it
// leaves. Centring is likewise tested first as a position and then on a window, and the later
// tests cover file lookup, the hand cursor, the mail action and a drawn button. Band builds the
// expected strip for effect 8, from left up to but not including right over the full height, and
// gives an empty region once the edges meet.
QRegion Band(int left, int right, int h) { return right > left ? QRegion(left, 0, right - left, h) : QRegion(); }
}  // namespace

class TestWindowHelpers : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the _data slot first and then runs the slot of the same name once per row, so
    // a column's name and type must match its QFETCH.
    void closingAnimationFrames_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QRegion>("region");
        // Effect 8 hiding a window 996 pixels wide in 33 steps.
        QTest::newRow("frame 0: whole window") << 0 << Band(0, 996, 808);
        // d is the width hidden so far: 996 * 1 / 33 = 30.2, rounded to 30, half of it taken from
        // either side, which leaves 15 to 981.
        QTest::newRow("frame 1: d = 30") << 1 << Band(15, 981, 808);
        // 996 * 16 / 33 = 482.9 gives 483, and its half, 241.5, goes to the even 242. The right
        // edge is then 996 - 242 = 754.
        QTest::newRow("frame 16: d = 483, halves to even") << 16 << Band(242, 754, 808);
        QTest::newRow("frame 33: empty band") << 33 << QRegion();
    }
    void closingAnimationFrames() {
        QFETCH(int, frame);
        QFETCH(QRegion, region);
        QCOMPARE(modAnimate::FrameRegion(8, 0, frame, 33, 996, 808), region);
        // 33 steps make 34 frames, because frame 0, the whole window, counts too.
        QCOMPARE(modAnimate::FrameCount(8, 33), 34);
    }

    void otherEffects_data() {
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QRegion>("region");
        const QRegion whole(0, 0, 100, 50);
        // These rows run 10 steps on a 100 by 50 window, so frame 5 is halfway: 50 pixels across
        // or 25 down. Mode 0 takes that part away from the window, mode 1 shows just that part.
        QTest::newRow("0 hides from the left") << 0 << 0 << 5 << (whole - QRegion(0, 0, 50, 50));
        QTest::newRow("0 shows from the left") << 0 << 1 << 5 << QRegion(0, 0, 50, 50);
        QTest::newRow("1 hides from the right") << 1 << 0 << 2 << (whole - QRegion(80, 0, 20, 50));
        QTest::newRow("3 hides from the bottom") << 3 << 0 << 5 << (whole - QRegion(0, 25, 100, 25));
        QTest::newRow("4 shrinks to top-left") << 4 << 0 << 5 << QRegion(0, 0, 50, 25);
        QTest::newRow("4 grows with mode 1") << 4 << 1 << 2 << QRegion(0, 0, 20, 10);
        QTest::newRow("5 shrinks to bottom-left") << 5 << 0 << 5 << QRegion(0, 25, 50, 25);
        QTest::newRow("6 shrinks to top-right") << 6 << 0 << 5 << QRegion(50, 0, 50, 25);
        QTest::newRow("7 shrinks to bottom-right") << 7 << 0 << 5 << QRegion(50, 25, 50, 25);
        // Half the height is 25, and half of that, 12.5, goes to the even 12. The strip therefore
        // runs from 12 to 38, which is 26 high and not 25.
        QTest::newRow("9 flattens") << 9 << 0 << 5 << QRegion(0, 12, 100, 26);
        QTest::newRow("10 shrinks to the centre") << 10 << 0 << 5 << QRegion(25, 12, 50, 26);
        // The inset comes from the width of 100 for both directions: frame 2 of 10 gives 20, so 10
        // goes from all four sides, leaving 80 by 30.
        QTest::newRow("11 uses the longer side") << 11 << 0 << 2 << QRegion(10, 10, 80, 30);
        QRegion rows, columns;
        // Bands start 5 pixels apart and are as thick as the frame number, here 2. The last one
        // starts at 50, just below the window, yet it belongs to the expected region when the
        // blinds show.
        for (int j = 0; j <= 10; ++j) rows += QRegion(0, 5 * j, 100, 2);      // p = 5, bands to [2H/steps] = 10
        for (int j = 0; j <= 20; ++j) columns += QRegion(5 * j, 0, 2, 50);   // columns to [2W/steps] = 20
        QTest::newRow("12 blinds show bands") << 12 << 1 << 2 << rows;
        QTest::newRow("12 blinds hide") << 12 << 0 << 2 << (whole - rows);
        QTest::newRow("13 columns hide") << 13 << 0 << 2 << (whole - columns);
    }
    void otherEffects() {
        QFETCH(int, effect);
        QFETCH(int, mode);
        QFETCH(int, frame);
        QFETCH(QRegion, region);
        QCOMPARE(modAnimate::FrameRegion(effect, mode, frame, 10, 100, 50), region);
    }

    void blindsRunHalfTheStepsAndNothingRunsWithoutSteps() {
        // The blinds close after half the steps: p = 10 / 2 = 5, so frames 0 to 5 make 6.
        QCOMPARE(modAnimate::FrameCount(12, 10), 6);
        QCOMPARE(modAnimate::FrameCount(13, 33), 17);  // p = [16.5] = 16: frames 0 to 16
        QCOMPARE(modAnimate::FrameCount(8, 0), 0);
        // Effect 14 is unknown and has no frames, whatever the steps.
        QCOMPARE(modAnimate::FrameCount(14, 33), 0);
    }

    void animationWithoutStepsLeavesTheRegion() {
        QWidget w;
        w.resize(100, 50);
        w.setMask(QRegion(0, 0, 40, 40));
        // The last argument is the number of steps. With 0 the call returns false and keeps the
        // old mask, but it still shows the window, which the test itself never does.
        QVERIFY(!modAnimate::AnimateFormRegion(&w, 0, 8, 0, 0));
        QVERIFY(w.isVisible());
        QCOMPARE(w.mask(), QRegion(0, 0, 40, 40));
    }

    void unknownEffectOnlyShows() {
        QWidget w;
        w.resize(100, 50);
        // Unlike zero steps, an unknown effect returns true. The empty mask checked below means
        // that no mask was set.
        QVERIFY(modAnimate::AnimateFormRegion(&w, 0, 14, 0, 33));
        QVERIFY(w.isVisible());
        QVERIFY(w.mask().isEmpty());
    }

    void closingAnimationEndsWithNothingVisible() {
        QWidget w;
        w.resize(996, 200);
        QElapsedTimer timer;
        timer.start();
        UnloadAnimation(&w);
        // 34 frames of 11 ms take 374 ms, and 5 ms are allowed for timer rounding.
        QVERIFY(timer.elapsed() >= 34 * 11 - 5);
        // The final, empty region lies outside the window: nothing of it shows.
        QVERIFY(!w.mask().isEmpty());
        QVERIFY(w.mask().intersected(w.rect()).isEmpty());
    }

    void centring_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("place");
        // Across, (1024 - 1002) / 2 = 11. Down, 768 - 838 is negative, so the top is held at 0 and
        // the title bar stays within reach.
        QTest::newRow("main window on 1024x768: top at 0") << QSize(1002, 838) << QRect(0, 0, 1024, 768) << QPoint(11, 0);
        QTest::newRow("fits") << QSize(400, 300) << QRect(0, 0, 1024, 768) << QPoint(312, 234);
        // The differences are 623 and 467, whose halves 311.5 and 233.5 drop their fractions.
        QTest::newRow("odd difference truncates") << QSize(401, 301) << QRect(0, 0, 1024, 768) << QPoint(311, 233);
        QTest::newRow("wider than the screen") << QSize(1400, 300) << QRect(0, 0, 1024, 768) << QPoint(0, 234);
        // The screen's own origin is added to the centred offset: 1024 + (1280 - 400) / 2 across
        // and (1024 - 300) / 2 = 362 down.
        QTest::newRow("second screen") << QSize(400, 300) << QRect(1024, 0, 1280, 1024) << QPoint(1024 + 440, 362);
    }
    void centring() {
        QFETCH(QSize, window);
        QFETCH(QRect, screen);
        QFETCH(QPoint, place);
        QCOMPARE(Mod해상도::CenterPosition(window, screen), place);
    }

    void centerFormMovesTheWindow() {
        QWidget w;
        w.resize(996, 808);
        Mod해상도::CenterForm(&w, QRect(0, 0, 1024, 768));
        QCOMPARE(w.pos(), QPoint(14, 0));
        // Declared after its parent, the child is destroyed first and leaves the parent's list, so
        // it is not deleted twice.
        QWidget child(&w);
        child.move(5, 5);
        Mod해상도::CenterForm(&child, QRect(0, 0, 1024, 768));  // not a window: left where it is
        QCOMPARE(child.pos(), QPoint(5, 5));
    }

    void fileExists() {
        QTemporaryDir dir;
        // Opening for writing creates the file and leaves it empty, so the lookups below depend on
        // names and not on content.
        auto touch = [&](const QString& name) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        touch(QStringLiteral("a0000.jpg"));
        touch(QStringLiteral(".hidden.txt"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("폴더")));
        QVERIFY(Mod_File::FileExists(dir.filePath(QStringLiteral("a0000.jpg"))));
        QVERIFY(!Mod_File::FileExists(dir.filePath(QStringLiteral(".hidden.txt"))));
        // A folder does not count as a file, even though the path exists.
        QVERIFY(!Mod_File::FileExists(dir.filePath(QStringLiteral("폴더"))));
        QVERIFY(!Mod_File::FileExists(dir.filePath(QStringLiteral("missing.jpg"))));
        // The name may be a pattern; one matching visible file is enough.
        QVERIFY(Mod_File::FileExists(dir.filePath(QStringLiteral("*.jpg"))));
        QVERIFY(!Mod_File::FileExists(dir.filePath(QStringLiteral("*.gif"))));
        QVERIFY(!Mod_File::FileExists(dir.filePath(QStringLiteral("*.txt"))));  // only the hidden one
        QVERIFY(!Mod_File::FileExists(QString()));
    }

    void handCursorFromTheProgramFolder() {
        gaontest::SampleFolder folder;
        QLabel label;
        SetHandCursor(&label);
        // A bitmap shape shows that the cursor came from the file, since the fallback tested next
        // has the standard pointing hand shape.
        QCOMPARE(label.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(label.cursor().hotSpot(), QPoint(11, 1));
        QVERIFY(!label.font().underline());
        SetHandCursor(&label, true);
        QVERIFY(label.font().underline());
    }

    void handCursorFallsBackWhenTheFileIsMissingOrBroken() {
        gaontest::SampleFolder folder;
        QFile::remove(ProgramPath(u"Hand.cur"));
        QLabel label;
        SetHandCursor(&label);
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QFile broken(ProgramPath(u"Hand.cur"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a cursor at all");
        // Closing flushes the bytes to disk before the cursor is read again.
        broken.close();
        // A new label is used for each case, so a cursor set earlier cannot make the check pass.
        QLabel other;
        SetHandCursor(&other);
        QCOMPARE(other.cursor().shape(), Qt::PointingHandCursor);
        // A cursor file cut short, and a pipe in its place, count as missing; the pipe is not
        // waited on.
        const QByteArray whole = gaontest::ReadBytes(QStringLiteral(GAON_SAMPLE_DATA_DIR "/Hand.cur"));
        QVERIFY(TextFile::WriteBytes(ProgramPath(u"Hand.cur"), whole.left(whole.size() - 200)).ok());
        QLabel cut;
        SetHandCursor(&cut);
        QCOMPARE(cut.cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(gaontest::MakeFifo(ProgramPath(u"Hand.cur")));
        // Opening a pipe for reading normally blocks until a writer comes, and there is none here,
        // so the guard is set up before the call.
        gaontest::HangGuard guard(gaontest::kHangLimitMs, "reading a pipe as the hand cursor");
        QLabel piped;
        SetHandCursor(&piped);
        QCOMPARE(piped.cursor().shape(), Qt::PointingHandCursor);
    }

    void mailLabelOpensTheSupportAddress() {
        gaontest::SampleFolder folder;
        gaontest::Seams seams;
        seams.openResult = false;  // no mail program: nothing to report
        MailLabel(nullptr);
        // Comparing the whole list also checks that exactly one address was opened.
        QCOMPARE(seams.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:help@gaonbyeolbit.example"))});
        QVERIFY(seams.messages.isEmpty());
    }

    // A background picture may be wider than its window: a drawn button reaching past the
    // window's edge draws its pill inside the window, while its click area keeps its place.
    void aDrawnButtonStopsAtTheWindowEdge() {
        QWidget window;
        window.resize(200, 60);
        // The window owns the background, which is 60 pixels wider than the window.
        auto* background = new QWidget(&window);
        background->setGeometry(0, 0, 260, 60);
        // Position and size are passed in units of 15 to the pixel, so 150 * 15 comes out as x =
        // 150. The button spans 150 to 230 and crosses the window edge at 200.
        gaon::PaintedButton* button = ReadingFrame::CreateDrawnButton(
            background, QStringLiteral("Lbl메일보내기"), 150 * 15, 10 * 15, 80 * 15, 30 * 15,
            QStringLiteral("메일 보내기"), Qt::darkBlue);
        QCOMPARE(button->geometry(), QRect(150, 10, 80, 30));
        QImage drawn(button->size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared first. Rendering without the
        // window background flag then leaves undrawn places transparent, which the alpha test
        // relies on.
        drawn.fill(Qt::transparent);
        button->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto columnDrawn = [&](int x) {
            for (int y = 0; y < drawn.height(); ++y)
                if (qAlpha(drawn.pixel(x, y)) > 0) return true;
            return false;
        };
        QVERIFY(columnDrawn(20));
        // In the button's own coordinates the window edge is at 200 - 150 = 50. The pill must end
        // 4 pixels before it, so columns 46 to 79 stay empty, while column 20 above lies well
        // inside.
        for (int x = 200 - 4 - 150; x < 80; ++x) QVERIFY2(!columnDrawn(x), qPrintable(QString::number(x)));
    }
};

QTEST_MAIN(TestWindowHelpers)
#include "tst_window_helpers.moc"
