/*
 * Paints the tarot cards with QPainter and hands them out as images by number. CardPicture is the
 * way in: it picks the back, an upright face or a turned face, and keeps each finished image in a
 * static cache. DrawFace lays out the stock, numeral, picture panel and name, and runs one scene
 * function from kScenes inside a translated, clipped painter, so scenes count from the panel's top
 * left corner. The scenes build paths with small helpers and paint them from back to front, so the
 * order of calls decides what covers what. Shape and Stroke leave their pen and brush set on the
 * painter, and later direct draw calls inherit them unless they set their own.
 */
#include "card_art.h"

#include "platform/artwork.h"
#include "tarot_rules.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>

namespace gaon::tarot {
namespace {

using namespace gaon::Art;

// The palette of the deck: the program's night blue, gold and ivory, with a few earth colours
// for the scenes.
namespace Ink {
// The dark tone for outlines, and for solid details such as eyes and the star on the Magician's
// coin.
const QColor Line{0x23, 0x1d, 0x33};
const QColor Ivory{0xff, 0xfa, 0xee};
const QColor Stock{0xf6, 0xee, 0xdc};
const QColor Gold = Color::Gold;
const QColor PaleGold = Color::PaleGold;
const QColor Red{0xb0, 0x2e, 0x3a};
const QColor Purple = Color::Tarot;
const QColor Indigo = Color::Indigo;
const QColor Navy = Color::Navy;
const QColor Green{0x3f, 0x7a, 0x4a};
const QColor Stone{0x9c, 0x98, 0xa8};
const QColor Brown{0x7a, 0x4e, 0x2d};
const QColor Water{0x5a, 0x8f, 0xc8};
const QColor Skin{0xf1, 0xcf, 0xa8};
}  // namespace Ink

// The order matters beyond the names: Background computes an argument for Stars from the numeric
// value, so moving an entry changes what a night sky passes.
enum class Sky { Night, Dusk, Day, Dawn, Ember };

// The picture panel of a face, in pixels of the face.
constexpr qreal kPanelW = 98;
// The scenes use literal coordinates made for 98 by 134, so a change of either constant moves the
// backgrounds and the clip but does not rescale the drawings.
constexpr qreal kPanelH = 134;
// The panel covers x 10 to 108 and y 31 to 165, which leaves 3 pixels below the numeral box
// (ending at 28) and 5 above the name box (starting at 170).
const QRectF kPanel(10, 31, kPanelW, kPanelH);

// Round joins keep the sharp tips of stars and polygons from growing long mitred spikes.
QPen Outline(qreal width = 1.2) {
    QPen pen(Ink::Line, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Fills and outlines in one call. A line of zero or less has to become NoPen, because Qt draws a
// solid pen of width 0 as a hairline, not as nothing.
void Shape(QPainter& p, const QPainterPath& path, const QBrush& fill, qreal line = 1.2) {
    p.setPen(line > 0 ? Outline(line) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

// The brush is cleared because drawPath would also fill an open path, as if its ends were joined.
// Many scenes call this twice on one path, first wide and dark, then narrower in colour, which
// leaves a dark rim on both sides.
void Stroke(QPainter& p, const QPainterPath& path, const QColor& color, qreal width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Returns a path rather than a rectangle, so that boxes go through Shape like the other forms.
QPainterPath Rect(qreal x, qreal y, qreal w, qreal h) {
    QPainterPath path;
    path.addRect(x, y, w, h);
    return path;
}

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// Joins the points in the order given. addPolygon leaves the outline open when the last point
// differs from the first, so closeSubpath is what gives the last edge its line.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Walks round the centre and alternates between the outer radius and the inner one. The inner
// value is a share of outer, not a length: outer 3.6 with the default 0.45 puts the notches at
// radius 1.62.
QPainterPath StarPath(QPointF c, qreal outer, int points, qreal inner = 0.45) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up, since y grows downwards, and advances half a point per step: five
        // points make ten corners 36 degrees apart.
        const qreal a = -M_PI / 2 + i * M_PI / points;
        const qreal r = (i % 2 == 0) ? outer : outer * inner;
        const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Traces a lying figure eight from its parametric equation in 64 short lines. w is half the full
// width, but the loops rise only about 0.354 of h: w 16 and h 9 around (49, 20) span x 33 to 65
// and y 16.8 to 23.2.
QPainterPath Lemniscate(QPointF c, qreal w, qreal h) {
    QPainterPath path;
    // The last step, 64, reaches a full turn and lands on the first point again, so the curve
    // closes without closeSubpath.
    for (int i = 0; i <= 64; ++i) {
        const qreal t = i * 2 * M_PI / 64;
        const qreal d = 1 + qSin(t) * qSin(t);
        const QPointF pt(c.x() + w * qCos(t) / d, c.y() + h * qSin(t) * qCos(t) / d);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    return path;
}

// Has to be the first call of a scene, because it fills the whole panel and would cover anything
// painted earlier.
void Background(QPainter& p, Sky sky) {
    QLinearGradient g(0, 0, 0, kPanelH);
    switch (sky) {
    case Sky::Night:
        g.setColorAt(0, Ink::Navy);
        g.setColorAt(1, Ink::Indigo);
        break;
    case Sky::Dusk:
        g.setColorAt(0, Ink::Indigo);
        g.setColorAt(0.7, QColor(0x8a, 0x5a, 0xa8));
        g.setColorAt(1, QColor(0xe0, 0x9a, 0xa0));
        break;
    case Sky::Day:
        g.setColorAt(0, QColor(0x8f, 0xbd, 0xe6));
        g.setColorAt(1, QColor(0xf4, 0xea, 0xcf));
        break;
    case Sky::Dawn:
        g.setColorAt(0, QColor(0xf2, 0xb8, 0x6a));
        g.setColorAt(1, QColor(0xfb, 0xeb, 0xc8));
        break;
    case Sky::Ember:
        g.setColorAt(0, QColor(0x2b, 0x0f, 0x1a));
        g.setColorAt(1, QColor(0x6a, 0x18, 0x28));
        break;
    }
    // The gradient's ends at 0 and kPanelH match the filled area, so the first and last colours
    // fall on the panel's top and bottom edges.
    p.fillRect(QRectF(0, 0, kPanelW, kPanelH), g);
    // Only the three dark skies get stars, in a band from y 2 to about 76. The computed argument
    // differs for each of them: 5 for Night, 36 for Dusk and 129 for Ember.
    if (sky == Sky::Night || sky == Sky::Ember || sky == Sky::Dusk)
        Stars(p, QRectF(2, 2, kPanelW - 4, kPanelH * 0.55), 14, int(sky) * 31 + 5, QColor(255, 246, 214));
}

// Fills from a gently curved horizon down to the bottom. A larger top means lower ground, and the
// left end lies 4 pixels deeper than the right: top 104 starts at 108 and ends at 104.
void Ground(QPainter& p, qreal top, const QColor& color) {
    QPainterPath hill;
    // The hill runs 2 pixels past the panel at the sides and the bottom, so the clip hides its
    // outline there and only the horizon line shows.
    hill.moveTo(-2, kPanelH + 2);
    hill.lineTo(-2, top + 4);
    hill.cubicTo(kPanelW * 0.3, top - 4, kPanelW * 0.7, top + 6, kPanelW + 2, top);
    hill.lineTo(kPanelW + 2, kPanelH + 2);
    hill.closeSubpath();
    Shape(p, hill, color, 1.0);
}

// s scales both the spacing and the size of the four puffs: with s 9 each is about 11 wide and 8
// high, and the whole cloud is about 29 wide.
void Clouds(QPainter& p, QPointF c, qreal s) {
    QPainterPath cloud;
    for (QPointF d : {QPointF(-1.0, 0.2), QPointF(-0.35, -0.25), QPointF(0.35, -0.1), QPointF(1.0, 0.25)})
        cloud.addEllipse(c + d * s, s * 0.62, s * 0.45);
    // simplified() merges the puffs into one outline. Without it the inner edges would be drawn
    // too, and the path's odd-even fill would leave gaps where two puffs overlap.
    Shape(p, cloud.simplified(), Ink::Ivory, 1.0);
}

// A small robed figure standing at c (feet), height h.
void Figure(QPainter& p, QPointF feet, qreal h, const QColor& robe) {
    // Every measure follows from h. For h 40 the hem is 14.4 wide, the shoulders 5.8 wide at 28.8
    // above the feet, and the head ends about 39 above them.
    const qreal w = h * 0.36;
    QPainterPath body = Polygon({feet + QPointF(-w / 2, 0), feet + QPointF(w / 2, 0),
                                 feet + QPointF(w * 0.2, -h * 0.72), feet + QPointF(-w * 0.2, -h * 0.72)});
    Shape(p, body, robe, 1.0);
    // Painted after the robe, because the head reaches slightly below the shoulder line and has to
    // cover it.
    Shape(p, Ellipse(feet + QPointF(0, -h * 0.84), h * 0.12, h * 0.13), Ink::Skin, 1.0);
}

// c lies near the middle of the cup's height, not at its foot: the rim is 0.6 s above it and the
// base ends 0.52 s below. With s 16 that is 9.6 up and 8.3 down.
void Cup(QPainter& p, QPointF c, qreal s) {
    QPainterPath cup;
    cup.moveTo(c + QPointF(-s * 0.5, -s * 0.6));
    cup.cubicTo(c + QPointF(-s * 0.5, s * 0.1), c + QPointF(s * 0.5, s * 0.1), c + QPointF(s * 0.5, -s * 0.6));
    cup.closeSubpath();
    cup.addRect(QRectF(c.x() - s * 0.08, c.y() - s * 0.1, s * 0.16, s * 0.5));
    cup.addRect(QRectF(c.x() - s * 0.32, c.y() + s * 0.38, s * 0.64, s * 0.14));
    // Bowl, stem and foot overlap a little on purpose, so that merging them gives one continuous
    // outline.
    Shape(p, cup.simplified(), Ink::Gold, 1.0);
}

// --- the symbols of the arcana -----------------------------------------------------------

void Magician(QPainter& p) {
    Background(p, Sky::Dawn);
    // The pair of strokes gives the gold line a dark rim: 4.5 against 2.6 leaves about 1 pixel on
    // each side.
    Stroke(p, Lemniscate(QPointF(49, 20), 16, 9), Ink::Line, 4.5);
    Stroke(p, Lemniscate(QPointF(49, 20), 16, 9), Ink::Gold, 2.6);
    // The raised wand.
    QPainterPath wand;
    wand.moveTo(40, 92);
    wand.lineTo(60, 36);
    Stroke(p, wand, Ink::Line, 5);
    Stroke(p, wand, Ink::Ivory, 3);
    Shape(p, Ellipse(QPointF(60, 36), 3.2, 3.2), Ink::Gold, 1.0);
    Shape(p, Ellipse(QPointF(40, 92), 3.2, 3.2), Ink::Gold, 1.0);
    // The table with the four tools.
    Shape(p, Rect(12, 96, 74, 7), Ink::Red);
    Shape(p, Rect(18, 103, 5, 24), Ink::Brown, 1.0);
    Shape(p, Rect(75, 103, 5, 24), Ink::Brown, 1.0);
    // The foot of the cup ends at about y 96.7, just past the table's top edge at 96, so it stands
    // on the table without a gap. The coin, with its centre at 90 and radius 6, rests on the same
    // edge.
    Cup(p, QPointF(24, 91), 11);
    Shape(p, Ellipse(QPointF(76, 90), 6, 6), Ink::Gold, 1.0);
    // Direct drawing needs its own pen: the outline left by Shape would thicken this small star
    // into a blot.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Line);
    p.drawPath(StarPath(QPointF(76, 90), 3.6, 5));
    QPainterPath sword;
    sword.moveTo(56, 94);
    sword.lineTo(70, 83);
    Stroke(p, sword, Ink::Line, 3);
    Stroke(p, sword, Ink::Stone, 1.6);
}

void HighPriestess(QPainter& p) {
    Background(p, Sky::Night);
    // The veil between the pillars.
    Shape(p, Rect(27, 18, 44, 100), Ink::Purple, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x6f, 0x6f));
    for (QPointF d :
         {QPointF(34, 28), QPointF(64, 28), QPointF(34, 60), QPointF(64, 60), QPointF(34, 92), QPointF(64, 92)})
        p.drawEllipse(d, 2.8, 3.2);
    // The dark and the light pillar.
    for (auto [x, fill, letter] : {std::tuple{10.0, Ink::Navy, u"B"}, std::tuple{72.0, Ink::Ivory, u"J"}}) {
        // Shaft first, then the caps: they overlap its ends by 1 pixel above and 2 below and so
        // hide its outline there.
        Shape(p, Rect(x, 22, 16, 100), fill);
        Shape(p, Rect(x - 3, 16, 22, 7), Ink::Gold, 1.0);
        Shape(p, Rect(x - 3, 120, 22, 7), Ink::Gold, 1.0);
        p.setFont(PixelFont(11, true, Face::Myeongjo));
        // The letter takes the light ink on the dark pillar and the dark ink on the light one. The
        // test compares colours, so a new fill for the first pillar has to be changed here as
        // well.
        p.setPen(fill == Ink::Navy ? Ink::Ivory : Ink::Line);
        p.drawText(QRectF(x, 40, 16, 16), Qt::AlignCenter, QString::fromUtf16(letter));
    }
    DrawMotif(p, QPointF(49, 44), 26, Motif::Moon, Ink::PaleGold);
    // The scroll on her lap.
    Shape(p, Rect(38, 78, 22, 26), Ink::Ivory);
    // The two flat ellipses are centred on the sheet's top and bottom edges and are 1 pixel wider
    // on each side, which makes the ends look rolled.
    Shape(p, Ellipse(QPointF(49, 78), 12, 3), Ink::PaleGold, 1.0);
    Shape(p, Ellipse(QPointF(49, 104), 12, 3), Ink::PaleGold, 1.0);
}

void Empress(QPainter& p) {
    Background(p, Sky::Day);
    Ground(p, 104, Ink::Green);
    // Wheat in the field.
    for (int i = 0; i < 7; ++i) {
        // Seven stalks, 14 pixels apart, run from x 8 to x 92.
        const qreal x = 8 + i * 14;
        QPainterPath stalk;
        stalk.moveTo(x, 132);
        stalk.lineTo(x + 2, 104);
        Stroke(p, stalk, Ink::Gold.darker(130), 1.4);
        // The three grains sit 5 pixels apart but are 6.4 high, so they overlap into one ear.
        for (int k = 0; k < 3; ++k) Shape(p, Ellipse(QPointF(x + 2, 100 - k * 5), 2.2, 3.2), Ink::Gold, 0.8);
    }
    // The crown of twelve stars.
    for (int i = 0; i < 12; ++i) {
        // With y growing downwards, the angles from pi to two pi form the upper half circle.
        // Dividing by 11 and not 12 puts a star on both ends: the first at (15, 52), the last at
        // (83, 52).
        const qreal a = M_PI + i * M_PI / 11;
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::Gold);
        p.drawPath(StarPath(QPointF(49 + 34 * qCos(a), 52 + 34 * qSin(a)), 3.6, 5));
    }
    // The heart-shaped shield with the sign of Venus.
    QPainterPath shield;
    // The curves mirror each other about x 49; a point moved on one side needs its partner moved
    // too, for example 38 and 60, both 11 from the middle.
    shield.moveTo(49, 96);
    shield.cubicTo(18, 76, 20, 40, 38, 40);
    shield.cubicTo(44, 40, 48, 44, 49, 48);
    shield.cubicTo(50, 44, 54, 40, 60, 40);
    shield.cubicTo(78, 40, 80, 76, 49, 96);
    Shape(p, shield, Ink::Gold);
    QPainterPath venus;
    // The ring's lowest point is 58 + 8 = 66, which is where the stem begins.
    venus.addEllipse(QPointF(49, 58), 8, 8);
    venus.moveTo(49, 66);
    venus.lineTo(49, 84);
    venus.moveTo(42, 76);
    venus.lineTo(56, 76);
    Stroke(p, venus, Ink::Line, 2.4);
}

void Emperor(QPainter& p) {
    Background(p, Sky::Dawn);
    // Bare mountains behind the stone throne.
    Shape(p, Polygon({{-2, 80}, {18, 46}, {34, 70}, {56, 36}, {80, 66}, {100, 50}, {100, 134}, {-2, 134}}),
          QColor(0xc8, 0x7a, 0x4a), 1.0);
    // The seat slab that follows starts higher and is wider, and so covers the top edge of this
    // block.
    Shape(p, Rect(16, 48, 66, 86), Ink::Stone);
    Shape(p, Rect(12, 44, 74, 10), Ink::Stone.lighter(115));
    // Ram's horns on the corners of the throne.
    for (qreal x : {20.0, 78.0}) {
        QPainterPath horn;
        horn.addEllipse(QPointF(x, 44), 7, 7);
        Shape(p, horn, Ink::Ivory, 1.0);
        QPainterPath curl;
        // The curl starts at angle 0 of the arc's box, so arcTo adds no joining line. The 270
        // degrees run anticlockwise over the top and end at the bottom, at (x, 48).
        curl.moveTo(x + 4, 44);
        curl.arcTo(QRectF(x - 4, 40, 8, 8), 0, 270);
        Stroke(p, curl, Ink::Line, 1.2);
    }
    // The ankh sceptre and the orb.
    QPainterPath ankh;
    // Ring, stem and crossbar form one path, so the dark stroke lies under all of them before the
    // gold one is laid on. Stroked one by one, the dark rims would cut across the joints.
    ankh.addEllipse(QPointF(38, 64), 6, 8);
    ankh.moveTo(38, 72);
    ankh.lineTo(38, 118);
    ankh.moveTo(29, 78);
    ankh.lineTo(47, 78);
    Stroke(p, ankh, Ink::Line, 5);
    Stroke(p, ankh, Ink::Gold, 3);
    Shape(p, Ellipse(QPointF(64, 92), 10, 10), Ink::Gold);
    QPainterPath cross;
    // The stem starts at y 82, the top of the orb of radius 10 around y 92.
    cross.moveTo(64, 82);
    cross.lineTo(64, 72);
    cross.moveTo(60, 76);
    cross.lineTo(68, 76);
    Stroke(p, cross, Ink::Line, 2);
    // A flattened ellipse as wide as the orb reads as a band around it.
    Stroke(p, Ellipse(QPointF(64, 92), 10, 3), Ink::Line, 1);
    DrawMotif(p, QPointF(49, 22), 22, Motif::Crown, Ink::Gold);
}

void Pope(QPainter& p) {
    Background(p, Sky::Dusk);
    for (qreal x : {8.0, 76.0}) Shape(p, Rect(x, 30, 14, 104), Ink::Stone, 1.0);
    // The triple cross.
    QPainterPath cross;
    cross.moveTo(49, 16);
    cross.lineTo(49, 110);
    // Each pair is a height and half a length, so the bars grow downwards: 20, 28 and 36 pixels.
    for (auto [y, w] : {std::pair{26.0, 10.0}, std::pair{36.0, 14.0}, std::pair{46.0, 18.0}}) {
        cross.moveTo(49 - w, y);
        cross.lineTo(49 + w, y);
    }
    Stroke(p, cross, Ink::Line, 5.5);
    Stroke(p, cross, Ink::Gold, 3.4);
    // Two crossed keys.
    for (int side : {-1, 1}) {
        // Both keys are drawn from the same upright coordinates and turned about (49, 100), by 35
        // degrees to either side. save and restore keep the second turn from adding to the first.
        // The ivory key comes second and lies on top.
        p.save();
        p.translate(49, 100);
        p.rotate(side * 35);
        const QColor key = side < 0 ? Ink::Gold : Ink::Ivory;
        QPainterPath shaft = Rect(-2, -4, 4, 28);
        Shape(p, shaft, key, 1.0);
        QPainterPath bow;
        bow.addEllipse(QPointF(0, -10), 6, 6);
        // The smaller ellipse inside the larger one becomes a hole, because a path is filled by
        // the odd-even rule unless told otherwise.
        bow.addEllipse(QPointF(0, -10), 2.5, 2.5);
        Shape(p, bow, key, 1.0);
        Shape(p, Rect(0, 16, 7, 3), key, 1.0);
        Shape(p, Rect(0, 21, 5, 3), key, 1.0);
        p.restore();
    }
}

void Lovers(QPainter& p) {
    Background(p, Sky::Day);
    Ground(p, 112, Ink::Green);
    DrawMotif(p, QPointF(49, 22), 28, Motif::Sun, Ink::Gold);
    // Two figures under the heart.
    Figure(p, QPointF(18, 126), 40, Ink::Indigo);
    Figure(p, QPointF(80, 126), 40, Ink::Red);
    QPainterPath heart;
    const QPointF c(49, 66);
    const qreal h = 22;
    // The offsets are multiples of h around c, so the heart can be resized through h alone. With
    // 22 its tip lies at y 84.7 and its notch at 58.3.
    heart.moveTo(c + QPointF(0, h * 0.85));
    heart.cubicTo(c + QPointF(-h * 1.3, -h * 0.1), c + QPointF(-h * 0.55, -h * 1.05), c + QPointF(0, -h * 0.35));
    heart.cubicTo(c + QPointF(h * 0.55, -h * 1.05), c + QPointF(h * 1.3, -h * 0.1), c + QPointF(0, h * 0.85));
    Shape(p, heart, Ink::Red);
    // The arrow through it.
    QPainterPath arrow;
    // At x 49 this line is at y 66.2, so it passes almost exactly through the heart's centre. It
    // is painted after the heart and lies over it.
    arrow.moveTo(26, 80);
    arrow.lineTo(76, 50);
    Stroke(p, arrow, Ink::Line, 3.4);
    Stroke(p, arrow, Ink::Gold, 1.8);
    Shape(p, Polygon({{81, 47}, {71, 48}, {75, 56}}), Ink::Gold, 1.0);
    Shape(p, Polygon({{26, 80}, {20, 79}, {23, 86}}), Ink::Ivory, 1.0);
}

void Chariot(QPainter& p) {
    Background(p, Sky::Day);
    Ground(p, 116, QColor(0xb8, 0x9a, 0x6a));
    // The starry canopy on its four posts.
    Shape(p, Rect(14, 18, 70, 14), Ink::Indigo);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Gold);
    // Six stars at steps of 11.6 go from x 20 to x 78, inside the canopy's 14 to 84.
    for (int i = 0; i < 6; ++i) p.drawPath(StarPath(QPointF(20 + i * 11.6, 25), 3.4, 5));
    // The posts end at y 72, 2 pixels below the top of the chariot box, which is painted next and
    // hides their feet.
    for (qreal x : {18.0, 76.0}) Shape(p, Rect(x, 32, 4, 40), Ink::Gold, 1.0);
    // The chariot box with the winged disc.
    Shape(p, Rect(10, 70, 78, 36), Ink::Stone.lighter(110));
    QPainterPath wings;
    // The outline runs along the upper left wing, back below both wings and home over the right
    // one. Its points mirror each other about x 49, and the disc painted afterwards hides the
    // narrow middle.
    wings.moveTo(49, 84);
    wings.cubicTo(36, 76, 24, 80, 18, 86);
    wings.cubicTo(28, 86, 38, 90, 49, 90);
    wings.cubicTo(60, 90, 70, 86, 80, 86);
    wings.cubicTo(74, 80, 62, 76, 49, 84);
    Shape(p, wings, Ink::Gold, 1.0);
    Shape(p, Ellipse(QPointF(49, 86), 5, 5), Ink::Red, 1.0);
    // The wheels.
    for (qreal x : {22.0, 76.0}) {
        Shape(p, Ellipse(QPointF(x, 112), 12, 12), Ink::Gold);
        Shape(p, Ellipse(QPointF(x, 112), 4, 4), Ink::Brown, 1.0);
        QPainterPath spokes;
        // Four steps of 45 degrees are enough for eight spokes, since each step also draws the
        // opposite one. They run from the hub's edge at 4 to 11, just inside the rim at 12.
        for (int i = 0; i < 4; ++i) {
            const qreal a = i * M_PI / 4;
            spokes.moveTo(x + 4 * qCos(a), 112 + 4 * qSin(a));
            spokes.lineTo(x + 11 * qCos(a), 112 + 11 * qSin(a));
            spokes.moveTo(x - 4 * qCos(a), 112 - 4 * qSin(a));
            spokes.lineTo(x - 11 * qCos(a), 112 - 11 * qSin(a));
        }
        Stroke(p, spokes, Ink::Line, 1.2);
    }
    DrawMotif(p, QPointF(49, 52), 22, Motif::Star, Ink::Gold);
}

void Justice(QPainter& p) {
    Background(p, Sky::Dusk);
    Shape(p, Rect(0, 112, kPanelW, 22), Ink::Purple.darker(130), 1.0);
    // The upright sword.
    Shape(p, Polygon({{46, 108}, {52, 108}, {52, 30}, {49, 18}, {46, 30}}), Ink::Ivory);
    Shape(p, Rect(36, 106, 26, 5), Ink::Gold, 1.0);
    Shape(p, Rect(46, 111, 6, 12), Ink::Brown, 1.0);
    Shape(p, Ellipse(QPointF(49, 126), 4, 4), Ink::Gold, 1.0);
    // The scales.
    QPainterPath beam;
    // Each moveTo goes back to an end of the beam, so the two cords there are separate lines and
    // not one zigzag.
    beam.moveTo(16, 46);
    beam.lineTo(82, 46);
    beam.moveTo(16, 46);
    beam.lineTo(9, 74);
    beam.moveTo(16, 46);
    beam.lineTo(23, 74);
    beam.moveTo(82, 46);
    beam.lineTo(75, 74);
    beam.moveTo(82, 46);
    beam.lineTo(89, 74);
    Stroke(p, beam, Ink::Line, 3.6);
    Stroke(p, beam, Ink::Gold, 2);
    // The pans reach 11 to each side of the beam's end while the cords reach only 7, so a pan
    // painted now covers the cords' lower ends.
    for (qreal x : {16.0, 82.0}) {
        QPainterPath pan;
        pan.moveTo(x - 11, 74);
        pan.cubicTo(x - 9, 86, x + 9, 86, x + 11, 74);
        pan.closeSubpath();
        Shape(p, pan, Ink::Gold);
    }
    // The pivot comes last to sit on top of both the blade and the beam where they cross.
    Shape(p, Ellipse(QPointF(49, 46), 4, 4), Ink::Gold, 1.0);
}

void Hermit(QPainter& p) {
    Background(p, Sky::Night);
    Shape(p, Polygon({{-2, 122}, {20, 96}, {34, 110}, {60, 84}, {100, 118}, {100, 136}, {-2, 136}}),
          Ink::Stone.darker(115), 1.0);
    // The snow cap shares its tip with the highest peak at (60, 84), so the two have to be moved
    // together.
    Shape(p, Polygon({{60, 84}, {68, 91}, {56, 93}}), Ink::Ivory, 0.8);
    // The staff.
    QPainterPath staff;
    staff.moveTo(70, 20);
    staff.lineTo(80, 128);
    Stroke(p, staff, Ink::Line, 5);
    Stroke(p, staff, Ink::Brown, 3);
    // The lantern with its star of light.
    QRadialGradient glow(QPointF(40, 58), 34);
    glow.setColorAt(0, QColor(255, 236, 160, 200));
    glow.setColorAt(1, QColor(255, 236, 160, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(40, 58), 34, 34);
    QPainterPath handle;
    // The handle rises from the lantern's lid and ends at x 68, right at the staff's left edge at
    // that height.
    handle.moveTo(40, 40);
    handle.lineTo(40, 30);
    handle.lineTo(68, 30);
    Stroke(p, handle, Ink::Line, 1.6);
    QPainterPath lantern = Polygon({{32, 44}, {48, 44}, {52, 54}, {48, 74}, {32, 74}, {28, 54}});
    Shape(p, lantern, Ink::PaleGold);
    Shape(p, Rect(30, 40, 20, 4), Ink::Gold, 1.0);
    Shape(p, StarPath(QPointF(40, 59), 8, 6, 0.5), Ink::Gold, 0.8);
}

void Wheel(QPainter& p) {
    Background(p, Sky::Day);
    Clouds(p, QPointF(14, 16), 9);
    Clouds(p, QPointF(84, 16), 9);
    Clouds(p, QPointF(14, 120), 9);
    Clouds(p, QPointF(84, 120), 9);
    const QPointF c(49, 68);
    // The rim is what remains of this disc: the darker one on top covers radius 28, leaving a gold
    // band 8 wide.
    Shape(p, Ellipse(c, 36, 36), Ink::Gold);
    Shape(p, Ellipse(c, 28, 28), Ink::Indigo, 1.0);
    QPainterPath spokes;
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        // The spokes start at radius 7, under the hub of radius 8 that is painted over them, so
        // their round ends stay hidden.
        spokes.moveTo(c + QPointF(qCos(a), qSin(a)) * 7);
        spokes.lineTo(c + QPointF(qCos(a), qSin(a)) * 28);
    }
    Stroke(p, spokes, Ink::Gold, 2.4);
    Shape(p, Ellipse(c, 8, 8), Ink::Gold);
    Shape(p, Ellipse(c, 3, 3), Ink::Red, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Line);
    for (int i = 0; i < 4; ++i) {
        // The studs sit on the diagonals at radius 32, the middle of the rim between 28 and 36.
        const qreal a = M_PI / 4 + i * M_PI / 2;
        p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * 32, 2.2, 2.2);
    }
}

void Strength(QPainter& p) {
    Background(p, Sky::Dawn);
    Ground(p, 118, Ink::Green);
    Stroke(p, Lemniscate(QPointF(49, 16), 13, 7), Ink::Line, 4);
    Stroke(p, Lemniscate(QPointF(49, 16), 13, 7), Ink::Gold, 2.2);
    // The lion's head: mane, face, eyes and muzzle.
    const QPointF c(49, 72);
    // The mane is two many-pointed stars under the face. Their notches lie at about 28.8 and 24.2,
    // beyond the face's radii of 20 and 22, so a fringe of both colours stays visible all round.
    Shape(p, StarPath(c, 40, 18, 0.72), QColor(0xd0, 0x7a, 0x2a));
    Shape(p, StarPath(c, 31, 14, 0.78), QColor(0xe8, 0x9a, 0x36), 1.0);
    Shape(p, Ellipse(c + QPointF(0, 2), 20, 22), QColor(0xf2, 0xc0, 0x6a));
    // side flips only the x offset, so the eyes and ears mirror each other about c. The ears are
    // painted over the mane and the face.
    for (int side : {-1, 1}) {
        Shape(p, Ellipse(c + QPointF(side * 8, -6), 3.2, 2.4), Ink::Ivory, 1.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::Line);
        p.drawEllipse(c + QPointF(side * 8, -6), 1.4, 1.6);
        Shape(p, Ellipse(c + QPointF(side * 15, -19), 4, 4), QColor(0xe8, 0x9a, 0x36), 1.0);
    }
    Shape(p, Ellipse(c + QPointF(0, 12), 9, 7), Ink::Ivory, 1.0);
    Shape(p, Polygon({c + QPointF(-4, 4), c + QPointF(4, 4), c + QPointF(0, 9)}), Ink::Line, 0.8);
    QPainterPath mouth;
    // The line under the nose starts at the lower tip of the nose triangle, 9 below c.
    mouth.moveTo(c + QPointF(0, 9));
    mouth.lineTo(c + QPointF(0, 14));
    mouth.moveTo(c + QPointF(-5, 15));
    mouth.quadTo(c + QPointF(0, 18), c + QPointF(5, 15));
    Stroke(p, mouth, Ink::Line, 1.2);
}

void HangedMan(QPainter& p) {
    Background(p, Sky::Day);
    Ground(p, 122, Ink::Green);
    // The living tau cross.
    Shape(p, Rect(12, 14, 74, 8), Ink::Brown);
    // The posts begin at y 22, exactly where the beam ends.
    Shape(p, Rect(12, 22, 8, 108), Ink::Brown);
    Shape(p, Rect(78, 22, 8, 108), Ink::Brown);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Green);
    // Leaves at x 16 and 82 are centred on the 8 pixel wide posts; the two at y 14 straddle the
    // beam's top edge.
    for (QPointF leaf :
         {QPointF(16, 34), QPointF(82, 48), QPointF(16, 80), QPointF(82, 96), QPointF(30, 14), QPointF(66, 14)})
        p.drawEllipse(leaf, 4, 2.4);
    // Hanging by one foot, the other leg crossed behind it.
    QPainterPath rope;
    // The rope spans from the beam's lower edge to the foot, where the straight leg begins at y
    // 30.
    rope.moveTo(49, 22);
    rope.lineTo(49, 30);
    Stroke(p, rope, Ink::Line, 1.6);
    QPainterPath legs;
    // The first line is the straight leg; the other three points give hip, knee and foot of the
    // bent one. The body is painted next and covers the hips from y 64.
    legs.moveTo(49, 30);
    legs.lineTo(49, 66);
    legs.moveTo(52, 64);
    legs.lineTo(63, 52);
    legs.lineTo(51, 46);
    Stroke(p, legs, Ink::Line, 7);
    Stroke(p, legs, Ink::Red, 5);
    // The figure is upside down, so the wide hem is on top at y 64 and the narrow shoulders are
    // below at 98, where the head then begins.
    Shape(p, Polygon({{38, 64}, {60, 64}, {56, 98}, {42, 98}}), Ink::Indigo);
    QPainterPath arms;
    arms.moveTo(42, 70);
    arms.lineTo(38, 96);
    arms.moveTo(56, 70);
    arms.lineTo(60, 96);
    Stroke(p, arms, Ink::Line, 4);
    Stroke(p, arms, Ink::Indigo.lighter(130), 2.4);
    // The head below, in its halo.
    QRadialGradient halo(QPointF(49, 108), 14);
    halo.setColorAt(0, QColor(255, 220, 120, 240));
    halo.setColorAt(1, QColor(255, 220, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(49, 108), 14, 14);
    Shape(p, Ellipse(QPointF(49, 106), 7, 8), Ink::Skin, 1.0);
}

void Death(QPainter& p) {
    Background(p, Sky::Dusk);
    // The sun rising between two towers.
    QPainterPath sun;
    // The whole disc is drawn, reaching from y 92 to 124; the ground painted later covers
    // everything from 112 down, and that makes the sun look half risen.
    sun.addEllipse(QPointF(49, 108), 16, 16);
    Shape(p, sun, Ink::Gold, 1.0);
    for (qreal x : {16.0, 70.0}) {
        Shape(p, Rect(x, 84, 12, 30), Ink::Stone.darker(120), 1.0);
        Shape(p, Polygon({{x - 2, 84}, {x + 6, 74}, {x + 14, 84}}), Ink::Stone.darker(140), 1.0);
    }
    Shape(p, Rect(-2, 112, 102, 24), Ink::Navy.lighter(130), 1.0);
    // The scythe.
    QPainterPath handle;
    // The handle ends at (66, 18), the point where the blade's outline starts, so the two stay
    // joined.
    handle.moveTo(30, 124);
    handle.lineTo(66, 18);
    Stroke(p, handle, Ink::Line, 5);
    Stroke(p, handle, Ink::Brown, 3);
    QPainterPath blade;
    blade.moveTo(66, 18);
    blade.cubicTo(50, 10, 28, 16, 16, 30);
    blade.cubicTo(32, 24, 50, 24, 63, 28);
    blade.closeSubpath();
    Shape(p, blade, Ink::Ivory);
    // The skull.
    const QPointF s(60, 76);
    QPainterPath skull;
    skull.addEllipse(s, 14, 13);
    // The jaw overlaps the lower part of the round skull, and simplified() then removes the line
    // between them.
    skull.addRect(QRectF(s.x() - 8, s.y() + 6, 16, 11));
    Shape(p, skull.simplified(), Ink::Ivory);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Line);
    p.drawEllipse(s + QPointF(-5.5, 0), 4, 4.4);
    p.drawEllipse(s + QPointF(5.5, 0), 4, 4.4);
    p.drawPath(Polygon({s + QPointF(0, 5), s + QPointF(-2.2, 9), s + QPointF(2.2, 9)}));
    QPainterPath teeth;
    // Five strokes, 3 pixels apart, stay within the jaw's half width of 8 and end on its lower
    // edge, 17 below s.
    for (int i = -2; i <= 2; ++i) {
        teeth.moveTo(s + QPointF(i * 3, 12));
        teeth.lineTo(s + QPointF(i * 3, 17));
    }
    Stroke(p, teeth, Ink::Line, 1);
}

void Temperance(QPainter& p) {
    Background(p, Sky::Day);
    Shape(p, Polygon({{-2, 104}, {26, 80}, {46, 100}, {70, 74}, {100, 100}, {100, 136}, {-2, 136}}), Ink::Green, 1.0);
    // The water goes over the feet of the hills and gives them a straight shore at y 118.
    Shape(p, Rect(-2, 118, 102, 18), Ink::Water, 1.0);
    DrawMotif(p, QPointF(72, 70), 16, Motif::Sun, Ink::Gold);
    // The wings behind.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(49, 60);
        // side mirrors each x offset about 49, so one set of numbers shapes both wings.
        wing.cubicTo(49 + side * 30, 8, 49 + side * 48, 24, 49 + side * 44, 44);
        wing.cubicTo(49 + side * 36, 50, 49 + side * 30, 58, 49 + side * 10, 72);
        wing.closeSubpath();
        Shape(p, wing, Ink::Ivory);
    }
    // The two cups and the water that flows between them.
    QPainterPath stream;
    // The stream is painted before the cups. It ends at y 90, where the lower cup, with its rim at
    // about 90.4, covers the round end.
    stream.moveTo(32, 52);
    stream.cubicTo(44, 56, 56, 76, 64, 90);
    Stroke(p, stream, Ink::Line, 5.6);
    Stroke(p, stream, QColor(0xa8, 0xd4, 0xf2), 3.6);
    p.save();
    // The origin moves to the cup before the turn; in the reverse order the offset itself would be
    // rotated and the cup would land elsewhere. restore then leaves the second cup upright.
    p.translate(28, 50);
    p.rotate(-30);
    Cup(p, QPointF(0, 0), 16);
    p.restore();
    Cup(p, QPointF(66, 100), 16);
    // The triangle in the square on the robe.
    Shape(p, Rect(43, 30, 12, 12), Ink::Ivory, 1.0);
    Shape(p, Polygon({{49, 32}, {54, 40}, {44, 40}}), Ink::Gold, 0.8);
}

void Devil(QPainter& p) {
    Background(p, Sky::Ember);
    // The horns and the reversed star.
    for (int side : {-1, 1}) {
        QPainterPath horn;
        horn.moveTo(49 + side * 8, 44);
        horn.cubicTo(49 + side * 30, 40, 49 + side * 36, 22, 49 + side * 30, 8);
        horn.cubicTo(49 + side * 26, 22, 49 + side * 20, 32, 49 + side * 4, 34);
        horn.closeSubpath();
        Shape(p, horn, Ink::Ivory);
    }
    QPainterPath pentagram;
    const QPointF c(49, 56);
    for (int i = 0; i <= 5; ++i) {
        // Steps of 144 degrees join every second corner of a pentagon, which draws the star in one
        // line. It starts at 90 degrees, downwards on screen, so one point faces down; the sixth
        // point is two full turns on and closes it.
        const qreal a = M_PI / 2 + i * 4 * M_PI / 5;
        const QPointF pt = c + QPointF(qCos(a), qSin(a)) * 20;
        if (i == 0)
            pentagram.moveTo(pt);
        else
            pentagram.lineTo(pt);
    }
    Stroke(p, Ellipse(c, 22, 22), Ink::Gold, 1.6);
    Stroke(p, pentagram, Ink::Gold, 2);
    // The pedestal and the chains.
    Shape(p, Rect(30, 96, 38, 32), Ink::Stone.darker(140));
    QPainterPath chains;
    for (int side : {-1, 1}) {
        for (int i = 0; i < 5; ++i) {
            // The links step 6 outwards and 5 down: on the right from (61, 100) to (85, 120), on
            // the left from (37, 100) to (13, 120).
            const QPointF link(49 + side * (12 + i * 6), 100 + i * 5);
            chains.addEllipse(link, 3.2, 2.2);
        }
    }
    // The links are only stroked, never filled, and so stay open rings.
    Stroke(p, chains, Ink::Gold, 1.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0x60, 0x30));
    for (QPointF f : {QPointF(12, 118), QPointF(86, 118)}) p.drawPath(StarPath(f, 8, 5, 0.5));
}

void Tower(QPainter& p) {
    Background(p, Sky::Night);
    Shape(p, Polygon({{-2, 136}, {20, 112}, {36, 104}, {62, 104}, {78, 112}, {100, 136}}), Ink::Stone.darker(150), 1.0);
    // The tower, its crown thrown off.
    Shape(p, Polygon({{34, 106}, {64, 106}, {60, 38}, {38, 38}}), Ink::Stone);
    Shape(p, Rect(34, 30, 30, 9), Ink::Stone.lighter(110));
    for (qreal y : {54.0, 76.0}) {
        Shape(p, Rect(45, y, 8, 11), QColor(0xf0, 0x8a, 0x2a), 1.0);
    }
    // The crown is described around its own origin, then moved beside the tower and tilted 35
    // degrees clockwise.
    p.save();
    p.translate(78, 50);
    p.rotate(35);
    Shape(p, Polygon({{-10, 6}, {-10, -4}, {-5, 1}, {0, -8}, {5, 1}, {10, -4}, {10, 6}}), Ink::Gold, 1.0);
    p.restore();
    // The flames and the lightning.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0x5a, 0x2a));
    for (QPointF f : {QPointF(36, 28), QPointF(49, 24), QPointF(62, 28)}) p.drawPath(StarPath(f, 6, 5, 0.4));
    // The zigzag ends at (56, 40), at the top of the walls, and is painted after the flames so
    // that it stays in front.
    QPainterPath bolt = Polygon({{92, 2}, {70, 20}, {79, 22}, {56, 40}, {71, 25}, {62, 23}, {80, 4}});
    Shape(p, bolt, Ink::Gold, 1.0);
    // Only the brush changes here. The pen is still the outline that Shape set for the bolt, so
    // these sparks have a dark edge while the flames have none.
    p.setBrush(Ink::PaleGold);
    for (QPointF d : {QPointF(20, 50), QPointF(14, 74), QPointF(80, 60), QPointF(86, 84), QPointF(24, 92)})
        p.drawEllipse(d, 2, 2.6);
}

void StarCard(QPainter& p) {
    Background(p, Sky::Night);
    Ground(p, 108, Ink::Green.darker(120));
    Shape(p, Ellipse(QPointF(60, 124), 40, 12), Ink::Water, 1.0);
    // The great star and the seven small ones.
    Shape(p, StarPath(QPointF(49, 34), 22, 8, 0.42), Ink::Gold);
    Shape(p, StarPath(QPointF(49, 34), 12, 8, 0.42), Ink::PaleGold, 0.8);
    for (int i = 0; i < 7; ++i) {
        // The seven angles go from 171 to 369 degrees, a little more than the upper half circle,
        // so the outer stars hang slightly lower than the arc's centre. The middle one, at (49,
        // 21), lies over the great star.
        const qreal a = M_PI * 0.95 + i * M_PI * 1.1 / 6;
        const QPointF c(49 + 38 * qCos(a), 48 + 30 * qSin(a) * 0.9);
        Shape(p, StarPath(c, 5, 8, 0.42), Ink::Ivory, 0.8);
    }
    // A pitcher pouring into the pool.
    QPainterPath pour;
    // The water starts near the tilted jug's mouth, which the turn below puts at about (47, 74),
    // and ends inside the pool, whose upper edge is at y 112. Moving or turning the jug means
    // moving this start too.
    pour.moveTo(48, 72);
    pour.cubicTo(56, 80, 58, 100, 58, 118);
    Stroke(p, pour, QColor(0xa8, 0xd4, 0xf2), 3);
    p.save();
    p.translate(38, 80);
    p.rotate(55);
    QPainterPath jug;
    jug.addEllipse(QPointF(0, 4), 8, 9);
    // The neck reaches into the round belly, so that merging the two leaves no line between them.
    jug.addRect(QRectF(-3.5, -10, 7, 8));
    Shape(p, jug.simplified(), Ink::Red.lighter(120));
    Shape(p, Rect(-5, -11, 10, 3), Ink::Gold, 1.0);
    p.restore();
}

void MoonCard(QPainter& p) {
    Background(p, Sky::Night);
    // Two towers and the path between them.
    for (qreal x : {4.0, 80.0}) {
        Shape(p, Rect(x, 70, 14, 44), Ink::Stone, 1.0);
        Shape(p, Polygon({{x - 2, 70}, {x + 7, 60}, {x + 16, 70}}), Ink::Stone.darker(130), 1.0);
        Shape(p, Rect(x + 5, 80, 4, 6), Ink::Navy, 0.6);
    }
    // The water starts at y 112 and hides the towers' feet, which end at 114.
    Shape(p, Rect(-2, 112, 102, 24), Ink::Water, 1.0);
    QPainterPath path;
    // The path is 18 pixels wide at the water and only 2 at its far end, which gives the scene its
    // depth.
    path.moveTo(40, 112);
    path.cubicTo(56, 98, 42, 86, 49, 74);
    path.lineTo(51, 74);
    path.cubicTo(46, 86, 62, 100, 58, 112);
    path.closeSubpath();
    Shape(p, path, QColor(0xc8, 0xb0, 0x80), 0.8);
    // The moon with its face and rays.
    const QPointF c(49, 36);
    QPainterPath rays;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        rays.moveTo(c + QPointF(qCos(a), qSin(a)) * 24);
        // Even rays end at 31 and odd ones at 28. All start at 24, leaving a gap of 3 around the
        // disc of radius 21.
        rays.lineTo(c + QPointF(qCos(a), qSin(a)) * (i % 2 ? 28 : 31));
    }
    Stroke(p, rays, Ink::Gold, 1.6);
    Shape(p, Ellipse(c, 21, 21), Ink::PaleGold);
    // Cutting out a smaller disc shifted up and to the right leaves a crescent that is thickest at
    // the lower left. The face is drawn afterwards on the pale part to the right.
    QPainterPath crescent = Ellipse(c, 21, 21).subtracted(Ellipse(c + QPointF(8, -3), 18, 18));
    Shape(p, crescent, Ink::Gold, 0.8);
    QPainterPath face;
    face.moveTo(c + QPointF(3, -4));
    face.quadTo(c + QPointF(7, -7), c + QPointF(11, -4));
    face.moveTo(c + QPointF(6, 8));
    face.quadTo(c + QPointF(9, 10), c + QPointF(12, 7));
    Stroke(p, face, Ink::Line, 1.2);
    // The crayfish coming out of the pool.
    Shape(p, Ellipse(QPointF(49, 124), 5, 7), Ink::Red, 1.0);
    QPainterPath claws;
    claws.moveTo(45, 120);
    // Both claws end at y 114, just under the water's edge at 112.
    claws.lineTo(40, 114);
    claws.moveTo(53, 120);
    claws.lineTo(58, 114);
    Stroke(p, claws, Ink::Red, 2);
}

