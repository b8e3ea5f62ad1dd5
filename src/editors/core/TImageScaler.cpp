#include "TImageScaler.h"

#include "TProductImage.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Round half to even. Adding 2^(p-1) (p = the bits of a long double's mantissa) to a value in [0, 2^(p-1))
// leaves no room for fraction bits, so the sum is rounded to an integer by the machine's rounding, to
// nearest with ties to even (2^(p-1) is even, so a tie goes to the even value); subtracting it again is
// exact. Other values take the whole-part route, which needs no rounding mode at all.
constexpr int kMantissaBits = std::numeric_limits<long double>::digits;
const long double kMagic = std::ldexp(1.0L, kMantissaBits - 1);

long double RoundHalfEvenFast(long double value) {
  if (value >= 0 && value < kMagic) return (value + kMagic) - kMagic;
  if (!(value > -9.0e18L && value < 9.0e18L)) return std::nearbyintl(value); // (also NaN)
  long long whole = static_cast<long long>(value); // toward zero
  if (static_cast<long double>(whole) > value) --whole; // floor for negative values
  const long double floorValue = static_cast<long double>(whole);
  const long double fraction = value - floorValue;
  if (fraction > 0.5L) return floorValue + 1;
  if (fraction < 0.5L) return floorValue;
  return (whole % 2 == 0) ? floorValue : floorValue + 1;
}

// A channel value, rounded and kept within 0..255.
inline std::uint8_t ToByte(long double value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  const long double sum = value + kMagic;
  if constexpr (kMantissaBits == 64 && sizeof(long double) >= 10 && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
    // The x87 format keeps the 64-bit mantissa (with its leading bit) in the first eight bytes: after the
    // addition its low bits are the rounded value itself, read without a float-to-integer conversion.
    std::uint64_t mantissa;
    std::memcpy(&mantissa, &sum, sizeof mantissa);
    return std::uint8_t(mantissa);
  } else {
    return std::uint8_t(int(sum - kMagic));
  }
}

// The three colour bytes of a 32-bit RGB pixel in memory order (blue, green, red on little-endian machines).
constexpr int kChannels = 3;

} // namespace

long double TImageScaler::RoundHalfEven(long double value) { return RoundHalfEvenFast(value); }

QSize TImageScaler::TargetSize(QSize source, int width, int height, bool keepAspect) {
  const int sw = std::max(1, source.width()), sh = std::max(1, source.height());
  // "Keep Original Size": the picture keeps its own size, whatever keep-aspect says.
  if (width >= TProductImage::kOriginalSize && height >= TProductImage::kOriginalSize) return QSize(sw, sh);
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
