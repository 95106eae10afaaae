#pragma once
// Picture boxes, click areas and buttons: the building blocks of the windows' designs. A
// picture box draws the window's own artwork, or a picture file loaded into it; a hot-spot
// is a transparent button lying over an entry of that artwork; a painted button draws its
// own.
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

namespace gaon {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRect&)>;

    explicit PictureBox(QWidget* parent, const QString& name = {});

    // The artwork drawn when no picture is loaded (and under a picture smaller than the box).
    void SetArtwork(Painter painter);
    // Loads a picture file, drawn at its own size from the top-left corner and clipped at the
    // edges. A file that is missing, not a picture or not a whole one (LoadWholePicture)
    // leaves the box as it was; returns false.
    bool LoadPicture(const QString& path);
    void ClearPicture();
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    // The platform's default picture-box border (a thin sunken frame).
    void SetBorder(bool on);
    // A plain background colour under artwork and picture.
    void SetBackColor(const QColor& color);
    // Drawing on top of artwork and picture (the buttons a transparent label lies over).
    void AddOverlay(Painter painter);
    // Where the box's own drawing puts text and pictures, in its coordinates.
    QList<QRectF> ContentPlaces() const;
    // Where text or a picture lies over the box: the text of the labels and controls above
    // it, the text and pictures of the boxes above it. Decorations of the box's drawing keep
    // clear of these places and of its own text and pictures.
    QList<QRectF> ContentAbove() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Artwork, picture and overlays: everything but the back colour and the border.
    void PaintContent(QPainter& p) const;

    Painter artwork_;
    QList<Painter> overlays_;
    QImage picture_;
    bool border_ = false;
    QColor back_;
};

// A click area over an entry that the window's own artwork draws. It is a real button:
// it takes keyboard focus (a focus frame shows where), Space and Enter run its click, and
// its accessible name tells what it does; it draws nothing else, so the artwork under it
// shows through.
class HotSpot : public QAbstractButton {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The focus frame, drawn only once the keyboard has moved the focus in the window.
    void PaintFocus(QPainter& p, const QRectF& area) const;
};

// A button that draws its own artwork, a pill with its text in the shared style: hover
// lightens it, a press sinks it. The click area may reach past the part that shows (a button
// at the edge of the window), so the artwork can be narrower than the button.
class PaintedButton : public HotSpot {
    Q_OBJECT
public:
    PaintedButton(QWidget* parent, const QString& name, const QString& text, const QColor& color);

    // The width of the drawn pill, in pixels from the button's left edge (0: the whole button).
    void SetArtworkWidth(int pixels);
    QColor Color() const { return color_; }
    // The pixel size of the caption. The buttons of one size in a window carry one size: the
    // largest at which each of their captions fits its pill, never below the readable one.
    int CaptionPixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the button no other control of its parent covers or touches: a button
    // placed partly under a panel or a page draws its pill beside it, whole and readable.
    QRectF FreePill() const;
    // Where the pill is drawn when the button is up.
    QRectF Pill() const { return FreePill().adjusted(1, 1, -1, -1); }

    QColor color_;
    int artworkWidth_ = 0;
};

// The editable drop-down list of the entry windows: the user picks an item or types any
// text; the windows read the text, never the position. Drawn in the page's colours with a
// narrow arrow button, so short lists keep their whole text.
class EntryList : public QComboBox {
public:
    EntryList(QWidget* parent, const QString& name, const QFont& font);

    // The style of the entry lists and text boxes of a window.
    static const QString& StyleSheet();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A text wider than the box is shown in a smaller size, so its digits keep clear of the
    // frame; the list keeps the window's size.
    void FitText();
};

}  // namespace gaon
