// Reading pictures (formats, scaled JPEG decoding, orientation, transparency, the allocation limit) and
// writing product pictures (JPEG quality, GIF without dithering, never over an existing file).
#include "ResizeImageToFile.h"
#include "TPictureFile.h"
#include "TestEnvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>
#include <climits>
#include <gif_lib.h>
#include <zlib.h>
#include <gtest/gtest.h>

namespace {

// A function-local static, so the temporary folder is made on the first call and shared by every
// test in this file; each test therefore uses its own file names.
QString Folder() {
  static const QString folder = kelvo::test::MakeTempFolder("pictures") + "/";
  return folder;
}

// A photograph-like picture: smooth gradients in every channel (thousands of colours).
QImage Gradient(int w, int h) {
  // Red rises with x and green with y from 0 to 255, and blue wraps as (x + y) % 256. qMax(1, w -
  // 1) keeps a width or height of 1 from dividing by zero; for w = 40, x = 39 gives 39 * 255 / 39
  // = 255.
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 255 / qMax(1, w - 1), y * 255 / qMax(1, h - 1), (x + y) % 256));
  return image;
}

QString Save(const QImage &image, const QString &name, const char *format, int quality = 90) {
  const QString path = Folder() + name;
  // The old file goes first, so a failed save cannot leave a file from an earlier run to be read
  // as if it had been written.
  QFile::remove(path);
  EXPECT_TRUE(image.save(path, format, quality)) << name.toStdString();
  return path;
}

// A GIF read back with giflib: its palette and each pixel's index.
struct TGif {
  int width = 0, height = 0, frames = 0;
  QVector<QRgb> palette;
  QByteArray indexes;
};
// Decodes GIF bytes from memory with giflib. It returns a default TGif, with width 0, when opening
// or slurping fails, which is why the callers assert on the width before using the palette.
TGif ReadGif(const QByteArray &bytes) {
  struct Src {
    QByteArray data;
    int pos = 0;
  } src{bytes, 0};
  int error = 0;
  // The read callback copies at most the bytes still left, clamped at zero, and moves the position
  // on; returning fewer than asked tells giflib the data has ended.
  GifFileType *gif = DGifOpen(&src, [](GifFileType *g, GifByteType *buf, int n) {
    auto *s = static_cast<Src *>(g->UserData);
    const int k = qMin(n, int(s->data.size()) - s->pos);
    memcpy(buf, s->data.constData() + s->pos, size_t(qMax(0, k)));
    s->pos += qMax(0, k);
    return qMax(0, k);
  }, &error);
  TGif out;
  if (!gif || DGifSlurp(gif) != GIF_OK) return out;
  out.width = gif->SWidth;
  out.height = gif->SHeight;
  out.frames = gif->ImageCount;
  // The global colour map is used when there is one, otherwise the first frame's local map.
  const ColorMapObject *map = gif->SColorMap ? gif->SColorMap : gif->SavedImages[0].ImageDesc.ColorMap;
  for (int i = 0; i < map->ColorCount; ++i)
    out.palette << qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
  // The first frame's raster holds one palette index per byte, width * height of them, row by row.
  out.indexes = QByteArray(reinterpret_cast<const char *>(gif->SavedImages[0].RasterBits), out.width * out.height);
  DGifCloseFile(gif, &error);
  return out;
}

// Squared RGB distance, with no root because it is only compared; (0,0,0) against (3,4,0) gives
// 25.
int Distance(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

} // namespace

TEST(PictureFile, ReadsTheFormatsByContent) {
  const QImage source = Gradient(40, 30);
  for (const char *format : {"PNG", "BMP", "JPG", "GIF"}) {
    // The extension lies on purpose: the content decides.
    QString path;
    // The encoder under test writes the GIF, and the ".dat" extension still leaves the format to
    // be found from the bytes.
    if (QByteArray(format) == "GIF") { // Qt reads GIF but does not write it
      path = Folder() + "picture-GIF.dat";
      QFile gif(path);
      ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
      gif.write(TPictureFile::EncodeGif(source));
    } else {
      path = Save(source, QString("picture-%1.dat").arg(format), format);
    }
    QString error;
    // An empty target size asks for the picture at its full size, as the {} case of the JPEG scale
    // test shows.
    const TSourcePicture picture = TPictureFile::Read(path, {}, &error);
    ASSERT_FALSE(picture.IsNull()) << format << " " << error.toStdString();
    EXPECT_EQ(picture.fullSize, QSize(40, 30)) << format;
    EXPECT_EQ(picture.image.format(), QImage::Format_RGB32) << format;
    EXPECT_EQ(TPictureFile::ReadSize(path), QSize(40, 30)) << format;
  }
  QFile text(Folder() + "notes.txt");
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  QString error;
  EXPECT_TRUE(TPictureFile::Read(text.fileName(), {}, &error).IsNull());
  EXPECT_FALSE(error.isEmpty());
}

