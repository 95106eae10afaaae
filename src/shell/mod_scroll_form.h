#pragma once
// ModScrollForm: makes a window's contents scrollable on a vertical and a horizontal scroll
// bar of its own. The ranges come from the window's background box; every action of a bar
// becomes a scroll request (scroll_rules.h) whose new position the bar shows and whose
// distance moves the contents, child controls included. One window at a time.
#include "scroll_rules.h"

#include <QtGlobal>

class QScrollBar;
class QWidget;

namespace gaon::shell {

namespace ModScrollForm {

// The module's state, all zero before the first window is set up.
ScrollState& State();
// The window being scrolled, or nullptr (also once it has closed).
QWidget* ScrolledWindow();

// Makes the form scrollable: its controls move into a client area between the bars, the
// ranges are its background box's start + 500 on each axis, the pages a tenth of them, and
// the contents start unscrolled. A bar shows only where its range exceeds its page.
void EnableFormScroll(QWidget* form);

// The scroll range of each axis of a form, from its controls' places in pixels.
qint32 ScrollExtentVertical(const QWidget* form);
qint32 ScrollExtentHorizontal(const QWidget* form);

// The bars of a form set up by EnableFormScroll (nullptr otherwise).
QScrollBar* VerticalBar(const QWidget* form);
QScrollBar* HorizontalBar(const QWidget* form);

}  // namespace ModScrollForm

}  // namespace gaon::shell
