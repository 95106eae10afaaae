/*
 * Paints the menu background, the ticker box with its icon, and a close button, all with QPainter
 * and no image files. PaintScrollMenu works from back to front: paper, bands and panels first,
 * then the entries on them. Entries take their rectangles from the hot-spot table through
 * Canvas::Spot, while panels and headings use fixed design coordinates through Canvas::R, so the
 * two sets must be kept in agreement by hand. The helpers size their parts as fractions of the
 * rectangle they receive, and fonts and radii follow the picture's scale. The ticker and close
 * painters use only the area given to them.
 */
#include "scroll_menu_art.h"

#include "platform/artwork.h"
#include "scroll_menu.h"

namespace gaon::shell {

using namespace gaon::Art;

namespace {

// Positions below are in the 1024 x 712 design; `S` stretches them to the picture drawn.
struct Canvas {
    // Both are references, so a Canvas must not outlive the paint call that made it.
    QPainter& p;
    const ScrollMenuScale& s;

    QRectF R(qreal x, qreal y, qreal w, qreal h) const { return s.Map(QRectF(x, y, w, h)); }
    // Returns the same whole-pixel rectangle the clickable label gets, so an entry is drawn
    // exactly where it reacts. A name that is not in the table gives an empty rectangle at the
    // origin, and its entry is then drawn there without size.
    QRectF Spot(const char16_t* name) const {
        for (const ScrollMenuLabel& label : ScrollMenuLabels())
            if (QStringView(label.name) == QStringView(name)) return QRectF(ScrollMenuLabelRect(label, s));
        return {};
    }
    QFont Font(double px, bool bold = false, Face face = Face::Gothic) const {
        return PixelFont(s.Pixels(px), bold, face);
    }
    // The font stretch as a factor for radii and line widths, in steps of a hundredth: 1.0 at 1024
    // x 712 and 1.25 at 1280 x 970.
    qreal K() const { return s.Pixels(100) / 100.0; }
};

// An oval badge: a family colour, a motif above the title and a subtitle under it.
void Oval(const Canvas& c, const QRectF& r, const QColor& base, const QString& title, const QString& subtitle,
          Motif motif) {
    QPainter& p = c.p;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 40, 45));
    // The shadow goes down first, 2 pixels right and 4 down, so the badge painted next covers all
    // but its lower right rim.
    p.drawEllipse(r.translated(2, 4));
    // The card colours, so the badge's text reads as it does on a card.
    const QColor ground = CardBase(base);
    // The gradient's centre sits up and to the left of the badge's middle, which makes the oval
    // look lit from that side.
    QRadialGradient g(r.center() - QPointF(r.width() * 0.18, r.height() * 0.22), r.width() * 0.75);
    g.setColorAt(0, ground.lighter(125));
    g.setColorAt(1, ground.darker(115));
    p.setBrush(g);
    p.setPen(QPen(Color::Gold, 2.2 * c.K()));
    // Drawn one pixel inside the rectangle to leave room for the gold outline, since a pen paints
    // half its width outside the shape.
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(7 * c.K(), 7 * c.K(), -7 * c.K(), -7 * c.K()));
    p.setClipRect(r);
    // The number passed along comes from the badge's position, so it is the same at each repaint:
    // 20 + 110 = 130 for 오늘의 운세 at 1024 x 712. The area is narrowed by 15% on both sides because
    // the clip is the bounding rectangle, not the ellipse.
    Stars(p, r.adjusted(r.width() * 0.15, 8, -r.width() * 0.15, -8), 14, int(r.x() + r.y()), QColor(255, 250, 230));
    p.restore();
    const qreal h = r.height();
    // Drawn after the restore, so the clip no longer applies. The parts are stacked by height: the
    // motif is centred at 27%, the title takes 40% to 66% and the subtitle 66% to 80%. In a badge
    // 140 pixels high the title starts at 56. The subtitle gets wider side margins because the
    // oval narrows towards the bottom.
    DrawMotif(p, QPointF(r.center().x(), r.top() + h * 0.27), h * 0.26, motif, Color::PaleGold);
    FitText(p, QRectF(r.left() + r.width() * 0.12, r.top() + h * 0.40, r.width() * 0.76, h * 0.26), title,
            c.Font(23, true, Face::Myeongjo), Qt::white);
    FitText(p, QRectF(r.left() + r.width() * 0.18, r.top() + h * 0.66, r.width() * 0.64, h * 0.14), subtitle,
            c.Font(12), TextOnCard(base, Color::PaleGold));
}

