/*
 * Paints the program's look with QPainter: papers, cards, buttons, fitted text, stars, motifs and
 * icons. Its central rule is that decorations stay off text and pictures. PaintKeepingTextClear
 * therefore runs the same paint function twice: first through Record, onto a device that draws
 * nothing and notes where text and pictures land, then onto the real painter, where StarShape,
 * Stars and DrawMotif consult those places. The two runs share their state through tCurrentPass,
 * so the paint function has to lay out the same content both times. Motifs drawn through Icon
 * count as pictures, not as decorations.
 */
#include "artwork.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRawFont>
#include <QtMath>

#include <array>

namespace gaon::Art {
namespace {

// The order is the order of preference: the font system takes the first family it has. Gothic
// leaves the switch and shares the last return.
QStringList Families(Face face) {
    switch (face) {
    case Face::Myeongjo: return {QStringLiteral("NanumMyeongjo"), QStringLiteral("굴림")};
    case Face::Round: return {QStringLiteral("NanumSquareRound"), QStringLiteral("NanumBarunGothic"), QStringLiteral("굴림")};
    case Face::Gothic: break;
    }
    return {QStringLiteral("굴림"), QStringLiteral("NanumBarunGothic"), QStringLiteral("NanumGothic")};
}

// A small deterministic generator, so the stars of a window are the same at every paint.
struct Lcg {
    quint32 s;
    qreal next() {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, so the result runs from 0 up to but not including 1.
        // The multiplication above wraps at 32 bits, as the generator needs.
        return (s >> 8) / qreal(1 << 24);
    }
};

// The places of the artwork being painted that decorations keep clear of (its text and its
// pictures), in the coordinates of the painter's device; see PaintKeepingTextClear.
struct TextPass {
    bool noting = true;
    QList<QRectF> clear;
};
// Null while no pass runs; decorations are then drawn without regard to content. One pointer per
// thread keeps paints on different threads from seeing each other's places.
thread_local TextPass* tCurrentPass = nullptr;
bool gDecorationsShown = true;

// How far a decoration keeps from text and pictures: the soft edge of a glyph and of a star
// both reach about a pixel past their shapes.
constexpr qreal kTextMargin = 1.5;

// The noting pass paints onto this device: it draws nothing and records the box of every run
// of text, whichever call drew it (FitText, a heading, a panel's own drawText, a label's
// layout), and of every picture (an image or pixmap drawn, an Icon), so no way of drawing
// either escapes the rule.
class TextRecorder : public QPaintEngine {
public:
    // Claiming every feature makes QPainter hand over primitives untransformed instead of
    // emulating them, so the engine has to follow the transform itself in updateState.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    }
    void drawTextItem(const QPointF& origin, const QTextItem& item) override {
        // The origin lies on the baseline, so the box starts one ascent above it: baseline 20,
        // ascent 12 and descent 4 give a box from 8 to 24.
        const QRectF box(origin.x(), origin.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        // The box is stored in device coordinates, because the painter's transform may differ from
        // one call to the next. Under a rotation mapRect gives the upright box around the turned
        // text.
        if (!box.isEmpty()) content.text.append({transform_.mapRect(box), item.font(), item.text()});
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Picture(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Picture(r); }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { Picture(r); }
    // Shapes are dropped on purpose. A card or band behind text is ground, and recording it as
    // content would shut the decorations out of the whole surface.
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}

    Content content;

private:
    void Picture(const QRectF& r) {
        if (!r.isEmpty()) content.pictures.append(transform_.mapRect(r));
    }

    QTransform transform_;
};

// A device of the size and resolution of the one being painted, so that fonts measure alike.
class TextRecording : public QPaintDevice {
public:
    explicit TextRecording(const QPaintDevice* like)
        : size_(like ? QSize(like->width(), like->height()) : QSize(1, 1)),
          dpiX_(like ? like->logicalDpiX() : 96),
          dpiY_(like ? like->logicalDpiY() : 96) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because QPaintDevice declares paintEngine() const while it has to hand out a pointer
    // that can be changed.
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        // Derived from the same resolution as the pixels: 960 pixels at 96 dpi are 254 mm.
        case PdmWidthMM: return qRound(size_.width() * 25.4 / dpiX_);
        case PdmHeightMM: return qRound(size_.height() * 25.4 / dpiY_);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY: return dpiY_;
        // A ratio of 1 keeps the recorded boxes in the units of QPainter::transform(), which
        // leaves the device's pixel ratio out. ContentNear maps areas with that transform, so both
        // sides compare directly.
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize size_;
    int dpiX_, dpiY_;
};

// The places of text and pictures that `area` (painter coordinates) comes near, widened by
// the margin, in device coordinates; empty outside the painting pass.
QList<QRectF> ContentNear(QPainter& p, const QRectF& area) {
    QList<QRectF> near;
    // During the noting pass the list of places is still being gathered, so there is nothing to
    // keep clear of yet.
    if (!tCurrentPass || tCurrentPass->noting) return near;
    // The margin is used twice. Here it widens the search, so content 1 unit away is picked and
    // content 2 units away is not; below it widens each returned box, which is what gets cut out.
    const QRectF device = p.transform().mapRect(area).adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin);
    for (const QRectF& t : tCurrentPass->clear)
        if (t.intersects(device)) near.append(t.adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin));
    return near;
}

// Tests the bounding box of the decoration, not its shape, so a star whose empty corner touches a
// glyph counts as on content.
bool OnContent(QPainter& p, const QRectF& r) { return !ContentNear(p, r).isEmpty(); }

// Until the painter is restored, nothing it draws in `area` lands on text or a picture: their
// places are cut out of its clip.
void ClipAwayContent(QPainter& p, const QRectF& area) {
    const QList<QRectF> near = ContentNear(p, area);
    if (near.isEmpty()) return;
    bool invertible = false;
    const QTransform toPainter = p.transform().inverted(&invertible);
    // A transform without an inverse, such as a scale of zero, gives no way back to painter
    // coordinates; the clip then stays as it was.
    if (!invertible) return;
    QPainterPath keep;
    // The kept area is 4 units wider than the decoration on each side, so that its soft edges and
    // pen width are not trimmed where no content is near.
    keep.addRect(p.transform().mapRect(area).adjusted(-4, -4, 4, 4));
    for (const QRectF& t : near) {
        QPainterPath cut;
        cut.addRect(t);
        keep = keep.subtracted(cut);
    }
    // The cutting was done in device coordinates, but setClipPath expects the painter's own.
    // Intersecting keeps a clip the caller has set, such as the one in Banner.
    p.setClipPath(toPainter.map(keep), Qt::IntersectClip);
}

// The bold of a face as its bold file really draws it. A bold file that declares less than
// the bold weight (NanumMyeongjo's says 600) is taken by the font system for a lighter one,
// and asked for bold it thickens the outlines once more itself: strokes merge and syllables
// touch. Asked for the weight the file declares, the same file is drawn as designed.
struct OwnBold {
    int weight = QFont::Bold;
    QString style;  // the bold file's style, should the weight alone pick another file
};

// Returns plain bold with no style unless the file that answers declares a weight strictly between
// normal and bold.
OwnBold FindOwnBold(Face face) {
    OwnBold own;
    QFont bold;
    bold.setFamilies(Families(face));
    bold.setPixelSize(40);
    bold.setBold(true);
    const QByteArray os2 = QRawFont::fromFont(bold).fontTable("OS/2");
    // A font without this table yields an empty array and keeps the plain bold.
    if (os2.size() < 6) return own;
    // The weight class sits in bytes 4 and 5 of the OS/2 table, high byte first: 0x02 and 0x58
    // give 512 + 88 = 600.
    const int declared = (quint8(os2[4]) << 8) | quint8(os2[5]);
    // A bold file that claims the bold weight is drawn as it is; a face whose regular file
    // answers has no bold of its own, and the font system's is the only one it can show.
    if (declared <= QFont::Normal || declared >= QFont::Bold) return own;
    own.weight = declared;
    QFont asDeclared = bold;
    asDeclared.setWeight(QFont::Weight(declared));
    const QString boldStyle = QFontInfo(bold).styleName();
    // If asking for the declared weight would lead to a file of another style, the style name is
    // kept as well, to hold the choice to the bold file.
    if (QFontInfo(asDeclared).styleName() != boldStyle) own.style = boldStyle;
    return own;
}

void SetWeight(QFont& f, bool bold, Face face) {
    if (!bold) return;
    // The faces are looked up once the font system is there; before, bold is asked as is.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        f.setBold(true);
        return;
    }
    // Looked up once, at the first bold font asked for after the application exists, since reading
    // font tables at each paint would be costly. The array is indexed by int(face), so its order
    // has to match the enumerators of Face.
    static const std::array<OwnBold, 3> own = {FindOwnBold(Face::Gothic), FindOwnBold(Face::Myeongjo),
                                               FindOwnBold(Face::Round)};
    const OwnBold& o = own[int(face)];
    f.setWeight(QFont::Weight(o.weight));
    if (!o.style.isEmpty()) f.setStyleName(o.style);
}

