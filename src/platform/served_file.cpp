#include "served_file.h"

#include <cerrno>

#include <unistd.h>

namespace gaon {
namespace {

// How much of a page is decoded at a time: its decoded text is at most three times as long.
constexpr qint64 kPiece = 64 * 1024;
// How far into a page its charset declaration is looked for.
constexpr qint64 kHead = 2048;

bool DeclaresUtf8(const QByteArray& head) {
    const QByteArray lower = head.toLower();
    return lower.contains("charset=utf-8") || lower.contains("charset=\"utf-8\"");
}

}  // namespace

ReadResult<std::unique_ptr<ServedFile>> ServedFile::Open(const QString& path, Kind kind) {
    std::unique_ptr<ServedFile> served(new ServedFile);
    if (std::optional<ReadError> refused = OpenForReading(path, served->file_, FileNames::OneOnly)) return *refused;
    served->length_ = served->file_.size();
    if (served->length_ > kMaxPageBytes) return ReadError{ReadFault::TooLarge, path, kMaxPageBytes, {}};
    if (kind == Kind::Page) {
        QByteArray head(qMin(kHead, served->length_), Qt::Uninitialized);
        if (served->ReadFile(head.data(), head.size(), 0) != head.size())
            return ReadError{ReadFault::Unreadable, path, 0, served->file_.errorString()};
        if (head.startsWith("\xEF\xBB\xBF")) served->start_ = 3;
        else served->decoding_ = !DeclaresUtf8(head);
    }
    if (served->decoding_) {
        // Counted a piece at a time, as it will be served.
        while (served->read_ < served->length_)
            if (!served->DecodeNextPiece()) return ReadError{ReadFault::Unreadable, path, 0, {}};
        served->decodedLength_ = served->decodedAt_ + served->decoded_.size();
        served->Rewind();
    }
    // Unbuffered: each read of the engine's goes to the file, and nothing of it stays here.
    served->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return served;
}

qint64 ServedFile::ReadFile(char* data, qint64 maxSize, qint64 offset) {
    qint64 got = 0;
    while (got < maxSize) {
        const ssize_t n = ::pread(file_.handle(), data + got, size_t(maxSize - got), off_t(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        got += n;
    }
    return got;
}

bool ServedFile::DecodeNextPiece() {
    decodedAt_ += decoded_.size();
    QByteArray piece(qMin(kPiece, length_ - read_), Qt::Uninitialized);
    if (ReadFile(piece.data(), piece.size(), read_) != piece.size()) return false;
    read_ += piece.size();
    decoded_ = decoder_.Feed(piece, read_ == length_).toUtf8();
    return true;
}

bool ServedFile::seek(qint64 pos) {
    if (!QIODevice::seek(pos)) return false;
    // The engine reads on from where it asks to start; a page decodes only from its start.
    if (decoding_ && pos < decodedAt_) Rewind();
    return true;
}

void ServedFile::Rewind() {
    read_ = 0;
    decoder_ = {};
    decoded_.clear();
    decodedAt_ = 0;
}

qint64 ServedFile::readData(char* data, qint64 maxSize) {
    const qint64 wanted = qMin(maxSize, size() - pos());
    if (wanted <= 0) return 0;
    if (!decoding_) return ReadFile(data, wanted, start_ + pos());
    while (pos() >= decodedAt_ + decoded_.size()) {
        // The file ended before the length it was counted to: it changed meanwhile.
        if (read_ == length_ || !DecodeNextPiece()) return -1;
    }
    const qint64 n = qMin(wanted, decodedAt_ + decoded_.size() - pos());
    memcpy(data, decoded_.constData() + (pos() - decodedAt_), size_t(n));
    return n;
}

}  // namespace gaon
