/*
 * Builds the result window of a name analysis and fills it from the strings kept in Mod성명학. The
 * constructor creates the widgets and wires the buttons but reads no result yet. Form_Load and
 * Form_ShownAgain both go through ShowAnalysis, which copies the names into labels and opens the
 * first page, so the analysis must have filled that shared state before the window is shown. Later
 * page changes run from a button click to ShowFortunePage, which reads the same state again.
 */
#include "frm_name_viewer.h"

#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/window_actions.h"
#include "name_state.h"
#include "names_art.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/web_browser.h"

#include <QLabel>

namespace gaon::names {

using namespace gaon::frame;
namespace S = Mod성명학;
using namespace gaon::Art;

namespace {

// The background stays transparent because the card behind the names is painted by the form's
// overlay, not by the label. The parent owns the label.
QLabel* NameLabel(QWidget* parent, const QString& name, const QFont& font, int left, int top, int width, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:#1b224f;background:transparent"));
    gaon::PlaceTw(label, left, top, width, height);
    return label;
}

}  // namespace

Frm인터넷성명풀이C::Frm인터넷성명풀이C() : ReadingWindow(FormName(), 14925, 12135) {
    CreateMenuStrip(picForm, 3120, 240, 11655, 1215);
    // The analysed name stands on a card in the left column, beside the page.
    picForm->AddOverlay([](QPainter& p, const QRect&) {
        p.setRenderHint(QPainter::Antialiasing);
        // The card spans 1440 to 3120 across and 3840 to 5160 down. The two name labels, at 1500
        // to 3060 across and 4200 to 5040 down, must stay inside it, so move them together.
        const QRectF card(gaon::TwRect(1440, 3840, 1680, 1320));
        Card(p, card, Color::Names, 10);
        FitText(p, QRectF(card.left() + 6, card.top() + 4, card.width() - 12, 18), QStringLiteral("풀이한 이름"),
                PixelFont(12, true), Color::PaleGold);
        // Repeats the placement of Pic_Web발음오행. Widened by 6 on each side, it shows as a rim
        // around the browser, which covers the rest.
        const QRectF page(gaon::TwRect(3240, 3840, 8655, 6015));
        Card(p, page.adjusted(-6, -6, 6, 6), QColor(0xfd, 0xfa, 0xf2), 10);
    });

    // The banner holds the title and, under it at the same left edge, the heading of the page
    // shown: no taller than the two, on the page itself.
    Pic성명풀이결과 = new gaon::PictureBox(picForm, QStringLiteral("Pic성명풀이결과"));
    gaon::PlaceTw(Pic성명풀이결과, 3240, 1800, 8895, 1260);
    Pic성명풀이결과->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The banner gets empty texts because its heading changes with the page: Lbl풀이제목 carries
        // that, from 540 down, below the fixed caption that ends at 510.
        Banner(p, QRectF(r).adjusted(4, 4, -4, -4), Color::Names, QString(), QString(), Motif::Brush);
        FitText(p, QRectF(gaon::TwRect(360, 210, 5400, 300)), QStringLiteral("성명학 · 이름풀이"), PixelFont(14, true),
                Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    });
    Lbl풀이제목 = new QLabel(Pic성명풀이결과);
    Lbl풀이제목->setObjectName(QStringLiteral("Lbl풀이제목"));
    Lbl풀이제목->setFont(Font(15.75, true));
    Lbl풀이제목->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Lbl풀이제목->setStyleSheet(QStringLiteral("color:white;background:transparent"));
    gaon::PlaceTw(Lbl풀이제목, 360, 540, 5400, 495);

    Pic_Web발음오행 = new gaon::PictureBox(picForm, QStringLiteral("Pic_Web발음오행"));
    gaon::PlaceTw(Pic_Web발음오행, 3240, 3840, 8655, 6015);
    Web발음오행 = new gaon::WebBrowser(Pic_Web발음오행, QStringLiteral("Web발음오행"));
    // The view ends at the frame's edges, so the page's right side and scroll bar stay in sight.
    gaon::PlaceTw(Web발음오행, 0, 0, 8655, 6015);

