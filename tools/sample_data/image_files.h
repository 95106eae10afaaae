#pragma once
// Picture file formats the sample data needs and Qt cannot write: GIF and Windows cursors.
#include <QByteArray>
#include <QImage>
#include <QPoint>

// A GIF89a file of the image (reduced to at most 256 colours).
QByteArray EncodeGif(const QImage& image);

// A Windows cursor file (.cur) of a 32 x 32 image with its hot spot.
QByteArray EncodeCursor(const QImage& image, QPoint hotSpot);
