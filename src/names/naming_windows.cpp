/*
 * Runs name making from the typed surname to the report. ConvertSurname closes the input window
 * and opens the Hanja picker, Pick closes the picker and opens the wizard, and the wizard opens
 * the report viewer, staying open behind a preview but closing for the certificate. The windows
 * pass no arguments to one another: names, stroke counts and mode flags travel in the shared state
 * of Mod성명학, so it must be filled before the next window opens and emptied at the right moment.
 * The constructors build and connect the controls, and Form_Load fills them.
 */
#include "naming_windows.h"

#include "names/frm_name_pickers.h"
#include "names/name_pickers.h"
#include "names/name_state.h"
#include "names/name_tables.h"
#include "names/names_art.h"
#include "names/naming_input.h"
#include "names/naming_rules.h"

#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/window_actions.h"
#include "persons/person_record.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/web_browser.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace gaon::names {

using namespace gaon::Art;
using namespace gaon::frame;
namespace M = Mod성명학;

namespace {

const QColor kPromptBlue(0, 0, 255);

void ShowMessage(const Message& m) {
    gaon::MsgBox(m.prompt, m.critical ? gaon::MsgIcon::Critical : gaon::MsgIcon::None, m.title);
}

// Position and size are in twips, relative to the parent. The label paints no ground of its own; a
// caller that wants a coloured tile turns on the background filling and sets the Window colour
// afterwards.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h,
                  const QFont& font, const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    label->setAlignment(align);
    gaon::PlaceTw(label, l, t, w, h);
    return label;
}

QWidget* ColouredBox(QWidget* parent, const QString& name, const QColor& color, int l, int t, int w, int h) {
    auto* box = new QWidget(parent);
    box->setObjectName(name);
    // A plain child widget shows its parent's ground, so without this the Window colour set below
    // would not be seen.
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, color);
    box->setPalette(pal);
    gaon::PlaceTw(box, l, t, w, h);
    return box;
}

// The columns' widths in pixels: each its designed width or the width of its whole text
// (header and cells), whichever is larger. Where together they are wider than the room, each
// gives up width in proportion to what it has beyond its text, so every column stays in sight
// and whole, with no scrolling sideways.
QList<int> FittedColumnWidths(const QList<NamingWizard::Column>& columns, const QList<int>& needed, int room) {
    QList<int> widths;
    int total = 0;
    int slack = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const int w = qMax(gaon::Tw(columns[i].widthTw), needed.value(i));
        widths << w;
        total += w;
        slack += w - needed.value(i);
    }
    // Two columns of 100 pixels with texts of 60 and 80 in a room of 170 give a total of 200, a
    // slack of 60 and an excess of 30. They give up 20 and 10 and end at 80 and 90. Where the
    // texts alone are wider than the room, the excess is held to the slack and the columns stop at
    // their texts. Without any slack the function returns before dividing by it.
    const int excess = qMin(total - room, slack);
    if (excess <= 0) return widths;
    for (int i = 0; i < widths.size(); ++i) {
        const int spare = widths[i] - needed.value(i);
        // The share is rounded up, so the columns together give up at least the excess; rounding
        // down could leave them a pixel or two too wide. The qMin keeps a column from going below
        // its text.
        widths[i] -= qMin(spare, (spare * excess + slack - 1) / slack);
    }
    return widths;
}

// The width a column needs to show its header and every cell whole.
int NeededColumnWidth(const QTreeWidget* list, int column) {
    const QAbstractItemView* view = list;  // the tree's own measure, public on the view
    // The answer depends on the list's font and rows, so the list has to be filled and its font
    // set before this is asked.
    return qMax(list->header()->sectionSizeHint(column), view->sizeHintForColumn(column));
}

// The panel every name-making step stands on: a soft box behind the work area.
void NamingBackground(gaon::PictureBox* picForm, const QRect& workTw) {
    // The rectangle is worked out once and copied into the overlay, which is painted long after
    // this function has returned.
    const QRect work = gaon::TwRect(workTw.x(), workTw.y(), workTw.width(), workTw.height());
    picForm->AddOverlay([work](QPainter& p, const QRect&) {
        p.setRenderHint(QPainter::Antialiasing);
        FramedBox(p, QRectF(work).adjusted(-14, -6, 14, 14), QString(), Color::Names);
    });
}

}  // namespace

// ---- Frm작명풀이C ---------------------------------------------------------------------------

