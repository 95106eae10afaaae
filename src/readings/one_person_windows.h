#pragma once
// The five input windows of the one-person readings. They share one frame and one road:
// the window opens with the registered person filled in, the user may change any entry, and
// the result button turns the entries into the reading's page, closes the window and shows
// the page in the result viewer. What sets the windows apart is data (InputWindowKind and
// each window's layout), so the classes below only name a window and its layout.
#include "entries.h"
#include "input_window.h"
#include "input_window_kinds.h"

#include <QStringList>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace gaon::readings {

struct OnePersonLayout;

class OnePersonWindow : public InputWindow {
public:
    const readings::InputWindowKind& Kind() const { return kind_; }

    // The entries as they stand, and the entries shown as given (loaders, defaults).
    readings::InputEntries Entries() const;
    void ShowEntries(const readings::InputEntries& entries);

    // The target-date masks a launch sets, in the order year, month, day.
    void SetDateMasks(const frame::DateMasks& masks) override;

    // Option handlers; any other index leaves the field as it is.
    void SetCalendarFlag(int index);
    void SetLeapFlag(int index);
    void SetWeekChoice(int index);

    // The result road: the page of the reading this window was opened for, or a refusal
    // that keeps the window open.
    void Lbl결과보기_Click() override;

    // Fields.
    QString RegisteredName;
    QStringList UserLines;
    QString CalendarFlag;
    QString LeapFlag;
    QString WeekChoice;

    // Controls (a window without one of them holds nullptr).
    QLineEdit* NameBox = nullptr;  // "txt이름" or "Txt이름"
    QComboBox* Cmb성별 = nullptr;
    QComboBox* Cmb출생년 = nullptr;
    QComboBox* Cmb출생월 = nullptr;
    QComboBox* Cmb출생일 = nullptr;
    QComboBox* Cmb출생시 = nullptr;
    QComboBox* Cmb선택년 = nullptr;
    QComboBox* Cmb선택월 = nullptr;
    QComboBox* Cmb선택일 = nullptr;
    std::array<QRadioButton*, 2> Opt양음력{};
    std::array<QRadioButton*, 2> Opt평윤달{};
    std::array<QRadioButton*, 2> Opt주간날자{};
    QWidget* Picture3 = nullptr;
    QWidget* Frame1 = nullptr;
    gaon::PictureBox* Pic_년 = nullptr;
    gaon::PictureBox* Pic_월 = nullptr;
    gaon::PictureBox* Pic_일 = nullptr;

protected:
    OnePersonWindow(const QString& formName, const OnePersonLayout& layout);

    void Form_Load() override;

private:
    void BuildPanel(const OnePersonLayout& layout);
    void FillInputCombos();
    void LoadPerson();
    // The header picture of the reading's title and the controls the title hides.
    void ShowHeader() override;

    const readings::InputWindowKind& kind_;
};

class Frm서브화면1_0C : public OnePersonWindow {
    GAON_FORM(Frm서브화면1_0C)
public:
    Frm서브화면1_0C();
};

class Frm서브화면1_1C : public OnePersonWindow {
    GAON_FORM(Frm서브화면1_1C)
public:
    Frm서브화면1_1C();
};

class Frm서브화면1_2C : public OnePersonWindow {
    GAON_FORM(Frm서브화면1_2C)
public:
    Frm서브화면1_2C();
};

class Frm서브화면1_3C : public OnePersonWindow {
    GAON_FORM(Frm서브화면1_3C)
public:
    Frm서브화면1_3C();
};

class Frm서브화면1C : public OnePersonWindow {
    GAON_FORM(Frm서브화면1C)
public:
    Frm서브화면1C();
};

}  // namespace gaon::readings
