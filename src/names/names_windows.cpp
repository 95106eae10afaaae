/*
 * Builds the first windows of name analysis and name making on one shared base. NamesWindow lays
 * out the menu, header, close button, mail link and entry panel from the height, title and
 * rectangle each window passes in. Form_Load then gives the frame its caption and the labels to
 * handle.
 */
#include "names_windows.h"

#include "frame/reading_frame.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"

namespace gaon::names {

using namespace gaon::frame;

NamesWindow::NamesWindow(const QString& formName, int clientHeightTw, const QString& headerTitle, const QRect& panel)
    : ReadingWindow(formName, 14925, clientHeightTw) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1335);
    // The title is captured by value, because the reference parameter ends with the constructor
    // while the header may still ask for its text.
    ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic탑"), 3240, 1800, 9015, 1695,
                               [headerTitle] { return headerTitle; });
    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12480, 7440, 1935, 735);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 0, 120, 1695, 375);
    CreateMailLabel(12360, 10080, 2655, 495);
    ShowComingSoon(panel.left(), panel.top(), panel.width(), panel.height());
}

Frm성명풀이C::Frm성명풀이C()
    : NamesWindow(FormName(), 12105, QStringLiteral("성명학_이름풀이"), QRect(3240, 4080, 9255, 2400)) {}

void Frm성명풀이C::Form_Load() { LoadFrame(QStringLiteral("성명학-성명풀이"), {Lbl메인화면, Lbl메일보내기}); }

Frm작명풀이C::Frm작명풀이C()
    : NamesWindow(FormName(), 12090, QStringLiteral("성명학_작명"), QRect(3240, 4320, 8055, 2400)) {}

void Frm작명풀이C::Form_Load() { LoadFrame(QStringLiteral("성명학-작명"), {Lbl메인화면, Lbl메일보내기}); }

}  // namespace gaon::names