// The relative luminance of the web accessibility guidelines: each sRGB channel is made linear,
// then weighted by how bright the eye sees it. Black gives 0 and white 1.
double Luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

}  // namespace

// The lighter colour goes on top, so the order of the arguments does not matter. White and black
// give 1.05 / 0.05 = 21, two equal colours give 1.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Darkens the base in small steps until white text is readable on the lightest end of the card's
// gradient; a base that is dark enough comes back unchanged. Forty steps of 106 divide the
// brightness by about ten, and the cap ends the loop in any case.
QColor CardBase(const QColor& base) {
    QColor c = base;
    // Card gradients start at lighter(125); text sits on that end too.
    for (int i = 0; i < 40 && Contrast(Qt::white, c.lighter(125)) < kTextContrast; ++i) c = c.darker(106);
    return c;
}

// Judged on the lightest end of the gradient, where light text has the least contrast. Pass the
// same base as to Card, or the answer belongs to another ground.
QColor TextOnCard(const QColor& base, const QColor& preferred) {
    return Contrast(preferred, CardBase(base).lighter(125)) >= kTextContrast ? preferred : QColor(Qt::white);
}

Content Record(const QPaintDevice* like, const QTransform& transform, const std::function<void(QPainter&)>& paint) {
    TextPass pass;  // decorations of the recording are not drawn
    // The pass in progress is put aside and restored below, so a recording may be made in the
    // middle of another pass.
    TextPass* outer = tCurrentPass;
    tCurrentPass = &pass;
    TextRecording recording(like);
    QPainter noting(&recording);
    // With the same transform as the real painter, the recorded boxes land where the content will
    // be drawn.
    noting.setTransform(transform);
    paint(noting);
    noting.end();
    tCurrentPass = outer;
    return recording.engine.content;
}

