#include "couple_windows.h"

#include "entry_controls.h"
#include "frame/frm_result_viewer.h"
#include "frame/mod_resolution.h"
#include "frame/reading_frame.h"
#include "frame/reading_state.h"
#include "frame/window_actions.h"
#include "one_person_art.h"
#include "persons/person_database.h"
#include "persons/person_record.h"
#include "platform/artwork.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/seams.h"
#include "readings/blood_pairs.h"
#include "readings/input_lists.h"
#include "readings/person_loading.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace gaon::readings {

using namespace gaon::frame;

struct CoupleLayout {
    Box flash = {}, header = {}, info = {}, panel = {};
    // Inside the panel (the blood-type window uses none of these).
    Box name = {}, sex = {}, birthYear = {}, birthMonth = {}, birthDay = {}, hour = {};
    Box solar1 = {}, lunar1 = {}, monthKind1 = {}, normal1 = {}, leap1 = {};
    Box partnerName = {}, partnerSex = {}, partnerYear = {}, partnerMonth = {}, partnerDay = {}, partnerHour = {};
    Box calendar2 = {}, solar2 = {}, lunar2 = {}, monthKind2 = {}, normal2 = {}, leap2 = {};
    Box targetFrame = {}, targetYear = {}, targetMonth = {}, targetDay = {};
    double nameBoxPoints = 12, partnerNamePoints = 12;
};

namespace {

constexpr int kListHeight = 360;
constexpr double kListPoints = 12;
constexpr double kHourListPoints = 9.75;
constexpr double kOptionPoints = 9;
constexpr double kUnitPoints = 8.25;
constexpr int kUnitSpace = 225;

const CoupleLayout kDatingLayout{
    .flash = {3120, 240, 11655, 1215}, .header = {3240, 4560, 8775, 2535}, .info = {3240, 7200, 2295, 375},
    .panel = {3240, 7560, 9375, 3735},
    .name = {3360, 120, 1455, 345}, .sex = {},
    .birthYear = {3240, 600, 855, kListHeight}, .birthMonth = {4320, 600, 615, kListHeight},
    .birthDay = {5160, 600, 615, kListHeight}, .hour = {6120, 600, 2895, 315},
    .solar1 = {3240, 1080, 855, 255}, .lunar1 = {4080, 1080, 855, 255},
    .monthKind1 = {5400, 1080, 1935, 255}, .normal1 = {240, 0, 735, 255}, .leap1 = {1080, 0, 735, 255},
    .partnerName = {3360, 1560, 1335, 345}, .partnerSex = {},
    .partnerYear = {3240, 2040, 855, kListHeight}, .partnerMonth = {4320, 2040, 615, kListHeight},
    .partnerDay = {5160, 2040, 615, kListHeight}, .partnerHour = {6120, 2040, 2895, 315},
    .calendar2 = {3360, 2640, 1695, 255}, .solar2 = {0, 0, 855, 255}, .lunar2 = {840, 0, 855, 255},
    .monthKind2 = {5640, 2760, 1815, 255}, .normal2 = {120, 0, 735, 255}, .leap2 = {960, 0, 735, 255},
    .targetFrame = {3240, 3120, 3735, kListHeight}, .targetYear = {0, 0, 975, kListHeight},
    .targetMonth = {1440, 0, 735, kListHeight}, .targetDay = {2640, 0, 735, kListHeight},
    .nameBoxPoints = 11.25, .partnerNamePoints = 9.75,
};

const CoupleLayout kCompatibilityLayout{
    .flash = {3120, 240, 11655, 1215}, .header = {3240, 4560, 8535, 2535}, .info = {3360, 7200, 2295, 375},
    .panel = {3360, 7560, 9135, 3495},
    .name = {3360, 120, 2175, 375}, .sex = {7440, 120, 975, kListHeight},
    .birthYear = {3240, 720, 855, kListHeight}, .birthMonth = {4440, 720, 615, kListHeight},
    .birthDay = {5280, 720, 615, kListHeight}, .hour = {6120, 720, 2895, 315},
    .solar1 = {3360, 1200, 855, 375}, .lunar1 = {4200, 1200, 855, 375},
    .monthKind1 = {5520, 1320, 1935, 255}, .normal1 = {240, 0, 735, 255}, .leap1 = {1200, 0, 735, 255},
    .partnerName = {3360, 1800, 2055, 360}, .partnerSex = {7440, 1800, 975, kListHeight},
    .partnerYear = {3240, 2400, 855, kListHeight}, .partnerMonth = {4440, 2400, 615, kListHeight},
    .partnerDay = {5280, 2400, 615, kListHeight}, .partnerHour = {6120, 2400, 2895, 315},
    .calendar2 = {3240, 3000, 1695, 255}, .solar2 = {0, 0, 855, 255}, .lunar2 = {840, 0, 855, 255},
    .monthKind2 = {5280, 3000, 1815, 255}, .normal2 = {120, 0, 735, 255}, .leap2 = {960, 0, 735, 255},
    .nameBoxPoints = 12, .partnerNamePoints = 12,
};

const CoupleLayout kBloodLayout{
    .flash = {3000, 240, 11775, 1215}, .header = {3240, 4560, 8775, 2655}, .info = {3240, 7200, 2295, 375},
    .panel = {3240, 7560, 9255, 3375},
};

QComboBox* List(QWidget* parent, const QString& name, const Box& place, const QFont& font) {
    return EntryListAt(parent, name, place.tw(), font);
}

QLineEdit* TextBox(QWidget* parent, const QString& name, const Box& place, double points) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setFont(gaon::Art::Font(points));
    box->setStyleSheet(gaon::EntryList::StyleSheet());
    Place(box, place);
    return box;
}

