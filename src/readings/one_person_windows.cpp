/*
 * Builds the five one-person input windows from one class: a layout table says where things stand,
 * and the InputWindowKind found by the form's name says which entries exist. The constructor makes
 * the controls; Form_Load then fills the lists, shows the defaults and lays the stored person over
 * them. A click on the result label reads the entries back, passes them to ResultRoad and either
 * shows its refusal or opens the page. CalendarFlag, LeapFlag and WeekChoice mirror the option
 * buttons, and Entries reads these fields, not the buttons.
 */
#include "one_person_windows.h"

#include "entry_controls.h"
#include "frame/frm_result_viewer.h"
#include "frame/menu_command_table.h"
#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "input_lists.h"
#include "one_person_art.h"
#include "person_loading.h"
#include "persons/person_record.h"
#include "platform/artwork.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/seams.h"
#include "result_road.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QtMath>

namespace gaon::readings {

using namespace gaon::frame;

using namespace readings;

// Places are in twips. An empty frame1 or picture3 means that the holder is not built, but the
// other optional entries are built by the flags of the InputWindowKind. Layout and kind must
// therefore agree: a kind with an hour list needs a layout that gives hour a place.
struct OnePersonLayout {
    int clientWidth = 0, clientHeight = 0;
    Box picForm = {}, flash = {}, header = {}, info = {}, panel = {}, buttons = {}, mail = {};
    // Inside the panel.
    QString nameBox = {};
    Box name = {}, sex = {}, birthYear = {}, label1 = {}, birthMonth = {}, label2 = {}, birthDay = {}, label3 = {},
        hour = {};
    Box solar = {}, lunar = {}, slash = {};
    // normalMonth and leapMonth are measured inside picture3 where the layout has one, otherwise
    // inside frame1; thisWeek and nextWeek are measured inside frame1. The other places of the
    // panel count from the panel's own corner.
    Box picture3 = {}, frame1 = {}, normalMonth = {}, leapMonth = {}, thisWeek = {}, nextWeek = {};
    Box targetYear = {}, label9 = {}, targetMonth = {}, label10 = {}, targetDay = {}, label11 = {};
    Box maskYear = {}, maskMonth = {}, maskDay = {};
    double birthListPoints = 0, targetListPoints = 0;
};

namespace {

constexpr double kNameBoxPoints = 14.25;
constexpr double kListPoints = 14.25;
constexpr double kHourListPoints = 9.75;
constexpr double kUnitLabelPoints = 12;
constexpr double kDefaultPoints = 9;  // option buttons and "/"

// With picture3 set and frame1 empty, the month-kind options go into Picture3. There are no places
// for a target date, so a kind using this layout must not ask for one.
const OnePersonLayout kLifelongLayout{
    .clientWidth = 14970, .clientHeight = 12135,
    .picForm = {0, 0, 14970, 12135}, .flash = {2760, 240, 12015, 1215}, .header = {3240, 4800, 8535, 2535},
    .info = {3240, 7440, 2415, 495}, .panel = {3240, 7920, 9375, 3375}, .buttons = {12600, 8160, 2055, 1215},
    .mail = {12360, 10080, 2655, 495},
    .nameBox = QStringLiteral("txt이름"),
    .name = {2400, 240, 2295, 375}, .sex = {6360, 120, 1095, 405},
    .birthYear = {2160, 960, 975, 405}, .label1 = {3120, 1080, 255, 255},
    .birthMonth = {3720, 960, 735, 405}, .label2 = {4440, 1080, 255, 255},
    .birthDay = {4920, 960, 735, 405}, .label3 = {5640, 1080, 375, 255},
    .hour = {6120, 1080, 2895, 315},
    .solar = {2160, 1560, 735, 375}, .lunar = {3000, 1560, 735, 375}, .slash = {3960, 1680, 255, 255},
    .picture3 = {4320, 1560, 2175, 375}, .frame1 = {},
    .normalMonth = {240, 120, 855, 255}, .leapMonth = {1080, 120, 855, 255},
    .birthListPoints = 14.25, .targetListPoints = 14.25,
};

// The one layout with places for the masks. maskYear runs from 2160 to 3375, just where label9
// ends (3120 + 255), so list and unit vanish together; its height of 375 is less than the list's
// 405, which Mask() makes up for.
const OnePersonLayout kDailyLayout{
    .clientWidth = 14970, .clientHeight = 12150,
    .picForm = {0, 0, 15255, 12075}, .flash = {2760, 240, 12015, 1215}, .header = {3240, 4560, 8535, 2535},
    .info = {3240, 7080, 2295, 495}, .panel = {3240, 7560, 9375, 3375}, .buttons = {12600, 8160, 2055, 1215},
    .mail = {12360, 10080, 2655, 495},
    .nameBox = QStringLiteral("txt이름"),
    .name = {2040, 240, 2295, 375}, .sex = {6480, 240, 1095, 405},
    .birthYear = {2160, 960, 975, 360}, .label1 = {3120, 1080, 495, 255},
    .birthMonth = {3600, 960, 735, 360}, .label2 = {4320, 1080, 495, 255},
    .birthDay = {4680, 960, 735, 360}, .label3 = {5400, 1080, 375, 255},
    .hour = {6000, 960, 2895, 315},
    .solar = {2160, 1560, 735, 375}, .lunar = {2880, 1560, 735, 375}, .slash = {3720, 1680, 255, 255},
    .picture3 = {4080, 1560, 1815, 375}, .frame1 = {},
    .normalMonth = {240, 120, 735, 255}, .leapMonth = {1080, 120, 855, 255},
    .targetYear = {2160, 2160, 975, 405}, .label9 = {3120, 2280, 255, 255},
    .targetMonth = {3480, 2160, 855, 405}, .label10 = {4320, 2280, 255, 255},
    .targetDay = {4680, 2160, 735, 405}, .label11 = {5400, 2280, 375, 255},
    .maskYear = {2160, 2160, 1215, 375}, .maskMonth = {3480, 2160, 1095, 375}, .maskDay = {4680, 2160, 1215, 375},
    .birthListPoints = 12, .targetListPoints = 14.25,
};

// The weekly window is the lifelong window's panel with the week choice, in the frame of
// the daily window.
const OnePersonLayout kWeeklyLayout = [] {
    // The copy relies on kLifelongLayout standing earlier in the file, as constants of one file
    // are initialised from top to bottom. Setting frame1 here gives the window both holders: month
    // kind in Picture3, week choice in Frame1.
    OnePersonLayout l = kLifelongLayout;
    l.clientWidth = 14955;
    l.picForm = {0, 0, 15255, 12075};
    l.flash = {3000, 240, 11775, 1215};
    l.header = {3240, 4560, 8535, 2535};
    l.info = {3240, 7200, 2295, 375};
    l.panel = {3240, 7560, 9375, 3375};
    l.name = {2040, 240, 2295, 375};
    l.frame1 = {2040, 2160, 2655, 375};
    l.thisWeek = {120, 120, 855, 180};
    l.nextWeek = {1320, 120, 855, 180};
    return l;
}();

// Without picture3 the month-kind options move into Frame1, which is why they start at 0, 0 there.
// sex and hour stay empty, so a kind using this layout must have neither list.
const OnePersonLayout kPersonalLayout{
    .clientWidth = 14940, .clientHeight = 12105,
    .picForm = {0, 0, 15015, 12135}, .flash = {3120, 240, 11655, 1215}, .header = {3240, 4560, 9015, 2535},
    .info = {3240, 7200, 2295, 375}, .panel = {3240, 7560, 9255, 3375}, .buttons = {12720, 8160, 1935, 1335},
    .mail = {12840, 10680, 1815, 495},
    .nameBox = QStringLiteral("Txt이름"),
    .name = {2160, 240, 2055, 405}, .sex = {},
    .birthYear = {2160, 960, 975, 360}, .label1 = {3120, 1080, 495, 255},
    .birthMonth = {3600, 960, 735, 360}, .label2 = {4320, 1080, 495, 255},
    .birthDay = {4680, 960, 735, 360}, .label3 = {5400, 1080, 375, 255},
    .hour = {},
    .solar = {2280, 1680, 855, 255}, .lunar = {3120, 1680, 855, 255}, .slash = {4080, 1680, 375, 255},
    .picture3 = {}, .frame1 = {4440, 1680, 2055, 255},
    .normalMonth = {0, 0, 855, 255}, .leapMonth = {960, 0, 855, 255},
    .targetYear = {2160, 2160, 975, 360}, .label9 = {3120, 2280, 255, 255},
    .targetMonth = {3600, 2160, 735, 360}, .label10 = {4320, 2280, 255, 255},
    .targetDay = {4680, 2160, 735, 360}, .label11 = {5400, 2280, 375, 255},
    .birthListPoints = 12, .targetListPoints = 12,
};

// The fusion window is the personal window with a sex list.
const OnePersonLayout kFusionLayout = [] {
    // Like the weekly layout, a copy that needs its source defined above it. hour stays empty here
    // too.
    OnePersonLayout l = kPersonalLayout;
    l.clientWidth = 14910;
    l.clientHeight = 12090;
    l.picForm = {0, 0, 14895, 12135};
    l.panel = {3240, 7560, 9255, 3495};
    l.mail = {12360, 10080, 2655, 495};
    l.sex = {6600, 240, 1095, 405};
    return l;
}();

QComboBox* List(QWidget* parent, const QString& name, const Box& place, double points) {
    return EntryListAt(parent, name, place.tw(), gaon::Art::Font(points));
}

QLabel* UnitLabel(QWidget* parent, const QString& name, const QString& text, const Box& place, double points) {
    return PanelLabel(parent, name, text, place.tw(), gaon::Art::Font(points));
}

// The unit after a date list ("년", "월", "일"). Its place starts a pixel inside the list; the
// list lies over it there, so the list's frame shows whole. The text starts a few pixels clear
// of the list, and the label grows to the right as far as the text then needs.
QLabel* UnitAfter(QComboBox* list, const QString& name, const QString& text, const Box& place, double points) {
    // For example, the birth year list ends at 2160 + 975 = 3135 twips and its label starts at
    // 3120, which is one pixel inside at 15 twips a pixel. The indent is then 1 + 3 = 4 pixels.
    constexpr int kClear = 3;
    QLabel* label = UnitLabel(list->parentWidget(), name, text, place, points);
    // A later sibling lies on top in Qt, so the new label would cover the list's edge without
    // this. It works because both have the same parent.
    label->stackUnder(list);
    // QRect::right() is the last pixel inside the rectangle, so the 1 makes this the first pixel
    // past the list. A label that starts clear of the list gives a negative difference, which
    // counts as 0.
    const int inside = qMax(0, list->geometry().right() + 1 - label->x());
    label->setIndent(inside + kClear);
    const int need = label->indent() + qCeil(QFontMetricsF(label->font()).horizontalAdvance(text)) + 1;
    if (label->width() < need) label->resize(need, label->height());
    return label;
}

// A white box without border; a shown mask hides the list and unit label beneath it, the
// list's frame included (the list is a little taller than the mask's own place).
gaon::PictureBox* Mask(QWidget* parent, const QString& name, const Box& place,
                       std::initializer_list<const QWidget*> covered) {
    // The mask must be made after the widgets it covers: that puts it above them, and their
    // geometry, with the label perhaps widened by UnitAfter, is then final. It starts hidden;
    // SetDateMasks shows it.
    auto* mask = new gaon::PictureBox(parent, name);
    mask->SetBackColor(Qt::white);
    QRect area = place.px();
    for (const QWidget* w : covered) area |= w->geometry();
    mask->setGeometry(area);
    mask->setVisible(false);
    return mask;
}

// Gives the first row of kind Count with this title, or null when there is none; rows of another
// kind with the same title are passed over.
const MenuCommand* CountReadingTitled(const QString& title) {
    for (const MenuCommand& row : MenuCommandTable())
        if (row.kind == CommandKind::Count && row.title == title) return &row;
    return nullptr;
}

}  // namespace

// formName must be a name that InputWindowKinds holds, since the kind is dereferenced at once and
// decides below which controls are built.
OnePersonWindow::OnePersonWindow(const QString& formName, const OnePersonLayout& layout)
    : InputWindow(formName, layout.clientWidth, layout.clientHeight, layout.picForm.width, layout.picForm.height),
      kind_(*FindInputWindowKind(formName)) {
    // The slots are there as empty strings from the start, so a look at a line before LoadPerson
    // stays in range.
    UserLines = QStringList(kUserLineSlots, QString());
    // The guide numbers these steps in list order. A window with neither target date nor week
    // choice shows two.
    QStringList steps{QStringLiteral("이름과 생년월일을 확인해 주세요")};
    if (kind_.targetDate) steps << QStringLiteral("운세를 볼 날짜를 골라 주세요");
    if (kind_.weekChoice) steps << QStringLiteral("이번 주와 다음 주 가운데 골라 주세요");
    steps << QStringLiteral("'운세 보기'를 눌러 주세요");
    BuildTop(layout.flash, layout.header, layout.info, steps);

    BuildPanel(layout);

    BuildResultButtons(layout.buttons);
    // The mail label reaches past the window's right edge; the kit draws its button inside.
    CreateMailLabel(layout.mail.left, layout.mail.top, layout.mail.width, layout.mail.height);
}

// True covers a date entry. The list beneath keeps its text, and Entries still returns it. Windows
// built without masks have null pointers here, which are skipped.
void OnePersonWindow::SetDateMasks(const DateMasks& masks) {
    const std::pair<gaon::PictureBox*, bool> order[] = {{Pic_년, masks.year}, {Pic_월, masks.month}, {Pic_일, masks.day}};
    for (const auto& [mask, visible] : order)
        if (mask) mask->setVisible(visible);
}

// Entries that the kind lacks are not built, and the rest of the class has to reckon with their
// null pointers. The order of creation also decides what lies on top, so the masks come after
// their lists and labels.
void OnePersonWindow::BuildPanel(const OnePersonLayout& layout) {
    using gaon::Art::Font;
    Picture1 = new gaon::PictureBox(picForm, QStringLiteral("Picture1"));
    Place(Picture1, layout.panel);

    // Controls are made in the order the keyboard should visit them.
    NameBox = new QLineEdit(Picture1);
    NameBox->setObjectName(layout.nameBox);
    NameBox->setFont(Font(kNameBoxPoints));
    NameBox->setStyleSheet(gaon::EntryList::StyleSheet());
    Place(NameBox, layout.name);

    if (kind_.sexList) Cmb성별 = List(Picture1, QStringLiteral("Cmb성별"), layout.sex, kListPoints);
    Cmb출생년 = List(Picture1, QStringLiteral("Cmb출생년"), layout.birthYear, layout.birthListPoints);
    UnitAfter(Cmb출생년, QStringLiteral("Label1"), QStringLiteral("년"), layout.label1, kUnitLabelPoints);
    Cmb출생월 = List(Picture1, QStringLiteral("Cmb출생월"), layout.birthMonth, layout.birthListPoints);
    UnitAfter(Cmb출생월, QStringLiteral("Label2"), QStringLiteral("월"), layout.label2, kUnitLabelPoints);
    Cmb출생일 = List(Picture1, QStringLiteral("Cmb출생일"), layout.birthDay, layout.birthListPoints);
    UnitAfter(Cmb출생일, QStringLiteral("Label3"), QStringLiteral("일"), layout.label3, kUnitLabelPoints);
    if (kind_.hourList) Cmb출생시 = List(Picture1, QStringLiteral("Cmb출생시"), layout.hour, kHourListPoints);

    // The spaced captions are for show. The handlers choose between the plain constants by the
    // button's index, so comparisons with kLunar or kNormalMonth hold in every window.
    const bool spaced = kind_.spacedOptionCaptions;
    Opt양음력 = OptionPair(Picture1, QStringLiteral("Opt양음력"), spaced ? QStringLiteral("양 력") : kSolar,
                           spaced ? QStringLiteral("음 력") : kLunar, layout.solar.tw(), layout.lunar.tw(),
                           [this](int i) { SetCalendarFlag(i); });
    UnitLabel(Picture1, QStringLiteral("Label8"), QStringLiteral("/"), layout.slash, kDefaultPoints)
        ->setAlignment(Qt::AlignCenter);

    if (layout.frame1.present()) {
        Frame1 = new QWidget(Picture1);
        Frame1->setObjectName(QStringLiteral("Frame1"));
        // A plain child QWidget does not paint its background by itself; without this the white of
        // the palette below would not show.
        Frame1->setAutoFillBackground(true);
        QPalette pal = Frame1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Frame1->setPalette(pal);
        Place(Frame1, layout.frame1);
    }
    // Picture3 takes the month-kind options where both holders exist, as in the weekly window. A
    // layout must give a place to at least one of the two, or the options would have no parent.
    QWidget* monthKindHolder = Frame1;
    if (layout.picture3.present()) {
        auto* holder = new gaon::PictureBox(Picture1, QStringLiteral("Picture3"));
        holder->SetBackColor(Qt::white);
        Place(holder, layout.picture3);
        Picture3 = monthKindHolder = holder;
    }
    Opt평윤달 = OptionPair(monthKindHolder, QStringLiteral("Opt평윤달"), spaced ? QStringLiteral("평 달") : kNormalMonth,
                           spaced ? QStringLiteral("윤 달") : kLeapMonth, layout.normalMonth.tw(), layout.leapMonth.tw(),
                           [this](int i) { SetLeapFlag(i); });
    // The week options live in Frame1, so a kind with a week choice needs a layout that sets
    // frame1.
    if (kind_.weekChoice)
        Opt주간날자 = OptionPair(Frame1, QStringLiteral("Opt주간날자"), kThisWeek, kNextWeek, layout.thisWeek.tw(),
                                 layout.nextWeek.tw(), [this](int i) { SetWeekChoice(i); });

    if (kind_.targetDate) {
        Cmb선택년 = List(Picture1, QStringLiteral("Cmb선택년"), layout.targetYear, layout.targetListPoints);
        const QLabel* year =
            UnitAfter(Cmb선택년, QStringLiteral("Label9"), QStringLiteral("년"), layout.label9, kUnitLabelPoints);
        Cmb선택월 = List(Picture1, QStringLiteral("Cmb선택월"), layout.targetMonth, layout.targetListPoints);
        const QLabel* month =
            UnitAfter(Cmb선택월, QStringLiteral("Label10"), QStringLiteral("월"), layout.label10, kUnitLabelPoints);
        Cmb선택일 = List(Picture1, QStringLiteral("Cmb선택일"), layout.targetDay, layout.targetListPoints);
        const QLabel* day =
            UnitAfter(Cmb선택일, QStringLiteral("Label11"), QStringLiteral("일"), layout.label11, kUnitLabelPoints);
        if (kind_.dateMasks) {
            Pic_년 = Mask(Picture1, QStringLiteral("Pic_년"), layout.maskYear, {Cmb선택년, year});
            Pic_월 = Mask(Picture1, QStringLiteral("Pic_월"), layout.maskMonth, {Cmb선택월, month});
            Pic_일 = Mask(Picture1, QStringLiteral("Pic_일"), layout.maskDay, {Cmb선택일, day});
        }
    }

    // The captions of the entries are part of the panel's own picture.
    QList<OnePersonArt::Caption> captions;
    // A caption takes its height from the entry beside it, plus two pixels above and below. It
    // ends at 120 + 1860 = 1980 twips, short of the leftmost entries at 2040.
    const auto row = [](const Box& b) { return gaon::TwRect(120, b.top, 1860, b.height).adjusted(0, -2, 0, 2); };
    captions << OnePersonArt::Caption{row(layout.name), QStringLiteral("이  름")}
             << OnePersonArt::Caption{row(layout.birthYear), QStringLiteral("생년월일")}
             << OnePersonArt::Caption{row(layout.solar), QStringLiteral("양력·음력")};
    if (kind_.targetDate) captions << OnePersonArt::Caption{row(layout.targetYear), QStringLiteral("운세 볼 날")};
    if (kind_.weekChoice) captions << OnePersonArt::Caption{row(layout.frame1), QStringLiteral("운세 볼 주")};
    // The caption ends 100 twips before its list: for a list at 6360 it spans 5360 to 6260. A
    // hidden sex list gets no caption, which would otherwise stand beside nothing.
    if (kind_.sexList && !kind_.sexListHidden)
        captions << OnePersonArt::Caption{gaon::TwRect(layout.sex.left - 1000, layout.sex.top, 900, layout.sex.height),
                                          QStringLiteral("성별"), Qt::AlignRight};
    // This caption stands above its list instead of beside it: with the list's top at 960 it spans
    // 630 to 930.
    if (kind_.hourList)
        captions << OnePersonArt::Caption{gaon::TwRect(layout.hour.left, layout.hour.top - 330, 2000, 300),
                                          QStringLiteral("태어난 시"), Qt::AlignLeft, true};
    // The title is read when the panel is painted, not now: Reading is taken in Form_Load, after
    // the panel has been built.
    Picture1->SetArtwork([this, captions](QPainter& p, const QRect& r) {
        OnePersonArt::PaintPanel(p, r, captions, OnePersonArt::FamilyColor(Reading.title));
    });
}

// The texts are returned as they stand in the controls, typed text included, with no check here; a
// refusal can come from ResultRoad. Lists that this window lacks are passed on as null, so
// ComboText must accept null.
readings::InputEntries OnePersonWindow::Entries() const {
    InputEntries e;
    e.name = NameBox->text();
    e.person.year = ComboText(Cmb출생년);
    e.person.month = ComboText(Cmb출생월);
    e.person.day = ComboText(Cmb출생일);
    e.person.hour = ComboText(Cmb출생시);
    e.person.sex = ComboText(Cmb성별);
    e.person.calendarFlag = CalendarFlag;
    e.person.leapFlag = LeapFlag;
    e.target = {ComboText(Cmb선택년), ComboText(Cmb선택월), ComboText(Cmb선택일)};
    e.weekChoice = WeekChoice;
    return e;
}

// The reverse of Entries, and the place where flags are brought to a known value: a calendar flag
// other than kLunar becomes kSolar, a leap flag other than kNormalMonth becomes kLeapMonth, and a
// week other than kThisWeek becomes kNextWeek. A window without a week choice leaves WeekChoice
// alone.
void OnePersonWindow::ShowEntries(const readings::InputEntries& e) {
    NameBox->setText(e.name);
    SetComboText(Cmb성별, e.person.sex);
    SetComboText(Cmb출생년, e.person.year);
    SetComboText(Cmb출생월, e.person.month);
    SetComboText(Cmb출생일, e.person.day);
    SetComboText(Cmb출생시, e.person.hour);
    SetComboText(Cmb선택년, e.target.year);
    SetComboText(Cmb선택월, e.target.month);
    SetComboText(Cmb선택일, e.target.day);
    // The fields are stored here; checking an option runs its handler, which stores the same.
    CalendarFlag = e.person.calendarFlag == kLunar ? kLunar : kSolar;
    // A button that is already checked does not change when checked again, so the field cannot be
    // left to the handler. Index 0 is solar and 1 lunar, in the order OptionPair got the captions.
    Opt양음력[CalendarFlag == kLunar ? 1 : 0]->setChecked(true);
    LeapFlag = e.person.leapFlag == kNormalMonth ? kNormalMonth : kLeapMonth;
    Opt평윤달[LeapFlag == kNormalMonth ? 0 : 1]->setChecked(true);
    if (kind_.weekChoice) {
        WeekChoice = e.weekChoice == kThisWeek ? kThisWeek : kNextWeek;
        Opt주간날자[WeekChoice == kThisWeek ? 0 : 1]->setChecked(true);
    }
}

// index is the button's position in its pair, so the two constants must stand in the same order as
// the captions in BuildPanel. The same goes for the two handlers below.
void OnePersonWindow::SetCalendarFlag(int index) {
    StoreOption(CalendarFlag, index, kSolar, kLunar);
}

void OnePersonWindow::SetLeapFlag(int index) {
    StoreOption(LeapFlag, index, kNormalMonth, kLeapMonth);
}

void OnePersonWindow::SetWeekChoice(int index) {
    StoreOption(WeekChoice, index, kThisWeek, kNextWeek);
}

// The order matters. TakeReading comes before ShowHeader, which chooses the picture by the title.
// FillInputCombos comes before LoadPerson, which starts from the entries on show and would have
// its person overwritten by the defaults if the two were swapped.
void OnePersonWindow::Form_Load() {
    Mod해상도::CenterForm(this);
    TakeReading();
    // Banner and header are loaded once, either here or after LoadPerson. In the second case a
    // notice about the user file or the database appears before them.
    if (!kind_.headerAfterPerson) {
        ReadingFrame::LoadBanner(Picture4);
        ShowHeader();
    }
    SetHandCursor(Lbl결과보기);
    SetHandCursor(Lbl메인화면);
    SetHandCursor(Lbl메일보내기);
    // The list is hidden, not left out, because it still holds the person's sex, which Entries
    // reads from it.
    if (Cmb성별 && kind_.sexListHidden) Cmb성별->hide();
    FillInputCombos();
    LoadPerson();
    if (kind_.headerAfterPerson) {
        ReadingFrame::LoadBanner(Picture4);
        ShowHeader();
    }
    PlayMenuStrip();
}

void OnePersonWindow::ShowHeader() {
    const HeaderChoice header = HeaderPictureFor(kind_, Reading.title);
    // Clearing first means that a title without a matching rule shows the window's own picture and
    // not an earlier header.
    Pic세부운세종류->ClearPicture();
    if (!header.file.isEmpty()) ReadingFrame::LoadHeaderPicture(Pic세부운세종류, header.file);
    // The test for weekChoice matters: without a week choice Frame1 can hold the month-kind
    // options, which must stay visible. Hiding the frame does not change WeekChoice.
    if (Frame1 && kind_.weekChoice) Frame1->setVisible(!header.hidesWeekChoice);
}

// Each list is emptied before it is filled, so a second call does not double the items. Lists that
// the window lacks are skipped.
void OnePersonWindow::FillInputCombos() {
    NameBox->clear();
    const auto fill = [](QComboBox* combo, const QStringList& items) {
        if (!combo) return;
        combo->clear();
        combo->addItems(items);
    };
    fill(Cmb출생년, BirthYearItems());
    fill(Cmb출생월, MonthItems());
    fill(Cmb출생일, DayItems());
    fill(Cmb성별, SexItems());
    fill(Cmb출생시, persons::BirthHourList());
    fill(Cmb선택년, TargetYearItems());
    fill(Cmb선택월, MonthItems());
    fill(Cmb선택일, DayItems());
    // This has to come last: a QComboBox filled from empty selects its first item, which would
    // replace the defaults.
    ShowEntries(DefaultEntries(gaon::Today()));
}

// Neither a bad user file nor an unreadable database stops the window: the user gets a notice and
// the entries are shown all the same. The user file is read even when the person comes from the
// database, because its lines and the registered name are kept in both cases.
void OnePersonWindow::LoadPerson() {
    const UserFileContents file = UserFileReader(persons::UserFilePath());
    if (!file.usable()) {
        gaon::MsgBox(UserFileNotice(file));
    }
    UserLines = file.lines;
    RegisteredName = file.registeredName;

    // Starting from the entries on show means that fields the person's source does not set keep
    // their defaults.
    InputEntries entries = Entries();
    if (kind_.person == PersonSource::UserFile) {
        FillFromUserFile(entries, UserLines, RegisteredName, kind_.sexList);
    } else if (const gaon::Status read = OpenPersonDatabase(entries, RegisteredName); !read) {
        gaon::MsgBox(UnreadablePersonDatabaseWarning(read.error()));
    }
    ShowEntries(entries);
}

// The user file is read again at every click, so a change made since the window opened counts. A
// missing file brings a notice but does not end the click by itself; a refusal does.
void OnePersonWindow::Lbl결과보기_Click() {
    const UserFileContents userFile = UserFileReader(persons::UserFilePath());
    const ResultOutcome out = ResultRoad(kind_, Reading, Entries(), userFile, gaon::Today());
    if (out.userFileMissing) {
        gaon::MsgBox(UserFileNotice(userFile));
    }
    // Returning here, before anything shared is written, leaves the current reading, the menu's
    // code and ResultIndex as they were, and the user can correct the entries.
    if (out.refusal) {
        gaon::MsgBox(*out.refusal);
        return;
    }

    TakeAsCurrentReading(out.reading);
    // A reading with a code per sex also stores the chosen code in the menu slot of its Count row,
    // so the slot matches the sex just used. Without such a row nothing is stored.
    if (out.codeOverridden)
        if (const MenuCommand* row = CountReadingTitled(out.reading.title))
            Mod운세변수::SlotOf(*row).code = out.reading.code;
    // A star-sign result leaves ResultIndex at its earlier value. For the others the index must
    // fit 16 bits, at most 32767, or the cast would change it.
    if (!out.starSign) Mod운세변수::ResultIndex = qint16(out.index);
    ShowResultPage(this, out.pagePath);
}

// Each window is just a form name and a layout; the name also selects the kind, so a new window
// needs an entry in InputWindowKinds as well. FormName() runs before the base class exists and
// must not touch the object.
Frm서브화면1_0C::Frm서브화면1_0C() : OnePersonWindow(FormName(), kLifelongLayout) {}
Frm서브화면1_1C::Frm서브화면1_1C() : OnePersonWindow(FormName(), kDailyLayout) {}
Frm서브화면1_2C::Frm서브화면1_2C() : OnePersonWindow(FormName(), kWeeklyLayout) {}
Frm서브화면1_3C::Frm서브화면1_3C() : OnePersonWindow(FormName(), kPersonalLayout) {}
Frm서브화면1C::Frm서브화면1C() : OnePersonWindow(FormName(), kFusionLayout) {}

}  // namespace gaon::readings