QList<QRectF> Content::Places() const {
    QList<QRectF> places = pictures;
    for (const TextRun& run : text) places.append(run.place);
    return places;
}

// Returns the places of text alone, in device coordinates, although pictures and keepClear are
// kept clear as well. Since paint is called twice, any side effect it has happens twice.
QList<QRectF> PaintKeepingTextClear(QPainter& p, const std::function<void(QPainter&)>& paint,
                                    const QList<QRectF>& keepClear) {
    TextPass pass;
    const Content content = Record(p.device(), p.transform(), paint);
    QList<QRectF> drawn;
    for (const TextRun& run : content.text) drawn.append(run.place);
    pass.clear = content.Places();
    // The recorded places are in device coordinates already; the caller's rectangles are in
    // painter coordinates and have to be mapped before they can join them.
    for (const QRectF& r : keepClear) pass.clear.append(p.transform().mapRect(r));
    // From here on the pass no longer gathers: Stars draws again and ContentNear answers with the
    // places.
    pass.noting = false;
    TextPass* outer = tCurrentPass;
    tCurrentPass = &pass;
    paint(p);
    tCurrentPass = outer;
    return drawn;
}

// Governs StarShape, Stars and DrawMotif. Icons are content and are drawn whatever this says.
void SetDecorationsShown(bool shown) { gDecorationsShown = shown; }

QFont Font(double pointSize, bool bold, Face face) {
    QFont f;
    f.setFamilies(Families(face));
    f.setPointSizeF(pointSize);
    SetWeight(f, bold, face);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont PixelFont(int pixels, bool bold, Face face) {
    QFont f;
    f.setFamilies(Families(face));
    // QFont accepts only sizes above zero, and sizes computed from small boxes can fall to 0; a
    // share of 0.14 of a height of 5 does.
    f.setPixelSize(qMax(6, pixels));
    SetWeight(f, bold, face);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void Paper(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Color::Paper);
    g.setColorAt(1, QColor(0xf3, 0xea, 0xd8));
    p.fillRect(r, g);
}

namespace {

// A five-pointed star, whatever it is part of.
void PaintStar(QPainter& p, const QPointF& c, qreal radius, const QColor& color) {
    QPainterPath path;
    // Ten corners, 36 degrees apart, alternate between the full radius and 0.42 of it. The first
    // stands at -90 degrees, which is the top because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = (i % 2 == 0) ? radius : radius * 0.42;
        const QPointF pt(c.x() + rr * qCos(a), c.y() + rr * qSin(a));
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    path.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(path);
    p.restore();
}

}  // namespace

// A single star is clipped around content rather than left out, so part of it may still show.
// PaintStar below this layer ignores both the switch and the pass, which lets icons use it.
void StarShape(QPainter& p, const QPointF& c, qreal radius, const QColor& color) {
    if (!gDecorationsShown) return;
    p.save();
    ClipAwayContent(p, QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius));
    PaintStar(p, c, radius, color);
    p.restore();
}

