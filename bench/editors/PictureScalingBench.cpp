// Scales photographs into large images and thumbnails as "Add New Product Image" does (read once, scaled to
// the store's large-image and thumbnail settings, JPEG at the store's quality), and has vipsthumbnail make
// the same two sizes from the same files. Both sides run several times, taking turns; the medians of wall
// time and CPU time are printed side by side with their ratio.
//   bench_pictures [--photos DIR] [--count N] [--width W] [--height H] [--runs R]
// The photographs (N JPEGs of W x H, default 200 of 4000 x 3000) are made once into DIR and reused.
#include "ResizeImageToFile.h"
#include "TImageScaler.h"
#include "TPictureFile.h"
#include "TProductImage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double CpuMs(int who) {
  rusage u{};
  getrusage(who, &u);
  return u.ru_stime.tv_sec * 1000.0 + u.ru_stime.tv_usec / 1000.0 + u.ru_utime.tv_sec * 1000.0 +
         u.ru_utime.tv_usec / 1000.0;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A photograph-like picture: smooth light with texture, so the JPEG has detail to decode.
QImage Photograph(int w, int h, quint32 seed) {
  QImage image(w, h, QImage::Format_RGB32);
  QRandomGenerator random(seed);
  const int cx = int(random.bounded(w)), cy = int(random.bounded(h));
  for (int y = 0; y < h; ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const int d = (qAbs(x - cx) + qAbs(y - cy)) / 16;
      const int n = int(random.generate() & 15);
      line[x] = qRgb((d + n + x / 32) & 255, (d * 2 + n + y / 24) & 255, (255 - d + n) & 255);
    }
  }
  return image;
}

QStringList MakePhotos(const QString &folder, int count, int w, int h) {
  QDir().mkpath(folder);
  QStringList files;
  for (int i = 0; i < count; ++i) {
    const QString path = QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
    files << path;
    if (QFileInfo(path).size() > 0 && QImageReader(path).size() == QSize(w, h)) continue; // made before
    std::fprintf(stderr, "\rmaking photograph %d of %d", i + 1, count);
    Photograph(w, h, quint32(i + 1)).save(path, "JPG", 90);
  }
  std::fprintf(stderr, "\n");
  return files;
}

struct Run {
  double wallMs = 0, cpuMs = 0;
};

// What the product window does per picture: read once (scaled decoding for the larger target), then the
// large image and the thumbnail.
Run OurSide(const QStringList &photos, const QString &out, const TProductImage &large, const TProductImage &small) {
  QDir(out).removeRecursively();
  QDir().mkpath(out);
  const double cpu0 = CpuMs(RUSAGE_SELF);
  QElapsedTimer timer;
  timer.start();
  for (const QString &photo : photos) {
    const QString base = QFileInfo(photo).completeBaseName();
    const QSize full = TPictureFile::ReadSize(photo);
    const QSize largest = TImageScaler::TargetSize(full, large.Width(), large.Height(), large.KeepAspectRato())
                              .expandedTo(TImageScaler::TargetSize(full, small.Width(), small.Height(),
                                                                   small.KeepAspectRato()));
    QString error;
    const TSourcePicture picture = TPictureFile::Read(photo, largest, &error);
    if (picture.IsNull() || ResizeImageToFile(picture, large, out + "/" + base, &error).isEmpty() ||
        ResizeImageToFile(picture, small, out + "/sml_" + base, &error).isEmpty()) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(photo), qPrintable(error));
      return {};
    }
  }
  return {double(timer.elapsed()), CpuMs(RUSAGE_SELF) - cpu0};
}

// vipsthumbnail making the same two sizes of every photograph (two runs over the files, one per size).
Run VipsSide(const QString &vips, const QStringList &photos, const QString &out, const TProductImage &large,
             const TProductImage &small) {
  QDir(out).removeRecursively();
  QDir().mkpath(out);
  const double cpu0 = CpuMs(RUSAGE_CHILDREN);
  QElapsedTimer timer;
  timer.start();
  for (const auto &[image, prefix] : {std::pair{&large, QString()}, std::pair{&small, QStringLiteral("sml_")}}) {
    QProcess p;
    QStringList args{QStringLiteral("--size"), QStringLiteral("%1x%2").arg(image->Width()).arg(image->Height()),
                     QStringLiteral("-o"),
                     QStringLiteral("%1/%2%s.jpg[Q=%3]").arg(out, prefix).arg(image->JPGFileCompression())};
    args += photos;
    p.start(vips, args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
      std::fprintf(stderr, "vipsthumbnail failed: %s\n", p.readAllStandardError().constData());
      return {};
    }
  }
  return {double(timer.elapsed()), CpuMs(RUSAGE_CHILDREN) - cpu0};
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  auto option = [&](const QString &name, int fallback) {
    const int at = int(args.indexOf(name));
    return at >= 0 ? args.value(at + 1).toInt() : fallback;
  };
  const int count = option("--count", 200), w = option("--width", 4000), h = option("--height", 3000);
  const int runs = qMax(1, option("--runs", 3));
  const int photosAt = int(args.indexOf("--photos"));
  const QString photosDir = photosAt >= 0 ? args.value(photosAt + 1)
                                          : QDir::tempPath() + QStringLiteral("/kelvo-bench-photos-%1x%2").arg(w).arg(h);
  const QString vips = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
  if (vips.isEmpty()) {
    std::fprintf(stderr, "vipsthumbnail is not installed (Debian package libvips-tools)\n");
    return 1;
  }
  const QStringList photos = MakePhotos(photosDir, count, w, h);
  // The store's default image settings: large 640 x 480, thumbnail 120 x 80, quality 65, keep aspect.
  TProductImage large(640, 480), small(120, 80);
  large.SetThicknessBorder(0);
  small.SetThicknessBorder(0);
  QTemporaryDir out;
  std::vector<double> ourWall, ourCpu, vipsWall, vipsCpu;
  for (int r = 0; r < runs; ++r) {
    const Run ours = OurSide(photos, out.path() + "/ours", large, small);
    const Run theirs = VipsSide(vips, photos, out.path() + "/vips", large, small);
    if (ours.wallMs <= 0 || theirs.wallMs <= 0) return 1;
    ourWall.push_back(ours.wallMs);
    ourCpu.push_back(ours.cpuMs);
    vipsWall.push_back(theirs.wallMs);
    vipsCpu.push_back(theirs.cpuMs);
    std::fprintf(stderr, "run %d: ours %.0f ms, vipsthumbnail %.0f ms\n", r + 1, ours.wallMs, theirs.wallMs);
  }
  const QSize sample = QImage(out.path() + "/ours/" + QFileInfo(photos.first()).completeBaseName() + ".jpg").size();
  std::printf("%d photographs of %dx%d into %dx%d and %dx%d (ours: %dx%d), median of %d runs\n", count, w, h,
              large.Width(), large.Height(), small.Width(), small.Height(), sample.width(), sample.height(), runs);
  std::printf("%-16s %12s %12s %12s\n", "", "wall ms", "cpu ms", "ms/photo");
  std::printf("%-16s %12.0f %12.0f %12.1f\n", "product editor", Median(ourWall), Median(ourCpu), Median(ourWall) / count);
  std::printf("%-16s %12.0f %12.0f %12.1f\n", "vipsthumbnail", Median(vipsWall), Median(vipsCpu), Median(vipsWall) / count);
  std::printf("ratio (ours / vipsthumbnail): wall %.2f, cpu %.2f\n", Median(ourWall) / Median(vipsWall),
              Median(ourCpu) / Median(vipsCpu));
  return 0;
}
