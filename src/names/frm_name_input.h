#pragma once
// Frm성명풀이C: the first window of name analysis. The user types a Hangul name, marks an
// unusual surname or given-name length and converts it into Hanja through the three pickers;
// back here with the Hanja name, the analysis label forms the pages and a progress of 100
// ticks of 50 ms leads to the viewer.
#include "frame/reading_window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QTimer;

namespace gaon::names {

class Frm성명풀이C : public frame::ReadingWindow {
    GAON_FORM(Frm성명풀이C)
public:
    Frm성명풀이C();

    gaon::PictureBox* Pic탑 = nullptr;
    gaon::PictureBox* Pic메인화면버튼 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;
    gaon::PictureBox* Pic입력창배경 = nullptr;
    gaon::PictureBox* Pic성명학입력창 = nullptr;
    QCheckBox* Chk두자성씨 = nullptr;
    QCheckBox* Chk외자이름 = nullptr;
    QLineEdit* txt이름 = nullptr;
    gaon::PaintedButton* Cmd한자변환 = nullptr;
    QRadioButton* Opt성별1 = nullptr;
    QRadioButton* Opt성별2 = nullptr;
    QCheckBox* Chk장남 = nullptr;
    QCheckBox* Chk장녀 = nullptr;
    gaon::PaintedButton* Lbl성명풀이확인 = nullptr;
    gaon::PictureBox* Pic프로바 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Lbl성명풀이_한자이름 = nullptr;
    QLabel* lbl퍼센트 = nullptr;
    QLabel* Label6 = nullptr;
    QTimer* Timer1 = nullptr;

    // One progress step; Timer1 runs it every 50 ms (tests call it directly).
    void Timer1_Timer();
    // ResetNameInput: the name state cleared and the name box emptied.
    void ResetNameInput();

protected:
    void Form_Load() override;

private:
    void ConvertToHanja();
    void StartAnalysis();
};

}  // namespace gaon::names
