/*
 * Declares four window classes on frame::ReadingWindow, whose child widgets are public pointers
 * that start out null. The stroke-count window owns the NamingWizard and so holds the progress of
 * the whole choice. The wizard draws nothing: its steps return an Outcome, and mode flags and page
 * paths go into shared variables. The viewer window has no wizard member of its own.
 */
#pragma once
// Name making's windows: the surname input, its Hanja picker, the naming wizard and the
// naming report and certificate viewer.
#include "frame/reading_window.h"
#include "names/naming_wizard.h"

#include <array>

// Pointers are all this header needs from these classes, so forward declarations are enough; a
// source that calls their members must include the full headers.
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTreeWidget;

namespace gaon {
class EntryList;
class HotSpot;
class PaintedButton;
class PictureBox;
class WebBrowser;
}  // namespace gaon

namespace gaon::names {

class CaptionButton;

class Frm작명풀이C : public frame::ReadingWindow {
    GAON_FORM(Frm작명풀이C)
public:
    Frm작명풀이C();

    gaon::PictureBox* Pic탑 = nullptr;
    gaon::PictureBox* Pic작명입력창 = nullptr;
    QLineEdit* txt성씨 = nullptr;
    gaon::PaintedButton* Lbl한자변환 = nullptr;
    QRadioButton* Opt성별1 = nullptr;
    QRadioButton* Opt성별2 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* Chk장남 = nullptr;
    QCheckBox* Chk장녀 = nullptr;
    gaon::EntryList* Cmb선택년 = nullptr;
    gaon::EntryList* Cmb선택월 = nullptr;
    gaon::EntryList* Cmb선택일 = nullptr;
    gaon::EntryList* Cmb출생시 = nullptr;
    QCheckBox* Chk두자성씨 = nullptr;
    gaon::PaintedButton* Lbl입력 = nullptr;
    gaon::PaintedButton* Lbl청소 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;

protected:
    void Form_Load() override;
    void OnMenuCommand(const QString& command, const QString& args) override;

private:
    void ConvertSurname();
    void EnterLabel();
    void ClearLabel();
};

class Frm작명학_성씨C : public frame::ReadingWindow {
    GAON_FORM(Frm작명학_성씨C)
public:
    Frm작명학_성씨C();

    QLabel* Lbl한자선택 = nullptr;
    QLabel* Lbl성씨선택설명 = nullptr;
    QWidget* Frame1 = nullptr;
    // The arrays of eight in this class share one slot number, 0 to 7. Change their sizes
    // together, because std::array indexing does not check its bounds.
    std::array<CaptionButton*, 8> Lbl한자{};
    std::array<QLabel*, 8> Lbl한자뜻{};
    std::array<QLabel*, 3> Lbl입력이름{};
    gaon::PictureBox* Pic돌아가기 = nullptr;
    gaon::PaintedButton* Lbl돌아가기 = nullptr;
    // The stroke text of the line shown in each slot; empty for a slot without a candidate.
    std::array<QString, 8> CandidateStrokes{};

protected:
    void Form_Load() override;

private:
    void Pick(int slot);
    void Back();
    std::array<QString, 8> hanja_{};
};

class Frm작명학_이름획수C : public frame::ReadingWindow {
    GAON_FORM(Frm작명학_이름획수C)
public:
    Frm작명학_이름획수C();

    gaon::PictureBox* Pic작명풀이_로고1 = nullptr;
    gaon::PictureBox* Pic격설명 = nullptr;
    QWidget* Frame한자결과박스 = nullptr;
    // Three labels match the wizard's three result cells: 0 for the surname, 1 for the first name
    // character, 2 for the second.
    std::array<QLabel*, 3> Lbl작명결과{};
    gaon::PictureBox* Pic작명_서브로고 = nullptr;
    QLabel* Lbl획수선택설명 = nullptr;
    QTreeWidget* lv = nullptr;
    gaon::PictureBox* Pic작명증서보기 = nullptr;
    gaon::PaintedButton* Lbl작명증서보기 = nullptr;
    gaon::PictureBox* Pic미리보기 = nullptr;
    gaon::PaintedButton* Lbl미리보기 = nullptr;
    gaon::PictureBox* Picture2 = nullptr;
    gaon::PaintedButton* Lbl선택하기 = nullptr;
    gaon::PaintedButton* Lbl끝내기 = nullptr;

    // Gives read access only; the reference is valid no longer than this window.
    const NamingWizard& Wizard() const { return wizard_; }

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    void StepWizard();
    void PreviewPages();
    void ShowCertificate();
    void EndWizard();
    void Render();
    // An Outcome can carry several messages and also ask for a viewer, so both parts need
    // handling.
    void Tell(const NamingWizard::Outcome& outcome);

    NamingWizard wizard_;
    QString shownLogo_;
    QString shownSubLogo_;
};

class Frm인터넷작명풀이C : public frame::ReadingWindow {
    GAON_FORM(Frm인터넷작명풀이C)
public:
    Frm인터넷작명풀이C();

    QLabel* Lbl타이틀 = nullptr;
    gaon::PictureBox* Picture2 = nullptr;
    QLabel* Lbl풀이제목 = nullptr;
    gaon::WebBrowser* Web음원오행 = nullptr;
    // Five buttons match the five page values the wizard sets: four periods of life and the
    // phonetic page.
    std::array<gaon::PaintedButton*, 5> PageButtons{};  // Cmd초년운세 .. Cmd음원오행
    gaon::PaintedButton* Lbl프린트하기 = nullptr;
    gaon::PaintedButton* Lbl돌아가기 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    gaon::PictureBox* Pic데이타박스 = nullptr;

    static QString DesignTitle();

protected:
    void Form_Load() override;
    // The wizard can change mode and pages while this window is still open, which Form_Load alone
    // would not cover.
    void Form_ShownAgain() override;
    void Form_Unload() override;

private:
    void ApplyMode();
    void ShowPage(int page);
};

}  // namespace gaon::names
