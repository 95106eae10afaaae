// Nothing in a window touches: no run of text and no visible control comes closer than a small
// gap to another, nor lies over it. What counts is what the user sees side by side: the runs of
// text, whoever draws them (the window's artwork, labels, option buttons, controls), and the
// controls that show a field or a face of their own (entries, lists, views, buttons). A
// control's own text lies inside it by nature, and so do the controls a control is made of;
// hot-spots, frames and panels draw no field of their own and hold what lies in them.
#include "app/all_forms.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/web_browser.h"
#include "test_support.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// Pixels that must lie between two boxes: less reads as touching.
constexpr qreal kMinGap = 2;

struct Box {
    QRectF rect;
    QWidget* owner;  // the widget that draws it
    bool control;    // a control's field or face; else a run of text
};

// What of the widget shows in the window: its rectangle cut by every parent's.
QRectF ShownRect(QWidget* widget, QWidget* window) {
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    return QRectF(shown & window->rect());
}

// Whether the widget shows a field or a face of its own.
bool IsControl(QWidget* w) {
    if (qobject_cast<gaon::PaintedButton*>(w)) return true;
    if (qobject_cast<gaon::HotSpot*>(w)) return false;
    return qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<gaon::WebBrowser*>(w);
}

// The control that `w` is part of (itself included), or nullptr.
QWidget* ControlOf(QWidget* w, QWidget* window) {
    QWidget* found = nullptr;
    for (QWidget* up = w; up && up != window; up = up->parentWidget())
        if (IsControl(up)) found = up;  // the outermost one
    return found;
}

// What the control paints of itself, its parts included: a painted button may draw its pill
// narrower than its click area, a styled button inside a margin.
QRectF Painted(QWidget* control) {
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    }
    return right < 0 ? QRectF() : QRectF(left, top, right - left + 1, bottom - top + 1);
}

// The pieces of one line of text drawn in one go (runs of other fonts or scripts) lie edge
// to edge on one baseline: they are one run.
QList<QRectF> JoinLines(QList<QRectF> runs) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (qsizetype i = 0; i < runs.size() && !joined; ++i)
            for (qsizetype j = i + 1; j < runs.size() && !joined; ++j) {
                const QRectF& a = runs[i];
                const QRectF& b = runs[j];
                const bool sameLine = qAbs(a.top() - b.top()) < 0.5 && qAbs(a.bottom() - b.bottom()) < 0.5;
                const bool edgeToEdge = qAbs(a.right() - b.left()) < 0.5 || qAbs(b.right() - a.left()) < 0.5;
                if (sameLine && edgeToEdge) {
                    runs[i] = a | b;
                    runs.removeAt(j);
                    joined = true;
                }
            }
    }
    return runs;
}

QList<Box> Boxes(QWidget* window) {
    QList<QWidget*> widgets{window};
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && !w->isWindow()) widgets.append(w);
    QList<Box> boxes;
    for (QWidget* w : widgets) {
        const QRectF shown = ShownRect(w, window);
        if (shown.isEmpty()) continue;
        if (IsControl(w) && ControlOf(w, window) == w) {
            const QRectF face = Painted(w).translated(w->mapTo(window, QPoint(0, 0))) & shown;
            if (!face.isEmpty()) boxes.append({face, w, true});
        }
        // The widget alone, its children left out: each run of text keeps its owner.
        const QPoint at = w == window ? QPoint(0, 0) : w->mapTo(window, QPoint(0, 0));
        QList<QRectF> texts;
        const gaon::Art::Content content = gaon::Art::Record(
            window, QTransform::fromTranslate(at.x(), at.y()),
            [w](QPainter& p) { w->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground); });
        for (const gaon::Art::TextRun& run : content.text) texts.append(run.place);
        for (QRectF& t : texts) t &= shown;
        for (const QRectF& t : JoinLines(texts))
            if (t.width() >= 1 && t.height() >= 1) boxes.append({t, w, false});
    }
    return boxes;
}

