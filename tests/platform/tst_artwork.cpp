// The shared drawing style: no decoration (stars, motifs) lands on text, however the text is
// drawn, and text on every family's card reads at a contrast of at least 4.5:1.
#include "platform/artwork.h"
#include "test_support.h"

#include <QImage>
#include <QtTest>

using namespace gaon::Art;

namespace {

enum class TextKind { Fitted, Wrapped, LyingOver };
enum class Decoration { StarField, Motif };

// A night band crowded with decoration and a line of text: drawn by FitText, by a plain
// wrapped drawText (as panels draw their steps), or lying over the picture as a label's text
// does (the painter only hears of its place). Returns the picture and the text's place.
QImage DecorationUnderText(TextKind kind, Decoration decoration, bool keepClear, bool decorated, QRectF* place) {
    SetDecorationsShown(decorated);
    QImage image(400, 80, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRectF line(10, 10, 300, 60);
    const QString text = QStringLiteral("이번 주와 다음 주 가운데");
    const auto paint = [&](QPainter& p) {
        NightBand(p, QRectF(0, 0, 400, 80), 11);
        if (decoration == Decoration::StarField) Stars(p, QRectF(0, 0, 400, 80), 600, 3, QColor(255, 246, 214));
        else DrawMotif(p, QPointF(200, 40), 90, Motif::Sun, Color::Gold);
        if (kind == TextKind::Fitted) {
            *place = FitText(p, line, text, PixelFont(28, true), Qt::red, Qt::AlignLeft | Qt::AlignVCenter);
        } else if (kind == TextKind::Wrapped) {
            p.setFont(PixelFont(28, true));
            p.setPen(Qt::red);
            p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text, place);
        }
    };
    if (kind == TextKind::LyingOver) *place = line;
    if (keepClear) PaintKeepingTextClear(painter, paint, kind == TextKind::LyingOver ? QList<QRectF>{line} : QList<QRectF>{});
    else paint(painter);
    SetDecorationsShown(true);
    return image;
}

// Pixels inside `place` that the decoration changed.
int DecorationPixelsIn(TextKind kind, Decoration decoration, bool keepClear) {
    QRectF place;
    const QImage with = DecorationUnderText(kind, decoration, keepClear, true, &place);
    const QImage without = DecorationUnderText(kind, decoration, keepClear, false, &place);
    int count = 0;
    const QRect r = place.toAlignedRect().intersected(with.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ++count;
    return count;
}


}  // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void noDecorationLandsOnText_data() {
        QTest::addColumn<TextKind>("kind");
        QTest::addColumn<Decoration>("decoration");
        QTest::newRow("stars, fitted text") << TextKind::Fitted << Decoration::StarField;
        QTest::newRow("stars, wrapped drawText") << TextKind::Wrapped << Decoration::StarField;
        QTest::newRow("stars, a label over the picture") << TextKind::LyingOver << Decoration::StarField;
        QTest::newRow("motif, fitted text") << TextKind::Fitted << Decoration::Motif;
        QTest::newRow("motif, wrapped drawText") << TextKind::Wrapped << Decoration::Motif;
        QTest::newRow("motif, a label over the picture") << TextKind::LyingOver << Decoration::Motif;
    }
    void noDecorationLandsOnText() {
        QFETCH(TextKind, kind);
        QFETCH(Decoration, decoration);
        QVERIFY(DecorationPixelsIn(kind, decoration, false) > 0);  // the fixture shows the fault
        QCOMPARE(DecorationPixelsIn(kind, decoration, true), 0);
    }

    // The font system thickens a face's outlines itself when asked for more weight than the
    // file it found declares; the same file picked by its style name and no weight is drawn
    // as its maker drew it. Both must write alike.
    void everyFaceIsDrawnInAWeightItHas_data() {
        QTest::addColumn<Face>("face");
        QTest::addColumn<bool>("bold");
        QTest::newRow("gothic") << Face::Gothic << false;
        QTest::newRow("gothic bold") << Face::Gothic << true;
        QTest::newRow("myeongjo") << Face::Myeongjo << false;
        QTest::newRow("myeongjo bold") << Face::Myeongjo << true;
        QTest::newRow("round") << Face::Round << false;
        QTest::newRow("round bold") << Face::Round << true;
    }
    void everyFaceIsDrawnInAWeightItHas() {
        QFETCH(Face, face);
        QFETCH(bool, bold);
        const QString title = QStringLiteral("혈액형궁합 좋은 이름 금전융통부");
        for (const QFont& font : {PixelFont(34, bold, face), Font(24, bold, face)}) {
            const QFontInfo found(font);
            const QFont asMade = gaontest::AsMade(font);
            QCOMPARE(QFontInfo(asMade).styleName(), found.styleName());
            QVERIFY2(gaontest::Written(font, title) == gaontest::Written(asMade, title),
                     qPrintable(found.family() + QLatin1Char(' ') + found.styleName()));
            // Bold is the face's bold file, not its regular one.
            if (bold) QVERIFY(QFontInfo(font).styleName() != QFontInfo(PixelFont(34, false, face)).styleName());
        }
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
