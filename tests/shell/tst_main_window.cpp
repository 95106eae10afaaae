// The main menu: every hot-spot's action and cursor, its menu strip, and the program going
// on when the main window closes.
#include "frame/current_person.h"
#include "frame/reading_state.h"
#include "persons/user_file.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "probe_forms.h"
#include "shell/frm_main.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace gaon::frame;
using namespace gaon::shell;
using namespace Mod운세변수;

// Checks the main menu by clicking its hot-spots and menu strip and looking at what opens. The
// windows behind the entries are registered as probes, which note the reading titles they see at
// load, so a test clicks, finds the window by name and compares the noted titles. Links, messages
// and exits are read from the seams. Each test and data row gets a fresh main window, with the
// records emptied around its showing. Other tests compare painted text with the click areas, down
// to single pixels.
class TestMainWindow : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() {
        gaon::frame::SetCurrentPersonExport(&gaon::persons::ExportCurrentUserWithMessages);
        QStringList names = probe::AllWindowNames();
        // The converter and user registration windows are added by hand because two hotSpots rows
        // look them up by these names.
        names << QStringLiteral("Frm음양력변환기C") << QStringLiteral("frm_사용자등록C");
        probe::RegisterAll(names);
    }
    // The order matters: state and probe records are emptied before the main window is shown, the
    // seams after it, so links, messages or exits from the showing itself are not counted in a
    // test. If the QVERIFY fails, Qt Test skips the test that follows, so no test runs with a null
    // main.
    void init() {
        ResetWindowState();
        probe::SeenAtLoad().clear();
        main = gaon::Forms::Show<frm_main>();
        QVERIFY(main);
        seams.clear();
    }

    void windowAsDesigned() {
        QCOMPARE(main->windowTitle(), QStringLiteral("행복가득한 가온별빛"));
        QCOMPARE(main->size(), QSize(996, 808));
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(main->minimumSize(), main->maximumSize());
        QVERIFY(main->Flash1->IsPlaying());
        QVERIFY(main->Flash1->Movie().endsWith(QStringLiteral("/데이타/운세화일/menu_760_80.swf")));
        // The 51 spots are the 46 with a hand cursor, counted in handCursorsAndToolTips, and five
        // strips without one.
        QCOMPARE(MainMenuHotSpots().size(), 51);
        QCOMPARE(main->Label(QStringLiteral("Lbl전통운세_평생사주"))->geometry(), QRect(16, 296, 185, 97));
    }

    // The entries of a row of links stand on one line, each inside its own click area, whatever
    // the height of that area.
    void entriesOfARowStandOnOneLine_data() {
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("tarot") << QStringList{"Lbl타로오늘운세", "Lbl타로오늘연애", "Lbl타로오늘사업운",
                                              "Lbl타로연애궁합"};
        QTest::newRow("couple") << QStringList{"Lbl커플운세_love궁합2", "Lbl커플운세_궁합"};
    }
    void entriesOfARowStandOnOneLine() {
        QFETCH(QStringList, labels);
        const QList<QRectF> texts = main->main_picForm->ContentPlaces();
        QList<qreal> middles;
        for (const QString& name : labels) {
            const QRectF area(main->Label(name)->geometry());
            QRectF run;
            // A piece of text belongs to the area that holds its centre. One that sticks out over
            // the edge is therefore still collected, and then fails the containment check below,
            // which allows one pixel of slack.
            for (const QRectF& t : texts)
                if (area.contains(t.center())) run |= t;
            QVERIFY2(!run.isEmpty(), qPrintable(name));
            QVERIFY2(area.adjusted(-1, -1, 1, 1).contains(run), qPrintable(name));
            middles << run.center().y();
        }
        // Each entry is measured against the first one, not against its neighbour: with the first
        // at 100.0, middles of 99.5 and 100.5 both pass, while 100.6 fails.
        for (qreal middle : middles) QVERIFY2(qAbs(middle - middles.first()) <= 0.5, qPrintable(labels.join(u' ')));
    }

    // A click anywhere on the middle line of an entry's words opens that entry, whatever thin
    // strip or covering area lies across its place; each strip answers wherever no entry lies
    // over it.
    void writtenEntriesAnswerOverTheStrips() {
        const QList<QRectF> texts = main->main_picForm->ContentPlaces();
        // The hand cursor flag divides the table: spots with it are the entries that must win a
        // click, spots without it are the strips lying under or between them.
        QList<const gaon::HotSpot*> entries;
        for (const MainMenuHotSpot& spot : MainMenuHotSpots())
            if (spot.handCursor) entries << main->Label(QString::fromUtf16(spot.name));
        // childAt gives the topmost visible child at a point, so this asks which widget would get
        // a click there, stacking order included. Text places, label geometry and these points all
        // use the coordinates of main_picForm.
        const auto answering = [this](QPoint at) { return main->main_picForm->childAt(at); };
        for (const gaon::HotSpot* entry : entries) {
            QRectF words;
            for (const QRectF& t : texts)
                if (QRectF(entry->geometry()).contains(t.center())) words |= t;
            if (words.isEmpty()) continue;  // a place inside a picture box or over a banner's own words
            const int y = qRound(words.center().y());
            // Steps through whole pixels inside the words: a run from 10.3 to 14.0 is tried at x =
            // 11, 12 and 13.
            for (int x = qCeil(words.left()); x < words.right(); ++x)
                QVERIFY2(answering(QPoint(x, y)) == entry,
                         qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                        .arg(entry->objectName())
                                        .arg(x)
                                        .arg(y)
                                        .arg(answering(QPoint(x, y)) ? answering(QPoint(x, y))->objectName() : "")));
        }
        for (const MainMenuHotSpot& spot : MainMenuHotSpots()) {
            if (spot.handCursor) continue;
            const gaon::HotSpot* strip = main->Label(QString::fromUtf16(spot.name));
            // Counts the pixels where the strip itself answers. A strip wholly covered by entries
            // would pass every check in the loop, so the count must end above zero.
            int own = 0;
            const QRect place = strip->geometry();
            // QRect's bottom() and right() are the last pixels inside the rectangle, hence <= in
            // both loops.
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x) {
                    const QPoint at(x, y);
                    // Uses the entry's whole click area, not just its words, so the strip has to
                    // give way on the empty margin around the words as well.
                    const bool underEntry = std::any_of(entries.begin(), entries.end(), [&](const gaon::HotSpot* e) {
                        return e->geometry().contains(at);
                    });
                    if (underEntry) {
                        // Any entry will do here, since the areas of two entries may overlap;
                        // which one wins on the words is settled by the loop above.
                        QVERIFY2(entries.contains(answering(at)), qPrintable(strip->objectName()));
                    } else {
                        QVERIFY2(answering(at) == strip, qPrintable(strip->objectName()));
                        ++own;
                    }
                }
            QVERIFY2(own > 0, qPrintable(strip->objectName()));
        }
    }

    // The reported case, clicked through the window as the user clicks: the middle of
    // "타로오늘의 애정", under which the date strip of the princess readings lies.
    void aClickOnTheTarotEntryOpensTheTarotReading() {
        const QList<QRectF> texts = main->main_picForm->ContentPlaces();
        const QRect entry = main->Label(QStringLiteral("Lbl타로오늘연애"))->geometry();
        QRectF words;
        for (const QRectF& t : texts)
            if (QRectF(entry).contains(t.center())) words |= t;
        // Makes sure the clicked point really lies in the strip's area too. If the layout moved
        // them apart, the click would no longer show which of the two wins.
        QVERIFY(main->Label(QStringLiteral("Lbl공주운세_오늘데이트운세"))->geometry().contains(words.center().toPoint()));
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The click goes to the native window, so Qt itself picks the widget under the point. A
        // click sent straight to the label would reach it even when covered.
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                          main->main_picForm->mapTo(main, words.center().toPoint()));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm카드덱C")));
        // This is the window the strip opens, as its hotSpots row shows, so its absence proves the
        // strip did not take the click.
        QVERIFY(!gaon::Forms::Find(QStringLiteral("Frm서브화면2C")));
        QCOMPARE(probe::SeenAtLoad().value(QStringLiteral("Frm카드덱C")).tarotTitle, QStringLiteral("타로 오늘 연애운"));
    }

    // Each click area of the link rows shows the reading it opens and no other: the adult
    // row's one area names its one reading. The three rows stand evenly apart.
    void linkRowsShowWhatTheyOpen() {
        // Rendering without DrawChildren records just what main_picForm paints itself; text drawn
        // by child widgets does not enter the list.
        const gaon::Art::Content shown = gaon::Art::Record(main->main_picForm, QTransform(), [this](QPainter& p) {
            main->main_picForm->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        });
        const QRectF adult(main->Label(QStringLiteral("Lbl커플운세_첫섹스만족도2"))->geometry());
        QStringList inAdultRow;
        // Intersection is enough, so a word that only reaches into the area counts as well and
        // would break the exact one-item comparison.
        for (const gaon::Art::TextRun& run : shown.text)
            if (run.place.intersects(adult)) inAdultRow << run.text;
        QCOMPARE(inAdultRow, QStringList{QStringLiteral("첫섹스 만족도")});

        // The rows by their titles, left of the entries, above the box's dashed line.
        QList<qreal> middles;
        // A title may be painted elsewhere on the menu too, so a run counts only left of the adult
        // area and between the two heights. Exactly one must remain, which also makes
        // found.first() valid.
        for (const QString& title : {QStringLiteral("전통운세"), QStringLiteral("성인운세"), QStringLiteral("타로카드")}) {
            QList<qreal> found;
            for (const gaon::Art::TextRun& run : shown.text)
                if (run.text == title && run.place.right() < adult.left() && run.place.top() > gaon::Tw(7740) &&
                    run.place.bottom() < gaon::Tw(8940))
                    found << run.place.center().y();
            QCOMPARE(found.size(), 1);
            middles << found.first();
        }
        // Compares the two gaps: middles at 10, 30 and 50.4 give gaps of 20 and 20.4 and pass,
        // while 50.6 in the last place fails.
        QVERIFY2(qAbs((middles[1] - middles[0]) - (middles[2] - middles[1])) <= 0.5,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(middles[0]).arg(middles[1]).arg(middles[2])));
        QVERIFY(middles[1] - middles[0] >= 18);  // a row's own height and a clear gap
    }

    void hotSpots_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("tarot");
        // Names each row after its label, so a failure points at the hot-spot. Most rows leave the
        // tarot title out, and it is then expected to be empty.
        auto row = [](const char16_t* label, const char16_t* window, const char16_t* title, const char16_t* tarot = u"") {
            QTest::newRow(QString::fromUtf16(label).toUtf8().constData())
                << QString::fromUtf16(label) << QString::fromUtf16(window) << QString::fromUtf16(title)
                << QString::fromUtf16(tarot);
        };
        for (const char16_t* l : {u"Lbl전통운세_평생사주", u"Lbl전통운세_평생사주2", u"Lbl전통운세_평생사주3"})
            row(l, u"Frm서브화면1_0C", u"전통운세_평생사주");
        for (const char16_t* l : {u"Lbl전통운세_토정비결", u"Lbl전통운세_토정비결2", u"Lbl전통운세_토정비결3"})
            row(l, u"Frm서브화면1_1C", u"전통운세_토정비결");
        for (const char16_t* l : {u"Lbl전통운세_오늘의운세2", u"Lbl전통운세_오늘의운세3", u"Lbl전통운세_오늘의운세4"})
            row(l, u"Frm서브화면1_1C", u"전통운세_오늘의운세");
        row(u"Lbl전통운세_주간운세", u"Frm서브화면1_2C", u"전통운세_주간운세");
        row(u"Lbl전통운세_주간운세2", u"Frm서브화면1_2C", u"전통운세_주간운세");
        row(u"Lbl전통운세_월간운세", u"Frm서브화면1_1C", u"전통운세_월간운세");
        for (const char16_t* l : {u"Lbl퓨전운세_이번주로또운세2", u"Lbl퓨전운세_이번주로또운세3", u"Lbl퓨전운세_이번주로또운세4"})
            row(l, u"Frm서브화면1_2C", u"퓨전운세_이번주로또운세");
        row(u"Lbl퓨전운세_오늘경마운세", u"Frm서브화면1C", u"퓨전운세_오늘의경마운세");
        row(u"Lbl퓨전운세_오늘고스톱운세", u"Frm서브화면1C", u"퓨전운세_오늘의고스톱운세");
        row(u"Lbl퓨전운세_오늘의플라워운세", u"Frm서브화면1C", u"퓨전운세_오늘의플라워운세");
        row(u"Lbl퓨전운세_오늘의레저운세", u"Frm서브화면1C", u"퓨전운세_오늘의레저운세");
        row(u"Lbl퓨전운세_오늘의별자리운세", u"Frm서브화면1_0C", u"퓨전운세_별자리운세");
        // Label names and titles cross here: the three love궁합 labels open 커플운세_궁합, while
        // Lbl커플운세_궁합 below opens 커플운세_love궁합. The title column is what counts, not the label's
        // name.
        for (const char16_t* l : {u"Lbl커플운세_love궁합", u"Lbl커플운세_love궁합2", u"Lbl커플운세_love궁합3"})
            row(l, u"Frm서브화면3C", u"커플운세_궁합");
        row(u"Lbl커플운세_궁합", u"Frm서브화면3C", u"커플운세_love궁합");
        row(u"Lbl커플운세_혈액형궁합", u"Frm서브화면4C", u"커플운세_혈액형궁합");
        row(u"Lbl커플운세_첫데이트궁합", u"Frm서브화면3C", u"커플운세_첫데이트궁합");
        for (const char16_t* l : {u"Lbl커플운세_첫섹스만족도", u"Lbl커플운세_첫섹스만족도2", u"Lbl커플운세_첫섹스만족도3"})
            row(l, u"Frm서브화면3C", u"커플운세_첫섹스만족도");
        row(u"Lbl공주운세_오늘운세", u"Frm서브화면1_3C", u"공주전용운세_공주의오늘운세");
        row(u"Lbl공주운세_오늘데이트운세", u"Frm서브화면2C", u"공주전용운세_공주의오늘데이트운세");
        row(u"Lbl공주운세_오늘가온별빛", u"Frm서브화면1_3C", u"공주전용운세_공주의오늘러브운세");
        row(u"Lbl왕자운세_오늘데이트운세", u"Frm서브화면2C", u"왕자전용운세_왕자의오늘데이트운세");
        // Card readings leave the ordinary title empty and carry their name in the tarot title, so
        // a row fails if either one is set in place of the other.
        row(u"Lbl박스타로오늘운세", u"Frm카드덱C", u"", u"타로 오늘 운세");
        row(u"Lbl타로오늘운세", u"Frm카드덱C", u"", u"타로 오늘 운세");
        row(u"Lbl타로오늘연애", u"Frm카드덱C", u"", u"타로 오늘 연애운");
        row(u"Lbl타로오늘사업운", u"Frm카드덱C", u"", u"타로 오늘 사업운");
        row(u"Lbl타로연애궁합", u"Frm카드덱C", u"", u"타로 연애궁합");
        row(u"Lbl타로타로의미", u"Frm타로메인New1C", u"", u"타로카드의 의미");
        for (const char16_t* l : {u"Lbl이름풀이", u"Lbl이름풀이2", u"Lbl이름풀이3"}) row(l, u"Frm성명풀이C", u"이름풀이");
        row(u"Lbl꿈해몽2", u"Frm꿈해몽C", u"전통운세_꿈해몽");
        row(u"Lbl꿈해몽3", u"Frm꿈해몽C", u"전통운세_꿈해몽");
        row(u"Lbl부적2", u"Frm부적C", u"부적");
        row(u"Lbl음양변환기", u"Frm음양력변환기C", u"");
        row(u"Lbl이용자등록과확인", u"frm_사용자등록C", u"");
    }
    void hotSpots() {
        QFETCH(QString, label);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, tarot);
        // Sent directly to the label, so this checks the action alone, whatever covers the spot.
        // The stacking is checked in writtenEntriesAnswerOverTheStrips.
        QTest::mouseClick(main->Label(label), Qt::LeftButton);
        // Needed before the title checks: for a window with no record, value() returns a default
        // entry, whose empty titles would satisfy the converter and registration rows.
        QVERIFY2(gaon::Forms::Find(window), qPrintable(window));
        QCOMPARE(probe::SeenAtLoad().value(window).title, title);
        QCOMPARE(probe::SeenAtLoad().value(window).tarotTitle, tarot);
        QVERIFY(main->isVisible());  // no launch closes the main menu
    }

    void linksAndInertSpots() {
        QTest::mouseClick(main->Label(QStringLiteral("Lbl메일보내기")), Qt::LeftButton);
        QTest::mouseClick(main->Label(QStringLiteral("Lbl사이트가기")), Qt::LeftButton);
        // The list is compared in order, so the mail link must come first and each click must open
        // exactly one address.
        QCOMPARE(seams.opened, (QList<QUrl>{QUrl("mailto:" + gaon::LoadSettings().supportMailAddress),
                                            QUrl(gaon::LoadSettings().makerSiteAddress)}));
        QTest::mouseClick(main->Label(QStringLiteral("Lbl꿈해몽")), Qt::LeftButton);
        QTest::mouseClick(main->Label(QStringLiteral("Lbl사이트_홍보용파일다운로드")), Qt::LeftButton);
        // Only the main window is open after all four clicks, so neither the links nor the two
        // inert spots launched a reading.
        QCOMPARE(gaon::Forms::OpenForms(), QList<gaon::Form*>{main});
    }

    // A mail address setting that would carry more into the link is not used.
    void theMailLinkTakesOnlyAPlainAddress() {
        const QString settings = gaon::SettingsFilePath();
        const QByteArray before = gaontest::ReadBytes(settings);
        QFile f(settings);
        QVERIFY(f.open(QIODevice::Append));
        // The leading newline puts the setting on a line of its own even if the file does not end
        // with one.
        f.write("\nsupport_mail_address=a@b.example?attach=/etc/passwd&body=hi\n");
        // Closing writes the buffered text to disk, so the click below meets the changed file.
        f.close();
        QTest::mouseClick(main->Label(QStringLiteral("Lbl메일보내기")), Qt::LeftButton);
        QCOMPARE(seams.opened, QList<QUrl>{QUrl(QStringLiteral("mailto:help@gaonbyeolbit.example"))});
        // Puts the saved bytes back, since the tests that follow use the same settings file.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(before);
    }

    void handCursorsAndToolTips() {
        int hands = 0;
        for (const MainMenuHotSpot& spot : MainMenuHotSpots()) {
            const QWidget* label = main->Label(QString::fromUtf16(spot.name));
            const Qt::CursorShape shape = label->cursor().shape();
            // BitmapCursor is the shape Qt reports for a cursor made from a picture. The
            // comparison works both ways: a strip without the flag must not have such a cursor.
            QCOMPARE(shape == Qt::BitmapCursor, spot.handCursor);
            hands += spot.handCursor;
        }
        QCOMPARE(hands, 46);
        QCOMPARE(main->Pic_상단홍보->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(main->Label(QStringLiteral("Lbl왕자운세_오늘데이트운세"))->toolTip(), QStringLiteral("왕자 오늘의데이트운세"));
    }

    void stripDispatchesByNameAndTheMainWindowStays() {
        main->Flash1->Pick(QStringLiteral("전통_사주"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm서브화면1_0C")));
        main->Flash1->Pick(QStringLiteral("작명"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm작명풀이C")));
        main->Flash1->Pick(QStringLiteral("없는명령"));
        // The main window and the two readings make three; the unknown command opened nothing and
        // closed nothing.
        QCOMPARE(gaon::Forms::OpenForms().size(), 3);
        QVERIFY(main->isVisible());
    }

    void closingTheMainWindowLeavesTheOthersWorking() {
        QTest::mouseClick(main->Label(QStringLiteral("Lbl퓨전운세_오늘경마운세")), Qt::LeftButton);
        // The cast holds because this name was registered as a probe window in initTestCase; Find
        // itself returns just the base form.
        auto* reading = static_cast<probe::Window*>(gaon::Forms::Find(QStringLiteral("Frm서브화면1C")));
        main->close();
        // Lets the event loop run briefly, so that work queued by the close is done before the
        // exits are counted.
        QTest::qWait(20);
        QCOMPARE(seams.exits, 0);
        reading->Flash1->Pick(QStringLiteral("퓨전_오늘레저운세"));
        QVERIFY(gaon::Forms::Find(QStringLiteral("Frm서브화면1C")));
        // Frm서브화면1C was already open for the horse racing reading, so finding it proves little;
        // the changed code shows that the strip of the remaining window still launches readings.
        QCOMPARE(CurrentReading.ReadingCode, QStringLiteral("leisure"));
    }

    // A person database that cannot be read leaves the user file as it was and says so once.
    void startUpGoesOnWhenThePersonDatabaseCannotBeRead() {
        // Drops the main window that init showed, because the start-up has to run again with the
        // database out of reach.
        gaon::Forms::ResetForTests();
        const QString db = gaon::ProgramPath(u"데이타/운세화일/운세사용자.mdb");
        const QString userFile = gaon::ProgramPath(u"데이타/운세화일/user.txt");
        const QByteArray before = gaontest::ReadBytes(userFile);
        // The file has to go first, since mkpath cannot make a folder where a file of that name
        // exists.
        QFile::remove(db);
        QVERIFY(QDir().mkpath(db));  // a folder where the database file should be
        seams.clear();
        main = gaon::Forms::Show<frm_main>();
        QVERIFY(main && main->isVisible());
        // Exactly one message: a start-up that repeats the warning fails here just as a silent one
        // does.
        QCOMPARE(seams.messages.size(), 1);
        QCOMPARE(seams.messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY(seams.messages[0].title.startsWith(QStringLiteral("[경고]")));
        QCOMPARE(gaontest::ReadBytes(userFile), before);
        QDir(db).removeRecursively();
    }

private:
    // Set anew by init for each test and data row, and once more in the start-up test, so a
    // pointer to it or its labels must not be kept from one test to the next.
    frm_main* main = nullptr;
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