void SunCard(QPainter& p) {
    Background(p, Sky::Day);
    // The garden wall and the sunflowers.
    Shape(p, Rect(-2, 96, 102, 40), QColor(0xd8, 0xb0, 0x80), 1.0);
    QPainterPath bricks;
    for (int row = 0; row < 4; ++row) {
        // Four rows of 10 start at y 96; the last would end at 136, and the clip cuts it at the
        // panel's edge.
        const qreal y = 96 + row * 10;
        bricks.moveTo(0, y);
        bricks.lineTo(kPanelW, y);
        // Odd rows start half a brick later, 8 of 16 pixels, so the upright joints alternate as in
        // a real wall.
        for (qreal x = (row % 2) * 8; x < kPanelW; x += 16) {
            bricks.moveTo(x, y);
            bricks.lineTo(x, y + 10);
        }
    }
    Stroke(p, bricks, QColor(0x9a, 0x6a, 0x44), 0.8);
    for (qreal x : {14.0, 84.0}) {
        QPainterPath stem;
        stem.moveTo(x, 100);
        stem.lineTo(x, 84);
        Stroke(p, stem, Ink::Green, 2);
        DrawMotif(p, QPointF(x, 80), 14, Motif::Flower, QColor(0xf2, 0xb8, 0x20));
    }
    // The sun: straight and waving rays around a face.
    const QPointF c(49, 48);
    QPainterPath rays;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const QPointF dir(qCos(a), qSin(a));
        if (i % 2 == 0) {
            rays.moveTo(c + dir * 24);
            rays.lineTo(c + dir * 40);
        } else {
            // side is dir turned by a quarter. The control points lie 4 pixels to either side of
            // the ray, and that bends it into an S.
            const QPointF side(-dir.y(), dir.x());
            rays.moveTo(c + dir * 24);
            rays.cubicTo(c + dir * 29 + side * 4, c + dir * 33 - side * 4, c + dir * 37);
        }
    }
    Stroke(p, rays, Ink::Line, 4);
    Stroke(p, rays, Ink::Gold, 2.4);
    QRadialGradient g(c, 24);
    g.setColorAt(0, QColor(0xff, 0xe6, 0x80));
    g.setColorAt(1, Ink::Gold);
    // The disc of radius 23 is painted over the rays, whose round ends reach inwards from 24, and
    // gives them a clean edge. Its colour is nearly full gold at the rim, because the gradient
    // ends at 24.
    Shape(p, Ellipse(c, 23, 23), g);
    QPainterPath face;
    face.addEllipse(c + QPointF(-8, -4), 2, 2.4);
    face.addEllipse(c + QPointF(8, -4), 2, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Line);
    p.drawPath(face);
    QPainterPath smile;
    smile.moveTo(c + QPointF(-8, 7));
    smile.quadTo(c + QPointF(0, 14), c + QPointF(8, 7));
    Stroke(p, smile, Ink::Line, 1.6);
}

