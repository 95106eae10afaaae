// The shell's sample data: the promotion server folder the sample settings point at and the
// dream window's header picture.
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

    // The dream dictionary's header box is narrower than the reading windows'; the picture
    // fills it without being cut.
    data.Gif(QStringLiteral("타로카드/images/전통운세_꿈해몽.gif"),
             TitlePicture(QSize(553, 169), QStringLiteral("꿈해몽"), QStringLiteral("가온별빛"), Color::Tradition));
}
