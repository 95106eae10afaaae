/*
 * Turns the actions of a window's scroll bars into scroll requests and moves the window's contents
 * by the answer. EnableFormScroll measures the form, gives it a FormScroller on first use, sets up
 * both axes in the module's state and passes them to the bars. After that a bar action runs
 * through OnAction and Request to ScrollWndProc, whose position goes back to the bar and whose
 * distance goes to ScrollContents. There is one state for the program, so it describes only the
 * window set up last; a FormScroller and its bars belong to their form.
 */
#include "mod_scroll_form.h"

#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace gaon::shell {

namespace ModScrollForm {
namespace {

struct Module {
    ScrollState state;
    // Turns null by itself when the widget is destroyed; Request then ignores the bars.
    QPointer<QWidget> scrolledWindow;
};

Module& M() {
    static Module module;
    return module;
}

// The scroll bars of one window and the client area they scroll.
class FormScroller : public QObject {
    Q_OBJECT
public:
    // Parented to the form, as are the client area and both bars, so all of them go when the form
    // does. The bars must exist before Layout runs, because it reads their size hints.
    explicit FormScroller(QWidget* form) : QObject(form), form_(form) {
        setObjectName(QStringLiteral("ModScrollForm"));
        client_ = new QWidget(form);
        client_->setObjectName(QStringLiteral("ScrollClient"));
        client_->setGeometry(form->rect());
        for (QObject* child : form->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (!control || control == client_ || control->isWindow()) continue;
            // Changing a widget's parent moves it to (0, 0) and hides it, so its place and
            // visibility are read first and put back afterwards. The client area starts at (0, 0)
            // too, so the old coordinates still fit.
            const QRect place = control->geometry();
            const bool shown = control->isVisible();
            control->setParent(client_);  // an explicitly hidden control stays hidden
            control->setGeometry(place);
            if (shown) control->show();
        }
        if (form->isVisible()) client_->show();
        vertical_ = CreateBar(Qt::Vertical, QStringLiteral("VScroll"));
        horizontal_ = CreateBar(Qt::Horizontal, QStringLiteral("HScroll"));
        form->installEventFilter(this);
        Layout();
    }

    QScrollBar* Bar(Qt::Orientation o) const { return o == Qt::Vertical ? vertical_ : horizontal_; }
    QWidget* Client() const { return client_; }

    // The range and page of an axis go to its bar; the bar's maximum is the thumb's limit.
    void SetBar(Qt::Orientation o, const ScrollInfo& info) {
        const BarRange range{info.nMin, info.nMax, info.nPage};
        QScrollBar* bar = Bar(o);
        // Filling the bar from the state is no user action, so the bar's signals stay silent.
        const QSignalBlocker quiet(bar);
        bar->setRange(range.nMin, ThumbLimit(range));
        bar->setPageStep(int(range.nPage));
        bar->setSingleStep(kLinePixels);
        bar->setValue(info.nPos);
        bar->setVisible(ThumbLimit(range) > range.nMin);
        Layout();
    }

    // The bar stores the thumb's limit, so the page less one is added back to reach the end of the
    // range: a bar running from 0 to 901 with a page of 100 gives 901 + 99 = 1000 as nMax. A page
    // of 0 adds nothing.
    BarRange ReadBar(Qt::Orientation o) const {
        const QScrollBar* bar = Bar(o);
        return BarRange{bar->minimum(), bar->maximum() + std::max(bar->pageStep() - 1, 0), quint32(bar->pageStep())};
    }

    void ScrollContents(Qt::Orientation o, qint32 by) {
        // QWidget::scroll moves the child widgets too; a positive distance goes right or down.
        if (by == 0) return;
        if (o == Qt::Vertical) client_->scroll(0, by);
        else client_->scroll(by, 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Resize) Layout();
        return QObject::eventFilter(watched, event);
    }

private:
    QScrollBar* CreateBar(Qt::Orientation o, const QString& name) {
        auto* bar = new QScrollBar(o, form_);
        bar->setObjectName(name);
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
        // Qt emits actionTriggered after the slider position has moved but before the value
        // follows, so Request can still replace the position.
        connect(bar, &QScrollBar::actionTriggered, this, [this, o](int action) { OnAction(o, action); });
        // Letting go of the thumb confirms where it was dragged to.
        connect(bar, &QScrollBar::sliderReleased, this,
                [this, o] { Request(o, SB_THUMBPOSITION, Bar(o)->sliderPosition()); });
        return bar;
    }

    void OnAction(Qt::Orientation o, int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: Request(o, SB_LINEUP); break;
        case QAbstractSlider::SliderSingleStepAdd: Request(o, SB_LINEDOWN); break;
        case QAbstractSlider::SliderPageStepSub: Request(o, SB_PAGEUP); break;
        case QAbstractSlider::SliderPageStepAdd: Request(o, SB_PAGEDOWN); break;
        case QAbstractSlider::SliderMove: Request(o, SB_THUMBTRACK, Bar(o)->sliderPosition()); break;
        case QAbstractSlider::SliderToMinimum: Request(o, SB_TOP); break;
        case QAbstractSlider::SliderToMaximum: Request(o, SB_BOTTOM); break;
        default: break;
        }
    }

