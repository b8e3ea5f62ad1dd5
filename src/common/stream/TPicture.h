#pragma once
// A picture property: the picture file as it was loaded, with the name of its picture class ("TBitmap",
// "TJPEGImage", "TGIFImage", "TPngImage"). Empty unless set. The object stream writes it as NAME.Data.
#include <QByteArray>
#include <QImage>
#include <QString>

class TPicture {
public:
  QString GraphicClass;   // empty when there is no picture
  QByteArray Data;        // the picture file

  bool IsEmpty() const { return GraphicClass.isEmpty() || Data.isEmpty(); }
  void Clear();
  // Loads a picture file; the class follows the file name's extension. False when it cannot be read.
  bool LoadFromFile(const QString &path);
  // Writes the picture file. False when empty or the file cannot be written.
  bool SaveToFile(const QString &path) const;
  // The decoded picture (null when empty or undecodable).
  QImage ToImage() const;
  // The picture class for a file name's extension ("TBitmap" for ".bmp" ...).
  static QString GraphicClassForFile(const QString &path);

  bool operator==(const TPicture &other) const = default;
};
