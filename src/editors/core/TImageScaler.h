#pragma once
// Scaling product pictures: the target size, the area resampler and the border.
//
// The resampler averages areas: with step = n / m, target pixel k covers the source span from k * step to
// (k + 1) * step and takes the average of the source pixels under it, weighted by how much of each lies
// inside, rounded to the nearest integer with halves to even. It runs in extended precision (long double)
// as one walk along the line, exactly as ResampleLine spells it out; Scale runs the same arithmetic in the
// same order with the walk's weights worked out once per line length, so both give the same bytes.
#include <QColor>
#include <QImage>
#include <QSize>
#include <QVector>
#include <cstdint>

class TImageScaler {
public:
  // The size a picture of `source` gets for the set `width` x `height`. With `keepAspect` a picture wider or
  // taller than the set size is scaled by f = min(width / source width, height / source height), both sides
  // rounded half to even, and a smaller one keeps its size (never enlarged); without, the set size exactly.
  // No side is ever below one pixel. The size "Keep Original Size" sets (9999 x 9999) keeps the picture's own
  // size, with or without keepAspect.
  static QSize TargetSize(QSize source, int width, int height, bool keepAspect);

  // The walk for one channel of one line: n source values (every `srcStep` bytes) to m target values
  // (every `dstStep` bytes). The reference form of the resampler.
  static void ResampleLine(const std::uint8_t *src, int n, int srcStep, std::uint8_t *dst, int m, int dstStep);

  // Resamples a picture to `target` (horizontally, then vertically; a pass whose dimension does not change
  // is left out; an unchanged size is a copy). The result is 32-bit RGB; the three colour channels are
  // resampled separately.
  static QImage Scale(const QImage &source, QSize target);

  // Draws `thickness` one-pixel rectangles in `color` inside the picture's edge, the first on the outermost
  // pixels, each next one a pixel further in.
  static void DrawBorder(QImage &image, const QColor &color, int thickness);

  // Rounds to the nearest integer, halves to even.
  static long double RoundHalfEven(long double value);

  // The walk's weights for one line length pair: for every target pixel, the source pixels it takes and by
  // how much, in the walk's order (index n stands for the copy of the last pixel).
  struct TLineWeights {
    int n = 0, m = 0;
    QVector<int> end;          // contributions of target pixel k are [end[k-1], end[k])
    QVector<int> source;       // source pixel of each contribution
    QVector<long double> part; // its weight
  };
  static TLineWeights Weights(int n, int m);
};
