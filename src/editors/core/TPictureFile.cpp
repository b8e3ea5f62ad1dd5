/*
 * Decodes picture files into opaque 32-bit images and encodes images as JPEG or GIF bytes that are
 * stored as new files. Read sends content that starts with the JPEG marker bytes through
 * DecodeJpeg, which runs libjpeg-turbo inside a heap-held TJpegRead so its setjmp error path can
 * clean up. DecodeJpeg may decode at a reduced scale and applies EXIF orientation. CMYK and YCCK
 * JPEGs, and every other format, go to QImageReader and Flatten instead. EncodeGif first asks
 * GifPalette for an exact or quantised palette and one index per pixel, then streams the rows
 * through giflib into a QByteArray.
 */
#include "TPictureFile.h"

#include "FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

#include <climits>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <memory>

#include <gif_lib.h>
#include <jpeglib.h>
#include <libimagequant.h>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TPictureFile", text); }

// ---- JPEG ------------------------------------------------------------------------------------------------

// The error manager: libjpeg reports a fatal error by calling error_exit, which must not return.
struct TJpegError {
  // Must stay the first member: JpegFail casts the `err` pointer, which points at `pub`, back to
  // the whole struct.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// error_exit must not return, so this formats libjpeg's message into `message` and jumps back to
// the setjmp in the decoder or encoder, where setjmp then returns 1.
void JpegFail(j_common_ptr cinfo) {
  auto *e = reinterpret_cast<TJpegError *>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, e->message);
  std::longjmp(e->jump, 1);
}

// Replaces libjpeg's message output, so warnings and trace messages are dropped instead of
// printed. Warnings do not stop decoding.
void JpegQuiet(j_common_ptr, int) {}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// Rows in this libjpeg-turbo colour space match QImage::Format_RGB32 byte for byte. The decoder
// writes straight into scanlines and the encoder reads them unchanged.
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_BGRX; // QImage::Format_RGB32 in memory: B, G, R, X
#else
constexpr J_COLOR_SPACE kRgb32Space = JCS_EXT_XRGB;
#endif

// The EXIF orientation (1 to 8) in the picture's APP1 marker; 1 when it has none.
int ExifOrientation(jpeg_saved_marker_ptr marker) {
  for (; marker; marker = marker->next) {
    // 14 bytes is the smallest useful marker: the 6-byte "Exif\0\0" header plus the 8-byte TIFF
    // header.
    if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 14) continue;
    const unsigned char *d = marker->data;
    const unsigned len = marker->data_length;
    if (std::memcmp(d, "Exif\0\0", 6) != 0) continue;
    const unsigned char *t = d + 6;
    const unsigned tlen = len - 6;
    const bool little = t[0] == 'I' && t[1] == 'I';
    if (!little && !(t[0] == 'M' && t[1] == 'M')) continue;
    // Reads past the data give 0, so a truncated marker ends up as an unmatched tag or a rejected
    // offset, never an overread.
    auto u16 = [&](unsigned at) -> unsigned {
      if (at + 2 > tlen) return 0;
      return little ? unsigned(t[at] | (t[at + 1] << 8)) : unsigned((t[at] << 8) | t[at + 1]);
    };
    auto u32 = [&](unsigned at) -> unsigned {
      if (at + 4 > tlen) return 0;
      return little ? unsigned(t[at] | (t[at + 1] << 8) | (t[at + 2] << 16) | (unsigned(t[at + 3]) << 24))
                    : unsigned((unsigned(t[at]) << 24) | (t[at + 1] << 16) | (t[at + 2] << 8) | t[at + 3]);
    };
    const unsigned ifd = u32(4);
    // An IFD offset below 8 would point inside the TIFF header itself.
    if (ifd < 8 || ifd + 2 > tlen) continue;
    const unsigned count = u16(ifd);
    // Entries are 12 bytes each: tag, type, count and value. The scan stops at the stated count or
    // at the end of the data, whichever comes first.
    for (unsigned i = 0; i < count && ifd + 2 + i * 12 + 12 <= tlen; ++i) {
      const unsigned entry = ifd + 2 + i * 12;
      // Tag 0x0112 is the EXIF orientation. Its value is a SHORT in the first two bytes of the
      // value field, in the file's byte order. A value outside 1 to 8 counts as 1.
      if (u16(entry) == 0x0112) {
        const unsigned value = u16(entry + 8);
        return value >= 1 && value <= 8 ? int(value) : 1;
      }
    }
  }
  return 1;
}