// A borderless white holder of option buttons.
QWidget* OptionFrame(QWidget* parent, const QString& name, const Box& place) {
    auto* frame = new QWidget(parent);
    frame->setObjectName(name);
    Place(frame, place);
    return frame;
}

void Fill(QComboBox* combo, const QStringList& items) {
    if (!combo) return;
    combo->clear();
    combo->addItems(items);
}

// The unit labels after a date's three lists: "년" right of the year, "월" right of the
// month, "일" right of the day.
void DateUnits(QWidget* parent, int firstIndex, const Box& year, const Box& month, const Box& day) {
    // The layouts leave as little as 225 twips (15 pixels) between a list and what follows it
    // on its row: a unit of 11 pixels stands in the middle of that space, clear of both sides.
    const QFont font = gaon::Art::Font(kUnitPoints);
    const Box* lists[3] = {&year, &month, &day};
    const QString units[3] = {QStringLiteral("년"), QStringLiteral("월"), QStringLiteral("일")};
    for (int i = 0; i < 3; ++i) {
        const Box& b = *lists[i];
        PanelLabel(parent, QStringLiteral("Label%1_%2").arg(i + 1).arg(firstIndex), units[i],
                   QRect(b.left + b.width, b.top, kUnitSpace, b.height), font, Qt::AlignCenter);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The frame of the three windows.

CoupleWindow::CoupleWindow(const QString& formName, const CoupleLayout& layout, const QStringList& steps)
    : InputWindow(formName, 14925, 12105) {
    BuildTop(layout.flash, layout.header, layout.info, steps);
    Picture1 = new gaon::PictureBox(picForm, QStringLiteral("Picture1"));
    Place(Picture1, layout.panel);
    BuildResultButtons({12600, 8160, 2055, 1215});
    // The mail label reaches past the window's right edge; the kit draws its button inside.
    CreateMailLabel(12360, 10080, 2655, 495);
}

void CoupleWindow::ShowHeader() {
    Pic세부운세종류->ClearPicture();
    const QString file = HeaderPicture();
    if (!file.isEmpty()) ReadingFrame::LoadHeaderPicture(Pic세부운세종류, file);
}

void CoupleWindow::ShowResult(const QString& pagePath, std::optional<qint64> index) {
    if (index) {
        TakeAsCurrentReading(Reading);
        Mod운세변수::ResultIndex = qint16(*index);
    } else {
        // A title-only reading: the page count, code word and folder stay as they were.
        Mod운세변수::CurrentReading.ReadingTitle = Reading.title;
    }
    ShowResultPage(this, pagePath);
}

// ---------------------------------------------------------------------------------------------
// The dating and compatibility windows.

PairWindow::PairWindow(const QString& formName, const CoupleLayout& layout, CoupleForm form)
    : CoupleWindow(formName, layout,
                   form == CoupleForm::Dating
                       ? QStringList{QStringLiteral("나의 생년월일을 확인해 주세요"),
                                     QStringLiteral("상대의 이름과 생년월일을 넣어 주세요"),
                                     QStringLiteral("운세를 볼 날짜를 골라 주세요"),
                                     QStringLiteral("'운세 보기'를 눌러 주세요")}
                       : QStringList{QStringLiteral("나의 성별과 생년월일을 확인해 주세요"),
                                     QStringLiteral("상대의 이름과 생년월일을 넣어 주세요"),
                                     QStringLiteral("'운세 보기'를 눌러 주세요")}),
      form_(form) {
    UserLines = QStringList(kUserLineSlots, QString());
    BuildPanel(layout);
}

void PairWindow::BuildPanel(const CoupleLayout& l) {
    using gaon::Art::Font;
    const bool dating = form_ == CoupleForm::Dating;
    const QFont listFont = Font(kListPoints);
    const QFont hourFont = Font(kHourListPoints);

    // Controls are made in the order the keyboard should visit them.
    Txt이름 = TextBox(Picture1, QStringLiteral("Txt이름"), l.name, l.nameBoxPoints);
    if (!dating) {
        Cmb성별 = List(Picture1, QStringLiteral("Cmb성별"), l.sex, listFont);
        connect(Cmb성별, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0) Cmb성별_Click();
        });
    }
    Cmb출생년 = List(Picture1, QStringLiteral("Cmb출생년"), l.birthYear, listFont);
    Cmb출생월 = List(Picture1, QStringLiteral("Cmb출생월"), l.birthMonth, listFont);
    Cmb출생일 = List(Picture1, QStringLiteral("Cmb출생일"), l.birthDay, listFont);
    DateUnits(Picture1, 0, l.birthYear, l.birthMonth, l.birthDay);
    Cmb출생시 = List(Picture1, QStringLiteral("Cmb출생시"), l.hour, hourFont);
    Opt양음력1 = OptionPair(Picture1, QStringLiteral("Opt양음력1"), QStringLiteral("양 력"), QStringLiteral("음 력"),
                            l.solar1.tw(), l.lunar1.tw(), [this](int i) { SetCalendarFlag1(i); });
    QWidget* monthKind1 = OptionFrame(Picture1, QStringLiteral("Frame평윤달1"), l.monthKind1);
    Opt평윤달1 = OptionPair(monthKind1, QStringLiteral("Opt평윤달1"), QStringLiteral("평 달"), QStringLiteral("윤 달"),
                            l.normal1.tw(), l.leap1.tw(), [this](int i) { SetLeapFlag1(i); });
    PanelLabel(Picture1, QStringLiteral("Label4_0"), QStringLiteral("/"),
               QRect(l.lunar1.left + l.lunar1.width, l.lunar1.top, l.monthKind1.left - l.lunar1.left - l.lunar1.width,
                     l.lunar1.height),
               Font(kOptionPoints), Qt::AlignCenter);

    Txt상대이름 = TextBox(Picture1, QStringLiteral("Txt상대이름"), l.partnerName, l.partnerNamePoints);
    if (!dating) Cmb성별2 = List(Picture1, QStringLiteral("Cmb성별2"), l.partnerSex, listFont);
    Cmb상대년 = List(Picture1, QStringLiteral("Cmb상대년"), l.partnerYear, listFont);
    Cmb상대월 = List(Picture1, QStringLiteral("Cmb상대월"), l.partnerMonth, listFont);
    Cmb상대일 = List(Picture1, QStringLiteral("Cmb상대일"), l.partnerDay, listFont);
    DateUnits(Picture1, 1, l.partnerYear, l.partnerMonth, l.partnerDay);
    Cmb상대시 = List(Picture1, QStringLiteral("Cmb상대시"), l.partnerHour, hourFont);
    QWidget* calendar2 = OptionFrame(Picture1, QStringLiteral("Frame양음력2"), l.calendar2);
    Opt양음력2 = OptionPair(calendar2, QStringLiteral("Opt양음력2"), QStringLiteral("양 력"), QStringLiteral("음 력"),
                            l.solar2.tw(), l.lunar2.tw(), [this](int i) { SetCalendarFlag2(i); });
    QWidget* monthKind2 = OptionFrame(Picture1, QStringLiteral("Frame평윤달2"), l.monthKind2);
    Opt평윤달2 = OptionPair(monthKind2, QStringLiteral("Opt평윤달2"), QStringLiteral("평 달"), QStringLiteral("윤 달"),
                            l.normal2.tw(), l.leap2.tw(), [this](int i) { SetLeapFlag2(i); });
    const int slashLeft = l.calendar2.left + l.lunar2.left + l.lunar2.width;
    PanelLabel(Picture1, QStringLiteral("Label4_1"), QStringLiteral("/"),
               QRect(slashLeft, l.calendar2.top, l.monthKind2.left - slashLeft, l.calendar2.height),
               Font(kOptionPoints),
               Qt::AlignCenter);

    if (dating) {
        QWidget* target = OptionFrame(Picture1, QStringLiteral("Frame선택날짜"), l.targetFrame);
        Cmb선택년 = List(target, QStringLiteral("Cmb선택년"), l.targetYear, listFont);
        Cmb선택월 = List(target, QStringLiteral("Cmb선택월"), l.targetMonth, listFont);
        Cmb선택일 = List(target, QStringLiteral("Cmb선택일"), l.targetDay, listFont);
        DateUnits(target, 2, l.targetYear, l.targetMonth, l.targetDay);
    }

    // The captions are painted on the panel; assistive tools read the entries by these names.
    const std::pair<QWidget*, const char16_t*> spoken[] = {
        {Txt이름, u"나의 이름"},        {Cmb성별, u"나의 성별"},        {Cmb출생년, u"나의 태어난 해"},
        {Cmb출생월, u"나의 태어난 달"}, {Cmb출생일, u"나의 태어난 날"}, {Cmb출생시, u"나의 태어난 시"},
        {Txt상대이름, u"상대 이름"},    {Cmb성별2, u"상대 성별"},       {Cmb상대년, u"상대가 태어난 해"},
        {Cmb상대월, u"상대가 태어난 달"}, {Cmb상대일, u"상대가 태어난 날"}, {Cmb상대시, u"상대가 태어난 시"},
        {Cmb선택년, u"운세 볼 해"},     {Cmb선택월, u"운세 볼 달"},     {Cmb선택일, u"운세 볼 날"},
    };
    for (const auto& [entry, spokenName] : spoken)
        if (entry) entry->setAccessibleName(QString::fromUtf16(spokenName));

    // The captions of the entries are part of the panel's own picture.
    QList<OnePersonArt::Caption> captions;
    const auto row = [](const Box& b) { return gaon::TwRect(120, b.top, 1860, b.height).adjusted(0, -2, 0, 2); };
    const auto hourCaption = [](const Box& b) {
        // A little above the list: the caption's descent would otherwise come down to its frame.
        return OnePersonArt::Caption{gaon::TwRect(b.left + 30, b.top - 270, 1200, 225), QStringLiteral("태어난 시"),
                                     Qt::AlignLeft, true};
    };
    captions << OnePersonArt::Caption{row(l.name), QStringLiteral("나의 이름")}
             << OnePersonArt::Caption{row(l.birthYear), QStringLiteral("나의 생년월일")}
             << OnePersonArt::Caption{row(l.solar1), QStringLiteral("양력·음력")}
             << OnePersonArt::Caption{row(l.partnerName), QStringLiteral("상대 이름")}
             << OnePersonArt::Caption{row(l.partnerYear), QStringLiteral("상대 생년월일")}
             << OnePersonArt::Caption{row(l.calendar2), QStringLiteral("양력·음력")} << hourCaption(l.hour)
             << hourCaption(l.partnerHour);
    if (dating) captions << OnePersonArt::Caption{row(l.targetFrame), QStringLiteral("운세 볼 날")};
    if (!dating) {
        const auto sexCaption = [](const Box& b) {
            return OnePersonArt::Caption{gaon::TwRect(b.left - 1000, b.top, 900, b.height), QStringLiteral("성별"),
                                         Qt::AlignRight};
        };
        captions << sexCaption(l.sex) << sexCaption(l.partnerSex);
    }
    Picture1->SetArtwork([this, captions](QPainter& p, const QRect& r) {
        OnePersonArt::PaintPanel(p, r, captions, OnePersonArt::FamilyColor(Reading.title), false);
    });
}

