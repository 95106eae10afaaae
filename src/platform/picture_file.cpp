/*
 * Accepts a picture only after two tests: its bytes end as their signature demands, then Qt
 * decodes them. Loading from a file adds a bounded read before these, and a failure in either step
 * comes back as a ReadError.
 */
#include "picture_file.h"

#include <QBuffer>
#include <QImageReader>

namespace gaon {
namespace {

// Little-endian: the bytes 01 02 give 0x0201. Callers check the length first.
quint16 Le16(const QByteArray& b, qsizetype at) { return quint16(quint8(b[at])) | quint16(quint8(b[at + 1]) << 8); }

quint32 Le32(const QByteArray& b, qsizetype at) { return quint32(Le16(b, at)) | quint32(Le16(b, at + 2)) << 16; }

// An icon or a cursor: a directory of images, each of which must lie inside the file.
bool IconEndsWhole(const QByteArray& b) {
    const qsizetype count = Le16(b, 4);
    // The directory takes 6 bytes and 16 for each image, so with two images no picture data may
    // start before byte 38.
    if (count == 0 || b.size() < 6 + 16 * count) return false;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const quint64 size = Le32(b, entry + 8);
        const quint64 offset = Le32(b, entry + 12);
        // Summed in 64 bits, so two large 32-bit fields cannot wrap round to a small end.
        if (size == 0 || offset < quint64(6 + 16 * count) || offset + size > quint64(b.size())) return false;
    }
    return true;
}

// Whether the bytes end where their format says a picture ends.
bool EndsWhole(const QByteArray& b) {
    if (b.startsWith("\xFF\xD8\xFF")) return b.endsWith("\xFF\xD9");
    // The length is given because the trailer starts with zero bytes, which would end a plain
    // literal.
    if (b.startsWith("\x89PNG\r\n\x1A\n")) return b.endsWith(QByteArray("\0\0\0\0IEND\xAE\x42\x60\x82", 12));
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return b.endsWith('\x3B');
    // A bitmap has no end mark; its header states the file's size, which must match exactly.
    if (b.startsWith("BM") && b.size() >= 6) return Le32(b, 2) == quint32(b.size());
    if (b.size() >= 6 && Le16(b, 0) == 0 && (Le16(b, 2) == 1 || Le16(b, 2) == 2)) return IconEndsWhole(b);
    return false;
}

}  // namespace

ReadResult<QImage> DecodeWholePicture(const QByteArray& bytes, const QString& path) {
    const ReadError damaged{ReadFault::Damaged, path, 0, {}};
    if (!EndsWhole(bytes)) return damaged;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Icons and cursors carry no signature the reader would look for.
    if (bytes.size() >= 6 && Le16(bytes, 0) == 0) reader.setFormat(Le16(bytes, 2) == 2 ? "cur" : "ico");
    QImage image;
    if (!reader.read(&image) || image.isNull()) return damaged;
    return image;
}

bool IsWholePicture(const QByteArray& bytes) { return DecodeWholePicture(bytes).ok(); }

ReadResult<QImage> LoadWholePicture(const QString& path, qint64 maxBytes) {
    const ReadResult<QByteArray> bytes = ReadFileBytes(path, maxBytes);
    if (!bytes) return bytes.error();
    return DecodeWholePicture(*bytes, path);
}

}  // namespace gaon
