#pragma once
// Steps 5 and 6 of the start-up: the two promotion pictures fetched from the promotion
// server into "\영업홍보이미지\". A failed transfer never touches the file already there.
#include "platform/picture_file.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace gaon::shell {

// A downloaded picture is stored only when it is whole, by the platform's picture rule.
using gaon::IsWholePicture;

// The title of the program's own message boxes.
QString ApplicationTitle();

// Where a promotion picture of that file name is kept.
QString PromotionPicturePath(const QString& fileName);

// Fetches one picture and writes it whole to the target; on failure shows the reason and
// returns false.
bool DownloadPicture(const QUrl& source, const QString& target);

// The top and the bottom picture; each failure shows the reason and then the picture's own
// box ("상단이미지Err", "하단이미지Err"). Both transfers run at the same time.
void DownloadPromotionPictures(const QString& topName, const QString& bottomName);
void DownloadTopPicture(const QString& name);
void DownloadBottomPicture(const QString& name);

}  // namespace gaon::shell
