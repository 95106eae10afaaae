// The shared drawing style: no star of a night band or a card lands on text, and text on
// every family's card reads at a contrast of at least 4.5:1.
#include "platform/artwork.h"

#include <QImage>
#include <QtTest>

using namespace gaon::Art;

namespace {

// A band crowded with stars under a line of pure red text: a star pixel inside the text's
// place is the only bright green there.
QImage StarsUnderText(bool keepClear, QRectF* textPlace) {
    QImage image(400, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    const auto paint = [&](QPainter& p) {
        NightBand(p, QRectF(0, 0, 400, 80), 11);
        Stars(p, QRectF(0, 0, 400, 80), 600, 3, QColor(255, 246, 214));
        *textPlace = FitText(p, QRectF(10, 10, 380, 60), QStringLiteral("행복가득한 운세 이야기"), PixelFont(28, true),
                             Qt::red, Qt::AlignLeft | Qt::AlignVCenter);
    };
    if (keepClear) PaintKeepingTextClear(painter, paint);
    else paint(painter);
    return image;
}

int StarPixelsIn(const QImage& image, const QRectF& place) {
    int count = 0;
    const QRect r = place.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGreen(image.pixel(x, y)) > 150) ++count;
    return count;
}

}  // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void noStarLandsOnText() {
        QRectF place;
        QVERIFY(StarPixelsIn(StarsUnderText(false, &place), place) > 0);  // the fixture shows the fault
        QVERIFY(!place.isEmpty());
        QCOMPARE(StarPixelsIn(StarsUnderText(true, &place), place), 0);
    }

    void textOnEveryCardReads_data() {
        QTest::addColumn<QColor>("family");
        const QColor families[] = {Color::Tradition, Color::Saju, Color::Today, Color::Couple, Color::Adult,
                                   Color::Tarot,     Color::Names, Color::Fusion, Color::Lotto, Color::Princess,
                                   Color::Prince,    Color::Tools, Color::Indigo};
        for (const QColor& c : families) QTest::newRow(qPrintable(c.name())) << c;
    }
    void textOnEveryCardReads() {
        QFETCH(QColor, family);
        // Text sits on the light end of the card's gradient.
        const QColor ground = CardBase(family).lighter(125);
        QVERIFY2(Contrast(Qt::white, ground) >= kTextContrast, qPrintable(QString::number(Contrast(Qt::white, ground))));
        QVERIFY(Contrast(TextOnCard(family, Color::PaleGold), ground) >= kTextContrast);
        // The family's hue stays.
        QVERIFY(qAbs(CardBase(family).hslHue() - family.hslHue()) <= 2 || family.hslHue() < 0);
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
