/*
 * Builds the shared parts of the reading windows as picture boxes and painted buttons, placed in
 * twips inside a given parent. Each picture box made here except the background of the page gets
 * its look from a painter function, and a picture file loaded later takes the painter's place.
 * Painters run at paint time, long after the create call has returned, so whatever they need is
 * captured by value. Buttons are measured against their parent and window once, at creation.
 */
#include "reading_frame.h"

#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/geometry.h"
#include "platform/paths.h"
#include "reading_state.h"

namespace gaon::frame {

using namespace gaon::Art;

namespace ReadingFrame {

void PaintPaperBehind(QWidget* window) {
    // Object mode measures the gradient in fractions of the painted object, so 0 to 1 spans the
    // full height at whatever size the window has.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, Color::Paper);
    g.setColorAt(1, QColor(0xf3, 0xea, 0xd8));
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, QBrush(g));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

void PaintPage(QPainter& p, const QRect& r) {
    p.setRenderHint(QPainter::Antialiasing);
    WindowBackground(p, r, 96);
    FitText(p, QRectF(22, 70, 160, 18), QStringLiteral("행복가득한 운세 이야기"), PixelFont(11), Color::PaleGold,
            Qt::AlignLeft | Qt::AlignVCenter);
}

gaon::PictureBox* CreateBackground(gaon::Form* form, int widthTw, int heightTw) {
    auto* picForm = new gaon::PictureBox(form, QStringLiteral("picForm"));
    gaon::PlaceTw(picForm, 0, 0, widthTw, heightTw);
    picForm->SetArtwork(PaintPage);
    return picForm;
}

gaon::PictureBox* CreateBanner(QWidget* parent, int left, int top, int width, int height) {
    auto* banner = new gaon::PictureBox(parent, QStringLiteral("Picture4"));
    gaon::PlaceTw(banner, left, top, width, height);
    banner->SetBorder(true);
    banner->SetArtwork(PaintTopPromotionPlaceholder);
    return banner;
}

void LoadBanner(gaon::PictureBox* banner) {
    // Clearing first matters when the load fails: the banner then falls back to its own artwork
    // and does not keep the picture of an earlier member code.
    banner->ClearPicture();
    banner->LoadPicture(gaon::ProgramPath(u"\\영업홍보이미지\\") + QStringLiteral("a") + Mod운세변수::MemberCode +
                        QStringLiteral(".jpg"));
}

gaon::PictureBox* CreateHeader(QWidget* parent, const QString& name, int left, int top, int width, int height,
                               std::function<QString()> title) {
    auto* header = new gaon::PictureBox(parent, name);
    gaon::PlaceTw(header, left, top, width, height);
    // The title is a function called at each paint, not a fixed text, so a repaint picks up a
    // reading chosen after the header was made. Whatever the function refers to must live as long
    // as the header.
    header->SetArtwork([title = std::move(title)](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        Paper(p, r);
        Banner(p, QRectF(r).adjusted(4, 4, -4, -4), Color::Indigo, DisplayTitle(title()),
               QStringLiteral("가온별빛이 풀어 드리는 운세"), Motif::Star);
    });
    return header;
}

bool LoadHeaderPicture(gaon::PictureBox* header, const QString& fileName) {
    return header->LoadPicture(gaon::ProgramPath(u"\\타로카드\\images\\") + fileName);
}

gaon::PictureBox* CreatePanel(QWidget* parent, const QString& name, int left, int top, int width, int height,
                              const QString& heading) {
    auto* panel = new gaon::PictureBox(parent, name);
    gaon::PlaceTw(panel, left, top, width, height);
    panel->SetArtwork([heading](QPainter& p, const QRect& r) {
        p.setRenderHint(QPainter::Antialiasing);
        Paper(p, r);
        // A heading needs 12 pixels above the frame for its tab; without one the frame keeps the
        // same 2 pixel margin on every side.
        FramedBox(p, QRectF(r).adjusted(2, heading.isEmpty() ? 2 : 12, -2, -2), heading, Color::Indigo);
    });
    return panel;
}

gaon::PaintedButton* CreateDrawnButton(QWidget* parent, const QString& name, int left, int top, int width,
                                       int height, const QString& text, const QColor& color) {
    // The parent must already have its final place and size, and so must the window, because the
    // visible part is worked out here and not again on a resize.
    const QRect rect = gaon::TwRect(left, top, width, height);
    auto* button = new gaon::PaintedButton(parent, name, text, color);
    button->setGeometry(rect);
    // The artwork stops short of its parent's edge and of the window's: a background picture
    // can be wider than the window it lies in.
    QRect area = parent->rect();
    // The window's rectangle is moved into the parent's coordinates before the two are
    // intersected: for a parent 50 pixels inside the window, the window starts at -50.
    if (QWidget* window = parent->window(); window != parent)
        area &= QRect(parent->mapFrom(window, QPoint(0, 0)), window->size());
    // Four pixels stay free at the right. In a parent 300 wide, a button at 200 with width 120
    // shows from 200 to 295, so its artwork gets 295 - 200 + 1 = 96. A button wholly past the
    // right edge gives an empty intersection, and qMax turns the negative result into 0.
    const QRect shown = rect.intersected(area.adjusted(0, 0, -4, 0));
    if (shown.width() < rect.width()) button->SetArtworkWidth(qMax(0, shown.right() - rect.left() + 1));
    return button;
}

void PaintTopPromotionPlaceholder(QPainter& p, const QRect& area) {
    NightBand(p, area, 5);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMotif(p, QPointF(area.right() - 120, area.center().y()), area.height() * 0.6, Motif::Moon, Color::PaleGold);
    Logo(p, QRectF(area.left() + 40, area.top() + 40, 320, 70));
    FitText(p, QRectF(area.left() + 48, area.top() + 120, 560, 30), QStringLiteral("별빛 아래 펼쳐지는 나만의 운세 이야기"),
            PixelFont(20), Color::PaleGold, Qt::AlignLeft | Qt::AlignVCenter);
}

QString DisplayTitle(const QString& title) {
    // Only the first underscore ends the prefix; later ones become spaces, so "A_B_C" is shown as
    // "B C". A title without an underscore is kept whole, and one with nothing after the prefix
    // falls back to the house name.
    const qsizetype cut = title.indexOf(u'_');
    QString shown = cut >= 0 ? title.mid(cut + 1) : title;
    shown.replace(u'_', u' ');
    return shown.isEmpty() ? QStringLiteral("가온별빛") : shown;
}

}  // namespace ReadingFrame

}  // namespace gaon::frame