// A heading inside a panel: the title with a motif before it and a line of explanation.
void PanelHeading(const Canvas& c, const QRectF& r, const QColor& base, const QString& title, const QString& subtitle,
                  Motif motif) {
    // Everything is measured in heading heights. With a height of 50 the motif is centred 21
    // pixels in and the text starts at 45. The title sits on the bottom of its band and the
    // subtitle hangs from the top of the next, so the two lines stay close together whatever size
    // their fonts get.
    const qreal h = r.height();
    DrawMotif(c.p, QPointF(r.left() + h * 0.42, r.center().y()), h * 0.62, motif, Color::PaleGold);
    const QRectF text = r.adjusted(h * 0.9, 0, 0, 0);
    FitText(c.p, QRectF(text.left(), text.top(), text.width(), h * 0.6), title, c.Font(24, true, Face::Myeongjo),
            Qt::white, Qt::AlignLeft | Qt::AlignBottom);
    FitText(c.p, QRectF(text.left(), text.top() + h * 0.62, text.width(), h * 0.34), subtitle, c.Font(12),
            TextOnCard(base, Color::PaleGold), Qt::AlignLeft | Qt::AlignTop);
}

// One reading in the tarot panel: a light row with its name and an arrow.
void TarotRow(const Canvas& c, const QRectF& r, const QString& text, const QString& note) {
    QPainter& p = c.p;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 236, 180, 150), 1));
    p.setBrush(QColor(255, 255, 255, 34));
    // The plate is 3 pixels shorter than the hot-spot at top and bottom, so the clickable row is
    // slightly taller than the visible one.
    p.drawRoundedRect(r.adjusted(0, 3, 0, -3), r.height() * 0.3, r.height() * 0.3);
    p.restore();
    const qreal h = r.height();
    StarShape(p, QPointF(r.left() + h * 0.42, r.center().y()), h * 0.16, Color::Gold);
    // The name is aligned left and the note right, which keeps them apart. In a row 50 pixels high
    // the note ends 40 pixels before the right edge, and the arrow's box runs from 30 to 5 pixels
    // before it, so the note never reaches the arrow.
    FitText(p, QRectF(r.left() + h * 0.8, r.top(), r.width() * 0.5, h), text, c.Font(16, true), Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(r.left() + r.width() * 0.5, r.top(), r.width() * 0.5 - h * 0.8, h), note, c.Font(11),
            TextOnCard(Color::Tarot, Color::PaleGold), Qt::AlignRight | Qt::AlignVCenter);
    FitText(p, QRectF(r.right() - h * 0.6, r.top(), h * 0.5, h), QStringLiteral("›"), c.Font(22, true),
            Color::PaleGold);
}

// A talisman with the mark of good fortune written on it.
void Talisman(QPainter& p, const QRectF& r, Motif mark) {
    // The slip must be painted before the mark, which would otherwise be covered.
    TalismanSlip(p, r);
    DrawMotif(p, QPointF(r.center().x(), r.top() + r.height() * 0.42), r.width() * 0.5, mark, Color::TalismanInk);
}