void Stars(QPainter& p, const QRectF& r, int count, int seed, const QColor& color) {
    if (!gDecorationsShown || (tCurrentPass && tCurrentPass->noting)) return;
    // The multiplier moves neighbouring seeds far apart: seed 1 starts at 7936 and seed 2 at
    // 15855.
    Lcg rng{quint32(seed * 7919 + 17)};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(r.left() + rng.next() * r.width(), r.top() + rng.next() * r.height());
        // Sizes run from 0.6 to just under 2.2; those above 1.9, about three in sixteen, become
        // five-pointed stars and the others dots.
        const qreal size = 0.6 + rng.next() * 1.6;
        QColor col = color;
        col.setAlphaF(0.35 + rng.next() * 0.65);
        // The radius really drawn: size 2.0 is a star reaching 3.6, size 1.0 a dot reaching 0.7.
        // It has to agree with the two drawing calls below, or the content test checks the wrong
        // box.
        const qreal reach = size > 1.9 ? size * 1.8 : size * 0.7;
        // The star is skipped only after all its random numbers have been taken, so text that
        // moves hides single stars without shifting the rest.
        if (OnContent(p, QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach))) continue;
        if (size > 1.9) StarShape(p, c, size * 1.8, col);
        else {
            p.setBrush(col);
            p.drawEllipse(c, size * 0.7, size * 0.7);
        }
    }
    p.restore();
}

void NightBand(QPainter& p, const QRectF& r, int seed) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, Color::Navy);
    g.setColorAt(0.6, Color::Indigo);
    g.setColorAt(1, QColor(0x4a, 0x2f, 0x7a));
    p.fillRect(r, g);
    // The number of stars grows with the area: a band of 900 by 60 gets 60 + 6.
    Stars(p, r, int(r.width() * r.height() / 900) + 6, seed, QColor(255, 246, 214));
    p.save();
    p.setPen(QPen(Color::Gold, 2));
    // The pen is 2 wide and centred 1 above the bottom, so the gold line stays inside the band.
    p.drawLine(QPointF(r.left(), r.bottom() - 1), QPointF(r.right(), r.bottom() - 1));
    p.restore();
}

