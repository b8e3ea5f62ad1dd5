// Imports PRODUCTS products from a comma-separated text file into a new catalogue through the import (every
// table rule running, one transaction), and loads the same file into a plain table of a new SQLite file with
// the sqlite3 shell's ".import"; prints rows per second side by side.
//   bench_import [products]      (default 100,000)
#include "ProgramFolder.h"
#include "TCatalogueImport.h"
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Answers No to save questions and prints messages to standard error. Main also installs it as the
// tables' reporter.
class TQuietUi : public TCatalogueUi {
public:
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

// Rows per second from milliseconds. For example, 100000 rows in 2500 ms give 40000. Zero
// milliseconds yields 0 rather than a division by zero.
double Rate(qint64 rows, qint64 ms) { return ms > 0 ? rows * 1000.0 / double(ms) : 0; }

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR));
  // A first argument that is not a number gives a count of 0.
  const qint64 count = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100000;
  QTemporaryDir dir;
  const QString csv = dir.filePath("products.csv");
  {
    QFile f(csv);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write("ProductName,ProductCode,CostExTax,ShortDescription,CategoryID\n");
    // Each name is quoted because it contains a comma. For i = 1234 the row is "Product 1234,
    // blue",P-1234,234.25,A short text about product 1234,5. CategoryID runs from 1 to 10, against
    // the ten categories appended below.
    for (qint64 i = 0; i < count; ++i)
      f.write(QStringLiteral("\"Product %1, blue\",P-%1,%2,A short text about product %1,%3\n")
                  .arg(i)
                  .arg(double(i % 1000) + 0.25)
                  .arg(1 + i % 10)
                  .toUtf8());
  }

  TdmTables tables;
  TQuietUi ui;
  tables.SetReporter(&ui);
  TCatalogueSession session(tables, ui);
  if (!session.CreateCatalogue(dir.filePath("shop"), "Bench", 3081)) return 1;
  for (int c = 0; c < 10; ++c) {
    tables.tblCategories->Append();
    tables.tblCategories->SetValue("CatName", QStringLiteral("Category %1").arg(c));
    tables.tblCategories->SetValue("NodeType", 0);
    tables.tblCategories->Post();
  }
  TImportSettings s;
  s.source = csv;
  TCatalogueImport import(tables);
  QElapsedTimer timer;
  // Only the import itself is timed, not writing the file or making the catalogue.
  timer.start();
  const std::optional<TImportSummary> summary = import.Import(TImportTarget::Products, s);
  const qint64 importMs = timer.elapsed();
  if (!summary || !summary->Completed()) {
    std::fprintf(stderr, "the import failed: %s\n", summary ? qPrintable(summary->Text()) : "did not start");
    return 1;
  }

  QProcess shell;
  shell.start("sqlite3", {dir.filePath("plain.db")});
  timer.restart();
  // The shell reads its commands from standard input, and closing the channel lets it exit.
  // Because the table does not exist yet, .import makes it from the header row, so count rows are
  // loaded.
  shell.write(QStringLiteral(".mode csv\n.import %1 plain\n").arg(csv).toUtf8());
  shell.closeWriteChannel();
  if (!shell.waitForFinished(600000) || shell.exitCode() != 0) {
    std::fprintf(stderr, "sqlite3 failed: %s\n", shell.readAllStandardError().constData());
    return 1;
  }
  const qint64 shellMs = timer.elapsed();
  // The import's rate uses the rows it reports as imported; the shell's rate uses the rows
  // written.
  std::printf("import of %lld products from delimited text: %8.0f rows/s (%lld ms)   | sqlite3 .import: %8.0f rows/s "
              "(%lld ms)\n",
              static_cast<long long>(summary->imported), Rate(summary->imported, importMs),
              static_cast<long long>(importMs), Rate(count, shellMs), static_cast<long long>(shellMs));
  return 0;
}
