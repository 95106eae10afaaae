#pragma once
// The tarot windows: the card table that deals and takes the picks, the viewer of a
// completed reading, and the viewer of the card meanings.
#include "shell/reading_window.h"

#include <QList>
#include <QMap>
#include <array>

class QLabel;
namespace gaon {
class WebBrowser;
namespace tarot {
class CardButton;
class CardPlace;
class PictureButton;
}  // namespace tarot
}  // namespace gaon

class Frm카드덱C : public ReadingWindow {
    GAON_FORM(Frm카드덱C)
public:
    Frm카드덱C();
    QLabel* Label2 = nullptr;
    // The dealt cards by card number.
    QMap<int, gaon::tarot::CardButton*> ICard;
    // The faces of the first, second and third pick.
    std::array<gaon::tarot::CardPlace*, 3> Image1{};
    gaon::HotSpot* Pic메인화면 = nullptr;
    gaon::PictureBox* Pic결과보기 = nullptr;
    gaon::HotSpot* Lbl결과보기 = nullptr;

    // The deal in draw order (slots 1 to 22).
    const QList<int>& DealtCardNumbers() const { return dealt_; }

protected:
    void Form_Load() override;
    // A tarot command that finds the table open lays it afresh for the reading just chosen.
    void Form_ShownAgain() override;

private:
    void LayTable();
    void DealCards();
    void CardsToFaceDown();
    void RemoveCards();
    void Pick(int n);
    void CheckPicksComplete();
    void ViewResult();

    QList<int> dealt_;
    std::array<bool, 45> faceUp_{};
    std::array<qint16, 4> pickedCards_{};
};

class Frm타로메인New2C : public ReadingWindow {
    GAON_FORM(Frm타로메인New2C)
public:
    Frm타로메인New2C();
    gaon::PictureBox* Pic결과판 = nullptr;
    QLabel* Lbl웹결과 = nullptr;
    gaon::WebBrowser* Web타로카드 = nullptr;
    gaon::tarot::PictureButton* Cmd두분의미래 = nullptr;
    gaon::tarot::PictureButton* Cmd두분의마음 = nullptr;
    gaon::tarot::PictureButton* Cmd현재상태 = nullptr;
    gaon::PictureBox* Pic버튼프레임 = nullptr;
    gaon::HotSpot* Lbl프린트하기 = nullptr;
    gaon::HotSpot* Lbl닫기 = nullptr;

protected:
    void Form_Load() override;
    // Shown again for a newer reading: its page, caption, title and buttons.
    void Form_ShownAgain() override;

private:
    void ShowReading();
    void ShowSpreadPage(const QString& page, const QString& place);
};

class Frm타로메인New1C : public ReadingWindow {
    GAON_FORM(Frm타로메인New1C)
public:
    Frm타로메인New1C();
    gaon::WebBrowser* Web = nullptr;
    gaon::HotSpot* Pic메인화면 = nullptr;

protected:
    void Form_Load() override;
};

void RegisterTarotForms();
