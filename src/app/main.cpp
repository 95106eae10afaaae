#include "platform/forms.h"
#include "platform/web_browser.h"

#include <QApplication>

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("가온별빛"));
    const int code = app.exec();
    gaon::Forms::DestroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