void Judgement(QPainter& p) {
    Background(p, Sky::Day);
    Shape(p, Rect(-2, 112, 102, 24), Ink::Water.darker(110), 1.0);
    // The rising figures in their open coffins.
    for (qreal x : {20.0, 49.0, 78.0}) {
        Shape(p, Rect(x - 11, 108, 22, 10), Ink::Brown, 1.0);
        // The feet are 2 pixels below the coffin's upper edge, and the figure is painted over it.
        // The exact comparison with 49.0 holds because x comes straight from the same literal in
        // the list.
        Figure(p, QPointF(x, 110), 26, x == 49.0 ? Ink::Skin.darker(110) : Ink::Stone.lighter(120));
    }
    // The clouds and the trumpet with its banner.
    Clouds(p, QPointF(40, 22), 16);
    // Painted after the cloud, so the mouthpiece lies in front of it and the trumpet seems to come
    // out of it.
    QPainterPath horn = Polygon({{50, 28}, {84, 70}, {78, 76}, {48, 34}});
    Shape(p, horn, Ink::Gold);
    Shape(p, Ellipse(QPointF(82, 74), 7, 4), Ink::Gold);
    QPainterPath banner = Polygon({{58, 42}, {76, 30}, {86, 48}, {68, 60}});
    Shape(p, banner, Ink::Ivory, 1.0);
    QPainterPath cross;
    cross.moveTo(72, 36);
    cross.lineTo(72, 54);
    cross.moveTo(64, 45);
    cross.lineTo(80, 45);
    Stroke(p, cross, Ink::Red, 2.4);
}

