#pragma once
// Shared test fixtures: a private copy of the sample data folder, and recorders that stand in
// for message boxes, links, the print preview and the end of the program.
#include "platform/seams.h"

#include <QDate>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

namespace gaontest {

// Copies the generated sample data folder into a new temporary folder and makes it the
// program folder. The copy is removed when the object goes.
class SampleFolder {
public:
    SampleFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const;
    bool ok() const { return ok_; }

private:
    QTemporaryDir dir_;
    bool ok_ = false;
};

// Replaces every seam with a recorder while it lives.
class Seams {
public:
    Seams();
    ~Seams();
    void clear();
    // Puts every recorder in place again, after a test has replaced one with the real thing.
    void install();

    QList<gaon::Message> messages;
    QList<QUrl> opened;
    int printPreviews = 0;
    int exits = 0;
    // The print preview paints its pages once into this PDF file, or does what `preview` does
    // with the printer it is given, set to write that file (a change of paper, say), and answers
    // what it answers.
    QString previewPdf;
    std::function<bool(QPrinter*, const gaon::PrintDocument&)> preview;
    bool openResult = true;
    // Each printed document as a white page of the printable area at kPrintDpi; with any
    // other printResult nothing is painted and that result is answered. The print dialog
    // (printDialogs: how often it opened) answers printDialogResult the same way.
    static constexpr int kPrintDpi = 100;
    QList<QImage> printedPages;
    QStringList printedDocuments;
    gaon::PrintResult printResult = gaon::PrintResult::Printed;
    int printDialogs = 0;
    gaon::PrintResult printDialogResult = gaon::PrintResult::Printed;

private:
    gaon::PrintResult PrintOnPage(const QString& documentName, const gaon::PagePainter& paint);

    QTemporaryDir pdfDir_;
};

// A small tmpfs mounted over a folder, its files carried over, for tests of a full disk.
// Mounting needs the right to mount; ok() is false where the machine does not allow it.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder, int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return mounted_ && copied_; }
    // Takes every free byte of the disk.
    void Fill();

private:
    QString folder_;
    bool mounted_ = false;
    bool copied_ = true;
};

// A disk over a folder (an empty one: every folder) with only this many bytes of room for the
// program's writes while it lives (the platform's write seam): the full-disk paths on every
// machine, without mounting anything.
class DiskRoom {
public:
    explicit DiskRoom(qint64 bytes, const QString& folder = {});
    ~DiskRoom();
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;
};

// How long a hang guard or a wait gives work that ends by itself before taking it for a hang.
// It judges no speed: the room is for a sanitizer build on a slow machine busy with other
// work, and only a hang ever reaches it. How quick the program is belongs in bench/.
inline constexpr int kHangLimitMs = 60000;

// The limit of a hang guard over a stretch of a test that waits more than once for work that
// ends by itself, each wait within kHangLimitMs: a load of a page or a question to it, a QTRY,
// a signal spy's wait, a print of the program's that waits for its page; a QTRY whose
// condition waits itself counts twice. The guard gives every wait all its time, and one more
// for the work between them. A guard over the program's work with no wait in it (a read that
// could block for ever) is itself that one wait: kHangLimitMs.
constexpr int HangLimitOver(int waits) { return (waits + 1) * kHangLimitMs; }

// Ends the test process with a failure when it lives longer than the time limit: a reader
// that waits for ever (on a named pipe) fails its suite instead of blocking it.
class HangGuard {
public:
    HangGuard(int milliseconds, const char* what);
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// Puts a named pipe without a writer in the place of the file at path (removing the file):
// opening it to read, or reading it, would wait for ever.
bool MakeFifo(const QString& path);

// Runs statements on a database file as any other program could: with the library's own
// defaults, none of the program's limits, settings or time budget. A failure fails the test.
void SqlOfAnotherProgram(const QString& path, const QString& sql);
// The first column of the first row a query gives, read the same way; "<failed>" when it fails.
QString ValueOfAnotherProgram(const QString& path, const QString& sql);
// Fills a database, the same way, with a table of its own until the file is `bytes` long,
// or at most one page short of it: the next write that needs two pages more has no room.
void FillAsAnotherProgram(const QString& path, qint64 bytes);

// Another program that attaches the database `attached` to `main`, writes both in one
// transaction by `sql`, and dies in the middle of the commit, after the library has written
// the transaction's super-journal: at the `write`th write to the database file `dyingIn` (main
// or attached) from then on. True when it died there; a failure says why not.
enum class DyingIn { Main, Attached };
bool CommitAcrossDatabasesDies(const QString& main, const QString& attached, DyingIn dyingIn, int write,
                               const QString& sql);

// The state every window suite starts each case from. A suite's test class derives from it
// (after QObject) and calls ResetWindowState() in its init(): no window open, the shared
// reading variables as at program start, no recorded message, link or preview, today's date
// as the suite fixed it in `today` (the clock when not fixed), and every state an area has
// added with AddStateReset. The sample folder and the seam recorders live as long as the
// suite.
class WindowSuite {
public:
    void ResetWindowState();

    SampleFolder folder;
    Seams seams;
    QDate today;
};

// Adds an area's shared state (name state, tarot state, ...) to every reset. Call it once
// per suite, in initTestCase; adding the same function again does nothing.
void AddStateReset(void (*reset)());

QString ReadAll(const QString& path);
QByteArray ReadBytes(const QString& path);
// The picture as a file of the format ("PNG", "JPEG", "BMP", ...) would hold it.
QByteArray Encoded(const QImage& image, const char* format);

// One line of text in the font, black on white.
QImage Written(const QFont& font, const QString& text);
// The face and style the font system finds for `font`, picked by the style's name with no
// weight asked: drawn as the face's maker drew it, never thickened by the font system.
QFont AsMade(const QFont& font);

}  // namespace gaontest
