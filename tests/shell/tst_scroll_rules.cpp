// The arithmetic of form scrolling and of the talisman ticker, without a window: the halves of
// a message argument, the range a background box asks for, every scroll request at and
// around the bounds, and the order in which the ticker shows its pictures.
#include "shell/scroll_rules.h"
#include "shell/talisman_ticker.h"

#include <QtTest>

using namespace gaon::shell;
using namespace ModScrollForm;

namespace {
// The vertical bar of frm_Scroll2 at its design place: range 564, page 56, thumb up to 509.
constexpr BarRange kBar{0, 564, 56};

// A braced list cannot stand on the right of <<, so the data rows go through this call, which also
// gives the value exactly the type of its column.
QList<ExtentRecord> Boxes(std::initializer_list<ExtentRecord> records) { return QList<ExtentRecord>(records); }
}  // namespace

// Makes the list type known to Qt's meta-type system, through which addColumn and QFETCH carry the
// values. The macro specialises a Qt template, so it stands at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<ExtentRecord>)

class TestScrollRules : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a 32-bit value and the two signed halves it holds. In 0x00C80005 the low half
    // 0x0005 is 5 and the high half 0x00C8 is 200; in 0xFFFE0004 the high half reads as -2 and
    // leaves the low 4 alone.
    void words_data() {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("small") << 0x00C80005u << 5 << 200;
        QTest::newRow("largest positive halves") << 0x7FFF7FFFu << 32767 << 32767;
        QTest::newRow("from 32768 up comes out negative") << 0x80008000u << -32768 << -32768;
        QTest::newRow("all ones") << 0xFFFFFFFFu << -1 << -1;
        QTest::newRow("negative high, small low") << 0xFFFE0004u << 4 << -2;
    }
    void words() {
        QFETCH(quint32, value);
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(int(LowWord(qint32(value))), low);
        QCOMPARE(int(HighWord(qint32(value))), high);
        // Packing the halves again must give back the same bits, so the sign of a negative low
        // half may not spill upwards: for 0x80008000 a spill would make 0xFFFF8000.
        QCOMPARE(quint32(ScrollWParam(qint16(low), qint16(high))), value);
    }

    // A record holds a control's name, its place along one axis and its size along that axis. The
    // expected extent is 500 plus the place of the background box whose place and size together
    // reach furthest, or 0 when no name matches. The size serves only to choose the box: picForm
    // at 64 gives 564, and its 969 does not enter the sum.
    void extent_data() {
        QTest::addColumn<QList<ExtentRecord>>("controls");
        QTest::addColumn<int>("extent");
        const QString pic = QStringLiteral("picForm");
        QTest::newRow("frm_Scroll2's box, vertical") << Boxes({{QStringLiteral("Flash1"), 16, 97}, {pic, 64, 969}})
                                                     << 564;
        QTest::newRow("frm_Scroll2's box, horizontal") << Boxes({{pic, 16, 1297}}) << 516;
        QTest::newRow("main_picForm") << Boxes({{QStringLiteral("main_picForm"), 0, 737}}) << 500;
        QTest::newRow("names without regard to case")
            << Boxes({{QStringLiteral("PICFORM"), 30, 10}, {QStringLiteral("Main_PicForm"), 40, 100}}) << 540;
        QTest::newRow("only whole names") << Boxes({{QStringLiteral("picForm2"), 30, 10}, {QStringLiteral("xpicform"), 9, 9}})
                                          << 0;
        QTest::newRow("no background box") << Boxes({{QStringLiteral("Pic좌2"), 688, 185}}) << 0;
        QTest::newRow("no control") << Boxes({}) << 0;
        // The reaches are 10 + 100 = 110 and 50 + 20 = 70, so the first box counts although the
        // second lies further in.
        QTest::newRow("the furthest reach wins") << Boxes({{pic, 10, 100}, {QStringLiteral("main_picForm"), 50, 20}})
                                                 << 510;
        // Both reach 110; if the later record won the tie, the result would be 560.
        QTest::newRow("a tie keeps the first") << Boxes({{pic, 10, 100}, {QStringLiteral("main_picForm"), 60, 50}})
                                               << 510;
        // 10.5 goes down to the even 10, and in the next row 11.5 goes up to the even 12. Rounding
        // every half upwards would give 511 here and leave the next row as it is.
        QTest::newRow("reach rounded half to even") << Boxes({{pic, 10.5, 20}}) << 510;
        QTest::newRow("reach rounded half up to even") << Boxes({{pic, 11.5, 20}}) << 512;
    }
    void extent() {
        QFETCH(QList<ExtentRecord>, controls);
        QFETCH(int, extent);
        QCOMPARE(ScrollExtent(controls), extent);
    }

    // The design position of frm_Scroll2's box gives pages of a tenth of the ranges, and a
    // window set up again starts unscrolled.
    void setUpGivesTheRangeAPageAndTheStart() {
        ScrollAxis vertical;
        // Old positions are planted first, so that the zeros checked below can only come from the
        // set-up itself.
        vertical.info.nPos = 120;
        vertical.lastPosition = 120;
        SetUpAxis(vertical, 564);
        // The size of the Win32 SCROLLINFO structure, seven fields of four bytes.
        QCOMPARE(vertical.info.cbSize, 28);
        QCOMPARE(vertical.info.fMask, SIF_RANGE | SIF_PAGE);
        QCOMPARE(vertical.info.nMin, 0);
        QCOMPARE(vertical.info.nMax, 564);
        // The page is the whole part of a tenth: 56 from 564 here, 51 from 516 below.
        QCOMPARE(vertical.info.nPage, 56u);
        QCOMPARE(vertical.info.nPos, 0);
        QCOMPARE(vertical.lastPosition, 0);
        ScrollAxis horizontal;
        SetUpAxis(horizontal, 516);
        QCOMPARE(horizontal.info.nPage, 51u);
        ScrollAxis none;
        SetUpAxis(none, 0);
        QCOMPARE(none.info.nPage, 0u);
        // The limit is nMax less the page plus one, 564 - 56 + 1 = 509 for kBar. With a page of 0
        // the extra one is not added, so an empty range has the limit 0 and not 1.
        QCOMPARE(ThumbLimit(BarRange{0, 0, 0}), 0);
        QCOMPARE(ThumbLimit(kBar), 509);
    }

    // Each row sends one request from a starting position, with the range of kBar. A line step is
    // 5 and is held against the range only before it is taken; page, thumb, top and bottom
    // requests end between 0 and 509.
    void requests_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<quint32>("wParam");
        QTest::addColumn<int>("to");
        // The cast is needed because a data row stores a value under its static type, which has to
        // match the column's quint32.
        auto row = [](const char* name, int from, qint16 request, qint16 high, int to) {
            QTest::newRow(name) << from << quint32(ScrollWParam(request, high)) << to;
        };
        row("line down", 0, SB_LINEDOWN, 0, 5);
        row("line down ignores the high word", 100, SB_LINEDOWN, 300, 105);
        row("line down past the thumb's limit", 509, SB_LINEDOWN, 0, 514);
        // 562 is still below nMax, so the whole step is taken and ends at 567. Cutting the result
        // after the step would give 564.
        row("line down past nMax while below it", 562, SB_LINEDOWN, 0, 567);
        row("line down at nMax stays", 564, SB_LINEDOWN, 0, 564);
        row("line down beyond nMax stays", 567, SB_LINEDOWN, 0, 567);
        row("line up", 100, SB_LINEUP, 0, 95);
        row("line up below nMin while above it", 3, SB_LINEUP, 0, -2);
        row("line up at nMin stays", 0, SB_LINEUP, 0, 0);
        row("page down", 100, SB_PAGEDOWN, 0, 156);
        // 480 + 56 = 536 lies past the limit and is cut to 509.
        row("page down kept at the thumb's limit", 480, SB_PAGEDOWN, 0, 509);
        row("page up", 300, SB_PAGEUP, 0, 244);
        row("page up kept at nMin", 30, SB_PAGEUP, 0, 0);
        row("thumb position from the high word", 0, SB_THUMBPOSITION, 200, 200);
        row("thumb track from the high word", 300, SB_THUMBTRACK, 17, 17);
        row("thumb beyond the limit", 0, SB_THUMBTRACK, 600, 509);
        // The high word counts as signed, so -1 is cut to 0; read as 65535 it would end at 509.
        row("negative high word", 100, SB_THUMBTRACK, -1, 0);
        row("top", 300, SB_TOP, 0, 0);
        row("bottom is the thumb's limit, not nMax", 0, SB_BOTTOM, 0, 509);
        row("end of a scroll keeps the position", 123, SB_ENDSCROLL, 400, 123);
        row("unknown code", 123, 9, 400, 123);
        row("negative code", 123, -1, 400, 123);
        // 567 - 56 = 511 is still past the limit, so the page up ends at 509.
        row("a line position beyond the limit, then a page up", 567, SB_PAGEUP, 0, 509);
    }
    // The stored position, the last position and the distance the contents move agree after
    // every request; the bar's range is read back first.
    void requests() {
        QFETCH(int, from);
        QFETCH(quint32, wParam);
        QFETCH(int, to);
        ScrollAxis axis;
        axis.info.nPos = from;
        axis.lastPosition = from;
        // The axis was given only its positions, so the 564 and 56 checked below must come from
        // kBar during this call. scrollBy has the opposite sign to the change of position: going
        // from 100 to 105 moves the contents by -5.
        const ScrollMove move = HandleScrollRequest(axis, kBar, qint32(wParam));
        QCOMPARE(move.position, to);
        QCOMPARE(move.scrollBy, from - to);
        QCOMPARE(axis.info.nPos, to);
        QCOMPARE(axis.lastPosition, to);
        QCOMPARE(axis.info.fMask, SIF_POS);
        QCOMPARE(axis.info.nMax, 564);
        QCOMPARE(axis.info.nPage, 56u);
    }

    // Both axes live in one state, so after each message the test also looks at the axis that was
    // not addressed. The last message asks for the top in its argument, yet must return nothing
    // and leave the vertical position at 509.
    void messagesChooseTheirAxis() {
        ScrollState state;
        const BarRange wide{0, 516, 51};
        QCOMPARE(ScrollWndProc(state, WM_HSCROLL, ScrollWParam(SB_PAGEDOWN), wide)->scrollBy, -51);
        QCOMPARE(state.horizontal.info.nPos, 51);
        QCOMPARE(state.vertical.info.nPos, 0);
        QCOMPARE(ScrollWndProc(state, WM_VSCROLL, ScrollWParam(SB_BOTTOM), kBar)->position, 509);
        QCOMPARE(state.vertical.lastPosition, 509);
        QCOMPARE(state.horizontal.lastPosition, 51);
        // Any other message is the window's own: nothing changes.
        QVERIFY(!ScrollWndProc(state, 0x000F, ScrollWParam(SB_TOP), kBar));
        QCOMPARE(state.vertical.info.nPos, 509);
    }

    void tickerShowsItsPicturesInTurn_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("frm_Scroll") << 1 << 10 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
        QTest::newRow("frm_Scroll2") << 11 << 20 << QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 11, 12};
    }
    void tickerShowsItsPicturesInTurn() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(QList<int>, shown);
        // In order: the step, the first and last picture, the icon's place and the next picture.
        // In a box 1 wide with a return to 0 the icon passes the edge on every second tick, hence
        // twice as many ticks as pictures.
        TalismanTicker ticker{1, qint16(lo), qint16(hi), 0, qint16(lo)};
        QList<int> seen;
        for (int tick = 0; tick < 2 * shown.size(); ++tick)
            if (const auto picture = ticker.Tick(1, 0)) seen.append(*picture);
        QCOMPARE(seen, shown);
    }

    // frm_Scroll's icon starts at 8 in a box 153 pixels wide: nothing is shown for 145 ticks,
    // since reaching the width exactly is not yet beyond it.
    void passEndsOnlyBeyondTheBoxWidth() {
        TalismanTicker ticker{1, 1, 10, 8, 1};
        for (int tick = 1; tick <= 145; ++tick) QVERIFY2(!ticker.Tick(153, 40), qPrintable(QString::number(tick)));
        QCOMPARE(ticker.iconLeft, 153);
        // The 146th step brings the icon to 154. The tick returns the current picture, puts the
        // icon at the second argument, 40, and moves the number on, so 1 is shown while 2 is
        // stored.
        QCOMPARE(ticker.Tick(153, 40), std::optional<qint16>(1));
        QCOMPARE(ticker.iconLeft, 40);
        QCOMPARE(ticker.TickerPictureNumber, qint16(2));

        // frm_Scroll2: twenty twips a step; the icon goes back to the box's Left, 48.
        TalismanTicker wide{20, 11, 20, 2875, 20};
        // 2875 + 20 = 2895 only equals the width; the next step makes 2915 and ends the pass.
        // Picture 20 is the last, so the number wraps round to 11.
        QVERIFY(!wide.Tick(2895, 48));
        QCOMPARE(wide.iconLeft, 2895);
        QCOMPARE(wide.Tick(2895, 48), std::optional<qint16>(20));
        QCOMPARE(wide.iconLeft, 48);
        QCOMPARE(wide.TickerPictureNumber, qint16(11));
    }

    // Only the end of the path is compared, so the test holds wherever the data folder lies. The
    // numbers carry no leading zero.
    void picturesLieInTheHeaderPictureFolder() {
        QVERIFY(TalismanPicturePath(7).endsWith(QStringLiteral("/타로카드/images/부적7.jpg")));
        QVERIFY(TalismanPicturePath(20).endsWith(QStringLiteral("/타로카드/images/부적20.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestScrollRules)
#include "tst_scroll_rules.moc"
