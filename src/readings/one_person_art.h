#pragma once
// The pictures of the one-person input windows in the program's shared style: the entry
// panel with the captions of its entries, the tab above it and the guide column beside it.
// Each takes its accent from the family of the reading the window shows.
#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
namespace gaon {
class PictureBox;
}

namespace gaon::readings::OnePersonArt {

struct Caption {
    QRect rect;  // pixels, in the panel
    QString text;
    Qt::Alignment align = Qt::AlignLeft;
    bool small = false;
};

// The colour of a reading's family by its title: traditional, fusion, lotto, princess,
// prince, women's, men's or couple readings.
QColor FamilyColor(const QString& title);

// The entry panel: a white card with an accent edge, the captions in a column on the left,
// and, where the entries leave room for it, a note that every list also takes typed text.
void PaintPanel(QPainter& p, const QRect& r, const QList<Caption>& captions, const QColor& accent,
                bool typedTextNote = true);

// "정보 입력하기": the tab above the panel.
void PaintInfoTab(QPainter& p, const QRect& r, const QColor& accent);

// Draws on the window's background: the guide column left of the header and the panel
// (the steps of a reading, in the family's colour) and a quiet footer line.
void DecorateBackground(gaon::PictureBox* picForm, const QRect& header, const QStringList& steps,
                        std::function<QString()> title);

}  // namespace gaon::readings::OnePersonArt
