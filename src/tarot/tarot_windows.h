#pragma once
// The tarot windows: the card table that deals and takes the picks, the viewer of a
// completed reading, and the viewer of the card meanings.
#include "frame/reading_window.h"

#include <QList>
#include <QMap>
#include <array>

class QLabel;
namespace gaon {
class WebBrowser;
}

namespace gaon::tarot {

class CardButton;
class CardPlace;

class Frm카드덱C : public frame::ReadingWindow {
    GAON_FORM(Frm카드덱C)
public:
    Frm카드덱C();
    QLabel* Label2 = nullptr;
    // The dealt cards by card number.
    QMap<int, CardButton*> ICard;
    // The faces of the first, second and third pick.
    std::array<CardPlace*, 3> Image1{};
    gaon::PaintedButton* Pic메인화면 = nullptr;
    gaon::PictureBox* Pic결과보기 = nullptr;
    gaon::PaintedButton* Lbl결과보기 = nullptr;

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

class Frm타로메인New2C : public frame::ReadingWindow {
    GAON_FORM(Frm타로메인New2C)
public:
    Frm타로메인New2C();
    gaon::PictureBox* Pic결과판 = nullptr;
    QLabel* Lbl웹결과 = nullptr;
    gaon::WebBrowser* Web타로카드 = nullptr;
    gaon::PaintedButton* Cmd두분의미래 = nullptr;
    gaon::PaintedButton* Cmd두분의마음 = nullptr;
    gaon::PaintedButton* Cmd현재상태 = nullptr;
    gaon::PictureBox* Pic버튼프레임 = nullptr;
    gaon::PaintedButton* Lbl프린트하기 = nullptr;
    gaon::PaintedButton* Lbl닫기 = nullptr;

protected:
    void Form_Load() override;
    // Shown again for a newer reading: its page, caption, title and buttons.
    void Form_ShownAgain() override;

private:
    void ShowReading();
    void ShowSpreadPage(const QString& page, const QString& place);
};

class Frm타로메인New1C : public frame::ReadingWindow {
    GAON_FORM(Frm타로메인New1C)
public:
    Frm타로메인New1C();
    gaon::WebBrowser* Web = nullptr;
    gaon::PaintedButton* Pic메인화면 = nullptr;

    // The launch of the meanings reading gives the browser view its page and shows it.
    void ShowLaunchedPage(const QString& path) override;

protected:
    void Form_Load() override;
};

}  // namespace gaon::tarot
