#pragma once
// Reading the pictures the merchant adds and writing the product pictures made from them.
//
// Pictures are read from JPEG (libjpeg-turbo), PNG, GIF and BMP files (Qt's readers), decided by their
// content, under an allocation limit: a picture whose decoded form would be too large gives a message
// instead of taking the machine's memory. A JPEG photograph may be decoded at 1/2, 1/4 or 1/8 of its size
// when the largest picture to be made from it is no larger than that (libjpeg-turbo's scaled decoding); the
// area resampler then runs on the decoded picture. EXIF orientation is applied, and transparent pictures
// are flattened onto white.
//
// Written pictures are new files: written through a temporary file that takes the name only while no file
// of that name exists, so a picture never replaces another.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A picture as read: the (possibly scaled-down) decoded image and the size of the picture itself.
struct TSourcePicture {
  QImage image;  // 32-bit RGB, opaque
  QSize fullSize; // the picture's own size (after orientation), which target sizes are worked out from
  bool IsNull() const { return image.isNull(); }
};

class TPictureFile {
public:
  // The largest picture read: its decoded form must fit in this many megabytes.
  static constexpr int kAllocationLimitMB = 256;
  // Pictures with more pixels than this are refused whatever their format.
  static constexpr qint64 kMaxPixels = qint64(1) << 28;

  // Reads a picture. `largestTarget` (when valid) is the largest size that will be made from it: a JPEG is
  // then decoded at the smallest scale that is still at least that large. Returns a null picture with
  // `error` set when the file cannot be read.
  static TSourcePicture Read(const QString &path, QSize largestTarget = {}, QString *error = nullptr);
  // The size of a picture file without decoding it (after orientation); invalid when it is not a picture.
  static QSize ReadSize(const QString &path);

  // The JPEG bytes of a picture at `quality` (1 to 100).
  static QByteArray EncodeJpeg(const QImage &image, int quality, QString *error = nullptr);
  // The bytes of a single-frame GIF: at most 256 colours (a picture with more is reduced by colour
  // quantisation), each pixel the palette colour nearest to it (no dithering).
  static QByteArray EncodeGif(const QImage &image, QString *error = nullptr);
  // The palette EncodeGif uses and each pixel's index in it (for tests and the encoder).
  static QVector<QRgb> GifPalette(const QImage &image, QByteArray *indexes);

  // Writes `data` as a new file (see above). False with `error` when the name is taken or writing failed.
  static bool WriteNewFile(const QString &path, const QByteArray &data, QString *error = nullptr);
};