// A small tool panel: a motif in a ring beside the tool's name.
void ToolPanel(const Canvas& c, const QRectF& r, const QString& title, const QString& note, Motif motif) {
    Card(c.p, r, Color::Tools, 9 * c.K());
    const qreal h = r.height();
    c.p.save();
    c.p.setRenderHint(QPainter::Antialiasing);
    c.p.setPen(QPen(QColor(246, 227, 168, 140), 1.2));
    c.p.setBrush(QColor(255, 255, 255, 28));
    // The ring's centre also anchors the motif. In a panel 72 pixels high the ring spans about 13
    // to 59 and the text starts at 66, so a larger radius soon needs a larger text offset.
    const QPointF centre(r.left() + h * 0.5, r.center().y());
    c.p.drawEllipse(centre, h * 0.32, h * 0.32);
    c.p.restore();
    DrawMotif(c.p, centre, h * 0.4, motif, Color::PaleGold);
    FitText(c.p, QRectF(r.left() + h * 0.92, r.top() + h * 0.12, r.width() - h, h * 0.44), title, c.Font(15, true),
            Qt::white, Qt::AlignLeft | Qt::AlignBottom);
    FitText(c.p, QRectF(r.left() + h * 0.92, r.top() + h * 0.56, r.width() - h, h * 0.3), note, c.Font(11),
            TextOnCard(Color::Tools, Color::PaleGold), Qt::AlignLeft | Qt::AlignTop);
}

// A tall card of the bottom row: motif on top, the name, a line under it.
void TallCard(const Canvas& c, const QRectF& r, const QColor& base, const QString& title, const QString& note,
              Motif motif) {
    Card(c.p, r, base, 12 * c.K());
    c.p.save();
    c.p.setClipRect(r.adjusted(2, 2, -2, -2));
    // Cards of the bottom row share the same top, so it is x that makes the number differ: 216 * 5
    // + 496 = 1576 for 작명 and 680 * 5 + 496 = 3896 for 이름풀이 in the narrow picture.
    Stars(c.p, r.adjusted(6, 6, -6, -6), 10, int(r.x() * 5 + r.y()), QColor(255, 250, 230));
    c.p.restore();
    const qreal h = r.height();
    // The motif is centred at 30% of the height, the title takes 50% to 74% and the note 74% to
    // 88%.
    DrawMotif(c.p, QPointF(r.center().x(), r.top() + h * 0.3), h * 0.3, motif, Color::PaleGold);
    FitText(c.p, QRectF(r.left() + 6, r.top() + h * 0.5, r.width() - 12, h * 0.24), title,
            c.Font(24, true, Face::Myeongjo), Qt::white);
    FitText(c.p, QRectF(r.left() + 6, r.top() + h * 0.74, r.width() - 12, h * 0.14), note, c.Font(11),
            TextOnCard(base, Color::PaleGold));
}

void Envelope(QPainter& p, const QRectF& r, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The line grows with the envelope but is never thinner than one pixel; at a height of 14.4 it
    // is 1.6 wide.
    p.setPen(QPen(color, qMax(1.0, r.height() / 9)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 2, 2);
    // The open line from corner to corner, dipping to 58% of the height, forms the flap.
    p.drawPolyline(QPolygonF{r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.58), r.topRight()});
    p.restore();
}

}  // namespace

