/*
 * Loads a picture file's bytes, names its picture class from the file extension, writes the bytes
 * back out and decodes them into a QImage. A picture counts as empty unless it has both a class
 * name and data.
 */
#include "TPicture.h"

#include <QFile>
#include <QFileInfo>

void TPicture::Clear() {
  GraphicClass.clear();
  Data.clear();
}

QString TPicture::GraphicClassForFile(const QString &path) {
  const QString ext = QFileInfo(path).suffix().toLower();
  if (ext == "bmp") return QStringLiteral("TBitmap");
  if (ext == "jpg" || ext == "jpeg") return QStringLiteral("TJPEGImage");
  if (ext == "gif") return QStringLiteral("TGIFImage");
  if (ext == "png") return QStringLiteral("TPngImage");
  if (ext == "ico") return QStringLiteral("TIcon");
  // Any other extension, or none at all, falls back to the bitmap class, so the result is never
  // empty.
  return QStringLiteral("TBitmap");
}

bool TPicture::LoadFromFile(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.readAll();
  // A failed open or an empty file returns false and leaves the previous Data and GraphicClass as
  // they were.
  if (bytes.isEmpty()) return false;
  Data = bytes;
  GraphicClass = GraphicClassForFile(path);
  return true;
}

bool TPicture::SaveToFile(const QString &path) const {
  if (IsEmpty()) return false;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write returns false, but the partly written file stays on disk.
  return f.write(Data) == Data.size();
}

QImage TPicture::ToImage() const {
  if (IsEmpty()) return {};
  return QImage::fromData(Data);
}
