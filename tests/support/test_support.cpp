#include "test_support.h"

#include "platform/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace gaontest {
namespace {

bool CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo info(source);
        if (info.isExecutable() && info.suffix().isEmpty()) continue;  // the program itself
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target)) return false;
    }
    // Empty folders the program expects (the picture folder) must exist too.
    QDirIterator dirs(from, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (dirs.hasNext()) QDir().mkpath(to + dirs.next().mid(from.size()));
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
    gaon::SetMessageSeam([this](const gaon::MessageShown& m) { messages.append(m); });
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

QString ReadAll(const QString& path) { return QString::fromUtf8(ReadBytes(path)); }

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

}  // namespace gaontest
