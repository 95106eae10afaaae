#pragma once
// The menu strip along the top of the reading windows. It stands in for the menu movie
// "menu_760_80.swf": a window sets its Movie path and calls Play at each load; a pick of an entry
// raises FSCommand with the entry's exact command string and an argument text.
#include "menu_command_table.h"

#include <QWidget>

class QPainter;

namespace gaon::frame {

class ShockwaveFlash : public QWidget {
    Q_OBJECT
public:
    explicit ShockwaveFlash(QWidget* parent, const QString& name = QStringLiteral("Flash1"));

    QString Movie() const { return movie_; }
    void setMovie(const QString& path) { movie_ = path; }
    // Starts the strip; before it the strip shows no entries and takes no picks.
    void Play();
    bool IsPlaying() const { return playing_; }

    // Delivers a pick as a click on an entry does.
    void Pick(const QString& command, const QString& args = QString());

    QSize sizeHint() const override { return QSize(800, 80); }

signals:
    void FSCommand(const QString& command, const QString& args);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The band and its tabs, painted through the artwork's rule that keeps decoration off text.
    void PaintStrip(QPainter& p) const;
    QRectF TabRect(int index) const;
    int TabAt(const QPointF& pos) const;
    void OpenFamily(int index);

    QString movie_;
    bool playing_ = false;
    int hover_ = -1;
};

}  // namespace gaon::frame
