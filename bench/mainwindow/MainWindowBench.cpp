// Opens a catalogue of 2,000 categories x 50 products (100,000 products) in the catalogue window and times
// what the merchant waits for: the catalogue open with its category tree built and the first page of the
// product grid painted; then the grid with "Filter On" cleared (all 100,000 products) and a jump to its last
// page. The catalogue is built once through the catalogue core and kept in the benchmark folder.
//   bench_mainwindow [categories] [products per category]
#include "ProgramFolder.h"
#include "TCategoryTreeModel.h"
#include "TDemoCatalogueBuilder.h"
#include "TProductGridModel.h"
#include "TfrmMain.h"
#include "TCategoryTreeView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTableView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
double Ms(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }
}

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Private settings: the benchmark never touches the user's reopen list or grid layout.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path() + "/config"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(settings.path() + "/data"));
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int categories = args.size() > 1 ? args[1].toInt() : 2000;
  const int perCategory = args.size() > 2 ? args[2].toInt() : 50;
  kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR) + "/");
  const QString folder = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/mainwindow-%1x%2/").arg(categories).arg(perCategory);
  const QString file = folder + "Synthetic.tally";
  if (!QFileInfo::exists(file)) {
    QDir(folder).removeRecursively();
    QElapsedTimer build;
    build.start();
    TDemoCatalogueBuilder builder;
    if (!builder.BuildSynthetic(folder, categories, perCategory)) return 1;
    std::printf("built %d categories x %d products in %.0f ms (kept in %s)\n", categories, perCategory, Ms(build),
                qPrintable(folder));
  }

  TfrmMain window;
  window.resize(1180, 720);
  window.show();
  QApplication::processEvents();

  QElapsedTimer t;
  t.start();
  if (!window.OpenCatalogueFromFile(file)) return 1;
  const double open = Ms(t);
  window.DBCatalogue->viewport()->repaint();
  const double tree = Ms(t);
  window.grdProducts->viewport()->repaint();
  QApplication::processEvents();
  const double firstPage = Ms(t);
  const int nodes = window.Count();
  const int rows = window.ProductModel()->rowCount();

  // The whole catalogue in one list, then its last page.
  QElapsedTimer all;
  all.start();
  window.chkFilter->click();
  window.grdProducts->viewport()->repaint();
  QApplication::processEvents();
  const double allProducts = Ms(all);
  const int allRows = window.ProductModel()->rowCount();
  QElapsedTimer last;
  last.start();
  window.grdProducts->verticalScrollBar()->setValue(window.grdProducts->verticalScrollBar()->maximum());
  window.grdProducts->viewport()->repaint();
  const double lastPage = Ms(last);
  window.chkFilter->click();

  // Selecting another category: product view follows.
  QElapsedTimer select;
  select.start();
  const QList<int> ids = window.CategoryModel()->PreOrderCategoryIDs();
  window.SelectCategory(ids.value(ids.size() / 2));
  window.grdProducts->viewport()->repaint();
  const double selectMs = Ms(select);

  std::printf("catalogue window, %d categories x %d products (%d products)\n", categories, perCategory,
              categories * perCategory);
  auto line = [](const QString &what, double ms, const char *note = "") {
    std::printf("  %-58s %8.1f ms%s\n", qPrintable(what), ms, note);
  };
  line("open catalogue (tables, store, category tree model)", open);
  line(QStringLiteral("+ category tree painted (%1 nodes)").arg(nodes), tree);
  line(QStringLiteral("+ first grid page painted (%1 products in view)").arg(rows), firstPage,
       "   target: well under 1000 ms");
  line(QStringLiteral("\"Filter On\" cleared: all %1 products, first page").arg(allRows), allProducts);
  line(QStringLiteral("jump to the last page of %1 products").arg(allRows), lastPage);
  line("select another category, grid repainted", selectMs);
  window.Session().ReleaseCatalogue(false);
  return firstPage < 1000 ? 0 : 1;
}
