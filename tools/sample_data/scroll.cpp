// The talisman pictures the ticker of the alternative main menus shows one after another:
// 부적1 to 부적10 at the size of frm_Scroll's picture box, 부적11 to 부적20 at frm_Scroll2's.
#include "platform/artwork.h"
#include "sample_data.h"

#include <QPainter>

namespace {

struct Talisman {
    const char16_t* name;
    const char16_t* wish;
    gaon::Art::Motif mark;
};

// Night sky behind a yellow slip with red ink; the talisman's name beside it.
QImage TalismanPicture(const QSize& size, const Talisman& t, int seed) {
    using namespace gaon::Art;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintKeepingTextClear(painter, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF all(QPointF(0, 0), QSizeF(size));
        NightBand(p, all, seed);

        const qreal h = all.height();
        const QRectF slip(h * 0.1, h * 0.1, h * 0.44, h * 0.8);
        TalismanSlip(p, slip, seed);
        DrawMotif(p, QPointF(slip.center().x(), slip.top() + slip.height() * 0.4), slip.width() * 0.55, t.mark,
                  Color::TalismanInk);

        const QRectF text(slip.right() + h * 0.08, h * 0.12, all.width() - slip.right() - h * 0.14, h * 0.76);
        FitText(p, QRectF(text.left(), text.top(), text.width(), text.height() * 0.42), QString::fromUtf16(t.name),
                PixelFont(int(h * 0.2), true, Face::Myeongjo), QColor(255, 248, 225), Qt::AlignLeft | Qt::AlignBottom);
        p.setPen(QPen(Color::Gold, 1));
        p.drawLine(QPointF(text.left(), text.top() + text.height() * 0.5),
                   QPointF(text.right() - 4, text.top() + text.height() * 0.5));
        FitText(p, QRectF(text.left(), text.top() + text.height() * 0.56, text.width(), text.height() * 0.2),
                QString::fromUtf16(t.wish), PixelFont(int(h * 0.09)), Color::PaleGold, Qt::AlignLeft | Qt::AlignTop);
        // The red seal of the maker in the corner.
        const QRectF seal(all.right() - h * 0.2, all.bottom() - h * 0.2, h * 0.13, h * 0.13);
        p.setPen(Qt::NoPen);
        p.setBrush(Color::TalismanInk);
        p.drawRoundedRect(seal, 2, 2);
        FitText(p, seal, QStringLiteral("福"), PixelFont(int(seal.height() * 0.8), true), QColor(255, 240, 220));
    });
    return image;
}

}  // namespace

SAMPLE_DATA_WRITER(50, WriteTalismanTicker) {
    using gaon::Art::Motif;
    const Talisman talismans[] = {
        {u"재물부", u"재물이 들어오는 부적", Motif::Clover},    {u"합격부", u"시험에 붙는 부적", Motif::Book},
        {u"건강부", u"몸과 마음이 튼튼하게", Motif::Sun},      {u"애정부", u"사랑이 이뤄지는 부적", Motif::Heart},
        {u"소원성취부", u"바라는 일이 이뤄지도록", Motif::Star}, {u"만사형통부", u"모든 일이 술술 풀리게", Motif::Taeguk},
        {u"사업번창부", u"사업이 번창하도록", Motif::Crown},    {u"가내평안부", u"집안이 평안하도록", Motif::Moon},
        {u"삼재소멸부", u"삼재를 막아 주는 부적", Motif::Brush}, {u"행운부", u"행운이 찾아오는 부적", Motif::Star},
        {u"부부화합부", u"부부가 화목하도록", Motif::Heart},    {u"승진부", u"승진을 돕는 부적", Motif::Crown},
        {u"학업성취부", u"공부가 잘되는 부적", Motif::Book},    {u"인연부", u"좋은 인연을 만나도록", Motif::Flower},
        {u"대인관계부", u"사람 사이가 좋아지도록", Motif::Person}, {u"구설소멸부", u"구설을 막아 주는 부적", Motif::Brush},
        {u"재수대통부", u"운이 크게 트이도록", Motif::Sun},     {u"악몽소멸부", u"편안한 잠을 부르는 부적", Motif::Moon},
        {u"이사길상부", u"새 집에 복이 들도록", Motif::Taeguk}, {u"장수부", u"오래오래 건강하게", Motif::Clover},
    };
    // The pictures fill the picture box of the window that shows them.
    const QSize narrow(153, 129), wide(161, 145);
    for (int i = 0; i < 20; ++i)
        data.Jpeg(QStringLiteral("타로카드/images/부적%1.jpg").arg(i + 1),
                  TalismanPicture(i < 10 ? narrow : wide, talismans[i], i * 13 + 7));
}
