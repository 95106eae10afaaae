#include "main_menu_art.h"

#include "platform/artwork.h"
#include "platform/geometry.h"

namespace gaon::shell {

using namespace gaon::Art;
using gaon::TwRect;

namespace {

QRectF R(int l, int t, int w, int h) { return QRectF(TwRect(l, t, w, h)); }

void Entry(QPainter& p, const QRectF& r, const QString& text, const QColor& color = Color::Ink, bool bold = false) {
    FitText(p, r, text, PixelFont(12, bold), color, Qt::AlignLeft | Qt::AlignVCenter);
}

// The pill at the head of a row of links, centred on the row. The rows lie as little as 16
// pixels apart: a pill of 13 keeps clear of the next.
void RowTitle(QPainter& p, const QRectF& row, const QString& text, const QColor& color) {
    const QRectF r(row.left(), row.center().y() - 6.5, row.width(), 13);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.restore();
    FitText(p, r.adjusted(4, 0, -4, 0), text, PixelFont(11, true), Qt::white);
}

void ListHeading(QPainter& p, const QRectF& r, const QString& text, const QColor& color) {
    FitText(p, r, text, PixelFont(13, true), color, Qt::AlignLeft | Qt::AlignVCenter);
    p.save();
    p.setPen(QPen(color, 1.2));
    p.drawLine(QPointF(r.left(), r.bottom() + 1), QPointF(r.left() + 70, r.bottom() + 1));
    p.restore();
}

void ToolBox(QPainter& p, const QRectF& r, const QString& title, const QString& subtitle, Motif motif) {
    Card(p, r, Color::Tools, 10);
    DrawMotif(p, QPointF(r.left() + 26, r.center().y()), r.height() * 0.52, motif, Color::PaleGold);
    // The title ends above the middle and the subtitle starts below it, so the two never meet.
    FitText(p, QRectF(r.left() + 50, r.top() + 8, r.width() - 56, r.height() * 0.5 - 9), title, PixelFont(15, true),
            Qt::white, Qt::AlignLeft | Qt::AlignBottom);
    FitText(p, QRectF(r.left() + 50, r.center().y() + 2, r.width() - 56, r.height() * 0.38), subtitle, PixelFont(11),
            TextOnCard(Color::Tools, Color::PaleGold), Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

void PaintMainMenu(QPainter& p, const QRect& area) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Paper(p, area);

    // Title band with the product's name; the menu strip lies over its right part.
    NightBand(p, QRectF(0, 0, area.width(), 96), 11);
    Logo(p, QRectF(14, 24, 168, 48));
    FitText(p, QRectF(22, 70, 160, 18), QStringLiteral("행복가득한 운세 이야기"), PixelFont(11), Color::PaleGold,
            Qt::AlignLeft | Qt::AlignVCenter);

    // Banners.
    Banner(p, R(240, 4440, 2775, 1455), Color::Saju, QStringLiteral("사주천하"), QStringLiteral("타고난 평생의 사주"),
           Motif::Moon);
    Banner(p, R(3240, 4560, 4335, 1455), Color::Tradition, QStringLiteral("토정비결"),
           QStringLiteral("한 해의 길흉을 미리 보는 비결"), Motif::Book);
    Banner(p, R(7680, 4560, 4215, 1455), Color::Couple, QStringLiteral("궁합백서"),
           QStringLiteral("두 사람의 인연과 궁합"), Motif::Heart);
    Banner(p, R(360, 6120, 2775, 1455), Color::Today, QStringLiteral("오늘의 운세"), QStringLiteral("하루를 여는 길잡이"),
           Motif::Sun);
    Banner(p, R(3240, 6120, 2775, 1455), Color::Tarot, QStringLiteral("타로카드"), QStringLiteral("카드가 전하는 오늘"),
           Motif::Cards);
    Banner(p, R(6240, 6120, 2655, 1455), Color::Indigo, QStringLiteral("주간운세"), QStringLiteral("이번 주의 흐름"),
           Motif::Star);
    Banner(p, R(9120, 6120, 2775, 1455), Color::Names, QStringLiteral("이름풀이"), QStringLiteral("이름에 담긴 운명"),
           Motif::Brush);
    Banner(p, R(360, 7680, 2655, 1455), Color::Adult, QStringLiteral("성인 궁합"), QStringLiteral("첫섹스 만족도"),
           Motif::Heart);
    Banner(p, R(360, 9240, 2655, 1335), Color::Lotto, QStringLiteral("로또운세"), QStringLiteral("이번주 행운의 번호"),
           Motif::Clover);

    // The framed box: three rows of text links and three short lists. It ends just above the
    // bottom band, so its lower edge shows whole.
    FramedBox(p, R(3180, 7740, 8880, 2910), QString(), Color::Gold);
    RowTitle(p, R(3300, 7920, 1290, 255), QStringLiteral("전통운세"), Color::Tradition);
    Entry(p, R(4680, 7920, 735, 255), QStringLiteral("토정비결"));
    Entry(p, R(5640, 7920, 495, 255), QStringLiteral("사 주"));
    Entry(p, R(6360, 7920, 1095, 255), QStringLiteral("오늘의 운세"));
    Entry(p, R(7560, 7920, 735, 255), QStringLiteral("주간운세"));
    Entry(p, R(8520, 7920, 855, 255), QStringLiteral("월간운세"));
    Entry(p, R(9480, 7920, 855, 255), QStringLiteral("이름풀이"));
    Entry(p, R(10560, 7920, 735, 255), QStringLiteral("꿈해몽"));
    // The three rows stand 20 pixels apart. The adult row's one click area opens one reading,
    // and the row names only that one.
    RowTitle(p, R(3300, 8220, 1290, 255), QStringLiteral("성인운세"), Color::Adult);
    Entry(p, R(4680, 8220, 4575, 255), QStringLiteral("첫섹스 만족도"), Color::Adult);
    RowTitle(p, R(3300, 8520, 1290, 255), QStringLiteral("타로카드"), Color::Tarot);
    Entry(p, R(4680, 8520, 1455, 255), QStringLiteral("타로오늘의 운세"));
    Entry(p, R(6360, 8520, 1455, 255), QStringLiteral("타로오늘의 애정"));
    // Its click area is taller than the row; the entry keeps to the row.
    Entry(p, R(7920, 8520, 1575, 255), QStringLiteral("타로금전·사업운"));
    Entry(p, R(9600, 8520, 1455, 255), QStringLiteral("타로궁합"));
    p.save();
    p.setPen(QPen(Color::Line, 1, Qt::DashLine));
    p.drawLine(QPointF(gaon::Tw(3300), gaon::Tw(8940)), QPointF(gaon::Tw(11940), gaon::Tw(8940)));
    p.restore();

    ListHeading(p, R(3600, 9180, 1455, 300), QStringLiteral("게임 운세"), Color::Lotto);
    Entry(p, R(3600, 9600, 1455, 255), QStringLiteral("이번주 로또운세"));
    Entry(p, R(3600, 9840, 1335, 255), QStringLiteral("오늘의 경마운세"));
    Entry(p, R(3600, 10080, 1455, 255), QStringLiteral("오늘의 고스톱운세"));
    ListHeading(p, R(6600, 9000, 1575, 240), QStringLiteral("퓨전 운세"), Color::Fusion);
    Entry(p, R(6600, 9480, 1575, 255), QStringLiteral("오늘의 플라워운세"));
    Entry(p, R(6600, 9840, 1695, 255), QStringLiteral("오늘의 레저운세"));
    Entry(p, R(6600, 10200, 1095, 255), QStringLiteral("별자리운세"));
    ListHeading(p, R(9600, 9060, 1455, 240), QStringLiteral("커플 운세"), Color::Couple);
    Entry(p, R(9600, 9480, 735, 255), QStringLiteral("궁합"));
    Entry(p, R(10560, 9480, 735, 255), QStringLiteral("속궁합"), Color::Couple, true);
    Entry(p, R(9600, 9840, 1095, 255), QStringLiteral("혈액형 궁합"));
    Entry(p, R(9600, 10080, 1215, 255), QStringLiteral("첫데이트 궁합"));
    // The last entry's place reaches the bottom band; its text keeps to the upper part of the
    // place, inside the box.
    FitText(p, R(9600, 10410, 1215, 225), QStringLiteral("첫섹스 만족도"), PixelFont(12), Color::Ink,
            Qt::AlignLeft | Qt::AlignTop);

    // The list of recommended readings.
    FramedBox(p, R(12420, 4680, 2400, 3600), QStringLiteral("추천 운세"), Color::Tarot);
    Entry(p, R(12600, 5040, 855, 255), QStringLiteral("토정비결"));
    Entry(p, R(12600, 5400, 1215, 255), QStringLiteral("나의 평생 사주"));
    Entry(p, R(12600, 5760, 855, 255), QStringLiteral("궁합/애정"));
    Entry(p, R(12600, 6240, 855, 255), QStringLiteral("타로카드"));
    Entry(p, R(12600, 6600, 1335, 255), QStringLiteral("오늘의 로또운세"));
    Entry(p, R(12600, 6840, 1335, 375), QStringLiteral("러브 운세 부적"));
    Entry(p, R(12600, 7320, 1095, 255), QStringLiteral("오늘의 운세"));
    Entry(p, R(12600, 7680, 735, 255), QStringLiteral("꿈해몽"));
    Entry(p, R(12600, 7920, 1215, 375), QStringLiteral("셀프 이름풀이"));

    // The two tool boxes.
    ToolBox(p, R(12120, 8280, 2415, 1095), QStringLiteral("음양 변환기"), QStringLiteral("음력 ↔ 양력 날짜"), Motif::Taeguk);
    ToolBox(p, R(12120, 9600, 2415, 975), QStringLiteral("이용자 등록과 확인"), QStringLiteral("내 정보 등록·선택"),
            Motif::Person);

    // The bottom band lies under the bottom promotion picture and starts with it.
    NightBand(p, QRectF(0, gaon::Tw(10680), area.width(), area.height() - gaon::Tw(10680)), 23);
}

void PaintBottomPromotionPlaceholder(QPainter& p, const QRect& area) {
    NightBand(p, area, 9);
    FitText(p, QRectF(area.left() + 20, area.top(), 480, area.height()), QStringLiteral("가온별빛과 함께 행복 가득한 하루 되세요"),
            PixelFont(16, true), Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace gaon::shell
