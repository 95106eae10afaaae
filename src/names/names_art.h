#pragma once
// The look of the name windows: the Hanja font, captioned click areas for the Hanja slots and
// the artwork of the pickers and the viewer, in the shared style.
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace gaon {
class WebBrowser;
}

namespace gaon::names {

// The colours of the name windows, each reading at 4.5:1 at least against what it meets.
namespace NameColor {
// The tiles under white text (the name being converted, the surname looked up, the made
// name): the periwinkle of the name windows, deep enough for white.
inline const QColor Tile{0x58, 0x58, 0xe0};
// The naming report's heading on its white strip: a deep blue.
inline const QColor Heading{0x23, 0x23, 0xb4};
// The naming report's page buttons under white text: a deep olive.
inline const QColor PageButton{0x60, 0x59, 0x0f};
}  // namespace NameColor

// The Korean serif "바탕" first, then a serif CJK face that holds every Hanja of the name tables.
QFont HanjaFont(double pointSize, bool bold = false);

// A check box or option button of an input panel: drawn on the panel's own paper (no box of
// its own behind it) in the panel's ink, in the one font of the name windows' panels, and
// never lower than its indicator.
void OnPanel(QAbstractButton* choice);

// A label that takes clicks: it shows its caption in its own font and colours and is a real
// button (focus, Space and Enter, the caption as its accessible name). With wrapping on, a
// caption wider than the label goes on over as many lines as the label's height holds, in its
// own size, and what is left after the last line is cut with "…".
class CaptionButton : public QAbstractButton {
public:
    CaptionButton(QWidget* parent, const QString& name, const QFont& font);

    void SetColors(const QColor& text, const QColor& back = QColor());
    void SetWrapping(bool on) { wrapping_ = on; }
    void SetUnderline(bool on);
    // The lines a wrapping label shows its caption in.
    QStringList ShownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QColor text_;
    QColor back_;
    bool wrapping_ = false;
    bool keyboardFocus_ = true;  // the focus frame shows unless a click put the focus here
};

// Shows a page of the name viewers in their browser view, or nothing where there is no page:
// a page that is not there, or the folder an overflowing fortune number leaves as its path. A
// pipe or a device in a page's place is there, and the browser view shows it refused.
void ShowPageOrNothing(gaon::WebBrowser* web, const QString& path);

// Sets the order in which Tab visits the window's controls to the order of their places: top
// to bottom, and left to right along a row (controls whose middles lie within the height of
// the row's first control stand in one row).
void TabInPlaceOrder(QWidget* window);

// The pickers' guide beside the slots: the steps of the conversion, the current one lit
// (1 surname, 2 first given syllable, 3 last given syllable, shown for two given syllables).
void PaintPickerSteps(QPainter& p, const QRectF& r, int step, bool lastStepShown);
// The one box of a picker's slots, around every frame of slots shown, with its heading tab.
void PaintSlotPanel(QPainter& p, const QRectF& area, const QString& heading);

}  // namespace gaon::names