void World(QPainter& p) {
    Background(p, Sky::Dusk);
    // The laurel wreath with its ribbons.
    const QPointF c(49, 67);
    Stroke(p, Ellipse(c, 26, 40), Ink::Green.darker(120), 5);
    // Pen and brush are set once for all leaves: the loop calls drawEllipse directly, and its save
    // and restore only bring the position and turn back.
    p.setPen(Outline(0.8));
    p.setBrush(Ink::Green.lighter(120));
    for (int i = 0; i < 24; ++i) {
        const qreal a = i * 2 * M_PI / 24;
        // The leaves follow the same 26 by 40 ellipse as the green ring under them, one for every
        // 15 degrees.
        const QPointF at = c + QPointF(26 * qCos(a), 40 * qSin(a));
        p.save();
        p.translate(at);
        // rotate takes degrees, hence the conversion. Adding 90 lays a leaf roughly along the ring
        // and the further 30 tilts it outwards; the first leaf, at angle 0, is turned by 120.
        p.rotate(qRadiansToDegrees(a) + 90 + 30);
        p.drawEllipse(QPointF(0, 0), 5, 2.4);
        p.restore();
    }
    // The heights are the ring's top and bottom, 67 minus and plus 40. The corners are listed
    // crosswise on purpose, so the outline crosses itself at x 49 and forms a bow of two
    // triangles.
    for (qreal y : {27.0, 107.0})
        Shape(p, Polygon({{42, y - 4}, {56, y + 4}, {56, y - 4}, {42, y + 4}}), Ink::Red, 1.0);
    // The dancer inside.
    Shape(p, Ellipse(c + QPointF(0, -22), 5, 5.5), Ink::Skin, 1.0);
    QPainterPath scarf;
    scarf.moveTo(c + QPointF(-4, -14));
    scarf.cubicTo(c + QPointF(-18, 0), c + QPointF(12, 8), c + QPointF(-2, 24));
    scarf.lineTo(c + QPointF(6, 24));
    scarf.cubicTo(c + QPointF(18, 6), c + QPointF(-6, -2), c + QPointF(6, -14));
    scarf.closeSubpath();
    Shape(p, scarf, Ink::Purple.lighter(130));
    QPainterPath limbs;
    // Arms and legs are painted after the scarf, so they lie over its edges.
    limbs.moveTo(c + QPointF(-4, -12));
    limbs.lineTo(c + QPointF(-14, -2));
    limbs.moveTo(c + QPointF(4, -12));
    limbs.lineTo(c + QPointF(14, -4));
    limbs.moveTo(c + QPointF(0, 22));
    limbs.lineTo(c + QPointF(-2, 34));
    limbs.moveTo(c + QPointF(2, 22));
    limbs.lineTo(c + QPointF(10, 28));
    Stroke(p, limbs, Ink::Line, 2.6);
    Stroke(p, limbs, Ink::Skin, 1.4);
    // The four living creatures in the corners.
    for (QPointF corner : {QPointF(10, 12), QPointF(88, 12), QPointF(10, 122), QPointF(88, 122)})
        Shape(p, StarPath(corner, 7, 4, 0.5), Ink::Gold, 0.8);
}

