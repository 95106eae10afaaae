/*
 * Draws the menu strip as a band of family tabs and turns mouse input into command signals.
 * TabRect is the one source of tab geometry, used by painting, hit testing and the placing of the
 * pop-up list, so the three cannot drift apart. A left click goes through TabAt to OpenFamily,
 * which runs the list of that family and hands the chosen command to Pick, which emits FSCommand.
 * Until Play is called the band stays empty and picks are dropped.
 */
#include "menu_strip.h"

#include "platform/artwork.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace gaon::frame {

namespace {

struct FamilyStyle {
    MenuFamily family;
    gaon::Art::Motif motif;
    QColor color;
};

// The position in this list is the tab index used for drawing, hit testing and hover_. Exit must
// stay last, because TabRect gives the last index the narrow place at the right edge.
const QList<FamilyStyle>& Families() {
    using gaon::Art::Motif;
    namespace C = gaon::Art::Color;
    static const QList<FamilyStyle> list = {
        {MenuFamily::Tradition, Motif::Moon, C::Tradition}, {MenuFamily::Women, Motif::Flower, C::Couple},
        {MenuFamily::Men, Motif::Sun, C::Saju},             {MenuFamily::Princess, Motif::Crown, C::Princess},
        {MenuFamily::Prince, Motif::Crown, C::Prince},      {MenuFamily::Fusion, Motif::Clover, C::Fusion},
        {MenuFamily::Couple, Motif::Heart, C::Couple},      {MenuFamily::Tarot, Motif::Cards, C::Tarot},
        {MenuFamily::Names, Motif::Brush, C::Names},        {MenuFamily::Exit, Motif::Star, QColor(0x6b, 0x6b, 0x7b)},
    };
    return list;
}

}  // namespace

ShockwaveFlash::ShockwaveFlash(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    // Without tracking, Qt sends move events only while a button is held, and tabs would not light
    // up under a resting hand.
    setMouseTracking(true);
}

void ShockwaveFlash::Play() {
    playing_ = true;
    update();
}

void ShockwaveFlash::Pick(const QString& command, const QString& args) {
    if (!playing_) return;
    emit FSCommand(command, args);
}

QRectF ShockwaveFlash::TabRect(int index) const {
    const int n = int(Families().size());
    const qreal margin = 8;
    const qreal gap = 5;
    const qreal exitWidth = (width() - 2 * margin) / n * 0.8;
    const qreal tab = (width() - 2 * margin - exitWidth - gap * (n - 1)) / (n - 1);
    const qreal top = 6;
    const qreal h = height() - 12;
    if (index == n - 1) return QRectF(width() - margin - exitWidth, top, exitWidth, h);
    return QRectF(margin + index * (tab + gap), top, tab, h);
}

// Gives -1 for the margins and the gaps between tabs, which callers treat as no tab.
int ShockwaveFlash::TabAt(const QPointF& pos) const {
    for (int i = 0; i < Families().size(); ++i)
        if (TabRect(i).contains(pos)) return i;
    return -1;
}

void ShockwaveFlash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    gaon::Art::PaintKeepingTextClear(p, [this](QPainter& q) { PaintStrip(q); });
}

void ShockwaveFlash::PaintStrip(QPainter& p) const {
    using namespace gaon::Art;
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath band;
    band.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.setClipPath(band);
    NightBand(p, r, 3);
    // The clip follows the same outline as the border, so leaving it on would cut away the outer
    // half of the gold line.
    p.setClipping(false);
    p.setPen(QPen(Color::Gold, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    if (!playing_) return;
    for (int i = 0; i < Families().size(); ++i) {
        const FamilyStyle& f = Families()[i];
        const QRectF t = TabRect(i);
        // The family colour, deep enough for the white name to read on it, lit or not.
        QColor base = CardBase(f.color);
        if (i == hover_) base = base.lighter(125);
        p.setPen(QPen(i == hover_ ? Color::PaleGold : QColor(255, 255, 255, 70), 1));
        QLinearGradient g(t.topLeft(), t.bottomLeft());
        g.setColorAt(0, base.lighter(115));
        g.setColorAt(1, base.darker(125));
        p.setBrush(g);
        p.drawRoundedRect(t, 9, 9);
        // The smaller limit wins: in an 800 x 80 strip the height allows 28.6 pixels, but the
        // narrow last tab allows just 25.1.
        const qreal icon = qMin(t.height() * 0.42, t.width() * 0.4);
        DrawMotif(p, QPointF(t.center().x(), t.top() + t.height() * 0.34), icon, f.motif, Color::PaleGold);
        FitText(p, QRectF(t.left() + 2, t.top() + t.height() * 0.58, t.width() - 4, t.height() * 0.38),
                FamilyName(f.family), PixelFont(int(t.height() * 0.24), true), Qt::white);
    }
}

void ShockwaveFlash::mouseMoveEvent(QMouseEvent* event) {
    const int h = playing_ ? TabAt(event->position()) : -1;
    // Repaints only when the lit tab changes, not on each pixel of movement.
    if (h != hover_) {
        hover_ = h;
        setCursor(h >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void ShockwaveFlash::leaveEvent(QEvent*) {
    hover_ = -1;
    update();
}

void ShockwaveFlash::mousePressEvent(QMouseEvent* event) {
    if (!playing_ || event->button() != Qt::LeftButton) return;
    const int i = TabAt(event->position());
    if (i >= 0) OpenFamily(i);
}

void ShockwaveFlash::OpenFamily(int index) {
    const MenuFamily family = Families()[index].family;
    if (family == MenuFamily::Exit) {
        // Exit opens no list. The text must equal the command of its table row, or the dispatcher
        // would ignore the click.
        Pick(QStringLiteral("종료"));
        return;
    }
    QMenu menu(this);
    menu.setFont(gaon::Art::Font(10.5));
    menu.setStyleSheet(QStringLiteral(
        "QMenu{background:#fffaf0;border:1px solid #e3b94f;padding:4px}"
        "QMenu::item{padding:6px 22px 6px 14px;color:#2b253a}"
        "QMenu::item:selected{background:#2e3a86;color:#fff8e0;border-radius:4px}"));
    for (const MenuCommand& row : MenuCommandTable()) {
        if (row.family != family) continue;
        QAction* action = menu.addAction(row.label);
        // The action carries the command because labels are not unique across families.
        action->setData(row.command);
    }
    const QRectF t = TabRect(index);
    // Blocks in its own event loop until the list closes, and gives nullptr when it is dismissed
    // without a choice.
    QAction* chosen = menu.exec(mapToGlobal(QPointF(t.left(), t.bottom() + 2).toPoint()));
    // The open list held the mouse, so no leave event came: the tab is lit only if the mouse
    // is still on it.
    const QPointF mouse = mapFromGlobal(QCursor::pos());
    hover_ = rect().contains(mouse.toPoint()) ? TabAt(mouse) : -1;
    setCursor(hover_ >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
    // Comes last because the receiver may close the window holding the strip; hover state and
    // cursor are settled by then.
    if (chosen) Pick(chosen->data().toString());
}

}  // namespace gaon::frame
