#pragma once
// The pictures of the tarot cards, drawn by the program: the faces of the 22 major arcana
// (a framed picture with the arcanum's numeral, its Korean name and a symbol of its own),
// the same faces turned through 180 degrees for the reversed cards, and one card back.
#include <QImage>
#include <QSize>

namespace gaon::tarot {

constexpr QSize kFaceSize{118, 207};
constexpr QSize kBackSize{71, 96};
constexpr int kBackColours = 7;

// Picture n: the face of card n (1 to 44, 24 bits per pixel) or the back (55, eight bits
// per pixel over a palette of seven colours); a null image for any other number. Each picture
// is drawn on its first use and kept.
const QImage& CardPicture(int n);

}  // namespace gaon::tarot
