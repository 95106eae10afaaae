/*
 * Gives the name windows their shared look and behaviour: a Hanja font, caption buttons that paint
 * themselves, a Tab order taken from the layout and the painted parts of the pickers. A
 * CaptionButton holds its colours, a wrapping switch and a focus flag; focusInEvent sets the flag,
 * and paintEvent reads them all and takes its wrapped lines from ShownLines. The two Paint
 * functions draw with the caller's painter and keep nothing. OnPanel and TabInPlaceOrder work from
 * the controls as they stand, so they belong after the placing.
 */
#include "names_art.h"

#include "platform/artwork.h"
#include "platform/file_read.h"
#include "platform/geometry.h"
#include "platform/web_browser.h"

#include <QFileInfo>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <algorithm>

using namespace gaon::Art;

namespace gaon::names {

// Qt tries the families in this order and goes on to a later one for a character the earlier ones
// lack, so the order decides which face a rare Hanja appears in.
QFont HanjaFont(double pointSize, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("바탕"), QStringLiteral("Noto Serif CJK KR"), QStringLiteral("NanumMyeongjo"),
                   QStringLiteral("Noto Sans CJK KR")});
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void OnPanel(QAbstractButton* choice) {
    choice->setAutoFillBackground(false);
    // The font is set before the height is fitted at the end, because the needed height depends on
    // it. Place the control before calling this; placing it afterwards would set the height back.
    choice->setFont(Font(10));
    QPalette pal = choice->palette();
    pal.setColor(QPalette::WindowText, Color::Ink);
    pal.setColor(QPalette::ButtonText, Color::Ink);
    choice->setPalette(pal);
    gaon::GrowToNeededHeight(choice);
}

CaptionButton::CaptionButton(QWidget* parent, const QString& name, const QFont& font)
    : QAbstractButton(parent), text_(Color::Ink) {
    setObjectName(name);
    setFont(font);
    // Strong focus accepts Tab as well as a click: Tab makes the label count in TabInPlaceOrder,
    // and the click is the case focusInEvent tells apart.
    setFocusPolicy(Qt::StrongFocus);
}

void CaptionButton::SetColors(const QColor& text, const QColor& back) {
    text_ = text;
    back_ = back;
    update();
}

