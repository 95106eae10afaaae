#include "frm_name_pickers.h"

#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/window_actions.h"
#include "frm_name_input.h"
#include "name_pickers.h"
#include "name_state.h"
#include "name_tables.h"
#include "names_art.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/seams.h"

#include <QLabel>
#include <QLineEdit>

namespace gaon::names {

using namespace gaon::frame;
namespace S = Mod성명학;
using namespace gaon::Art;

namespace {

const QColor kPickedBack(255, 0, 0);

// The name tiles, at one place in every picker; the first is wide enough for a two-syllable
// surname in Hanja with room on both sides.
constexpr std::array<int, 3> kNameXTw{kPickerSurnameTileTw.x(), 4440, 5280};
constexpr std::array<int, 3> kNameWidthTw{kPickerSurnameTileTw.width(), 735, 735};

void ShowMessage(const Message& m) { gaon::MsgBox(gaon::Message(m)); }

void SetNameLabelColors(QLabel* label, const QColor& back) {
    label->setStyleSheet(QStringLiteral("color:white;background:%1").arg(back.name()));
}

// A frame of slots is see-through: the window draws one box around every frame shown.
QWidget* SlotFrame(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* frame = new QWidget(parent);
    frame->setObjectName(name);
    gaon::PlaceTw(frame, left, top, width, height);
    return frame;
}

CaptionButton* HanjaLabel(QWidget* frame, int i, int left, int top, int width) {
    auto* label = new CaptionButton(frame, QStringLiteral("Lbl한자(%1)").arg(i), HanjaFont(27.75, true));
    gaon::PlaceTw(label, left, top, width, 615);
    return label;
}

// Two lines high: a meaning wider than its slot goes on to a second line in the same size.
CaptionButton* MeaningLabel(QWidget* frame, int i, int left, int top, int width) {
    auto* label = new CaptionButton(frame, QStringLiteral("Lbl한자뜻(%1)").arg(i), Font(9));
    label->SetWrapping(true);
    label->SetColors(Color::SoftInk);
    // A candidate is one stop of the keyboard, its Hanja; the meaning under it takes the same
    // pick by mouse.
    label->setFocusPolicy(Qt::NoFocus);
    gaon::PlaceTw(label, left, top, width, 420);
    return label;
}

}  // namespace

NamePickerWindow::NamePickerWindow(const QString& formName, const Layout& layout)
    : ReadingWindow(formName, layout.width, layout.height), step_(layout.step) {
    CreateMenuStrip(picForm, kPickerMenuStripTw.x(), kPickerMenuStripTw.y(), kPickerMenuStripTw.width(),
                    kPickerMenuStripTw.height());
    // The guide of the steps in the free column left of the name; the slots in one box.
    picForm->AddOverlay([this, heading = layout.heading](QPainter& p, const QRect&) {
        PaintPickerSteps(p, QRectF(gaon::TwRect(240, 1920, 2760, 4320)), step_, lastStepShown_);
        QRect shown;
        for (const QWidget* frame : Frame1)
            if (!frame->isHidden()) shown |= frame->geometry();
        if (!shown.isEmpty()) PaintSlotPanel(p, QRectF(shown), heading);
    });

    Picture1 = CreateButtonFrame(layout.backName, kPickerBackTw.x(), kPickerBackTw.y(), kPickerBackTw.width(),
                                 kPickerBackTw.height());
    Lbl돌아가기 = ReadingFrame::CreateDrawnButton(Picture1, QStringLiteral("Lbl돌아가기"), 120, 120, 1575, 375,
                                                  QStringLiteral("돌아가기"), Color::Tradition);
    connect(Lbl돌아가기, &QAbstractButton::clicked, this, [this] { ReturnToNameInput(); });

    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(picForm);
        label->setObjectName(QStringLiteral("Lbl입력이름(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(HanjaFont(14.25));
        SetNameLabelColors(label, NameColor::Tile);
        gaon::PlaceTw(label, kNameXTw[i], kPickerSurnameTileTw.y(), kNameWidthTw[i], kPickerSurnameTileTw.height());
        Lbl입력이름[i] = label;
    }
    Lbl한자선택설명 = new QLabel(layout.hint, picForm);
    Lbl한자선택설명->setObjectName(QStringLiteral("Lbl한자선택설명"));
    Lbl한자선택설명->setFont(Font(12));
    Lbl한자선택설명->setStyleSheet(QStringLiteral("color:#0000ff;background:transparent"));
    gaon::PlaceTw(Lbl한자선택설명, kPickerHintTw.x(), kPickerHintTw.y(), kPickerHintTw.width(), kPickerHintTw.height());
    CreateMailLabel(12360, 10080, 2655, 495);
}

void NamePickerWindow::LoadPicker() {
    Mod해상도::CenterForm(this);
    setWindowTitle(QStringLiteral("성명학-성명풀이"));
    SetHandCursor(Lbl돌아가기, true);
    SetHandCursor(Lbl메일보내기, true);
}

void NamePickerWindow::ShowName(const QString& first, const QString& second, const QString& third) {
    Lbl입력이름[0]->setText(first);
    Lbl입력이름[1]->setText(second);
    Lbl입력이름[2]->setText(third);
}

void NamePickerWindow::MarkPicked(int nameLabel, const QString& hanja) {
    Lbl입력이름[nameLabel]->setText(hanja);
    SetNameLabelColors(Lbl입력이름[nameLabel], kPickedBack);
}

void NamePickerWindow::FillSlot(int i, const QString& hanja, const QString& meaning, const QString& strokes) {
    // One reading of the cursor file serves every slot of a load.
    if (!handCursor_) handCursor_ = LoadHandCursor();
    CandidateStrokes.append(strokes);
    Lbl한자[i]->setText(hanja);
    Lbl한자[i]->setAccessibleName(hanja + (meaning.isEmpty() ? QString() : QStringLiteral(" ") + meaning));
    // The whole meaning, also where the slot shows it cut.
    Lbl한자[i]->setToolTip(meaning);
    Lbl한자[i]->SetUnderline(true);
    Lbl한자[i]->setCursor(*handCursor_);
    if (i < Lbl한자뜻.size()) {
        Lbl한자뜻[i]->setText(meaning);
        Lbl한자뜻[i]->setToolTip(meaning);
        Lbl한자뜻[i]->SetUnderline(true);
        Lbl한자뜻[i]->setCursor(*handCursor_);
    }
}

void NamePickerWindow::FocusFirstCandidate() {
    // The user comes from a name box where Enter converted the name: Enter here takes the
    // first candidate, never the way back that empties the box.
    if (!CandidateStrokes.isEmpty()) Lbl한자[0]->setFocus(Qt::OtherFocusReason);
}

void NamePickerWindow::ConnectSlot(int i) {
    // A slot without a candidate (a design placeholder, or past the last match) has no
    // stroke count to take: its click does nothing.
    // A second click while the window closes (a quick double click) picks nothing more.
    const auto pick = [this, i] {
        if (i < CandidateStrokes.size() && !IsUnloading()) PickSlot(i);
    };
    connect(Lbl한자[i], &QAbstractButton::clicked, this, pick);
    if (i < Lbl한자뜻.size()) connect(Lbl한자뜻[i], &QAbstractButton::clicked, this, pick);
}

void NamePickerWindow::ReturnToNameInput() {
    S::ClearNameState();
    Unload();
    gaon::Forms::Show<Frm성명풀이C>();
}

void NamePickerWindow::FinishConversion() {
    Frm성명풀이C* input = gaon::Forms::Touch<Frm성명풀이C>();
    if (input) input->txt이름->setText(S::HanjaName);
    Unload();
    gaon::Forms::Show<Frm성명풀이C>();
}

// ---- Frm성명학_성씨C ---------------------------------------------------------------------

Frm성명학_성씨C::Frm성명학_성씨C()
    : NamePickerWindow(FormName(), {.width = 14955,
                                    .height = 12135,
                                    .backName = QStringLiteral("Picture1"),
                                    .hint = QStringLiteral("▶ 해당되는 한자 성씨를 클릭해 주세요 !"),
                                    .step = 1,
                                    .heading = QStringLiteral("성씨 한자")}) {
    Frame1.append(
        SlotFrame(picForm, QStringLiteral("Frame1(0)"), kPickerSlotsLeftTw, kPickerSlotsTopTw, kPickerSlotsWidthTw, 2775));
    const int xs[4] = {360, 2520, 4920, 6840};
    const int widths[4] = {1575, 1695, 1695, 1935};
    for (int i = 0; i < kSurnameSlots; ++i) {
        const int column = i % 4;
        const bool lower = i >= 4;
        Lbl한자.append(HanjaLabel(Frame1[0], i, xs[column], lower ? 1560 : 360, widths[column]));
        auto* meaning = MeaningLabel(Frame1[0], i, xs[column], lower ? 2280 : 1080, widths[column]);
        meaning->hide();  // the surname table has no meanings
        Lbl한자뜻.append(meaning);
        ConnectSlot(i);
    }
}

void Frm성명학_성씨C::Form_Load() {
    LoadPicker();
    const NameSplit split = SplitForSurnamePicker();
    lastStepShown_ = !split.second.isEmpty();
    ShowName(split.surname, split.first, split.second);

    const std::optional<SurnameLookup> lookup = LoadSurnameCandidates(split.surname);
    if (lookup) {
        if (const std::optional<Message> failure = lookup->failure()) {
            ShowMessage(*failure);
        } else if (lookup->noMatch()) {
            NoSurnameMatch = true;
            ShowMessage(NoSurnameMatchMessage(split.surname.size() == 2));
        } else {
            const int count = int(lookup->candidates.size());
            for (int i = 0; i < count; ++i) {
                const SurnameCandidate& c = lookup->candidates[i];
                FillSlot(i, c.hanja, QString(), c.strokesText);
                Lbl한자뜻[i]->setText(QString());
            }
            for (int k = count; k < kSurnameSlots; ++k) Lbl한자[k]->hide();
            // Before any click the state already holds the last offered form's count.
            S::SurnameStrokes = lookup->candidates.last().strokes;
            FocusFirstCandidate();
        }
    }
    PlayMenuStrip();
}

void Frm성명학_성씨C::PickSlot(int i) {
    MarkPicked(0, Lbl한자[i]->text());
    PickSurnameHanja({Lbl한자[i]->text(), CandidateStrokes[i], *StrokeCountOf(CandidateStrokes[i])});
    Unload();
    ShowPickerAnew<Frm성명학_중간이름C>();
}

// ---- the given-name pickers --------------------------------------------------------------

GivenNamePicker::GivenNamePicker(const QString& formName, const Layout& layout) : NamePickerWindow(formName, layout) {
    for (int k = 0; k < 3; ++k) {
        // Deep enough for a second line of meaning under the lower row; the frame below lies
        // under it, so that line still takes its clicks.
        QWidget* frame = SlotFrame(picForm, QStringLiteral("Frame1(%1)").arg(k), kPickerSlotsLeftTw,
                                   kPickerSlotsTopTw + k * 2520, kPickerSlotsWidthTw, 2580);
        if (k > 0) frame->stackUnder(Frame1[k - 1]);
        Frame1.append(frame);
        for (int j = 0; j < kSlotsPerFrame; ++j) {
            const int i = k * kSlotsPerFrame + j;
            const int column = j % 8;
            const bool lower = j >= 8;
            // The first frame's columns stand 1080 apart from 360; the others spread from 240 to 8040.
            const int x = k == 0 ? 360 + column * 1080 : 240 + column * 7800 / 7;
            const int hanjaTop = lower ? (k == 0 ? 1320 : 1440) : 120;
            const int meaningTop = lower ? (k == 0 ? 2040 : 2160) : 840;
            auto* hanja = HanjaLabel(frame, i, x, hanjaTop, 855);
            hanja->setText(QStringLiteral("이"));
            Lbl한자.append(hanja);
            auto* meaning = MeaningLabel(frame, i, x, meaningTop, 855);
            meaning->setText(QStringLiteral("오얀 이"));
            Lbl한자뜻.append(meaning);
            ConnectSlot(i);
        }
    }
}

void GivenNamePicker::LoadHanjaCandidates(const QString& syllable) {
    const HanjaLookup lookup = gaon::names::LoadHanjaCandidates(syllable);
    if (const std::optional<Message> failure = lookup.failure()) {
        ShowMessage(*failure);
        return;
    }
    const int count = int(lookup.candidates.size());
    for (int i = 0; i < count; ++i) {
        const NameHanjaLine& c = lookup.candidates[i];
        FillSlot(i, c.hanja, c.meaning, c.strokesText);
    }
    for (int k = count; k < kGivenNameSlots; ++k) {
        Lbl한자[k]->hide();
        Lbl한자뜻[k]->hide();
    }
    const int frames = VisibleHanjaFrames(count);
    for (int k = frames; k < 3; ++k) Frame1[k]->hide();
    FocusFirstCandidate();
}

Frm성명학_중간이름C::Frm성명학_중간이름C()
    : GivenNamePicker(FormName(),
                      {.width = 14940,
                       .height = 12135,
                       .backName = QStringLiteral("Pic돌아가기"),
                       .hint = QStringLiteral("▶ 해당되는 한자를 클릭해 주세요 !"),
                       .step = 2,
                       .heading = QStringLiteral("첫째 이름자")}) {}

void Frm성명학_중간이름C::Form_Load() {
    LoadPicker();
    const NameSplit split = SplitForMiddlePicker();
    GivenNamePart = gaon::names::GivenNamePart(split);
    lastStepShown_ = GivenNamePart.size() == 2 && !S::OneSyllableGivenName;
    ShowName(split.surname, split.first, split.second);
    LoadHanjaCandidates(GivenNamePart.left(1));
    PlayMenuStrip();
}

void Frm성명학_중간이름C::PickSlot(int i) {
    MarkPicked(1, Lbl한자[i]->text());
    NameHanjaLine pick;
    pick.hanja = Lbl한자[i]->text();
    pick.strokes = *StrokeCountOf(CandidateStrokes[i]);
    switch (PickMiddleHanja(pick, GivenNamePart)) {
    case AfterMiddlePick::NameComplete: FinishConversion(); break;
    case AfterMiddlePick::OpenLastPicker:
        Unload();
        ShowPickerAnew<Frm성명학_마지막이름C>();
        break;
    case AfterMiddlePick::Nothing: break;
    }
}

Frm성명학_마지막이름C::Frm성명학_마지막이름C()
    : GivenNamePicker(FormName(),
                      {.width = 14955,
                       .height = 12120,
                       .backName = QStringLiteral("Picture1"),
                       .hint = QStringLiteral("▶ 해당되는 한자를 클릭해 주세요 !"),
                       .step = 3,
                       .heading = QStringLiteral("끝 이름자")}) {}

void Frm성명학_마지막이름C::Form_Load() {
    LoadPicker();
    const NameSplit split = SplitForLastPicker();
    ShowName(split.surname, split.first, split.second);
    LoadHanjaCandidates(split.second);
    PlayMenuStrip();
}

void Frm성명학_마지막이름C::PickSlot(int i) {
    MarkPicked(2, Lbl한자[i]->text());
    NameHanjaLine pick;
    pick.hanja = Lbl한자[i]->text();
    pick.strokes = *StrokeCountOf(CandidateStrokes[i]);
    PickLastHanja(pick);
    FinishConversion();
}

}  // namespace gaon::names
