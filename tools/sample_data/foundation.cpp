/*
 * Writes the hand cursor, two folders and the default settings file of the sample data. The cursor
 * is painted as a 32 x 32 picture and encoded together with its hot spot, so a change to the
 * drawing must be matched in the point given to the encoder. The settings are a single text turned
 * into UTF-8 bytes here.
 */
#include "image_files.h"
#include "sample_data.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>

namespace {

// A white pointing hand with a dark outline; the tip of the index finger is the hot spot.
QImage HandCursorImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(9, 1, 5, 16), 2.5, 2.5);   // index finger
    hand.addRoundedRect(QRectF(14, 9, 4.5, 10), 2.2, 2.2); // middle finger
    hand.addRoundedRect(QRectF(18.5, 10, 4.5, 9), 2.2, 2.2);
    hand.addRoundedRect(QRectF(23, 11.5, 4, 8), 2, 2);
    hand.addRoundedRect(QRectF(4, 13, 8, 5), 2.5, 2.5);    // thumb
    hand.addRoundedRect(QRectF(8, 14, 19, 14), 5, 5);      // palm
    p.setPen(QPen(Qt::black, 1.3));
    p.setBrush(Qt::white);
    // Simplifying merges the overlapping shapes into one outline. Without it the inner edges would
    // be stroked too, and the default odd-even fill would leave holes where a finger overlaps the
    // palm.
    p.drawPath(hand.simplified());
    return image;
}

}  // namespace

SAMPLE_DATA_WRITER(10, WriteFoundation) {
    // The index finger spans x 9 to 14 with its top at y 1, so (11, 1) lies at its tip.
    data.Bytes(QStringLiteral("Hand.cur"), EncodeCursor(HandCursorImage(), QPoint(11, 1)));
    data.Folder(QStringLiteral("영업홍보이미지"));
    data.Folder(QStringLiteral("데이타/운세화일"));
    data.Bytes(QStringLiteral("데이타/운세화일/settings.ini"),
               QStringLiteral("# 가온별빛 settings (UTF-8). A missing key keeps its built-in default.\n"
                              "# Promotion pictures are fetched from <promo_base_address>/aaa/ and /bbb/;\n"
                              "# a file: address with a relative path lies under the program folder.\n"
                              "promo_base_address=file:데이타/홍보서버\n"
                              "maker_site_address=http://www.gaonbyeolbit.example\n"
                              "default_portal_address=http://www.example.com\n"
                              "support_mail_address=help@gaonbyeolbit.example\n"
                              "download_timeout_ms=5000\n"
                              "download_max_bytes=2097152\n")
                   .toUtf8());
}
