// Builds a catalogue of CATEGORIES x PRODUCTS through the tables module (every rule running: sequence
// numbers, defaults, category URLs, views) and reads it back, then does the same rows with a plain SQLite
// insert loop, and prints rows per second side by side. Finally opens a product view of 100,000 rows and
// reads the first grid page.
//   bench_tables [categories] [products per category]      (default 100 x 100)
#include "ProgramFolder.h"
#include "TableModel.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <sqlite3.h>

using namespace kelvo;

namespace {

// Gives rows per second and returns 0 when no time was measured; for example, 10,000 rows in
// 50,000,000 ns gives 200,000 rows/s.
double Rate(qint64 rows, qint64 ns) { return ns > 0 ? rows * 1e9 / double(ns) : 0; }

// `ns` is turned into a rate here, but `peerRate` is already a rate. The peer column is printed
// only when a peer name is given.
void Line(const char *what, qint64 rows, qint64 ns, const char *peer = nullptr, double peerRate = 0) {
  std::printf("%-58s %8lld rows %9.0f rows/s", what, static_cast<long long>(rows), Rate(rows, ns));
  if (peer) std::printf("   | %s %9.0f rows/s", peer, peerRate);
  std::printf("\n");
}

// Fills a catalogue through the module. `batched`: one transaction around the products of each category.
qint64 BuildThroughModule(TdmTables &dm, int categories, int products, bool batched) {
  // The timer covers every category and product post and also the renumbering at the end, so all
  // of that counts toward the insert rate.
  QElapsedTimer timer;
  timer.start();
  for (int c = 0; c < categories; ++c) {
    Table &cat = *dm.tblCategories;
    // The category is posted on its own, outside any product transaction, in both the batched and
    // the unbatched pass.
    cat.Append();
    cat.SetValue("CatName", QString("Category %1").arg(c));
    cat.SetValue("NodeType", 0);
    cat.Post();
    Table &p = *dm.tblProducts;
    // In the batched pass the products of one category share a single transaction. Otherwise each
    // Post stands alone, which the output line reports as every post committed.
    if (batched) p.StartTransaction();
    for (int i = 0; i < products; ++i) {
      p.Append();
      p.SetValue("ProductName", QString("Product %1-%2").arg(c).arg(i));
      p.SetValue("ProductCode", QString("P%1-%2").arg(c).arg(i));
      p.SetValue("CostExTax", 10 + i * 0.25);
      p.SetValue("ShowProduct", true);
      p.Post();
    }
    if (batched) p.Commit();
  }
  // The renumbering runs inside the timed region, so its cost is part of the module's insert time.
  dm.RenumberCategoriesFromTree();
  return timer.nsecsElapsed();
}

// Reads every category's products through the views; returns the time and checks the count.
qint64 ReadThroughModule(TdmTables &dm, qint64 &rows) {
  QElapsedTimer timer;
  timer.start();
  rows = 0;
  double sum = 0;
  Table &cat = *dm.tblCategories;
  // The inner walk starts again from First for each category. The product rows it sees come from
  // the view of the current category, so the count matches the total only if each view yields that
  // category's products.
  for (cat.First(); !cat.Eof(); cat.Next()) {
    Table &p = *dm.tblProducts;
    for (p.First(); !p.Eof(); p.Next()) {
      sum += p.FieldByName("CostExTax").AsFloat();
      // Only rows with a non-empty name are counted; main compares this count with categories x
      // products.
      rows += p.FieldByName("ProductName").AsString().isEmpty() ? 0 : 1;
    }
  }
  const qint64 ns = timer.nsecsElapsed();
  // Every price is at least 10, so any rows read give a positive sum. A sum of zero or less means
  // the prices were not read.
  if (sum <= 0) std::printf("unexpected sum\n");
  return ns;
}

void Exec(sqlite3 *db, const char *sql) {
  char *error = nullptr;
  // An error is printed and freed, and the run carries on.
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "sqlite: %s\n", error);
    sqlite3_free(error);
  }
}

