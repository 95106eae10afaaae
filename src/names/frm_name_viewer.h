#pragma once
// Frm인터넷성명풀이C: the result of a name analysis: the name in Hangul and in Hanja and the
// five pages (four periods of the stroke sums, the phonetic elements), chosen by five labels.
#include "frame/reading_window.h"

class QLabel;
namespace gaon {
class WebBrowser;
}

namespace gaon::names {

class Frm인터넷성명풀이C : public frame::ReadingWindow {
    GAON_FORM(Frm인터넷성명풀이C)
public:
    Frm인터넷성명풀이C();

    gaon::PictureBox* Pic성명풀이결과 = nullptr;
    QLabel* Lbl풀이제목 = nullptr;
    gaon::PictureBox* Pic_Web발음오행 = nullptr;
    gaon::WebBrowser* Web발음오행 = nullptr;
    gaon::PictureBox* Picture4 = nullptr;
    gaon::PaintedButton* Lbl초년운세 = nullptr;
    gaon::PaintedButton* Lbl중년운세 = nullptr;
    gaon::PaintedButton* Lbl장년운세 = nullptr;
    gaon::PaintedButton* Lbl말년운세 = nullptr;
    gaon::PaintedButton* Lbl발음오행 = nullptr;
    gaon::PictureBox* Pic버튼프레임 = nullptr;
    gaon::PaintedButton* Lbl프린트하기 = nullptr;
    gaon::PaintedButton* Lbl돌아가기 = nullptr;
    QLabel* Lbl풀이이름 = nullptr;
    QLabel* Lbl한자이름 = nullptr;

    // ShowFortunePage: the title, then the page. A path that names no page file (the period
    // folder of a sum of 100 or more, a missing page) shows an empty page.
    void ShowFortunePage(const QString& title, const QString& page);

protected:
    void Form_Load() override;
    // A later analysis that ends while the viewer is still open shows its own name and pages.
    void Form_ShownAgain() override;
    void Form_Unload() override;

private:
    void ShowAnalysis();
};

}  // namespace gaon::names
