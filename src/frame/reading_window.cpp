/*
 * Gives the windows with a menu strip their common body. The constructor fixes the size and makes
 * the background box, derived constructors then add controls to that box, and LoadFrame finishes
 * the window when it loads.
 */
#include "reading_window.h"

#include "mod_resolution.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"

#include <QPainter>
#include "reading_frame.h"
#include "window_actions.h"

namespace gaon::frame {

using namespace gaon::Art;

ReadingWindow::ReadingWindow(const QString& formName, int clientWidthTw, int clientHeightTw, int picWidthTw,
                             int picHeightTw)
    : MenuStripForm(formName) {
    // The size comes first because drawn buttons are later cut to the window's size as it stands
    // when they are made.
    SetFixedClientSizeTw(clientWidthTw, clientHeightTw);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ReadingFrame::PaintPaperBehind(this);
    picForm = ReadingFrame::CreateBackground(this, picWidthTw, picHeightTw);
}

void ReadingWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Paper(p, rect());
    // The band is 96 pixels high, the same height PaintPage gives its title band, so the two meet
    // without a step where the picture ends.
    NightBand(p, QRectF(0, 0, width(), 96), width());
}

gaon::PaintedButton* ReadingWindow::CreateMailLabel(int left, int top, int width, int height) {
    Lbl메일보내기 = ReadingFrame::CreateDrawnButton(picForm, QStringLiteral("Lbl메일보내기"), left, top, width, height,
                                              QStringLiteral("메일 보내기"), Color::Tools);
    // With this window as the context object, the connection ends when the window is destroyed,
    // and the captured pointer is not used after that.
    connect(Lbl메일보내기, &gaon::HotSpot::clicked, this, [this] { MailLabel(this); });
    return Lbl메일보내기;
}

gaon::PictureBox* ReadingWindow::CreateButtonFrame(const QString& name, int left, int top, int width, int height) {
    auto* frame = new gaon::PictureBox(picForm, name);
    gaon::PlaceTw(frame, left, top, width, height);
    return frame;  // transparent: the buttons are drawn over the page
}

gaon::PaintedButton* ReadingWindow::CreateCloseLabel(gaon::PictureBox* parent, const QString& name, int left,
                                                     int top, int width, int height, const QString& text) {
    auto* label = ReadingFrame::CreateDrawnButton(parent, name, left, top, width, height, text, Color::Tradition);
    connect(label, &gaon::HotSpot::clicked, this, [this] { MainScreenLabel(this); });
    return label;
}

// The listed controls must already exist to get the cursor, as SetHandCursor skips a null pointer.
// Each control causes another read of the cursor file.
void ReadingWindow::LoadFrame(const QString& caption, std::initializer_list<QWidget*> clickable) {
    Mod해상도::CenterForm(this);
    setWindowTitle(caption);
    for (QWidget* control : clickable) SetHandCursor(control);
    PlayMenuStrip();
}

}  // namespace gaon::frame
