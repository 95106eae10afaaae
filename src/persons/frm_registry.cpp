#include "frm_registry.h"

#include "user_file.h"

#include "frame/mod_resolution.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/seams.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace gaon::persons {

using namespace gaon::frame;

using namespace gaon::Art;
using persons::PersonRecord;

namespace {

void Critical(const QString& prompt, const QString& title) { gaon::MsgBox(prompt, gaon::MsgIcon::Critical, title); }
void Notice(const QString& prompt, const QString& title) { gaon::MsgBox(prompt, gaon::MsgIcon::None, title); }

void DatabaseFailed(const QString& why) {
    Critical(QStringLiteral("사용자 데이타베이스 작업에 실패했습니다!\n\n") + why, QStringLiteral("[경고] MDB 에러"));
}

void NotRegistered() {
    Critical(QStringLiteral("등록자 리스트에 없는 이름입니다! 등록자 리스트에서 사용자를 선택해주시기 바랍니다."),
             QStringLiteral("[경고] 사용자 없음"));
}

// True when the statement found the person's row; otherwise says why not.
bool FoundRow(const gaon::Result<bool>& found) {
    if (!found) {
        DatabaseFailed(found.error());
        return false;
    }
    if (!found.value()) {
        NotRegistered();
        return false;
    }
    return true;
}

// The entries' panel starts this far in from the window's left edge and steps back this far
// before the list's panel; the buttons below stand within the same width, in two columns.
constexpr int kPanelLeftTw = 450;
constexpr int kListClearTw = 120;
constexpr int kColumnGapTw = 150;
constexpr int kButtonWidthTw = (kListPanelTw.x() - kListClearTw - kPanelLeftTw - kColumnGapTw) / 2;
constexpr int kSecondColumnTw = kPanelLeftTw + kButtonWidthTw + kColumnGapTw;

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int left, int top, double points,
                const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(Font(points, true));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent").arg(color.name()));
    label->adjustSize();
    label->move(gaon::Tw(left), gaon::Tw(top));
    return label;
}

QComboBox* List(QWidget* parent, const QString& name, int left, int top, int width, int height, bool bold = true) {
    auto* combo = new gaon::EntryList(parent, name, bold ? Font(12, true) : parent->font());
    combo->setMaxVisibleItems(14);
    gaon::PlaceTw(combo, left, top, width, height);
    return combo;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, QRgb rgb, double points, int left,
                    int top, int width, int height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setFont(Font(points, true));
    button->setCursor(Qt::PointingHandCursor);
    const QColor base(rgb);
    // The buttons of the left column lie a pixel over one another; each face keeps a margin
    // inside its place above and below, so the faces stand apart. The focus edges the face in
    // the caption's ink; the caption stays where it was.
    button->setStyleSheet(
        QStringLiteral("QPushButton{color:#1b224f;border:1px solid %3;border-radius:6px;margin:3px 0px;padding:1px;"
                       "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %1,stop:1 %2)}"
                       "QPushButton:hover{background:%1}QPushButton:pressed{background:%3}"
                       "QPushButton:focus{border:2px solid #1b224f;padding:0px}")
            .arg(base.lighter(122).name(), base.name(), base.darker(135).name()));
    gaon::PlaceTw(button, left, top, width, height);
    return button;
}

// Selects the item of that text when the list has it, and shows the text either way (a
// stored value outside the list is shown unchanged).
void SetListText(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index >= 0) combo->setCurrentIndex(index);
    combo->setEditText(text);
}

