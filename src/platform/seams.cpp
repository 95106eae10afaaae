#include "seams.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace gaon {
namespace {
MessageSeam& MessageHook() { static MessageSeam s; return s; }
OpenExternalSeam& OpenHook() { static OpenExternalSeam s; return s; }
PrintPreviewSeam& PrintHook() { static PrintPreviewSeam s; return s; }
ExitSeam& ExitHook() { static ExitSeam s; return s; }
PrintSeam& PagePrintHook() { static PrintSeam s; return s; }
PrintDialogSeam& PrintDialogHook() { static PrintDialogSeam s; return s; }

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void MsgBox(const QString& prompt, MsgIcon icon, const QString& title) {
    if (MessageHook()) {
        MessageHook()(Message{prompt, title, icon});
        return;
    }
    QMessageBox box(ToQt(icon), title, prompt, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void MsgBox(const Message& message) { MsgBox(message.prompt, message.icon, message.title); }

bool OpenExternal(const QUrl& url) {
    if (OpenHook()) return OpenHook()(url);
    return QDesktopServices::openUrl(url);
}

void RunPrintPreview(QWidget* owner, const std::function<void(QPrinter*)>& paint) {
    if (PrintHook()) {
        PrintHook()(owner, paint);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    // The browser lays its pages out inside the page layout's margins and paints them from the
    // paper's corner; painting from the printable area's corner instead would push the right
    // edge of every page off the paper.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("인쇄 미리보기"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) { paint(p); });
    ArrangePrintPreview(dialog, owner);
    dialog.exec();
}

namespace {

PrintResult PaintPage(QPrinter& printer, const PagePainter& paint) {
    QPainter painter;
    if (!painter.begin(&printer)) return PrintResult::Failed;
    paint(painter, printer.resolution());
    if (!painter.end() || printer.printerState() == QPrinter::Error) return PrintResult::Failed;
    return PrintResult::Printed;
}

PrintResult PrintOnDefaultPrinter(QWidget* owner, const QString& documentName, const PagePainter& paint) {
    if (PagePrintHook()) return PagePrintHook()(owner, documentName, paint);
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return PrintResult::NoPrinter;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid()) return PrintResult::NoPrinter;
    printer.setDocName(documentName);
    return PaintPage(printer, paint);
}

PrintResult PrintThroughDialog(QWidget* owner, const QString& documentName, const PagePainter& paint) {
    if (PrintDialogHook()) return PrintDialogHook()(owner, documentName, paint);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Without a printer the dialog offers only its PDF file; name one where the user finds it.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    printer.setOutputFileName(QDir(folder).filePath(documentName + QStringLiteral(".pdf")));
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(QStringLiteral("인쇄"));
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
    return PaintPage(printer, paint);
}

}  // namespace

PrintResult PrintPage(QWidget* owner, const QString& documentName, const PagePainter& paint) {
    const PrintResult result = PrintOnDefaultPrinter(owner, documentName, paint);
    if (result != PrintResult::NoPrinter) return result;
    return PrintThroughDialog(owner, documentName, paint);
}

void ArrangePrintPreview(QPrintPreviewDialog& dialog, QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The dialog's own default size shows a whole page at well under half its size; the text
    // is then too small to read. Leave room for the frame, which is not known before mapping.
    const QRect area = screen->availableGeometry();
    const QSize size(area.width() - 16, area.height() - 48);
    dialog.resize(size);
    dialog.move(area.left() + (area.width() - size.width()) / 2, area.top());
    // Through the dialog's own action, so its tool bar shows the mode in use.
    if (auto* fitWidth = dialog.findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
}

void RequestProgramExit() {
    if (ExitHook()) {
        ExitHook()();
        return;
    }
    QCoreApplication::exit(0);
}

void SetMessageSeam(MessageSeam seam) { MessageHook() = std::move(seam); }
void SetOpenExternalSeam(OpenExternalSeam seam) { OpenHook() = std::move(seam); }
void SetPrintPreviewSeam(PrintPreviewSeam seam) { PrintHook() = std::move(seam); }
void SetExitSeam(ExitSeam seam) { ExitHook() = std::move(seam); }
void SetPrintSeam(PrintSeam seam) { PagePrintHook() = std::move(seam); }
void SetPrintDialogSeam(PrintDialogSeam seam) { PrintDialogHook() = std::move(seam); }

}  // namespace gaon
