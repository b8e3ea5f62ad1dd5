// Generates a synthetic catalogue of 100 categories x 100 products (each with a thumbnail, a large image and
// two custom fields, detail pages on) and has Hugo build the same number of pages from equivalent content.
// Every run makes three measurements, taking turns so that all meet the same load on the machine:
//   - a first generation into an empty site folder,
//   - Hugo building its site from nothing,
//   - a second generation after one product changed (its name), which writes only that product's pages.
// The medians of wall time and CPU time (per page for the comparison with Hugo) are printed with the ratios and
// the peak memory of this process.
//   bench_sitegen [CATEGORIES] [PRODUCTS_PER_CATEGORY] [--runs N] [--threads N] [--keep DIR] [--profile-again N]
//   bench_sitegen --chain DEPTH
// --threads sets the threads that make product pages (default: one per processor); --keep copies the site of
// the last first generation to DIR, so that the sites of two builds can be compared (compare-sites.sh).
// --profile-again N makes no measurements: one first generation, then N generations after one change each, for
// a profiler to look at. --chain times the navigation tree page of DEPTH categories each under the one before, and of twice as many.
#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "TSiteBuildCache.h"
#include "TVBTreeView.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {
long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// User + system CPU time in milliseconds, of this process or of its finished children (or the system part).
double CpuMs(int who, bool systemOnly = false) {
  rusage u{};
  getrusage(who, &u);
  const double system = u.ru_stime.tv_sec * 1000.0 + u.ru_stime.tv_usec / 1000.0;
  return systemOnly ? system : system + u.ru_utime.tv_sec * 1000.0 + u.ru_utime.tv_usec / 1000.0;
}

int CountHtml(const QString &folder, int *redirects = nullptr) {
  int n = 0;
  if (redirects) *redirects = 0;
  QDirIterator it(folder, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    ++n;
    // Hugo writes ".../page/1/index.html" as a redirect to the section's first page.
    if (redirects && path.endsWith(QLatin1String("/page/1/index.html"))) ++*redirects;
  }
  return n;
}

void Write(const QString &path, const QByteArray &data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}

struct Timing {
  double wallMs = 0;
  double cpuMs = 0;
  double systemMs = 0; // the part of cpuMs spent in the kernel (file system)
  int pages = 0;
};

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The same content as a Hugo site: one section per category with a paginated list (10 per page) and one page
// per product with its pictures, description and two custom fields.
void WriteHugoSite(const QString &root, int categories, int products) {
  Write(root + "/config.toml", "baseURL = 'http://127.0.0.1/'\ntitle = 'Bench'\npaginate = 10\n"
                               "disableKinds = ['taxonomy', 'term', 'RSS', 'sitemap', 'robotsTXT', '404']\n");
  Write(root + "/layouts/_default/baseof.html",
        "<html><head><meta charset=\"utf-8\"><title>{{ .Title }}</title></head><body>{{ block \"main\" . }}{{ end }}</body></html>\n");
  Write(root + "/layouts/_default/list.html",
        "{{ define \"main\" }}<h1>{{ .Title }}</h1><table>{{ range .Paginator.Pages }}<tr><td><img src=\"images/{{ .Params.thumb }}\"></td>"
        "<td><b>{{ .Title }}</b> {{ .Params.code }}<br>{{ .Summary }}<input type=\"hidden\" name=\"pdp\" value=\"{{ .Params.price }}\">"
        "<a href=\"{{ .RelPermalink }}\">More Info</a></td><td>{{ .Params.price }}</td></tr>{{ end }}</table>"
        "{{ with .Paginator.Prev }}<a href=\"{{ .URL }}\">Back</a>{{ end }} {{ with .Paginator.Next }}<a href=\"{{ .URL }}\">Next</a>{{ end }}{{ end }}\n");
  Write(root + "/layouts/_default/single.html",
        "{{ define \"main\" }}<h1>{{ .Title }}</h1><img src=\"images/{{ .Params.large }}\">{{ .Content }}"
        "<b>Size:</b><input name=\"CF_Field0Value\" value=\"{{ .Params.size }}\"><b>Colour:</b><select name=\"CF_Field1Value\">"
        "<option>Red</option><option>Green</option></select><b>{{ .Params.price }}</b>{{ end }}\n");
  Write(root + "/layouts/index.html", "{{ define \"main\" }}<h1>{{ .Site.Title }}</h1>{{ end }}\n");
  for (int c = 0; c < categories; ++c) {
    const QString dir = root + QStringLiteral("/content/cat%1/").arg(c);
    Write(dir + "_index.md", QStringLiteral("---\ntitle: Category %1\n---\nCategory text %1\n").arg(c).toUtf8());
    for (int p = 0; p < products; ++p)
      Write(dir + QStringLiteral("p%1.md").arg(p),
            QStringLiteral("---\ntitle: Product %1-%2\ncode: C%1-%2\nprice: %3\nthumb: t%1_%2.jpg\nlarge: l%1_%2.jpg\nsize: M\n---\n"
                           "A short description of product %2.\n\n<!--more-->\n\nA longer description of the product with "
                           "<b>markup</b> in it.\n")
                .arg(c).arg(p).arg(10 + p % 50).toUtf8());
  }
}

