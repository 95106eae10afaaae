#include "test_support.h"

#include "frame/reading_state.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "platform/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

#include <filesystem>

namespace gaontest {
namespace {

bool CopyTree(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::copy(fs::path(from.toStdString()), fs::path(to.toStdString()),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) return false;
    fs::remove(fs::path(to.toStdString()) / "gaonbyeolbit", error);  // the program itself is not data
    return true;
}

}  // namespace

SampleFolder::SampleFolder() {
    ok_ = dir_.isValid() && CopyTree(QStringLiteral(GAON_SAMPLE_DATA_DIR), dir_.path());
    gaon::SetProgramFolder(dir_.path());
}

QString SampleFolder::file(const QString& relative) const { return gaon::ProgramPath(relative); }

Seams::Seams() {
    previewPdf = pdfDir_.filePath(QStringLiteral("preview.pdf"));
    gaon::SetMessageSeam([this](const gaon::Message& m) { messages.append(m); });
    gaon::SetOpenExternalSeam([this](const QUrl& url) {
        opened.append(url);
        return openResult;
    });
    gaon::SetPrintPreviewSeam([this](QWidget*, const std::function<void(QPrinter*)>& paint) {
        ++printPreviews;
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(300);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewPdf);
        paint(&printer);
    });
    gaon::SetExitSeam([this] { ++exits; });
}

Seams::~Seams() {
    gaon::SetMessageSeam({});
    gaon::SetOpenExternalSeam({});
    gaon::SetPrintPreviewSeam({});
    gaon::SetExitSeam([] {});  // tests never end the test process through the program
}

void Seams::clear() {
    messages.clear();
    opened.clear();
    printPreviews = 0;
    exits = 0;
}

namespace {
QList<void (*)()>& StateResets() {
    static QList<void (*)()> resets;
    return resets;
}
}  // namespace

void AddStateReset(void (*reset)()) {
    if (reset && !StateResets().contains(reset)) StateResets().append(reset);
}

void WindowSuite::ResetWindowState() {
    gaon::Forms::ResetForTests();
    gaon::frame::Mod운세변수::ResetForTests();
    for (void (*reset)() : StateResets()) reset();
    gaon::SetTodayForTests(today);
    seams.clear();
}

QString ReadAll(const QString& path) { return QString::fromUtf8(ReadBytes(path)); }

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

}  // namespace gaontest