CoupleEntries PairWindow::Entries() const {
    CoupleEntries e;
    e.name = Txt이름->text();
    e.person = {ComboText(Cmb출생년), ComboText(Cmb출생월), ComboText(Cmb출생일), ComboText(Cmb출생시),
                ComboText(Cmb성별), CalendarFlag1, LeapFlag1};
    e.partnerName = Txt상대이름->text();
    e.partner = {ComboText(Cmb상대년), ComboText(Cmb상대월), ComboText(Cmb상대일), ComboText(Cmb상대시),
                 ComboText(Cmb성별2), CalendarFlag2, LeapFlag2};
    e.target = {ComboText(Cmb선택년), ComboText(Cmb선택월), ComboText(Cmb선택일)};
    return e;
}

void PairWindow::ShowEntries(const CoupleEntries& e) {
    Txt이름->setText(e.name);
    SetComboText(Cmb성별, e.person.sex);
    SetComboText(Cmb출생년, e.person.year);
    SetComboText(Cmb출생월, e.person.month);
    SetComboText(Cmb출생일, e.person.day);
    SetComboText(Cmb출생시, e.person.hour);
    Txt상대이름->setText(e.partnerName);
    SetComboText(Cmb성별2, e.partner.sex);
    SetComboText(Cmb상대년, e.partner.year);
    SetComboText(Cmb상대월, e.partner.month);
    SetComboText(Cmb상대일, e.partner.day);
    SetComboText(Cmb상대시, e.partner.hour);
    SetComboText(Cmb선택년, e.target.year);
    SetComboText(Cmb선택월, e.target.month);
    SetComboText(Cmb선택일, e.target.day);
    // Checking an option runs its handler, which stores the same value in its field.
    Opt양음력1[e.person.calendarFlag == kLunar ? 1 : 0]->setChecked(true);
    Opt평윤달1[e.person.leapFlag == kNormalMonth ? 0 : 1]->setChecked(true);
    Opt양음력2[e.partner.calendarFlag == kLunar ? 1 : 0]->setChecked(true);
    Opt평윤달2[e.partner.leapFlag == kNormalMonth ? 0 : 1]->setChecked(true);
    CalendarFlag1 = e.person.calendarFlag == kLunar ? kLunar : kSolar;
    LeapFlag1 = e.person.leapFlag == kNormalMonth ? kNormalMonth : kLeapMonth;
    CalendarFlag2 = e.partner.calendarFlag == kLunar ? kLunar : kSolar;
    LeapFlag2 = e.partner.leapFlag == kNormalMonth ? kNormalMonth : kLeapMonth;
}