TEST(PictureFile, DecodesAJpegAtTheSmallestScaleThatServesTheTarget) {
  const QString path = Save(Gradient(800, 600), "photo.jpg", "JPG");
  const struct {
    QSize target;
    int decodedWidth;
  } cases[] = {{{100, 75}, 100}, {{101, 75}, 200}, {{150, 100}, 200}, {{300, 225}, 400}, {{500, 375}, 800}, {{}, 800}};
  for (const auto &c : cases) {
    const TSourcePicture picture = TPictureFile::Read(path, c.target);
    ASSERT_FALSE(picture.IsNull());
    EXPECT_EQ(picture.image.width(), c.decodedWidth) << c.target.width();
    EXPECT_EQ(picture.fullSize, QSize(800, 600)) << "target sizes are worked out from the picture's own size";
  }
}

TEST(PictureFile, AppliesTheExifOrientation) {
  // A JPEG whose EXIF data says "rotate 90 degrees clockwise" (orientation 6).
  QImage source(40, 20, QImage::Format_RGB32);
  source.fill(Qt::white);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 10; ++x) source.setPixel(x, y, qRgb(255, 0, 0)); // red on the left
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(source.save(&buffer, "JPG", 95));
  // The APP1 payload is "Exif" and two zero bytes, then a little-endian TIFF header ("II", 42,
  // first directory at offset 8) and one directory entry: tag 0x0112, type SHORT, count 1, value
  // 6.
  QByteArray exif("Exif\0\0", 6);
  exif += QByteArray("II*\0\x08\0\0\0", 8);                        // little-endian TIFF, first directory at 8
  exif += QByteArray("\x01\0", 2);                                  // one entry
  exif += QByteArray("\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 12);     // 0x0112 SHORT 1 value 6
  exif += QByteArray("\0\0\0\0", 4);                                // no next directory
  QByteArray segment("\xFF\xE1", 2);
  // The segment length is big-endian and counts its own two bytes but not the FF E1 marker, hence
  // the + 2.
  segment += char((exif.size() + 2) >> 8);
  segment += char((exif.size() + 2) & 0xff);
  segment += exif;
  // Offset 2 puts the segment right after the FF D8 start marker, where APP segments belong.
  jpeg.insert(2, segment);
  const QString path = Folder() + "rotated.jpg";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(jpeg);
  file.close();
  const TSourcePicture picture = TPictureFile::Read(path);
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.fullSize, QSize(20, 40));
  EXPECT_EQ(picture.image.size(), QSize(20, 40));
  // Turned clockwise, the red left edge is now at the top.
  EXPECT_GT(qRed(picture.image.pixel(10, 2)), 200);
  EXPECT_LT(qGreen(picture.image.pixel(10, 2)), 60);
  EXPECT_GT(qGreen(picture.image.pixel(10, 37)), 200);
}

TEST(PictureFile, FlattensTransparencyOntoWhite) {
  QImage source(4, 4, QImage::Format_ARGB32);
  // Every pixel starts fully transparent except the opaque blue one at (0, 0), so the corner (3,
  // 3) shows what transparency becomes.
  source.fill(Qt::transparent);
  source.setPixel(0, 0, qRgba(0, 0, 255, 255));
  const QString path = Save(source, "clear.png", "PNG");
  const TSourcePicture picture = TPictureFile::Read(path);
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.image.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(picture.image.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(PictureFile, RefusesPicturesTooLargeToDecode) {
  // A PNG whose header claims 60000 x 60000 pixels.
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray ihdr("IHDR", 4);
  char dims[13];
  qToBigEndian<quint32>(60000, dims);
  qToBigEndian<quint32>(60000, dims + 4);
  // The IHDR data is width, height, bit depth 8, colour type 2 (RGB), and zero compression, filter
  // and interlace: 13 bytes.
  dims[8] = 8, dims[9] = 2, dims[10] = 0, dims[11] = 0, dims[12] = 0;
  ihdr.append(dims, 13);
  char length[4], crc[4];
  qToBigEndian<quint32>(13, length);
  // A PNG chunk's CRC covers its type and data, 4 + 13 = 17 bytes, while its length field counts
  // only the 13 data bytes.
  qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const unsigned char *>(ihdr.constData()), 17)), crc);
  png.append(length, 4).append(ihdr).append(crc, 4);
  // An empty data chunk and the end: enough for a reader to take the header.
  for (const char *chunk : {"IDAT", "IEND"}) {
    qToBigEndian<quint32>(0, length);
    // With no data, each of these chunks has length 0 and a CRC over only its four type bytes.
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const unsigned char *>(chunk), 4)), crc);
    png.append(length, 4).append(chunk, 4).append(crc, 4);
  }
  QFile file(Folder() + "huge.png");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(png);
  file.close();
  QString error;
  EXPECT_TRUE(TPictureFile::Read(file.fileName(), {}, &error).IsNull());
  // The refusal message names the size the header claims.
  EXPECT_TRUE(error.contains("60000")) << error.toStdString();

  // A JPEG whose frame header claims 65500 x 65500 pixels.
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(Gradient(16, 16).save(&buffer, "JPG"));
  // FF C0 marks the baseline frame header. After the marker come the length (2 bytes) and
  // precision (1), so the height starts at + 5 and the width at + 7. The match must lie past
  // offset 0, where the start marker is.
  const qsizetype sof = jpeg.indexOf("\xFF\xC0");
  ASSERT_GT(sof, 0);
  qToBigEndian<quint16>(65500, jpeg.data() + sof + 5);
  qToBigEndian<quint16>(65500, jpeg.data() + sof + 7);
  QFile big(Folder() + "huge.jpg");
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  big.write(jpeg);
  big.close();
  error.clear();
  EXPECT_TRUE(TPictureFile::Read(big.fileName(), {}, &error).IsNull());
  EXPECT_TRUE(error.contains("65500")) << error.toStdString();
}

