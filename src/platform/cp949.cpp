#include "cp949.h"

#include <iconv.h>

#include <QHash>

#include <array>
#include <cstring>

namespace gaon::Cp949 {
namespace {

constexpr int kFirstLead = 0x81;
constexpr int kLastLead = 0xFE;
constexpr int kFirstTrail = 0x41;
constexpr int kLastTrail = 0xFE;
constexpr int kTrails = kLastTrail - kFirstTrail + 1;
constexpr char16_t kReplacement = 0xFFFD;

// Every two-byte code and its character, taken once from glibc's converter pair by pair.
// Each pair is converted on its own and accepted only when the converter took exactly those
// two bytes and gave exactly one character, so a quirk of the converter (it refuses one pair
// after consuming it) can never shift the decoding of a whole text.
struct Tables {
    std::array<char16_t, (kLastLead - kFirstLead + 1) * kTrails> toUnicode{};  // 0: no character
    QHash<char16_t, quint16> fromUnicode;

    Tables() {
        iconv_t cd = iconv_open("UTF-16LE", "CP949");
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
            for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                char in[2] = {char(lead), char(trail)};
                char out[8];
                char* src = in;
                size_t srcLeft = 2;
                char* dst = out;
                size_t dstLeft = sizeof out;
                const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
                if (done == size_t(-1) || srcLeft != 0 || sizeof out - dstLeft != 2) {
                    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a refusal may leave a state behind
                    continue;
                }
                const char16_t c = char16_t(quint8(out[0]) | (quint8(out[1]) << 8));
                if (c < 0x80 || c == kReplacement || QChar::isSurrogate(c) || fromUnicode.contains(c)) continue;
                toUnicode[Index(lead, trail)] = c;
                fromUnicode.insert(c, quint16((lead << 8) | trail));
            }
        }
        iconv_close(cd);
    }

    static int Index(int lead, int trail) { return (lead - kFirstLead) * kTrails + (trail - kFirstTrail); }

    char16_t Pair(int lead, int trail) const {
        if (trail < kFirstTrail || trail > kLastTrail) return 0;
        return toUnicode[Index(lead, trail)];
    }
};

const Tables& Table() {
    static const Tables tables;
    return tables;
}

}  // namespace

std::optional<QByteArray> Encode(QStringView text) {
    const Tables& table = Table();
    QByteArray out;
    out.reserve(text.size() * 2);
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        const auto code = table.fromUnicode.constFind(c);
        if (code == table.fromUnicode.constEnd()) return std::nullopt;
        out.append(char(*code >> 8));
        out.append(char(*code & 0xFF));
    }
    return out;
}

bool CanEncode(QStringView text) { return Encode(text).has_value(); }

QString Decode(QByteArrayView bytes) { return Decoder().Feed(bytes, true); }

QString Decoder::Feed(QByteArrayView piece, bool last) {
    QByteArray joined;
    if (lead_) {
        joined.reserve(piece.size() + 1);
        joined.append(*lead_);
        joined.append(piece);
        piece = joined;
        lead_.reset();
    }
    const Tables& table = Table();
    QString out;
    out.reserve(piece.size());
    const qsizetype n = piece.size();
    qsizetype i = 0;
    while (i < n) {
        const int lead = quint8(piece[i]);
        if (lead < 0x80) {
            out.append(QChar(char16_t(lead)));
            ++i;
            continue;
        }
        if (lead >= kFirstLead && lead <= kLastLead && i + 1 >= n && !last) {
            lead_ = piece[i];
            break;
        }
        if (lead < kFirstLead || lead > kLastLead || i + 1 >= n) {
            out.append(QChar(kReplacement));
            ++i;
            continue;
        }
        const int trail = quint8(piece[i + 1]);
        if (const char16_t c = table.Pair(lead, trail)) {
            out.append(QChar(c));
            i += 2;
            continue;
        }
        // A lead byte without a character: the pair becomes one mark, but a plain ASCII byte
        // after it (a line end, a letter) is never swallowed.
        out.append(QChar(kReplacement));
        i += trail < 0x80 ? 1 : 2;
    }
    return out;
}

}  // namespace gaon::Cp949
