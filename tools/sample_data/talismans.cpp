// The talisman gallery's sample data: for each of the eleven categories its title picture,
// and for each of its talismans a small picture, a picture of its text and the large
// talisman itself. Every talisman is drawn in vermilion brush strokes on yellow paper, the
// way talismans are written by hand, and no two are alike.
#include "platform/artwork.h"
#include "sample_data.h"
#include "talismans/talisman_rules.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtMath>

namespace {

using gaon::talismans::TalismanCategory;

struct Talisman {
    const char16_t* name;
    const char16_t* wish;
};

// The talismans of a category, by its code; the characters its talismans are written with.
struct CategoryArt {
    int code;
    const char16_t* glyphs;  // the characters stacked in the middle of its talismans
    Talisman talismans[9];
};

const CategoryArt kCategories[] = {
    {1,
     u"大吉福壽成願通亨",
     {{u"만사대길부", u"하는 일마다 막힘없이 크게 길하도록"},
      {u"소원성취부", u"간절히 바라는 소원이 이루어지도록"},
      {u"만사형통부", u"모든 일이 뜻대로 술술 풀리도록"},
      {u"재수대통부", u"막혔던 운이 크게 트이도록"},
      {u"행운초래부", u"뜻밖의 행운을 불러들이도록"},
      {u"길상여의부", u"상서로운 기운이 늘 함께하도록"}}},
    {2,
     u"財金勝得貴利寶運",
     {{u"복권당첨부", u"복권과 추첨에 큰 운이 따르도록"},
      {u"횡재부", u"생각지 못한 재물이 들어오도록"},
      {u"경마필승부", u"고른 말이 앞서 달리도록"},
      {u"화투대길부", u"놀이판에서 패가 잘 붙도록"},
      {u"카드승운부", u"승부의 흐름을 내 편으로"},
      {u"게임필승부", u"겨루는 놀이마다 이기도록"},
      {u"일확천금부", u"큰 재물이 한 번에 들어오도록"}}},
    {3,
     u"壽康命陽精氣長安",
     {{u"무병장수부", u"병 없이 오래오래 살도록"},
      {u"건강회복부", u"앓던 몸이 빨리 낫도록"},
      {u"양기강화부", u"기운이 넘치고 몸이 든든하도록"},
      {u"남녀화합부", u"남녀의 기운이 고루 어울리도록"},
      {u"병마퇴치부", u"몸에 붙은 병의 기운을 쫓도록"}}},
    {4,
     u"財興昌金寶市利富",
     {{u"사업번창부", u"하는 사업이 날로 번창하도록"},
      {u"재물초래부", u"재물이 스스로 찾아들도록"},
      {u"개업대길부", u"새로 여는 가게가 크게 길하도록"},
      {u"금전융통부", u"막힌 돈길이 시원하게 트이도록"},
      {u"거래성사부", u"큰 거래가 순조롭게 맺어지도록"},
      {u"손님초래부", u"가게에 손님이 끊이지 않도록"},
      {u"부귀영화부", u"부와 귀함이 함께 오도록"}}},
    {5,
     u"文學官登明聰科及",
     {{u"학업성취부", u"공부가 잘되고 성적이 오르도록"},
      {u"시험합격부", u"치르는 시험에 꼭 붙도록"},
      {u"총명부", u"머리가 맑고 기억이 또렷하도록"},
      {u"관직등용부", u"관직에 나아가 이름을 얻도록"},
      {u"취업성공부", u"바라는 일터에 자리 잡도록"},
      {u"승진부", u"일터에서 한 걸음 더 오르도록"},
      {u"문장성취부", u"글과 말이 뛰어나도록"}}},
    {6,
     u"愛緣合戀喜心和情",
     {{u"애정성취부", u"마음에 품은 사랑이 이루어지도록"},
      {u"연인화합부", u"연인과 다툼 없이 화목하도록"},
      {u"짝사랑성취부", u"남몰래 품은 마음이 전해지도록"},
      {u"인연초래부", u"좋은 인연을 만나도록"},
      {u"재회부", u"헤어진 사람과 다시 만나도록"},
      {u"이별방지부", u"사랑하는 사이가 멀어지지 않도록"},
      {u"삼각관계해소부", u"얽힌 관계가 깨끗이 풀리도록"},
      {u"매력발산부", u"사람의 눈길이 나에게 모이도록"}}},
    {7,
     u"夫婦和合琴瑟偕老",
     {{u"부부화합부", u"부부가 한마음으로 화목하도록"},
      {u"부부금슬부", u"부부의 정이 날로 깊어지도록"},
      {u"불화해소부", u"부부 사이의 다툼이 그치도록"},
      {u"외도방지부", u"배우자의 마음이 밖으로 새지 않도록"},
      {u"부부애정부", u"처음의 설렘이 되살아나도록"},
      {u"이혼방지부", u"갈라서려는 마음을 돌리도록"},
      {u"백년해로부", u"백 년을 함께 늙어 가도록"},
      {u"부부건강부", u"부부가 함께 건강하도록"}}},
    {8,
     u"家安宅平孫和孝門",
     {{u"가내평안부", u"집안이 늘 평안하도록"},
      {u"가족화목부", u"가족이 서로 아끼며 화목하도록"},
      {u"자손번창부", u"자손이 번성하고 잘되도록"},
      {u"부모효도부", u"자식이 부모를 잘 모시도록"},
      {u"고부화합부", u"고부 사이가 부드럽도록"},
      {u"이사길상부", u"새 집에 복이 들도록"},
      {u"집안수호부", u"집을 나쁜 기운에서 지키도록"},
      {u"가택안녕부", u"집과 땅의 기운이 편안하도록"}}},
    {9,
     u"鬼雷火神將退災殺",
     {{u"삼재소멸부", u"들고 나는 삼재를 막아 주도록"},
      {u"악귀퇴치부", u"사람을 괴롭히는 악귀를 쫓도록"},
      {u"재앙소멸부", u"닥쳐올 재앙을 미리 막도록"},
      {u"관재구설부", u"송사와 구설을 물리치도록"},
      {u"화재예방부", u"집과 가게를 불에서 지키도록"},
      {u"수재예방부", u"물난리의 해를 입지 않도록"},
      {u"악몽퇴치부", u"밤마다 편안히 잠들도록"},
      {u"도난방지부", u"도둑과 손재를 막아 주도록"},
      {u"살풀이부", u"쌓인 나쁜 기운을 풀어 주도록"}}},
    {10,
     u"産子孕安母胎男女",
     {{u"임신기원부", u"기다리던 아기가 찾아오도록"},
      {u"순산부", u"아기가 순하게 태어나도록"},
      {u"득남부", u"아들을 얻기를 바라며"},
      {u"득녀부", u"딸을 얻기를 바라며"},
      {u"태아안녕부", u"배 속의 아기가 튼튼하도록"},
      {u"산모건강부", u"산모가 건강을 되찾도록"}}},
    {11,
     u"行路安車人星力勝",
     {{u"여행안전부", u"먼 길을 무사히 다녀오도록"},
      {u"교통안전부", u"길 위의 사고를 막아 주도록"},
      {u"운전무사고부", u"운전대를 잡을 때마다 무사하도록"},
      {u"인기상승부", u"무대 위에서 사랑받도록"},
      {u"운동필승부", u"경기마다 힘이 솟아 이기도록"},
      {u"원행대길부", u"떠나는 길에 좋은 일이 생기도록"}}},
};

const QColor kInk(0xc4, 0x1a, 0x16);
const QColor kPaperLight(0xf8, 0xdf, 0x78);
const QColor kPaperDeep(0xeb, 0xbd, 0x45);

QFont HanjaFont(int pixels) {
    QFont f;
    f.setFamilies({QStringLiteral("Noto Serif CJK KR"), QStringLiteral("NanumMyeongjo")});
    f.setPixelSize(pixels);
    f.setWeight(QFont::Black);
    return f;
}

// A brush stroke along a path: thin where the brush touches down and lifts, full in between.
void Brush(QPainter& p, const QPainterPath& path, qreal width, const QColor& ink = kInk) {
    const int steps = qMax(12, int(path.length() / 1.5));
    for (int k = 0; k < steps; ++k) {
        const qreal t0 = qreal(k) / steps, t1 = qreal(k + 1) / steps;
        const qreal swell = 0.35 + 0.65 * qSqrt(qSin(M_PI * (t0 + t1) / 2));
        p.setPen(QPen(ink, width * swell, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(path.pointAtPercent(t0), path.pointAtPercent(t1));
    }
}

void PaperSheet(QPainter& p, const QRectF& r, QRandomGenerator& rng) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kPaperLight);
    g.setColorAt(1, kPaperDeep);
    p.fillRect(r, g);
    // Fibres of the paper.
    for (int i = 0; i < int(r.width() * r.height() / 700); ++i) {
        const QPointF a(r.left() + rng.bounded(r.width()), r.top() + rng.bounded(r.height()));
        const qreal angle = rng.bounded(2 * M_PI), length = 3 + rng.bounded(9.0);
        p.setPen(QPen(rng.bounded(2) ? QColor(255, 250, 210, 70) : QColor(150, 100, 20, 35), 1));
        p.drawLine(a, a + QPointF(qCos(angle) * length, qSin(angle) * length));
    }
}

// A character written large, squeezed as the brush squeezes it into a column.
void Glyph(QPainter& p, QChar c, const QPointF& centre, qreal height, qreal widen, const QColor& ink = kInk) {
    p.save();
    p.translate(centre);
    p.scale(widen, 1.0);
    p.setFont(HanjaFont(int(height)));
    p.setPen(ink);
    p.drawText(QRectF(-height, -height * 0.62, 2 * height, height * 1.24), Qt::AlignCenter, QString(c));
    p.restore();
}

void Column(QPainter& p, const QString& text, const QPointF& top, qreal size) {
    for (int i = 0; i < text.size(); ++i) Glyph(p, text[i], top + QPointF(0, size * 1.05 * i), size, 1.0);
}

// The ornaments below the characters; each talisman takes one.
void Ornament(QPainter& p, int kind, const QRectF& r, QRandomGenerator& rng) {
    const qreal w = r.width(), h = r.height(), x = r.center().x();
    QPainterPath path;
    switch (kind) {
    case 0: {  // the seven stars of the Dipper joined by a line
        QList<QPointF> stars;
        qreal px = r.left() + w * 0.1, py = r.top() + h * 0.3;
        for (int i = 0; i < 7; ++i) {
            stars << QPointF(px, py);
            px += w * (0.11 + rng.bounded(0.04));
            py += h * (i < 3 ? 0.12 : -0.08) + rng.bounded(h * 0.08);
        }
        path.moveTo(stars[0]);
        for (const QPointF& s : stars) path.lineTo(s);
        Brush(p, path, w * 0.025);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const QPointF& s : stars) p.drawEllipse(s, w * 0.035, w * 0.035);
        break;
    }
    case 1: {  // a spiral that winds out of the centre
        const QPointF c = r.center();
        path.moveTo(c);
        for (int i = 1; i <= 80; ++i) {
            const qreal a = i * 0.25, rad = (w * 0.42) * i / 80.0;
            path.lineTo(c + QPointF(qCos(a) * rad, qSin(a) * rad * h / w));
        }
        Brush(p, path, w * 0.05);
        break;
    }
    case 2: {  // a zigzag tail like lightning
        path.moveTo(x, r.top());
        const int turns = 4 + int(rng.bounded(3));
        for (int i = 1; i <= turns; ++i)
            path.lineTo(x + (i % 2 ? 1 : -1) * w * (0.22 + rng.bounded(0.12)), r.top() + h * i / turns);
        Brush(p, path, w * 0.06);
        break;
    }
    case 3: {  // three rings in a row, each with a dot
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            const QPointF c(r.left() + w * (0.2 + 0.3 * i), r.center().y() + (i == 1 ? -h * 0.12 : h * 0.08));
            QPainterPath ring;
            ring.addEllipse(c, w * 0.11, w * 0.11);
            Brush(p, ring, w * 0.035);
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(c, w * 0.03, w * 0.03);
        }
        break;
    }
    case 4: {  // a well grid with a hooked stroke through it
        for (int i = 0; i < 2; ++i) {
            QPainterPath a, b;
            a.moveTo(r.left() + w * 0.15, r.top() + h * (0.3 + 0.3 * i));
            a.lineTo(r.right() - w * 0.15, r.top() + h * (0.28 + 0.3 * i));
            b.moveTo(r.left() + w * (0.35 + 0.3 * i), r.top() + h * 0.1);
            b.lineTo(r.left() + w * (0.33 + 0.3 * i), r.bottom() - h * 0.1);
            Brush(p, a, w * 0.06);
            Brush(p, b, w * 0.06);
        }
        path.moveTo(x, r.top());
        path.cubicTo(x + w * 0.4, r.top() + h * 0.4, x - w * 0.4, r.top() + h * 0.7, x + w * 0.1, r.bottom());
        Brush(p, path, w * 0.04);
        break;
    }
    default: {  // waves stacked like flowing water
        for (int row = 0; row < 3; ++row) {
            QPainterPath wave;
            const qreal y = r.top() + h * (0.2 + 0.3 * row);
            wave.moveTo(r.left() + w * 0.1, y);
            for (int i = 1; i <= 4; ++i)
                wave.quadTo(r.left() + w * (0.1 + 0.2 * i - 0.1), y + (i % 2 ? -1 : 1) * h * 0.14,
                            r.left() + w * (0.1 + 0.2 * i), y);
            Brush(p, wave, w * 0.04);
        }
        break;
    }
    }
}