void PaintScrollMenu(QPainter& p, const ScrollMenuScale& scale) {
    const Canvas c{p, scale};
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Covers the whole picture before anything else, as the parts painted later leave gaps between
    // them.
    Paper(p, QRectF(QPointF(0, 0), QSizeF(scale.picture)));

    // The menu bar: the product's name at the left; the menu strip lies over the rest.
    NightBand(p, c.R(0, 0, 1024, 96), 17);
    Logo(p, c.R(58, 14, 152, 48));
    FitText(p, c.R(66, 62, 144, 20), QStringLiteral("행복가득한 운세 이야기"), c.Font(11), Color::PaleGold,
            Qt::AlignLeft | Qt::AlignVCenter);

    // The three ovals.
    Oval(c, c.Spot(u"Lbl전통운세_오늘의운세"), Color::Today, QStringLiteral("오늘의 운세"),
         QStringLiteral("하루를 여는 길잡이"), Motif::Sun);
    Oval(c, c.Spot(u"Lbl퓨전운세_이번주로또운세"), Color::Lotto, QStringLiteral("이번주 로또운세"),
         QStringLiteral("행운의 번호를 찾아요"), Motif::Clover);
    Oval(c, c.Spot(u"Lbl꿈해몽"), Color::Indigo, QStringLiteral("꿈해몽"), QStringLiteral("간밤의 꿈이 전하는 말"),
         Motif::Moon);

    // The tarot panel and its five readings.
    const QRectF tarot = c.R(630, 110, 374, 372);
    Card(p, tarot, Color::Tarot, 14 * c.K());
    p.save();
    p.setClipRect(tarot.adjusted(3, 3, -3, -3));
    Stars(p, tarot.adjusted(8, 8, -8, -8), 40, 29, QColor(255, 250, 230));
    p.restore();
    PanelHeading(c, c.R(648, 116, 340, 50), Color::Tarot, QStringLiteral("타로카드"), QStringLiteral("카드 한 장이 전하는 오늘의 메시지"),
                 Motif::Cards);
    TarotRow(c, c.Spot(u"Lbl타로오늘운세"), QStringLiteral("타로 오늘 운세"), QStringLiteral("하루의 흐름"));
    TarotRow(c, c.Spot(u"Lbl타로오늘연애"), QStringLiteral("타로 오늘 연애운"), QStringLiteral("설레는 만남"));
    TarotRow(c, c.Spot(u"Lbl타로오늘사업운"), QStringLiteral("타로 오늘 사업운"), QStringLiteral("금전과 일"));
    TarotRow(c, c.Spot(u"Lbl타로연애궁합"), QStringLiteral("타로 연애궁합"), QStringLiteral("세 장의 카드"));
    TarotRow(c, c.Spot(u"Lbl타로의미"), QStringLiteral("타로카드의 의미"), QStringLiteral("카드 풀이 사전"));

    // The couple panel: 연애/궁합 above, 속궁합 below.
    const QRectF couple = c.R(20, 264, 380, 218);
    Card(p, couple, Color::Couple, 14 * c.K());
    const QRectF lower = c.Spot(u"Lbl커플운세_궁합");
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6e, 0x14, 0x3c, 70));
    p.drawRoundedRect(lower, 10 * c.K(), 10 * c.K());
    p.setPen(QPen(QColor(246, 227, 168, 160), 1, Qt::DashLine));
    // Halfway between the two entries: in the narrow picture the upper one ends at 362 and the
    // lower one starts at 382, which puts the dashed line at 372.
    const qreal divide = (c.Spot(u"Lbl커플운세_love궁합").bottom() + lower.top()) / 2;
    p.drawLine(QPointF(couple.left() + 16, divide), QPointF(couple.right() - 16, divide));
    p.restore();
    PanelHeading(c, c.Spot(u"Lbl커플운세_love궁합").adjusted(8, 10, -8, -10), Color::Couple, QStringLiteral("연애/궁합"),
                 QStringLiteral("두 사람의 인연과 궁합을 풀어 드려요"), Motif::Heart);
    PanelHeading(c, lower.adjusted(8, 12, -8, -12), Color::Couple, QStringLiteral("속궁합"), QStringLiteral("말하지 못한 속마음의 궁합"),
                 Motif::Flower);

    // The talisman panel.
    const QRectF talisman = c.Spot(u"Lbl부적");
    Card(p, talisman, Color::Tradition, 14 * c.K());
    const qreal tw = talisman.width();
    p.save();
    // The origin moves to the middle of the slip before the rotation, and the slip's rectangle is
    // centred on that origin, so it tilts about its own middle. It takes 12% to 60% of the panel's
    // height before tilting, and the title starts at 64%.
    p.translate(talisman.center().x(), talisman.top() + talisman.height() * 0.36);
    p.rotate(-6);
    Talisman(p, QRectF(-tw * 0.17, -talisman.height() * 0.24, tw * 0.34, talisman.height() * 0.48), Motif::Star);
    p.restore();
    FitText(p, QRectF(talisman.left() + 8, talisman.top() + talisman.height() * 0.64, tw - 16, talisman.height() * 0.17),
            QStringLiteral("부적"), c.Font(28, true, Face::Myeongjo), Qt::white);
    FitText(p, QRectF(talisman.left() + 8, talisman.top() + talisman.height() * 0.81, tw - 16, talisman.height() * 0.1),
            QStringLiteral("행운을 부르는 부적"), c.Font(12), TextOnCard(Color::Tradition, Color::PaleGold));

    // The bottom row: the ticker's place, name making, the princess and prince readings, name
    // analysis and the two tools.
    FramedBox(p, c.R(32, 496, 170, 154), QString(), Color::Gold);
    TallCard(c, c.Spot(u"Lbl작명"), Color::Saju, QStringLiteral("작명"), QStringLiteral("좋은 이름 지어 드려요"),
             Motif::Brush);
    // One frame for both columns: in design pixels it runs from 368 to 668, with the princess
    // entries from 378 to 512 and the prince entries from 524 to 658.
    FramedBox(p, c.R(368, 496, 300, 154), QString(), Color::Princess);
    const struct {
        const char16_t* heading;
        const char16_t* labels[3];
        QColor color;
    } royals[] = {
        {u"공주운세", {u"Lbl공주운세_오늘운세", u"Lbl공주운세_오늘데이트운세", u"Lbl공주운세_오늘가온별빛"}, Color::Princess},
        {u"왕자운세", {u"Lbl왕자운세_오늘운세", u"Lbl왕자운세_오늘데이트운세", u"Lbl왕자운세_오늘가온별빛"}, Color::Prince},
    };
    // Matched to the labels by index, so each labels array above must keep this order or a caption
    // will stand over the wrong hot-spot.
    const QString lines[] = {QStringLiteral("오늘의 운세"), QStringLiteral("오늘의 데이트운세"),
                             QStringLiteral("오늘의 가온별빛")};
    for (const auto& royal : royals) {
        const QRectF first = c.Spot(royal.labels[0]);
        // The column's left edge and width come from its first entry, the vertical place from the
        // design. Only top and height of the R() results are used, so their x and width are
        // fillers. The heading ends at 529, just above the first entry at 534.
        const QRectF heading(first.left(), c.R(0, 503, 1, 26).top(), first.width(), c.R(0, 503, 1, 26).height());
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(royal.color);
        p.drawRoundedRect(heading, heading.height() / 2, heading.height() / 2);
        p.restore();
        DrawMotif(p, QPointF(heading.left() + heading.height() * 0.7, heading.center().y()), heading.height() * 0.6,
                  Motif::Crown, Color::PaleGold);
        FitText(p, heading.adjusted(heading.height() * 1.2, 0, -6, 0), QString::fromUtf16(royal.heading),
                c.Font(14, true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
        for (int i = 0; i < 3; ++i) LinkEntry(p, c.Spot(royal.labels[i]).adjusted(4, 4, 0, -4), lines[i], royal.color.darker(130));
    }
    TallCard(c, c.Spot(u"Lbl이름풀이"), Color::Names, QStringLiteral("이름풀이"), QStringLiteral("이름에 담긴 운명"),
             Motif::Book);
    ToolPanel(c, c.Spot(u"Lbl음양변환기"), QStringLiteral("음양 변환기"), QStringLiteral("음력 ↔ 양력 날짜"),
              Motif::Taeguk);
    ToolPanel(c, c.Spot(u"Lbl이용자등록과확인"), QStringLiteral("이용자 등록과 확인"), QStringLiteral("내 정보 등록·선택"),
              Motif::Person);

    // The footer with the mail box.
    NightBand(p, c.R(0, 660, 1024, 52), 41);
    FitText(p, c.R(24, 664, 560, 22), QStringLiteral("가온별빛 · 별빛 아래 펼쳐지는 나만의 운세 이야기"), c.Font(13, true),
            QColor(255, 248, 225), Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, c.R(24, 686, 560, 20), QStringLiteral("궁금한 점은 메일로 보내 주세요. 정성껏 답해 드립니다."), c.Font(11),
            Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF mail = c.Spot(u"Lbl메일보내기");
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Color::Gold, 1.4));
    p.setBrush(QColor(255, 255, 255, 30));
    // A radius of half the height turns the ends into half circles.
    p.drawRoundedRect(mail, mail.height() / 2, mail.height() / 2);
    p.restore();
    // Placed in units of the button's height: at 36 pixels the envelope spans about 20 to 40 from
    // the left, and the caption starts at 43.
    Envelope(p, QRectF(mail.left() + mail.height() * 0.55, mail.top() + mail.height() * 0.3, mail.height() * 0.55,
                       mail.height() * 0.4),
             Color::PaleGold);
    FitText(p, mail.adjusted(mail.height() * 1.2, 0, -mail.height() * 0.4, 0), QStringLiteral("메일 보내기"),
            c.Font(14, true), QColor(255, 248, 225));
}

