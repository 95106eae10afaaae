/*
 * Builds and runs the three tarot windows: the card table, the viewer of a finished reading and
 * the viewer of card meanings. The table deals face-down buttons, and each accepted click shows
 * that card's face in the next pick place. Once the picks complete a reading, its page paths go
 * into the shared tarot state, the table unloads and the reading viewer is opened by name. That
 * viewer navigates to the stored paths, so they must be written before it is shown. TarotTitle,
 * read at the time of use, decides the kind of reading in both windows.
 */
#include "tarot_windows.h"

#include "card_art.h"
#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/web_browser.h"
#include "tarot_controls.h"
#include "tarot_rules.h"
#include "tarot_state.h"

#include <QLabel>

namespace gaon::tarot {

using namespace gaon::Art;
using namespace gaon::frame;
using namespace gaon::tarot::Mod타로카드;
using gaon::frame::Mod타로카드::TarotTitle;

namespace {

// The accessible name of a card: its name and orientation, as the face shows them.
QString CardName(int n) {
    // Needs a real card number: anything else gives arcanum 0, for which there is no entry in
    // Arcana. Pick meets this by accepting only dealt cards.
    const CardFace face = FaceOf(n);
    const Arcanum& a = Arcana()[face.arcanum - 1];
    return QString::fromUtf16(a.name) + (face.reversed ? QStringLiteral(" (역방향)") : QStringLiteral(" (정방향)"));
}

// The places of the three picks, bottom to top (twips).
constexpr std::array<QRect, 3> kPickPlaces{{
    {12840, 6000, 1095, 1935},
    {12840, 3840, 1095, 2055},
    {12840, 1800, 1095, 1935},
}};

// The cloth the cards lie on, and the guide between the table and the picks (pixels).
constexpr QRect kCloth(24, 157, 468, 455);
const QColor kClothLight(0x4a, 0x2f, 0x7a), kClothDark(0x2a, 0x1c, 0x52);
constexpr QRect kGuide(512, 150, 270, 300);

void PaintCardTable(QPainter& p, const QRect& r) {
    ReadingFrame::PaintPage(p, r);
    // A deep cloth with a gold edge under the dealt cards.
    QLinearGradient cloth(kCloth.topLeft(), kCloth.bottomRight());
    cloth.setColorAt(0, kClothLight);
    cloth.setColorAt(1, kClothDark);
    p.setPen(QPen(Color::Gold, 2));
    p.setBrush(cloth);
    p.drawRoundedRect(QRectF(kCloth), 14, 14);
    p.setPen(QPen(QColor(0xe3, 0xb9, 0x4f, 110), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(kCloth).adjusted(6, 6, -6, -6), 10, 10);
    // The area for the stars starts 10 pixels in, inside the dashed line drawn at 6.
    Stars(p, QRectF(kCloth).adjusted(10, 10, -10, -10), 50, 11, QColor(255, 246, 214));

    // How a reading goes, beside the table.
    FramedBox(p, QRectF(kGuide), QStringLiteral("타로 카드 보는 법"), Color::Tarot);
    DrawMotif(p, QPointF(kGuide.center().x(), kGuide.top() + 62), 64, Motif::Cards, Color::Tarot);
    const QStringList steps{QStringLiteral("마음속으로 질문을 떠올리세요"), QStringLiteral("끌리는 카드를 클릭하세요"),
                            QStringLiteral("고른 카드가 오른쪽에 펼쳐집니다"),
                            QStringLiteral("풀이는 바로 이어집니다")};
    for (int i = 0; i < steps.size(); ++i) {
        // Rows are 40 pixels apart and 30 high. The fourth starts at 118 + 120 = 238 and ends at
        // 268, within the guide's height of 300.
        const QRectF line(kGuide.left() + 18, kGuide.top() + 118 + i * 40, kGuide.width() - 30, 30);
        p.setPen(Qt::NoPen);
        p.setBrush(Color::Tarot);
        p.drawEllipse(QPointF(line.left() + 10, line.center().y()), 10, 10);
        FitText(p, QRectF(line.left(), line.top(), 20, line.height()), QString::number(i + 1), PixelFont(12, true),
                Qt::white);
        FitText(p, line.adjusted(28, 0, 0, 0), steps[i], PixelFont(14), Color::Ink, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The three places of the picks, the first at the bottom. They lie 7 pixels apart: each
    // frame keeps to a pixel round its card, so the frames stand clear of one another.
    const QStringList places{QStringLiteral("첫째"), QStringLiteral("둘째"), QStringLiteral("셋째")};
    for (int i = 0; i < 3; ++i) {
        // These are the same rectangles that the constructor gives to the Image1 places, so a
        // picked face lands on its painted frame. Change both through kPickPlaces.
        const QRectF place = QRectF(
            gaon::TwRect(kPickPlaces[i].x(), kPickPlaces[i].y(), kPickPlaces[i].width(), kPickPlaces[i].height()));
        p.setPen(QPen(Color::Tarot, 1.5, Qt::DashLine));
        p.setBrush(QColor(0xf1, 0xe9, 0xfa));
        p.drawRoundedRect(place.adjusted(-1, -1, 1, 1), 5, 5);
        StarShape(p, place.center(), 9, QColor(0x5a, 0x3d, 0xa0, 90));
        FitText(p, QRectF(place.left() - 52, place.center().y() - 12, 44, 24), places[i], PixelFont(14, true),
                Color::Tarot, Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The card table

Frm카드덱C::Frm카드덱C() : ReadingWindow(FormName(), 14940, 12120) {
    // The constructor builds only the fixed parts. The cards come from LayTable, at the first load
    // and at each later showing.
    picForm->SetArtwork(PaintCardTable);
    CreateMenuStrip(picForm, 2880, 240, 11895, 1215);
    Label2 = new QLabel(picForm);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Between the title band and the cloth, clear of both: lower down, its one line of text
    // would touch the cloth's edge.
    gaon::PlaceTw(Label2, 480, 1740, 6375, 480);
    Label2->setFont(Font(15.75, true));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color:#2e3a86;background:transparent"));

    for (int i = 0; i < 3; ++i) {
        Image1[i] = new CardPlace(picForm, QStringLiteral("Image1(%1)").arg(i));
        gaon::PlaceTw(Image1[i], kPickPlaces[i].x(), kPickPlaces[i].y(), kPickPlaces[i].width(),
                      kPickPlaces[i].height());
        // Hidden until a pick fills it, so that the dashed frame painted beneath shows meanwhile.
        Image1[i]->hide();
    }

    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12360, 8640, 1815, 615);
    Pic메인화면 = CreateCloseLabel(frame, QStringLiteral("Pic메인화면"), 0, 0, 1815, 615);
    Pic결과보기 = CreateButtonFrame(QStringLiteral("Pic결과보기"), 12240, 9360, 1935, 495);
    Lbl결과보기 = ReadingFrame::CreateDrawnButton(Pic결과보기, QStringLiteral("Lbl결과보기"), 120, 0, 1695, 495,
                                                  QStringLiteral("결과보기"), Color::Tarot);
    // Goes to the viewer with the pages already stored; the reading is not worked out again.
    connect(Lbl결과보기, &gaon::PaintedButton::clicked, this, [this] { ViewResult(); });
    CreateMailLabel(12360, 10080, 2655, 495);
}

void Frm카드덱C::Form_Load() {
    LayTable();
    SetHandCursor(Lbl결과보기);
    SetHandCursor(Lbl메일보내기);
    SetHandCursor(Pic메인화면);
    LoadFrame(TarotTitle, {});
}

// A table shown again is dealt afresh. The title is set again too, since TarotTitle may have
// changed since the last showing.
void Frm카드덱C::Form_ShownAgain() {
    LayTable();
    setWindowTitle(TarotTitle);
}

// The order matters. Old cards leave ICard before DealCards fills it, CardsToFaceDown needs the
// new cards to be there, and the count must be zero before the instruction is written from it.
void Frm카드덱C::LayTable() {
    RemoveCards();
    for (CardPlace* place : Image1) place->hide();
    pickedCards_.fill(0);
    DealCards();
    CardsToFaceDown();
    TarotPickCount = 0;
    Lbl결과보기->hide();
    Pic결과보기->hide();
    Label2->setText(Instruction(TarotTitle, TarotPickCount));
}

void Frm카드덱C::DealCards() {
    // The numbers are distinct, so no key of ICard is used twice. The same arcanum can still be
    // dealt both ways, for example as 3 and 25.
    dealt_ = DrawDistinctCardNumbers(1, kCardCount, kDealCount, NewDealRandom());
    const QCursor hand = LoadHandCursor();
    // Two numberings meet here: k is the slot, which sets the position and the accessible name,
    // while n is the card number, which keys ICard and reaches Pick. Naming the button by slot
    // keeps the accessible name from giving the card away.
    for (int k = 1; k <= dealt_.size(); ++k) {
        const int n = dealt_[k - 1];
        auto* card = new CardButton(picForm, QStringLiteral("ICard(%1)").arg(n), QStringLiteral("카드 %1").arg(k));
        const QPoint at = CardSlotTw(k);
        card->move(gaon::Tw(at.x()), gaon::Tw(at.y()));
        card->setCursor(hand);
        // n is captured by value, because the loop's variable is gone by the time the card is
        // clicked.
        connect(card, &QAbstractButton::clicked, this, [this, n] { Pick(n); });
        ICard.insert(n, card);
        // Qt leaves a child hidden when it is added to a parent that is already visible, as
        // happens when the table is laid again.
        card->show();
        card->raise();
    }
}

void Frm카드덱C::CardsToFaceDown() {
    // Indexed by card number, not by slot or pick place.
    faceUp_.fill(false);
    // SetPicture also resizes the button, so a dealt card gets its size here and not in DealCards.
    for (CardButton* card : std::as_const(ICard)) card->SetPicture(CardPicture(kCardBackPicture));
}

void Frm카드덱C::RemoveCards() {
    // A card may be removed from inside its own click: it goes once the click is over.
    for (CardButton* card : std::as_const(ICard)) {
        card->hide();
        card->deleteLater();
    }
    // The map is emptied at once, although the widgets live on until the event loop deletes them.
    // A late click therefore finds no card in Pick.
    ICard.clear();
}

void Frm카드덱C::Pick(int n) {
    CardButton* card = ICard.value(n);
    // The tests run left to right: faceUp_ is read only for a number found in ICard, and the
    // limits on the count keep the indexing of Image1 and pickedCards_ below in range.
    if (!card || faceUp_[n] || TarotPickCount < 0 || TarotPickCount >= int(Image1.size())) return;
    card->hide();
    faceUp_[n] = true;
    // The count before the increment is the index of this pick's place, so the first pick goes to
    // index 0, the lowest on the screen.
    CardPlace* place = Image1[TarotPickCount];
    place->SetPicture(CardPicture(n), CardName(n));
    place->show();
    pickedCards_[TarotPickCount] = qint16(n);
    ++TarotPickCount;
    // Must stay last: it may remove the cards and unload this window.
    CheckPicksComplete();
}

void Frm카드덱C::CheckPicksComplete() {
    QList<int> picks;
    for (int i = 0; i < TarotPickCount; ++i) picks.append(pickedCards_[i]);
    // The qualified name reaches the free function of the rules; unqualified, it would find this
    // method instead.
    const PicksOutcome outcome = gaon::tarot::CheckPicksComplete(TarotTitle, picks);
    if (outcome.kind == PicksOutcome::Kind::Waiting) return;
    // With ICard empty, Pick ignores further clicks, so the finished reading stays as it is until
    // the table is laid again.
    RemoveCards();
    Label2->setText(QString());
    Pic결과보기->show();
    Lbl결과보기->show();
    if (outcome.kind == PicksOutcome::Kind::OneCard) {
        TarotCardPage = outcome.cardPage;
    } else {
        TarotSpreadPage1 = outcome.spreadPages[0];
        TarotSpreadPage2 = outcome.spreadPages[1];
        TarotSpreadPage3 = outcome.spreadPages[2];
    }
    // The viewer reads the stored paths when it is shown, so this comes after they are written.
    ViewResult();
}

void Frm카드덱C::ViewResult() {
    Unload();
    // Opened by its registered name, so RegisterTarotForms must have run before.
    gaon::Forms::Show(QStringLiteral("Frm타로메인New2C"));
}

// ---------------------------------------------------------------------------------------------
// The tarot viewer

namespace {

// These texts label the three buttons and also complete the heading in ShowSpreadPage, so the two
// always agree.
const QString kPresent = QStringLiteral("두분의 현재상태");
const QString kHearts = QStringLiteral("두분의 마음");
const QString kFuture = QStringLiteral("두분의 미래");

// The column beside the page: three cards fanned face down under a night sky, and a
// caption. Backs only: a face would show a card the user did not draw.
void PaintViewerSide(QPainter& p, const QRect& r, const QString& caption) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    ReadingFrame::PaintPage(p, r);
    const QRectF side(16, 120, 184, 529);
    Card(p, side, Color::Navy, 12);
    Stars(p, side.adjusted(8, 8, -8, -8), 44, 23, QColor(255, 246, 214));
    const QImage& back = CardPicture(kCardBackPicture);
    // A back of 71 by 96 is limited by the width and becomes 80 by about 108.
    const QSizeF size = QSizeF(back.size()).scaled(80, 120, Qt::KeepAspectRatio);
    for (int i = 0; i < 3; ++i) {
        // Saved and restored for each card; otherwise the moves and turns would add up from one
        // card to the next.
        p.save();
        p.translate(side.center().x(), side.top() + 180);
        p.rotate(-18 + i * 18);
        // The card is drawn above the origin, its lower edge 12 pixels over it. Turning by -18, 0
        // and 18 degrees about that common point spreads the fan.
        p.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() - 12), size), back);
        p.restore();
    }
    FitText(p, QRectF(side.left() + 10, side.top() + 240, side.width() - 20, 34), caption,
            PixelFont(24, true, Face::Myeongjo), Qt::white);
    FitText(p, QRectF(side.left() + 10, side.top() + 280, side.width() - 20, 22),
            QStringLiteral("카드가 전하는 이야기"), PixelFont(13), Color::PaleGold);
}

// The strip above the page: the cloth of the card table with a gold edge under it, and the
// ink of the page's title on it.
const QColor kTitleInk = Color::PaleGold;

void PaintTitleStrip(QPainter& p, const QRect& r) {
    // The height of 600 twips matches the top of the web view inside the same frame, so the gold
    // edge ends where the page begins.
    const QRectF strip(r.left(), r.top(), r.width(), gaon::Tw(600));
    QLinearGradient cloth(strip.topLeft(), strip.bottomLeft());
    cloth.setColorAt(0, kClothLight);
    cloth.setColorAt(1, kClothDark);
    p.fillRect(strip, cloth);
    p.fillRect(QRectF(strip.left(), strip.bottom() - 2, strip.width(), 2), Color::Gold);
}

}  // namespace

// Sets up layout and connections only. ShowReading puts in the page, the heading and the
// visibility of the spread buttons each time the window is shown.
Frm타로메인New2C::Frm타로메인New2C() : ReadingWindow(FormName(), 14925, 12120) {
    picForm->SetArtwork([](QPainter& p, const QRect& r) { PaintViewerSide(p, r, QStringLiteral("타로 풀이")); });
    CreateMenuStrip(picForm, 2880, 240, 11895, 1215);

    // The title of the page on a strip of the card table's cloth, centred over the page.
    Pic결과판 = new gaon::PictureBox(picForm, QStringLiteral("Pic결과판"));
    gaon::PlaceTw(Pic결과판, 3240, 1800, 8415, 7935);
    Pic결과판->SetArtwork(PaintTitleStrip);
    Lbl웹결과 = new QLabel(Pic결과판);
    Lbl웹결과->setObjectName(QStringLiteral("Lbl웹결과"));
    // Leaves 240 twips free on both sides, which keeps the centred text in the middle of the
    // strip.
    gaon::PlaceTw(Lbl웹결과, 240, 120, 8415 - 480, 375);
    Lbl웹결과->setFont(Font(14.25, true));
    Lbl웹결과->setAlignment(Qt::AlignCenter);
    Lbl웹결과->setStyleSheet(QStringLiteral("background:transparent;color:%1").arg(kTitleInk.name()));
    // The view ends at the frame's edges: reaching past them would hide the page's right
    // side and its scroll bar under the frame.
    Web타로카드 = new gaon::WebBrowser(Pic결과판, QStringLiteral("Web타로카드"));
    // The strip takes 600 of the frame's 7935 twips and the view the remaining 7335.
    gaon::PlaceTw(Web타로카드, 0, 600, 8415, 7335);

    // The buttons' back colour lies under their picture, which covers them whole.
    QPalette back = palette();
    back.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0x00));
    // Each row holds the address of a member pointer, so the loop both creates the button and
    // stores it in its member. The connections after the loop rely on those members being set.
    const struct {
        gaon::PaintedButton** button;
        const char16_t* name;
        const QString& text;
        int top;
    } buttons[] = {
        {&Cmd두분의미래, u"Cmd두분의미래", kFuture, 4680},
        {&Cmd두분의마음, u"Cmd두분의마음", kHearts, 5520},
        {&Cmd현재상태, u"Cmd현재상태", kPresent, 6360},
    };
    for (const auto& b : buttons) {
        *b.button = new gaon::PaintedButton(picForm, QString::fromUtf16(b.name), b.text, Color::Tarot);
        (*b.button)->setPalette(back);
        gaon::PlaceTw(*b.button, 12360, b.top, 1935, 495);
    }
    // The page paths are read at the click, not when the connection is made, so the buttons follow
    // a newer reading shown in the same window.
    connect(Cmd현재상태, &gaon::PaintedButton::clicked, this, [this] { ShowSpreadPage(TarotSpreadPage1, kPresent); });
    connect(Cmd두분의마음, &gaon::PaintedButton::clicked, this, [this] { ShowSpreadPage(TarotSpreadPage2, kHearts); });
    connect(Cmd두분의미래, &gaon::PaintedButton::clicked, this, [this] { ShowSpreadPage(TarotSpreadPage3, kFuture); });

