#pragma once
// Korean code page 949 (the Unified Hangul Code superset of EUC-KR), the encoding of every
// text file the system reads or writes. Qt's own "EUC-KR" codec lacks the extended
// syllables (for example "똠"), so the code table is taken from glibc's iconv.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace gaon::Cp949 {

// The bytes of the text, or nothing when a character has no code in code page 949.
std::optional<QByteArray> Encode(QStringView text);

bool CanEncode(QStringView text);

// The text of the bytes, for any bytes at all: a byte or pair that is not a code page 949
// character becomes U+FFFD, and decoding goes on at the next byte, so a line end or an ASCII
// letter after a broken pair always survives.
QString Decode(QByteArrayView bytes);

// Decode for a text that comes a piece at a time: the pieces decode as the whole text would.
// A lead byte that ends a piece waits for the next one; the last piece says so.
class Decoder {
public:
    QString Feed(QByteArrayView piece, bool last);

private:
    std::optional<char> lead_;
};

}  // namespace gaon::Cp949
