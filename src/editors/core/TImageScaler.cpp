#include "TImageScaler.h"

#include <QtMath>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <vector>

namespace {

std::uint8_t ToByte(long double value) {
  const long double r = TImageScaler::RoundHalfEven(value);
  return std::uint8_t(std::clamp<long double>(r, 0, 255));
}

// The three colour bytes of a 32-bit RGB pixel in memory order (blue, green, red on little-endian machines).
constexpr int kChannels = 3;

} // namespace

long double TImageScaler::RoundHalfEven(long double value) {
  // nearbyint rounds in the current rounding direction, which is to nearest with ties to even unless a
  // caller changed it.
  const int mode = std::fegetround();
  if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const long double r = std::nearbyintl(value);
  if (mode != FE_TONEAREST) std::fesetround(mode);
  return r;
}

QSize TImageScaler::TargetSize(QSize source, int width, int height, bool keepAspect) {
  const int sw = std::max(1, source.width()), sh = std::max(1, source.height());
  int w = width, h = height;
  if (keepAspect) {
    if (sw > width || sh > height) {
      const long double f = std::min((long double)width / sw, (long double)height / sh);
      w = int(RoundHalfEven(sw * f));
      h = int(RoundHalfEven(sh * f));
    } else {
      w = sw;
      h = sh;
    }
  }
  return QSize(std::max(1, w), std::max(1, h));
}

void TImageScaler::ResampleLine(const std::uint8_t *src, int n, int srcStep, std::uint8_t *dst, int m, int dstStep) {
  // The source line extended by a copy of its last pixel, so rounding drift at the end never reads past it.
  auto p = [&](int j) -> long double { return src[std::min(j, n - 1) * srcStep]; };
  const long double step = (long double)n / m;
  long double avail = 1, need = step, acc = 0;
  int j = 0, k = 0;
  while (k < m) {
    if (avail < need) {
      acc += p(j) * avail;
      need -= avail;
      avail = 1;
      ++j;
    } else {
      acc += p(j) * need;
      dst[k * dstStep] = ToByte(acc * m / n);
      acc = 0;
      avail -= need;
      need = step;
      ++k;
    }
  }
}

TImageScaler::TLineWeights TImageScaler::Weights(int n, int m) {
  TLineWeights w;
  w.n = n;
  w.m = m;
  w.end.reserve(m);
  w.source.reserve(n + m + 1);
  w.part.reserve(n + m + 1);
  const long double step = (long double)n / m;
  long double avail = 1, need = step;
  int j = 0, k = 0;
  while (k < m) {
    const int at = std::min(j, n); // n: the copy of the last pixel
    if (avail < need) {
      w.source.append(at);
      w.part.append(avail);
      need -= avail;
      avail = 1;
      ++j;
    } else {
      w.source.append(at);
      w.part.append(need);
      w.end.append(int(w.source.size()));
      avail -= need;
      need = step;
      ++k;
    }
  }
  return w;
}

QImage TImageScaler::Scale(const QImage &source, QSize target) {
  QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  if (image.size() == target) return image.copy();
  const int sw = image.width(), sh = image.height();
  const int tw = target.width(), th = target.height();

  // Horizontal pass: every row from sw to tw pixels.
  if (tw != sw) {
    const TLineWeights w = Weights(sw, tw);
    QImage out(tw, sh, QImage::Format_RGB32);
    for (int y = 0; y < sh; ++y) {
      const std::uint8_t *in = image.constScanLine(y);
      std::uint8_t *o = out.scanLine(y);
      int c0 = 0;
      for (int k = 0; k < tw; ++k) {
        const int c1 = w.end[k];
        long double acc[kChannels] = {0, 0, 0};
        for (int c = c0; c < c1; ++c) {
          const std::uint8_t *px = in + std::min(w.source[c], sw - 1) * 4;
          const long double part = w.part[c];
          for (int ch = 0; ch < kChannels; ++ch) acc[ch] += px[ch] * part;
        }
        std::uint8_t *d = o + k * 4;
        for (int ch = 0; ch < kChannels; ++ch) d[ch] = ToByte(acc[ch] * tw / sw);
        d[3] = 0xff;
        c0 = c1;
      }
    }
    image = out;
  }

  // Vertical pass: every column from sh to th pixels, a target row at a time (the same sums per column).
  if (th != sh) {
    const int width = image.width();
    const TLineWeights w = Weights(sh, th);
    QImage out(width, th, QImage::Format_RGB32);
    std::vector<long double> acc(size_t(width) * kChannels);
    int c0 = 0;
    for (int k = 0; k < th; ++k) {
      std::fill(acc.begin(), acc.end(), 0.0L);
      const int c1 = w.end[k];
      for (int c = c0; c < c1; ++c) {
        const std::uint8_t *in = image.constScanLine(std::min(w.source[c], sh - 1));
        const long double part = w.part[c];
        long double *a = acc.data();
        for (int x = 0; x < width; ++x, in += 4, a += kChannels)
          for (int ch = 0; ch < kChannels; ++ch) a[ch] += in[ch] * part;
      }
      std::uint8_t *o = out.scanLine(k);
      const long double *a = acc.data();
      for (int x = 0; x < width; ++x, o += 4, a += kChannels) {
        for (int ch = 0; ch < kChannels; ++ch) o[ch] = ToByte(a[ch] * th / sh);
        o[3] = 0xff;
      }
      c0 = c1;
    }
    image = out;
  }
  return image;
}

void TImageScaler::DrawBorder(QImage &image, const QColor &color, int thickness) {
  if (thickness < 1 || image.isNull()) return;
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_RGB32);
  const QRgb rgb = color.rgb();
  const int w = image.width(), h = image.height();
  for (int i = 0; i < thickness; ++i) {
    const int left = i, top = i, right = w - 1 - i, bottom = h - 1 - i;
    if (left > right || top > bottom) break;
    for (int x = left; x <= right; ++x) {
      image.setPixel(x, top, rgb);
      image.setPixel(x, bottom, rgb);
    }
    for (int y = top; y <= bottom; ++y) {
      image.setPixel(left, y, rgb);
      image.setPixel(right, y, rgb);
    }
  }
}