// Maps EXIF values 2 to 8 to the mirroring and rotation applied to the stored pixels. 1 and
// anything else return the image as it is.
QImage Orient(const QImage &image, int orientation) {
  switch (orientation) {
  case 2: return image.mirrored(true, false);
  case 3: return image.transformed(QTransform().rotate(180));
  case 4: return image.mirrored(false, true);
  case 5: return image.transformed(QTransform().rotate(90)).mirrored(true, false);
  case 6: return image.transformed(QTransform().rotate(90));
  case 7: return image.transformed(QTransform().rotate(90)).mirrored(false, true);
  case 8: return image.transformed(QTransform().rotate(270));
  default: return image;
  }
}

// Values 5 to 8 include a quarter turn, so the stored width and height trade places.
bool Swaps(int orientation) { return orientation >= 5; }

enum class JpegOutcome { Done, NotJpegRgb, Failed };

// Everything the decoder changes lives behind this pointer, so nothing on the stack is left undefined when
// libjpeg jumps back after an error.
struct TJpegRead {
  jpeg_decompress_struct cinfo;
  TJpegError error;
  QImage image;
  QSize fullSize;
  QString message;
};

// Returns Done with `r->image` set, NotJpegRgb when Qt must decode instead, or Failed with
// `r->message` set. Every path destroys the decompressor.
JpegOutcome DecodeJpeg(const uchar *data, qint64 size, QSize largestTarget, TJpegRead *r) {
  r->cinfo.err = jpeg_std_error(&r->error.pub);
  r->error.pub.error_exit = JpegFail;
  r->error.pub.emit_message = JpegQuiet;
  // setjmp returns 0 on the first pass. It returns 1 again when JpegFail jumps back after a
  // libjpeg error, at any later step.
  if (setjmp(r->error.jump)) {
    r->message = QString::fromLocal8Bit(r->error.message);
    jpeg_destroy_decompress(&r->cinfo);
    return JpegOutcome::Failed;
  }
  jpeg_create_decompress(&r->cinfo);
  // libjpeg's own buffers (progressive pictures keep all coefficients) stay within the limit too.
  r->cinfo.mem->max_memory_to_use = long(TPictureFile::kAllocationLimitMB) * 2 * 1024 * 1024;
  jpeg_mem_src(&r->cinfo, data, static_cast<unsigned long>(size));
  // Keeps APP1 markers, up to the largest marker length, so ExifOrientation can read them after
  // the header.
  jpeg_save_markers(&r->cinfo, JPEG_APP0 + 1, 0xffff);
  jpeg_read_header(&r->cinfo, TRUE);
  // libjpeg cannot turn these colour spaces into the BGRX layout.
  if (r->cinfo.jpeg_color_space == JCS_CMYK || r->cinfo.jpeg_color_space == JCS_YCCK) {
    jpeg_destroy_decompress(&r->cinfo);
    return JpegOutcome::NotJpegRgb; // Qt's reader converts these
  }
  const int orientation = ExifOrientation(r->cinfo.marker_list);
  const QSize stored(int(r->cinfo.image_width), int(r->cinfo.image_height));
  r->fullSize = Swaps(orientation) ? stored.transposed() : stored;
  // Checked on the stored size, before any scaling.
  if (qint64(stored.width()) * stored.height() > TPictureFile::kMaxPixels) {
    r->message = tr("The picture is too large (%1 x %2 pixels).").arg(stored.width()).arg(stored.height());
    jpeg_destroy_decompress(&r->cinfo);
    return JpegOutcome::Failed;
  }
  r->cinfo.out_color_space = kRgb32Space;
  // The smallest scale whose picture is still at least as large as the largest target.
  r->cinfo.scale_num = 1;
  r->cinfo.scale_denom = 1;
  // Tries 1/8, then 1/4, then 1/2 and keeps the first that still covers the target. For example,
  // 4000 x 3000 with target 800 x 600 gives 500 x 375 at 1/8, which is too small, then 1000 x 750
  // at 1/4, which is kept.
  if (largestTarget.isValid()) {
    // The target is compared before orientation is applied, so a quarter-turned picture compares
    // its sides swapped.
    const QSize target = Swaps(orientation) ? largestTarget.transposed() : largestTarget;
    for (unsigned denom : {8u, 4u, 2u}) {
      r->cinfo.scale_denom = denom;
      jpeg_calc_output_dimensions(&r->cinfo);
      if (int(r->cinfo.output_width) >= target.width() && int(r->cinfo.output_height) >= target.height()) break;
      // Reset so that when no reduced scale is large enough, the picture decodes at full size.
      r->cinfo.scale_denom = 1;
    }
  }
  // Recomputed for the scale finally chosen, which the loop may have left at 1 or never set.
  jpeg_calc_output_dimensions(&r->cinfo);
  // Checked after scaling, so a picture too big at full size can still load reduced. At 12000 x
  // 9000, full size needs 432 MB, while 1/2 gives 6000 x 4500 at 108 MB, which fits.
  const qint64 bytes = qint64(r->cinfo.output_width) * r->cinfo.output_height * 4;
  if (bytes > qint64(TPictureFile::kAllocationLimitMB) * 1024 * 1024) {
    r->message = tr("The picture is too large (%1 x %2 pixels).").arg(stored.width()).arg(stored.height());
    jpeg_destroy_decompress(&r->cinfo);
    return JpegOutcome::Failed;
  }
  jpeg_start_decompress(&r->cinfo);
  r->image = QImage(int(r->cinfo.output_width), int(r->cinfo.output_height), QImage::Format_RGB32);
  // A QImage whose memory cannot be allocated comes back null.
  if (r->image.isNull()) {
    r->message = tr("Not enough memory to read the picture.");
    jpeg_destroy_decompress(&r->cinfo);
    return JpegOutcome::Failed;
  }
  // One row per call, decoded straight into the image's scanline.
  while (r->cinfo.output_scanline < r->cinfo.output_height) {
    JSAMPROW row = r->image.scanLine(int(r->cinfo.output_scanline));
    jpeg_read_scanlines(&r->cinfo, &row, 1);
  }
  jpeg_finish_decompress(&r->cinfo);
  jpeg_destroy_decompress(&r->cinfo);
  if (orientation != 1) r->image = Orient(r->image, orientation);
  return JpegOutcome::Done;
}

