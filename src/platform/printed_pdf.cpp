#include "printed_pdf.h"

#include <QPainter>
#include <QPrinter>
#include <QtMath>

#include <poppler-qt6.h>

namespace gaon {

std::optional<PrintedPage> PrintedPage::Read(const QByteArray& pdf, const QPageLayout& layout,
                                             const QPageRanges& ranges) {
    std::shared_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document || document->isLocked() || document->numPages() < 1) return std::nullopt;
    document->setRenderBackend(Poppler::Document::QPainterBackend);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    return PrintedPage(std::move(document), layout, ranges);
}

PrintedPage::PrintedPage(std::shared_ptr<Poppler::Document> document, const QPageLayout& layout,
                         const QPageRanges& ranges)
    : document_(std::move(document)), layout_(layout), ranges_(ranges) {}

bool PrintedPage::MadeFor(const QPageLayout& layout, const QPageRanges& ranges) const {
    return layout_.isEquivalentTo(layout) && ranges_ == ranges;
}

bool PrintedPage::Draw(QPrinter* printer) const {
    // The engine lays the page out inside the page layout's margins on the whole sheet; the
    // painter starts at the printable area's corner unless the printer prints the whole sheet.
    const QRectF sheet = printer->paperRect(QPrinter::DevicePixel);
    const QPointF corner = printer->pageRect(QPrinter::DevicePixel).topLeft() - sheet.topLeft();
    const qreal dpi = printer->resolution();
    QPainter painter;
    if (!painter.begin(printer)) return false;
    bool drawn = true;
    for (int i = 0; drawn && i < document_->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document_->page(i);
        const QSizeF size = page ? page->pageSizeF() * (dpi / 72.0) : QSizeF();
        drawn = !size.isEmpty() && (i == 0 || printer->newPage());
        if (!drawn) break;
        // The document's sheet is the printer's; should they differ, it is fitted to it. The
        // renderer sets the painter's transformation itself, so the fit is its resolution
        // and the corner the part of the page it draws from.
        const qreal scale = qMin(sheet.width() / size.width(), sheet.height() / size.height());
        drawn = page->renderToPainter(&painter, dpi * scale, dpi * scale, qRound(corner.x()), qRound(corner.y()),
                                      qCeil(sheet.width()), qCeil(sheet.height()));
    }
    return painter.end() && drawn;
}

}  // namespace gaon
