#include "printed_pdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QRegion>
#include <QtMath>

#include <poppler-qt6.h>

#include <algorithm>
#include <array>
#include <vector>

namespace gaon {

namespace {

// Poppler's QPainter renderer draws text and lines as outlines, but not everything the engine
// writes as it is: it has no soft masks (a gradient to transparent, a blurred shadow and an
// element's opacity come out solid, or not at all), and some gradients (a repeating or a conic
// one) come out wrong. It also draws a transparency group by replaying a QPicture, which scales
// itself by the device's resolution over the screen's: straight on a printer, every see-through
// part of a page would come out three times too large and away from its place. The page is
// therefore recorded into a picture of its own in the printer's pixels and replayed at the
// printer's scale, which puts every part in its place; where that picture, once printed, still
// differs from the document as Poppler's raster renderer draws it, the raster is printed over
// it, cut to the differing tiles. A page without such parts prints as outlines only.

// What prints and the document are compared at this resolution (of the page), both blurred
// first: the two renderers meet the pixels differently at the edges of glyphs and lines, by a
// fraction of a pixel that the blur evens out; a solid shadow or a faded part that prints
// opaque differs over millimetres and stays. Measured on the program's pages, text differs by at
// most 14 levels after the blur, and mostly by less than 6; a see-through part printed wrongly
// differs by 40 and more. A tile that differs by more than kApart is printed from the raster,
// and so is every tile next to a printed one that differs by more than kAlsoApart: a part that
// fades out (a gradient to transparent, a shadow's edge) is printed from the raster until it is
// within a few levels of the outlines, so no step shows where the two meet.
constexpr double kCompareDpi = 150;
constexpr int kCell = 2;        // pixels each way at kCompareDpi that are compared as one cell
constexpr int kBlurRadius = 3;  // cells (1 mm), the box applied twice
constexpr int kTile = 6;        // cells (2 mm)
constexpr float kApart = 24;    // colour levels of 255, the largest of red, green and blue
constexpr float kAlsoApart = 6;
// The raster is printed at the printer's resolution, and no finer than this: it holds only
// shadows, gradients and faded parts, and a page's raster at 600 dpi would take 140 MB.
constexpr double kMostRasterDpi = 300;
// QPdfWriter's resolution when the outlines are printed for the comparison: fine enough that
// it rounds nothing the printer would not.
constexpr int kWriterDpi = 1200;

// The page as Poppler's QPainter renderer draws it, in pixels at `dpi`.
std::optional<QPicture> Outlines(Poppler::Document& document, Poppler::Page& page, double dpi) {
    document.setRenderBackend(Poppler::Document::QPainterBackend);
    QPicture picture;
    QPainter painter;
    if (!painter.begin(&picture)) return std::nullopt;
    const bool drawn = page.renderToPainter(&painter, dpi, dpi);
    if (!painter.end() || !drawn) return std::nullopt;
    return picture;
}

// Replays a picture in the painter's own units, undoing the picture's scaling by the device's
// resolution.
void Replay(QPainter& painter, const QPicture& picture) {
    painter.save();
    painter.scale(qreal(picture.logicalDpiX()) / painter.device()->logicalDpiX(),
                  qreal(picture.logicalDpiY()) / painter.device()->logicalDpiY());
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

// The page as Poppler's raster renderer draws it at `dpi`; a null image when it cannot.
QImage Raster(Poppler::Document& document, Poppler::Page& page, double dpi) {
    document.setRenderBackend(Poppler::Document::SplashBackend);
    return page.renderToImage(dpi, dpi).convertToFormat(QImage::Format_RGB32);
}

// The outlines (made at `dpi`) as they come out of a printer, which writes PDF (the preview's
// file, a PDF file, and CUPS on Linux): its paint engine leaves out some of what QPainter draws
// on screen, such as the blend modes. Read back with the raster renderer at kCompareDpi.
QImage OutlinesAsPrinted(const QPicture& outlines, double dpi, QSizeF points) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(kWriterDpi);
        QPainter painter;
        if (!painter.begin(&writer)) return {};
        painter.scale(kWriterDpi / dpi, kWriterDpi / dpi);
        Replay(painter, outlines);
        if (!painter.end()) return {};
    }
    const std::unique_ptr<Poppler::Document> printed = Poppler::Document::loadFromData(file.data());
    const std::unique_ptr<Poppler::Page> page = printed ? printed->page(0) : nullptr;
    if (!page) return {};
    printed->setRenderHint(Poppler::Document::Antialiasing);
    printed->setRenderHint(Poppler::Document::TextAntialiasing);
    return page->renderToImage(kCompareDpi, kCompareDpi).convertToFormat(QImage::Format_RGB32);
}

// Blurs one channel of the cells in place: a box `kBlurRadius` cells each side, along the rows
// and then along the columns, twice over. Cells beyond the edges count as no difference.
void Blur(std::vector<float>& channel, int width, int height) {
    constexpr float kBox = 2 * kBlurRadius + 1;
    std::vector<float> line(width);
    std::vector<float> source;
    std::vector<double> sums(width);
    for (int twice = 0; twice < 2; ++twice) {
        for (int y = 0; y < height; ++y) {
            float* row = &channel[size_t(y) * width];
            std::copy(row, row + width, line.begin());
            double sum = 0;
            for (int x = 0; x < kBlurRadius && x < width; ++x) sum += line[x];
            for (int x = 0; x < width; ++x) {
                if (x + kBlurRadius < width) sum += line[x + kBlurRadius];
                if (x - kBlurRadius > 0) sum -= line[x - kBlurRadius - 1];
                row[x] = float(sum / kBox);
            }
        }
        source = channel;
        std::fill(sums.begin(), sums.end(), 0.0);
        const auto add = [&](int y, double sign) {
            const float* row = &source[size_t(y) * width];
            for (int x = 0; x < width; ++x) sums[x] += sign * row[x];
        };
        for (int y = 0; y < kBlurRadius && y < height; ++y) add(y, 1);
        for (int y = 0; y < height; ++y) {
            if (y + kBlurRadius < height) add(y + kBlurRadius, 1);
            if (y - kBlurRadius > 0) add(y - kBlurRadius - 1, -1);
            float* row = &channel[size_t(y) * width];
            for (int x = 0; x < width; ++x) row[x] = float(sums[x] / kBox);
        }
    }
}

// Where the printed outlines and the document differ: whole tiles, in cells.
QRegion Differing(const QImage& printed, const QImage& document) {
    const QSize size = printed.size().boundedTo(document.size());
    const int width = (size.width() + kCell - 1) / kCell;
    const int height = (size.height() + kCell - 1) / kCell;
    // Each cell holds the pixels' average difference, in red, green and blue.
    std::array<std::vector<float>, 3> apart;
    for (auto& channel : apart) channel.assign(size_t(width) * height, 0.f);
    constexpr float kPerPixel = 1.f / (kCell * kCell);
    for (int y = 0; y < size.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(printed.constScanLine(y));
        const auto* d = reinterpret_cast<const QRgb*>(document.constScanLine(y));
        const size_t row = size_t(y / kCell) * width;
        for (int x = 0; x < size.width(); ++x) {
            const size_t i = row + x / kCell;
            apart[0][i] += float(qRed(d[x]) - qRed(p[x])) * kPerPixel;
            apart[1][i] += float(qGreen(d[x]) - qGreen(p[x])) * kPerPixel;
            apart[2][i] += float(qBlue(d[x]) - qBlue(p[x])) * kPerPixel;
        }
    }
    for (auto& channel : apart) Blur(channel, width, height);
    // How far each tile is from the document at its farthest.
    const int columns = (width + kTile - 1) / kTile;
    const int rows = (height + kTile - 1) / kTile;
    std::vector<float> farthest(size_t(columns) * rows, 0.f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const auto& channel : apart) {
                float& tile = farthest[size_t(y / kTile) * columns + x / kTile];
                tile = qMax(tile, qAbs(channel[size_t(y) * width + x]));
            }
    // The tiles that differ, and then their neighbours that differ a little, as far as they go.
    std::vector<bool> fromRaster(farthest.size(), false);
    std::vector<int> next;
    for (size_t i = 0; i < farthest.size(); ++i) {
        if (farthest[i] > kApart) {
            fromRaster[i] = true;
            next.push_back(int(i));
        }
    }
    while (!next.empty()) {
        const int tile = next.back();
        next.pop_back();
        const int row = tile / columns;
        const int column = tile % columns;
        for (int r = qMax(0, row - 1); r <= qMin(rows - 1, row + 1); ++r) {
            for (int c = qMax(0, column - 1); c <= qMin(columns - 1, column + 1); ++c) {
                const size_t i = size_t(r) * columns + c;
                if (fromRaster[i] || farthest[i] <= kAlsoApart) continue;
                fromRaster[i] = true;
                next.push_back(int(i));
            }
        }
    }
    // Added a run of a row at a time, which the region joins with the same run above it.
    QRegion differing;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            const int start = c;
            while (c < columns && fromRaster[size_t(r) * columns + c]) ++c;
            if (c > start) differing += QRect(start * kTile, r * kTile, (c - start) * kTile, kTile);
            c = std::max(c, start + 1);
        }
    }
    return differing;
}

