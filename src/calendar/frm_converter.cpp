/*
 * Builds and runs the converter window. The constructor creates the nested picture boxes, the
 * controls and their connections; Form_Load then fills the lists and sets the starting choice. The
 * option buttons only record the chosen calendar in CalendarFlag, and nothing is computed until
 * the convert button passes that flag and the three list texts to the converter rules. The drawing
 * functions paint the fixed scenery beneath the controls, so their coordinates have to agree with
 * the placements in the constructor.
 */
#include "frm_converter.h"

#include "converter_rules.h"

#include "frame/mod_resolution.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/seams.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

namespace gaon::calendar {

using namespace gaon::frame;

using namespace gaon::Art;

namespace {

QComboBox* DateList(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    auto* combo = new gaon::EntryList(parent, name, Font(14.25, true));
    gaon::PlaceTw(combo, left, top, width, height);
    return combo;
}

// The caller chooses only the horizontal alignment; vertical centring is added here. The
// background is transparent so that the result card painted on the panel shows through.
QLabel* ResultLabel(QWidget* parent, const QString& name, double points, Qt::Alignment align, int left, int top,
                    int width, int height) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(Font(points, true));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setStyleSheet(QStringLiteral("color:#1b224f;background:transparent"));
    gaon::PlaceTw(label, left, top, width, height);
    return label;
}

// Shows the text in the label's font, smaller when it would not fit the label's width (a
// leap-month date is longer than any other).
void ShowFitted(QLabel* label, const QString& text, double points) {
    // Starts from the full size on each call, so a short text after a long one is large again.
    QFont font = Font(points, true);
    // Goes down in steps of 0.75 while the size is above 10 points, so the smallest it can reach
    // is 9.75, from 20.25 as from 18. A text still too wide at that size is shown as it is. Two
    // pixels of the width are kept free.
    while (font.pointSizeF() > 10 && QFontMetrics(font).horizontalAdvance(text) > label->width() - 2)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    label->setFont(font);
    label->setText(text);
}

void DrawBackground(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    Paper(p, r);
    // The logo, title, subtitle and motifs below are placed for this height of 132 pixels; a lower
    // band would leave light text on the paper.
    const QRectF band(0, 0, r.width(), 132);
    NightBand(p, band, 2104);
    Logo(p, QRectF(18, 12, 150, 26));
    FitText(p, QRectF(18, 46, 400, 44), QStringLiteral("음력 · 양력 변환기"), PixelFont(32, true, Face::Myeongjo),
            QColor(255, 248, 225), Qt::AlignLeft | Qt::AlignVCenter);
    FitText(p, QRectF(20, 92, 400, 22), QStringLiteral("태어난 날, 기념일, 제삿날을 음력과 양력으로 바꾸어 봅니다"),
            PixelFont(14), Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
    DrawMotif(p, QPointF(r.width() - 66, 62), 78, Motif::Moon, Color::Gold);
    DrawMotif(p, QPointF(r.width() - 124, 36), 26, Motif::Star, Color::PaleGold);

    // The panel's shadow, the left column's emblem and the footer.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 60, 38));
    // The same four numbers place Picture2 in the constructor. Moved 3 right and 4 down, the shape
    // shows past the panel's edge as a shadow; change both places together.
    p.drawRoundedRect(QRectF(gaon::TwRect(1560, 2280, 5895, 4335)).translated(3, 4), 10, 10);
    DrawMotif(p, QPointF(52, 214), 54, Motif::Taeguk, Color::Tools);
    p.setPen(QPen(Color::Line, 1.2));
    p.drawLine(QPointF(52, 250), QPointF(52, 400));
    // The stars sit at heights 284, 330 and 376, on the line drawn from 250 to 400, and are
    // painted after it so that they cover it.
    for (int i = 0; i < 3; ++i) StarShape(p, QPointF(52, 284 + i * 46), 4.5, Color::Gold);
    p.setPen(QPen(Color::Gold, 1.5));
    p.drawLine(QPointF(16, r.height() - 34), QPointF(r.width() - 16, r.height() - 34));
    // States the limits that the messages in converter_rules.cpp also give, so a change of range
    // has to be made in both. Its place is counted from the bottom edge, like the gold line above
    // it.
    FitText(p, QRectF(16, r.height() - 30, r.width() - 32, 22),
            QStringLiteral("음력 1881년 1월 1일 ~ 2043년 12월 30일  ·  양력 1881년 1월 30일 ~ 2044년 1월 29일"),
            PixelFont(12), Color::SoftInk, Qt::AlignCenter);
}

void DrawPanel(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    // Half the pen's width of 1.5 on each side keeps the whole outline inside the widget instead
    // of clipping it.
    const QRectF outer = QRectF(r).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setPen(QPen(Color::Gold, 1.5));
    p.setBrush(QColor(255, 253, 247));
    p.drawRoundedRect(outer, 10, 10);
    FitText(p, QRectF(14, 2, 200, 20), QStringLiteral("변환할 날짜"), PixelFont(12, true), Color::SoftInk,
            Qt::AlignLeft | Qt::AlignVCenter);
    QPen dashed(Color::Line, 1.2, Qt::DashLine);
    p.setPen(dashed);
    p.drawLine(QPointF(14, 110), QPointF(r.width() - 14, 110));

    // Sun and moon over the button: the two calendars.
    DrawMotif(p, QPointF(58, 140), 30, Motif::Sun, Color::Today);
    DrawMotif(p, QPointF(144, 140), 28, Motif::Moon, Color::Indigo);
    // Two opposite arrows, each with half a head: the upper runs right at height 135, the lower
    // left at 145.
    QPainterPath arrows;
    arrows.moveTo(80, 135);
    arrows.lineTo(122, 135);
    arrows.moveTo(116, 130);
    arrows.lineTo(122, 135);
    arrows.moveTo(122, 145);
    arrows.lineTo(80, 145);
    arrows.moveTo(86, 150);
    arrows.lineTo(80, 145);
    p.setPen(QPen(Color::SoftInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the path would be filled with whatever brush was last in use.
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrows);
    FitText(p, QRectF(14, 224, 174, 40), QStringLiteral("날짜를 고른 뒤 눌러 주세요"), PixelFont(12), Color::SoftInk,
            Qt::AlignCenter);

    // The result card under the three labels.
    const QRectF result(QRectF(gaon::TwRect(2880, 1920, 2895, 1935)));
    p.setPen(QPen(Color::Line, 1.2));
    p.setBrush(QColor(0xfd, 0xf3, 0xdc));
    p.drawRoundedRect(result, 8, 8);
}

}  // namespace

// Each control is created with its parent, which places it relative to that parent and deletes it
// along with it. Moving Picture2 therefore moves the options, the lists, the labels and the
// button's box as well.
Frm음양력변환기C::Frm음양력변환기C() : gaon::Form(FormName()) {
    setWindowTitle(QStringLiteral("음력/양력 변환기"));
    // A sizable border: the window may be resized; its controls keep their places.
    resize(gaon::Tw(8040), gaon::Tw(7290));
    // Picture1 keeps its size when the window is enlarged, so the window itself paints the paper
    // colour around it.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Color::Paper);
    setPalette(pal);
    setAutoFillBackground(true);

    Picture1 = new gaon::PictureBox(this, QStringLiteral("Picture1"));
    // Slightly larger than the window's starting size, so no edge is left uncovered.
    gaon::PlaceTw(Picture1, 0, 0, 8055, 7335);
    Picture1->SetArtwork(DrawBackground);

    Picture2 = new gaon::PictureBox(Picture1, QStringLiteral("Picture2"));
    gaon::PlaceTw(Picture2, 1560, 2280, 5895, 4335);
    Picture2->SetArtwork(DrawPanel);

    const QString optionStyle = QStringLiteral(
        "QRadioButton{background:#80FFFF;color:#1b224f;border:1px solid #5cc9d6;border-radius:5px;padding-left:6px}"
        "QRadioButton::indicator{width:11px;height:11px;border:2px solid #2e3a86;border-radius:7px;background:white}"
        "QRadioButton::indicator:checked{background:qradialgradient(cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
        "stop:0 #2e3a86,stop:0.55 #2e3a86,stop:0.65 white)}");
    const char16_t* captions[2] = {u" 양력", u" 음력"};
    for (int i = 0; i < 2; ++i) {
        // The two buttons share a parent, which makes Qt treat them as one exclusive pair. The
        // position in the array is the index the click handler gets, so the order of the captions
        // matters.
        Opt양음력[i] = new QRadioButton(QString::fromUtf16(captions[i]), Picture2);
        Opt양음력[i]->setObjectName(QStringLiteral("Opt양음력_%1").arg(i));
        Opt양음력[i]->setFont(Font(14.25, true));
        Opt양음력[i]->setStyleSheet(optionStyle);
        gaon::PlaceTw(Opt양음력[i], i == 0 ? 360 : 1680, 360, 1095, 375);
        connect(Opt양음력[i], &QRadioButton::clicked, this, [this, i] { Opt양음력_Click(i); });
    }

    Cmb선택년 = DateList(Picture2, QStringLiteral("Cmb선택년"), 840, 960, 1575, 405);
    Cmb선택월 = DateList(Picture2, QStringLiteral("Cmb선택월"), 2760, 960, 1215, 405);
    Cmb선택일 = DateList(Picture2, QStringLiteral("Cmb선택일"), 4080, 960, 1215, 405);

    Picture3 = new gaon::PictureBox(Picture2, QStringLiteral("Picture3"));
    gaon::PlaceTw(Picture3, 240, 2520, 2535, 735);
    Picture3->SetArtwork([](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Color::Line, 1));
        p.setBrush(QColor(0xf3, 0xea, 0xd8));
        p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    });
    Cmd양음력변환하기 = new QPushButton(QStringLiteral("변환하기"), Picture3);
    Cmd양음력변환하기->setObjectName(QStringLiteral("Cmd양음력변환하기"));
    Cmd양음력변환하기->setFont(Font(18, true));
    Cmd양음력변환하기->setCursor(Qt::PointingHandCursor);
    Cmd양음력변환하기->setStyleSheet(QStringLiteral(
        "QPushButton{color:white;border:1px solid #e3b94f;border-radius:7px;"
        "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #4653a8,stop:1 #2e3a86)}"
        "QPushButton:hover{background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #5563bd,stop:1 #35429a)}"
        "QPushButton:pressed{background:#1b224f}"));
    gaon::PlaceTw(Cmd양음력변환하기, 120, 120, 2175, 495);
    connect(Cmd양음력변환하기, &QPushButton::clicked, this, [this] { Cmd양음력변환하기_Click(); });