TEST(PictureFile, WritesJpegAtTheStoreQuality) {
  const QImage image = Gradient(200, 150);
  const QByteArray low = TPictureFile::EncodeJpeg(image, 20);
  const QByteArray high = TPictureFile::EncodeJpeg(image, 95);
  ASSERT_FALSE(low.isEmpty());
  ASSERT_FALSE(high.isEmpty());
  // A lower quality must give a smaller file from the same picture.
  EXPECT_LT(low.size(), high.size());
  QImage back;
  ASSERT_TRUE(back.loadFromData(high, "JPG"));
  EXPECT_EQ(back.size(), QSize(200, 150));
  EXPECT_NEAR(qRed(back.pixel(100, 75)), qRed(image.pixel(100, 75)), 8);
}

TEST(PictureFile, GifKeepsFewColoursExactlyAndMapsOthersWithoutDithering) {
  // Up to 256 colours: kept exactly.
  QImage few(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) few.setPixel(x, y, qRgb(x * 16, y * 16, 7));
  const TGif exact = ReadGif(TPictureFile::EncodeGif(few));
  ASSERT_EQ(exact.width, 16);
  EXPECT_EQ(exact.frames, 1);
  // Sixteen by sixteen pixels with distinct colours make exactly 256, so each index must lead back
  // to the exact colour. The uchar cast stops indexes from 128 upward turning negative.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(exact.palette[uchar(exact.indexes[i])], few.pixel(i % 16, i / 16));

  // Thousands of colours: reduced to a palette of at most 256, every pixel the palette colour nearest to it
  // (dithering would put farther colours next to each other to mix the shade).
  const QImage many = Gradient(96, 64);
  const TGif reduced = ReadGif(TPictureFile::EncodeGif(many));
  ASSERT_EQ(reduced.width, 96);
  ASSERT_LE(reduced.palette.size(), 256);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 96; ++x) {
      const QRgb c = many.pixel(x, y);
      const QRgb chosen = reduced.palette[uchar(reduced.indexes[y * 96 + x])];
      int nearest = INT_MAX;
      for (QRgb p : reduced.palette) nearest = qMin(nearest, Distance(c, p));
      // Distances are compared rather than indexes, so a pixel lying equally near two palette
      // entries may take either of them.
      ASSERT_EQ(Distance(c, chosen), nearest) << x << "," << y;
    }
}

TEST(PictureFile, NeverWritesOverAnExistingFile) {
  const QString path = Folder() + "kept.jpg";
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the merchant's own picture");
  old.close();
  QString error;
  // The path already exists, so the write must fail with a message and leave the earlier content
  // unchanged.
  EXPECT_FALSE(TPictureFile::WriteNewFile(path, "new bytes", &error));
  EXPECT_FALSE(error.isEmpty());
  QFile check(path);
  ASSERT_TRUE(check.open(QIODevice::ReadOnly));
  EXPECT_EQ(check.readAll(), QByteArray("the merchant's own picture"));
  // ResizeImageToFile refuses the same way and reports nothing written.
  TSourcePicture picture{Gradient(50, 50), QSize(50, 50)};
  // The target is given without an extension, and the JPG format makes it "kept.jpg", the file
  // written above, so nothing is written and the result is empty.
  EXPECT_TRUE(ResizeImageToFile(picture, 20, 20, 80, Qt::black, 0, true, Folder() + "kept", TImageFileFormat::JPG)
                  .isEmpty());
  // A free name is written whole, with no temporary file left behind.
  const QString written =
      ResizeImageToFile(picture, 20, 20, 80, Qt::black, 0, true, Folder() + "fresh", TImageFileFormat::GIF);
  // The returned path carries the extension added for the GIF format.
  EXPECT_EQ(written, Folder() + "fresh.gif");
  EXPECT_EQ(QImage(written).size(), QSize(20, 20));
  EXPECT_TRUE(QDir(Folder()).entryList({".kelvo-*"}, QDir::Hidden | QDir::Files).isEmpty());
  // Unsupported writes nothing.
  EXPECT_TRUE(ResizeImageToFile(picture, 20, 20, 80, Qt::black, 0, true, Folder() + "none",
                                TImageFileFormat::Unsupported)
                  .isEmpty());
}