    Pic버튼프레임 = CreateButtonFrame(QStringLiteral("Pic버튼프레임"), 12480, 8160, 1935, 1215);
    Lbl프린트하기 = ReadingFrame::CreateDrawnButton(Pic버튼프레임, QStringLiteral("Lbl프린트하기"), 120, 0, 1695, 495,
                                                    QStringLiteral("인쇄하기"), Color::Indigo);
    Lbl닫기 = CreateCloseLabel(Pic버튼프레임, QStringLiteral("Lbl닫기"), 120, 600, 1695, 495, QStringLiteral("닫 기"));
    connect(Lbl프린트하기, &gaon::PaintedButton::clicked, this, [this] { PrintPreviewLabel(Web타로카드); });
    CreateMailLabel(12360, 10080, 2655, 495);
}

// Centring, cursors and the menu strip are done only on loading; the reading itself is shared with
// Form_ShownAgain.
void Frm타로메인New2C::Form_Load() {
    Mod해상도::CenterForm(this);
    ShowReading();
    for (QWidget* control : std::initializer_list<QWidget*>{Lbl닫기, Lbl프린트하기, Lbl메일보내기, Cmd현재상태,
                                                            Cmd두분의마음, Cmd두분의미래})
        SetHandCursor(control);
    PlayMenuStrip();
}

// The table may have stored another reading since the last showing, so the page and title are
// taken anew.
void Frm타로메인New2C::Form_ShownAgain() { ShowReading(); }

void Frm타로메인New2C::ShowReading() {
    setWindowTitle(TarotTitle);
    // The rules test the same title to tell the love spread from a one-card reading, so this picks
    // the path that the table has just written. The other kind may still hold the page of an
    // earlier reading.
    const bool spread = TarotTitle == kLoveSpreadTitle;
    Web타로카드->Navigate(spread ? TarotSpreadPage1 : TarotCardPage);
    for (gaon::PaintedButton* button : {Cmd현재상태, Cmd두분의마음, Cmd두분의미래}) button->setVisible(spread);
    Lbl웹결과->setText(TarotTitle);
}

// Changes the page and the heading over it, for example to "타로 연애궁합 - 두분의 마음"; the window's own
// title stays as ShowReading set it.
void Frm타로메인New2C::ShowSpreadPage(const QString& page, const QString& place) {
    Web타로카드->Navigate(page);
    Lbl웹결과->setText(TarotTitle + QStringLiteral(" - ") + place);
}

// ---------------------------------------------------------------------------------------------
// The meanings viewer

Frm타로메인New1C::Frm타로메인New1C() : ReadingWindow(FormName(), 14940, 12120) {
    // Shares the side column with the reading viewer; only the caption differs.
    picForm->SetArtwork([](QPainter& p, const QRect& r) { PaintViewerSide(p, r, QStringLiteral("카드의 의미")); });
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);
    Web = new gaon::WebBrowser(picForm, QStringLiteral("Web"));
    gaon::PlaceTw(Web, 3240, 1800, 9495, 8055);
    Web->setVisible(false);  // made visible by the launch that gives it its page
    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12840, 8760, 1815, 615);
    Pic메인화면 = CreateCloseLabel(frame, QStringLiteral("Pic메인화면"), 0, 0, 1815, 615);
    CreateMailLabel(12360, 10080, 2655, 615);
}

// Navigates before showing the view, so that it does not appear before it has been given a page.
void Frm타로메인New1C::ShowLaunchedPage(const QString& path) {
    Web->Navigate(path);
    Web->setVisible(true);
}

// Loads no page itself: that arrives through ShowLaunchedPage, and until then the web view stays
// hidden.
void Frm타로메인New1C::Form_Load() { LoadFrame(TarotTitle, {Pic메인화면, Lbl메일보내기}); }

}  // namespace gaon::tarot
