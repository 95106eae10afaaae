// The first windows of the couple readings: what each takes from the launch when it loads.
#include "first_window_checks.h"
#include "readings/readings_forms.h"
#include "test_support.h"

#include <QtTest>

class TestCoupleWindows : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::readings::RegisterReadingsForms(); }
    void init() { ResetWindowState(); }

    void captionsAndHeaders_data() {
        gaontest::LaunchedWindowColumns();
        QTest::newRow("princess date") << "공주오늘의데이트운세"
                                       << "Frm서브화면2C"
                                       << "공주전용운세_공주의오늘데이트운세"
                                       << "공주_데이트.gif";
        QTest::newRow("women's burning match") << "여성_오늘여성섹스감도"
                                               << "Frm서브화면2C"
                                               << "여성전용운세_오늘불타는섹스궁합"
                                               << "여성운세_오늘섹스감도.gif";
        QTest::newRow("men's date") << "남성_오늘의데이트운세"
                                    << "Frm서브화면2C"
                                    << "남성전용운세_오늘의데이트운세"
                                    << "남성_데이트.gif";
        QTest::newRow("compatibility names its picture") << "속궁합"
                                                         << "Frm서브화면3C"
                                                         << "커플운세_love궁합"
                                                         << "커플운세_love궁합.gif";
        QTest::newRow("blood types") << "혈액형궁합"
                                     << "Frm서브화면4C"
                                     << "커플운세_혈액형궁합"
                                     << "";
    }
    void captionsAndHeaders() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, header);
        gaontest::CheckLaunchedWindow(command, window, caption, header);
    }
};

QTEST_MAIN(TestCoupleWindows)
#include "tst_couple_windows.moc"
