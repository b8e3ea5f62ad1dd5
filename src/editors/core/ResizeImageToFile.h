#pragma once
// Making a product picture: a picture scaled to an image setting (target size, area resampling, border)
// and written as a new JPEG or GIF file.
#include "TPictureFile.h"
#include "TProductImage.h"

#include <QColor>
#include <QString>

// ".jpg" for JPG, ".gif" for GIF, empty for Unsupported.
QString ImageExtension(TImageFileFormat format);

// Scales `picture` (its target size worked out from its full size) and writes it to `destination` +
// ".jpg" (at `jpegQuality`) or ".gif"; a border of `borderThickness` pixels in `borderColor` lies inside the
// picture. Returns the full name of the file written, or an empty text when nothing was written (the format
// is Unsupported, or writing failed: `error` says why). An existing file is never replaced.
QString ResizeImageToFile(const TSourcePicture &picture, int width, int height, int jpegQuality,
                          const QColor &borderColor, int borderThickness, bool keepAspect,
                          const QString &destination, TImageFileFormat format, QString *error = nullptr);
// The same with the settings of one image size of the store (large image or thumbnail).
QString ResizeImageToFile(const TSourcePicture &picture, const TProductImage &settings, const QString &destination,
                          QString *error = nullptr);
// The picture ResizeImageToFile would write, before encoding.
QImage ScaledPicture(const TSourcePicture &picture, const TProductImage &settings);
