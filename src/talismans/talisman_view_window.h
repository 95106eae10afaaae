#pragma once
// The chosen talisman shown large, with printing.
#include "frame/reading_window.h"

#include <QImage>

class QScrollBar;

namespace gaon::talismans {

class Frm부적확대그림C : public frame::ReadingWindow {
    GAON_FORM(Frm부적확대그림C)
public:
    Frm부적확대그림C();
    gaon::PictureBox* Picture1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    gaon::PictureBox* Picture2 = nullptr;
    gaon::PictureBox* Image1 = nullptr;  // draws the talisman stretched over its whole area
    gaon::PaintedButton* Lbl프린트하기 = nullptr;
    gaon::PaintedButton* Lbl돌아가기 = nullptr;

    // The talisman's picture as the file holds it (null when it could not be read).
    const QImage& Talisman() const { return talisman_; }
    // Prints the talisman, one document per call: on the default printer, or where the print
    // dialog that opens without one sends it.
    void PrintTalisman();

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    QImage talisman_;
};

}  // namespace gaon::talismans