void Fool(QPainter& p) {
    Background(p, Sky::Dawn);
    DrawMotif(p, QPointF(78, 20), 26, Motif::Sun, Ink::Gold);
    // Far mountains with snow on their peaks.
    Shape(p, Polygon({{-2, 96}, {22, 52}, {40, 74}, {60, 36}, {100, 90}, {100, 104}, {-2, 104}}),
          QColor(0x8a, 0x9c, 0xc0), 1.0);
    // Each snow cap repeats the peak's own corner from the mountain outline above, so the tips
    // stay in line only if both are changed.
    Shape(p, Polygon({{22, 52}, {28, 62}, {16, 62}}), Ink::Ivory, 0.8);
    Shape(p, Polygon({{60, 36}, {68, 48}, {52, 48}}), Ink::Ivory, 0.8);
    // The rock ends between x 66 and 74, which leaves open air to the right of the traveller at x
    // 40.
    Shape(p, Polygon({{-2, 100}, {66, 104}, {74, 136}, {-2, 136}}), Ink::Stone, 1.0);
    // The traveller stepping towards the edge, his bundle on a staff.
    const QPointF feet(40, 100);
    // The body and what he wears and carries are offsets from feet, so that point alone moves him;
    // the dog has its own anchor.
    Shape(p, Polygon({feet + QPointF(-10, 0), feet + QPointF(10, 0), feet + QPointF(6, -34), feet + QPointF(-6, -34)}),
          QColor(0x3a, 0x7a, 0xb8));
    QPainterPath belt;
    belt.moveTo(feet + QPointF(-8, -18));
    belt.lineTo(feet + QPointF(8, -18));
    Stroke(p, belt, Ink::Gold, 2);
    Shape(p, Ellipse(feet + QPointF(0, -41), 6, 6.5), Ink::Skin, 1.0);
    Shape(p, Polygon({feet + QPointF(-7, -45), feet + QPointF(8, -47), feet + QPointF(14, -40)}), Ink::Red, 1.0);
    QPainterPath staff;
    staff.moveTo(feet + QPointF(-4, -28));
    // The staff ends 2 pixels short of the bundle's centre each way, and the bundle is painted
    // over that end.
    staff.lineTo(feet + QPointF(-22, -58));
    Stroke(p, staff, Ink::Line, 3);
    Stroke(p, staff, Ink::Brown, 1.8);
    Shape(p, Ellipse(feet + QPointF(-24, -60), 6, 5), Ink::Red.lighter(110), 1.0);
    // The white rose in his other hand and the little dog at his heels.
    QPainterPath arm;
    arm.moveTo(feet + QPointF(5, -28));
    arm.lineTo(feet + QPointF(16, -24));
    Stroke(p, arm, Ink::Line, 1.6);
    DrawMotif(p, feet + QPointF(18, -26), 9, Motif::Flower, Ink::Ivory);
    const QPointF dog(20, 98);
    Shape(p, Ellipse(dog, 7, 4), Ink::Ivory, 1.0);
    Shape(p, Ellipse(dog + QPointF(7, -5), 3.6, 3.2), Ink::Ivory, 1.0);
    QPainterPath dogLegs;
    dogLegs.moveTo(dog + QPointF(-4, 3));
    dogLegs.lineTo(dog + QPointF(-6, 8));
    dogLegs.moveTo(dog + QPointF(4, 3));
    dogLegs.lineTo(dog + QPointF(6, 8));
    Stroke(p, dogLegs, Ink::Line, 1.2);
}

