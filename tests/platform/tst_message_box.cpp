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
