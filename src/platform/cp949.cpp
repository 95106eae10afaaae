#include "cp949.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace gaon::Cp949 {
namespace {

// One converter per direction and thread, reset before each use.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

Converter& Encoder() {
    thread_local Converter c("CP949", "UTF-8");
    return c;
}
Converter& DecoderConv() {
    thread_local Converter c("UTF-8", "CP949");
    return c;
}

}  // namespace

std::optional<QByteArray> Encode(QStringView text) {
    if (text.isEmpty()) return QByteArray();
    Converter& conv = Encoder();
    if (!conv.valid()) return std::nullopt;
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    iconv_t cd = conv.get();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1)) {
            if (errno == E2BIG) {
                const qsizetype used = dst - out.data();
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = size_t(out.size() - used);
                continue;
            }
            return std::nullopt;  // EILSEQ: no code for this character; EINVAL cannot occur
        }
    }
    out.resize(dst - out.data());
    return out;
}

bool CanEncode(QStringView text) { return Encode(text).has_value(); }

QString Decode(QByteArrayView bytes) {
    if (bytes.isEmpty()) return QString();
    Converter& conv = DecoderConv();
    if (!conv.valid()) return QString::fromLatin1(bytes.data(), bytes.size());
    QByteArray in(bytes.data(), bytes.size());
    QByteArray out(in.size() * 3 + 16, Qt::Uninitialized);
    char* src = in.data();
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    iconv_t cd = conv.get();
    static const char kReplacement[] = "\xEF\xBF\xBD";
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1)) continue;
        if (errno == E2BIG || dstLeft < 3) {
            const qsizetype used = dst - out.data();
            out.resize(out.size() * 2 + 16);
            dst = out.data() + used;
            dstLeft = size_t(out.size() - used);
            if (errno == E2BIG) continue;
        }
        // An invalid or truncated sequence: mark it and go on with the next byte.
        memcpy(dst, kReplacement, 3);
        dst += 3;
        dstLeft -= 3;
        ++src;
        --srcLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(dst - out.data());
    return QString::fromUtf8(out);
}

}  // namespace gaon::Cp949