// The same rows with a plain prepared INSERT; `oneTransaction` or one commit per row.
qint64 PlainInsert(const QString &file, int categories, int products, bool oneTransaction) {
  sqlite3 *db = nullptr;
  sqlite3_open(QFile::encodeName(file).constData(), &db);
  sqlite3_stmt *ins = nullptr;
  // The table file comes from CreateCatalogueTables, so this INSERT goes into the same products
  // table the module writes.
  sqlite3_prepare_v2(db,
                     "INSERT INTO products (CategoryID, Seq, ProductName, ProductCode, CostExTax, ShowProduct, "
                     "Inventory, PerUnitWeight, TaxName) VALUES (?, ?, ?, ?, ?, 1, 1, 0, 'General Tax')",
                     -1, &ins, nullptr);
  QElapsedTimer timer;
  timer.start();
  // Without the surrounding BEGIN/COMMIT, each sqlite3_step below commits its own row.
  if (oneTransaction) Exec(db, "BEGIN");
  for (int c = 0; c < categories; ++c) {
    for (int i = 0; i < products; ++i) {
      const QByteArray name = QString("Product %1-%2").arg(c).arg(i).toUtf8();
      const QByteArray code = QString("P%1-%2").arg(c).arg(i).toUtf8();
      // CategoryID is c + 1 and Seq is i, which are the values PlainRead queries: IDs 1 to
      // categories, ordered by Seq.
      sqlite3_bind_int(ins, 1, c + 1);
      sqlite3_bind_int(ins, 2, i);
      // SQLITE_TRANSIENT makes SQLite copy the text, because `name` and `code` are destroyed at
      // the end of each iteration.
      sqlite3_bind_text(ins, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(ins, 4, code.constData(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(ins, 5, 10 + i * 0.25);
      sqlite3_step(ins);
      // The reset lets the prepared statement run again; all five placeholders are bound anew on
      // the next row.
      sqlite3_reset(ins);
    }
  }
  if (oneTransaction) Exec(db, "COMMIT");
  const qint64 ns = timer.nsecsElapsed();
  sqlite3_finalize(ins);
  sqlite3_close(db);
  return ns;
}

qint64 PlainRead(const QString &file, int categories, qint64 &rows) {
  sqlite3 *db = nullptr;
  sqlite3_open(QFile::encodeName(file).constData(), &db);
  sqlite3_stmt *sel = nullptr;
  sqlite3_prepare_v2(db, "SELECT ProductName, CostExTax FROM products WHERE CategoryID = ? ORDER BY Seq", -1, &sel,
                     nullptr);
  QElapsedTimer timer;
  timer.start();
  rows = 0;
  for (int c = 1; c <= categories; ++c) {
    sqlite3_bind_int(sel, 1, c);
    while (sqlite3_step(sel) == SQLITE_ROW) rows += sqlite3_column_bytes(sel, 0) > 0 ? 1 : 0;
    sqlite3_reset(sel);
  }
  const qint64 ns = timer.nsecsElapsed();
  sqlite3_finalize(sel);
  sqlite3_close(db);
  return ns;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  kelvo::SetProgramFolder(KELVO_BIN_DIR);
  const int categories = argc > 1 ? std::atoi(argv[1]) : 100;
  const int products = argc > 2 ? std::atoi(argv[2]) : 100;
  // The product is computed in 64 bits, so for example 100,000 x 100,000 = 10,000,000,000 does not
  // overflow int.
  const qint64 total = qint64(categories) * products;
  QTemporaryDir tmp;
  QTextStream errors(stderr);
  kelvo::StreamReporter reporter(errors);
  std::printf("Catalogue of %d categories x %d products (%lld products), SQLite %s\n\n", categories, products,
              static_cast<long long>(total), sqlite3_libversion());

  // The plain SQLite rates are measured first so they can be printed beside the module's rates
  // below.
  double plainEach = 0, plainBatch = 0, plainRead = 0;
  {
    // Plain SQLite on empty copies of the same table file.
    TdmTables dm;
    dm.SetReporter(&reporter);
    if (!dm.CreateCatalogueTables(tmp.path() + "/plain")) return 1;
    // The tables are closed so the module no longer has the file open while raw SQLite writes to
    // it.
    dm.CloseTables();
    const QString file = tmp.path() + "/plain/wwwDB/products.db";
    // The copy is taken while the table is still empty, so the per-row run and the batch run each
    // start from an empty table.
    QFile::copy(file, file + ".each");
    plainEach = Rate(total, PlainInsert(file + ".each", categories, products, false));
    plainBatch = Rate(total, PlainInsert(file, categories, products, true));
    qint64 rows = 0;
    // This reads the original file, which the batch insert just filled.
    plainRead = Rate(total, PlainRead(file, categories, rows));
  }

  TdmTables dm;
  dm.SetReporter(&reporter);
  // The same TdmTables serves both passes. Each pass creates its tables in its own folder and
  // closes them before the next pass.
  for (bool batched : {false, true}) {
    const QString folder = tmp.path() + (batched ? "/batched" : "/each");
    if (!dm.CreateCatalogueTables(folder)) return 1;
    const qint64 ns = BuildThroughModule(dm, categories, products, batched);
    Line(batched ? "insert through TdmTables, one commit per category"
                 : "insert through TdmTables, every post committed",
         total, ns, batched ? "plain SQLite, one transaction" : "plain SQLite, commit per row",
         batched ? plainBatch : plainEach);
    // Reading back is measured only after the batched build.
    if (batched) {
      qint64 rows = 0;
      const qint64 readNs = ReadThroughModule(dm, rows);
      if (rows != total) std::printf("read back %lld rows, expected %lld\n", static_cast<long long>(rows),
                                     static_cast<long long>(total));
      Line("read back through TdmTables (category view, walk rows)", rows, readNs, "plain SQLite SELECT", plainRead);
    }
    dm.CloseTables();
  }

  // The main window's first grid page over 100,000 products.
  {
    const QString folder = tmp.path() + "/big";
    if (!dm.CreateCatalogueTables(folder)) return 1;
    Table &cat = *dm.tblCategories;
    cat.Append();
    cat.SetValue("CatName", "All");
    cat.SetValue("NodeType", 0);
    cat.Post();
    dm.CloseTables();
    // The 100,000 products are filled with the plain insert loop under CategoryID 1; the fill is
    // not timed.
    PlainInsert(folder + "/wwwDB/products.db", 1, 100000, true);
    QElapsedTimer timer;
    timer.start();
    // The timing covers reopening the tables, building the model and reading every cell of the
    // first 40 rows.
    dm.OpenTables(folder + "/wwwDB/");
    TableModel model(dm.tblProducts, {"ShowProduct", "ProductCode", "ProductName", "CostExTax", "TaxName"});
    QStringList page;
    for (int r = 0; r < 40 && r < model.rowCount(); ++r)
      for (int c = 0; c < model.columnCount(); ++c) page << model.data(model.index(r, c)).toString();
    const qint64 openNs = timer.nsecsElapsed();
    std::printf("\nopen the tables and show the first grid page of %d products: %.1f ms\n", model.rowCount(),
                openNs / 1e6);
    timer.restart();
    // This times only moving to the last product and reading its name.
    dm.tblProducts->Last();
    const QString last = dm.tblProducts->FieldByName("ProductName").AsString();
    std::printf("go to the last of them (%s): %.2f ms\n", qPrintable(last), timer.nsecsElapsed() / 1e6);
    timer.restart();
    // The timing covers clearing FilterOn, moving the category cursor and counting the product
    // rows.
    dm.FilterOn = false;
    cat.First();
    std::printf("switch the view to all products (%d rows): %.1f ms\n", dm.tblProducts->RecordCount(),
                timer.nsecsElapsed() / 1e6);
    dm.CloseTables();
  }
  return 0;
}
