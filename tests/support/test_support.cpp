#include "test_support.h"

#include "frame/reading_state.h"
#include "platform/clock.h"
#include "platform/forms.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gaontest {
namespace {

bool CopyTree(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    // The error_code overloads report failure here instead of throwing. The second use is ignored
    // on purpose, as a sample folder without the program in it is fine.
    std::error_code error;
    fs::copy(fs::path(from.toStdString()), fs::path(to.toStdString()),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error) return false;
    fs::remove(fs::path(to.toStdString()) / "gaonbyeolbit", error);  // the program itself is not data
    return true;
}

}  // namespace

SampleFolder::SampleFolder() {
    // Copies only into a folder that was really created. A constructor cannot return the outcome,
    // so a test has to check ok() before relying on the files.
    ok_ = dir_.isValid() && CopyTree(QStringLiteral(GAON_SAMPLE_DATA_DIR), dir_.path());
    gaon::SetProgramFolder(dir_.path());
}

QString SampleFolder::file(const QString& relative) const { return gaon::ProgramPath(relative); }

Seams::Seams() {
    previewPdf = pdfDir_.filePath(QStringLiteral("preview.pdf"));
    install();
}

void Seams::install() {
    // The callbacks hold this object's address and read its fields when called, so a result set by
    // a test after construction still takes effect.
    gaon::SetMessageSeam([this](const gaon::Message& m) { messages.append(m); });
    gaon::SetOpenExternalSeam([this](const QUrl& url) {
        opened.append(url);
        return openResult;
    });
    gaon::SetPrintPreviewSeam([this](QWidget*, QPrinter* printer, const gaon::PrintDocument& document) {
        // Output is turned to a PDF before any painting begins, so no real printer is touched. A
        // test's own preview callback replaces the default painting but gets the same prepared
        // printer.
        ++printPreviews;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(previewPdf);
        if (preview) return preview(printer, document);
        return document.paint(printer);
    });
    gaon::SetExitSeam([this] { ++exits; });
    gaon::SetPrintSeam([this](QWidget*, const QString& documentName, const gaon::PagePainter& paint) {
        // Any result other than Printed is returned without painting, so printedPages holds no
        // page for a refused print.
        if (printResult != gaon::PrintResult::Printed) return printResult;
        return PrintOnPage(documentName, paint);
    });
    gaon::SetPrintDialogSeam([this](QWidget*, const QString& documentName, const gaon::PagePainter& paint) {
        // Counted before the result is looked at, so a dialog that was cancelled still shows up as
        // opened.
        ++printDialogs;
        if (printDialogResult != gaon::PrintResult::Printed) return printDialogResult;
        return PrintOnPage(documentName, paint);
    });
}

// A4 is 8.27 by 11.69 inches; a quarter inch off both sides leaves 7.77 by 11.19, which is then
// scaled by the resolution.
gaon::PrintResult Seams::PrintOnPage(const QString& documentName, const gaon::PagePainter& paint) {
    // The printable area of an A4 sheet with margins of a quarter inch.
    QImage page(int(7.77 * kPrintDpi), int(11.19 * kPrintDpi), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    paint(painter, kPrintDpi);
    painter.end();
    printedPages.append(page);
    printedDocuments.append(documentName);
    return gaon::PrintResult::Printed;
}

// The seams are shared by the whole program and point into this object, so they must be emptied
// before it goes. With two Seams alive, the end of either one removes the callbacks of both.
Seams::~Seams() {
    gaon::SetMessageSeam({});
    gaon::SetOpenExternalSeam({});
    gaon::SetPrintPreviewSeam({});
    gaon::SetExitSeam([] {});  // tests never end the test process through the program
    gaon::SetPrintSeam({});
    gaon::SetPrintDialogSeam({});
}

// Leaves openResult and previewPdf as they are; a test that changes openResult keeps that value
// for the next one.
void Seams::clear() {
    messages.clear();
    opened.clear();
    printPreviews = 0;
    exits = 0;
    printedPages.clear();
    printedDocuments.clear();
    printResult = gaon::PrintResult::Printed;
    printDialogs = 0;
    printDialogResult = gaon::PrintResult::Printed;
    preview = nullptr;
}

SmallDisk::SmallDisk(const QString& folder, int kilobytes) : folder_(folder) {
    // Files are read before mounting, because the mount hides what the folder held. Only files
    // directly in the folder are carried over, not its subfolders.
    QHash<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        files.insert(info.fileName(), ReadBytes(info.filePath()));
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    // Without the right to mount, the folder stays untouched and the test can skip itself.
    if (!mounted_) return;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size()) copied_ = false;
    }
}

