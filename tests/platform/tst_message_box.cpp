// A message box shows its whole title: the window frame draws the title across the box's
// width, so a box sized to a short prompt cut titles such as "[경고202] 이름길이 부족!!".
#include "platform/seams.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

namespace {

// The title as a window frame draws it: bold, at least 11 points.
int TitleTextWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setPointSizeF(qMax<qreal>(11, font.pointSizeF()));
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void boxIsAsWideAsItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("icon");
        QTest::newRow("short prompt") << QStringLiteral("[경고202] 이름길이 부족!!") << QStringLiteral("짧아요")
                                      << int(gaon::MsgIcon::Critical);
        QTest::newRow("long title") << QStringLiteral("[경고301] 두자성씨 체크 + 외자이름 체크!!")
                                    << QStringLiteral("확인") << int(gaon::MsgIcon::Critical);
        QTest::newRow("no icon") << QStringLiteral("[경고] 사용자 파일 에러") << QStringLiteral("!")
                                 << int(gaon::MsgIcon::None);
    }
    void boxIsAsWideAsItsTitle() {
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(int, icon);
        const auto box = gaon::MakeMessageBox(gaon::Message{prompt, title, gaon::MsgIcon(icon)}, nullptr);
        box->show();  // not exec: the test goes on while the box is up
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(box->text(), prompt);
        // The frame's icon and buttons take room of the title bar too.
        QVERIFY2(box->width() >= TitleTextWidth(title) + 100, qPrintable(QString::number(box->width())));
    }

    // A window manager that counts more dots to the inch than the program writes its title
    // larger, in a taller bar, and the box is as much wider: the letters stand more than half
    // as high as the bar, and a title centred on the bar keeps clear of three buttons of about
    // the bar's height on either side. "[경고101] Null 입력 !!" in a bar of 32 pixels was cut
    // to "[경… 력 !!".
    void aTallerTitleBarNeedsAWiderBox_data() {
        QTest::addColumn<int>("bar");
        QTest::newRow("20") << 20;
        QTest::newRow("32") << 32;
        QTest::newRow("48") << 48;
    }
    void aTallerTitleBarNeedsAWiderBox() {
        QFETCH(int, bar);
        const QString title = QStringLiteral("[경고101] Null 입력 !!");
        QFont letters = QApplication::font();
        letters.setBold(true);
        letters.setPixelSize(bar * 6 / 10);
        const int width = gaon::TitleBarWidth(title, bar);
        QVERIFY2(width >= QFontMetrics(letters).horizontalAdvance(title) + 6 * bar, qPrintable(QString::number(width)));
        QVERIFY(width >= gaon::TitleBarWidth(title, 0));
    }

    void aVeryLongTitleStaysWithinTheScreen() {
        const auto box = gaon::MakeMessageBox(gaon::Message{QStringLiteral("확인"), QString(300, u'경'),
                                                            gaon::MsgIcon::Exclamation},
                                              nullptr);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY(box->width() <= box->screen()->availableGeometry().width());
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"
