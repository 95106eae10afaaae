#include "talisman_list_window.h"

#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "talisman_controls.h"
#include "talisman_rules.h"
#include "talisman_view_window.h"

#include <QLabel>
#include <QScrollBar>

namespace gaon::talismans {

using namespace gaon::frame;
using namespace gaon::Art;

namespace {

constexpr int kFrameWidth = 9615, kFrameHeight = 6495;
constexpr int kContentWidth = 8775;
constexpr int kPictureLeft = 120, kTextLeft = 2040, kTextWidth = 6615;
constexpr int kBarWidth = 255;
constexpr int kTopLeft = kFrameWidth - kBarWidth - 525;

// A row's box: its picture from the upper left corner, a thin line round all four sides.
gaon::PictureBox* RowBox(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* box = new gaon::PictureBox(parent, name);
    gaon::PlaceTw(box, left, top, width, kRowHeight);
    box->SetBackColor(Color::Paper);
    box->AddOverlay(DrawBoxEdge);
    return box;
}

}  // namespace

Frm부적서브C::Frm부적서브C() : ReadingWindow(FormName(), 14970, 12135) {
    CreateMenuStrip(picForm, 2880, 240, 11895, 1215);

    Pic부적배경 = new gaon::PictureBox(picForm, QStringLiteral("Pic부적배경"));
    gaon::PlaceTw(Pic부적배경, 2880, 2280, kFrameWidth, kFrameHeight);
    Pic부적배경->SetBackColor(kFrameBack);
    // The to-top picture: the word TOP over an arrow pointing up. It stands just left of the
    // scroll bar, which would otherwise cover part of it once it takes the frame's height.
    const QRect top = gaon::TwRect(kTopLeft, 6000, 525, 360);
    Pic부적배경->AddOverlay([top](QPainter& p, const QRect&) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Color::TalismanInk);
        p.drawRoundedRect(QRectF(top).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        const QRectF r(top);
        const QPointF tip(r.left() + 7, r.top() + 5);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{tip, QPointF(tip.x() - 4.5, tip.y() + 7), QPointF(tip.x() + 4.5, tip.y() + 7)});
        p.fillRect(QRectF(tip.x() - 1.2, tip.y() + 6, 2.4, 8), Qt::white);
        FitText(p, r.adjusted(13, 0, -1, 0), QStringLiteral("TOP"), PixelFont(11, true), Qt::white);
    });

    Pic부적내용배경 = new gaon::PictureBox(Pic부적배경, QStringLiteral("Pic부적내용배경(0)"));
    gaon::PlaceTw(Pic부적내용배경, 0, 0, kContentWidth, 2175);
    Pic부적내용배경->SetBackColor(kFrameBack);
    // The title row has no talisman of its own: a plain slip in a box keeps the column of
    // pictures whole beside the category's title.
    Pic부적내용배경->SetArtwork([](QPainter& p, const QRect&) {
        const QRect box = gaon::TwRect(kPictureLeft, kFirstRowTop, kRowHeight, kRowHeight);
        p.fillRect(box, Color::Paper);
        DrawBoxEdge(p, box);
        p.setRenderHint(QPainter::Antialiasing);
        TalismanSlip(p, QRectF(box.center().x() - 27, box.top() + 8, 54, box.height() - 16));
    });

    auto* picture0 = RowBox(Pic부적내용배경, QStringLiteral("Pic부적그림(0)"), kPictureLeft, kFirstRowTop, kRowHeight);
    auto* text0 = RowBox(Pic부적내용배경, QStringLiteral("Pic부적글(0)"), kTextLeft, kFirstRowTop, kTextWidth);
    Pic부적그림.append(picture0);
    Pic부적글.append(text0);
    Pic부적그림Click.append(nullptr);
    Label_1 = new QLabel(text0);
    Label_1->setObjectName(QStringLiteral("Label_1"));
    gaon::PlaceTw(Label_1, 360, 1320, 5895, 375);
    Label_1->setFont(Font(9));
    Label_1->setStyleSheet(QStringLiteral("color: #2b253a; background: transparent;"));
    Label_1->setAlignment(Qt::AlignCenter);

    VScroll1 = new QScrollBar(Qt::Vertical, Pic부적배경);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    gaon::PlaceTw(VScroll1, 9360, 0, kBarWidth, 6015);
    // The bar takes the keyboard too: arrows, page keys, Home and End move the list.
    VScroll1->setFocusPolicy(Qt::StrongFocus);
    VScroll1->setAccessibleName(QStringLiteral("부적 목록 이동"));
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int value) { MoveContent(-value); });
    WheelMovesBar(Pic부적배경, VScroll1);

    Img_탑 = new gaon::HotSpot(Pic부적배경, QStringLiteral("Img_탑"));
    gaon::PlaceTw(Img_탑, kTopLeft, 6000, 525, 360);
    Img_탑->setAccessibleName(QStringLiteral("목록 맨 위로"));
    connect(Img_탑, &gaon::HotSpot::clicked, this, [this] { VScroll1->setValue(0); });
    new FrameEdge(Pic부적배경);

    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12720, 7560, 1935, 735);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 0, 120, 1695, 375);
    CreateMailLabel(12360, 10080, 2655, 495);
}