    Picture4 = CreateButtonFrame(QStringLiteral("Picture4"), 12480, 4440, 1935, 2655);
    // Each row pairs a button member with the state string that holds its page path. Addresses are
    // stored because the buttons do not exist yet and the paths may change later.
    const struct {
        gaon::PaintedButton** label;
        const char16_t* name;
        const char16_t* title;
        QString* page;
    } rows[] = {
        {&Lbl초년운세, u"Lbl초년운세", u"초년 운세", &S::EarlyYearsPage},
        {&Lbl중년운세, u"Lbl중년운세", u"중년 운세", &S::MiddleYearsPage},
        {&Lbl장년운세, u"Lbl장년운세", u"장년 운세", &S::PrimeYearsPage},
        {&Lbl말년운세, u"Lbl말년운세", u"말년 운세", &S::LateYearsPage},
        {&Lbl발음오행, u"Lbl발음오행", u"발음 오행", &S::PhoneticPage},
    };
    int top = 120;
    for (const auto& row : rows) {
        const QString title = QString::fromUtf16(row.title);
        *row.label = ReadingFrame::CreateDrawnButton(Picture4, QString::fromUtf16(row.name), 120, top, 1695, 375, title,
                                                     Color::Names);
        // The table ends with the constructor, so the click handler copies the title and this
        // pointer instead of keeping the row. The path is read at the click, which gives the page
        // of the latest analysis.
        QString* page = row.page;
        connect(*row.label, &QAbstractButton::clicked, this, [this, title, page] { ShowFortunePage(title, *page); });
        // Tops run 120, 600, 1080, 1560, 2040; the fifth button ends at 2415, inside the frame's
        // height of 2655. A sixth would need a taller frame.
        top += 480;
    }

    Pic버튼프레임 = CreateButtonFrame(QStringLiteral("Pic버튼프레임"), 12600, 8280, 1935, 1215);
    Lbl프린트하기 = ReadingFrame::CreateDrawnButton(Pic버튼프레임, QStringLiteral("Lbl프린트하기"), 120, 0, 1695, 495,
                                                    QStringLiteral("인쇄하기"), Color::Indigo);
    Lbl돌아가기 = ReadingFrame::CreateDrawnButton(Pic버튼프레임, QStringLiteral("Lbl돌아가기"), 120, 600, 1695, 495,
                                                  QStringLiteral("돌아가기"), Color::Tradition);
    connect(Lbl프린트하기, &QAbstractButton::clicked, this, [this] { PrintPreviewLabel(Web발음오행); });
    connect(Lbl돌아가기, &QAbstractButton::clicked, this, [this] {
        S::ClearNameState();
        Unload();
    });

    // Taller than the designed 255-twip labels, so a Hanja name is never cut at the bottom.
    Lbl풀이이름 = NameLabel(picForm, QStringLiteral("Lbl풀이이름"), Font(12, true), 1500, 4200, 1560, 375);
    Lbl한자이름 = NameLabel(picForm, QStringLiteral("Lbl한자이름"), HanjaFont(12, true), 1500, 4620, 1560, 420);
    // A new style sheet replaces the one NameLabel set, so the transparent background has to be
    // repeated.
    Lbl풀이이름->setStyleSheet(QStringLiteral("color:white;background:transparent"));
    Lbl한자이름->setStyleSheet(QStringLiteral("color:#f6e3a8;background:transparent"));
    CreateMailLabel(12360, 10080, 2655, 495);
}

void Frm인터넷성명풀이C::Form_Load() {
    Mod해상도::CenterForm(this);
    setWindowTitle(QStringLiteral("성명학-성명풀이"));
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl돌아가기, Lbl프린트하기, Lbl메일보내기, Lbl초년운세,
                                                      Lbl중년운세, Lbl장년운세, Lbl말년운세, Lbl발음오행})
        SetHandCursor(w);
    PlayMenuStrip();
    ShowAnalysis();
}

// Refills without centring the window or playing the menu strip again, and goes back to the first
// page whichever one was open.
void Frm인터넷성명풀이C::Form_ShownAgain() { ShowAnalysis(); }

// The title here must match the first row of the button table, as both lead to the same page.
void Frm인터넷성명풀이C::ShowAnalysis() {
    ShowFortunePage(QStringLiteral("초년 운세"), S::EarlyYearsPage);
    Lbl풀이이름->setText(S::HangulName);
    Lbl한자이름->setText(S::HanjaName);
}

void Frm인터넷성명풀이C::ShowFortunePage(const QString& title, const QString& page) {
    Lbl풀이제목->setText(title);
    ShowPageOrNothing(Web발음오행, page);
}

void Frm인터넷성명풀이C::Form_Unload() { UnloadAnimation(this); }

}  // namespace gaon::names