const char16_t* const kHeadings[] = {u"勅令", u"唵", u"天罡", u"急急如律令", u"太上", u"神符"};
const char16_t* const kSides[] = {u"天地日月", u"神將護身", u"日月星辰", u"靑龍白虎", u"五方神將", u"福德圓滿"};

// The large talisman: a sheet of yellow paper written in vermilion. `seed` makes it its own.
QImage LargeTalisman(const CategoryArt& art, int number, const QSize& size) {
    QRandomGenerator rng(quint32(art.code * 97 + number * 13 + 5));
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    PaperSheet(p, all, rng);
    const qreal W = all.width(), H = all.height();

    // The frame: a double line, a heavy single line, or a line with knotted corners.
    const int frame = int(rng.bounded(3));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, frame == 1 ? 7 : 4));
    p.drawRect(all.adjusted(14, 14, -14, -14));
    if (frame == 0) {
        p.setPen(QPen(kInk, 1.6));
        p.drawRect(all.adjusted(23, 23, -23, -23));
    } else if (frame == 2) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (const QPointF& c : {QPointF(14, 14), QPointF(W - 14, 14), QPointF(14, H - 14), QPointF(W - 14, H - 14)})
            p.drawEllipse(c, 8, 8);
    }

    // The heading across the top, under a bar the brush draws first.
    const QString heading = QString::fromUtf16(kHeadings[(art.code + number) % 6]);
    QPainterPath bar;
    bar.moveTo(W * 0.28, 44 + rng.bounded(6.0));
    bar.lineTo(W * 0.72, 40 + rng.bounded(6.0));
    Brush(p, bar, 9);
    const qreal headSize = heading.size() > 3 ? 30 : 42;
    const qreal headStep = headSize * 1.05;
    for (int i = 0; i < heading.size(); ++i)
        Glyph(p, heading[i], QPointF(W / 2 + (i - (heading.size() - 1) / 2.0) * headStep, 80), headSize, 1.0);

    // The characters of the wish, stacked and squeezed down the middle.
    const QString glyphs = QString::fromUtf16(art.glyphs);
    const int count = 2 + int(rng.bounded(2));
    const qreal stackTop = 128, stackHeight = H * 0.44;
    const qreal step = stackHeight / count;
    const int first = number * 3 + art.code;
    for (int i = 0; i < count; ++i) {
        // A step of 3 through the 8 characters never meets the same one twice.
        const QChar c = glyphs[(first + i * 3) % glyphs.size()];
        Glyph(p, c, QPointF(W / 2 + rng.bounded(8.0) - 4, stackTop + step * (i + 0.5)), step * 1.12,
              1.35 + rng.bounded(0.35));
    }

    // A long stroke down through the stack, ending in a hook.
    QPainterPath spine;
    const qreal sx = W / 2 + rng.bounded(10.0) - 5;
    spine.moveTo(sx, stackTop - 6);
    spine.cubicTo(sx + rng.bounded(30.0) - 15, stackTop + stackHeight * 0.5, sx - 20 + rng.bounded(40.0),
                  stackTop + stackHeight * 0.9, sx, stackTop + stackHeight + 12);
    Brush(p, spine, 7);

    // Columns of smaller characters on both sides.
    const QString side = QString::fromUtf16(kSides[(art.code * 2 + number) % 6]);
    const qreal sideSize = 26;
    Column(p, side.left(2), QPointF(W * 0.16, 150), sideSize);
    Column(p, side.mid(2, 2), QPointF(W * 0.84, 150), sideSize);

    // The ornament, and a tail that runs out of the talisman at the bottom.
    const QRectF ornament(W * 0.3, stackTop + stackHeight + 14, W * 0.4, H * 0.17);
    Ornament(p, (art.code * 5 + number * 7) % 6, ornament, rng);
    QPainterPath tail;
    tail.moveTo(W / 2, ornament.bottom() + 4);
    tail.quadTo(W / 2 + (number % 2 ? 26 : -26), H - 48, W / 2 + (number % 2 ? -10 : 10), H - 30);
    Brush(p, tail, 6);

    // The seal of the writer.
    const QRectF seal(W - 78, H - 78, 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(seal, 4, 4);
    p.setFont(HanjaFont(28));
    p.setPen(QColor(0xfb, 0xe9, 0xa0));
    p.drawText(seal, Qt::AlignCenter, QStringLiteral("符"));
    return image;
}

