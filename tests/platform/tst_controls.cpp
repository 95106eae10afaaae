// Click areas and painted buttons are real buttons: the keyboard reaches and runs them.
#include "platform/controls.h"

#include <QSignalSpy>
#include <QtTest>

using namespace gaon;

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void keysRunTheClick_data() {
        QTest::addColumn<bool>("painted");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("clicks");
        for (const bool painted : {false, true}) {
            const char* kind = painted ? "painted button" : "hot-spot";
            QTest::addRow("%s, Space", kind) << painted << int(Qt::Key_Space) << 1;
            QTest::addRow("%s, Enter", kind) << painted << int(Qt::Key_Return) << 1;
            QTest::addRow("%s, keypad Enter", kind) << painted << int(Qt::Key_Enter) << 1;
            QTest::addRow("%s, a letter", kind) << painted << int(Qt::Key_A) << 0;
        }
    }
    void keysRunTheClick() {
        QFETCH(bool, painted);
        QFETCH(int, key);
        QFETCH(int, clicks);
        QWidget window;
        HotSpot* button = painted ? new PaintedButton(&window, QStringLiteral("Lbl결과보기"),
                                                      QStringLiteral("운세 보기"), Qt::darkBlue)
                                  : new HotSpot(&window, QStringLiteral("Lbl결과보기"));
        button->setGeometry(10, 10, 100, 30);
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        QSignalSpy clicked(button, &HotSpot::clicked);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);
    }

    void accessibleNames() {
        QWidget window;
        QCOMPARE(PaintedButton(&window, QStringLiteral("Lbl닫기"), QStringLiteral("닫 기"), Qt::red).accessibleName(),
                 QStringLiteral("닫 기"));
        QCOMPARE(HotSpot(&window, QStringLiteral("Lbl전통운세_오늘의운세2")).accessibleName(),
                 QStringLiteral("전통운세 오늘의운세"));
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