struct TJpegWrite {
  jpeg_compress_struct cinfo;
  TJpegError error;
  unsigned char *buffer = nullptr;
  unsigned long size = 0;
  QString message;
};

// Mirrors DecodeJpeg's error handling. On success `w->buffer` holds the output and the caller must
// free it.
bool EncodeJpegInto(const QImage &image, int quality, TJpegWrite *w) {
  w->cinfo.err = jpeg_std_error(&w->error.pub);
  w->error.pub.error_exit = JpegFail;
  w->error.pub.emit_message = JpegQuiet;
  if (setjmp(w->error.jump)) {
    w->message = QString::fromLocal8Bit(w->error.message);
    jpeg_destroy_compress(&w->cinfo);
    return false;
  }
  jpeg_create_compress(&w->cinfo);
  // libjpeg allocates and grows `buffer` itself, with malloc, and sets `size` when compression
  // finishes.
  jpeg_mem_dest(&w->cinfo, &w->buffer, &w->size);
  w->cinfo.image_width = JDIMENSION(image.width());
  w->cinfo.image_height = JDIMENSION(image.height());
  // Four bytes per pixel, as in QImage RGB32. The X byte is ignored by the BGRX colour space.
  w->cinfo.input_components = 4;
  w->cinfo.in_color_space = kRgb32Space;
  jpeg_set_defaults(&w->cinfo);
  // TRUE forces baseline-compatible quantisation tables.
  jpeg_set_quality(&w->cinfo, qBound(1, quality, 100), TRUE);
  jpeg_start_compress(&w->cinfo, TRUE);
  while (w->cinfo.next_scanline < w->cinfo.image_height) {
    // libjpeg's row type is non-const, but compression only reads the row.
    JSAMPROW row = const_cast<uchar *>(image.constScanLine(int(w->cinfo.next_scanline)));
    jpeg_write_scanlines(&w->cinfo, &row, 1);
  }
  jpeg_finish_compress(&w->cinfo);
  jpeg_destroy_compress(&w->cinfo);
  return true;
}

// An opaque 32-bit picture: transparent parts are laid on white.
QImage Flatten(const QImage &image) {
  // Without alpha, only the pixel format changes.
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  QImage out(image.size(), QImage::Format_RGB32);
  // Filled white first, so drawing the picture over it blends transparent pixels onto white.
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.drawImage(0, 0, image);
  painter.end();
  return out;
}

// ---- GIF -------------------------------------------------------------------------------------------------