namespace {

// A motif's shape, whatever it is part of: a decoration or an icon.
void PaintMotif(QPainter& p, const QPointF& c, qreal s, Motif motif, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, qMax(1.0, s / 14));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The offsets below are shares of this half size, so a motif scales as a whole.
    const qreal h = s / 2;
    switch (motif) {
    case Motif::Star:
        PaintStar(p, c, h, color);
        break;
    case Motif::Moon: {
        QPainterPath moon;
        moon.addEllipse(c, h, h);
        QPainterPath cut;
        // The cutting circle is a little smaller and shifted up and to the right, which leaves a
        // crescent open on that side; the small star stands near the opening.
        cut.addEllipse(c + QPointF(h * 0.45, -h * 0.25), h * 0.85, h * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(moon.subtracted(cut));
        PaintStar(p, c + QPointF(h * 0.55, h * 0.35), h * 0.22, color);
        break;
    }
    case Motif::Sun:
        p.setBrush(color);
        p.drawEllipse(c, h * 0.45, h * 0.45);
        for (int i = 0; i < 12; ++i) {
            const qreal a = i * M_PI / 6;
            // The rays run from 0.62 to 0.95 of the half size, which leaves a gap around the disc
            // of 0.45.
            p.drawLine(c + QPointF(qCos(a), qSin(a)) * h * 0.62, c + QPointF(qCos(a), qSin(a)) * h * 0.95);
        }
        break;
    case Motif::Heart: {
        QPainterPath heart;
        heart.moveTo(c + QPointF(0, h * 0.85));
        // Each curve draws one half, from the lower tip up to the notch and back down; the control
        // points mirror each other.
        heart.cubicTo(c + QPointF(-h * 1.3, -h * 0.1), c + QPointF(-h * 0.55, -h * 1.05), c + QPointF(0, -h * 0.35));
        heart.cubicTo(c + QPointF(h * 0.55, -h * 1.05), c + QPointF(h * 1.3, -h * 0.1), c + QPointF(0, h * 0.85));
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(heart);
        break;
    }
    case Motif::Cards: {
        QRectF card(-h * 0.45, -h * 0.7, h * 0.9, h * 1.4);
        p.translate(c);
        p.rotate(-14);
        p.drawRoundedRect(card.translated(-h * 0.22, 0), 3, 3);
        // Rotations add up: after the -14 degrees of the first card, 24 more set the second at
        // +10. Moving the origin to the centre beforehand makes both turn about the motif's
        // middle.
        p.rotate(24);
        p.setBrush(color);
        p.drawRoundedRect(card.translated(h * 0.22, 0), 3, 3);
        PaintStar(p, QPointF(h * 0.22, 0), h * 0.25, QColor(255, 255, 255, 220));
        break;
    }
    case Motif::Brush: {
        QPainterPath stroke;
        stroke.moveTo(c + QPointF(-h * 0.8, h * 0.6));
        stroke.cubicTo(c + QPointF(-h * 0.2, -h * 0.9), c + QPointF(h * 0.3, h * 0.9), c + QPointF(h * 0.85, -h * 0.7));
        p.setPen(QPen(color, qMax(2.0, s / 7), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(stroke);
        break;
    }
    case Motif::Clover:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (int i = 0; i < 4; ++i) {
            const qreal a = M_PI / 4 + i * M_PI / 2;
            p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * h * 0.38, h * 0.36, h * 0.36);
        }
        break;
    case Motif::Taeguk: {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        QPainterPath yang;
        yang.moveTo(c + QPointF(-h, 0));
        // Positive angles run counter-clockwise. The outline goes over the top from left to right,
        // returns through the lower half of the right small circle to the centre, then over the
        // upper half of the left one. Each arc starts where the last ended, so no stray line joins
        // them.
        yang.arcTo(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h), 180, -180);
        yang.arcTo(QRectF(c.x(), c.y() - h / 2, h, h), 0, -180);
        yang.arcTo(QRectF(c.x() - h, c.y() - h / 2, h, h), 0, 180);
        p.drawPath(yang);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, h, h);
        break;
    }
    case Motif::Person:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(c + QPointF(0, -h * 0.4), h * 0.32, h * 0.32);
        // Qt counts these angles in sixteenths of a degree, so 180 * 16 is a half turn: the upper
        // half of the ellipse, drawn as shoulders.
        p.drawChord(QRectF(c.x() - h * 0.65, c.y() - h * 0.05, h * 1.3, h * 1.5), 0, 180 * 16);
        break;
    case Motif::Book:
        // The two pages end 0.02 either side of the middle, and the gap between them shows as the
        // spine.
        p.drawRect(QRectF(c.x() - h * 0.8, c.y() - h * 0.6, h * 0.78, h * 1.2));
        p.drawRect(QRectF(c.x() + h * 0.02, c.y() - h * 0.6, h * 0.78, h * 1.2));
        break;
    case Motif::Crown: {
        QPolygonF crown;
        crown << c + QPointF(-h * 0.8, h * 0.5) << c + QPointF(-h * 0.8, -h * 0.3) << c + QPointF(-h * 0.4, h * 0.05)
              << c + QPointF(0, -h * 0.55) << c + QPointF(h * 0.4, h * 0.05) << c + QPointF(h * 0.8, -h * 0.3)
              << c + QPointF(h * 0.8, h * 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPolygon(crown);
        break;
    }
    case Motif::Dice:
        p.drawRoundedRect(QRectF(c.x() - h * 0.7, c.y() - h * 0.7, h * 1.4, h * 1.4), 4, 4);
        p.setBrush(color);
        for (QPointF d : {QPointF(-0.35, -0.35), QPointF(0, 0), QPointF(0.35, 0.35)})
            p.drawEllipse(c + d * h, h * 0.1, h * 0.1);
        break;
    case Motif::Flower:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        for (int i = 0; i < 5; ++i) {
            const qreal a = -M_PI / 2 + i * 2 * M_PI / 5;
            p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * h * 0.45, h * 0.32, h * 0.32);
        }
        // The centre keeps its own pale yellow whatever colour the petals are given.
        p.setBrush(QColor(255, 240, 180));
        p.drawEllipse(c, h * 0.22, h * 0.22);
        break;
    case Motif::Horse: {
        QPainterPath horse;
        horse.moveTo(c + QPointF(-h * 0.5, h * 0.8));
        horse.lineTo(c + QPointF(-h * 0.3, -h * 0.1));
        horse.lineTo(c + QPointF(-h * 0.1, -h * 0.7));
        horse.lineTo(c + QPointF(h * 0.7, -h * 0.35));
        horse.lineTo(c + QPointF(h * 0.55, -h * 0.1));
        horse.lineTo(c + QPointF(h * 0.1, -h * 0.2));
        horse.lineTo(c + QPointF(h * 0.4, h * 0.8));
        horse.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(horse);
        break;
    }
    }
    p.restore();
}

// How far an icon reaches from its centre, for a motif of size `s`: every motif keeps within.
qreal IconReach(qreal s) { return s * 0.6; }

