#include "talisman_art.h"

#include "platform/artwork.h"
#include "platform/geometry.h"
#include "talisman_rules.h"

#include <QHash>
#include <QLinearGradient>

namespace gaon::talismans {

using namespace gaon::Art;

void DrawTalismanMenu(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    const QRectF r(QPointF(0, 0), box.size());

    // A sheet of deep red silk with a gold rule, the heading and the promise on it.
    const QRectF sheet(0, 0, r.width(), 290);
    QLinearGradient silk(sheet.topLeft(), sheet.bottomLeft());
    silk.setColorAt(0, QColor(0x8e, 0x16, 0x1a));
    silk.setColorAt(1, QColor(0x5c, 0x0c, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(silk);
    p.drawRoundedRect(sheet, 12, 12);
    Stars(p, QRectF(250, 14, r.width() - 264, 150), 12, 17, QColor(255, 226, 160, 150));
    p.setPen(QPen(Color::Gold, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(sheet.adjusted(6, 6, -6, -6), 9, 9);

    FitText(p, QRectF(34, 26, 220, 96), QStringLiteral("부적"), PixelFont(84, true, Face::Myeongjo),
            QColor(255, 240, 200), Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(38, 124, 260, 26), QStringLiteral("가온별빛 부적 모음 · 열한 가지 소원"), PixelFont(17),
            Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);

    // The drawing: three talismans fanned out under a full moon.
    DrawMotif(p, QPointF(560, 56), 56, Motif::Moon, QColor(255, 232, 170, 220));
    const QPointF centres[] = {QPointF(420, 150), QPointF(545, 150), QPointF(482, 140)};
    const qreal angles[] = {-12, 12, 0};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(centres[i]);
        p.rotate(angles[i]);
        TalismanSlip(p, QRectF(-38, -88, 76, 176), i * 5 + 2);
        p.restore();
    }

    FitText(p, QRectF(34, 186, 330, 34), QStringLiteral("이 부적이 당신의 운명을 바꾸어 드립니다."),
            PixelFont(19, true, Face::Myeongjo), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(34, 222, 330, 24), QStringLiteral("바라는 일을 골라 알맞은 부적을 찾아보세요."), PixelFont(14),
            Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);

    // The entries on paper below, each at its click area.
    const QRectF list(8, 298, r.width() - 16, 196);
    FramedBox(p, list, QStringLiteral("부적 고르기"), Color::TalismanInk);
    // The click areas' centres step unevenly down a column (the fourth and fifth of the left
    // one lie closer than the rest), so the entries stand on one even grid of rows shared by
    // both columns, from the first entry of the left column to its last; each stays within a
    // few pixels of the middle of its click area.
    const QList<TalismanCategory>& categories = TalismanCategories();
    const auto placeOf = [](const TalismanCategory& c) {
        return QRectF(TwRect(c.place.x(), c.place.y(), c.place.width(), c.place.height()));
    };
    QList<int> rowOf;
    QHash<int, int> rowsInColumn;
    for (const TalismanCategory& c : categories) rowOf.append(rowsInColumn[c.place.x()]++);
    const int longest = rowsInColumn.value(categories.front().place.x());
    const qreal first = placeOf(categories.front()).center().y();
    const qreal last = placeOf(categories[longest - 1]).center().y();
    const qreal step = longest > 1 ? (last - first) / (longest - 1) : 0;
    for (qsizetype i = 0; i < categories.size(); ++i) {
        const QRectF place = placeOf(categories[i]);
        const qreal centre = first + step * rowOf[i];
        LinkEntry(p, QRectF(place.left(), centre - 10, place.width(), 20), categories[i].entry, Color::Ink);
    }
    p.restore();
}

}  // namespace gaon::talismans