// One Hugo build into a fresh destination, run the same way every time (same content, same arguments, no
// output left from the previous run). Wall time and the CPU time of the Hugo process on all its threads.
Timing RunHugo(const QString &hugo, const QString &root, int *redirects) {
  Timing t;
  const QString destination = root + QStringLiteral("/public");
  QDir(destination).removeRecursively();
  const double cpuBefore = CpuMs(RUSAGE_CHILDREN), systemBefore = CpuMs(RUSAGE_CHILDREN, true);
  QElapsedTimer timer;
  timer.start();
  QProcess proc;
  proc.setWorkingDirectory(root);
  proc.start(hugo, {QStringLiteral("--quiet"), QStringLiteral("--destination"), destination});
  proc.waitForFinished(600000);
  t.wallMs = double(timer.elapsed());
  t.cpuMs = CpuMs(RUSAGE_CHILDREN) - cpuBefore; // the child is reaped once it has finished
  t.systemMs = CpuMs(RUSAGE_CHILDREN, true) - systemBefore;
  t.pages = CountHtml(destination, redirects);
  return t;
}

bool CopyTree(const QString &from, const QString &to) {
  QDir().mkpath(to);
  bool ok = true;
  QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = to + u'/' + QDir(from).relativeFilePath(path);
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    ok = QFile::copy(path, target) && ok;
  }
  return ok;
}
} // namespace

// The tree page of a chain of categories, each under the one before: milliseconds to make it.
double ChainTreeMs(int depth) {
  TMemoryTreeDataSet data({QStringLiteral("CategoryID"), QStringLiteral("ParentID"), QStringLiteral("CatName"), QStringLiteral("URL"),
                           QStringLiteral("URLTarget"), QStringLiteral("StartOpen")});
  for (int i = 1; i <= depth; ++i) data.AppendRow({i, i - 1, QStringLiteral("Category %1").arg(i), QStringLiteral("prod%1.htm").arg(i), 0, true});
  TVBTreeView tree;
  tree.SetDataSource(&data);
  QElapsedTimer timer;
  timer.start();
  const QString page = tree.GenerateTreePage();
  const double ms = double(timer.nsecsElapsed()) / 1e6;
  printf("  %6d levels: %9.1f ms, page of %.1f MB\n", depth, ms, page.size() * 2 / 1048576.0);
  return ms;
}

