#pragma once
// Name analysis and name making: the first window of each.
#include "frame/reading_window.h"

#include <QRect>

namespace gaon::names {

// The frame both first windows share: header, the close button and the mail link.
class NamesWindow : public frame::ReadingWindow {
public:
    gaon::PaintedButton* Lbl메인화면 = nullptr;

protected:
    // The inner height, the header's title and the panel where the entries go (twips).
    NamesWindow(const QString& formName, int clientHeightTw, const QString& headerTitle, const QRect& panel);
};

class Frm성명풀이C : public NamesWindow {
    GAON_FORM(Frm성명풀이C)
public:
    Frm성명풀이C();

protected:
    void Form_Load() override;
};

class Frm작명풀이C : public NamesWindow {
    GAON_FORM(Frm작명풀이C)
public:
    Frm작명풀이C();

protected:
    void Form_Load() override;
};


}  // namespace gaon::names
