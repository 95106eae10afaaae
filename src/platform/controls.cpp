#include "controls.h"

#include "artwork.h"
#include "picture_file.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace gaon {

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    if (!name.isEmpty()) setObjectName(name);
}

void PictureBox::SetArtwork(Painter painter) {
    artwork_ = std::move(painter);
    update();
}

bool PictureBox::LoadPicture(const QString& path) {
    ReadResult<QImage> image = LoadWholePicture(path);
    if (!image) return false;
    picture_ = std::move(image).value();
    update();
    return true;
}

void PictureBox::ClearPicture() {
    picture_ = QImage();
    update();
}

void PictureBox::SetBorder(bool on) {
    border_ = on;
    update();
}

void PictureBox::SetBackColor(const QColor& color) {
    back_ = color;
    update();
}

void PictureBox::AddOverlay(Painter painter) {
    overlays_.append(std::move(painter));
    update();
}

void PictureBox::PaintContent(QPainter& p) const {
    const QRect r = rect();
    if (artwork_ && (picture_.isNull() || picture_.width() < r.width() || picture_.height() < r.height())) {
        p.save();
        artwork_(p, r);
        p.restore();
    }
    if (!picture_.isNull()) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        p.drawImage(QPoint(border_ ? 2 : 0, border_ ? 2 : 0), picture_);
        p.restore();
    }
    for (const Painter& overlay : overlays_) {
        p.save();
        overlay(p, r);
        p.restore();
    }
}

QList<QRectF> PictureBox::ContentPlaces() const {
    return Art::Record(this, QTransform(), [this](QPainter& p) { PaintContent(p); }).Places();
}

namespace {

// Whether `w` is painted after `box`, over it where they meet. Only a widget of the box's own
// window can be: a window opened inside it (a dialog, a pop-up) is painted apart, and the
// platform's ancestry stops at every window.
bool LiesAbove(const QWidget* w, const QWidget* box) {
    if (w == box || w->window() != box->window()) return false;
    if (box->isAncestorOf(w)) return true;
    if (w->isAncestorOf(box)) return false;
    // The children of their nearest common parent that hold each: the later one is on top.
    for (const QWidget* branch = w; !branch->isWindow() && branch->parentWidget(); branch = branch->parentWidget()) {
        const QWidget* parent = branch->parentWidget();
        if (!parent->isAncestorOf(box)) continue;
        const QWidget* other = box;
        while (other && other->parentWidget() != parent) other = other->parentWidget();
        if (!other) return false;
        return parent->children().indexOf(branch) > parent->children().indexOf(other);
    }
    return false;
}

// Whether a widget shows text or a picture of its own: a label with a caption or a picture, a
// button with a caption, an entry, a list. A bare click area shows the artwork's text and
// pictures, which the artwork itself keeps clear.
bool ShowsContent(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty() || !label->pixmap().isNull();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) return !button->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

}  // namespace

QList<QRectF> PictureBox::ContentAbove() const {
    QList<QRectF> places;
    const QWidget* top = window();
    const QPoint origin = mapTo(top, QPoint());
    const QRect mine(origin, size());
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        // A window opened inside this one (a dialog, a pop-up, a page's chooser) and its
        // controls lie over no part of the box's drawing.
        if (w == this || w->window() != top || !w->isVisibleTo(top)) continue;
        const QPoint at = w->mapTo(top, QPoint());
        if (!mine.intersects(QRect(at, w->size())) || !LiesAbove(w, this)) continue;
        if (auto* box = qobject_cast<const PictureBox*>(w)) {
            for (const QRectF& r : box->ContentPlaces()) places.append(r.translated(at - origin));
        } else if (ShowsContent(w)) {
            places.append(QRectF(QRect(at - origin, w->size())));
        }
    }
    return places;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (back_.isValid()) p.fillRect(r, back_);
    // Artwork and overlays together, so that no decoration of either lands on the text or
    // pictures of either, nor under the text or pictures of what lies over the box.
    Art::PaintKeepingTextClear(p, [this](QPainter& q) { PaintContent(q); }, ContentAbove());
    if (border_) {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(0xf0, 0xf0, 0xf0));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

HotSpot::HotSpot(QWidget* parent, const QString& name) : QAbstractButton(parent) {
    setObjectName(name);
    // Until the window names it better, a click area is announced by its control name without
    // the type prefix and the index: "Lbl전통운세_오늘의운세2" is "전통운세 오늘의운세".
    QString spoken = name;
    for (const QString& prefix : {QStringLiteral("Lbl"), QStringLiteral("Pic"), QStringLiteral("Img")})
        if (spoken.startsWith(prefix)) spoken.remove(0, prefix.size());
    while (!spoken.isEmpty() && spoken.back().isDigit()) spoken.chop(1);
    setAccessibleName(spoken.replace(u'_', u' ').trimmed());
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
}