using Scene = void (*)(QPainter&);
// The order has to match Arcana(), since DrawFace uses one index for both; the Fool therefore
// stands last, not at zero. Too many names would not compile, but too few would leave null
// pointers at the end that DrawFace would call.
constexpr std::array<Scene, kArcanaCount> kScenes{
    Magician,  HighPriestess, Empress,    Emperor, Pope,  Lovers,   Chariot,  Justice, Hermit,    Wheel, Strength,
    HangedMan, Death,         Temperance, Devil,   Tower, StarCard, MoonCard, SunCard, Judgement, World, Fool};

// --- the card -----------------------------------------------------------------------------

QImage DrawFace(int arcanum) {
    // Arcana are counted from 1, so 1 is the Magician. The number is not checked here; the caller
    // has to pass one within 1 to kArcanaCount.
    const Arcanum& a = Arcana()[arcanum - 1];
    QImage image(kFaceSize, QImage::Format_RGB888);
    // A new QImage holds undefined pixels, so it is filled before anything is painted.
    image.fill(Ink::Stock);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF card(0, 0, kFaceSize.width(), kFaceSize.height());
    // Card stock with a night-blue edge and a gold inner frame.
    p.setPen(QPen(Ink::Navy, 3));
    p.setBrush(Ink::Stock);
    // A pen is centred on its line, so the inset of 1.5 puts the 3 pixel edge exactly inside the
    // image.
    p.drawRect(card.adjusted(1.5, 1.5, -1.5, -1.5));
    p.setPen(QPen(Ink::Gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(card.adjusted(5.5, 5.5, -5.5, -5.5));

    // The numeral in its cartouche.
    const QRectF numeral(29, 9, 60, 19);
    p.setPen(QPen(Ink::Navy, 1));
    p.setBrush(Ink::Ivory);
    p.drawRoundedRect(numeral, 9, 9);
    FitText(p, numeral, QString::fromUtf16(a.roman), PixelFont(16, true, Face::Myeongjo), Ink::Navy);
    StarShape(p, QPointF(18, 18.5), 4, Ink::Gold);
    StarShape(p, QPointF(100, 18.5), 4, Ink::Gold);

    // The picture.
    p.save();
    p.translate(kPanel.topLeft());
    // Set after the translation, so the clip is in panel coordinates. Scenes rely on it: many draw
    // from -2 to 100 or down to 136.
    p.setClipRect(QRectF(0, 0, kPanelW, kPanelH));
    kScenes[arcanum - 1](p);
    // Drops the clip as well as the offset; the navy frame below lies 1 pixel outside the panel
    // and would otherwise be cut off.
    p.restore();
    p.setPen(QPen(Ink::Navy, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kPanel.adjusted(-1, -1, 1, 1));
    p.setPen(QPen(Ink::Gold, 1));
    p.drawRect(kPanel.adjusted(1.5, 1.5, -1.5, -1.5));

    // The name: one line when it fits at full size, otherwise on two lines.
    const QRectF nameBox(10, 170, 98, 30);
    p.setPen(QPen(Ink::Navy, 1));
    p.setBrush(Ink::Ivory);
    p.drawRect(nameBox);
    const QString name = QString::fromUtf16(a.name);
    const QFont full = PixelFont(17, true);
    // The limit is 98 - 6 = 92 pixels, the width left by the margins of 3. A name without a space
    // cannot be split and goes to FitText on one line whatever its width.
    if (QFontMetricsF(full).horizontalAdvance(name) <= nameBox.width() - 6 || !name.contains(u' ')) {
        FitText(p, nameBox.adjusted(3, 0, -3, 0), name, full, Ink::Line);
    } else {
        // Only the first space splits the name; any later words stay together on the second line.
        const qsizetype space = name.indexOf(u' ');
        // The two lines are 14 high each and fill the 30 pixel box from 1 to 29.
        FitText(p, QRectF(nameBox.left() + 3, nameBox.top() + 1, nameBox.width() - 6, 14), name.left(space),
                PixelFont(13, true), Ink::Line);
        FitText(p, QRectF(nameBox.left() + 3, nameBox.top() + 15, nameBox.width() - 6, 14), name.mid(space + 1),
                PixelFont(13, true), Ink::Line);
    }
    return image;
}

// The back: drawn in seven colours only, so it keeps its palette exactly.
QImage DrawBack() {
    // Each colour used below has to be in this list, because the finished image is reduced to it
    // at the end.
    const std::array<QColor, kBackColours> palette{Ink::Navy,  Ink::Indigo, Ink::Gold, Ink::PaleGold,
                                                   Ink::Ivory, Ink::Purple, Ink::Line};
    // Painted in 32 bits first, since QPainter cannot draw on an indexed image.
    QImage image(kBackSize, QImage::Format_RGB32);
    image.fill(Ink::Ivory);
    QPainter p(&image);
    // Smoothed edges would mix neighbouring colours into shades that the palette lacks.
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = kBackSize.width(), h = kBackSize.height();
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Line);
    p.drawRect(0, 0, w, h);
    p.setBrush(Ink::Ivory);
    p.drawRect(1, 1, w - 2, h - 2);
    p.setBrush(Ink::Navy);
    p.drawRect(4, 4, w - 8, h - 8);
    // A lattice of diamonds over the night field.
    p.setPen(QPen(Ink::Indigo, 1));
    // Each step draws one falling and one rising diagonal. Starting at -h brings in the lines that
    // enter through the left side; without them that side of the lattice would stay bare.
    for (int d = -h; d < w + h; d += 8) {
        p.drawLine(d, 4, d + (h - 8), h - 4);
        p.drawLine(d, h - 4, d + (h - 8), 4);
    }
    p.setPen(QPen(Ink::Gold, 1));
    p.setBrush(Qt::NoBrush);
    // With a 1 pixel pen the far lines fall on w - 7 and h - 7, which leaves 6 pixels outside the
    // frame on all four sides.
    p.drawRect(6, 6, w - 13, h - 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Ivory);
    // The diagonals run past the field at the left and right, so the ivory margin is painted again
    // over them. That also wipes out the dark outer line, which is why it is redrawn next.
    p.drawRect(0, 0, w, 4);
    p.drawRect(0, h - 4, w, 4);
    p.drawRect(0, 0, 4, h);
    p.drawRect(w - 4, 0, 4, h);
    p.setPen(QPen(Ink::Line, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    // The medallion: a gold ring with the star of eight points and a crescent.
    const QPointF c((w - 1) / 2.0, (h - 1) / 2.0);
    p.setPen(QPen(Ink::Line, 1));
    p.setBrush(Ink::Purple);
    p.drawEllipse(c, 20, 20);
    p.setPen(QPen(Ink::Gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Gold);
    p.drawPath(StarPath(c, 13, 8, 0.45));
    p.setBrush(Ink::PaleGold);
    p.drawPath(StarPath(c, 6, 8, 0.5));
    // Small stars in the corners of the field.
    p.setBrush(Ink::PaleGold);
    // The far stars mirror the near ones within the pixel range: 13 from the left matches w - 1 -
    // 13 = w - 14.
    for (QPointF s : {QPointF(13, 14), QPointF(w - 14, 14), QPointF(13, h - 15), QPointF(w - 14, h - 15)})
        p.drawPath(StarPath(s, 4.5, 4, 0.4));
    p.end();
    QList<QRgb> table;
    for (const QColor& colour : palette) table.append(colour.rgb());
    // The table keeps the palette's order, so index 0 is navy. Both flags keep the conversion from
    // scattering pixels of other colours.
    return image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace

// Returns a reference into the cache, which stays valid because a filled slot is not replaced.
// Pictures are drawn on first request only.
const QImage& CardPicture(int n) {
    // The extra slot makes kCardBackPicture itself the last valid index.
    static std::array<QImage, kCardBackPicture + 1> cache;
    static const QImage none;
    if (n == kCardBackPicture) {
        if (cache[n].isNull()) cache[n] = DrawBack();
        return cache[n];
    }
    // An unknown number gets a null image, so callers can test isNull(). The check also comes
    // before the array is indexed.
    if (!IsCardNumber(n)) return none;
    if (cache[n].isNull()) {
        // For a reversed card the nested call below draws and stores the upright picture on the
        // way, so both share one drawing. The recursion ends because face.arcanum has to name an
        // upright card.
        const CardFace face = FaceOf(n);
        // A reversed card is the upright picture turned through 180 degrees.
        cache[n] = face.reversed ? CardPicture(face.arcanum).mirrored(true, true) : DrawFace(face.arcanum);
    }
    return cache[n];
}

}  // namespace gaon::tarot