void PairWindow::SetCalendarFlag1(int index) {
    StoreOption(CalendarFlag1, index, kSolar, kLunar);
}

void PairWindow::SetCalendarFlag2(int index) {
    StoreOption(CalendarFlag2, index, kSolar, kLunar);
}

void PairWindow::SetLeapFlag1(int index) {
    StoreOption(LeapFlag1, index, kNormalMonth, kLeapMonth);
}

void PairWindow::SetLeapFlag2(int index) {
    StoreOption(LeapFlag2, index, kNormalMonth, kLeapMonth);
}

void PairWindow::Cmb성별_Click() {
    if (const std::optional<QString> other = OppositeSex(Cmb성별->currentText())) SetComboText(Cmb성별2, *other);
}

void PairWindow::Form_Load() {
    Mod해상도::CenterForm(this);
    if (form_ == CoupleForm::Dating) {
        TakeReading();
        ReadingFrame::LoadBanner(Picture4);
    } else {
        ReadingFrame::LoadBanner(Picture4);
        TakeReading();
    }
    ShowHeader();
    SetHandCursor(Lbl결과보기);
    SetHandCursor(Lbl메인화면);
    SetHandCursor(Lbl메일보내기);
    FillInputCombos();
    LoadPerson();
    PlayMenuStrip();
}