Frm작명풀이C::Frm작명풀이C() : ReadingWindow(FormName(), 14925, 12090) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);
    Pic탑 = ReadingFrame::CreateHeader(picForm, QStringLiteral("Pic탑"), 3240, 1800, 9015, 1695,
                                       [] { return QStringLiteral("성명학_좋은 이름 짓기"); });

    auto* outer = new gaon::PictureBox(picForm, QStringLiteral("Pic입력창배경"));
    gaon::PlaceTw(outer, 3240, 4320, 8055, 3975);
    Pic작명입력창 = new gaon::PictureBox(outer, QStringLiteral("Pic작명입력창"));
    // The picture begins 120 twips left of its parent, which clips it there. It ends exactly on
    // the parent's edges: -120 + 8175 = 8055 across and 240 + 3735 = 3975 down.
    gaon::PlaceTw(Pic작명입력창, -120, 240, 8175, 3735);
    Pic작명입력창->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        Paper(p, r);
        FramedBox(p, QRectF(r).adjusted(10, 14, -4, -4), QStringLiteral("성씨 입력"), Color::Names);
        const QFont caption = PixelFont(14, true);
        // The captions are painted, not widgets, and their tops follow the rows of the controls
        // placed below. When a row of controls moves, its caption has to be moved here too.
        const struct {
            int top;
            const char16_t* text;
        } rows[] = {{600, u"성 씨"}, {1080, u"성 별"}, {1640, u"구 분"}, {2160, u"생년월일시"}};
        for (const auto& row : rows)
            FitText(p, QRectF(gaon::TwRect(240, row.top, 1080, 375)), QString::fromUtf16(row.text), caption,
                    Color::SoftInk, Qt::AlignRight | Qt::AlignVCenter);
        FitText(p, QRectF(gaon::TwRect(4020, 1640, 1200, 330)), QStringLiteral("두자 성씨"), PixelFont(13), Color::Ink,
                Qt::AlignLeft | Qt::AlignVCenter);
    });

    txt성씨 = new QLineEdit(Pic작명입력창);
    txt성씨->setObjectName(QStringLiteral("txt성씨"));
    txt성씨->setFont(Font(14.25, true));
    txt성씨->setStyleSheet(gaon::EntryList::StyleSheet());
    txt성씨->setAlignment(Qt::AlignCenter);
    // The caption beside the box is only painted, so a screen reader would find no name for the
    // box without this.
    txt성씨->setAccessibleName(QStringLiteral("성씨"));
    // Two syllables of 14-point type do not fit the designed 495 twips; the box grows to the left.
    gaon::PlaceTw(txt성씨, 1440, 600, 735, 375);
    Lbl한자변환 = ReadingFrame::CreateDrawnButton(Pic작명입력창, QStringLiteral("Lbl한자변환"), 2280, 600, 1575, 375,
                                                  QStringLiteral("한자변환"), Color::Names);
    Lbl한자변환->setToolTip(QStringLiteral("한글 성씨를 한자변환하는 버튼"));

    Opt성별1 = new QRadioButton(QStringLiteral("남"), Pic작명입력창);
    Opt성별1->setObjectName(QStringLiteral("Opt성별1"));
    // The button is placed before OnPanel is called, as OnPanel may raise its height and placing
    // it later would undo that. The other option button and the check boxes keep the same order.
    gaon::PlaceTw(Opt성별1, 1800, 1080, 615, 375);
    OnPanel(Opt성별1);
    Opt성별2 = new QRadioButton(QStringLiteral("여"), Pic작명입력창);
    Opt성별2->setObjectName(QStringLiteral("Opt성별2"));
    gaon::PlaceTw(Opt성별2, 2400, 1080, 615, 375);
    OnPanel(Opt성별2);
    Label1 = MakeLabel(Pic작명입력창, QStringLiteral("Label1"),
                       QStringLiteral("◎ 두자성씨도 두자성을 입력하고 한자변환을              눌러주세요!"), 3720, 1020,
                       4215, 495, Font(9), kPromptBlue);
    Label1->setWordWrap(true);

    Chk장남 = new QCheckBox(QStringLiteral("장남"), Pic작명입력창);
    Chk장남->setObjectName(QStringLiteral("Chk장남"));
    gaon::PlaceTw(Chk장남, 1800, 1680, 855, 255);
    OnPanel(Chk장남);
    Chk장녀 = new QCheckBox(QStringLiteral("장녀"), Pic작명입력창);
    Chk장녀->setObjectName(QStringLiteral("Chk장녀"));
    gaon::PlaceTw(Chk장녀, 2640, 1680, 855, 255);
    OnPanel(Chk장녀);

    const QFont listFont = Font(9);
    auto list = [&](const QString& name, int left, int width) {
        auto* combo = new gaon::EntryList(Pic작명입력창, name, listFont);
        gaon::PlaceTw(combo, left, 2160, width, 330);
        return combo;
    };
    // Four pixels narrower than the design, whose lists overlapped their neighbours by one.
    Cmb선택년 = list(QStringLiteral("Cmb선택년"), 1680, 915);
    Cmb선택월 = list(QStringLiteral("Cmb선택월"), 2640, 915);
    Cmb선택일 = list(QStringLiteral("Cmb선택일"), 3600, 915);
    Cmb출생시 = list(QStringLiteral("Cmb출생시"), 4560, 3135);
    Chk두자성씨 = new QCheckBox(Pic작명입력창);
    Chk두자성씨->setObjectName(QStringLiteral("Chk두자성씨"));
    Chk두자성씨->setAccessibleName(QStringLiteral("두자 성씨"));
    // Beside the two-syllable hint rather than over the hour list, which it would cover.
    gaon::PlaceTw(Chk두자성씨, 3720, 1640, 255, 330);
    OnPanel(Chk두자성씨);

    Lbl입력 = ReadingFrame::CreateDrawnButton(Pic작명입력창, QStringLiteral("Lbl입력"), 2280, 2880, 1575, 375,
                                              QStringLiteral("입 력"), Color::Indigo);
    Lbl청소 = ReadingFrame::CreateDrawnButton(Pic작명입력창, QStringLiteral("Lbl청소"), 4440, 2880, 1335, 375,
                                              QStringLiteral("지우기"), Color::Tools);

    auto* frame = CreateButtonFrame(QStringLiteral("Pic메인화면버튼"), 12480, 7440, 1935, 735);
    Lbl메인화면 = CreateCloseLabel(frame, QStringLiteral("Lbl메인화면"), 0, 120, 1695, 375);
    CreateMailLabel(12360, 10080, 2655, 495);

    connect(Lbl한자변환, &gaon::HotSpot::clicked, this, [this] { ConvertSurname(); });
    // Enter in the surname box converts, as the button does.
    connect(txt성씨, &QLineEdit::returnPressed, Lbl한자변환, &QAbstractButton::click);
    connect(Lbl입력, &gaon::HotSpot::clicked, this, [this] { EnterLabel(); });
    connect(Lbl청소, &gaon::HotSpot::clicked, this, [this] { ClearLabel(); });
    // The clicked signal comes from the user and not from setChecked(), so code that changes the
    // box has to set the flag itself, as ClearLabel does.
    connect(Chk두자성씨, &QCheckBox::clicked, this, [this] { M::TwoSyllableSurname = Chk두자성씨->isChecked(); });
    // Kept last, because the order is worked out from the places of the controls that exist at
    // this moment.
    TabInPlaceOrder(this);
}

