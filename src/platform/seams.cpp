#include "seams.h"

#include "forms.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QScreen>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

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

// The height of the title bars the window manager draws over the program's windows (the
// one over `near` first), 0 while none is known.
int TitleBarHeight(const QWidget* near) {
    const auto barOf = [](const QWidget* w) {
        const QWindow* handle = w ? w->window()->windowHandle() : nullptr;
        return handle && handle->isVisible() ? handle->frameMargins().top() : 0;
    };
    if (const int bar = barOf(near)) return bar;
    int bar = 0;
    for (const QWidget* w : QApplication::topLevelWidgets()) bar = qMax(bar, barOf(w));
    return bar;
}

}  // namespace

int TitleBarWidth(const QString& title, int titleBarHeight) {
    // The title in the desktop's title bar font, taken no smaller than 11 points and bold,
    // since window managers commonly draw titles so.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    if (font.pointSizeF() > 0 && font.pointSizeF() < 11) font.setPointSizeF(11);
    font.setBold(true);
    // A window manager sizes its letters by its own settings, which may count more dots to the
    // inch than ours: its bar, not half again as high as its letters, tells how large they
    // are. Its buttons are about as wide as the bar is high, and a title centred on the whole
    // bar needs the room of the three buttons on either side.
    const int letters = qRound(titleBarHeight * 0.7);
    if (letters > QFontInfo(font).pixelSize()) font.setPixelSize(letters);
    // It writes in its own face, most likely the desktop's plain sans one, whose Latin letters
    // run wider than ours: whichever face is wider counts.
    QFont plain = font;
    plain.setFamilies({QStringLiteral("Sans")});
    const int text = qMax(QFontMetrics(font).horizontalAdvance(title), QFontMetrics(plain).horizontalAdvance(title));
    constexpr int kFrameRoom = 140;
    return text + qMax(kFrameRoom, 7 * titleBarHeight);
}

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(ToQt(message.icon), message.title, message.prompt, QMessageBox::Ok, parent);
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The box sizes itself to its prompt when shown; an empty row of the title's width beneath
    // the prompt keeps it from being narrower. The row stays within the screen, less room for
    // the frame's edges.
    constexpr int kFrameEdges = 16;
    int width = TitleBarWidth(message.title, TitleBarHeight(parent));
    if (screen) width = qMin(width, screen->availableGeometry().width() - kFrameEdges);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QMargins margins = grid->contentsMargins();
        grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

void MsgBox(const QString& prompt, MsgIcon icon, const QString& title) {
    if (MessageHook()) {
        MessageHook()(Message{prompt, title, icon});
        return;
    }
    // A window that is closing goes once its closing animation ends, and would take the box.
    QWidget* owner = QApplication::activeWindow();
    if (owner && Forms::IsClosing(owner)) owner = nullptr;
    std::unique_ptr<QMessageBox> box = MakeMessageBox(Message{prompt, title, icon}, owner);
    const QPointer<QMessageBox> shown(box.get());
    box->exec();
    // Its owner may still have gone while it was open, and taken the box with it.
    if (!shown) (void)box.release();
}

void MsgBox(const Message& message) { MsgBox(message.prompt, message.icon, message.title); }

bool OpenExternal(const QUrl& url) {
    if (OpenHook()) return OpenHook()(url);
    return QDesktopServices::openUrl(url);
}

PreviewResult RunPrintPreview(QWidget* owner, const PrintDocument& document) {
    const QPointer<QWidget> window(owner);
    const auto gone = [&window, owner] { return owner && (!window || Forms::IsClosing(window)); };
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(300);
    // The browser lays its pages out inside the page layout's margins and paints them from the
    // paper's corner; painting from the printable area's corner instead would push the right
    // edge of every page off the paper.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    // A preview of no page tells the user nothing: the document is made before it opens.
    const bool prepared = document.prepare(&printer);
    if (gone()) return PreviewResult::Dropped;
    if (!prepared) return PreviewResult::Failed;
    if (PrintHook()) {
        const bool drawn = PrintHook()(window, &printer, document);
        if (gone()) return PreviewResult::Dropped;
        return drawn ? PreviewResult::Shown : PreviewResult::Failed;
    }
    // The preview is no child of the owner's window: a window that went while the preview made
    // its pages again (after a change of paper) would take the preview from under its own paint.
    // It stays over that window, and closes once the window goes.
    const auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, nullptr);
    dialog->setWindowTitle(QStringLiteral("인쇄 미리보기"));
    if (QWindow* over = window ? window->window()->windowHandle() : nullptr) {
        dialog->winId();
        dialog->windowHandle()->setTransientParent(over);
    }
    const auto close = [dialog = dialog.get()] {
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    };
    if (window) QObject::connect(window, &QObject::destroyed, dialog.get(), close);
    bool failed = false;
    QObject::connect(dialog.get(), &QPrintPreviewDialog::paintRequested, dialog.get(), [&](QPrinter* p) {
        if (failed || gone()) {
            close();
            return;
        }
        if (document.paint(p)) return;
        // Blank or partial pages would pass for the page: the preview closes instead, after the
        // paint it is in.
        failed = true;
        close();
    });
    ArrangePrintPreview(*dialog, window);
    dialog->exec();
    if (gone()) return PreviewResult::Dropped;
    return failed ? PreviewResult::Failed : PreviewResult::Shown;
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
    // The dialog is the owner's child: a window that goes while it is open takes it along.
    std::unique_ptr<QPrintDialog> dialog = std::make_unique<QPrintDialog>(&printer, owner);
    const QPointer<QPrintDialog> open(dialog.get());
    dialog->setWindowTitle(QStringLiteral("인쇄"));
    const int answer = dialog->exec();
    if (!open) {
        (void)dialog.release();
        return PrintResult::Cancelled;
    }
    if (answer != QDialog::Accepted) return PrintResult::Cancelled;
    return PaintPage(printer, paint);
}

}  // namespace

PrintResult PrintPage(QWidget* owner, const QString& documentName, const PagePainter& paint) {
    // A window on its way out starts no print the user would have to answer for it.
    if (owner && Forms::IsClosing(owner)) return PrintResult::Cancelled;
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
