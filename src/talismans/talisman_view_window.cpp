#include "talisman_view_window.h"

#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/picture_file.h"
#include "platform/seams.h"
#include "talisman_controls.h"
#include "talisman_rules.h"

#include <QScrollBar>

namespace gaon::talismans {

using namespace gaon::frame;
using namespace gaon::Art;

Frm부적확대그림C::Frm부적확대그림C() : ReadingWindow(FormName(), 14940, 12105) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);

    // The frame, and inside it the mount of the picture: each with its edge on all four sides.
    Picture1 = new gaon::PictureBox(picForm, QStringLiteral("Picture1"));
    gaon::PlaceTw(Picture1, 3240, 1800, 8775, 8175);
    Picture1->SetBackColor(kFrameBack);

    Picture2 = new gaon::PictureBox(Picture1, QStringLiteral("Picture2"));
    gaon::PlaceTw(Picture2, 360, 480, 7935, 7095);
    Picture2->SetBackColor(Color::Paper);
    Picture2->AddOverlay(DrawBoxEdge);

    Image1 = new gaon::PictureBox(Picture2, QStringLiteral("Image1"));
    gaon::PlaceTw(Image1, 600, 360, 6615, 6255);
    Image1->SetArtwork([this](QPainter& p, const QRect& r) {
        if (talisman_.isNull()) return;  // a missing picture leaves the box empty
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(r), talisman_);
    });

    // The bar keeps its standard range and steps: each arrow click moves the picture one twip.
    // It stands inside the frame's right edge, where the user can see and reach it.
    VScroll1 = new QScrollBar(Qt::Vertical, Picture1);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    gaon::PlaceTw(VScroll1, 8775 - 375, 0, 375, 6975);
    VScroll1->setRange(0, kEnlargedBarMax);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    VScroll1->setAccessibleName(QStringLiteral("부적 그림 이동"));
    connect(VScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { gaon::PlaceTw(Picture2, 360, -value, 7935, 7095); });
    WheelMovesBar(Picture1, VScroll1);
    new FrameEdge(Picture1);

    auto* buttons = CreateButtonFrame(QStringLiteral("Pic버튼프레임"), 12480, 8400, 1935, 1215);
    Lbl프린트하기 = ReadingFrame::CreateDrawnButton(buttons, QStringLiteral("Lbl프린트하기"), 120, 0, 1695, 495,
                                                    QStringLiteral("인쇄하기"), Color::Indigo);
    connect(Lbl프린트하기, &gaon::HotSpot::clicked, this, [this] { PrintTalisman(); });
    Lbl돌아가기 =
        CreateCloseLabel(buttons, QStringLiteral("Lbl돌아가기"), 120, 600, 1695, 495, QStringLiteral("돌아가기"));
    CreateMailLabel(12360, 10080, 2655, 495);
}

void Frm부적확대그림C::Form_Load() {
    SetHandCursor(Lbl돌아가기);
    SetHandCursor(Lbl프린트하기);
    SetHandCursor(Lbl메일보내기);
    talisman_ = gaon::LoadWholePicture(TalismanChoice.TalismanImagePath).value_or(QImage());
    Image1->update();
    LoadFrame(Mod운세변수::CurrentReading.ReadingTitle, {});
}

void Frm부적확대그림C::Form_Unload() { UnloadAnimation(this); }

void Frm부적확대그림C::PrintTalisman() {
    if (talisman_.isNull()) {
        gaon::MsgBox(kNoTalismanToPrint);
        return;
    }
    const QImage picture = talisman_;
    const gaon::PrintResult result = gaon::PrintPage(this, QStringLiteral("부적"), [picture](QPainter& p, int dpi) {
        if (const std::optional<QRect> place = TalismanPrintRect(picture.size(), dpi)) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(*place, picture);
        }
    });
    // Without a printer the print dialog has opened: a cancelled dialog is the user's answer.
    if (result == gaon::PrintResult::Failed) gaon::MsgBox(kPrintFailed);
}

}  // namespace gaon::talismans