int ChainBench(int depth) {
  printf("Tree page of a chain of categories (time grows with the square of the depth, as the page does):\n");
  const double a = ChainTreeMs(depth);
  const double b = ChainTreeMs(depth * 2);
  printf("twice the depth takes %.1f times as long (the page itself grows four times)\n",
         a > 0 ? b / a : 0);
  return 0;
}

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  int categories = 100, products = 100, runs = 3, threads = 0, chain = 0, profileAgain = 0;
  QString keep;
  {
    int positional = 0;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
      if (args[i] == u"--runs" && i + 1 < args.size()) runs = std::max(1, args[++i].toInt());
      else if (args[i] == u"--threads" && i + 1 < args.size()) threads = std::max(0, args[++i].toInt());
      else if (args[i] == u"--keep" && i + 1 < args.size()) keep = args[++i];
      else if (args[i] == u"--chain" && i + 1 < args.size()) chain = std::max(1, args[++i].toInt());
      else if (args[i] == u"--profile-again" && i + 1 < args.size()) profileAgain = std::max(1, args[++i].toInt());
      else if (positional++ == 0) categories = args[i].toInt();
      else products = args[i].toInt();
    }
  }
  if (chain > 0) return ChainBench(chain);
  kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR));
  QTemporaryDir temp(QStringLiteral("/tmp/kbench-XXXXXX"));
  qputenv("XDG_CACHE_HOME", QFile::encodeName(temp.path() + QStringLiteral("/cache")));
  const QString folder = AddPathSeparator(temp.path() + QStringLiteral("/c"));
  const QString hugoRoot = temp.path() + QStringLiteral("/hugo");
  const QString hugo = QStandardPaths::findExecutable(QStringLiteral("hugo"));

  printf("Building a catalogue of %d categories x %d products ...\n", categories, products);
  fflush(stdout);
  long beforeKb = 0;
  std::vector<Timing> first, second, theirs;
  std::vector<double> changedFiles;
  int hugoRedirects = 0;
  {
    TSampleCatalogue cat(folder);
    TdmTables &t = cat.Tables();
    cat.AddTax(QStringLiteral("General Tax"), 10, 0);
    cat.AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
    cat.AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
    cat.WriteFile(QStringLiteral("content.htm"), "<html><body>Welcome</body></html>");
    const int size = cat.AddCustomField(0, QStringLiteral("Size"), {}, 10, 0, QStringLiteral("M"));
    const int colour = cat.AddCustomField(4, QStringLiteral("Colour"), {}, 0, 1, QStringLiteral("Red"), QStringLiteral("Red\r\nGreen"));
    int changing = 0; // the product that changes before every second generation
    for (kelvo::Table *tb : {t.tblProducts, t.tblImages, t.tblCustomFieldsLinker, t.tblCategories}) tb->StartTransaction();
    for (int c = 0; c < categories; ++c) {
      const int id = cat.AddCategory(QStringLiteral("Category %1").arg(c), 0, 0, {}, false, QStringLiteral("Category text %1").arg(c));
      for (int p = 0; p < products; ++p) {
        const int pid = cat.AddProduct(id, QStringLiteral("Product %1-%2").arg(c).arg(p), QStringLiteral("C%1-%2").arg(c).arg(p),
                                       10 + p % 50, true, QStringLiteral("General Tax"),
                                       QStringLiteral("A short description of product %1.").arg(p),
                                       QStringLiteral("A longer description of the product with <b>markup</b> in it."));
        cat.AddImage(pid, 0, QStringLiteral("l%1_%2.jpg").arg(c).arg(p), QStringLiteral("Large"));
        cat.AddImage(pid, 1, QStringLiteral("t%1_%2.jpg").arg(c).arg(p), QStringLiteral("Thumb"));
        cat.LinkCustomField(pid, size);
        cat.LinkCustomField(pid, colour);
        if (c == categories / 2 && p == products / 2) changing = pid;
      }
    }
    for (kelvo::Table *tb : {t.tblProducts, t.tblImages, t.tblCustomFieldsLinker, t.tblCategories}) tb->Commit();
    cat.Store().Theme()->ProductDetailedLayout()->SetShowDetailedPages(true);
    cat.Store().Theme()->ProductBriefLayout()->SetProductsPerPageCount(10);
    if (!hugo.isEmpty()) WriteHugoSite(hugoRoot, categories, products);
    beforeKb = PeakKilobytes();
    const QString site = AddPathSeparator(cat.Store().BuiltWebsitePath());

    const auto generate = [&](Timing &timing, int *changed) {
      TdmSiteProducer producer(t, cat.Store(), folder);
      producer.SetPageThreads(threads);
      const double cpuBefore = CpuMs(RUSAGE_SELF), systemBefore = CpuMs(RUSAGE_SELF, true);
      QElapsedTimer timer;
      timer.start();
      producer.GenerateSite(false);
      timing.wallMs = double(timer.elapsed());
      timing.cpuMs = CpuMs(RUSAGE_SELF) - cpuBefore;
      timing.systemMs = CpuMs(RUSAGE_SELF, true) - systemBefore;
      timing.pages = CountHtml(site);
      if (changed) *changed = producer.FilesChanged();
    };
    if (profileAgain > 0) {
      Timing timing;
      generate(timing, nullptr);
      for (int i = 1; i <= profileAgain; ++i) {
        cat.SetProductField(changing, QStringLiteral("ProductName"), QStringLiteral("Changed product %1").arg(i));
        generate(timing, nullptr);
      }
      return 0;
    }
    for (int run = 1; run <= runs; ++run) {
      // A first generation: no site folder, nothing remembered of an earlier one.
      QDir(site).removeRecursively();
      QFile::remove(TSiteBuildCache::CacheFile(site));
      printf("Run %d of %d: first generation ...", run, runs);
      fflush(stdout);
      Timing mine;
      generate(mine, nullptr);
      first.push_back(mine);
      printf(" %.0f ms", mine.wallMs);
      if (!hugo.isEmpty()) {
        printf("; Hugo ...");
        fflush(stdout);
        const Timing h = RunHugo(hugo, hugoRoot, &hugoRedirects);
        theirs.push_back(h);
        printf(" %.0f ms", h.wallMs);
      }
      // One product changes; the site is generated again.
      cat.SetProductField(changing, QStringLiteral("ProductName"), QStringLiteral("Changed product %1").arg(run));
      printf("; after one change ...");
      fflush(stdout);
      Timing again;
      int changed = 0;
      generate(again, &changed);
      second.push_back(again);
      changedFiles.push_back(changed);
      printf(" %.0f ms (%d files changed)\n", again.wallMs, changed);
      fflush(stdout);
      if (run == runs && !keep.isEmpty()) {
        // The kept site is a first generation's (the changed name back as it was).
        cat.SetProductField(changing, QStringLiteral("ProductName"),
                            QStringLiteral("Product %1-%2").arg(categories / 2).arg(products / 2));
        QDir(site).removeRecursively();
        Timing kept;
        generate(kept, nullptr);
        if (!CopyTree(site, keep)) printf("The site could not be copied to %s\n", qPrintable(keep));
      }
    }
  }
  const long peakKb = PeakKilobytes();

  const auto perPage = [](const std::vector<Timing> &v, bool cpu) {
    std::vector<double> x;
    for (const Timing &t : v) x.push_back((cpu ? t.cpuMs : t.wallMs) / std::max(1, t.pages));
    return Median(x);
  };
  const auto median = [](const std::vector<Timing> &v, bool cpu) {
    std::vector<double> x;
    for (const Timing &t : v) x.push_back(cpu ? t.cpuMs : t.wallMs);
    return Median(x);
  };
  const auto systemPerPage = [](const std::vector<Timing> &v) {
    std::vector<double> x;
    for (const Timing &t : v) x.push_back(t.systemMs / std::max(1, t.pages));
    return Median(x);
  };
  const auto row = [&](const char *name, const std::vector<Timing> &v) {
    printf("%-30s %8d %10.0f %12.3f %10.0f %12.3f %12.3f\n", name, v.back().pages, median(v, false), perPage(v, false),
           median(v, true), perPage(v, true), systemPerPage(v));
  };
  const int threadsUsed = threads > 0 ? threads : QThread::idealThreadCount();
  printf("\nMedian of %d runs each (product pages made on %d thread%s):\n", runs, threadsUsed, threadsUsed == 1 ? "" : "s");
  printf("%-30s %8s %10s %12s %10s %12s %12s\n", "", "pages", "wall ms", "ms per page", "CPU ms", "CPU ms/page", "of it system");
  row("TallyBrisk, first generation", first);
  row("TallyBrisk, after one change", second);
  printf("after one change: %.0f files written; the first generation takes %.1f times as long in wall time, %.1f in CPU "
         "time (target: at least 5)\n",
         Median(changedFiles), median(first, false) / std::max(1.0, median(second, false)),
         median(first, true) / std::max(1.0, median(second, true)));
  if (!theirs.empty()) {
    row("Hugo", theirs);
    printf("ratio (first generation / Hugo, per page): wall %.2f, CPU %.2f  (target: wall at most 0.5)\n",
           perPage(first, false) / perPage(theirs, false), perPage(first, true) / perPage(theirs, true));
    printf("Both use all %d cores of this machine. Hugo's pages include %d one-line redirect pages (page/1/).\n",
           QThread::idealThreadCount(), hugoRedirects);
  } else {
    printf("Hugo is not installed (Debian package hugo); no comparison.\n");
  }
  printf("peak memory: %.1f MB (before generating: %.1f MB; target: under 200 MB)\n", peakKb / 1024.0, beforeKb / 1024.0);
  return 0;
}
