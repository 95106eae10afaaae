#pragma once
// The frame the reading windows share: the page with its title band, the promotion banner,
// the header picture of the reading, panels and painted buttons.
#include <QString>
#include <functional>

class QColor;
class QWidget;
class QPainter;
class QRect;
namespace gaon {
class Form;
class PaintedButton;
class PictureBox;
}  // namespace gaon

namespace gaon::frame {

namespace ReadingFrame {

// The window's own background shows the page colour where `picForm` does not reach.
void PaintPaperBehind(QWidget* window);

// The page of a reading window: the title band with the word mark and the line under it.
void PaintPage(QPainter& p, const QRect& r);

// The background picture box `picForm` covering the window (twips), showing the page.
gaon::PictureBox* CreateBackground(gaon::Form* form, int widthTw, int heightTw);

// The promotion banner `Picture4`: the member's promotion picture, framed.
gaon::PictureBox* CreateBanner(QWidget* parent, int left, int top, int width, int height);
// Shows "\영업홍보이미지\a" + MemberCode + ".jpg" in the banner (its own artwork when missing).
void LoadBanner(gaon::PictureBox* banner);

// A header picture box whose own picture shows the reading's name.
gaon::PictureBox* CreateHeader(QWidget* parent, const QString& name, int left, int top, int width, int height,
                               std::function<QString()> title);
// Loads "\타로카드\images\" + file into a header; false (the default picture stays) when the
// file is missing or not a picture.
bool LoadHeaderPicture(gaon::PictureBox* header, const QString& fileName);

// A panel on the page with a heading tab.
gaon::PictureBox* CreatePanel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                              const QString& heading = QString());

// A painted button `name` in `parent` at a place in twips. A button reaching past the edge of
// its parent is drawn inside the part that shows; its click area keeps the whole place.
gaon::PaintedButton* CreateDrawnButton(QWidget* parent, const QString& name, int left, int top, int width,
                                       int height, const QString& text, const QColor& color);

// The promotion banner's own picture, shown until the member's picture is loaded.
void PaintTopPromotionPlaceholder(QPainter& p, const QRect& area);

// The reading's name as people read it: the part after the family prefix
// ("전통운세_오늘의운세" → "오늘의운세").
QString DisplayTitle(const QString& title);

}  // namespace ReadingFrame

}  // namespace gaon::frame