void DrawBackground(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    NightBand(p, QRectF(r), 6585);
    Logo(p, QRectF(12, 5, 120, 21));
    // The person stands whole in the band above the entries' panel, clear of its corner.
    Icon(p, QPointF(r.width() - 30, 14), 22, Motif::Person, Color::PaleGold);

    // The person's entries on a lighter night panel. The list of registered persons starts
    // beside the last entry's row, so the panel steps back above it: full width down to
    // a little above the list, and only left of the list below that.
    const QRectF list(QRectF(gaon::TwRect(kListPanelTw.x(), kListPanelTw.y(), kListPanelTw.width(),
                                          kListPanelTw.height())));
    QPainterPath entries;
    const qreal left = gaon::Tw(kPanelLeftTw);
    entries.addRoundedRect(QRectF(left, 26, r.width() - 44, list.top() - gaon::Tw(kListClearTw) - 26), 10, 10);
    QPainterPath lastRows;
    lastRows.addRoundedRect(QRectF(left, 26, list.left() - gaon::Tw(kListClearTw) - left, 196), 10, 10);
    p.setPen(QPen(QColor(227, 185, 79, 150), 1.2));
    p.setBrush(QColor(255, 255, 255, 26));
    p.drawPath(entries.united(lastRows));

    // The list of registered persons on paper.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 10, 30, 70));
    p.drawRoundedRect(list.translated(2, 3), 9, 9);
    p.setPen(QPen(Color::Gold, 1.5));
    p.setBrush(Color::Paper);
    p.drawRoundedRect(list, 9, 9);

    // Footer: the word mark and a line of help.
    p.setPen(QPen(Color::Gold, 1.2));
    p.drawLine(QPointF(14, r.height() - 58), QPointF(r.width() - 14, r.height() - 58));
    FitText(p, QRectF(16, r.height() - 52, r.width() - 32, 20),
            QStringLiteral("리스트에서 이름을 고른 뒤 [확 인]을 누르면 그 분이 운세를 보는 사용자가 됩니다."),
            PixelFont(12), Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(16, r.height() - 30, r.width() - 32, 20),
            QStringLiteral("새로 등록하려면 [신규 등록], 고치려면 [수 정]을 누르고 입력한 뒤 [Save]를 누르세요."),
            PixelFont(12), QColor(255, 248, 225, 200), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

frm_사용자등록C::frm_사용자등록C() : gaon::Form(FormName()) {
    setWindowTitle(QStringLiteral("이용자 등록과 확인"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    SetFixedClientSizeTw(6585, 6780);

    Picture1 = new gaon::PictureBox(this, QStringLiteral("Picture1"));
    gaon::PlaceTw(Picture1, 0, 0, 6585, 6780);
    Picture1->SetArtwork(DrawBackground);

    const QColor white(Qt::white);
    Label1 = Caption(Picture1, QStringLiteral("Label1"), QStringLiteral("이 름:"), 1080, 600, 9.75, white);
    txt이름 = new QLineEdit(Picture1);
    txt이름->setObjectName(QStringLiteral("txt이름"));
    txt이름->setFont(Font(12, true));
    // The name stays readable while the box is locked in the normal state.
    txt이름->setStyleSheet(QStringLiteral("QLineEdit:disabled{color:#1b224f;background:#e9e6f2}"));
    gaon::PlaceTw(txt이름, 1800, 480, 1335, 350);
    Label3[1] = Caption(Picture1, QStringLiteral("Label3_1"), QStringLiteral("성 별:"), 3600, 480, 9.75, white);
    Cmb성별 = List(Picture1, QStringLiteral("Cmb성별"), 4320, 480, 975, 360);
    Label2 = Caption(Picture1, QStringLiteral("Label2"), QStringLiteral("생년 월 일 :"), 600, 1020, 9.75, white);
    Cmb선택년 = List(Picture1, QStringLiteral("Cmb선택년"), 1560, 960, 1575, 360);
    Cmb선택월 = List(Picture1, QStringLiteral("Cmb선택월"), 3240, 960, 1095, 360);
    Cmb선택일 = List(Picture1, QStringLiteral("Cmb선택일"), 4440, 960, 975, 360);
    Label3[0] = Caption(Picture1, QStringLiteral("Label3_0"), QStringLiteral("양/음력:"), 960, 1440, 9.75, white);
    const char16_t* calendars[2] = {u"양 력", u"음 력"};
    for (int i = 0; i < 2; ++i) {
        Opt양음력[i] = new QRadioButton(QString::fromUtf16(calendars[i]), Picture1);
        Opt양음력[i]->setObjectName(QStringLiteral("Opt양음력_%1").arg(i));
        Opt양음력[i]->setFont(Font(12, true));
        // The chip's edge lights up while it has the focus; the chip is as much taller than the
        // design's as the edge takes, so the text keeps its whole height.
        Opt양음력[i]->setStyleSheet(QStringLiteral(
            "QRadioButton{color:white;background:#C00000;border:2px solid #C00000;border-radius:3px;padding-left:1px}"
            "QRadioButton:focus{border-color:#f6e3a8}"
            "QRadioButton::indicator{width:9px;height:9px;border:2px solid white;border-radius:6px;background:#C00000}"
            "QRadioButton::indicator:checked{background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
            "stop:0 white,stop:0.5 white,stop:0.6 #C00000)}"));
        gaon::PlaceTw(Opt양음력[i], i == 0 ? 1920 : 3240, 1410, 1095, 315);
        connect(Opt양음력[i], &QRadioButton::clicked, this, [this, i] { Opt양음력_Click(i); });
    }
    Label3[2] = Caption(Picture1, QStringLiteral("Label3_2"), QStringLiteral("평/윤달:"), 960, 1920, 9.75, white);
    Cmb평윤달 = List(Picture1, QStringLiteral("Cmb평윤달"), 1920, 1920, 975, 360);
    Label3[3] = Caption(Picture1, QStringLiteral("Label3_3"), QStringLiteral("출생시:"), 960, 2400, 9.75, white);
    Cmb출생시 = List(Picture1, QStringLiteral("Cmb출생시"), 1920, 2400, 2895, 300, false);
    Label3[4] = Caption(Picture1, QStringLiteral("Label3_4"), QStringLiteral("혈액형:"), 960, 2880, 9.75, white);
    Cmb혈액형 = List(Picture1, QStringLiteral("Cmb혈액형"), 1920, 2880, 975, 360);
    Label3[5] = Caption(Picture1, QStringLiteral("Label3_5"), QStringLiteral("등록자 리스트"), 4320, 3240, 14.25,
                        Color::Navy);

    List1 = new QListWidget(Picture1);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(Font(12, true));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // A frame in the accent colour of the entry lists while the list has the focus.
    List1->setStyleSheet(QStringLiteral("QListWidget{border:1px solid #bfae86;padding:1px}"
                                        "QListWidget:focus{border:2px solid #2e3a86;padding:0px}"));
    gaon::PlaceTw(List1, 4320, 3600, 1815, 1980);
    // A selection, by the user or by the window, shows that person; so does a click on the
    // item already selected (it brings back the stored values after the lists were changed).
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] { ShowPersonByName(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { ShowPersonByName(); });

    Frame1 = new QWidget(Picture1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAttribute(Qt::WA_TranslucentBackground);
    gaon::PlaceTw(Frame1, 720, 3600, 3255, 615);
    Cmd_Save = Button(Frame1, QStringLiteral("Cmd_Save"), QStringLiteral("Save"), 0x80FFFF, 11.25, 120, 120, 1455, 375);
    Cmd_Cancel = Button(Frame1, QStringLiteral("Cmd_Cancel"), QStringLiteral("cancel"), 0xC0FFFF, 11.25, 1920, 120, 1215, 375);

    Cmd신규등록 = Button(Picture1, QStringLiteral("Cmd신규등록"), QStringLiteral("신규 등록 "), 0xC0C000, 12, kPanelLeftTw,
                         4320, kButtonWidthTw, 495);
    Cmd삭제 = Button(Picture1, QStringLiteral("Cmd삭제"), QStringLiteral("삭 제"), 0xC0C000, 11.25, kPanelLeftTw, 4800,
                     kButtonWidthTw, 495);
    cmd수정 = Button(Picture1, QStringLiteral("cmd수정"), QStringLiteral("수 정"), 0xC0C000, 11.25, kPanelLeftTw, 5280,
                     kButtonWidthTw, 495);
    Cmd확인 = Button(Picture1, QStringLiteral("Cmd확인"), QStringLiteral("확 인"), 0xC0C000, 14.25, kSecondColumnTw, 4560,
                     kButtonWidthTw, 495);
    Cmd취소 = Button(Picture1, QStringLiteral("Cmd취소"), QStringLiteral("취 소"), 0xC0C000, 12, kSecondColumnTw, 5160,
                     kButtonWidthTw, 495);

    connect(Cmd확인, &QPushButton::clicked, this, [this] { Cmd확인_Click(); });
    connect(Cmd취소, &QPushButton::clicked, this, [this] { Cmd취소_Click(); });
    connect(Cmd신규등록, &QPushButton::clicked, this, [this] { Cmd신규등록_Click(); });
    connect(cmd수정, &QPushButton::clicked, this, [this] { cmd수정_Click(); });
    connect(Cmd삭제, &QPushButton::clicked, this, [this] { Cmd삭제_Click(); });
    connect(Cmd_Save, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
    connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { Cmd_Cancel_Click(); });
}

frm_사용자등록C::~frm_사용자등록C() = default;

bool frm_사용자등록C::InEntryState() const { return !Frame1->isHidden(); }

void frm_사용자등록C::Form_Load() {
    EditMode = false;
    txt이름->setEnabled(false);
    Mod해상도::CenterForm(this);
    auto db = persons::PersonDatabase::Open();
    if (!db) {
        Critical(QStringLiteral("사용자 데이타베이스를 열 수 없습니다!\n\n") + db.error(), QStringLiteral("[경고] MDB 연결 에러"));
        Unload();
        return;
    }
    db_.emplace(std::move(db).value());
    FillRegistryCombos();
    SetEntryState(false);
    LoadPersonList();
    RegisteredName = ReadUserName();
    for (int i = 0; i < List1->count(); ++i) {
        if (List1->item(i)->text() == RegisteredName) {
            List1->setCurrentRow(i);
            break;
        }
    }
}

void frm_사용자등록C::FillRegistryCombos() {
    for (int year = 2020; year >= 1900; --year) Cmb선택년->addItem(QStringLiteral("%1년").arg(year));
    for (int month = 1; month <= 12; ++month) Cmb선택월->addItem(QStringLiteral("%1월").arg(month, 2, 10, QLatin1Char('0')));
    for (int day = 1; day <= 31; ++day) Cmb선택일->addItem(QStringLiteral("%1일").arg(day, 2, 10, QLatin1Char('0')));
    Cmb선택년->setCurrentIndex(50);
    Cmb선택월->setCurrentIndex(6);
    Cmb선택일->setCurrentIndex(26);
    txt이름->setText(QStringLiteral("unknown"));
    Opt양음력[1]->setChecked(true);
    CalendarFlag = QStringLiteral("음력");
    Cmb성별->addItems(persons::SexValues());
    Cmb성별->setCurrentIndex(0);
    Cmb평윤달->addItems(persons::MonthKindValues());
    Cmb평윤달->setCurrentIndex(0);
    Cmb혈액형->addItems(persons::BloodTypeValues());
    Cmb혈액형->setCurrentIndex(1);
    Cmb출생시->addItems(persons::BirthHourList());
    Cmb출생시->setCurrentIndex(persons::kDefaultBirthHourIndex);
}

void frm_사용자등록C::LoadPersonList() {
    auto rows = db_->AllPersons();
    if (!rows) {
        rows_.clear();
        DatabaseFailed(rows.error());
        return;
    }
    rows_ = std::move(rows).value();
    QStringList names;
    names.reserve(rows_.size());
    for (const PersonRecord& row : rows_) names << row.이름;
    List1->addItems(names);
    // The entries show the last person listed, as a walk through the table would leave them:
    // every field is set from each row. Set once, from that row, a registry of the largest size
    // opens in about a second instead of four.
    if (!rows_.isEmpty()) FillFromRow(rows_.last());
}

QString frm_사용자등록C::ReadUserName() {
    const auto lines = persons::ReadUserFileLines(persons::UserFilePath(), 12);
    if (lines.missing()) {
        Notice(QStringLiteral("먼저 사용자 환경설정을 해주세요..."), QStringLiteral("필요정보 메세지"));
        return QString();
    }
    if (!lines) {
        gaon::MsgBox(persons::UnreadableUserFileWarning(lines.error()));
        return QString();
    }
    return lines->value(0);
}

void frm_사용자등록C::ShowPersonByName() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty()) return;
    const QString name = selected.first()->text();
    for (const PersonRecord& row : rows_) {
        if (row.이름 == name) {
            FillFromRow(row);
            return;
        }
    }
}

void frm_사용자등록C::FillFromRow(const PersonRecord& row) {
    txt이름->setText(row.이름);
    SetListText(Cmb선택년, row.생년월일.mid(0, 4) + QStringLiteral("년"));
    SetListText(Cmb선택월, row.생년월일.mid(4, 2) + QStringLiteral("월"));
    SetListText(Cmb선택일, row.생년월일.mid(6, 2) + QStringLiteral("일"));
    const bool lunar = row.양음력 == QStringLiteral("음력");
    Opt양음력[lunar ? 1 : 0]->setChecked(true);
    CalendarFlag = lunar ? QStringLiteral("음력") : QStringLiteral("양력");
    Cmb성별->setCurrentIndex(row.성별 == QStringLiteral("남자") ? 0 : 1);
    Cmb평윤달->setCurrentIndex(row.평윤달 == QStringLiteral("평달") ? 0 : 1);
    SetListText(Cmb출생시, row.출생시);
    SetListText(Cmb혈액형, row.혈액형);
}

persons::PersonEntry frm_사용자등록C::Entry() const {
    return {txt이름->text(),        Cmb선택년->currentText(), Cmb선택월->currentText(),
            Cmb선택일->currentText(), CalendarFlag,             Cmb성별->currentText(),
            Cmb평윤달->currentText(), Cmb출생시->currentText(), Cmb혈액형->currentText()};
}

QString frm_사용자등록C::SelectedName() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void frm_사용자등록C::SetEntryState(bool entry) {
    Frame1->setVisible(entry);
    for (QPushButton* main : {Cmd신규등록, Cmd삭제, cmd수정, Cmd확인, Cmd취소}) main->setVisible(!entry);
    txt이름->setEnabled(entry);
}

void frm_사용자등록C::ReloadAndSelectLast() {
    List1->clear();
    LoadPersonList();
    if (List1->count() > 0) List1->setCurrentRow(List1->count() - 1);
}

void frm_사용자등록C::Release() {
    rows_.clear();
    db_.reset();
}

void frm_사용자등록C::Opt양음력_Click(int index) {
    CalendarFlag = index == 0 ? QStringLiteral("양력") : QStringLiteral("음력");
}

void frm_사용자등록C::Cmd확인_Click() {
    const persons::PersonEntry entry = Entry();
    if (const auto refused = persons::CheckEntry(entry)) {
        Critical(refused->prompt, refused->title);
        return;
    }
    // The user file is written while the mark is moving and the mark goes back when the file
    // cannot be written, so the table and the file always name the same person.
    gaon::Status saved;
    const gaon::Result<bool> marked = db_->MarkCurrent(persons::StoredName(entry.name), [&] {
        // The file gets the date as stored (two-digit month and day), whatever was typed.
        saved = persons::SaveUserFile(persons::NormalizedEntry(entry));
        return saved;
    });
    if (!saved) {
        Critical(QStringLiteral("사용자 파일(user.txt)을 저장하지 못했습니다!\n\n") + saved.error(),
                 QStringLiteral("[경고] 사용자 파일 에러"));
        return;
    }
    if (!FoundRow(marked)) return;
    Release();
    Unload();
}

void frm_사용자등록C::Cmd취소_Click() {
    if (List1->count() <= 1) {
        // The readings trust the user file, so 취소 writes only what 확인 would: checked and
        // with the date as stored. A refused entry leaves the file as it was, and says so.
        const persons::PersonEntry entry = Entry();
        if (const auto refused = persons::CheckEntry(entry)) {
            Critical(refused->prompt + QStringLiteral("\n\n사용자 파일(user.txt)은 바꾸지 않았습니다."), refused->title);
        } else if (const gaon::Status saved = persons::SaveUserFile(persons::NormalizedEntry(entry)); !saved) {
            Critical(QStringLiteral("사용자 파일(user.txt)을 저장하지 못했습니다!\n\n") + saved.error(),
                     QStringLiteral("[경고] 사용자 파일 에러"));
        }
    }
    Release();
    Unload();
}

void frm_사용자등록C::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        (InEntryState() ? Cmd_Cancel : Cmd취소)->click();
        return;
    }
    gaon::Form::keyPressEvent(event);
}

void frm_사용자등록C::Cmd신규등록_Click() {
    txt이름->clear();
    SetEntryState(true);
    FocusName();
}

void frm_사용자등록C::cmd수정_Click() {
    EditMode = true;
    SetEntryState(true);
    FocusName();
}

void frm_사용자등록C::FocusName() {
    // Hiding the clicked button passes the focus on to the next control (the sex list), where
    // a name typed at once would land; the name is what the user types first.
    txt이름->setFocus(Qt::OtherFocusReason);
    txt이름->selectAll();
}

void frm_사용자등록C::Cmd_Save_Click() {
    const persons::PersonEntry entry = Entry();
    if (const auto refused = persons::CheckEntry(entry)) {
        Critical(refused->prompt, refused->title);
        return;
    }
    const PersonRecord record = persons::RecordFromEntry(entry);
    const auto rows = db_->AllPersons();
    if (!rows) {
        DatabaseFailed(rows.error());
        return;
    }
    // Delete removes every row of a name, so no two rows may share one.
    const auto taken = [&rows](const QString& name) {
        return std::any_of(rows->begin(), rows->end(), [&name](const PersonRecord& r) { return r.이름 == name; });
    };
    if (EditMode) {
        const QString selected = SelectedName();
        if (List1->selectedItems().isEmpty()) {
            Critical(QStringLiteral("수정할 사용자를 등록자 리스트에서 먼저 선택해주시기 바랍니다!"),
                     QStringLiteral("[경고] 사용자 선택 에러"));
            return;
        }
        if (record.이름 != selected && taken(record.이름)) {
            const gaon::Message duplicate = persons::DuplicateRefusal(record);
            Critical(duplicate.prompt, duplicate.title);
            return;
        }
        if (!FoundRow(db_->UpdateFirstByName(selected, record))) return;
        Notice(QStringLiteral("데이타가 수정되었습니다 !!"), QStringLiteral("사용자정보 수정"));
    } else {
        // The look and the add are one step of the database, so another program adding the
        // same name meanwhile is caught as well as a name in the list.
        const gaon::Result<bool> inserted = db_->InsertIfNew(record);
        if (!inserted) {
            DatabaseFailed(inserted.error());
            return;
        }
        if (!inserted.value()) {
            const gaon::Message duplicate = persons::DuplicateRefusal(record);
            Critical(duplicate.prompt, duplicate.title);
            return;
        }
        Notice(QStringLiteral("데이타가 서버에 신규등록되었습니다 !!"), QStringLiteral("사용자정보 신규등록"));
    }
    ReloadAndSelectLast();
    SetEntryState(false);
    EditMode = false;
}

void frm_사용자등록C::Cmd_Cancel_Click() {
    ReloadAndSelectLast();
    SetEntryState(false);
    EditMode = false;
}

void frm_사용자등록C::Cmd삭제_Click() {
    if (List1->count() == 0) {
        Critical(QStringLiteral("삭제할 데이타가 없습니다!!!"), QStringLiteral("[경고] NO Data..."));
        return;
    }
    const QString name = txt이름->text();
    const auto rows = db_->PersonsByName(name);
    if (!rows) {
        DatabaseFailed(rows.error());
        return;
    }
    if (rows->isEmpty()) {
        NotRegistered();
        return;
    }
    if (rows->first().IsCurrent()) {
        Critical(QStringLiteral("먼저 신규 사용자등록을 하신 후에 삭제하시기 바랍니다!"), QStringLiteral("[경고] MDB 삭제 에러"));
        return;
    }
    if (const auto deleted = db_->DeleteByName(name); !deleted) {
        DatabaseFailed(deleted.error());
        return;
    }
    Notice(QStringLiteral("데이타가 삭제 되었습니다 !!"), QStringLiteral("사용자정보 삭제"));
    ReloadAndSelectLast();
}

}  // namespace gaon::persons
