/*
 * Draws the entry panel, the tab above it and the background of the one-person windows with
 * QPainter, tied together by one accent colour per family of readings. PaintPanel and PaintInfoTab
 * get the accent from their caller and paint at once. DecorateBackground paints nothing itself: it
 * hangs an overlay on the picture box, which asks for the title whenever it runs and so follows a
 * change of reading.
 */
#include "one_person_art.h"

#include "platform/artwork.h"
#include "platform/controls.h"

#include <QPainter>
#include <QPainterPath>

using namespace gaon::Art;

namespace gaon::readings::OnePersonArt {

// The first match wins, so the order counts: the lotto test looks anywhere in the title and stands
// before the fusion test, which gives "퓨전운세_로또" the lotto colour. An empty or unknown title gets
// Indigo.
QColor FamilyColor(const QString& title) {
    if (title.startsWith(u"전통운세")) return Color::Tradition;
    if (title.contains(u"로또")) return Color::Lotto;
    if (title.startsWith(u"퓨전운세")) return Color::Fusion;
    if (title.startsWith(u"공주")) return Color::Princess;
    if (title.startsWith(u"왕자")) return Color::Prince;
    if (title.startsWith(u"여성")) return Color::Couple;
    if (title.startsWith(u"남성")) return Color::Saju;
    if (title.startsWith(u"커플운세")) return Color::Couple;
    return Color::Indigo;
}

// The captions' rectangles are used as they stand while the card is derived from r, so the two
// line up when r starts at the panel's origin.
void PaintPanel(QPainter& p, const QRect& r, const QList<Caption>& captions, const QColor& accent,
                bool typedTextNote) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Color::Paper);
    // Half of the 1.6 pixel pen falls outside the rectangle it draws; the inset keeps that half
    // inside r.
    const QRectF card = QRectF(r).adjusted(1, 1, -2, -2);
    p.setPen(QPen(accent, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 9, 9);

    // The caption column, tinted with the family colour.
    QColor tint = accent;
    tint.setAlpha(22);
    QPainterPath column;
    // The tint runs from 1 to 127 pixels right of the card's edge and so ends exactly at the
    // divider.
    column.addRoundedRect(QRectF(card.left() + 1, card.top() + 1, 126, card.height() - 2), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawPath(column);
    const qreal divider = card.left() + 127;
    p.setPen(QPen(QColor(accent.red(), accent.green(), accent.blue(), 70), 1));
    p.drawLine(QPointF(divider, card.top() + 6), QPointF(divider, card.bottom() - 6));

    for (const Caption& c : captions) {
        if (c.small) {
            FitText(p, QRectF(c.rect), c.text, PixelFont(12, true), Color::SoftInk, c.align | Qt::AlignVCenter);
            continue;
        }
        // In a panel painted from x 0 the card starts at 1 and the divider stands at 128, so a
        // column caption is cut at 123.
        QRectF box(c.rect);
        // A caption of the column ends short of its divider; a long one is set smaller.
        if (box.left() < divider) box.setRight(qMin(box.right(), divider - 5));
        if (c.align & Qt::AlignRight) {
            FitText(p, box, c.text, PixelFont(15, true), Color::Ink, Qt::AlignRight | Qt::AlignVCenter);
            continue;
        }
        StarShape(p, QPointF(box.left() + 8, box.center().y()), 5, accent);
        FitText(p, box.adjusted(20, 0, 0, 0), c.text, PixelFont(15, true), Color::Ink, Qt::AlignLeft | Qt::AlignVCenter);
    }

    if (!typedTextNote) return;
    // Under the entries: the lists also take typed text.
    const QRectF note(card.left() + 140, card.bottom() - 28, card.width() - 152, 20);
    p.setPen(QPen(Color::Line, 1, Qt::DashLine));
    p.drawLine(QPointF(note.left(), note.top() - 6), QPointF(note.right(), note.top() - 6));
    FitText(p, note, QStringLiteral("※ 목록에서 고르거나 직접 적어 넣을 수 있습니다. 날짜는 숫자로 적어 주세요."),
            PixelFont(12), Color::SoftInk, Qt::AlignLeft | Qt::AlignVCenter);
}

void PaintInfoTab(QPainter& p, const QRect& r, const QColor& accent) {
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Color::Paper);
    // The shape reaches below r, so the greater part of its lower rounding falls outside and the
    // tab seems to run into the panel.
    const QRectF tab = QRectF(r).adjusted(0.5, 1, -0.5, 6);
    QLinearGradient g(tab.topLeft(), tab.bottomLeft());
    g.setColorAt(0, accent.lighter(118));
    g.setColorAt(1, accent.darker(108));
    p.setPen(QPen(Color::Gold, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(tab, 8, 8);
    StarShape(p, QPointF(tab.left() + 16, r.center().y() + 1), 6, Color::PaleGold);
    FitText(p, QRectF(tab.left() + 28, r.top(), tab.width() - 34, r.height()), QStringLiteral("정보 입력하기"),
            PixelFont(qMin(16, r.height() - 8), true), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

// The overlay keeps the title function and calls it later, so whatever the function captures must
// live as long as the overlay.
void DecorateBackground(gaon::PictureBox* picForm, const QRect& header, const QStringList& steps,
                        std::function<QString()> title) {
    picForm->AddOverlay([header, steps, title = std::move(title)](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        const QColor accent = FamilyColor(title());
        // A header starting at 216 gives a column from 16 to 198; its bottom stays 70 pixels above
        // the window's, clear of the footer line at 40.
        const QRectF column(16, header.top(), header.left() - 34, r.height() - header.top() - 70);
        Card(p, column, Color::Navy, 12);
        // The clip is for the stars alone; without the restore it would also cut off the footer.
        p.save();
        p.setClipRect(column.adjusted(3, 3, -3, -3));
        Stars(p, column.adjusted(8, 8, -8, -8), 34, 11, QColor(255, 246, 214));
        p.restore();
        DrawMotif(p, QPointF(column.center().x(), column.top() + 62), 74, Motif::Moon, Color::PaleGold);
        FitText(p, QRectF(column.left() + 10, column.top() + 112, column.width() - 20, 30),
                QStringLiteral("운세 보는 순서"), PixelFont(19, true, Face::Myeongjo), Qt::white);
        // Steps are 56 pixels apart, so three of them take the column down to 328 below its top; a
        // longer list needs a taller column.
        qreal y = column.top() + 160;
        for (int i = 0; i < steps.size(); ++i) {
            const QRectF badge(column.left() + 14, y, 26, 26);
            p.setPen(QPen(Color::Gold, 1.2));
            p.setBrush(accent);
            p.drawEllipse(badge);
            FitText(p, badge, QString::number(i + 1), PixelFont(14, true), Qt::white);
            const QRectF text(badge.right() + 8, y - 6, column.right() - badge.right() - 18, 40);
            p.setFont(PixelFont(13));
            p.setPen(QColor(255, 248, 225));
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, steps[i]);
            y += 56;
        }
        FitText(p, QRectF(column.left() + 10, column.bottom() - 40, column.width() - 20, 24),
                QStringLiteral("가온별빛이 함께합니다"), PixelFont(12), Color::PaleGold);

        // Footer.
        p.setPen(QPen(Color::Gold, 1.2));
        p.drawLine(QPointF(16, r.height() - 40), QPointF(r.width() - 16, r.height() - 40));
        FitText(p, QRectF(16, r.height() - 36, r.width() - 32, 24),
                QStringLiteral("운세는 삶의 작은 길잡이입니다. 오늘도 행복 가득한 하루 보내세요."), PixelFont(12),
                Color::SoftInk, Qt::AlignCenter);
    });
}

}  // namespace gaon::readings::OnePersonArt
