/*
 * Scales a source picture to one image setting of the store and encodes it as a new JPEG or GIF
 * file. Both ResizeImageToFile overloads and ScaledPicture go through Scaled, so a preview matches
 * the file written.
 */
#include "ResizeImageToFile.h"

#include "HtmlColor.h"
#include "TImageScaler.h"

namespace {

// A '#' is put before ColorToHtml's text so QColor reads it as a hex colour name.
QColor ToQColor(TColor color) { return QColor(QLatin1Char('#') + ColorToHtml(color)); }

QImage Scaled(const TSourcePicture &picture, int width, int height, const QColor &borderColor, int borderThickness,
              bool keepAspect) {
  // The target is worked out from the picture's full size rather than from the loaded image. The
  // border is drawn after scaling, so it sits inside the target size.
  const QSize target = TImageScaler::TargetSize(picture.fullSize, width, height, keepAspect);
  QImage image = TImageScaler::Scale(picture.image, target);
  TImageScaler::DrawBorder(image, borderColor, borderThickness);
  return image;
}

} // namespace

QString ImageExtension(TImageFileFormat format) {
  switch (format) {
  case TImageFileFormat::JPG: return QStringLiteral(".jpg");
  case TImageFileFormat::GIF: return QStringLiteral(".gif");
  default: return {};
  }
}

QString ResizeImageToFile(const TSourcePicture &picture, int width, int height, int jpegQuality,
                          const QColor &borderColor, int borderThickness, bool keepAspect,
                          const QString &destination, TImageFileFormat format, QString *error) {
  // A null picture or an Unsupported format returns empty without touching `error`.
  if (picture.IsNull() || format == TImageFileFormat::Unsupported) return {};
  const QImage image = Scaled(picture, width, height, borderColor, borderThickness, keepAspect);
  // Any format other than JPG reaching here is GIF, since Unsupported has already returned.
  const QByteArray bytes = format == TImageFileFormat::JPG ? TPictureFile::EncodeJpeg(image, jpegQuality, error)
                                                           : TPictureFile::EncodeGif(image, error);
  if (bytes.isEmpty()) return {};
  // `destination` carries no extension, and the format's extension is added here.
  const QString path = destination + ImageExtension(format);
  if (!TPictureFile::WriteNewFile(path, bytes, error)) return {};
  return path;
}

QString ResizeImageToFile(const TSourcePicture &picture, const TProductImage &settings, const QString &destination,
                          QString *error) {
  // The store setting's fields map one to one onto the explicit overload's parameters.
  return ResizeImageToFile(picture, settings.Width(), settings.Height(), settings.JPGFileCompression(),
                           ToQColor(settings.ColorBorder()), settings.ThicknessBorder(), settings.KeepAspectRato(),
                           destination, settings.FileFormat(), error);
}

QImage ScaledPicture(const TSourcePicture &picture, const TProductImage &settings) {
  return Scaled(picture, settings.Width(), settings.Height(), ToQColor(settings.ColorBorder()),
                settings.ThicknessBorder(), settings.KeepAspectRato());
}