void Frm작명풀이C::Form_Load() {
    LoadFrame(QStringLiteral("성명학-작명"), {Lbl한자변환, Lbl입력, Lbl청소, Lbl메인화면, Lbl메일보내기});
    for (int year = 2020; year >= 1900; --year) Cmb선택년->addItem(QStringLiteral("%1년").arg(year));
    // Row 12 of a list that starts at 2020 is 2008. A different first year would move this default
    // with it.
    Cmb선택년->setCurrentIndex(12);
    for (int month = 1; month <= 12; ++month)
        Cmb선택월->addItem(QStringLiteral("%1월").arg(month, 2, 10, QLatin1Char('0')));
    // Row numbers start at 0, so row 6 is 07월, and row 26 of the days below is 27일. The day list
    // holds 31 entries whatever month is chosen.
    Cmb선택월->setCurrentIndex(6);
    for (int day = 1; day <= 31; ++day) Cmb선택일->addItem(QStringLiteral("%1일").arg(day, 2, 10, QLatin1Char('0')));
    Cmb선택일->setCurrentIndex(26);
    Opt성별1->setChecked(true);
    Cmb출생시->addItems(persons::BirthHourList());
    Cmb출생시->setCurrentIndex(5);
    // These flags belong to the shared state and outlive the window, so a choice from an earlier
    // run would still hold if they were not reset here.
    M::TwoSyllableSurname = false;
    M::OneSyllableGivenName = false;
    // Typing starts in the surname box, as soon as the window opens.
    txt성씨->setFocus();
}

// "작명" on this window's own strip starts name making over: the window closes and opens
// afresh, empty, instead of merely coming forward.
void Frm작명풀이C::OnMenuCommand(const QString& command, const QString& args) {
    if (command == u"작명") {
        Unload();
        gaon::Forms::Show<Frm작명풀이C>();
        return;
    }
    ReadingWindow::OnMenuCommand(command, args);
}

void Frm작명풀이C::ConvertSurname() {
    // The check does more than judge: on success it has already put the surname without its blanks
    // into HangulName, and the picker reads it there. That is why nothing is handed over below.
    const SurnameCheck check = CheckNamingSurname(txt성씨->text());
    if (check.refusal) {
        // The refused text stays in the box while the message is shown, and is removed after it.
        // The focus returns to the box only for those refusals that ask for it.
        ShowMessage(*check.refusal);
        txt성씨->clear();
        if (check.focusToBox) txt성씨->setFocus();
        return;
    }
    Unload();
    ShowPickerAnew<Frm작명학_성씨C>();
}

void Frm작명풀이C::EnterLabel() {
    if (const std::optional<Message> reminder = EnterReminder(txt성씨->text())) {
        ShowMessage(*reminder);
        txt성씨->clear();
    }
}

// Empties the surname and the boxes but leaves the sex, the birth lists and any Hanja already
// converted as they are. The flag is reset by hand, since unchecking the box from code does not
// send the signal that would do it.
void Frm작명풀이C::ClearLabel() {
    txt성씨->clear();
    Chk장남->setChecked(false);
    Chk장녀->setChecked(false);
    Chk두자성씨->setChecked(false);
    M::TwoSyllableSurname = false;
}

// ---- Frm작명학_성씨C ------------------------------------------------------------------------