void HotSpot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintFocus(p, QRectF(rect()).adjusted(1, 1, -1, -1));
}

void HotSpot::keyPressEvent(QKeyEvent* event) {
    // Space is the button's own key; Enter does the same, as on the platform's buttons.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HotSpot::PaintFocus(QPainter& p, const QRectF& area) const {
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Art::Color::Indigo, 1.5, Qt::DashLine));
    const qreal radius = qMin(area.height(), area.width()) / 2;
    p.drawRoundedRect(area, radius, radius);
    p.restore();
}

PaintedButton::PaintedButton(QWidget* parent, const QString& name, const QString& text, const QColor& color)
    : HotSpot(parent, name), color_(color) {
    setText(text);
    setAccessibleName(text.simplified());
}

void PaintedButton::SetArtworkWidth(int pixels) {
    artworkWidth_ = pixels;
    update();
}

QRectF PaintedButton::FreePill() const {
    constexpr int kGap = 10;  // clear of a neighbour's frame drawn around it
    int left = 0;
    int right = artworkWidth_ > 0 ? qMin(artworkWidth_, width()) : width();
    if (QWidget* parent = parentWidget()) {
        for (QObject* child : parent->children()) {
            auto* other = qobject_cast<QWidget*>(child);
            if (!other || other == this || other->isHidden() || other->isWindow() || qobject_cast<HotSpot*>(other))
                continue;
            const QRect near = other->geometry().adjusted(-kGap, -kGap, kGap, kGap).intersected(geometry());
            // Only a neighbour beside the button narrows it, not one grazing its top or bottom.
            if (near.isEmpty() || near.height() < height() / 2) continue;
            if (other->geometry().center().x() < geometry().center().x())
                left = qMax(left, near.right() - x() + 1);
            else
                right = qMin(right, near.left() - x());
        }
    }
    if (right - left < width() / 2) return QRectF(0, 0, right > 0 ? right : width(), height());
    return QRectF(left, 0, right - left, height());
}

int PaintedButton::CaptionPixels() const {
    int pixels = Art::CaptionPixels(Pill(), text());
    for (const PaintedButton* other : window()->findChildren<PaintedButton*>())
        if (other != this && other->size() == size()) pixels = qMin(pixels, Art::CaptionPixels(other->Pill(), other->text()));
    return pixels;
}

void PaintedButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRectF pill = Pill();
    QColor base = color_;
    if (isDown()) {
        base = base.darker(115);
        pill.translate(0, 1);
    } else if (underMouse()) {
        base = base.lighter(112);
    }
    Art::PillButton(p, pill, text(), base, CaptionPixels());
    PaintFocus(p, pill.adjusted(-0.5, -0.5, 0.5, 0.5));
}

EntryList::EntryList(QWidget* parent, const QString& name, const QFont& font) : QComboBox(parent) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(12);
    setFont(font);
    setStyleSheet(StyleSheet());
    connect(this, &QComboBox::editTextChanged, this, [this] { FitText(); });
}

void EntryList::FitText() {
    QLineEdit* edit = lineEdit();
    if (!edit) return;
    const int room = edit->width() - 4;  // a little air on both sides of the text
    QFont f = font();
    qreal points = f.pointSizeF();
    while (points > 7 && QFontMetricsF(f).horizontalAdvance(currentText()) > room) {
        points -= 0.5;
        f.setPointSizeF(points);
    }
    if (edit->font() != f) edit->setFont(f);
}

void EntryList::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    FitText();
}

void EntryList::showEvent(QShowEvent* event) {
    QComboBox::showEvent(event);
    FitText();
}

const QString& EntryList::StyleSheet() {
    // A thin warm frame, a narrow drop-down button, and the accent colour once focused.
    static const QString style = QStringLiteral(
        "QComboBox, QLineEdit{background:white;color:#2b253a;border:1px solid #bfae86;border-radius:3px;"
        "padding:0px 1px 0px 4px}"
        "QComboBox:focus, QLineEdit:focus{border:1px solid #2e3a86}"
        "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:center right;width:15px;"
        "border-left:1px solid #e6dcc4}");
    return style;
}

void EntryList::paintEvent(QPaintEvent* event) {
    // The style sheet leaves the narrowed drop-down button empty: draw its arrow here.
    QComboBox::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Kept inside the button, clear of a unit label ("년", "월", "일") right beside the box.
    const QPointF centre(width() - 8.5, height() / 2.0 + 1);
    const QPointF arrow[3] = {centre + QPointF(-3.5, -2), centre + QPointF(3.5, -2), centre + QPointF(0, 2.5)};
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? Art::Color::SoftInk : Art::Color::Line);
    p.drawPolygon(arrow, 3);
}

}  // namespace gaon
