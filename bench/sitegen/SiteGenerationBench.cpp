// Generates a synthetic catalogue of 100 categories x 100 products (each with a thumbnail, a large image and
// two custom fields, detail pages on) and, in the same run, has Hugo build the same number of pages from
// equivalent content. Prints milliseconds per page for both, the ratio, and the peak memory of this process.
//   bench_sitegen [CATEGORIES] [PRODUCTS_PER_CATEGORY]
#include "FileHelpers.h"
#include "ProgramFolder.h"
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
#include <cstdio>
#include <sys/resource.h>

namespace {
long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

int CountHtml(const QString &folder) {
  int n = 0;
  QDirIterator it(folder, {QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    ++n;
  }
  return n;
}

void Write(const QString &path, const QByteArray &data) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}

// The same content as a Hugo site: one section per category with a paginated list (10 per page) and one page
// per product with its pictures, description and two custom fields.
double RunHugo(const QString &root, int categories, int products, int *pages) {
  const QString hugo = QStandardPaths::findExecutable(QStringLiteral("hugo"));
  if (hugo.isEmpty()) return -1;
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
  QElapsedTimer t;
  t.start();
  QProcess proc;
  proc.setWorkingDirectory(root);
  proc.start(hugo, {QStringLiteral("--quiet"), QStringLiteral("--destination"), root + "/public"});
  proc.waitForFinished(600000);
  const double ms = double(t.elapsed());
  *pages = CountHtml(root + "/public");
  return ms;
}
} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int categories = argc > 1 ? atoi(argv[1]) : 100;
  const int products = argc > 2 ? atoi(argv[2]) : 100;
  kelvo::SetProgramFolder(QCoreApplication::applicationDirPath());
  QTemporaryDir temp(QStringLiteral("/tmp/kbench-XXXXXX"));
  const QString folder = AddPathSeparator(temp.path() + QStringLiteral("/c"));

  printf("Building a catalogue of %d categories x %d products ...\n", categories, products);
  fflush(stdout);
  long beforeKb = 0;
  double ourMs = 0;
  int ourPages = 0;
  {
    TSampleCatalogue cat(folder);
    TdmTables &t = cat.Tables();
    cat.AddTax(QStringLiteral("General Tax"), 10, 0);
    cat.AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
    cat.AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
    cat.WriteFile(QStringLiteral("content.htm"), "<html><body>Welcome</body></html>");
    const int size = cat.AddCustomField(0, QStringLiteral("Size"), {}, 10, 0, QStringLiteral("M"));
    const int colour = cat.AddCustomField(4, QStringLiteral("Colour"), {}, 0, 1, QStringLiteral("Red"), QStringLiteral("Red\r\nGreen"));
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
      }
    }
    for (kelvo::Table *tb : {t.tblProducts, t.tblImages, t.tblCustomFieldsLinker, t.tblCategories}) tb->Commit();
    cat.Store().Theme()->ProductDetailedLayout()->SetShowDetailedPages(true);
    cat.Store().Theme()->ProductBriefLayout()->SetProductsPerPageCount(10);
    beforeKb = PeakKilobytes();
    printf("Generating ...\n");
    fflush(stdout);
    TdmSiteProducer producer(t, cat.Store(), folder);
    QElapsedTimer timer;
    timer.start();
    producer.GenerateSite(true);
    ourMs = double(timer.elapsed());
    ourPages = CountHtml(cat.Store().BuiltWebsitePath());
  }
  const long peakKb = PeakKilobytes();
  int hugoPages = 0;
  const double hugoMs = RunHugo(temp.path() + QStringLiteral("/hugo"), categories, products, &hugoPages);

  const double ourPerPage = ourMs / std::max(1, ourPages);
  printf("\n%-22s %8s %10s %12s\n", "", "pages", "ms", "ms per page");
  printf("%-22s %8d %10.0f %12.3f\n", "TallyBrisk generator", ourPages, ourMs, ourPerPage);
  if (hugoMs >= 0) {
    const double hugoPerPage = hugoMs / std::max(1, hugoPages);
    printf("%-22s %8d %10.0f %12.3f\n", "Hugo", hugoPages, hugoMs, hugoPerPage);
    printf("ratio (ours / Hugo, per page): %.2f  (target: below 1)\n", ourPerPage / hugoPerPage);
  } else {
    printf("Hugo is not installed (Debian package hugo); no comparison.\n");
  }
  printf("peak memory: %.1f MB (before generating: %.1f MB; target: under 200 MB)\n", peakKb / 1024.0, beforeKb / 1024.0);
  return 0;
}
