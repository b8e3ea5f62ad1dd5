/*
 * Decodes GIF data into full-canvas ARGB frames and encodes frames back to GIF, using giflib for
 * the format and libimagequant for palettes. LoadFromData reads from memory through ReadBytes. It
 * records the canvas size, the loop count and each frame's delay, disposal and transparency, and
 * places each image at its offset on a transparent canvas. Save writes into a byte array through
 * WriteBytes and cuts each frame to at most 256 colours. It merges mostly transparent entries into
 * one transparent index, and it writes the loop extension before the first frame and a control
 * block where one is needed.
 */
#include "TGifAnimation.h"

#include <QFile>
#include <QPainter>

#include <cstring>
#include <gif_lib.h>
#include <libimagequant.h>
#include <memory>

namespace {

struct ReadState {
  const QByteArray *data;
  // Offset of the next byte giflib will read from `data`.
  qsizetype pos;
};

int ReadBytes(GifFileType *gif, GifByteType *buf, int len) {
  auto *st = static_cast<ReadState *>(gif->UserData);
  // The read is clamped to the bytes left, so it returns 0 at the end of the data instead of
  // reading past it.
  const qsizetype n = std::min<qsizetype>(len, st->data->size() - st->pos);
  if (n <= 0) return 0;
  memcpy(buf, st->data->constData() + st->pos, size_t(n));
  st->pos += n;
  return int(n);
}

int WriteBytes(GifFileType *gif, const GifByteType *buf, int len) {
  static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(buf), len);
  // Appending to the byte array takes every byte, so the full length is always reported.
  return len;
}

QString GifErrorText(int code) {
  const char *s = GifErrorString(code);
  // Codes that GifErrorString does not know still get a text with their number.
  return s ? QString::fromLatin1(s) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

bool TGifAnimation::Load(const QString &path, QString *error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  return LoadFromData(f.readAll(), error);
}

bool TGifAnimation::LoadFromData(const QByteArray &data, QString *error) {
  frames.clear();
  // -1 means no loop extension was found; Save then writes none.
  loopCount = -1;
  ReadState st{&data, 0};
  int err = 0;
  GifFileType *gif = DGifOpen(&st, ReadBytes, &err);
  if (!gif) {
    if (error) *error = GifErrorText(err);
    return false;
  }
  // Closes the decoder on every return path once it is open.
  std::unique_ptr<GifFileType, void (*)(GifFileType *)> guard(gif, [](GifFileType *g) {
    int e = 0;
    DGifCloseFile(g, &e);
  });
  // DGifSlurp reads every image; data with no image at all counts as a failure.
  if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
    if (error) *error = GifErrorText(gif->Error);
    return false;
  }
  width = gif->SWidth;
  height = gif->SHeight;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage &si = gif->SavedImages[i];
    for (int k = 0; k < si.ExtensionBlockCount; ++k) {
      const ExtensionBlock &eb = si.ExtensionBlocks[k];
      // A loop extension is an 11-byte application identifier followed by a sub-block [1, low,
      // high]; bytes 1, 0x2C, 0x01 give a loop count of 300.
      if (eb.Function == APPLICATION_EXT_FUNC_CODE && eb.ByteCount == 11 &&
          (memcmp(eb.Bytes, "NETSCAPE2.0", 11) == 0 || memcmp(eb.Bytes, "ANIMEXTS1.0", 11) == 0) &&
          k + 1 < si.ExtensionBlockCount && si.ExtensionBlocks[k + 1].ByteCount >= 3) {
        const GifByteType *b = si.ExtensionBlocks[k + 1].Bytes;
        loopCount = b[1] | (b[2] << 8);
      }
    }
    TFrame fr;
    GraphicsControlBlock gcb{};
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    // hasControl is set only when the frame really carried a graphics control extension; otherwise
    // the zeroed defaults give delay 0 and disposal 0.
    if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) {
      bool found = false;
      for (int k = 0; k < si.ExtensionBlockCount; ++k)
        if (si.ExtensionBlocks[k].Function == GRAPHICS_EXT_FUNC_CODE) found = true;
      fr.hasControl = found;
    }
    fr.delay = gcb.DelayTime;
    fr.disposal = gcb.DisposalMode;
    fr.transparent = gcb.TransparentColor != NO_TRANSPARENT_COLOR;
    const ColorMapObject *map = si.ImageDesc.ColorMap ? si.ImageDesc.ColorMap : gif->SColorMap;
    // Every frame covers the whole canvas. Pixels outside the frame's rectangle and
    // transparent-index pixels stay transparent, so earlier frames are not composited in.
    fr.image = QImage(width, height, QImage::Format_ARGB32);
    fr.image.fill(Qt::transparent);
    const GifImageDesc &d = si.ImageDesc;
    for (int y = 0; y < d.Height; ++y) {
      const int sy = d.Top + y;
      if (sy < 0 || sy >= height) continue;
      auto *line = reinterpret_cast<QRgb *>(fr.image.scanLine(sy));
      for (int x = 0; x < d.Width; ++x) {
        const int sx = d.Left + x;
        if (sx < 0 || sx >= width) continue;
        const int idx = si.RasterBits[y * d.Width + x];
        // Out-of-range indices and frames without any colour map leave the pixel transparent.
        if (idx == gcb.TransparentColor || !map || idx >= map->ColorCount) continue;
        const GifColorType &c = map->Colors[idx];
        line[sx] = qRgba(c.Red, c.Green, c.Blue, 255);
      }
    }
    frames << fr;
  }
  return true;
}

