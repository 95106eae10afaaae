// The tarot windows from the command through the deal and the picks to the viewer's page:
// the table as each reading lays it, one-card readings and the love spread, the viewer's
// buttons, a table or viewer shown again for a newer reading, and the meanings viewer.
#include "first_window_checks.h"
#include "frame/reading_launcher.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/web_browser.h"
#include "probe_forms.h"
#include "tarot/card_art.h"
#include "tarot/tarot_controls.h"
#include "tarot/tarot_forms.h"
#include "tarot/tarot_rules.h"
#include "tarot/tarot_state.h"
#include "tarot/tarot_windows.h"
#include "test_support.h"

#include <QFileInfo>
#include <QLabel>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::tarot;
using namespace Qt::StringLiterals;

namespace {

// Plays the tarot windows as a user would: a command lays the card table, clicks on its cards
// complete a reading, and the completed reading closes the table and shows the viewer on its page.
// Table() and Viewer() look for the open form at each call and give null when there is none, so
// tests use them both to reach a window and to check that it has closed. Before each test the
// window state is reset and the deal seed returns to 1, which makes deals repeatable while
// successive tables still differ.
Frm카드덱C* Table() { return gaon::Forms::Find<Frm카드덱C>(); }
Frm타로메인New2C* Viewer() { return gaon::Forms::Find<Frm타로메인New2C>(); }

// Picks the card of a deal slot (1 to 22) and returns its number.
int PickSlot(Frm카드덱C* table, int slot) {
    // ICard is keyed by card number, not by slot, so the slot is first looked up in the deal. The
    // number is read before the click because a pick that completes the reading closes the table,
    // after which the caller must not use its pointer again.
    const int n = table->DealtCardNumbers().value(slot - 1);
    QTest::mouseClick(table->ICard.value(n), Qt::LeftButton);
    return n;
}

int VisibleCards(Frm카드덱C* table) {
    int visible = 0;
    // isVisibleTo asks whether the card itself is hidden within the table, whatever the state of
    // the table window.
    for (CardButton* card : std::as_const(table->ICard)) visible += card->isVisibleTo(table) ? 1 : 0;
    return visible;
}

}  // namespace

class TestTarotWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.ok());
        RegisterTarotForms();
        // Registered by name for tableStripDealsANewTable, which leaves the tarot table for name
        // making and looks for this form.
        probe::RegisterAll({QStringLiteral("Frm작명풀이C")});
        // The pick count and the page are static and outlive the windows, so their reset is
        // registered to keep one test's picks out of the next.
        gaontest::AddStateReset(&gaon::tarot::Mod타로카드::ResetForTests);
    }
    void init() {
        ResetWindowState();
        seed = 1;
        // A maker of sources is installed, not one source: each call takes the next seed, so the
        // first table of a test is dealt from seed 1 and the second from seed 2.
        SetDealRandomForTests([this] { return SeededRandom(seed++); });
    }
    void cleanupTestCase() {
        // The maker captures this object, so it is withdrawn before the object goes away.
        SetDealRandomForTests({});
        gaon::Forms::ResetForTests();
    }

    void cardTableCaption() {
        gaontest::CheckLaunchedWindow(QStringLiteral("타로오늘사업운"), QStringLiteral("Frm카드덱C"),
                                      QStringLiteral("타로 오늘 사업운"), QString());
    }

    void tableLaidForEachReading_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("instruction");
        const QString one = QStringLiteral("카드를 1장 클릭- 선택해주세요!!");
        QTest::newRow("love spread") << "타로연애궁합"
                                     << "타로 연애궁합"
                                     << "카드를 차례로  3장 클릭- 선택해주세요!!";
        QTest::newRow("love today") << "타로오늘연애운"
                                    << "타로 오늘 연애운" << one;
        QTest::newRow("today") << "타로오늘운세"
                               << "타로 오늘 운세" << one;
        QTest::newRow("work") << "타로오늘사업운"
                              << "타로 오늘 사업운" << one;
    }
    void tableLaidForEachReading() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, instruction);
        QVERIFY(LaunchCommand(command));
        Frm카드덱C* table = Table();
        QVERIFY(table && table->isVisible());
        QCOMPARE(table->windowTitle(), title);
        QCOMPARE(table->Label2->text(), instruction);
        QCOMPARE(table->DealtCardNumbers().size(), kDealCount);
        QCOMPARE(table->ICard.size(), kDealCount);
        for (int k = 1; k <= kDealCount; ++k) {
            // k counts slots from 1 while the deal list starts at 0. The card number found there
            // is the key of its button.
            CardButton* card = table->ICard.value(table->DealtCardNumbers()[k - 1]);
            QVERIFY(card && card->isVisibleTo(table));
            const QPoint at = CardSlotTw(k);
            // The rules give the slot in their own units, and gaon::Tw converts them to the pixels
            // of the widget. The size is the same for each card.
            QCOMPARE(card->geometry(), QRect(gaon::Tw(at.x()), gaon::Tw(at.y()), 71, 96));
            // Cards lie face down, so all of them show the one back picture and none gives away
            // its number.
            QVERIFY(card->Picture() == CardPicture(kCardBackPicture));
        }
        for (CardPlace* place : table->Image1) QVERIFY(!place->isVisibleTo(table));
        QVERIFY(!table->Pic결과보기->isVisibleTo(table));
        QCOMPARE(gaon::tarot::Mod타로카드::TarotPickCount, 0);

        // The instruction stands on one line on the bare page: nothing of the table reaches
        // into its box or the few pixels under it.
        QLabel* label = table->Label2;
        const QFontMetrics metrics(label->font());
        QVERIFY(metrics.horizontalAdvance(instruction) <= label->width());
        QVERIFY(metrics.height() <= label->height());
        // With the label hidden, the grab shows only what lies behind it. The area is taken from
        // picForm at the label's own geometry, with four more rows at the bottom.
        label->hide();
        const QImage under = table->picForm->grab(label->geometry().adjusted(0, 0, 0, 4)).toImage();
        label->show();
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                QVERIFY2(QColor(under.pixel(x, y)).lightness() > 200, qPrintable(u"%1, %2"_s.arg(x).arg(y)));
    }

    // The two today readings share the file prefix ta-love- and differ only by folder, so the
    // prefix column carries the folder too.
    void oneCardReadingToItsPage_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("love today") << "타로오늘연애운"
                                    << "타로 오늘 연애운"
                                    << "타로카드/love_today/ta-love-";
        QTest::newRow("today") << "타로오늘운세"
                               << "타로 오늘 운세"
                               << "타로카드/today/ta-love-";
        QTest::newRow("work") << "타로오늘사업운"
                              << "타로 오늘 사업운"
                              << "타로카드/work/ta-bi-";
    }
    void oneCardReadingToItsPage() {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, prefix);
        QVERIFY(LaunchCommand(command));
        const int n = PickSlot(Table(), 5);
        // One pick completes a one-card reading, so the table must already be gone when the click
        // returns.
        QVERIFY(!Table());
        Frm타로메인New2C* viewer = Viewer();
        QVERIFY(viewer && viewer->isVisible());
        const CardFace face = FaceOf(n);
        // The expected name is built here from the card's face and not taken from OneCardPagePath,
        // so it checks that rule too. Card 31 in the work reading gives 09-2.htm after the prefix.
        const QString page =
            prefix + QStringLiteral("%1-%2.htm").arg(face.arcanum, 2, 10, QLatin1Char('0')).arg(face.reversed ? 2 : 1);
        QCOMPARE(viewer->Web타로카드->LocationPath(), folder.file(page));
        QVERIFY(QFileInfo::exists(viewer->Web타로카드->LocationPath()));
        QCOMPARE(gaon::tarot::Mod타로카드::TarotCardPage, viewer->Web타로카드->LocationPath());
        QCOMPARE(viewer->windowTitle(), title);
        QCOMPARE(viewer->Lbl웹결과->text(), title);
        // The title lies on the strip with no box of its own (only its letters change the
        // strip), and reads on it.
        QLabel* label = viewer->Lbl웹결과;
        // A style sheet colour reaches the palette only when the widget is polished, so this comes
        // before the ink is read.
        label->ensurePolished();
        const QColor ink = label->palette().color(QPalette::WindowText);
        // The same area is grabbed with and without the label; pixels that differ between the two
        // images are what the label paints.
        const QImage titled = viewer->Pic결과판->grab(label->geometry()).toImage();
        label->hide();
        const QImage strip = viewer->Pic결과판->grab(label->geometry()).toImage();
        label->show();
        double lowest = 21;
        int changed = 0;
        for (int y = 0; y < strip.height(); ++y) {
            for (int x = 0; x < strip.width(); ++x) {
                // Keeps the worst contrast over the strip, so the ink has to read on its least
                // favourable pixel and not just on average.
                lowest = std::min(lowest, gaon::Art::Contrast(ink, strip.pixel(x, y)));
                changed += titled.pixel(x, y) != strip.pixel(x, y) ? 1 : 0;
            }
        }
        QVERIFY2(lowest >= gaon::Art::kTextContrast, qPrintable(QString::number(lowest)));
        // Letters cover a small part of the label, while a filled background would change nearly
        // all of it. A third of the area separates the two.
        QVERIFY2(changed < strip.width() * strip.height() / 3, qPrintable(QString::number(changed)));
        // The whole page, scroll bar included, lies inside the frame that holds it.
        QVERIFY(viewer->Pic결과판->rect().contains(viewer->Web타로카드->geometry()));
        // These buttons switch between the three pages of a love spread, so a one-card reading
        // hides them. The casts give the braced list a single element type.
        for (QWidget* button :
             {static_cast<QWidget*>(viewer->Cmd현재상태), static_cast<QWidget*>(viewer->Cmd두분의마음),
              static_cast<QWidget*>(viewer->Cmd두분의미래)})
            QVERIFY(!button->isVisibleTo(viewer));
    }

    void loveSpreadThroughThreePicks() {
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        Frm카드덱C* table = Table();
        const QString instruction = table->Label2->text();
        QList<int> picks;
        for (int slot : {3, 10, 22}) {
            // Taken before the pick is added, so it is the index of the place this card goes to: 0
            // for the first pick, 1 for the second.
            const int shown = int(picks.size());
            picks.append(PickSlot(table, slot));
            // The third pick closes the table, so the loop must end before the checks below use
            // the pointer.
            if (picks.size() == kLoveSpreadPicks) break;
            // The card leaves the table and its face lies in the next place; nothing else moves.
            QCOMPARE(Table(), table);
            QVERIFY(!table->ICard.value(picks.last())->isVisibleTo(table));
            QCOMPARE(VisibleCards(table), kDealCount - int(picks.size()));
            // Places fill from the first on: after the second pick shown is 1, so places 0 and 1
            // are visible and 2 is still hidden.
            for (int i = 0; i < 3; ++i) QCOMPARE(table->Image1[i]->isVisibleTo(table), i <= shown);
            QVERIFY(table->Image1[shown]->Picture() == CardPicture(picks.last()));
            // Instruction() would count down for one pick made, but the open table keeps the text
            // it was laid with.
            QCOMPARE(table->Label2->text(), instruction);
            QCOMPARE(gaon::tarot::Mod타로카드::TarotPickCount, picks.size());
        }
        QVERIFY(!Table());
        Frm타로메인New2C* viewer = Viewer();
        QVERIFY(viewer && viewer->isVisible());
        // Pages follow the order of the picks, since a card's place is part of its page name. The
        // same three cards picked in another order lead to other files.
        const QStringList pages{LoveSpreadPagePath(0, picks[0]), LoveSpreadPagePath(1, picks[1]),
                                LoveSpreadPagePath(2, picks[2])};
        for (const QString& page : pages) QVERIFY2(QFileInfo::exists(page), qPrintable(page));
        QCOMPARE(viewer->Web타로카드->LocationPath(), pages[0]);
        QCOMPARE(viewer->Lbl웹결과->text(), QStringLiteral("타로 연애궁합"));

        // The buttons switch page and title label in any order; the caption stays bare.
        const struct {
            QAbstractButton* button;
            int page;
            const char16_t* label;
        } clicks[] = {
            {viewer->Cmd두분의미래, 2, u"타로 연애궁합 - 두분의 미래"},
            {viewer->Cmd두분의마음, 1, u"타로 연애궁합 - 두분의 마음"},
            {viewer->Cmd현재상태, 0, u"타로 연애궁합 - 두분의 현재상태"},
            {viewer->Cmd두분의미래, 2, u"타로 연애궁합 - 두분의 미래"},
        };
        for (const auto& click : clicks) {
            QVERIFY(click.button->isVisibleTo(viewer));
            QTest::mouseClick(click.button, Qt::LeftButton);
            QCOMPARE(viewer->Web타로카드->LocationPath(), pages[click.page]);
            QCOMPARE(viewer->Lbl웹결과->text(), QString::fromUtf16(click.label));
            QCOMPARE(viewer->windowTitle(), QStringLiteral("타로 연애궁합"));
        }
    }

    // A deal whose first card is 23 shows the Magician's face turned over in the first place.
    void reversedCardShowsTheUprightFaceTurned() {
        // A constant 0.51 over 44 cards gives 0.51 * 44 = 22.44, so the first card is 1 + 22 = 23,
        // arcanum 1 reversed. The override lasts for this test alone, as init installs the seeded
        // maker again.
        SetDealRandomForTests([] { return UniformFraction([] { return 0.51; }); });
        // The love spread is used because its table stays open after one pick; a one-card reading
        // would close it before the face could be looked at.
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        Frm카드덱C* table = Table();
        QCOMPARE(table->DealtCardNumbers().first(), 23);
        QCOMPARE(PickSlot(table, 1), 23);
        // Mirroring on both axes is a half turn, as when a real card lies upside down.
        QVERIFY(table->Image1[0]->Picture() == CardPicture(1).mirrored(true, true));
    }

    // A tarot command that finds the table open lays it afresh for the reading it chose.
    void commandRelaysAnOpenTable() {
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        Frm카드덱C* table = Table();
        const QList<int> firstDeal = table->DealtCardNumbers();
        // Leaves a hidden card, a filled place and a pick count of 1 behind, all of which the next
        // command has to undo.
        PickSlot(table, 1);
        QVERIFY(LaunchCommand(u"타로오늘운세"));
        QCOMPARE(Table(), table);
        QVERIFY(table->DealtCardNumbers() != firstDeal);
        QCOMPARE(VisibleCards(table), kDealCount);
        // The count shows that the old buttons were replaced and not added to.
        QCOMPARE(table->ICard.size(), kDealCount);
        for (CardPlace* place : table->Image1) QVERIFY(!place->isVisibleTo(table));
        QCOMPARE(table->windowTitle(), QStringLiteral("타로 오늘 운세"));
        QCOMPARE(table->Label2->text(), QStringLiteral("카드를 1장 클릭- 선택해주세요!!"));
        QCOMPARE(gaon::tarot::Mod타로카드::TarotPickCount, 0);
        // A card is a real button: the keyboard picks it as well.
        const int n = table->DealtCardNumbers().first();
        // Space presses a Qt button, so the pick runs through the same click handling as the
        // mouse.
        QTest::keyClick(table->ICard.value(n), Qt::Key_Space);
        QVERIFY(!Table());
        QCOMPARE(Viewer()->Web타로카드->LocationPath(), OneCardPagePath(QStringLiteral("타로 오늘 운세"), n));
    }

    // The table's own strip closes it first, so the reading chosen there loads a new table.
    void tableStripDealsANewTable() {
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        Frm카드덱C* table = Table();
        const QList<int> firstDeal = table->DealtCardNumbers();
        table->Flash1->Pick(QStringLiteral("타로오늘사업운"), QString());
        // The old pointer belongs to the closed table, so the new one is looked up. The first deal
        // was copied before the strip was used, which keeps it usable here.
        Frm카드덱C* fresh = Table();
        QVERIFY(fresh && fresh->isVisible());
        QVERIFY(fresh->DealtCardNumbers() != firstDeal);
        QCOMPARE(fresh->windowTitle(), QStringLiteral("타로 오늘 사업운"));
        fresh->Flash1->Pick(QStringLiteral("작명"), QString());
        QVERIFY(!Table());  // closed before name making opens
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm작명풀이C")));
    }

    // A viewer still open when the next reading completes shows that reading.
    void openViewerShowsTheNewReading() {
        QVERIFY(LaunchCommand(u"타로오늘사업운"));
        PickSlot(Table(), 2);
        Frm타로메인New2C* viewer = Viewer();
        QVERIFY(LaunchCommand(u"타로연애궁합"));
        QList<int> picks;
        // The table is looked up for each pick, and the third pick closes it.
        for (int slot : {1, 2, 3}) picks.append(PickSlot(Table(), slot));
        QCOMPARE(Viewer(), viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("타로 연애궁합"));
        QCOMPARE(viewer->Lbl웹결과->text(), QStringLiteral("타로 연애궁합"));
        QCOMPARE(viewer->Web타로카드->LocationPath(), LoveSpreadPagePath(0, picks[0]));
        QVERIFY(viewer->Cmd현재상태->isVisibleTo(viewer));
        // Puts the viewer on its second page with a longer title, so the next reading has to
        // replace the page, reset the title and hide the buttons.
        QTest::mouseClick(viewer->Cmd두분의마음, Qt::LeftButton);

        QVERIFY(LaunchCommand(u"타로오늘연애운"));
        const int n = PickSlot(Table(), 4);
        QCOMPARE(Viewer(), viewer);
        QCOMPARE(viewer->windowTitle(), QStringLiteral("타로 오늘 연애운"));
        QCOMPARE(viewer->Lbl웹결과->text(), QStringLiteral("타로 오늘 연애운"));
        QCOMPARE(viewer->Web타로카드->LocationPath(), OneCardPagePath(QStringLiteral("타로 오늘 연애운"), n));
        QVERIFY(!viewer->Cmd현재상태->isVisibleTo(viewer));
    }

    void viewerPrintsAndCloses() {
        QVERIFY(LaunchCommand(u"타로오늘운세"));
        PickSlot(Table(), 1);
        Frm타로메인New2C* viewer = Viewer();
        QSignalSpy loaded(viewer->Web타로카드, &gaon::WebBrowser::DocumentComplete);
        // wait() only counts a signal that arrives while it runs, so the spy is set up straight
        // after the pick. Printing is tried once the page has loaded.
        QVERIFY(loaded.wait(gaontest::kHangLimitMs));
        QTest::mouseClick(viewer->Lbl프린트하기, Qt::LeftButton);
        // The count is polled, as the preview need not have been asked for by the time the click
        // returns.
        QTRY_COMPARE_WITH_TIMEOUT(seams.printPreviews, 1, gaontest::kHangLimitMs);
        QTest::mouseClick(viewer->Lbl닫기, Qt::LeftButton);
        QVERIFY(!Viewer());

        QVERIFY(LaunchCommand(u"타로오늘운세"));
        // Leaves the table without a pick: the click on this picture alone must close it.
        QTest::mouseClick(Table()->Pic메인화면, Qt::LeftButton);
        QVERIFY(!Table());
    }

    void meaningsCommand() {
        QVERIFY(LaunchCommand(u"타로카드의의미"));
        auto* meanings = gaon::Forms::Find<Frm타로메인New1C>();
        QVERIFY(meanings && meanings->isVisible());
        QCOMPARE(meanings->windowTitle(), QStringLiteral("타로카드의 의미"));
        QVERIFY(meanings->Web->isVisibleTo(meanings));
        QCOMPARE(meanings->Web->LocationPath(), folder.file(QStringLiteral("타로카드/tarot_mean.htm")));
        QVERIFY(QFileInfo::exists(meanings->Web->LocationPath()));

        // Chosen on its own strip, the command keeps the window open on its page.
        meanings->Flash1->Pick(QStringLiteral("타로카드의의미"), QString());
        // The same window object has to remain, unlike the table, whose strip closes it before the
        // chosen command runs.
        QCOMPARE(gaon::Forms::Find<Frm타로메인New1C>(), meanings);
        QCOMPARE(meanings->Web->LocationPath(), TarotMeaningPage());

        // Another tarot command shows the table, then closes the meanings.
        meanings->Flash1->Pick(QStringLiteral("타로오늘운세"), QString());
        QVERIFY(Table());
        QVERIFY(!gaon::Forms::Find<Frm타로메인New1C>());
    }

private:
    // Next deal's seed. It is raised with each source handed out and set back to 1 by init, so a
    // test's deals do not depend on the tests run before it.
    quint32 seed = 1;
};

// Widgets need a QApplication, which this macro creates, unlike the guiless one used for the
// rules.
QTEST_MAIN(TestTarotWindows)
#include "tst_tarot_windows.moc"
