// Picture scaling: target sizes, the area resampler on pictures small enough to work out by hand, the fast
// form against the walk, and the border.
#include "TImageScaler.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A one-row grey picture from values (every channel the same).
QImage GreyRow(const std::vector<int> &values) {
  QImage image(int(values.size()), 1, QImage::Format_RGB32);
  for (int x = 0; x < int(values.size()); ++x) image.setPixel(x, 0, qRgb(values[x], values[x], values[x]));
  return image;
}

std::vector<int> Reds(const QImage &image, int row = 0) {
  std::vector<int> out;
  for (int x = 0; x < image.width(); ++x) out.push_back(qRed(image.pixel(x, row)));
  return out;
}

} // namespace

TEST(TargetSize, FollowsTheImageSetting) {
  struct Case {
    QSize source;
    int width, height;
    bool keep;
    QSize expected;
  } cases[] = {
      {{1000, 500}, 300, 300, true, {300, 150}},  // scaled by 0.3
      {{200, 100}, 300, 300, true, {200, 100}},   // smaller: never enlarged
      {{1000, 500}, 300, 300, false, {300, 300}}, // stretched
      {{200, 100}, 300, 300, false, {300, 300}},  // stretched, also larger
      {{300, 300}, 300, 300, true, {300, 300}},   // exactly the set size
      {{10, 3}, 5, 100, true, {5, 2}},            // 1.5 rounds to 2 (half to even)
      {{4, 10}, 1, 100, true, {1, 2}},            // 2.5 rounds to 2 (half to even)
      {{500, 1000}, 300, 300, true, {150, 300}},  // the taller side decides
      {{1, 1000}, 300, 300, true, {1, 300}},      // 0.3 of a pixel is still one pixel wide
  };
  for (const Case &c : cases)
    EXPECT_EQ(TImageScaler::TargetSize(c.source, c.width, c.height, c.keep), c.expected)
        << c.source.width() << "x" << c.source.height() << " into " << c.width << "x" << c.height << " keep "
        << c.keep;
}

TEST(RoundHalfEven, TiesGoToTheEvenNeighbour) {
  const struct {
    long double in, out;
  } cases[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {3.5L, 4}, {2.4999L, 2}, {2.5001L, 3}, {254.5L, 254}, {255.5L, 256}};
  for (const auto &c : cases) EXPECT_EQ(TImageScaler::RoundHalfEven(c.in), c.out) << double(c.in);
}

TEST(Resampler, AveragesTheAreasByHand) {
  struct Case {
    std::vector<int> source;
    int target;
    std::vector<int> expected;
  } cases[] = {
      {{10, 20, 30, 40}, 2, {15, 35}},      // two pixels each
      {{0, 30, 90}, 2, {10, 70}},           // step 1.5: (0 + 30/2) / 1.5, (30/2 + 90) / 1.5
      {{1, 2}, 1, {2}},                     // 1.5 -> 2
      {{2, 3}, 1, {2}},                     // 2.5 -> 2
      {{3, 4}, 1, {4}},                     // 3.5 -> 4
      {{10, 50}, 4, {10, 10, 50, 50}},      // enlarged: each source pixel covers two
      {{10, 20}, 3, {10, 15, 20}},          // the middle pixel takes a third of each
      {{7, 7, 7, 7, 7, 7, 7}, 3, {7, 7, 7}}, // a flat line stays flat
      {{255, 255, 0}, 1, {170}},            // 510 / 3
  };
  for (const Case &c : cases) {
    const QImage scaled = TImageScaler::Scale(GreyRow(c.source), QSize(c.target, 1));
    EXPECT_EQ(Reds(scaled), c.expected) << "line of " << c.source.size() << " to " << c.target;
    // The walk itself gives the same.
    std::vector<std::uint8_t> src(c.source.begin(), c.source.end()), dst(size_t(c.target));
    TImageScaler::ResampleLine(src.data(), int(src.size()), 1, dst.data(), c.target, 1);
    EXPECT_EQ(std::vector<int>(dst.begin(), dst.end()), c.expected);
  }
}

