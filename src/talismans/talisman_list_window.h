#pragma once
// The talismans of the chosen category: a title row, then a small picture and a picture of
// the text of each talisman, in a frame with its own scroll bar.
#include "frame/reading_window.h"

#include <QList>

class QLabel;
class QScrollBar;

namespace gaon::talismans {

class Frm부적서브C : public frame::ReadingWindow {
    GAON_FORM(Frm부적서브C)
public:
    Frm부적서브C();
    gaon::PictureBox* Pic부적배경 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    gaon::PictureBox* Pic부적내용배경 = nullptr;
    // The rows: element 0 is the designed title row, the others are made at load.
    QList<gaon::PictureBox*> Pic부적그림;
    QList<gaon::PictureBox*> Pic부적글;
    // The click area over each small picture (null for a row without a talisman).
    QList<gaon::HotSpot*> Pic부적그림Click;
    QLabel* Label_1 = nullptr;
    gaon::HotSpot* Img_탑 = nullptr;
    gaon::PaintedButton* Lbl메인화면 = nullptr;

    // Opens talisman i of the category enlarged.
    void OpenTalisman(int i);

protected:
    void Form_Load() override;

private:
    void BuildTalismanList(int n);
    void UnloadTalismanRows(int n);
    void MoveContent(int topTw);
    // A row the keyboard reaches scrolls into sight through the bar.
    void ScrollToRow(int row);

    int contentHeightTw_ = 2175;
};

}  // namespace gaon::talismans