Frm작명학_성씨C::Frm작명학_성씨C() : ReadingWindow(FormName(), 14925, 12105) {
    CreateMenuStrip(picForm, kPickerMenuStripTw.x(), kPickerMenuStripTw.y(), kPickerMenuStripTw.width(),
                    kPickerMenuStripTw.height());
    // The surname's tile and the hint under it stand where the other pickers have theirs.
    const QRect tile = kPickerSurnameTileTw;
    Lbl한자선택 = MakeLabel(picForm, QStringLiteral("Lbl한자선택"), QString(), tile.x(), tile.y(), tile.width(),
                            tile.height(), HanjaFont(14.25), Qt::white, Qt::AlignCenter);
    // Makes the label a filled tile; the white text would otherwise stand on the page's own
    // ground.
    Lbl한자선택->setAutoFillBackground(true);
    QPalette pal = Lbl한자선택->palette();
    pal.setColor(QPalette::Window, NameColor::Tile);
    Lbl한자선택->setPalette(pal);
    Lbl성씨선택설명 = MakeLabel(picForm, QStringLiteral("Lbl성씨선택설명"),
                                QStringLiteral("▶ 성씨 한자를 클릭해 주세요 !"), kPickerHintTw.x(), kPickerHintTw.y(),
                                kPickerHintTw.width(), kPickerHintTw.height(), Font(12), kPromptBlue);

    // The slots in one box with its heading, drawn by the window at the place of the other
    // surname picker's.
    Frame1 = new QWidget(picForm);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    gaon::PlaceTw(Frame1, kPickerSlotsLeftTw, kPickerSlotsTopTw, kPickerSlotsWidthTw, 2775);
    // The frame's place is read at each painting, so the box follows the frame. It is painted on
    // the form because it reaches a little beyond the frame's edges.
    picForm->AddOverlay([this](QPainter& p, const QRect&) {
        PaintSlotPanel(p, QRectF(Frame1->geometry()), QStringLiteral("성씨 한자"));
    });
    const int xs[] = {360, 2520, 4920, 6840};
    const int upper[] = {1695, 1815, 1575, 1815};
    const int lower[] = {1695, 1935, 1695, 1815};
    const QFont hanjaFont = HanjaFont(27.75, true);
    // Slots 0 to 3 form the upper row and 4 to 7 the lower one. Slot 5 is column 5 % 4 = 1 of the
    // lower row: left 2520, top 1560, width 1935, with its meaning label at 2280.
    for (int i = 0; i < 8; ++i) {
        const bool top = i < 4;
        const int width = top ? upper[i % 4] : lower[i % 4];
        auto* slot = new CaptionButton(Frame1, QStringLiteral("Lbl한자(%1)").arg(i), hanjaFont);
        slot->SetColors(Color::Ink);
        gaon::PlaceTw(slot, xs[i % 4], top ? 360 : 1560, width, 615);
        // The slot number is copied into the handler, so each label reports its own number after
        // the loop has ended.
        connect(slot, &gaon::HotSpot::clicked, this, [this, i] { Pick(i); });
        Lbl한자[i] = slot;
        Lbl한자뜻[i] = MakeLabel(Frame1, QStringLiteral("Lbl한자뜻(%1)").arg(i), QString(), xs[i % 4],
                                 top ? 1080 : 2280, width, 255, Font(9), Color::SoftInk, Qt::AlignCenter);
    }
    for (int i = 0; i < 3; ++i) {
        const int left[] = {0, 840, 1440};
        Lbl입력이름[i] =
            MakeLabel(picForm, QStringLiteral("Lbl입력이름(%1)").arg(i), QString(), left[i], 0, i == 0 ? 615 : 375, 375,
                      Font(14.25, false, Face::Myeongjo), Color::Ink, Qt::AlignCenter);
    }
    Pic돌아가기 = CreateButtonFrame(QStringLiteral("Pic돌아가기"), kPickerBackTw.x(), kPickerBackTw.y(),
                                    kPickerBackTw.width(), kPickerBackTw.height());
    Lbl돌아가기 = ReadingFrame::CreateDrawnButton(Pic돌아가기, QStringLiteral("Lbl돌아가기"), 120, 120, 1575, 375,
                                                  QStringLiteral("돌아가기"), Color::Tradition);
    CreateMailLabel(12360, 10080, 2655, 495);
    connect(Lbl돌아가기, &gaon::HotSpot::clicked, this, [this] { Back(); });
}

void Frm작명학_성씨C::Form_Load() {
    Mod해상도::CenterForm(this);
    setWindowTitle(QStringLiteral("성명학-작명"));
    SetHandCursor(Lbl돌아가기, true);
    SetHandCursor(Lbl메일보내기, true);
    for (QLabel* cell : Lbl입력이름) cell->clear();
    Lbl한자선택->setText(M::HangulName);

    // A slot shows a candidate or nothing at all: an empty slot is never a button to press.
    int filled = 0;
    // No result at all shows no message and leaves every slot hidden. A result may carry a read
    // failure or the lack of a match, and each has its own message; the second depends on whether
    // the surname has two syllables.
    if (const std::optional<SurnameLookup> lookup = LoadSurnameCandidates(M::HangulName)) {
        if (const std::optional<Message> failure = lookup->failure()) ShowMessage(*failure);
        if (lookup->noMatch()) ShowMessage(NoSurnameMatchMessage(M::HangulName.size() == 2));
        for (const SurnameCandidate& c : lookup->candidates) {
            Lbl한자[filled]->setText(c.hanja);
            Lbl한자[filled]->setAccessibleName(c.hanja);
            Lbl한자[filled]->SetUnderline(true);
            SetHandCursor(Lbl한자[filled]);
            // The stroke text and the Hanja are kept under the slot's number, which is all that
            // Pick receives from the click.
            CandidateStrokes[filled] = c.strokesText;
            hanja_[filled] = c.hanja;
            // After the loop this holds the count of the last candidate, not of a chosen one. Pick
            // hands over the count that belongs to the slot clicked.
            M::SurnameStrokes = c.strokes;
            ++filled;
        }
    }
    for (int i = 0; i < 8; ++i) {
        Lbl한자[i]->setVisible(i < filled);
        // This picker shows no meanings, so the labels for them are emptied and hidden for filled
        // slots as well as empty ones.
        Lbl한자뜻[i]->clear();
        Lbl한자뜻[i]->hide();
    }
    PlayMenuStrip();
}

