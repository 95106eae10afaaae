#pragma once
// The look of the name windows: the Hanja font, captioned click areas for the Hanja slots and
// the artwork of the pickers and the viewer, in the shared style.
#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace gaon::names {

// The classic "바탕" first, then a serif CJK face that holds every Hanja of the name tables.
QFont HanjaFont(double pointSize, bool bold = false);

// A label that takes clicks: it shows its caption in its own font and colours and is a real
// button (focus, Space and Enter, the caption as its accessible name). With fitting on, the
// font shrinks until the caption fits the width, so a long meaning is never cut.
class CaptionButton : public QAbstractButton {
public:
    CaptionButton(QWidget* parent, const QString& name, const QFont& font);

    void SetColors(const QColor& text, const QColor& back = QColor());
    void SetFitting(bool on) { fitting_ = on; }
    void SetUnderline(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QColor text_;
    QColor back_;
    bool fitting_ = false;
    bool keyboardFocus_ = false;  // the focus frame shows only once the keyboard moved here
};

// The pickers' guide beside the slots: the steps of the conversion, the current one lit
// (1 surname, 2 first given syllable, 3 last given syllable, shown for two given syllables).
void PaintPickerSteps(QPainter& p, const QRectF& r, int step, bool lastStepShown);
// A white frame holding slots, with a faint grid where each slot sits.
void PaintSlotFrame(QPainter& p, const QRectF& r);

}  // namespace gaon::names
