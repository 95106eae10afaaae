// 가온별빛: starts the main menu window; the program ends with its last window or "종료".
#include "all_forms.h"
#include "platform/artwork.h"
#include "platform/engine_sandbox.h"
#include "platform/forms.h"
#include "platform/web_browser.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    gaon::TurnEngineSandboxOffForRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    gaon::WebBrowser::RegisterScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("가온별빛"));
    // The platform's own dialogs carry the icon too; the desktop entry names the program.
    QApplication::setWindowIcon(gaon::Art::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("gaonbyeolbit"));
    QApplication::setFont(gaon::Art::Font(9));

    // The platform's own dialogs (print preview, message box buttons) speak Korean.
    QTranslator qtKorean;
    if (qtKorean.load(QLocale(QLocale::Korean), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtKorean);

    gaon::RegisterAllForms();

    if (!gaon::Forms::Show(QStringLiteral("frm_main"))) return 1;
    const int code = app.exec();
    gaon::Forms::DestroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