void Frm작명학_성씨C::Pick(int slot) {
    const std::optional<qint16> strokes = StrokeCountOf(CandidateStrokes[slot]);
    // A slot without a Hanja or without a readable stroke count does nothing, and the picker stays
    // open with the state untouched.
    if (hanja_[slot].isEmpty() || !strokes) return;
    // A wizard still open from an earlier surname closes first, so the new surname meets
    // fresh lists; its closing empties the names, which this pick still needs.
    if (auto* wizard = gaon::Forms::Find<Frm작명학_이름획수C>()) {
        // These must be copies, not references: closing the wizard runs its Form_Unload, which
        // empties both shared strings.
        const QString hangul = M::HangulName;
        const QString hanja = M::HanjaName;
        wizard->Unload();
        M::HangulName = hangul;
        M::HanjaName = hanja;
    }
    // The choice is stored before the wizard is shown, and the slot's values are read while this
    // picker is still open. An earlier wizard is gone by now, so its closing can no longer empty
    // what is stored here.
    PickSurnameHanja({hanja_[slot], CandidateStrokes[slot], *strokes});
    Unload();
    gaon::Forms::Show<Frm작명학_이름획수C>();
}

void Frm작명학_성씨C::Back() {
    // A Hanja left behind would count as converted in EnterReminder, and the input window would
    // then give no reminder for a surname that was never converted.
    M::HanjaName.clear();
    M::HangulName.clear();
    Unload();
    gaon::Forms::Show<Frm작명풀이C>();
}

// ---- Frm작명학_이름획수C --------------------------------------------------------------------

Frm작명학_이름획수C::Frm작명학_이름획수C() : ReadingWindow(FormName(), 14955, 12120) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);
    // The work panel holds the result box above the list, not only the list.
    NamingBackground(picForm, QRect(2880, 4080, 9855, 5895));

    Pic작명풀이_로고1 = new gaon::PictureBox(picForm, QStringLiteral("Pic작명풀이_로고1"));
    gaon::PlaceTw(Pic작명풀이_로고1, 3240, 1800, 9495, 1455);
    // The card alone: the page shows around it, so the explanation under it stands in one box.
    Pic작명풀이_로고1->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The card ends 30 pixels above the picture's bottom edge and leaves that strip to the
        // explanation.
        const QRectF card = QRectF(r).adjusted(3, 3, -3, -30);
        Card(p, card, Color::Names, 10);
        DrawMotif(p, QPointF(card.right() - 40, card.center().y()), 40, Motif::Brush, Color::PaleGold);
        FitText(p, QRectF(card.left() + 18, card.top() + 4, card.width() - 90, card.height() - 8),
                QStringLiteral("좋은 이름 짓기 · 길한 획수 고르기"), PixelFont(24, true, Face::Myeongjo), Qt::white,
                Qt::AlignLeft | Qt::AlignVCenter);
    });
    Pic격설명 = new gaon::PictureBox(Pic작명풀이_로고1, QStringLiteral("Pic격설명"));
    // 1080 + 375 = 1455, the full height of the picture around it, so the explanation ends on its
    // bottom edge. Its visibility is set in Render, and hiding it leaves the card as it is.
    gaon::PlaceTw(Pic격설명, 1920, 1080, 6495, 375);
    Pic격설명->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Color::Line, 1));
        p.setBrush(QColor(255, 253, 247));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    });
    MakeLabel(Pic격설명, QStringLiteral("Label1"),
              QStringLiteral("원격은 초년운, 형격은 장년운, 리격은 중년운, 정격은 말년운을 나타냅니다."), 0, 0, 6495,
              375, Font(9), Color::Ink, Qt::AlignCenter);

    Frame한자결과박스 =
        ColouredBox(picForm, QStringLiteral("Frame한자결과박스"), NameColor::Tile, 6120, 4200, 6615, 615);
    const struct {
        int left, width;
        double points;
    } results[] = {{360, 1935, 18}, {2760, 1215, 15.75}, {4680, 1215, 15.75}};
    for (int i = 0; i < 3; ++i)
        Lbl작명결과[i] =
            MakeLabel(Frame한자결과박스, QStringLiteral("Lbl작명결과(%1)").arg(i), QString(), results[i].left, 120,
                      results[i].width, 375, Font(results[i].points, true), Qt::white);

    Pic작명_서브로고 = new gaon::PictureBox(picForm, QStringLiteral("Pic작명_서브로고"));
    gaon::PlaceTw(Pic작명_서브로고, 3240, 4560, 2655, 375);
    Pic작명_서브로고->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        Card(p, QRectF(r).adjusted(1, 1, -1, -1), Color::Names, 6);
        FitText(p, QRectF(r).adjusted(8, 0, -8, 0), QStringLiteral("길한 획수 고르기"), PixelFont(15, true), Qt::white);
    });
    Lbl획수선택설명 = MakeLabel(picForm, QStringLiteral("Lbl획수선택설명"), NamingWizard::DesignPrompt(), 4200, 5160,
                                8895, 375, Font(12), kPromptBlue);

    lv = new QTreeWidget(picForm);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setRootIsDecorated(false);
    lv->setItemsExpandable(false);
    lv->setUniformRowHeights(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setAlternatingRowColors(true);
    // An item's index in the list is used as the wizard's row number, so the rows must stay in the
    // order the wizard gave them. A header that cannot be clicked offers no sorting.
    lv->header()->setSectionsClickable(false);
    lv->header()->setStretchLastSection(true);
    lv->setFont(Font(9));
    gaon::PlaceTw(lv, 2880, 6000, 9735, 3975);

    Pic작명증서보기 = CreateButtonFrame(QStringLiteral("Pic작명증서보기"), 12840, 5520, 1815, 615);
    Lbl작명증서보기 = ReadingFrame::CreateDrawnButton(Pic작명증서보기, QStringLiteral("Lbl작명증서보기"), 120, 120,
                                                      2655, 375, QStringLiteral("작명증서보기"), Color::Tradition);
    Pic미리보기 = CreateButtonFrame(QStringLiteral("Pic미리보기"), 12840, 6600, 1815, 615);
    Lbl미리보기 = ReadingFrame::CreateDrawnButton(Pic미리보기, QStringLiteral("Lbl미리보기"), 0, 0, 1695, 495,
                                                  QStringLiteral("미리보기"), Color::Indigo);
    Picture2 = CreateButtonFrame(QStringLiteral("Picture2"), 12840, 8160, 1935, 1215);
    Lbl선택하기 = ReadingFrame::CreateDrawnButton(Picture2, QStringLiteral("Lbl선택하기"), 120, 0, 1695, 495,
                                                  QStringLiteral("선택하기"), Color::Names);
    Lbl끝내기 = ReadingFrame::CreateDrawnButton(Picture2, QStringLiteral("Lbl끝내기"), 120, 600, 1695, 495,
                                                QStringLiteral("끝내기"), Color::Tools);
    CreateMailLabel(12360, 10080, 2655, 495);

    connect(Lbl선택하기, &gaon::HotSpot::clicked, this, [this] { StepWizard(); });
    connect(Lbl미리보기, &gaon::HotSpot::clicked, this, [this] { PreviewPages(); });
    connect(Lbl작명증서보기, &gaon::HotSpot::clicked, this, [this] { ShowCertificate(); });
    connect(Lbl끝내기, &gaon::HotSpot::clicked, this, [this] { EndWizard(); });
    connect(lv, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = lv->selectedItems();
        // With nothing selected the wizard is told -1, so it does not go on with a row that is no
        // longer marked.
        wizard_.Select(selected.isEmpty() ? -1 : lv->indexOfTopLevelItem(selected.first()));
    });
    connect(lv, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The row is taken first, because StepWizard rebuilds the list and deletes the item this
        // handler was given.
        wizard_.Select(lv->indexOfTopLevelItem(item));
        StepWizard();
    });
}

