/*
 * Turns images into the bytes of two binary formats, built in memory and returned whole. For a
 * GIF, pixels are counted in a 15-bit colour histogram, median cut derives a palette from it, each
 * pixel becomes a palette index, and the indexes are LZW-coded through a bit packer that appends
 * to the same output buffer. The cursor needs no palette: it stores raw 32-bit pixels followed by
 * a one-bit mask. Header fields of both go low byte first through the same two helpers.
 */
#include "image_files.h"

#include <QtEndian>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

void Put16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void Put32(QByteArray& out, quint32 v) {
    Put16(out, quint16(v & 0xffff));
    Put16(out, quint16(v >> 16));
}

// Packs variable-width codes least significant bit first into 255-byte sub-blocks.
class CodeWriter {
public:
    // Keeps a reference to the caller's buffer, so nothing else may be appended there between the
    // first Write and Finish.
    explicit CodeWriter(QByteArray& out) : out_(out) {}
    void Write(int code, int size) {
        // At most 7 bits are left over from the last call, so a 12-bit code still fits. Codes 4, 6
        // and 1 of 3 bits each give 4 + 48 + 64 = 116 as the first byte, with one bit kept back.
        bits_ |= quint32(code) << count_;
        count_ += size;
        while (count_ >= 8) {
            Byte(char(bits_ & 0xff));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        if (count_ > 0) Byte(char(bits_ & 0xff));
        Flush();
        out_.append('\0');
    }

private:
    void Byte(char b) {
        block_.append(b);
        if (block_.size() == 255) Flush();
    }
    void Flush() {
        // A block of length zero ends the image data, so an empty one must not be written here;
        // Finish appends that terminator itself.
        if (block_.isEmpty()) return;
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }
    QByteArray& out_;
    QByteArray block_;
    quint32 bits_ = 0;
    int count_ = 0;
};

// A palette of at most 256 colours by median cut over a 15-bit histogram, so gradients keep
// smooth steps instead of the bands of a fixed colour cube.
struct Box {
    std::vector<quint16> colors;  // 15-bit colours with their counts in `counts`
    quint64 weight = 0;
};

// Channel 0 is red in bits 10 to 14, 1 is green and 2 is blue, each from 0 to 31.
int Channel(quint16 c, int ch) { return (c >> (10 - 5 * ch)) & 31; }

QList<QRgb> MedianCut(const std::vector<quint32>& histogram) {
    std::vector<Box> boxes(1);
    for (quint16 c = 0; c < 32768; ++c)
        if (histogram[c]) {
            boxes[0].colors.push_back(c);
            boxes[0].weight += histogram[c];
        }
    while (boxes.size() < 256) {
        int best = -1, bestRange = 0, bestChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].colors.size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 31, hi = 0;
                for (quint16 c : boxes[i].colors) {
                    lo = std::min(lo, Channel(c, ch));
                    hi = std::max(hi, Channel(c, ch));
                }
                // The widest channel range of all boxes decides the next split, whatever the pixel
                // counts; on a tie the earlier box and channel stay.
                if (hi - lo > bestRange) {
                    bestRange = hi - lo;
                    best = i;
                    bestChannel = ch;
                }
            }
        }
        // Every box is down to one colour, so an image with fewer than 256 distinct 15-bit colours
        // gets a smaller palette.
        if (best < 0) break;
        Box& box = boxes[best];
        std::sort(box.colors.begin(), box.colors.end(),
                  [&](quint16 a, quint16 b) { return Channel(a, bestChannel) < Channel(b, bestChannel); });
        quint64 half = 0, acc = 0;
        for (quint16 c : box.colors) half += histogram[c];
        half /= 2;
        size_t cut = 0;
        while (cut < box.colors.size() - 1 && acc + histogram[box.colors[cut]] <= half) acc += histogram[box.colors[cut++]];
        // Both halves must keep a colour. With counts 6, 1, 1 the half is 4 and the first colour
        // alone exceeds it, so the cut moves from 0 to 1; the loop's own bound leaves the last
        // colour for the other side.
        if (cut == 0) cut = 1;
        Box other;
        other.colors.assign(box.colors.begin() + cut, box.colors.end());
        box.colors.resize(cut);
        // May reallocate the vector and leave `box` dangling, so the box is shortened before this.
        boxes.push_back(std::move(other));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        quint64 r = 0, g = 0, b = 0, n = 0;
        for (quint16 c : box.colors) {
            const quint64 w = histogram[c];
            r += w * Channel(c, 0);
            g += w * Channel(c, 1);
            b += w * Channel(c, 2);
            n += w;
        }
        // Happens only for an image without pixels, whose single box is empty; it also avoids a
        // division by zero.
        if (n == 0) continue;
        // The mean is weighted by pixel count and widened from 0..31 to 0..255: three pixels at 10
        // and one at 30 sum to 60, and 60 * 255 / (31 * 4) gives 123.
        palette.append(qRgb(int(r * 255 / (31 * n)), int(g * 255 / (31 * n)), int(b * 255 / (31 * n))));
    }
    return palette;
}

quint16 To15(QRgb c) { return quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)); }