// The small picture of a row: the talisman shrunk to fit the row's box.
QImage SmallPicture(const QImage& large, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(gaon::Art::Color::Paper);
    QPainter p(&image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage shrunk = large.scaled(size - QSize(6, 6), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawImage(QPointF((size.width() - shrunk.width()) / 2.0, (size.height() - shrunk.height()) / 2.0), shrunk);
    return image;
}

// The text picture of a row: the talisman's number, name and what it is for.
QImage TextPicture(const Talisman& t, int number, const QSize& size) {
    using namespace gaon::Art;
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    Paper(p, all);
    p.fillRect(QRectF(0, 0, 8, all.height()), Color::TalismanInk);
    const QRectF badge(22, 16, 54, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(kPaperDeep);
    p.drawEllipse(badge);
    p.setPen(QPen(Color::TalismanInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(badge.adjusted(3, 3, -3, -3));
    FitText(p, badge, QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')), PixelFont(22, true, Face::Myeongjo),
            Color::TalismanInk);
    FitText(p, QRectF(92, 10, all.width() - 104, 40), QString::fromUtf16(t.name), PixelFont(28, true, Face::Myeongjo),
            Color::Ink, Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(Color::Gold, 1.2));
    p.drawLine(QPointF(92, 56), QPointF(all.width() - 16, 56));
    FitText(p, QRectF(92, 62, all.width() - 104, 26), QString::fromUtf16(t.wish), PixelFont(17), Color::Ink,
            Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(92, 88, all.width() - 104, 22), QStringLiteral("접어서 지갑이나 베개 밑에 지니세요"),
            PixelFont(13), Color::SoftInk, Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

// The title row's picture: the category over a red band; its lower part stays free for the
// note the list writes there.
QImage TitlePicture(const TalismanCategory& c, const QSize& size) {
    using namespace gaon::Art;
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), QSizeF(size));
    Paper(p, all);
    const QRectF band(0, 0, all.width(), 80);
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(0xa8, 0x1c, 0x1c));
    g.setColorAt(1, QColor(0x7a, 0x12, 0x16));
    p.fillRect(band, g);
    p.fillRect(QRectF(0, 80, all.width(), 3), Color::Gold);
    TalismanSlip(p, QRectF(14, 8, 36, 64), c.code.toInt());
    FitText(p, QRectF(64, 8, all.width() - 78, 42), c.entry, PixelFont(26, true, Face::Myeongjo), QColor(255, 246, 220),
            Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(64, 50, all.width() - 78, 24),
            QStringLiteral("가온별빛 부적 모음 · %1가지 부적").arg(c.talismans), PixelFont(15), Color::PaleGold,
            Qt::AlignLeft | Qt::AlignVCenter);
    return image;
}

}  // namespace

SAMPLE_DATA_WRITER(70, WriteTalismans) {
    // The pictures fill the inside of the list's bordered boxes (1815 and 6615 x 1815 twips);
    // the large talisman has the proportions of the enlarged view's picture.
    const QSize smallSize(119, 119), textSize(439, 119), largeSize(480, 454);
    for (const TalismanCategory& c : gaon::talismans::TalismanCategories()) {
        const CategoryArt* art = nullptr;
        for (const CategoryArt& a : kCategories)
            if (QString::number(a.code) == c.code) art = &a;
        if (!art) {
            data.Fail(QStringLiteral("no talismans for category ") + c.code);
            continue;
        }
        data.Jpeg(QStringLiteral("부적/부적글그림/제목/") + c.image, TitlePicture(c, textSize));
        for (int i = 1; i <= c.talismans; ++i) {
            const QImage large = LargeTalisman(*art, i, largeSize);
            data.Jpeg(QStringLiteral("부적/부적이미지/") + gaon::talismans::TalismanImageFileName(c.image, i), large);
            data.Jpeg(QStringLiteral("부적/부적글그림/그림/%1-%2-그림.jpg").arg(c.code).arg(i),
                      SmallPicture(large, smallSize));
            data.Jpeg(QStringLiteral("부적/부적글그림/글/%1-%2-글.jpg").arg(c.code).arg(i),
                      TextPicture(art->talismans[i - 1], i, textSize));
        }
    }
}
