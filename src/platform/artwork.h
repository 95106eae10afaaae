#pragma once
// The one drawing style of every window: an ivory page under a night-sky title band, cards
// in the colour of each family of readings, gold lines and stars. The designer pictures of
// the windows are drawn with these pieces, so every clickable entry shows its text at the
// place of its hot-spot.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>

namespace gaon::Art {

namespace Color {
inline const QColor Navy{0x1b, 0x22, 0x4f};
inline const QColor Indigo{0x2e, 0x3a, 0x86};
inline const QColor Gold{0xe3, 0xb9, 0x4f};
inline const QColor PaleGold{0xf6, 0xe3, 0xa8};
inline const QColor Paper{0xfb, 0xf6, 0xec};
inline const QColor Ink{0x2b, 0x25, 0x3a};
inline const QColor SoftInk{0x6a, 0x60, 0x78};
inline const QColor Line{0xd9, 0xc9, 0xa6};
// Families of readings.
inline const QColor Tradition{0x9c, 0x2f, 0x3b};
inline const QColor Saju{0x2f, 0x3f, 0x95};
inline const QColor Today{0xc8, 0x6a, 0x22};
inline const QColor Couple{0xc7, 0x46, 0x6e};
inline const QColor Adult{0x8e, 0x25, 0x58};
inline const QColor Tarot{0x5a, 0x3d, 0xa0};
inline const QColor Names{0x1d, 0x7a, 0x6b};
inline const QColor Fusion{0xd0, 0x8a, 0x1e};
inline const QColor Lotto{0x2f, 0x8f, 0x4e};
inline const QColor Princess{0xe0, 0x6f, 0x9f};
inline const QColor Prince{0x2f, 0x86, 0xc4};
inline const QColor Tools{0x3b, 0x5b, 0x7a};
inline const QColor TalismanInk{0xbe, 0x1e, 0x22};
}  // namespace Color

enum class Face { Gothic, Myeongjo, Round };

// A Korean font: the family the windows are designed in first (굴림, NanumMyeongjo or
// NanumSquareRound by face), then the fonts this desktop has. Bold is the face's own bold,
// never one the font system makes up by thickening the outlines.
QFont Font(double pointSize, bool bold = false, Face face = Face::Gothic);
// The same font sized in pixels (artwork is measured in pixels).
QFont PixelFont(int pixels, bool bold = false, Face face = Face::Gothic);

enum class Motif { Star, Moon, Sun, Heart, Cards, Brush, Clover, Taeguk, Person, Book, Crown, Dice, Flower, Horse };

// Contrast ratio of two colours (1 to 21); text needs at least kTextContrast on its ground.
double Contrast(const QColor& a, const QColor& b);
inline constexpr double kTextContrast = 4.5;
// The colour a card of `base` is drawn in: the family colour, darkened where white text on
// the card's lightest part would not reach kTextContrast.
QColor CardBase(const QColor& base);
// `preferred` when it reads on a card of `base`, else white (which always does).
QColor TextOnCard(const QColor& base, const QColor& preferred);

// Paints artwork so that no decoration lands on text or on a picture. A first pass records
// where text and pictures go, whatever draws them (FitText, a heading, a panel's own drawText;
// an image, a card, an Icon); the second paints, and the decorations (Stars, StarShape,
// DrawMotif) keep clear of the recorded places and of `keepClear`: places, in the painter's
// coordinates, where something lying over the artwork shows text or a picture (labels,
// controls, pictures). Returns the recorded places of text, in the coordinates of the
// painter's device. Every window picture and generated picture is painted through it.
QList<QRectF> PaintKeepingTextClear(QPainter& p, const std::function<void(QPainter&)>& paint,
                                    const QList<QRectF>& keepClear = {});

// What a painting shows, as the first pass records it, in the coordinates of the device.
struct TextRun {
    QRectF place;
    QFont font;
    QString text;
};
struct Content {
    QList<TextRun> text;
    QList<QRectF> pictures;  // every image or pixmap drawn, icons among them
    // The places of both.
    QList<QRectF> Places() const;
};
// What `paint` would show on a device like `like` under `transform`, drawing nothing.
Content Record(const QPaintDevice* like, const QTransform& transform, const std::function<void(QPainter&)>& paint);
// Whether decorations are drawn at all (on unless switched off). Checks of the rule above
// compare a picture with and without them.
void SetDecorationsShown(bool shown);

void Paper(QPainter& p, const QRectF& r);
void NightBand(QPainter& p, const QRectF& r, int seed = 1);
void Stars(QPainter& p, const QRectF& r, int count, int seed, const QColor& color);
void StarShape(QPainter& p, const QPointF& centre, qreal radius, const QColor& color);
void DrawMotif(QPainter& p, const QPointF& centre, qreal size, Motif motif, const QColor& color);
// A motif that is content rather than decoration, an icon that tells what something is: drawn
// whatever the decorations do, as a picture, so that decorations keep clear of it.
void Icon(QPainter& p, const QPointF& centre, qreal size, Motif motif, const QColor& color);

// A raised card in a family colour, with a soft shadow and a gold edge.
void Card(QPainter& p, const QRectF& r, const QColor& base, qreal radius = 10);
// A banner: a card with a large title, an optional subtitle and a motif.
void Banner(QPainter& p, const QRectF& r, const QColor& base, const QString& title,
            const QString& subtitle = {}, Motif motif = Motif::Star);
// A framed box on the page with an optional heading tab.
void FramedBox(QPainter& p, const QRectF& r, const QString& heading = {}, const QColor& accent = Color::Gold);
// Text fitted into a rectangle: the font shrinks until the text fits on one line. Returns
// the place the text took.
QRectF FitText(QPainter& p, const QRectF& r, const QString& text, QFont font, const QColor& color,
             int flags = Qt::AlignCenter);
// An entry of a list of text links: a small star and the text.
void LinkEntry(QPainter& p, const QRectF& r, const QString& text, const QColor& color = Color::Ink);
// The smallest caption a drawn button carries, read at a glance beside the window's text.
inline constexpr int kReadableCaption = 13;
// The pixel size of a drawn button's caption: its share of the button's height, smaller only
// as far as the text needs to fit, and never below kReadableCaption.
int CaptionPixels(const QRectF& r, const QString& text);
// A drawn push button under a transparent click area, its caption in `captionPixels` (0: the
// CaptionPixels of this button alone).
void PillButton(QPainter& p, const QRectF& r, const QString& text, const QColor& base, int captionPixels = 0);
// A talisman: a slip of yellow paper in a red double frame with brush marks; `seed` varies
// the marks.
void TalismanSlip(QPainter& p, const QRectF& r, int seed = 0);
// The product's word mark.
void Logo(QPainter& p, const QRectF& r, bool light = true);
// The program's icon: a gold star and crescent on the night sky, with a gold edge.
QImage ProgramIconImage(int size);
// The icon every window carries, at the sizes desktops ask for.
const QIcon& ProgramIcon();
// The common background of a reading window: page, title band with the word mark.
void WindowBackground(QPainter& p, const QRectF& r, qreal bandHeight);

}  // namespace gaon::Art
