#pragma once
// Name making's first window, and the registration of every name window.
#include "shell/reading_window.h"

#include <QRect>

// The frame both first windows share: header, the close button and the mail link.
class NamesWindow : public ReadingWindow {
public:
    gaon::HotSpot* Lbl메인화면 = nullptr;

protected:
    // The inner height, the header's title and the panel where the entries go (twips).
    NamesWindow(const QString& formName, int clientHeightTw, const QString& headerTitle, const QRect& panel);
};

class Frm작명풀이C : public NamesWindow {
    GAON_FORM(Frm작명풀이C)
public:
    Frm작명풀이C();

protected:
    void Form_Load() override;
};

void RegisterNamesForms();
