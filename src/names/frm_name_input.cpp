/*
 * Lets the user enter a name and choose between two ways on: converting Hangul to Hanja, or
 * analysing a Hanja name. Conversion checks the text and leaves for the surname picker; analysis
 * prepares its result, runs a timed progress display and then opens the viewer. The windows share
 * the name through the variables of Mod성명학, so this window can unload before the next one opens.
 * The order of unloading, showing and clearing that state therefore matters.
 */
#include "frm_name_input.h"

#include "frame/reading_frame.h"
#include "frm_name_pickers.h"
#include "frm_name_viewer.h"
#include "name_input.h"
#include "name_state.h"
#include "names_art.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

namespace gaon::names {

using namespace gaon::frame;
namespace S = Mod성명학;
using namespace gaon::Art;

namespace {

// MsgBox is handed a copy, so the caller's message stays as it was.
void ShowMessage(const Message& m) { gaon::MsgBox(gaon::Message(m)); }

QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    gaon::PlaceTw(box, left, top, width, 300);
    OnPanel(box);
    return box;
}

// Radio buttons with the same parent exclude one another in Qt, so the two gender options need no
// button group as long as both sit on the same panel.
QRadioButton* Option(QWidget* parent, const QString& name, const QString& text, int left, int top) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    gaon::PlaceTw(option, left, top, 555, 300);
    OnPanel(option);
    return option;
}

// The quiet artwork of the input panel: row captions on the left, a guide on the right.
void PaintInputPanel(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    Paper(p, r);
    FramedBox(p, QRectF(r).adjusted(2, 12, -2, -2), QStringLiteral("이름 입력"), Color::Names);
    // The tops are twips on the same scale as the controls made in the constructor: 1440 and 1920
    // match the tick boxes and the name box, 2640 the family boxes. Move a row in both places.
    const struct {
        int top;
        const char16_t* caption;
    } rows[] = {{1440, u"모양"}, {1920, u"한글 이름"}, {2280, u"성별"}, {2640, u"가족 관계"}};
    for (const auto& row : rows)
        FitText(p, QRectF(gaon::TwRect(360, row.top, 1020, 300)), QString::fromUtf16(row.caption), PixelFont(12, true),
                Color::SoftInk, Qt::AlignLeft | Qt::AlignVCenter);

    // Right of the convert button, which stands right of a name box wide enough for four syllables.
    const QRectF guide(gaon::TwRect(5760, 960, 3360, 2280));
    // The card spans 5760 to 9120 twips, between the convert button's end at 4560 + 1080 = 5640
    // and the panel's right edge at 9255.
    Card(p, guide, Color::Names, 10);
    DrawMotif(p, QPointF(guide.left() + 36, guide.top() + 36), 36, Motif::Brush, Color::PaleGold);
    FitText(p, QRectF(guide.left() + 64, guide.top() + 18, guide.width() - 76, 32), QStringLiteral("이름풀이 순서"),
            PixelFont(17, true, Face::Myeongjo), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    const char16_t* const steps[] = {u"① 한글 이름을 적고 [한자변환]", u"② 성씨와 이름의 한자를 고르기",
                                     u"③ 두자 성씨·외자 이름은 표시", u"④ 한자 이름으로 [성명풀이 확인]"};
    qreal y = guide.top() + 58;
    for (const char16_t* line : steps) {
        FitText(p, QRectF(guide.left() + 16, y, guide.width() - 28, 20), QString::fromUtf16(line), PixelFont(12),
                QColor(0xf4, 0xfb, 0xf8), Qt::AlignLeft | Qt::AlignVCenter);
        y += 22;
    }
}

}  // namespace

