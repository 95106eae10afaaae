#pragma once
// The two-person windows: the dating readings (Frm서브화면2C), the compatibility readings
// (Frm서브화면3C) and the blood-type match (Frm서브화면4C). Each opens with the reading chosen
// in the menu, keeps its own copy of it, and hands the chosen page to the result viewer.
#include "readings/couple_readings.h"
#include "readings/input_window.h"

#include <QStringList>
#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace gaon {
class PaintedButton;
class PictureBox;
}  // namespace gaon

namespace gaon::readings {

struct CoupleLayout;

// The frame the three share: the input window's frame, their header rules and their road
// to the viewer.
class CoupleWindow : public InputWindow {
protected:
    CoupleWindow(const QString& formName, const CoupleLayout& layout, const QStringList& steps);

    // The header picture of the reading's title (empty: the window's own picture).
    virtual QString HeaderPicture() const { return {}; }
    void ShowHeader() override;
    // Hands the page on: the window's reading becomes the current one, the window closes and
    // the viewer shows the page.
    void ShowResult(const QString& pagePath, std::optional<qint64> index);
};

// The dating and compatibility windows: the first person, the partner and, for dating, the
// reading date.
class PairWindow : public CoupleWindow {
public:
    CoupleEntries Entries() const;
    void ShowEntries(const CoupleEntries& entries);

    // Option handlers; any other index leaves the field as it is.
    void SetCalendarFlag1(int index);
    void SetCalendarFlag2(int index);
    void SetLeapFlag1(int index);
    void SetLeapFlag2(int index);

    void Lbl결과보기_Click() override;

    QString RegisteredName;
    QStringList UserLines;
    QString CalendarFlag1, CalendarFlag2;
    QString LeapFlag1, LeapFlag2;

    QLineEdit* Txt이름 = nullptr;
    QComboBox* Cmb성별 = nullptr;
    QComboBox* Cmb출생년 = nullptr;
    QComboBox* Cmb출생월 = nullptr;
    QComboBox* Cmb출생일 = nullptr;
    QComboBox* Cmb출생시 = nullptr;
    std::array<QRadioButton*, 2> Opt양음력1{};
    std::array<QRadioButton*, 2> Opt평윤달1{};
    QLineEdit* Txt상대이름 = nullptr;
    QComboBox* Cmb성별2 = nullptr;
    QComboBox* Cmb상대년 = nullptr;
    QComboBox* Cmb상대월 = nullptr;
    QComboBox* Cmb상대일 = nullptr;
    QComboBox* Cmb상대시 = nullptr;
    std::array<QRadioButton*, 2> Opt양음력2{};
    std::array<QRadioButton*, 2> Opt평윤달2{};
    QComboBox* Cmb선택년 = nullptr;
    QComboBox* Cmb선택월 = nullptr;
    QComboBox* Cmb선택일 = nullptr;

protected:
    PairWindow(const QString& formName, const CoupleLayout& layout, CoupleForm form);

    void Form_Load() override;

private:
    void BuildPanel(const CoupleLayout& layout);
    void FillInputCombos();
    void LoadPerson();
    // Keeps the partner's sex opposite the first person's.
    void Cmb성별_Click();

    CoupleForm form_;
};

class Frm서브화면2C : public PairWindow {
    GAON_FORM(Frm서브화면2C)
public:
    Frm서브화면2C();

protected:
    QString HeaderPicture() const override;
};

class Frm서브화면3C : public PairWindow {
    GAON_FORM(Frm서브화면3C)
public:
    Frm서브화면3C();

protected:
    QString HeaderPicture() const override;
};

class Frm서브화면4C : public CoupleWindow {
    GAON_FORM(Frm서브화면4C)
public:
    Frm서브화면4C();

    void Lbl결과보기_Click() override;

    QComboBox* Cmb남자혈액형 = nullptr;
    QComboBox* Cmb여자혈액형 = nullptr;

protected:
    void Form_Load() override;
};

}  // namespace gaon::readings