    // A request of this window's bar: the module's state decides the position, this bar shows
    // it, and the contents of the window being scrolled move.
    void Request(Qt::Orientation o, qint16 request, int thumb = 0) {
        // The setSliderPosition call below can raise actionTriggered again; the flag drops that
        // nested request, which could scroll the contents twice.
        if (handling_) return;
        // The target is the window set up last, which need not be the one this bar belongs to.
        auto* target = M().scrolledWindow ? M().scrolledWindow->findChild<FormScroller*>(
                                                QStringLiteral("ModScrollForm"), Qt::FindDirectChildrenOnly)
                                          : nullptr;
        if (!target) return;
        handling_ = true;
        const quint32 message = o == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
        const std::optional<ScrollMove> move =
            ScrollWndProc(M().state, message, ScrollWParam(request, qint16(thumb)), target->ReadBar(o));
        Bar(o)->setSliderPosition(move->position);
        target->ScrollContents(o, move->scrollBy);
        handling_ = false;
    }

    void Layout() {
        // isVisibleTo answers for a form not yet shown as well, where isVisible would be false.
        // With both bars 17 pixels thick in an 800 by 600 form, the client area is 783 by 583 and
        // the corner between the bars stays free.
        const int v = vertical_->isVisibleTo(form_) ? vertical_->sizeHint().width() : 0;
        const int h = horizontal_->isVisibleTo(form_) ? horizontal_->sizeHint().height() : 0;
        const QRect area = form_->rect();
        // The client area keeps its children where scrolling put them; only its size follows.
        client_->resize(std::max(0, area.width() - v), std::max(0, area.height() - h));
        vertical_->setGeometry(area.width() - v, 0, v, area.height() - h);
        horizontal_->setGeometry(0, area.height() - h, area.width() - v, h);
        vertical_->raise();
        horizontal_->raise();
    }

    QWidget* form_;
    QWidget* client_;
    QScrollBar* vertical_;
    QScrollBar* horizontal_;
    bool handling_ = false;
};

FormScroller* ScrollerOf(const QWidget* form) {
    return form ? form->findChild<FormScroller*>(QStringLiteral("ModScrollForm"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

QList<ExtentRecord> Records(const QWidget* form, Qt::Orientation o) {
    QList<ExtentRecord> records;
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        // A window opened inside the form (a message box, a pop-up list) is no part of what
        // scrolls: its place is on the screen.
        if (control->window() != form->window()) continue;
        const QRect g = control->geometry();
        records.append(o == Qt::Vertical ? ExtentRecord{control->objectName(), double(g.top()), double(g.height())}
                                         : ExtentRecord{control->objectName(), double(g.left()), double(g.width())});
    }
    return records;
}

}  // namespace

ScrollState& State() { return M().state; }

QWidget* ScrolledWindow() { return M().scrolledWindow; }

qint32 ScrollExtentVertical(const QWidget* form) { return ScrollExtent(Records(form, Qt::Vertical)); }

qint32 ScrollExtentHorizontal(const QWidget* form) { return ScrollExtent(Records(form, Qt::Horizontal)); }

void EnableFormScroll(QWidget* form) {
    if (!form) return;
    // A window set up again first goes back to where its contents started.
    FormScroller* scroller = ScrollerOf(form);
    // The stored positions belong to the scrolled window alone, so another form is not shifted by
    // them. Contents scrolled down by 120 pixels sit at -120 and move back by +120, before the
    // extents are measured from their places.
    if (scroller && M().scrolledWindow == form) {
        scroller->ScrollContents(Qt::Horizontal, M().state.horizontal.lastPosition);
        scroller->ScrollContents(Qt::Vertical, M().state.vertical.lastPosition);
    }
    M().scrolledWindow = form;
    // Both extents are taken before a new FormScroller rearranges the controls and adds widgets of
    // its own.
    const qint32 horizontal = ScrollExtentHorizontal(form);
    const qint32 vertical = ScrollExtentVertical(form);
    if (!scroller) scroller = new FormScroller(form);
    SetUpAxis(M().state.vertical, vertical);
    SetUpAxis(M().state.horizontal, horizontal);
    scroller->SetBar(Qt::Vertical, M().state.vertical.info);
    scroller->SetBar(Qt::Horizontal, M().state.horizontal.info);
}

QScrollBar* VerticalBar(const QWidget* form) {
    FormScroller* s = ScrollerOf(form);
    return s ? s->Bar(Qt::Vertical) : nullptr;
}

QScrollBar* HorizontalBar(const QWidget* form) {
    FormScroller* s = ScrollerOf(form);
    return s ? s->Bar(Qt::Horizontal) : nullptr;
}

}  // namespace ModScrollForm

}  // namespace gaon::shell

#include "mod_scroll_form.moc"
