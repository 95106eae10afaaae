#pragma once
// The browser engine's PDF document of a page, drawn on a printer as the engine drew it: every
// page of the document as it laid it out, text and lines as outlines at the printer's own
// resolution, pictures and colours as they are in the document, and no mark of the program's.
// The parts the outlines cannot draw as they are (see-through ones: an element's opacity, a
// gradient to transparent, a soft shadow) print as a picture of the document, at the printer's
// resolution up to 300 dpi, in their place.
#include <QByteArray>
#include <QPageLayout>
#include <QPageRanges>

#include <memory>
#include <optional>

class QPrinter;

namespace Poppler {
class Document;
}

namespace gaon {

class PrintedPage {
public:
    // Nothing when the document cannot be read or has no page.
    static std::optional<PrintedPage> Read(const QByteArray& pdf, const QPageLayout& layout, const QPageRanges& ranges);

    // Whether the document was made for this paper, these margins and these pages.
    bool MadeFor(const QPageLayout& layout, const QPageRanges& ranges) const;

    // Draws every page of the document on the printer; false when one could not be drawn.
    // Each page is drawn twice more, at a lower resolution, to find the parts that differ.
    bool Draw(QPrinter* printer) const;

private:
    PrintedPage(std::shared_ptr<Poppler::Document> document, const QPageLayout& layout, const QPageRanges& ranges);

    std::shared_ptr<Poppler::Document> document_;
    QPageLayout layout_;
    QPageRanges ranges_;
};

}  // namespace gaon