// Draws a page of the document with the painter, in pixels at `pageDpi` (the printer's
// resolution `printerDpi`, fitted); false when it could not be drawn.
bool DrawPage(QPainter& painter, Poppler::Document& document, Poppler::Page& page, qreal pageDpi,
              qreal printerDpi) {
    const std::optional<QPicture> outlines = Outlines(document, page, pageDpi);
    if (!outlines) return false;
    Replay(painter, *outlines);
    const QImage asRendered = Raster(document, page, kCompareDpi);
    const QImage asPrinted = OutlinesAsPrinted(*outlines, pageDpi, page.pageSizeF());
    if (asRendered.isNull() || asPrinted.isNull()) return false;
    const QRegion differing = Differing(asPrinted, asRendered);
    if (differing.isEmpty()) return true;
    // The whole page, cut afterwards: asked for a part of a page, the raster renderer draws
    // repeated pictures and blend modes differently.
    const qreal rasterDpi = pageDpi * qMin(1.0, kMostRasterDpi / printerDpi);
    const QImage raster = Raster(document, page, rasterDpi);
    if (raster.isNull()) return false;
    // The differing tiles in as few pieces as they make up, each to whole pixels of the raster;
    // neighbouring pieces share their edges, so no seam shows between them.
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal toRaster = rasterDpi / kCompareDpi * kCell;
    const qreal toPrinter = pageDpi / rasterDpi;
    for (const QRect& piece : differing) {
        const QRect source = QRect(QPoint(qRound(piece.left() * toRaster), qRound(piece.top() * toRaster)),
                                   QPoint(qRound((piece.right() + 1) * toRaster) - 1,
                                          qRound((piece.bottom() + 1) * toRaster) - 1)) &
                             raster.rect();
        if (source.isEmpty()) continue;
        painter.drawImage(QRectF(source.left() * toPrinter, source.top() * toPrinter, source.width() * toPrinter,
                                 source.height() * toPrinter),
                          raster, source);
    }
    painter.restore();
    return true;
}

}  // namespace

std::optional<PrintedPage> PrintedPage::Read(const QByteArray& pdf, const QPageLayout& layout,
                                             const QPageRanges& ranges) {
    std::shared_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    if (!document || document->isLocked() || document->numPages() < 1) return std::nullopt;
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
    painter.translate(-corner);
    bool drawn = true;
    for (int i = 0; drawn && i < document_->numPages(); ++i) {
        const std::unique_ptr<Poppler::Page> page = document_->page(i);
        const QSizeF size = page ? page->pageSizeF() * (dpi / 72.0) : QSizeF();
        drawn = !size.isEmpty() && (i == 0 || printer->newPage());
        if (!drawn) break;
        // The document's sheet is the printer's; should they differ, it is fitted to it.
        const qreal scale = qMin(sheet.width() / size.width(), sheet.height() / size.height());
        drawn = DrawPage(painter, *document_, *page, dpi * scale, dpi);
    }
    return painter.end() && drawn;
}

}  // namespace gaon
