#pragma once
// What every reading input window wears, of one person or of two: the guide, the menu strip,
// the banner and the header picture, the entry panel under its tab, the result and close
// buttons; its own copy of the reading it was opened for.
#include "entries.h"
#include "frame/reading_window.h"

#include <QRect>
#include <QStringList>

namespace gaon {
class PaintedButton;
class PictureBox;
}  // namespace gaon

namespace gaon::readings {

// A place in its container, in twips; a width of 0 means the window has no such control.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool present() const { return width > 0; }
    QRect px() const;
    QRect tw() const { return {left, top, width, height}; }
};

void Place(QWidget* w, const Box& b);

class InputWindow : public frame::ReadingWindow {
public:
    ReadingCopy Reading;  // this window's own copy of its reading

    gaon::PictureBox* Picture4 = nullptr;
    gaon::PictureBox* Pic세부운세종류 = nullptr;
    gaon::PictureBox* Pic정보입력하기 = nullptr;
    gaon::PictureBox* Picture1 = nullptr;
    gaon::PictureBox* Pic결과와메인 = nullptr;
    gaon::PaintedButton* Lbl결과보기 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;

    // The result road: the page of the reading this window was opened for, or a message that
    // keeps the window open.
    virtual void Lbl결과보기_Click() = 0;

protected:
    using ReadingWindow::ReadingWindow;

    // The guide with its steps, the strip, the banner, the header and the panel's tab.
    void BuildTop(const Box& flash, const Box& header, const Box& info, const QStringList& steps);
    // The result and close buttons in their frame.
    void BuildResultButtons(const Box& frame);

    void Form_ShownAgain() override;
    // Takes the current reading as this window's own, with its caption.
    void TakeReading();
    // The header picture of the reading's title.
    virtual void ShowHeader() = 0;
};

}  // namespace gaon::readings