TEST(Resampler, ScalesBothDirectionsAndChannelsSeparately) {
  // 4 x 2 to 2 x 1: each target pixel is the average of a 2 x 2 block, per channel.
  QImage image(4, 2, QImage::Format_RGB32);
  const QRgb px[2][4] = {{qRgb(0, 100, 200), qRgb(10, 110, 210), qRgb(255, 0, 0), qRgb(255, 0, 0)},
                         {qRgb(20, 120, 220), qRgb(30, 130, 230), qRgb(0, 0, 255), qRgb(0, 0, 255)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) image.setPixel(x, y, px[y][x]);
  const QImage scaled = TImageScaler::Scale(image, QSize(2, 1));
  ASSERT_EQ(scaled.size(), QSize(2, 1));
  EXPECT_EQ(scaled.pixel(0, 0), qRgb(15, 115, 215));
  // (255 + 255 + 0 + 0) / 4 = 127.5 -> 128, the same for blue.
  EXPECT_EQ(scaled.pixel(1, 0), qRgb(128, 0, 128));
  // Only the height changes: the rows are averaged, the columns stay.
  const QImage column = TImageScaler::Scale(image, QSize(4, 1));
  EXPECT_EQ(column.pixel(0, 0), qRgb(10, 110, 210));
  EXPECT_EQ(column.pixel(3, 0), qRgb(128, 0, 128));
  // An unchanged size is a copy.
  EXPECT_EQ(TImageScaler::Scale(image, image.size()), image);
}

TEST(Resampler, FastFormGivesTheBytesOfTheWalk) {
  // Random pictures in several size pairs, down and up: every byte equals the walk run row by row and then
  // column by column.
  const struct {
    QSize from, to;
  } pairs[] = {{{7, 5}, {3, 2}},     {{3, 2}, {7, 5}},      {{100, 80}, {33, 27}},
               {{33, 27}, {100, 80}}, {{640, 480}, {300, 225}}, {{101, 1}, {7, 1}},
               {{1, 99}, {1, 10}},    {{97, 89}, {97, 40}}};
  QRandomGenerator random(20240531);
  for (const auto &p : pairs) {
    QImage image(p.from, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, random.generate() | 0xff000000u);
    const QImage fast = TImageScaler::Scale(image, p.to);

    // The walk: horizontal pass into a picture of target width, then the vertical pass.
    QImage wide = image.copy();
    if (p.to.width() != p.from.width()) {
      wide = QImage(p.to.width(), p.from.height(), QImage::Format_RGB32);
      wide.fill(Qt::black);
      for (int y = 0; y < image.height(); ++y)
        for (int ch = 0; ch < 3; ++ch)
          TImageScaler::ResampleLine(image.constScanLine(y) + ch, image.width(), 4, wide.scanLine(y) + ch,
                                     p.to.width(), 4);
    }
    QImage walk(p.to, QImage::Format_RGB32);
    walk.fill(Qt::black);
    if (p.to.height() == p.from.height()) {
      walk = wide;
    } else {
      for (int x = 0; x < wide.width(); ++x)
        for (int ch = 0; ch < 3; ++ch)
          TImageScaler::ResampleLine(wide.constScanLine(0) + x * 4 + ch, wide.height(), int(wide.bytesPerLine()),
                                     walk.scanLine(0) + x * 4 + ch, p.to.height(), int(walk.bytesPerLine()));
    }
    ASSERT_EQ(fast.size(), p.to);
    for (int y = 0; y < p.to.height(); ++y)
      for (int x = 0; x < p.to.width(); ++x)
        ASSERT_EQ(fast.pixel(x, y) & 0xffffff, walk.pixel(x, y) & 0xffffff)
            << p.from.width() << "x" << p.from.height() << " -> " << p.to.width() << "x" << p.to.height() << " at "
            << x << "," << y;
  }
}

TEST(Border, LiesInsideThePicture) {
  QImage image(6, 5, QImage::Format_RGB32);
  image.fill(Qt::white);
  TImageScaler::DrawBorder(image, QColor(Qt::red), 2);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      const bool ring = x < 2 || y < 2 || x > 3 || y > 2;
      EXPECT_EQ(image.pixel(x, y), ring ? qRgb(255, 0, 0) : qRgb(255, 255, 255)) << x << "," << y;
    }
  // No border at thickness 0; a border thicker than the picture fills it.
  QImage none(3, 3, QImage::Format_RGB32);
  none.fill(Qt::white);
  TImageScaler::DrawBorder(none, QColor(Qt::blue), 0);
  EXPECT_EQ(none.pixel(0, 0), qRgb(255, 255, 255));
  TImageScaler::DrawBorder(none, QColor(Qt::blue), 5);
  EXPECT_EQ(none.pixel(1, 1), qRgb(0, 0, 255));
}
