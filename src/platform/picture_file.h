#pragma once
// Pictures are taken whole or not at all. A picture file is read by the platform's rule (a
// regular file within kMaxPictureBytes), and its bytes count only when they are one complete
// picture of a known kind (JPEG, PNG, GIF, bitmap, icon or cursor): they end where the
// format says the picture ends and decode without an error. A cut picture still decodes,
// half grey, so decoding alone does not tell. A picture that is not whole counts as missing,
// as a missing file does.
#include "file_read.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace gaon {

// Far above any picture of the program folder (the largest are some 40 KB).
inline constexpr qint64 kMaxPictureBytes = 8 * 1024 * 1024;

// The picture the bytes hold, when they hold one whole; `path` names the file in a refusal.
ReadResult<QImage> DecodeWholePicture(const QByteArray& bytes, const QString& path = {});

// True when the bytes are one whole picture.
bool IsWholePicture(const QByteArray& bytes);

// The picture of a file, when the file holds one whole.
ReadResult<QImage> LoadWholePicture(const QString& path, qint64 maxBytes = kMaxPictureBytes);

}  // namespace gaon