// The picture of an icon at a scale of the device, drawn once for each look.
const QImage& IconPicture(Motif motif, qreal s, const QColor& color, qreal scale) {
    // One cache per thread, kept as long as the thread lives. A later insert may move the entries,
    // so a returned reference should be used before the next call.
    thread_local QHash<QString, QImage> pictures;
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(motif)).arg(s).arg(color.rgba()).arg(scale);
    auto found = pictures.constFind(key);
    if (found != pictures.constEnd()) return *found;
    const qreal reach = IconReach(s);
    // Size 20 at scale 1.25 reaches 12 from its centre, which makes 24 * 1.25 = 30 pixels a side.
    // Rounding up keeps the last partial pixel.
    const int side = qCeil(2 * reach * scale);
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show around the motif.
    picture.fill(Qt::transparent);
    // The icon is content: whatever pass paints it, it is drawn whole.
    TextPass* outer = tCurrentPass;
    tCurrentPass = nullptr;
    QPainter p(&picture);
    p.scale(scale, scale);
    PaintMotif(p, QPointF(reach, reach), s, motif, color);
    p.end();
    tCurrentPass = outer;
    return *pictures.insert(key, picture);
}

}  // namespace

// Clipped around content like StarShape. The clip box is twice as wide as the motif, which leaves
// room for pen widths.
void DrawMotif(QPainter& p, const QPointF& c, qreal s, Motif motif, const QColor& color) {
    if (!gDecorationsShown) return;
    p.save();
    ClipAwayContent(p, QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s));
    PaintMotif(p, c, s, motif, color);
    p.restore();
}

void Icon(QPainter& p, const QPointF& c, qreal s, Motif motif, const QColor& color) {
    // Drawn as a picture, so every recording of the artwork knows it for one.
    const QTransform device = p.deviceTransform();
    // The root of the determinant is the mean enlargement of the device, pixel ratio included. It
    // is rounded up to a quarter, so 1.1 becomes 1.25: the cached picture is shrunk rather than
    // blown up, and slightly different scales share one entry.
    const qreal scale = qCeil(qMax<qreal>(1, qSqrt(qAbs(device.determinant()))) * 4) / 4.0;
    const qreal reach = IconReach(s);
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach), IconPicture(motif, s, color, scale));
    p.restore();
}

void Card(QPainter& p, const QRectF& r, const QColor& base, qreal radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 40, 40));
    p.drawRoundedRect(r.translated(2, 3), radius, radius);
    // The ground comes from CardBase, and its lighter(125) end below is the colour CardBase and
    // TextOnCard measure against. Changing that figure here alone would break their promise of
    // readable text.
    const QColor ground = CardBase(base);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, ground.lighter(125));
    g.setColorAt(1, ground.darker(118));
    p.setBrush(g);
    p.setPen(QPen(Color::Gold, 1.5));
    // Moving the edge in by half the pen width of 1.5 keeps the gold outline inside the rectangle.
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), qMax<qreal>(2, radius - 3), qMax<qreal>(2, radius - 3));
    p.restore();
}

QRectF FitText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& color, int flags) {
    // A font set in points has no pixel size, so it is converted at 96 dpi: 12 points become 16
    // pixels.
    qreal size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
    font.setPixelSize(qMax(6, int(size)));
    // Shrinks one pixel at a time until the text fits both ways. It gives up at 7 pixels, and text
    // still too wide there is drawn at that size anyway.
    while (size > 7) {
        QFontMetricsF fm(font);
        if (fm.horizontalAdvance(text) <= r.width() - 2 && fm.height() <= r.height() + 2) break;
        size -= 1;
        font.setPixelSize(int(size));
    }
    p.save();
    p.setFont(font);
    p.setPen(color);
    QRectF used;
    // A single line matches the way the width was measured. The box that Qt reports is returned,
    // in painter coordinates.
    p.drawText(r, flags | Qt::TextSingleLine, text, &used);
    p.restore();
    return used;
}