void PairWindow::FillInputCombos() {
    Fill(Cmb출생년, BirthYearItems());
    Fill(Cmb출생월, MonthItems());
    Fill(Cmb출생일, DayItems());
    Fill(Cmb성별, SexItems());
    Fill(Cmb출생시, persons::BirthHourList());
    Fill(Cmb상대년, BirthYearItems());
    Fill(Cmb상대월, MonthItems());
    Fill(Cmb상대일, DayItems());
    Fill(Cmb성별2, SexItems());
    Fill(Cmb상대시, persons::BirthHourList());
    Fill(Cmb선택년, TargetYearItems());
    Fill(Cmb선택월, MonthItems());
    Fill(Cmb선택일, DayItems());
    if (Cmb성별2) Cmb성별2->setEnabled(true);
    ShowEntries(DefaultCoupleEntries(gaon::Today()));
}

void PairWindow::LoadPerson() {
    const UserFileContents file = UserFileReader(persons::UserFilePath());
    if (!file.usable()) gaon::MsgBox(UserFileNotice(file));
    UserLines = file.lines;
    RegisteredName = file.registeredName;

    auto database = persons::PersonDatabase::Open();
    auto rows = database ? database.value().AllPersons() : gaon::Result<QList<persons::PersonRecord>>(
                                                               gaon::Fail(database.error()));
    if (!rows) {
        gaon::MsgBox(UnreadablePersonDatabaseWarning(rows.error()));
        return;
    }
    CoupleEntries entries = Entries();
    if (!LoadFirstPerson(entries, rows.value(), RegisteredName)) return;
    ShowEntries(entries);
    // The partner's sex follows the first person's from now on.
    if (Cmb성별2) Cmb성별2->setEnabled(false);
}