QByteArray TGifAnimation::Save(QString *error) const {
  QByteArray out;
  int err = 0;
  GifFileType *gif = EGifOpen(&out, WriteBytes, &err);
  if (!gif) {
    if (error) *error = GifErrorText(err);
    return {};
  }
  bool ok = true;
  // Sets the GIF89a header, which the application and graphics control extensions need.
  EGifSetGifVersion(gif, true);
  // An 8-bit colour resolution, background index 0 and no global map are written, so every frame
  // carries its own local map.
  ok = ok && EGifPutScreenDesc(gif, width, height, 8, 0, nullptr) == GIF_OK;
  liq_attr *attr = liq_attr_create();
  // Speed 8 on libimagequant's 1-to-10 scale favours speed over palette quality.
  liq_set_speed(attr, 8);
  for (int i = 0; ok && i < frames.size(); ++i) {
    const TFrame &fr = frames[i];
    // Scaling to the canvas size guarantees each row has exactly width * 4 bytes for the copy
    // below.
    const QImage rgba = fr.image.convertToFormat(QImage::Format_RGBA8888).scaled(
        width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QByteArray pixels(rgba.sizeInBytes(), '\0');
    for (int y = 0; y < height; ++y)
      memcpy(pixels.data() + qsizetype(y) * width * 4, rgba.constScanLine(y), size_t(width) * 4);
    // The pixel buffer must outlive img; both last until the end of this iteration.
    liq_image *img = liq_image_create_rgba(attr, pixels.constData(), width, height, 0);
    liq_result *res = nullptr;
    if (!img || liq_image_quantize(img, attr, &res) != LIQ_OK) {
      if (img) liq_image_destroy(img);
      ok = false;
      break;
    }
    // Dithering must be set on the result before the remap call uses it.
    liq_set_dithering_level(res, 0.5f);
    std::vector<unsigned char> raster(size_t(width) * size_t(height));
    liq_write_remapped_image(res, img, raster.data(), raster.size());
    const liq_palette *pal = liq_get_palette(res);
    // Entries more than half transparent become the one transparent colour.
    int transparentIndex = -1;
    std::vector<int> remap(pal->count);
    for (unsigned k = 0; k < pal->count; ++k) {
      remap[k] = int(k);
      // With palette alphas 255, 0, 40 and 200, the first transparent index is 1, remap is 0, 1,
      // 1, 3, and pixels of entry 2 are written as 1.
      if (pal->entries[k].a < 128) {
        if (transparentIndex < 0) transparentIndex = int(k);
        remap[k] = transparentIndex;
      }
    }
    if (transparentIndex >= 0)
      for (auto &p : raster) p = static_cast<unsigned char>(remap[p]);
    // GifMakeMapObject needs a power-of-two count, so the palette is padded with black to 256
    // entries.
    GifColorType colours[256] = {};
    for (unsigned k = 0; k < pal->count && k < 256; ++k)
      colours[k] = {pal->entries[k].r, pal->entries[k].g, pal->entries[k].b};
    ColorMapObject *map = GifMakeMapObject(256, colours);
    // The palette entries were copied into colours, so the quantiser result can be freed here.
    liq_result_destroy(res);
    liq_image_destroy(img);
    // The loop extension goes only before the first frame, and only when a loop count is set.
    if (i == 0 && loopCount >= 0) {
      const unsigned char loop[3] = {1, static_cast<unsigned char>(loopCount & 0xFF),
                                     static_cast<unsigned char>((loopCount >> 8) & 0xFF)};
      ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    // A control block is written when the source frame had one or transparency is needed;
    // otherwise the frame has no delay or disposal.
    if (fr.hasControl || transparentIndex >= 0) {
      GraphicsControlBlock gcb{};
      gcb.DisposalMode = fr.disposal;
      gcb.UserInputFlag = false;
      gcb.DelayTime = fr.delay;
      gcb.TransparentColor = transparentIndex >= 0 ? transparentIndex : NO_TRANSPARENT_COLOR;
      GifByteType ext[4];
      const size_t len = EGifGCBToExtension(&gcb, ext);
      ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK;
    }
    // Every frame is written non-interlaced as the full canvas at 0,0 with its own map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, map) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
      ok = EGifPutLine(gif, raster.data() + size_t(y) * size_t(width), width) == GIF_OK;
    GifFreeMapObject(map);
  }
  liq_attr_destroy(attr);
  if (!ok && error) *error = GifErrorText(gif->Error);
  int closeErr = 0;
  if (EGifCloseFile(gif, &closeErr) != GIF_OK) {
    // A close error is reported only when no earlier step failed, so the first cause is kept.
    if (error && ok) *error = GifErrorText(closeErr);
    ok = false;
  }
  // Any failure gives an empty array, even though some bytes were already written.
  return ok ? out : QByteArray();
}
