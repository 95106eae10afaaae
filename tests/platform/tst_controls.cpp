// Click areas and painted buttons are real buttons: the keyboard reaches and runs them.
#include "platform/controls.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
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

    // A picture that is not whole leaves the box as it was, as a missing file does: a cut JPEG
    // would show half grey.
    void aPictureBoxTakesOnlyWholePictures() {
        QTemporaryDir dir;
        QImage image(200, 150, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, y, (x * y) % 256));
        const QString whole = dir.filePath(QStringLiteral("whole.jpg"));
        QVERIFY(image.save(whole, "JPEG"));
        QFile file(whole);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
        QFile cutFile(cut);
        QVERIFY(cutFile.open(QIODevice::WriteOnly) && cutFile.write(bytes.left(bytes.size() / 2)) > 0);
        cutFile.close();
        QVERIFY(!QImage(cut).isNull());  // the platform's reader alone would take it
        PictureBox box(nullptr);
        QVERIFY(box.LoadPicture(whole));
        QVERIFY(!box.LoadPicture(cut));
        QVERIFY(!box.LoadPicture(dir.filePath(QStringLiteral("missing.jpg"))));
        QCOMPARE(box.Picture().size(), QSize(200, 150));
    }

    // A window opened inside a form (a page's dialog, a chooser, a pop-up) is painted apart:
    // its controls lie over nothing of the form's picture box, and the box paints as before
    // while it is open, wherever the window is parented.
    void aWindowInsideTheFormLiesOverNothing_data() {
        QTest::addColumn<bool>("inTheBox");
        QTest::newRow("a dialog of the box") << true;
        QTest::newRow("a dialog of a control in the box") << false;
    }
    void aWindowInsideTheFormLiesOverNothing() {
        QFETCH(bool, inTheBox);
        QWidget form;
        form.resize(600, 400);
        PictureBox box(&form, QStringLiteral("picForm"));
        box.setGeometry(form.rect());
        QWidget view(&box);
        view.setGeometry(20, 20, 560, 360);
        QLabel caption(QStringLiteral("가온별빛"), &form);
        caption.setGeometry(40, 300, 200, 30);
        form.show();
        const QList<QRectF> own = box.ContentAbove();
        QCOMPARE(own, QList<QRectF>{QRectF(40, 300, 200, 30)});

        QDialog dialog(inTheBox ? static_cast<QWidget*>(&box) : &view);
        dialog.setGeometry(form.geometry().left() + 50, form.geometry().top() + 50, 300, 200);
        QLabel text(QStringLiteral("페이지의 알림"), &dialog);
        text.setGeometry(10, 10, 200, 30);
        QPushButton ok(QStringLiteral("확인"), &dialog);
        ok.setGeometry(10, 100, 80, 30);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(box.ContentAbove(), own);
        box.repaint();
        QVERIFY(!form.grab().isNull());
    }

    // A drawn button placed partly under a panel draws its whole pill beside the panel.
    void aDrawnButtonKeepsClearOfItsNeighbour() {
        QWidget parent;
        parent.resize(300, 60);
        gaon::PaintedButton button(&parent, QStringLiteral("Lbl메일보내기"), QStringLiteral("메일 보내기"), Qt::darkBlue);
        button.setGeometry(100, 10, 150, 40);
        QWidget panel(&parent);
        panel.setGeometry(0, 0, 120, 60);
        parent.show();
        QImage drawn(button.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        button.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const auto columnDrawn = [&](int x) {
            for (int y = 0; y < drawn.height(); ++y)
                if (qAlpha(drawn.pixel(x, y)) > 0) return true;
            return false;
        };
        for (int x = 0; x < 120 - 100; ++x) QVERIFY2(!columnDrawn(x), qPrintable(QString::number(x)));  // under the panel
        QVERIFY(columnDrawn(75));                                                                        // the pill
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