void Frm작명학_이름획수C::Form_Load() {
    // 9735 is the width in twips at which the constructor placed the list. Render later asks the
    // wizard for the width to use, as it can differ from step to step.
    const NamingWizard::Outcome loaded = wizard_.Load(9735);
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl미리보기, Lbl선택하기, Lbl끝내기, Lbl메일보내기})
        SetHandCursor(w);
    Render();
    PlayMenuStrip();
    Mod해상도::CenterForm(this);
    setWindowTitle(QStringLiteral("성명학-작명"));
    // The messages of loading wait until the list is filled and the window centred and titled, so
    // they do not appear over a half-built window.
    Tell(loaded);
}

void Frm작명학_이름획수C::Tell(const NamingWizard::Outcome& outcome) {
    for (const Message& m : outcome.messages) ShowMessage(m);
}

// Brings the whole window into line with the wizard's present state. It decides nothing itself, so
// it can be called after any step, and whatever a step changes has to be read from wizard_ here.
void Frm작명학_이름획수C::Render() {
    // Rebuilding the list must not report selections back: the wizard already holds its row.
    const QSignalBlocker quiet(lv);
    const auto& columns = wizard_.columns();
    QStringList headers;
    for (const auto& c : columns) headers << c.header;
    lv->clear();
    lv->setColumnCount(int(headers.size()));
    lv->setHeaderLabels(headers);
    lv->resize(gaon::Tw(wizard_.listWidthTw()), lv->height());
    lv->setFont(wizard_.largeListFont() ? HanjaFont(14) : Font(9));
    QList<QTreeWidgetItem*> items;
    // A row may hold more fields than there are columns; the extra ones are left out of the list
    // and remain with the wizard.
    for (const ListRow& row : wizard_.rows()) items << new QTreeWidgetItem(QStringList(row.mid(0, columns.size())));
    lv->addTopLevelItems(items);
    // Measured in the list's font, on its rows. The last column takes what is left of the
    // list's width, so a selected row is coloured across the whole list.
    QList<int> needed;
    for (int i = 0; i < columns.size(); ++i) needed << NeededColumnWidth(lv, i);
    // The room leaves out the frame on both sides and the width of a scroll bar, whether or not
    // one is showing. A list of 649 pixels with a frame of 1 and a bar of 17 leaves 649 - 2 - 17 =
    // 630 for the columns, so a bar that appears covers no text.
    const QList<int> widths = FittedColumnWidths(
        columns, needed, lv->width() - 2 * lv->frameWidth() - lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    for (int i = 0; i < widths.size(); ++i) lv->setColumnWidth(i, widths[i]);
    // Clearing the list has dropped the marked row, so it is marked again from the wizard's
    // number. The blocker above keeps this from coming back as a new selection.
    if (wizard_.selected() >= 0) lv->setCurrentItem(lv->topLevelItem(wizard_.selected()));

    Lbl획수선택설명->setText(wizard_.prompt());
    Frame한자결과박스->setVisible(wizard_.resultBoxVisible());
    for (int i = 0; i < 3; ++i) Lbl작명결과[i]->setText(wizard_.result(i));
    Pic미리보기->setVisible(wizard_.previewVisible());
    Lbl미리보기->setVisible(wizard_.previewVisible());
    Pic격설명->setVisible(wizard_.explanationVisible());
    Pic작명증서보기->setVisible(wizard_.certificateVisible());
    if (wizard_.certificateVisible()) SetHandCursor(Lbl작명증서보기);
    // The picture is loaded only when the wizard names another one than the last, so a redraw
    // within the same step does not load it again.
    if (wizard_.logoPicture() != shownLogo_) {
        shownLogo_ = wizard_.logoPicture();
        Pic작명풀이_로고1->LoadPicture(shownLogo_);
    }
    if (wizard_.subLogoPicture() != shownSubLogo_) {
        shownSubLogo_ = wizard_.subLogoPicture();
        Pic작명_서브로고->LoadPicture(shownSubLogo_);
    }
}

void Frm작명학_이름획수C::StepWizard() {
    const NamingWizard::Outcome outcome = wizard_.Step();
    // The window is redrawn before the messages, so the user reads them with the new step already
    // in view.
    Render();
    Tell(outcome);
}

void Frm작명학_이름획수C::PreviewPages() {
    const NamingWizard::Outcome outcome = wizard_.Preview();
    Tell(outcome);
    // The wizard stays open behind the preview, so its selection is still there when the viewer
    // closes. If the viewer is open already, its Form_ShownAgain takes over the new mode.
    if (outcome.viewer == NamingWizard::Outcome::Viewer::Preview) gaon::Forms::Show<Frm인터넷작명풀이C>();
}

void Frm작명학_이름획수C::ShowCertificate() {
    const NamingWizard::Outcome outcome = wizard_.Certificate();
    Tell(outcome);
    // When the wizard does not grant the certificate, its messages have been shown and this window
    // stays as it was.
    if (outcome.viewer != NamingWizard::Outcome::Viewer::Certificate) return;
    // Closing empties the two names. The viewer can still open afterwards, because it works from
    // the mode flags and the stored page paths, which this window's Form_Unload leaves alone.
    Unload();
    gaon::Forms::Show<Frm인터넷작명풀이C>();
}

void Frm작명학_이름획수C::EndWizard() {
    wizard_.End();
    Unload();
}

void Frm작명학_이름획수C::Form_Unload() {
    // The names last only as long as the wizard, however it is closed. Code that closes it and
    // still needs them has to save them first, as Pick does.
    M::HanjaName.clear();
    M::HangulName.clear();
}

// ---- Frm인터넷작명풀이C ---------------------------------------------------------------------

QString Frm인터넷작명풀이C::DesignTitle() { return QStringLiteral("▶ 작명풀이 보고서 ◀"); }

Frm인터넷작명풀이C::Frm인터넷작명풀이C() : ReadingWindow(FormName(), 14925, 12105) {
    CreateMenuStrip(picForm, 3000, 240, 11775, 1215);
    Lbl타이틀 = MakeLabel(picForm, QStringLiteral("Lbl타이틀"), DesignTitle(), 3240, 1800, 9135, 735, Font(26.25, true),
                          NameColor::Heading, Qt::AlignCenter);
    Lbl타이틀->setAutoFillBackground(true);
    QPalette pal = Lbl타이틀->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Lbl타이틀->setPalette(pal);

    Picture2 = new gaon::PictureBox(picForm, QStringLiteral("Picture2"));
    gaon::PlaceTw(Picture2, 3240, 2640, 9135, 1935);
    Picture2->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        Paper(p, r);
        FramedBox(p, QRectF(r).adjusted(4, 14, -4, -4), QStringLiteral("풀이 제목"), Color::Names);
        DrawMotif(p, QPointF(r.left() + 60, r.center().y() + 6), 54, Motif::Brush, Color::Names);
    });
    // The designed 3735 x 375 twips cannot hold a 20-point subtitle; it spans the panel instead,
    // centred in every mode, previews and certificate alike.
    Lbl풀이제목 = MakeLabel(Picture2, QStringLiteral("Lbl풀이제목"), QString(), 1560, 600, 7335, 735, Font(20.25, true),
                            NameColor::Tile, Qt::AlignCenter);

    auto* webBox = new gaon::PictureBox(picForm, QStringLiteral("Pic_Web음원오행"));
    gaon::PlaceTw(webBox, 3240, 4680, 9015, 4935);
    Web음원오행 = new gaon::WebBrowser(webBox, QStringLiteral("Web음원오행"));
    gaon::PlaceTw(Web음원오행, 0, 0, 9015, 4935);

    // Both arrays follow the order of ReportPage, because the index of a button is cast to a page.
    // A page that is added or moved there has to be added or moved here as well.
    const char16_t* captions[] = {u"초년운세", u"중년운세", u"장년운세", u"말년운세", u"음원오행"};
    const char16_t* names[] = {u"Cmd초년운세", u"Cmd중년운세", u"Cmd장년운세", u"Cmd말년운세", u"Cmd음원오행"};
    // The design stacks the buttons 480 twips apart at 495 high; 450 high leaves a gap between them.
    for (int i = 0; i < kReportPages; ++i) {
        // The buttons stand 480 twips apart from 5160 on, so the last one starts at 7080 and ends
        // at 7530, above the print and back buttons at 8280.
        PageButtons[i] =
            ReadingFrame::CreateDrawnButton(picForm, QString::fromUtf16(names[i]), 12840, 5160 + 480 * i, 1935, 450,
                                            QString::fromUtf16(captions[i]), NameColor::PageButton);
        connect(PageButtons[i], &gaon::HotSpot::clicked, this, [this, i] {
            // The subtitle is written here and not in ShowPage, since the opening modes bring
            // their own: the fortune preview opens on the early years with a longer subtitle than
            // this button writes.
            Lbl풀이제목->setText(ReportButtonSubtitle(ReportPage(i)));
            ShowPage(i);
        });
    }
    auto* buttons = CreateButtonFrame(QStringLiteral("Pic버튼프레임"), 12840, 8280, 1935, 1215);
    Lbl프린트하기 = ReadingFrame::CreateDrawnButton(buttons, QStringLiteral("Lbl프린트하기"), 120, 0, 1695, 495,
                                                    QStringLiteral("인쇄하기"), Color::Indigo);
    Lbl돌아가기 = ReadingFrame::CreateDrawnButton(buttons, QStringLiteral("Lbl돌아가기"), 120, 600, 1695, 495,
                                                  QStringLiteral("돌아가기"), Color::Tradition);
    // Two small boxes of the design, 255 x 270 twips; they hold the path shown and would cover the
    // back button, so they stay out of sight.
    Text1 = new QLineEdit(QStringLiteral("*"), picForm);
    Text1->setObjectName(QStringLiteral("Text1"));
    gaon::PlaceTw(Text1, 13560, 8880, 255, 270);
    Text1->hide();
    Text2 = new QLineEdit(QStringLiteral("*"), picForm);
    Text2->setObjectName(QStringLiteral("Text2"));
    gaon::PlaceTw(Text2, 13920, 8880, 255, 270);
    Text2->hide();
    Pic데이타박스 = new gaon::PictureBox(picForm, QStringLiteral("Pic데이타박스"));
    gaon::PlaceTw(Pic데이타박스, 13920, 1560, 855, 855);
    CreateMailLabel(12360, 10080, 2655, 495);

    connect(Lbl프린트하기, &gaon::HotSpot::clicked, this, [this] { PrintPreviewLabel(Web음원오행); });
    connect(Lbl돌아가기, &gaon::HotSpot::clicked, this, [this] {
        // The flags are dropped before the window closes. Form_Unload does the same, which covers
        // the ways of closing that do not pass through this button.
        M::PreviewFortunesMode = M::PreviewPhoneticMode = M::CertificateMode = false;
        Unload();
    });
}