void Frm부적서브C::Form_Load() {
    SetHandCursor(Img_탑);
    SetHandCursor(Lbl메인화면);
    SetHandCursor(Lbl메일보내기);
    BuildTalismanList(TalismanChoice.TalismanRowCount);
    LoadFrame(Mod운세변수::CurrentReading.ReadingTitle, {});
}

void Frm부적서브C::BuildTalismanList(int n) {
    const QList<TalismanRow> rows = TalismanListRows(TalismanChoice);
    for (const TalismanRow& row : rows) {
        if (row.row == 0) continue;
        auto* picture =
            RowBox(Pic부적내용배경, QStringLiteral("Pic부적그림(%1)").arg(row.row), kPictureLeft, row.top, kRowHeight);
        auto* text =
            RowBox(Pic부적내용배경, QStringLiteral("Pic부적글(%1)").arg(row.row), kTextLeft, row.top, kTextWidth);
        gaon::HotSpot* click = nullptr;
        // Only a row that shows a talisman can be clicked: the last row is never seen.
        if (!row.smallPicture.isEmpty()) {
            picture->LoadPicture(row.smallPicture);
            text->LoadPicture(row.textPicture);
            click = new gaon::HotSpot(picture, QStringLiteral("Pic부적그림Click(%1)").arg(row.row));
            click->setGeometry(picture->rect());
            click->setAccessibleName(QStringLiteral("부적 %1 크게 보기").arg(row.row));
            SetHandCursor(click);
            connect(click, &gaon::HotSpot::clicked, this, [this, i = row.row] { OpenTalisman(i); });
            OnTabFocus(click, [this, i = row.row] { ScrollToRow(i); });
        }
        picture->show();
        picture->raise();
        text->show();
        Pic부적그림.append(picture);
        Pic부적글.append(text);
        Pic부적그림Click.append(click);
    }
    const TalismanScroll scroll = TalismanListScroll(n);
    contentHeightTw_ = scroll.contentHeight;
    gaon::PlaceTw(Pic부적내용배경, 0, 0, kContentWidth, contentHeightTw_);
    gaon::PlaceTw(VScroll1, kFrameWidth - kBarWidth, 0, kBarWidth, kFrameHeight);
    VScroll1->setRange(0, scroll.max);
    VScroll1->setSingleStep(scroll.smallChange);
    VScroll1->setPageStep(scroll.largeChange);
    Pic부적그림[0]->hide();
    Pic부적내용배경->show();
    Label_1->setText(QStringLiteral("- 작은 부적 이미지를 클릭하시면 원래크기(큰 크기)로 볼 수 있습니다 -"));
    Pic부적글[0]->LoadPicture(rows.first().textPicture);
}

void Frm부적서브C::UnloadTalismanRows(int n) {
    // Rows 1 to n - 1 go; the click that asks for it comes from one of them, so they are
    // removed once that click has been handled.
    while (Pic부적그림.size() > 1 && Pic부적그림.size() - 1 <= n - 1) {
        Pic부적그림.takeLast()->deleteLater();
        Pic부적글.takeLast()->deleteLater();
        Pic부적그림Click.removeLast();
    }
}

void Frm부적서브C::ScrollToRow(int row) {
    // As little as brings the row into the frame; the bar keeps its limits.
    const int top = TalismanRowTop(row), bottom = top + kRowHeight;
    int value = VScroll1->value();
    if (top < value)
        value = top;
    else if (bottom > value + kFrameHeight)
        value = bottom - kFrameHeight;
    VScroll1->setValue(value);
}

void Frm부적서브C::MoveContent(int topTw) { gaon::PlaceTw(Pic부적내용배경, 0, topTw, kContentWidth, contentHeightTw_); }

void Frm부적서브C::OpenTalisman(int i) {
    UnloadTalismanRows(TalismanChoice.TalismanRowCount);
    Pic부적내용배경->hide();
    TalismanChoice.TalismanImagePath =
        TalismanLargePicturePath(TalismanImageFileName(TalismanChoice.TalismanCategoryImage, i));
    Unload();
    gaon::Forms::Show<Frm부적확대그림C>();
}

}  // namespace gaon::talismans
