#pragma once
// The lunar/solar converter: pick the calendar and a date, press "변환하기" and read the date
// in the other calendar. Its rules live in converter_rules.h; the window only shows them.
#include "platform/forms.h"

#include <QString>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gaon {
class PictureBox;
}

namespace gaon::calendar {

class Frm음양력변환기C : public gaon::Form {
    GAON_FORM(Frm음양력변환기C)
public:
    Frm음양력변환기C();

    gaon::PictureBox* Picture1 = nullptr;  // background
    gaon::PictureBox* Picture2 = nullptr;  // panel holding the controls
    gaon::PictureBox* Picture3 = nullptr;  // holds the button
    QRadioButton* Opt양음력[2] = {};        // 0 solar, 1 lunar
    QComboBox* Cmb선택년 = nullptr;
    QComboBox* Cmb선택월 = nullptr;
    QComboBox* Cmb선택일 = nullptr;
    QPushButton* Cmd양음력변환하기 = nullptr;
    QLabel* Lbl양음력 = nullptr;
    QLabel* Lbl년 = nullptr;
    QLabel* Lbl월일 = nullptr;

    // The calendar of the date in the lists: "양력" or "음력".
    QString CalendarFlag;

protected:
    void Form_Load() override;
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Opt양음력_Click(int index);
    void Cmd양음력변환하기_Click();
};

}  // namespace gaon::calendar