void PaintTickerBox(QPainter& p, const QRect& area) {
    // There is no Canvas here, so positions and font sizes come straight from the area. At a
    // height of 150 the title font is 16 pixels and the line below it 11, as fractions are cut
    // off.
    const QRectF r(area);
    p.setRenderHint(QPainter::Antialiasing);
    NightBand(p, r, 5);
    // Everything lies in the part of the box that the talisman pictures cover later.
    Talisman(p, QRectF(r.center().x() - r.width() * 0.11, r.top() + r.height() * 0.22, r.width() * 0.22,
                       r.height() * 0.36),
             Motif::Clover);
    FitText(p, QRectF(r.left() + 4, r.top() + r.height() * 0.61, r.width() - 8, r.height() * 0.13),
            QStringLiteral("오늘의 부적"), PixelFont(int(r.height() * 0.11), true, Face::Myeongjo), Qt::white);
    FitText(p, QRectF(r.left() + 4, r.top() + r.height() * 0.74, r.width() - 8, r.height() * 0.09),
            QStringLiteral("행운이 곧 찾아와요"), PixelFont(int(r.height() * 0.075)), Color::PaleGold);
}

void PaintTickerIcon(QPainter& p, const QRect& area) {
    const QRectF r(area);
    p.setRenderHint(QPainter::Antialiasing);
    // The glow fades to full transparency at its rim, so the icon shows no hard edge while it
    // crosses the box.
    QRadialGradient glow(r.center(), r.width() / 2);
    glow.setColorAt(0, QColor(255, 240, 190, 230));
    glow.setColorAt(0.55, QColor(227, 185, 79, 120));
    glow.setColorAt(1, QColor(227, 185, 79, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(r);
    // The smaller pale star goes on top of the gold one as a bright core.
    StarShape(p, r.center(), r.width() * 0.36, Color::Gold);
    StarShape(p, r.center(), r.width() * 0.18, QColor(255, 250, 230));
}

void PaintCloseIcon(QPainter& p, const QRect& area) {
    // The one-pixel inset keeps the outline, which reaches 0.8 pixels outside the ellipse, within
    // the area.
    const QRectF r = QRectF(area).adjusted(1, 1, -1, -1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Color::Gold, 1.6));
    p.setBrush(QColor(0x9c, 0x2f, 0x3b, 230));
    p.drawEllipse(r);
    // Half the extent of the cross, so both strokes together span 40% of the button's width.
    const qreal d = r.width() * 0.2;
    p.setPen(QPen(QColor(255, 248, 225), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.center() + QPointF(-d, -d), r.center() + QPointF(d, d));
    p.drawLine(r.center() + QPointF(-d, d), r.center() + QPointF(d, -d));
}

}  // namespace gaon::shell