QImage Quantize(const QImage& source) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    std::vector<quint32> histogram(32768, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) ++histogram[To15(row[x])];
    }
    const QList<QRgb> palette = MedianCut(histogram);
    // The nearest palette entry of every 15-bit colour that occurs.
    std::vector<quint8> nearest(32768, 0);
    for (quint16 c = 0; c < 32768; ++c) {
        if (!histogram[c]) continue;
        const int r = Channel(c, 0) * 255 / 31, g = Channel(c, 1) * 255 / 31, b = Channel(c, 2) * 255 / 31;
        int best = 0, bestDistance = INT_MAX;
        for (int i = 0; i < palette.size(); ++i) {
            const int dr = qRed(palette[i]) - r, dg = qGreen(palette[i]) - g, db = qBlue(palette[i]) - b;
            // Squared distance with green weighted most and blue least. The largest possible
            // value, 9 * 255 * 255, fits an int.
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        nearest[c] = quint8(best);
    }
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) out[x] = nearest[To15(row[x])];
    }
    return indexed;
}

}  // namespace

QByteArray EncodeGif(const QImage& source) {
    QImage image = Quantize(source);
    QList<QRgb> palette = image.colorTable();
    // A GIF colour table holds a power of two entries, so the palette is padded with black: 5
    // colours need 3 bits and become 8 entries. No pixel refers to the padding.
    int bits = 1;
    while ((1 << bits) < palette.size()) ++bits;
    while (palette.size() < (1 << bits)) palette.append(qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    Put16(out, quint16(image.width()));
    Put16(out, quint16(image.height()));
    out.append(char(0x80 | 0x70 | (bits - 1)));  // global colour table, 8-bit resolution
    out.append('\0');                           // background colour index
    out.append('\0');                           // pixel aspect ratio
    for (QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2c));
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, quint16(image.width()));
    Put16(out, quint16(image.height()));
    out.append('\0');

    // GIF allows no minimum code size below 2, even for a two-colour table. The clear code is then
    // 4, the end code 5 and the first free code 6.
    const int minCode = bits < 2 ? 2 : bits;
    out.append(char(minCode));
    const int clear = 1 << minCode;
    const int end = clear + 1;
    // Indexed by prefix code * 256 + next pixel. Zero can mean "no entry" because assigned codes
    // start above the end code.
    std::vector<quint16> dict(4096 * 256, 0);
    int codeSize = minCode + 1;
    int next = end + 1;
    CodeWriter writer(out);
    writer.Write(clear, codeSize);
    // The code of the run matched so far but not yet written; -1 before the first pixel. Runs
    // carry on across row ends. For pixels 1, 1, 1 the first 1 is written, the pair becomes code
    // 6, and that is written after the loop.
    int current = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const int pixel = row[x];
            if (current < 0) {
                current = pixel;
                continue;
            }
            const size_t key = size_t(current) * 256 + size_t(pixel);
            if (dict[key]) {
                current = dict[key];
                continue;
            }
            writer.Write(current, codeSize);
            dict[key] = quint16(next);
            // Tested before `next` advances, because the decoder's table lags one entry behind:
            // from 3 bits, assigning code 8 is what widens the following codes to 4.
            if (next == (1 << codeSize)) ++codeSize;
            ++next;
            // Codes may not exceed 12 bits. The clear code still goes out in the old width; only
            // then do both table and width start over.
            if (next == 4096) {
                writer.Write(clear, codeSize);
                std::fill(dict.begin(), dict.end(), 0);
                codeSize = minCode + 1;
                next = end + 1;
            }
            current = pixel;
        }
    }
    if (current >= 0) writer.Write(current, codeSize);
    writer.Write(end, codeSize);
    writer.Finish();
    out.append(char(0x3b));
    return out;
}

// The image is stretched to 32 x 32 without keeping its proportions, but the hot spot is stored as
// given, so it must already be in 32 x 32 coordinates.
QByteArray EncodeCursor(const QImage& source, QPoint hotSpot) {
    const QImage image = source.scaled(32, 32).convertToFormat(QImage::Format_ARGB32);
    const int xorBytes = 32 * 32 * 4;
    const int andBytes = 32 * 4;
    QByteArray out;
    Put16(out, 0);  // reserved
    Put16(out, 2);  // type: cursor
    Put16(out, 1);  // one image
    out.append(char(32));
    out.append(char(32));
    out.append('\0');
    out.append('\0');
    Put16(out, quint16(hotSpot.x()));
    Put16(out, quint16(hotSpot.y()));
    Put32(out, quint32(40 + xorBytes + andBytes));
    // Offset of the bitmap data: 6 bytes of file header plus one directory entry of 16.
    Put32(out, 22);
    // BITMAPINFOHEADER; the height counts the colour and the mask bitmap.
    Put32(out, 40);
    Put32(out, 32);
    Put32(out, 64);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, quint32(xorBytes + andBytes));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    // Bitmap rows are stored bottom up, in both the colour part and the mask.
    for (int y = 31; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < 32; ++x) {
            out.append(char(qBlue(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qRed(row[x])));
            out.append(char(qAlpha(row[x])));
        }
    }
    for (int y = 31; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A set bit marks a pixel less than half opaque. The leftmost pixel is the top bit, so the
        // bytes go out high first, unlike Put32; 32 bits fill a row without padding.
        quint32 mask = 0;
        for (int x = 0; x < 32; ++x)
            if (qAlpha(row[x]) < 128) mask |= 1u << (31 - x);
        out.append(char(mask >> 24));
        out.append(char((mask >> 16) & 0xff));
        out.append(char((mask >> 8) & 0xff));
        out.append(char(mask & 0xff));
    }
    return out;
}