void Banner(QPainter& p, const QRectF& r, const QColor& base, const QString& title, const QString& subtitle,
            Motif motif) {
    Card(p, r, base, 12);
    p.save();
    p.setClipRect(r.adjusted(2, 2, -2, -2));
    // The seed comes from the banner's position, so banners at different places tend to differ
    // while each one looks the same at every paint.
    Stars(p, r.adjusted(6, 6, -6, -6), int(r.width() * r.height() / 1400) + 3, int(r.x() * 3 + r.y()),
          QColor(255, 250, 230));
    // On a banner of 300 by 100 this is 62. The motif then begins about 70.7 from the right edge
    // and the text area ends about 76.9 from it, a gap of some 6.
    const qreal motifSize = qMin(r.height() * 0.62, r.width() * 0.3);
    // The motif keeps to the right end and the text stops short of it, so they never meet.
    DrawMotif(p, QPointF(r.right() - motifSize * 0.64, r.center().y()), motifSize, motif, QColor(255, 240, 200, 170));
    const QRectF textArea = r.adjusted(14, 6, -motifSize * 1.24, -6);
    if (subtitle.isEmpty()) {
        FitText(p, textArea, title, PixelFont(int(r.height() * 0.34), true, Face::Myeongjo), Qt::white,
                Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        // The title stands a little above its share, so the two lines never touch, however low
        // the banner.
        const qreal gap = r.height() * 0.06;
        // On a banner 100 high the text area is 88 and the gap 6: the title gets 48.56, and the
        // subtitle starts at 54.56 and takes the remaining 33.44. The title sits at the bottom of
        // its share and the subtitle at the top of its own, so they read as a pair.
        const QRectF top(textArea.left(), textArea.top(), textArea.width(), textArea.height() * 0.62 - gap);
        const QRectF bottom(textArea.left(), top.bottom() + gap, textArea.width(), textArea.height() * 0.38);
        FitText(p, top, title, PixelFont(int(r.height() * 0.32), true, Face::Myeongjo), Qt::white,
                Qt::AlignLeft | Qt::AlignBottom);
        FitText(p, bottom, subtitle, PixelFont(int(r.height() * 0.14)), TextOnCard(base, Color::PaleGold),
                Qt::AlignLeft | Qt::AlignTop);
    }
    p.restore();
}

void FramedBox(QPainter& p, const QRectF& r, const QString& heading, const QColor& accent) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Color::Line, 1.2));
    p.setBrush(QColor(255, 253, 247));
    p.drawRoundedRect(r, 8, 8);
    // The accent shows only as the heading's tab: alone on the edge it read as a tab without text.
    if (!heading.isEmpty()) {
        QFont f = PixelFont(13, true);
        const qreal w = QFontMetricsF(f).horizontalAdvance(heading) + 22;
        // The tab rises 9 above the rectangle, so callers need that much room over the box. Its
        // width follows the heading, not the box.
        const QRectF tab(r.left() + 10, r.top() - 9, w, 19);
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        p.drawRoundedRect(tab, 9, 9);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(tab, Qt::AlignCenter, heading);
    }
    p.restore();
}

void LinkEntry(QPainter& p, const QRectF& r, const QString& text, const QColor& color) {
    const qreal h = r.height();
    // At a height of 20 the star is centred at 6.4 with radius 5 and ends at 11.4; the text starts
    // at 12.4.
    StarShape(p, QPointF(r.left() + h * 0.32, r.center().y()), qMin<qreal>(h * 0.26, 5), Color::Gold);
    FitText(p, r.adjusted(h * 0.62, 0, 0, 0), text, PixelFont(int(qMin<qreal>(h * 0.8, 14))), color,
            Qt::AlignLeft | Qt::AlignVCenter);
}

namespace {

// Where a drawn button's caption goes: inside the round ends.
QRectF CaptionArea(const QRectF& r) { return r.adjusted(8, 0, -8, 0); }

}  // namespace

// Starts at 45 per cent of the height and steps down until the caption fits, but not below
// kReadableCaption: a caption too long even there keeps that size. Passing one result to several
// buttons gives them captions of equal size.
int CaptionPixels(const QRectF& r, const QString& text) {
    const QRectF area = CaptionArea(r);
    int pixels = qMax(kReadableCaption, int(r.height() * 0.45));
    for (; pixels > kReadableCaption; --pixels) {
        const QFontMetricsF fm(PixelFont(pixels, true));
        if (fm.horizontalAdvance(text) <= area.width() - 2 && fm.height() <= area.height() + 2) break;
    }
    return pixels;
}

void PillButton(QPainter& p, const QRectF& r, const QString& text, const QColor& base, int captionPixels) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 40, 45));
    // Half the height as corner radius makes the ends full half circles. The shadow reaches 1 to
    // the right of the rectangle and 2 below it.
    p.drawRoundedRect(r.translated(1, 2), r.height() / 2, r.height() / 2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(110));
    p.setBrush(g);
    p.setPen(QPen(Color::Gold, 1.2));
    p.drawRoundedRect(r.adjusted(0.6, 0.6, -0.6, -0.6), r.height() / 2, r.height() / 2);
    // Zero or less means that the button measures its own caption.
    p.setFont(PixelFont(captionPixels > 0 ? captionPixels : CaptionPixels(r, text), true));
    p.setPen(Qt::white);
    p.drawText(CaptionArea(r), Qt::AlignCenter | Qt::TextSingleLine, text);
    p.restore();
}

