// The shell's sample data: the promotion server folder the sample settings point at and the
// header pictures of the windows the menu opens directly.
#include "platform/artwork.h"
#include "sample_data.h"

#include <QPainter>

namespace {

QImage PromotionPicture(const QSize& size, const QString& line1, const QString& line2, bool moon) {
    using namespace gaon::Art;
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintKeepingTextClear(painter, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        NightBand(p, QRectF(QPointF(0, 0), QSizeF(size)), size.width() + size.height());
        const qreal h = size.height();
        if (moon) DrawMotif(p, QPointF(size.width() - h * 0.9, h / 2), h * 0.7, Motif::Moon, Color::PaleGold);
        FitText(p, QRectF(h * 0.3, h * 0.12, size.width() * (moon ? 0.68 : 0.5), h * 0.45), line1, PixelFont(int(h * 0.3), true, Face::Myeongjo),
                QColor(255, 248, 225), Qt::AlignLeft | Qt::AlignVCenter);
        if (!line2.isEmpty())
            FitText(p, QRectF(h * 0.3, h * 0.55, size.width() * 0.7, h * 0.3), line2, PixelFont(int(h * 0.14)), Color::PaleGold,
                    Qt::AlignLeft | Qt::AlignVCenter);
    });
    return image;
}

}  // namespace

SAMPLE_DATA_WRITER(30, WriteShell) {
    using namespace gaon::Art;
    // What the promotion server holds for the default member and salesperson numbers.
    data.Jpeg(QStringLiteral("데이타/홍보서버/aaa/a0000.jpg"),
              PromotionPicture(QSize(969, 201), QStringLiteral("가온별빛 운세 나라에 오신 것을 환영합니다"),
                               QStringLiteral("오늘의 운세부터 타로, 궁합, 이름풀이까지 한곳에서"), true));
    data.Jpeg(QStringLiteral("데이타/홍보서버/bbb/kkk-000.jpg"),
              PromotionPicture(QSize(961, 81), QStringLiteral("행복 가득한 하루, 가온별빛과 함께하세요"), QString(), false));
    data.Text(QStringLiteral("데이타/운세화일/user_img.txt"),
              {QStringLiteral("0000"), QStringLiteral("000"), QStringLiteral("http://www.example.com")});

    const QSize header(585, 169);
    const struct {
        const char16_t* file;
        const char16_t* title;
        QColor color;
    } headers[] = {
        {u"공주_데이트.gif", u"공주의 오늘 데이트운세", Color::Princess},
        {u"왕자_데이트.gif", u"왕자의 오늘 데이트운세", Color::Prince},
        {u"여성_데이트.gif", u"오늘의 데이트운세", Color::Couple},
        {u"남성_데이트.gif", u"오늘의 데이트운세", Color::Saju},
        {u"여성운세_오늘섹스감도.gif", u"오늘 불타는 섹스궁합", Color::Adult},
        {u"남성운세_오늘섹스감도.gif", u"오늘 불타는 섹스궁합", Color::Adult},
        {u"커플운세_궁합.gif", u"궁합", Color::Couple},
        {u"커플운세_love궁합.gif", u"속궁합", Color::Couple},
        {u"커플운세_첫데이트궁합.gif", u"첫데이트 궁합", Color::Couple},
        {u"커플운세_첫섹스만족도.gif", u"첫섹스 만족도", Color::Adult},
        {u"전통운세_꿈해몽.gif", u"꿈해몽", Color::Tradition},
    };
    // The compatibility window's header box is a little narrower than the dating window's, and
    // the dream dictionary's narrower still; each picture fills its box without being cut.
    for (const auto& h : headers) {
        const QString file = QString::fromUtf16(h.file);
        const QSize size = file.startsWith(u"커플운세_") ? QSize(569, 169)
                           : file == u"전통운세_꿈해몽.gif" ? QSize(553, 169)
                                                            : header;
        data.Gif(QStringLiteral("타로카드/images/") + file,
                 TitlePicture(size, QString::fromUtf16(h.title), QStringLiteral("가온별빛"), h.color));
    }
}
