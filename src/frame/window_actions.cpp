#include "window_actions.h"

#include "mod_animate.h"
#include "platform/file_read.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/picture_file.h"
#include "platform/seams.h"
#include "platform/settings.h"
#include "platform/web_browser.h"

#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

namespace gaon::frame {

namespace {

constexpr qint64 kMaxCursorBytes = 256 * 1024;

quint16 Le16(const QByteArray& b, int at) {
    return quint16(quint8(b[at])) | quint16(quint8(b[at + 1]) << 8);
}

}  // namespace

QCursor LoadHandCursor() {
    // A cursor file is a few kilobytes; one that is missing, refused or not whole leaves the
    // platform's own hand.
    const gaon::ReadResult<QByteArray> bytes = gaon::ReadFileBytes(gaon::ProgramPath(u"Hand.cur"), kMaxCursorBytes);
    // A cursor file: reserved 0, type 2, count, then entries whose planes/bit-count fields
    // carry the hot spot.
    if (bytes && bytes->size() >= 22 && Le16(*bytes, 0) == 0 && Le16(*bytes, 2) == 2 && Le16(*bytes, 4) >= 1) {
        const gaon::ReadResult<QImage> image = gaon::DecodeWholePicture(*bytes);
        if (image) return QCursor(QPixmap::fromImage(*image), Le16(*bytes, 10), Le16(*bytes, 12));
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
