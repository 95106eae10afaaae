#pragma once
// A page file of the program folder as the browser engine reads it: a piece at a time, as the
// engine takes it in, straight from the file. No request holds a whole file, however large
// the file and however many requests wait to be served, so what a page asks for costs the
// program a few kilobytes a request instead of the file's size.
//
// The file is opened by the platform's reading rule (a regular file of one name, at most
// kMaxPageBytes); what is served is the file as it was at that moment, cut at the size it had.
// A page (.htm, .html) goes to the engine as UTF-8: code page 949 decoded on the way unless
// it starts with a UTF-8 byte order mark (left out) or declares UTF-8 in its head. The engine
// reads the device on a thread of its own, only once it has it: nothing else touches it then.
// It is told each file's size, which it needs to take a response whole.
#include "cp949.h"
#include "file_read.h"

#include <QFile>
#include <QIODevice>

#include <memory>

namespace gaon {

class ServedFile : public QIODevice {
public:
    enum class Kind { Page, AsItIs };

    // The file open for reading, or why it may not be served.
    static ReadResult<std::unique_ptr<ServedFile>> Open(const QString& path, Kind kind);

    qint64 size() const override { return decoding_ ? decodedLength_ : length_ - start_; }
    bool seek(qint64 pos) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ServedFile() = default;

    // Reads from the file at `offset`; -1 when the file fails or has become shorter.
    qint64 ReadFile(char* data, qint64 maxSize, qint64 offset);
    // Decodes the next piece of the page; false when the file fails or has changed.
    bool DecodeNextPiece();
    // Back to the page's start, to decode it again from there.
    void Rewind();

    QFile file_;
    qint64 length_ = 0;  // the file's size when it was opened
    qint64 start_ = 0;   // bytes left out at its start (a byte order mark)
    // A decoded page: its length, counted once through when it is opened, so the engine knows
    // its size as of any file; what is read of the file so far, and the text of the last piece
    // decoded, which starts `decodedAt_` bytes into the page as served.
    bool decoding_ = false;
    qint64 decodedLength_ = 0;
    qint64 read_ = 0;
    Cp949::Decoder decoder_;
    QByteArray decoded_;
    qint64 decodedAt_ = 0;
};

}  // namespace gaon