void PairWindow::Lbl결과보기_Click() {
    const CoupleOutcome out = CoupleResultRoad(form_, Reading, Entries(), gaon::Today());
    if (out.refusal) {
        gaon::MsgBox(*out.refusal);
        return;
    }
    if (out.joined)
        if (const std::optional<Message> error = WriteJoinedPages(*out.joined)) {
            gaon::MsgBox(*error);
            return;
        }
    ShowResult(out.pagePath, out.index);
}

Frm서브화면2C::Frm서브화면2C() : PairWindow(FormName(), kDatingLayout, CoupleForm::Dating) {}

QString Frm서브화면2C::HeaderPicture() const { return DatingHeaderPicture(Reading.title); }

Frm서브화면3C::Frm서브화면3C() : PairWindow(FormName(), kCompatibilityLayout, CoupleForm::Compatibility) {}

QString Frm서브화면3C::HeaderPicture() const { return CompatibilityHeaderPicture(Reading.title); }

// ---------------------------------------------------------------------------------------------
// The blood-type match.

Frm서브화면4C::Frm서브화면4C()
    : CoupleWindow(FormName(), kBloodLayout,
                   {QStringLiteral("남자의 혈액형을 골라 주세요"), QStringLiteral("여자의 혈액형을 골라 주세요"),
                    QStringLiteral("'운세 보기'를 눌러 주세요")}) {
    const QFont bold = gaon::Art::Font(12, true);
    PanelLabel(Picture1, QStringLiteral("Label1"), QStringLiteral("남자 :"), QRect(2280, 840, 855, 375), bold);
    Cmb남자혈액형 = List(Picture1, QStringLiteral("Cmb남자혈액형"), {3120, 840, 975, kListHeight}, bold);
    PanelLabel(Picture1, QStringLiteral("Label2"), QStringLiteral("여자 :"), QRect(5520, 840, 855, 375), bold);
    Cmb여자혈액형 = List(Picture1, QStringLiteral("Cmb여자혈액형"), {6360, 840, 1095, kListHeight}, bold);
    Cmb남자혈액형->setAccessibleName(QStringLiteral("남자의 혈액형"));
    Cmb여자혈액형->setAccessibleName(QStringLiteral("여자의 혈액형"));
    const QList<OnePersonArt::Caption> captions{
        {gaon::TwRect(120, 840, 1860, 375).adjusted(0, -2, 0, 2), QStringLiteral("두 사람의 혈액형")},
        {gaon::TwRect(2280, 1560, 6600, 300), QStringLiteral("※ 목록에서 고르거나 \"A 형\"처럼 띄어 적어 주세요."),
         Qt::AlignLeft, true}};
    Picture1->SetArtwork([this, captions](QPainter& p, const QRect& r) {
        OnePersonArt::PaintPanel(p, r, captions, OnePersonArt::FamilyColor(Reading.title), false);
    });
}

void Frm서브화면4C::Form_Load() {
    Mod해상도::CenterForm(this);
    ReadingFrame::LoadBanner(Picture4);
    TakeReading();
    SetHandCursor(Lbl결과보기);
    SetHandCursor(Lbl메인화면);
    SetHandCursor(Lbl메일보내기);
    Fill(Cmb남자혈액형, BloodTypeItems());
    Fill(Cmb여자혈액형, BloodTypeItems());
    // No entry is chosen: the lists show their own texts until the user picks.
    Cmb남자혈액형->setCurrentIndex(-1);
    Cmb남자혈액형->setEditText(kManBloodTypeShown);
    Cmb여자혈액형->setCurrentIndex(-1);
    Cmb여자혈액형->setEditText(kWomanBloodTypeShown);
    PlayMenuStrip();
}

void Frm서브화면4C::Lbl결과보기_Click() {
    const BloodPairChoice choice = ChooseBloodPairPage(Cmb남자혈액형->currentText(), Cmb여자혈액형->currentText());
    if (choice.refusal) {
        gaon::MsgBox(*choice.refusal);
        return;
    }
    ShowResult(choice.pagePath, std::nullopt);
}

}  // namespace gaon::readings