void CaptionButton::SetUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // An invalid colour, which is what SetColors gets by default, means no ground at all, so the
    // parent shows through.
    if (back_.isValid()) p.fillRect(r, back_);
    if (underMouse() && isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Color::Gold.red(), Color::Gold.green(), Color::Gold.blue(), 60));
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    }
    if (wrapping_) {
        const QStringList lines = ShownLines();
        // This is the line height ShownLines divides the label by, which keeps its lines inside
        // the label; change the two together.
        const qreal step = QFontMetricsF(font()).height();
        // From the top, so a meaning of one line stands as close under its Hanja as one of two.
        QRectF line(r.left(), r.top(), r.width(), step);
        p.setFont(font());
        p.setPen(text_);
        for (const QString& shown : lines) {
            p.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, shown);
            line.translate(0, step);
        }
    } else {
        p.setFont(font());
        p.setPen(text_);
        p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, text());
    }
    if (hasFocus() && keyboardFocus_) {
        p.setPen(QPen(Color::Indigo, 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
    }
}

QStringList CaptionButton::ShownLines() const {
    const QFontMetricsF fm(font());
    const qreal room = width() - 2;  // clear of the rounded hover mark
    // A label 41 pixels high in a font 15 pixels high holds int(2.73) = 2 lines. A label lower
    // than one line still gets one.
    const int most = qMax(1, int(height() / fm.height()));
    if (fm.horizontalAdvance(text()) <= room) return {text()};
    QStringList lines;
    QStringList words = text().split(u' ', Qt::SkipEmptyParts);
    while (!words.isEmpty()) {
        // On the last line that fits, all remaining words are joined and cut together. With room
        // for one line only, this happens at once and the whole caption is cut.
        if (int(lines.size()) == most - 1) {
            lines << fm.elidedText(words.join(u' '), Qt::ElideRight, room);
            break;
        }
        QString line = words.takeFirst();
        while (!words.isEmpty() && fm.horizontalAdvance(line + u' ' + words.first()) <= room)
            line += u' ' + words.takeFirst();
        // A word wider than the label on its own is cut there.
        lines << (fm.horizontalAdvance(line) <= room ? line : fm.elidedText(line, Qt::ElideRight, room));
    }
    return lines;
}

void CaptionButton::focusInEvent(QFocusEvent* event) {
    // A click shows where it went by itself; the focus the keyboard or the window gives
    // shows where Enter goes. The window coming back to the front keeps what was shown.
    switch (event->reason()) {
    case Qt::MouseFocusReason: keyboardFocus_ = false; break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason: break;
    // Tab, a shortcut and a setFocus() call from code all arrive here. The base class then asks
    // for the repaint that shows or removes the frame.
    default: keyboardFocus_ = true; break;
    }
    QAbstractButton::focusInEvent(event);
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // Enter clicks as soon as it is pressed; Space and the other keys stay with the base class.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ShowPageOrNothing(gaon::WebBrowser* web, const QString& path) {
    // Going to the blank page also takes away the page shown before, which would otherwise stand
    // under the new subtitle.
    if (QFileInfo(path).isDir() || gaon::FileIsMissing(path))
        web->NavigateBlank();
    else
        web->Navigate(path);
}

void TabInPlaceOrder(QWidget* window) {
    struct Place {
        QWidget* control;
        QRect rect;
    };
    QList<Place> places;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A part of a compound control (the text box of a drop-down list) goes with it, and
        // a list's pop-up is a window of its own.
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window) continue;
        // Controls sit in nested boxes, so their own positions cannot be compared; each is mapped
        // into the window's coordinates first.
        places.append({w, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    std::sort(places.begin(), places.end(),
              [](const Place& a, const Place& b) { return a.rect.center().y() < b.rect.center().y(); });
    QList<QWidget*> order;
    for (qsizetype first = 0; first < places.size();) {
        // A first control with its top at 40 and a height of 25 has its bottom at 64: a control
        // whose middle is at 60 joins the row, one at 65 begins the next. The sort above
        // guarantees that a row's controls lie next to each other in the list.
        qsizetype end = first + 1;
        while (end < places.size() && places[end].rect.center().y() <= places[first].rect.bottom()) ++end;
        std::sort(places.begin() + first, places.begin() + end,
                  [](const Place& a, const Place& b) { return a.rect.left() < b.rect.left(); });
        for (qsizetype i = first; i < end; ++i) order << places[i].control;
        first = end;
    }
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void PaintPickerSteps(QPainter& p, const QRectF& r, int step, bool lastStepShown) {
    p.setRenderHint(QPainter::Antialiasing);
    Card(p, r, Color::Navy, 12);
    Stars(p, r.adjusted(8, 8, -8, -8), 24, 11 + step, QColor(255, 246, 214));
    FitText(p, QRectF(r.left() + 12, r.top() + 12, r.width() - 24, 30), QStringLiteral("한자 이름 고르기"),
            PixelFont(19, true, Face::Myeongjo), Qt::white);
    const QStringList steps{QStringLiteral("성씨 한자"), QStringLiteral("첫째 이름자"), QStringLiteral("끝 이름자")};
    const int count = lastStepShown ? 3 : 2;
    const qreal h = 38;
    for (int i = 0; i < count; ++i) {
        // Each step takes 38 + 10 = 48, so the cells start 56, 104 and 152 below the top. The note
        // follows at 56 + 3 * 48 + 8 = 208, or at 160 when two steps are shown.
        const QRectF cell(r.left() + 14, r.top() + 56 + i * (h + 10), r.width() - 28, h);
        const bool current = i + 1 == step;
        const bool done = i + 1 < step;
        Card(p, cell, current ? Color::Names : (done ? QColor(0x5d, 0x8f, 0x86) : QColor(0x4a, 0x51, 0x7e)), 8);
        FitText(p, cell.adjusted(10, 0, -10, 0), QStringLiteral("%1. %2").arg(i + 1).arg(steps[i]),
                PixelFont(15, current), current || done ? Qt::white : QColor(0xc9, 0xcd, 0xe6),
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    const qreal noteTop = r.top() + 56 + count * (h + 10) + 8;
    FitText(p, QRectF(r.left() + 14, noteTop, r.width() - 28, 20), QStringLiteral("한자나 뜻을 누르면"), PixelFont(13),
            Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(r.left() + 14, noteTop + 22, r.width() - 28, 20), QStringLiteral("다음 글자로 넘어갑니다."),
            PixelFont(13), Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
}

// The box reaches beyond the area on all sides, so it has to be painted by the parent of the slot
// frame; the frame itself would clip it.
void PaintSlotPanel(QPainter& p, const QRectF& area, const QString& heading) {
    // The heading tab stands above the box's top edge, clear of the first row of slots.
    FramedBox(p, area.adjusted(-6, -2, 6, 6), heading, Color::Names);
}

}  // namespace gaon::names