int GifWrite(GifFileType *gif, const GifByteType *bytes, int length) {
  // Output callback for EGifOpen: appends to the QByteArray given as user data and reports every
  // byte as written.
  static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
  return length;
}

// Squared RGB distance, enough for comparing nearness. The largest value, 3 * 255 * 255 = 195075,
// fits in an int.
int Distance(QRgb a, QRgb b) {
  const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  return dr * dr + dg * dg + db * db;
}

} // namespace

TSourcePicture TPictureFile::Read(const QString &path, QSize largestTarget, QString *error) {
  TSourcePicture picture;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = tr("The picture %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return picture;
  }
  // peek leaves the position in place. FF D8 FF starts every JPEG file.
  const QByteArray head = file.peek(3);
  if (head.size() == 3 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8 && uchar(head[2]) == 0xFF) {
    const qint64 size = file.size();
    // Maps the file when possible. Otherwise `copy` holds the bytes, and it must outlive the
    // decoding below.
    const uchar *data = file.map(0, size);
    QByteArray copy;
    if (!data) {
      copy = file.readAll();
      data = reinterpret_cast<const uchar *>(copy.constData());
    }
    // On the heap, so libjpeg's longjmp leaves no decoder state in this frame.
    auto r = std::make_unique<TJpegRead>();
    const JpegOutcome outcome = DecodeJpeg(data, size, largestTarget, r.get());
    if (outcome == JpegOutcome::Done) {
      picture.image = r->image;
      picture.fullSize = r->fullSize;
      return picture;
    }
    // NotJpegRgb falls through to Qt's reader.
    if (outcome == JpegOutcome::Failed) {
      if (error)
        *error = tr("The picture %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), r->message);
      return picture;
    }
  }
  // QImageReader opens the file by its path itself.
  file.close();
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  // Qt's limit is in megabytes, the same unit as kAllocationLimitMB.
  reader.setAllocationLimit(kAllocationLimitMB);
  const QSize size = reader.size();
  // The size comes from the header without decoding. When it is unknown the check is skipped, and
  // the allocation limit still applies.
  if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels) {
    if (error) *error = tr("The picture is too large (%1 x %2 pixels).").arg(size.width()).arg(size.height());
    return picture;
  }
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    if (error)
      *error = tr("The picture %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reader.errorString());
    return picture;
  }
  picture.image = Flatten(image);
  picture.fullSize = picture.image.size();
  return picture;
}

