#pragma once
// The places where the program hands something to the user's desktop: message boxes, web
// and mail links, the print preview, printing and the end of the program. Each goes through one
// replaceable function so that tests answer them without a dialog ever blocking.
#include "message.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QMessageBox;
class QPainter;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace gaon {

// A message box with one OK button; returns when the user has answered it.
void MsgBox(const QString& prompt, MsgIcon icon, const QString& title);
void MsgBox(const Message& message);

// The box MsgBox shows, not yet shown. It is at least as wide as its title needs in the
// title bar the window manager draws over the program's windows, so the window frame shows
// the whole title, and no wider than the screen it opens on.
std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent);
// The width a window frame needs to show `title` whole in a title bar `titleBarHeight`
// pixels high (0: not known yet), the frame's icon and buttons beside it.
int TitleBarWidth(const QString& title, int titleBarHeight);

// Opens a web address or a "mailto:" link with the user's own programs.
bool OpenExternal(const QUrl& url);

// A document a print preview shows. `prepare` makes it for the printer's paper and margins
// before the preview opens; `paint` draws it on the printer whenever the preview or the print
// needs the pages (after a change of paper it makes it again first). Either answers false when
// the document cannot be had or drawn.
struct PrintDocument {
    std::function<bool(QPrinter*)> prepare;
    std::function<bool(QPrinter*)> paint;
};

// What became of a print preview.
enum class PreviewResult {
    Shown,    // the preview opened and drew every page it asked for
    Failed,   // the document could not be made, or drawn while the preview was open (the preview
              // then closed): the user saw no page or an incomplete one, and nothing was printed
    Dropped,  // the owner's window closed or went meanwhile, or the program is ending: the
              // preview did not open, or closed with it, and there is no one to tell
};

// Shows a print preview of the document, once it could be made, over the owner's window.
// Making the document waits on the browser engine while the program goes on, so the owner's
// window may close meanwhile, or go while the preview is open: the print goes with it.
PreviewResult RunPrintPreview(QWidget* owner, const PrintDocument& document);

// Prints one page at its best quality, as a document of its own: on the default printer, or,
// where the desktop has none, wherever the user chooses in the platform's print dialog
// (another printer, or a PDF file). `paint` draws the page with the printable area's upper
// left corner as origin, in device pixels of `dpi`. Cancelled: the user closed the dialog, or
// the owner's window is closing or went while the dialog was open.
enum class PrintResult { Printed, NoPrinter, Failed, Cancelled };
using PagePainter = std::function<void(QPainter& painter, int dpi)>;
PrintResult PrintPage(QWidget* owner, const QString& documentName, const PagePainter& paint);

// Sizes a print preview to be read at once: nearly the whole available area of the owner's
// screen, the page fitted to the width. RunPrintPreview does this before it shows the dialog.
void ArrangePrintPreview(QPrintPreviewDialog& dialog, QWidget* owner);

// Ends the program at once: no window's close handling runs.
void RequestProgramExit();

// Replacing the seams; an empty function restores the real behaviour.
using MessageSeam = std::function<void(const Message&)>;
using OpenExternalSeam = std::function<bool(const QUrl&)>;
// The preview dialog itself: gets the printer set up and the document prepared, and answers
// whether every paint it asked for succeeded.
using PrintPreviewSeam = std::function<bool(QWidget* owner, QPrinter* printer, const PrintDocument& document)>;
using ExitSeam = std::function<void()>;
// The two ways PrintPage reaches paper: the default printer (NoPrinter where there is none)
// and the print dialog (Cancelled when the user closes it).
using PrintSeam = std::function<PrintResult(QWidget* owner, const QString& documentName, const PagePainter& paint)>;
using PrintDialogSeam = PrintSeam;

void SetMessageSeam(MessageSeam seam);
void SetOpenExternalSeam(OpenExternalSeam seam);
void SetPrintPreviewSeam(PrintPreviewSeam seam);
void SetExitSeam(ExitSeam seam);
void SetPrintSeam(PrintSeam seam);
void SetPrintDialogSeam(PrintDialogSeam seam);

}  // namespace gaon
