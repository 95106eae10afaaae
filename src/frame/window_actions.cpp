#include "window_actions.h"

#include "mod_animate.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "platform/web_browser.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

namespace gaon::frame {

namespace {

quint16 Le16(const QByteArray& b, int at) {
    return quint16(quint8(b[at])) | quint16(quint8(b[at + 1]) << 8);
}

}  // namespace

QCursor LoadHandCursor() {
    QFile file(gaon::ProgramPath(u"Hand.cur"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // A cursor file: reserved 0, type 2, count, then entries whose planes/bit-count
        // fields carry the hot spot.
        if (bytes.size() >= 22 && Le16(bytes, 0) == 0 && Le16(bytes, 2) == 2 && Le16(bytes, 4) >= 1) {
            const int hotX = Le16(bytes, 10);
            const int hotY = Le16(bytes, 12);
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer, "cur");
            const QImage image = reader.read();
            if (!image.isNull()) return QCursor(QPixmap::fromImage(image), hotX, hotY);
        }
    }
    return QCursor(Qt::PointingHandCursor);
}

void SetHandCursor(QWidget* control, bool underline) {
    if (!control) return;
    if (underline) {
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QFont f = label->font();
            f.setUnderline(true);
            label->setFont(f);
        }
    }
    control->setCursor(LoadHandCursor());
}

void MailLabel(QWidget* owner) {
    Q_UNUSED(owner);
    gaon::OpenExternal(QUrl(QStringLiteral("mailto:") + gaon::LoadSettings().supportMailAddress));
}

void MainScreenLabel(gaon::Form* window) {
    if (window) window->Unload();
}

void PrintPreviewLabel(gaon::WebBrowser* browser) {
    if (browser) browser->ExecWB(7, 0);
}

void UnloadAnimation(QWidget* window) { modAnimate::AnimateFormRegion(window, 0, 8, 11, 33); }

}  // namespace gaon::frame
