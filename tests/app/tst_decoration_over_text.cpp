// No decoration of any window lies on text or on a picture: not on the texts and pictures
// (icons, cards, loaded pictures) its artwork draws, nor under the labels, buttons, entries and
// pictures lying over that artwork. Each window is rendered with its decorations and without;
// a pixel that differs is a decoration's, and none may fall inside a box of text or picture.
#include "app/all_forms.h"
#include "platform/artwork.h"
#include "platform/forms.h"
#include "test_support.h"

#include <QDir>
#include <QPainter>
#include <QtTest>

namespace {

QImage Render(QWidget* window) {
    QImage image(window->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    window->render(&image);
    return image;
}

// Every run of text and every picture the window shows, wherever it comes from (artwork,
// labels, controls, picture boxes), in the window's coordinates: rendering it onto the art's
// recording.
QList<QRect> ContentBoxes(QWidget* window) {
    QList<QRect> boxes;
    const QList<QRectF> places =
        gaon::Art::Record(window, QTransform(), [window](QPainter& p) { window->render(&p); }).Places();
    for (const QRectF& place : places) {
        const QRect box = place.toAlignedRect().intersected(window->rect());
        if (!box.isEmpty()) boxes.append(box);
    }
    return boxes;
}

}  // namespace

class TestDecorationOverText : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::RegisterAllForms(); }
    void init() { ResetWindowState(); }
    void cleanup() { gaon::Art::SetDecorationsShown(true); }

    void noDecorationInsideTextOrPicture_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : gaon::Forms::RegisteredNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void noDecorationInsideTextOrPicture() {
        QFETCH(QString, window);
        gaon::Form* form = gaon::Forms::Show(window);
        if (!form) QSKIP("the window closes itself at load in the start state");
        QVERIFY(QTest::qWaitForWindowExposed(form));

        const QImage with = Render(form);
        gaon::Art::SetDecorationsShown(false);
        const QImage without = Render(form);
        gaon::Art::SetDecorationsShown(true);
        // What changes by itself between two renderings (a page loading, a ticker) is not a
        // decoration.
        const QImage again = Render(form);

        const QList<QRect> boxes = ContentBoxes(form);
        QVERIFY2(boxes.size() > 3, "the window shows its text");
        QStringList faults;
        for (const QRect& box : boxes) {
            int pixels = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (with.pixel(x, y) != without.pixel(x, y) && with.pixel(x, y) == again.pixel(x, y)) ++pixels;
            if (pixels > 0)
                faults << QStringLiteral("%1 px in %2,%3 %4x%5")
                              .arg(pixels)
                              .arg(box.x())
                              .arg(box.y())
                              .arg(box.width())
                              .arg(box.height());
        }
        if (!faults.isEmpty()) {
            QImage shown = with;
            QPainter p(&shown);
            p.setPen(Qt::magenta);
            for (const QRect& box : boxes) p.drawRect(box);
            const QString file = QDir::temp().filePath(QStringLiteral("decoration-over-content-%1.png").arg(window));
            shown.save(file);
            faults << QStringLiteral("(the window with its boxes of text and pictures: %1)").arg(file);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestDecorationOverText)
#include "tst_decoration_over_text.moc"
