#pragma once
// A GIF picture as a list of frames, read and written with giflib; frames are drawn on as 32-bit images and
// reduced back to 256 colours with libimagequant when written.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class TGifAnimation {
public:
  struct TFrame {
    QImage image;              // logical-screen sized, ARGB32; pixels outside the source frame are transparent
    bool hasControl = false;   // the source frame had display control data
    int delay = 0;             // hundredths of a second
    int disposal = 0;          // as in the file (0 unspecified, 1 keep, 2 background, 3 previous)
    bool transparent = false;  // the source frame had a transparent colour
  };

  int width = 0;
  int height = 0;
  QList<TFrame> frames;
  // Loop count of the looping extension; -1 when the picture has none (written only when >= 0).
  int loopCount = -1;

  // Reads a GIF file or GIF bytes; false when it is not a readable GIF (`error` says why).
  bool Load(const QString &path, QString *error = nullptr);
  bool LoadFromData(const QByteArray &data, QString *error = nullptr);
  // The GIF bytes: every frame full size, its colours reduced to at most 256 with transparency kept.
  QByteArray Save(QString *error = nullptr) const;
};