void Frm인터넷작명풀이C::Form_Load() {
    Mod해상도::CenterForm(this);
    setWindowTitle(QStringLiteral("성명학-작명"));
    Pic데이타박스->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl돌아가기, Lbl프린트하기, Lbl메일보내기}) SetHandCursor(w);
    PlayMenuStrip();
    // The mode is applied last, when all controls are in their starting state; it sets the title,
    // the subtitle, the visible buttons and the first page.
    ApplyMode();
}

// Shown again while open, the viewer takes the mode it is shown for: a preview left open
// must not stand in for a later certificate.
void Frm인터넷작명풀이C::Form_ShownAgain() { ApplyMode(); }

void Frm인터넷작명풀이C::ApplyMode() {
    const ReportView view = ReportViewOf(M::PreviewFortunesMode, M::PreviewPhoneticMode, M::CertificateMode);
    // With no mode set the viewer is left as it stands: the design title, no subtitle and no page
    // when it has just been opened.
    if (!view.anyMode) return;
    // The design title is written back and not merely left alone, because an open viewer may still
    // carry the title of an earlier preview.
    Lbl타이틀->setText(view.title.isEmpty() ? DesignTitle() : view.title);
    Lbl풀이제목->setText(view.subtitle);
    // Each button is set both ways, so those hidden by a phonetic preview return when the same
    // viewer is shown for a certificate.
    for (int i = 0; i < kReportPages; ++i) PageButtons[i]->setVisible(view.buttonVisible[i]);
    ShowPage(int(view.page));
}

// The number must be a valid ReportPage, 0 to 4. The path is looked up at each call, so the viewer
// shows what the name state holds at that moment.
void Frm인터넷작명풀이C::ShowPage(int page) {
    const QString path = ReportPagePath(ReportPage(page));
    Text1->setText(path);
    ShowPageOrNothing(Web음원오행, path);
}

// A flag left on would mix into the next opening: the certificate is applied last in ReportViewOf,
// so a forgotten certificate flag would turn a later preview into the certificate.
void Frm인터넷작명풀이C::Form_Unload() { M::PreviewFortunesMode = M::PreviewPhoneticMode = M::CertificateMode = false; }

}  // namespace gaon::names