SmallDisk::~SmallDisk() {
    // A lazy unmount succeeds even while a file there is still open, and the folder's own files
    // come into view again.
    if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

// Call this only when the mount succeeded: it writes until the disk refuses, and in an unmounted
// folder that would be the machine's own disk.
void SmallDisk::Fill() {
    const int fd = ::open(QFile::encodeName(QDir(folder_).filePath(QStringLiteral(".filler"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const QByteArray block(512, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    ::close(fd);
}

DiskRoom::DiskRoom(qint64 bytes, const QString& folder) { gaon::TextFile::SetDiskRoomSeam(bytes, folder); }

// Passing -1 ends the limit set by the constructor.
DiskRoom::~DiskRoom() { gaon::TextFile::SetDiskRoomSeam(-1); }

struct HangGuard::Watch {
    std::mutex mutex;
    std::condition_variable done;
    // Guarded by the mutex. It lets the waiting thread tell a real end from a spurious wake-up,
    // and covers an end that comes before the wait has begun.
    bool finished = false;
    std::thread thread;
};

// The text is kept as a bare pointer and read by the other thread, so it must outlive the guard; a
// string literal does.
HangGuard::HangGuard(int milliseconds, const char* what) : watch_(std::make_unique<Watch>()) {
    Watch* watch = watch_.get();
    watch->thread = std::thread([watch, milliseconds, what] {
        std::unique_lock lock(watch->mutex);
        if (watch->done.wait_for(lock, std::chrono::milliseconds(milliseconds), [watch] { return watch->finished; }))
            return;
        std::fprintf(stderr, "FAIL: still %s after %d ms: it waits for ever\n", what, milliseconds);
        std::fflush(stderr);
        // The stuck thread cannot be unwound, so the process ends at once without running
        // destructors.
        std::_Exit(3);
    });
}

HangGuard::~HangGuard() {
    {
        // The lock is released before the join; held any longer, the watching thread could not
        // wake from its wait and both would block.
        std::lock_guard lock(watch_->mutex);
        watch_->finished = true;
    }
    watch_->done.notify_one();
    watch_->thread.join();
}

void SqlOfAnotherProgram(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The message is copied before it is freed, and the database closed before the check, because
    // a failed QVERIFY2 returns from this function. It returns only from here: the calling test
    // goes on unless it looks for the failure itself.
    const QString why = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(why));
}

QString ValueOfAnotherProgram(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // Stays in place when opening, preparing or stepping fails, and also when the query yields no
    // row, so none of these passes for an empty value.
    QString value = QStringLiteral("<failed>");
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    else
        qWarning("another program's query failed: %s", db ? sqlite3_errmsg(db) : "no database");
    // The column text belongs to the statement, so it is copied above before this. Both calls
    // accept null after a failed open or prepare.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

void FillAsAnotherProgram(const QString& path, qint64 bytes) {
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    const auto exec = [db](const QString& sql) {
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    };
    sqlite3_stmt* stmt = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &stmt, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
    const qint64 pageSize = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    // The limit is in whole pages: 1000000 bytes with pages of 4096 allow 244 pages, or 999424
    // bytes, which the size check at the end accepts as less than one page short. The journal is
    // kept in memory so that no journal file appears beside the database.
    const int filled = exec(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; "
                                           "PRAGMA max_page_count = %1; CREATE TABLE filler (b)")
                                .arg(bytes / pageSize));
    // Large pieces first, then ever smaller ones, each until the page limit refuses it.
    for (const qint64 piece : {qint64(1024 * 1024), qint64(64 * 1024), pageSize - 100, pageSize / 4, qint64(16)})
        while (filled == SQLITE_OK &&
               exec(QStringLiteral("INSERT INTO filler VALUES (zeroblob(%1))").arg(piece)) == SQLITE_OK) {}
    sqlite3_close(db);
    QCOMPARE(filled, SQLITE_OK);
    QVERIFY2(QFileInfo(path).size() <= bytes && QFileInfo(path).size() >= bytes - pageSize,
             qPrintable(QString::number(QFileInfo(path).size())));
}

bool CommitAcrossDatabasesDies(const QString& main, const QString& attached, DyingIn dyingIn, int write,
                               const QString& sql) {
    // Must equal kCrashed in interrupted_commit.cpp.
    constexpr int kDiedAsPlanned = 3;  // the helper's status when it ended at that write
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(GAON_INTERRUPTED_COMMIT),
                  {main, attached, dyingIn == DyingIn::Main ? QStringLiteral("main") : QStringLiteral("attached"),
                   QString::number(write), sql});
    if (!program.waitForFinished(kHangLimitMs)) {
        program.kill();
        program.waitForFinished();
        qWarning("the program writing two databases did not end");
        return false;
    }
    // Status 0 means the commit finished before the chosen write was reached, and 1 an error.
    // Either way the databases are not in the half-committed state the test wants.
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != kDiedAsPlanned) {
        qWarning("the program writing two databases ended with %d before or without the chosen write",
                 program.exitCode());
        return false;
    }
    return true;
}

bool MakeFifo(const QString& path) {
    const QFileInfo info(path);
    // A link to a folder also counts as a folder here, so links are excluded; otherwise the
    // contents of the target would be deleted instead of the link. A dangling link does not
    // "exist", which is why the next branch asks for links separately.
    if (info.isDir() && !info.isSymLink()) {
        if (!QDir(path).removeRecursively()) return false;
    } else if ((info.exists() || info.isSymLink()) && !QFile::remove(path)) {
        return false;
    }
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

namespace {
// Created on first use, so resets can be registered during static initialisation, whatever the
// order of the source files.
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
    // The date comes after the registered resets, so none of them can override it, and the seams
    // are cleared last to drop whatever the resets themselves caused to be recorded.
    gaon::SetTodayForTests(today);
    seams.clear();
}

QString ReadAll(const QString& path) { return QString::fromUtf8(ReadBytes(path)); }

// A missing or unreadable file gives the same empty result as an empty one.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The canvas has a fixed size and a white ground, so pictures made with two fonts can be compared
// pixel by pixel.
QImage Written(const QFont& font, const QString& text) {
    QImage image(640, 90, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter | Qt::TextSingleLine, text);
    return image;
}

QFont AsMade(const QFont& font) {
    // Asks which family and style the system really matched, which may be a substitute for the one
    // requested, and names those directly in the new font.
    const QFontInfo found(font);
    QFont made(found.family());
    made.setStyleName(found.styleName());
    // A font sized in points reports a pixel size of -1, so only the unit it was made with is
    // carried over.
    if (font.pixelSize() > 0) made.setPixelSize(font.pixelSize());
    else made.setPointSizeF(font.pointSizeF());
    made.setStyleStrategy(font.styleStrategy());
    made.setItalic(font.italic());
    return made;
}

}  // namespace gaontest
