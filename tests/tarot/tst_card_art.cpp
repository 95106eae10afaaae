// The card pictures the program carries: sizes and colour depths the table relies on, the
// reversed faces as the upright ones turned over, and a picture of its own for each arcanum.
#include "tarot/card_art.h"
#include "tarot/tarot_rules.h"

#include <QSet>
#include <QtTest>

using namespace gaon::tarot;

class TestCardArt : public QObject {
    Q_OBJECT
private slots:
    void facesAndBack() {
        for (int n = 1; n <= kCardCount; ++n) {
            const QImage& face = CardPicture(n);
            QCOMPARE(face.size(), kFaceSize);
            QCOMPARE(face.depth(), 24);
        }
        const QImage& back = CardPicture(kCardBackPicture);
        QCOMPARE(back.size(), kBackSize);
        QCOMPARE(back.format(), QImage::Format_Indexed8);
        QSet<QRgb> used;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x) used.insert(back.pixel(x, y));
        QVERIFY(used.size() <= kBackColours);
        QVERIFY(used.size() >= 5);  // a design, not a plain field
    }

    void reversedFacesAreTurnedOver() {
        for (int a = 1; a <= kArcanaCount; ++a)
            QVERIFY2(CardPicture(a + kArcanaCount) == CardPicture(a).mirrored(true, true),
                     qPrintable(QString::number(a)));
    }

    // Each arcanum has a picture of its own, not only its own numeral and name.
    void picturesDiffer() {
        const QRect panel(12, 33, 94, 130);
        QSet<QByteArray> seen;
        for (int a = 1; a <= kArcanaCount; ++a) {
            const QImage part = CardPicture(a).copy(panel);
            const QByteArray bytes(reinterpret_cast<const char*>(part.constBits()), part.sizeInBytes());
            QVERIFY2(!seen.contains(bytes), qPrintable(QString::number(a)));
            seen.insert(bytes);
        }
    }

    void otherNumbersHaveNoPicture() {
        for (int n : {0, 45, 54, 56, -1}) QVERIFY(CardPicture(n).isNull());
    }
};

QTEST_MAIN(TestCardArt)
#include "tst_card_art.moc"