    Lbl양음력 = ResultLabel(Picture2, QStringLiteral("Lbl양음력"), 18, Qt::AlignHCenter, 3000, 2040, 1335, 375);
    Lbl년 = ResultLabel(Picture2, QStringLiteral("Lbl년"), 20.25, Qt::AlignHCenter, 3000, 2640, 1935, 495);
    // The only left-aligned and the widest of the three, since this text can carry the leap-month
    // suffix.
    Lbl월일 = ResultLabel(Picture2, QStringLiteral("Lbl월일"), 20.25, Qt::AlignLeft, 3000, 3240, 2535, 495);
}

void Frm음양력변환기C::Form_Load() {
    Mod해상도::CenterForm(this);
    // Adding items appends, so this relies on the lists being empty, as the constructor leaves
    // them. They must be filled before an index is chosen, because an index into an empty list
    // selects nothing.
    Cmb선택년->addItems(converter::YearItems());
    Cmb선택월->addItems(converter::MonthItems());
    Cmb선택일->addItems(converter::DayItems());
    Cmb선택년->setCurrentIndex(converter::kDefaultYearIndex);
    Cmb선택월->setCurrentIndex(converter::kDefaultMonthIndex);
    Cmb선택일->setCurrentIndex(converter::kDefaultDayIndex);
    Opt양음력[1]->setChecked(true);
    // Checking a button from code does not send the clicked signal, so the flag has to be set here
    // to match it.
    CalendarFlag = QStringLiteral("음력");
    Lbl양음력->clear();
    Lbl년->clear();
    Lbl월일->clear();
}