void TalismanSlip(QPainter& p, const QRectF& r, int seed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 10, 0, 70));
    p.drawRect(r.translated(3, 3));
    QLinearGradient paper(r.topLeft(), r.bottomRight());
    paper.setColorAt(0, QColor(0xfc, 0xe6, 0x80));
    paper.setColorAt(1, QColor(0xee, 0xc0, 0x48));
    p.setBrush(paper);
    p.drawRect(r);
    const qreal w = r.width();
    p.setBrush(Qt::NoBrush);
    // The pen widths follow the width of the slip, with a floor that keeps the lines visible on
    // small ones.
    p.setPen(QPen(Color::TalismanInk, qMax(1.0, w / 36)));
    p.drawRect(r.adjusted(w * 0.07, w * 0.07, -w * 0.07, -w * 0.07));
    p.setPen(QPen(Color::TalismanInk, qMax(0.6, w / 80)));
    p.drawRect(r.adjusted(w * 0.13, w * 0.13, -w * 0.13, -w * 0.13));
    // A bar across the top and a long stroke down the middle, as a brush would write them.
    p.setPen(QPen(Color::TalismanInk, qMax(1.5, w / 12), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal x = r.center().x(), top = r.top() + r.height() * 0.18, bottom = r.bottom() - r.height() * 0.14;
    const qreal span = bottom - top;
    QPainterPath marks;
    marks.moveTo(x - w * 0.24, top);
    // The seed varies the slip in two ways: its remainder by 3 tilts this bar, its remainder by 4
    // bends the stroke below. Seed 5 gives a rise of 0.06 of the span and a bend of 0.16 of the
    // width; from 0 upwards the pattern repeats every 12 seeds.
    marks.lineTo(x + w * 0.24, top - span * 0.03 * (seed % 3));
    marks.moveTo(x, top + span * 0.55);
    marks.cubicTo(QPointF(x - w * (0.12 + 0.04 * (seed % 4)), top + span * 0.7), QPointF(x + w * 0.24, top + span * 0.82),
                  QPointF(x - w * 0.04, bottom));
    p.drawPath(marks);
    p.restore();
}

void Logo(QPainter& p, const QRectF& r, bool light) {
    const qreal h = r.height();
    // The star ends at 0.78 of the height and the name starts at 0.9, so the clipping leaves it
    // whole. Without decorations only the name remains.
    StarShape(p, QPointF(r.left() + h * 0.42, r.center().y()), h * 0.36, Color::Gold);
    FitText(p, r.adjusted(h * 0.9, 0, 0, 0), QStringLiteral("가온별빛"), PixelFont(int(h * 0.62), true, Face::Myeongjo),
            light ? QColor(255, 248, 225) : Color::Navy, Qt::AlignLeft | Qt::AlignVCenter);
}

void WindowBackground(QPainter& p, const QRectF& r, qreal bandHeight) {
    // The order matters: the paper fills the whole area, the band covers its top, and the logo
    // goes onto the band.
    Paper(p, r);
    const QRectF band(r.left(), r.top(), r.width(), bandHeight);
    NightBand(p, band, int(r.width()));
    Logo(p, QRectF(band.left() + 14, band.top() + band.height() * 0.22, 170, band.height() * 0.56));
}

QImage ProgramIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QRectF tile(s * 0.04, s * 0.04, s * 0.92, s * 0.92);
    QLinearGradient sky(tile.topLeft(), tile.bottomRight());
    sky.setColorAt(0, Color::Navy);
    sky.setColorAt(0.6, Color::Indigo);
    sky.setColorAt(1, QColor(0x4a, 0x2f, 0x7a));
    p.setBrush(sky);
    p.setPen(QPen(Color::Gold, qMax(1.0, s / 24)));
    p.drawRoundedRect(tile, s * 0.2, s * 0.2);
    // Small sizes keep only the star, which still reads at 16 pixels.
    if (size >= 32) DrawMotif(p, QPointF(s * 0.7, s * 0.3), s * 0.32, Motif::Moon, Color::PaleGold);
    // Without the moon the star grows to fill the tile: radius 6.08 at size 16, against 12.96 at
    // size 48, where it shares the space.
    StarShape(p, QPointF(s * 0.4, s * 0.6), s * (size >= 32 ? 0.27 : 0.38), Color::Gold);
    return image;
}

const QIcon& ProgramIcon() {
    // Built at the first call, which has to come after the QGuiApplication exists because QPixmap
    // needs it. Each size is painted on its own instead of being scaled, so the small ones get
    // their simpler drawing.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) i.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
        return i;
    }();
    return icon;
}

}  // namespace gaon::Art