// The base constructor has already made picForm, the parent of what follows. Values from the
// shared name state are not read here but in Form_Load.
Frm성명풀이C::Frm성명풀이C() : ReadingWindow(FormName(), 14925, 12105) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);
    Pic탑 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic탑"), 3240, 1800, 9015, 1695,
                                       [] { return QStringLiteral("성명학_이름풀이"); });
    Pic메인화면버튼 = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12480, 7440, 1935, 735);
    Lbl메인화면 = CreateCloseLabel(Pic메인화면버튼, QStringLiteral("Lbl메인화면"), 0, 120, 1695, 375);

    Pic입력창배경 = new gaon::PictureBox(picForm, QStringLiteral("Pic입력창배경"));
    gaon::PlaceTw(Pic입력창배경, 3240, 4080, 9255, 4935);
    Pic성명학입력창 = new gaon::PictureBox(Pic입력창배경, QStringLiteral("Pic성명학입력창"));
    // The input box covers its background box exactly, so positions on the panel count from the
    // same corner as in the outer box.
    gaon::PlaceTw(Pic성명학입력창, 0, 0, 9255, 4935);
    Pic성명학입력창->SetArtwork(PaintInputPanel);
    QWidget* panel = Pic성명학입력창;

    Chk두자성씨 = CheckBox(panel, QStringLiteral("Chk두자성씨"), QStringLiteral("두자 성씨"), 1440, 1440, 1215);
    Chk외자이름 = CheckBox(panel, QStringLiteral("Chk외자이름"), QStringLiteral("외자 이름"), 2760, 1440, 1215);
    txt이름 = new QLineEdit(panel);
    txt이름->setObjectName(QStringLiteral("txt이름"));
    txt이름->setFont(HanjaFont(11));
    txt이름->setStyleSheet(gaon::EntryList::StyleSheet());
    txt이름->setAccessibleName(QStringLiteral("한글 이름"));
    // Wide enough for four syllables; the convert button moves right to make room.
    gaon::PlaceTw(txt이름, 2760, 1920, 1620, 375);
    // The name box ends at 2760 + 1620 = 4380, which leaves 180 twips before this button. Widening
    // the box means moving the button, and then the guide card as well.
    Cmd한자변환 = ReadingFrame::CreateDrawnButton(panel, QStringLiteral("Cmd한자변환"), 4560, 1920, 1080, 375,
                                                  QStringLiteral("한자변환"), Color::Names);
    Cmd한자변환->setToolTip(QStringLiteral("한자변환을 합니다."));
    // Two pixels lower than the design, whose options met the name box's lower edge.
    Opt성별1 = Option(panel, QStringLiteral("Opt성별1"), QStringLiteral("남"), 2640, 2310);
    Opt성별2 = Option(panel, QStringLiteral("Opt성별2"), QStringLiteral("여"), 3240, 2310);
    // Unlike the gender options, these two are independent tick boxes and can both be set.
    Chk장남 = CheckBox(panel, QStringLiteral("Chk장남"), QStringLiteral("장남"), 2640, 2640, 735);
    Chk장녀 = CheckBox(panel, QStringLiteral("Chk장녀"), QStringLiteral("장녀"), 3360, 2640, 735);
    Lbl성명풀이확인 = ReadingFrame::CreateDrawnButton(Pic성명학입력창, QStringLiteral("Lbl성명풀이확인"), 2640, 3120,
                                                      2295, 375, QStringLiteral("성명풀이 확인"), Color::Names);

    // Under the analysis button, clear of it: the button stays whole in sight while it runs.
    Pic프로바 = new gaon::PictureBox(panel, QStringLiteral("Pic프로바"));
    // The analysis button ends at 3120 + 375 = 3495, so 165 twips stay free above this box.
    gaon::PlaceTw(Pic프로바, 2400, 3660, 4935, 855);
    Pic프로바->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        Card(p, QRectF(r).adjusted(1, 1, -1, -1), Color::Navy, 8);
    });
    Label1 = new QLabel(QStringLiteral("성명풀이 검색............"), Pic프로바);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Font(10.5, true));
    Label1->setStyleSheet(QStringLiteral("color:#fff8e0;background:transparent"));
    gaon::PlaceTw(Label1, 180, 90, 2520, 330);
    Lbl성명풀이_한자이름 = new QLabel(Pic프로바);
    Lbl성명풀이_한자이름->setObjectName(QStringLiteral("Lbl성명풀이_한자이름"));
    Lbl성명풀이_한자이름->setFont(HanjaFont(13, true));
    Lbl성명풀이_한자이름->setStyleSheet(QStringLiteral("color:#f6e3a8;background:transparent"));
    gaon::PlaceTw(Lbl성명풀이_한자이름, 2760, 60, 2040, 390);
    ProgressBar1 = new QProgressBar(Pic프로바);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // The upper end of 100 is also the limit at which Timer1_Timer finishes, and it lets the bar's
    // value serve as the percentage.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setStyleSheet(
        QStringLiteral("QProgressBar{background:#2e3a86;border:1px solid #e3b94f;border-radius:4px}"
                       "QProgressBar::chunk{background:#e3b94f;border-radius:3px}"));
    gaon::PlaceTw(ProgressBar1, 180, 495, 3960, 240);
    // The text must be a plain number, since each tick reads it back and adds one; that is why the
    // percent sign has a label of its own.
    lbl퍼센트 = new QLabel(QStringLiteral("0"), Pic프로바);
    lbl퍼센트->setObjectName(QStringLiteral("lbl퍼센트"));
    lbl퍼센트->setFont(Font(10.5, true));
    lbl퍼센트->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl퍼센트->setStyleSheet(QStringLiteral("color:#fff8e0;background:transparent"));
    gaon::PlaceTw(lbl퍼센트, 4200, 450, 435, 330);
    Label6 = new QLabel(QStringLiteral("%"), Pic프로바);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setFont(Font(10.5, true));
    Label6->setStyleSheet(QStringLiteral("color:#fff8e0;background:transparent"));
    gaon::PlaceTw(Label6, 4650, 450, 240, 330);

    Timer1 = new QTimer(this);
    // One step per tick makes a full run 100 × 50 ms, about five seconds. The timer is repeating
    // and stands still until StartAnalysis starts it.
    Timer1->setInterval(50);
    CreateMailLabel(12360, 10080, 2655, 495);

    // The clicked signal follows a click, not setChecked, so ticking a box from code would leave
    // the shared flag unchanged.
    connect(Chk두자성씨, &QCheckBox::clicked, this, [this] { S::TwoSyllableSurname = Chk두자성씨->isChecked(); });
    connect(Chk외자이름, &QCheckBox::clicked, this, [this] { S::OneSyllableGivenName = Chk외자이름->isChecked(); });
    connect(Cmd한자변환, &QAbstractButton::clicked, this, [this] { ConvertToHanja(); });
    // Enter in the name box converts, as the button does.
    connect(txt이름, &QLineEdit::returnPressed, Cmd한자변환, &QAbstractButton::click);
    connect(Lbl성명풀이확인, &QAbstractButton::clicked, this, [this] { StartAnalysis(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    TabInPlaceOrder(this);
}

void Frm성명풀이C::Form_Load() {
    LoadFrame(QStringLiteral("성명학-성명풀이"), {Lbl성명풀이확인, Cmd한자변환, Lbl메인화면, Lbl메일보내기});
    // One option is set at load, so a gender is always chosen; the user can switch it but not
    // clear it.
    Opt성별1->setChecked(true);
    // The box serves both ways on: it starts with the Hanja name from the shared state, ready for
    // analysis, and its text can be replaced by Hangul for conversion.
    txt이름->setText(S::HanjaName);
    // Hidden until StartAnalysis shows it for a run.
    Pic프로바->hide();
    // Typing starts in the name box, as soon as the window opens.
    txt이름->setFocus();
}

// Empties the shared name and the box together, so that a refused name does not linger in one of
// them. The tick boxes are not touched here.
void Frm성명풀이C::ResetNameInput() {
    S::ClearNameState();
    txt이름->clear();
}

void Frm성명풀이C::ConvertToHanja() {
    // The boxes are read directly here, so the check uses what the user sees. An empty result
    // means the name was accepted.
    const std::optional<Refusal> refusal =
        ConvertName(txt이름->text(), Chk두자성씨->isChecked(), Chk외자이름->isChecked());
    if (refusal) {
        ShowMessage(refusal->message);
        ResetNameInput();
        txt이름->setFocus();
        return;
    }
    // No control of this window is read after the unload; keep it that way when adding steps, and
    // take what is needed from the controls beforehand.
    Unload();
    ShowPickerAnew<Frm성명학_성씨C>();
}

void Frm성명풀이C::StartAnalysis() {
    // A click while the progress runs would only form the same pages again; the run in
    // progress carries on to the viewer.
    if (Timer1->isActive()) return;
    // The full qualification is needed: inside the class the plain name finds this method, which
    // hides the free function and takes no text.
    const AnalysisStart start = gaon::names::StartAnalysis(txt이름->text());
    // A refusal ends the attempt before the timer starts. Only the box is emptied; unlike a
    // refused conversion, the shared state is not reset here.
    if (start.refusal) {
        ShowMessage(*start.refusal);
        txt이름->clear();
        return;
    }
    // Overflow messages inform but do not stop the analysis; the run starts after the last one.
    for (const Message& overflow : start.overflows) ShowMessage(overflow);
    // Starting after the messages keeps ticks from arriving while one of them is being shown.
    Timer1->start();
    Lbl성명풀이_한자이름->setText(S::HanjaName);
    Pic프로바->show();
}

void Frm성명풀이C::Timer1_Timer() {
    // Bar and label advance separately, by one each: from 41 the bar goes to 42 and the text "41"
    // becomes "42". The tick that takes the bar from 99 to 100 is the one that goes on below.
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    lbl퍼센트->setText(QString::number(lbl퍼센트->text().toInt() + 1));
    if (ProgressBar1->value() < 100) return;
    // Stopped before anything else, because a repeating timer could otherwise tick again and open
    // the viewer a second time.
    Timer1->stop();
    lbl퍼센트->setText(QStringLiteral("100"));
    Unload();
    gaon::Forms::Show<Frm인터넷성명풀이C>();
    // Clearing comes last, so the names and counts are still in place while the viewer is being
    // shown.
    S::ClearNamesAndCounts();
}

}  // namespace gaon::names