void Frm음양력변환기C::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Returns at once so that nothing uses the window after it has been unloaded. Escape
        // together with a modifier key goes on to the base class.
        Unload();
        return;
    }
    gaon::Form::keyPressEvent(event);
}

void Frm음양력변환기C::Opt양음력_Click(int index) {
    // The lunar text must stay exactly the one Convert compares with; any other value is taken as
    // solar.
    CalendarFlag = index == 0 ? QStringLiteral("양력") : QStringLiteral("음력");
}

void Frm음양력변환기C::Cmd양음력변환하기_Click() {
    // Passes the texts and not the list positions, so the item format and the way Convert reads it
    // must change together.
    const converter::Conversion c =
        converter::Convert(CalendarFlag, Cmb선택년->currentText(), Cmb선택월->currentText(), Cmb선택일->currentText());
    // A refused date leaves no result on the labels that could be read as an answer.
    ShowFitted(Lbl양음력, c.calendarLabel, 18);
    ShowFitted(Lbl년, c.yearLabel, 20.25);
    ShowFitted(Lbl월일, c.monthDayLabel, 20.25);
    // Comes after the labels have been set: a refusal carries empty label texts, so an earlier
    // result is already gone when the message opens.
    if (!c.ok) gaon::MsgBox(c.prompt, gaon::MsgIcon::Critical, c.title);
}

}  // namespace gaon::calendar