qreal Gap(const QRectF& a, const QRectF& b) {
    const qreal dx = qMax<qreal>(0, qMax(b.left() - a.right(), a.left() - b.right()));
    const qreal dy = qMax<qreal>(0, qMax(b.top() - a.bottom(), a.top() - b.bottom()));
    return qMax(dx, dy);
}

bool Holds(const QRectF& outer, const QRectF& inner) { return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner); }

bool IsInside(QWidget* w, QWidget* ancestor) {
    for (QWidget* up = w; up; up = up->parentWidget())
        if (up == ancestor) return true;
    return false;
}

QString Name(const Box& b) {
    const QString kind = b.control ? QStringLiteral("control") : QStringLiteral("text");
    const QString owner = b.owner->objectName().isEmpty() ? QString::fromLatin1(b.owner->metaObject()->className())
                                                          : b.owner->objectName();
    return QStringLiteral("%1 of %2 at %3,%4 %5x%6")
        .arg(kind, owner)
        .arg(b.rect.x(), 0, 'f', 1)
        .arg(b.rect.y(), 0, 'f', 1)
        .arg(b.rect.width(), 0, 'f', 1)
        .arg(b.rect.height(), 0, 'f', 1);
}

// Whether the two boxes lie together by nature.
bool MayMeet(const Box& a, const Box& b) {
    // A control's own text, and the controls it is made of.
    if (a.control && IsInside(b.owner, a.owner)) return true;
    if (b.control && IsInside(a.owner, b.owner)) return true;
    if (a.control || b.control) return false;
    // The same text drawn twice by one widget (a shadow under it) is one.
    if (a.owner == b.owner && (Holds(a.rect, b.rect) || Holds(b.rect, a.rect))) return true;
    // A control lays out its own content (the rows of a list).
    if (QWidget* control = ControlOf(a.owner, a.owner->window());
        control && control == ControlOf(b.owner, b.owner->window()))
        return true;
    // The lines of one paragraph lie one right under the other.
    const bool oneUnderOther = qAbs(a.rect.bottom() - b.rect.top()) < 0.5 || qAbs(b.rect.bottom() - a.rect.top()) < 0.5;
    return a.owner == b.owner && oneUnderOther && qAbs(a.rect.height() - b.rect.height()) < 0.5 &&
           a.rect.left() < b.rect.right() && b.rect.left() < a.rect.right();
}

}  // namespace

class TestNothingTouching : public QObject, public gaontest::WindowSuite {
    Q_OBJECT
private slots:
    void initTestCase() { gaon::RegisterAllForms(); }
    void init() { ResetWindowState(); }

    void noTwoBoxesTouch_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : gaon::Forms::RegisteredNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void noTwoBoxesTouch() {
        QFETCH(QString, window);
        gaon::Form* form = gaon::Forms::Show(window);
        if (!form) QSKIP("the window closes itself at load in the start state");
        QVERIFY(QTest::qWaitForWindowExposed(form));

        const QList<Box> boxes = Boxes(form);
        QVERIFY2(boxes.size() > 3, "the window shows its text and controls");
        QStringList faults;
        QList<QRectF> marked;
        for (qsizetype i = 0; i < boxes.size(); ++i)
            for (qsizetype j = i + 1; j < boxes.size(); ++j) {
                const Box& a = boxes[i];
                const Box& b = boxes[j];
                if (Gap(a.rect, b.rect) >= kMinGap || MayMeet(a, b)) continue;
                faults << Name(a) + QStringLiteral(" / ") + Name(b);
                marked << a.rect << b.rect;
            }
        if (!faults.isEmpty()) {
            QImage shown(form->size(), QImage::Format_RGB32);
            form->render(&shown);
            QPainter p(&shown);
            p.setPen(QPen(Qt::magenta, 1));
            for (const QRectF& r : marked) p.drawRect(r);
            const QString file = QDir::temp().filePath(QStringLiteral("touching-%1.png").arg(window));
            shown.save(file);
            faults << QStringLiteral("(the window with those boxes: %1)").arg(file);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(TestNothingTouching)
#include "tst_nothing_touching.moc"
