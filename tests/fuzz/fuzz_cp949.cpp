// Code page 949 decoding of any bytes: no read past the input, every byte accounted for, and
// a text that decoded without a mark encodes back to the very same bytes.
#include "fuzz_input.h"

#include "platform/cp949.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = gaonfuzz::Bytes(data, size);
    const QString text = gaon::Cp949::Decode(bytes);
    gaonfuzz::Require(text.size() <= bytes.size());
    if (!text.contains(QChar(0xFFFD))) gaonfuzz::Require(gaon::Cp949::Encode(text) == bytes);
    // Line ends survive whatever precedes them.
    gaonfuzz::Require(text.count(u'\n') == bytes.count('\n'));
    gaonfuzz::Require(text.count(u'\r') == bytes.count('\r'));
    // Cut anywhere, the pieces decode as the whole does.
    if (!bytes.isEmpty()) {
        const qsizetype cut = quint8(bytes[0]) % (bytes.size() + 1);
        gaon::Cp949::Decoder decoder;
        QString pieces = decoder.Feed(bytes.left(cut), false);
        pieces += decoder.Feed(bytes.mid(cut), true);
        gaonfuzz::Require(pieces == text);
    }
    return 0;
}