QSize TPictureFile::ReadSize(const QString &path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  QSize size = reader.size();
  // reader.size() gives the stored size, so a quarter-turn orientation swaps it to the displayed
  // one.
  if (size.isValid() && reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
  return size;
}

QByteArray TPictureFile::EncodeJpeg(const QImage &image, int quality, QString *error) {
  // Any other format, ARGB32 included, is flattened so the rows have the four-byte BGRX layout the
  // encoder expects.
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : Flatten(image);
  auto w = std::make_unique<TJpegWrite>();
  const bool ok = EncodeJpegInto(rgb, quality, w.get());
  QByteArray bytes;
  if (ok) bytes = QByteArray(reinterpret_cast<const char *>(w->buffer), qsizetype(w->size));
  // Freed on both paths after the copy. On failure the buffer may still be null.
  std::free(w->buffer);
  if (!ok && error) *error = w->message;
  return bytes;
}

QVector<QRgb> TPictureFile::GifPalette(const QImage &source, QByteArray *indexes) {
  const QImage image = source.format() == QImage::Format_RGB32 ? source : Flatten(source);
  const int w = image.width(), h = image.height();
  QVector<QRgb> palette;
  QHash<QRgb, uchar> index;
  // A picture with 256 colours or fewer keeps them exactly.
  bool few = true;
  for (int y = 0; y < h && few; ++y) {
    const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // The top byte is forced to 0xff, so pixels that differ only there count as one colour.
      const QRgb c = line[x] | 0xff000000u;
      if (index.contains(c)) continue;
      // A 257th distinct colour ends the exact path. The outer loop then stops through `few`.
      if (palette.size() == 256) {
        few = false;
        break;
      }
      index.insert(c, uchar(palette.size()));
      palette.append(c);
    }
  }
  if (!few) {
    // Colour quantisation to 256 colours (libimagequant); the pixels are mapped below without dithering.
    palette.clear();
    index.clear();
    // libimagequant reads RGBA bytes. `rgba` is declared before `img`, so it outlives the image
    // handle that points at its pixels.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::unique_ptr<liq_attr, void (*)(liq_attr *)> attr(liq_attr_create(), liq_attr_destroy);
    liq_set_max_colors(attr.get(), 256);
    std::unique_ptr<liq_image, void (*)(liq_image *)> img(
        liq_image_create_rgba(attr.get(), rgba.constBits(), w, h, 0), liq_image_destroy);
    liq_result *raw = nullptr;
    if (img && liq_image_quantize(img.get(), attr.get(), &raw) == LIQ_OK) {
      std::unique_ptr<liq_result, void (*)(liq_result *)> result(raw, liq_result_destroy);
      liq_set_dithering_level(result.get(), 0);
      const liq_palette *pal = liq_get_palette(result.get());
      for (unsigned i = 0; i < pal->count; ++i)
        palette.append(qRgb(pal->entries[i].r, pal->entries[i].g, pal->entries[i].b));
    }
    // The cube has 216 colours with channel levels 0, 51, 102, 153, 204 and 255.
    if (palette.isEmpty()) { // the quantiser failed: a fixed 6x6x6 colour cube
      for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
          for (int b = 0; b < 6; ++b) palette.append(qRgb(r * 51, g * 51, b * 51));
    }
  }
  if (indexes) {
    indexes->resize(qsizetype(w) * h);
    uchar *out = reinterpret_cast<uchar *>(indexes->data());
    for (int y = 0; y < h; ++y) {
      const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
      for (int x = 0; x < w; ++x) {
        const QRgb c = line[x] | 0xff000000u;
        // On the exact path every colour is already in `index`. After quantisation the index
        // starts empty and fills with each colour's nearest entry, so each distinct colour is
        // searched only once.
        auto it = index.constFind(c);
        if (it == index.constEnd()) {
          // The nearest palette colour (the first of equally near ones).
          int best = 0, bestDistance = INT_MAX;
          for (int i = 0; i < palette.size(); ++i) {
            const int d = Distance(c, palette[i]);
            if (d < bestDistance) {
              bestDistance = d;
              best = i;
            }
          }
          it = index.insert(c, uchar(best));
        }
        *out++ = it.value();
      }
    }
  }
  return palette;
}

QByteArray TPictureFile::EncodeGif(const QImage &image, QString *error) {
  QByteArray indexes;
  const QVector<QRgb> palette = GifPalette(image, &indexes);
  // The GIF colour map size must be a power of two, at least 2. For example, 3 colours give 4 and
  // 200 give 256. The spare entries are black.
  int mapSize = 2;
  while (mapSize < palette.size()) mapSize *= 2;
  QVector<GifColorType> colors(mapSize);
  for (int i = 0; i < mapSize; ++i) {
    const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
    colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  QByteArray bytes;
  int code = 0;
  GifFileType *gif = EGifOpen(&bytes, GifWrite, &code);
  auto fail = [&](int c) {
    if (error) {
      const char *s = GifErrorString(c);
      *error = s ? QString::fromLatin1(s) : tr("The GIF picture could not be written.");
    }
    return QByteArray();
  };
  if (!gif) return fail(code);
  ColorMapObject *map = GifMakeMapObject(mapSize, colors.constData());
  const int w = image.width(), h = image.height();
  // Colour resolution 8, background index 0, no local colour map, not interlaced.
  bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < h; ++y)
    ok = EGifPutLine(gif, reinterpret_cast<GifPixelType *>(indexes.data() + qsizetype(y) * w), w) == GIF_OK;
  // Read before EGifCloseFile, which releases `gif`.
  const int lastError = gif->Error;
  if (map) GifFreeMapObject(map);
  int closeError = 0;
  if (EGifCloseFile(gif, &closeError) != GIF_OK) ok = false;
  // A write error takes priority. The close error is reported only when writing itself succeeded.
  if (!ok) return fail(lastError ? lastError : closeError);
  return bytes;
}

bool TPictureFile::WriteNewFile(const QString &path, const QByteArray &data, QString *error) {
  QString reason;
  bool taken = false;
  // `taken` separates a name that already exists from other write failures, so each gets its own
  // message.
  if (kelvo::CreateFileAtomically(path, data, &reason, &taken)) return true;
  if (error)
    *error = taken ? tr("The file %1 already exists.").arg(QDir::toNativeSeparators(path))
                   : tr("The file %1 cannot be written: %2").arg(QDir::toNativeSeparators(path), reason);
  return false;
}
