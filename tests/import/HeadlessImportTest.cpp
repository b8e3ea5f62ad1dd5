// "TallyBrisk --import-products" and "--import-categories": the built program run on a real catalogue, as a
// script would run it (exit 0 done, 1 refused or failed, 2 wrong arguments).
#include "TCatalogueFiles.h"
#include "TImportCatalogue.h"
#include "TestEnvironment.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

// Result of one run of the program: its exit code and everything it wrote to standard output and
// standard error, decoded as UTF-8.
struct ProgramRun {
  int code;
  QString out, err;
};

// Starts the built program from the binary folder and writes the input to its standard input. It
// then closes that channel, so a program reading standard input sees its end instead of waiting. A
// run longer than 60 seconds fails the test, but a result is still returned.
ProgramRun TallyBrisk(const QStringList &args, const QByteArray &input = {}) {
  QProcess p;
  p.start(BinDir() + "/TallyBrisk", args);
  p.write(input);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Each test gets a fresh catalogue and its own temporary folder, whose path ends in a slash so
// file names can be appended directly.
class ImportCommand : public ::testing::Test {
protected:
  void SetUp() override {
    shop = std::make_unique<TImportCatalogue>("Cmd");
    folder = MakeTempFolder("cmd") + "/";
  }
  // Closes the catalogue: the program opens it itself.
  void Release() { shop->Session().ReleaseCatalogue(false); }
  // Path of the catalogue's products database, queried after the program has exited to see what it
  // stored.
  QString Db() const { return shop->Db("products.db"); }
  std::unique_ptr<TImportCatalogue> shop;
  QString folder;
};

// The first run fails on the decimal comma in row 2, and the count shows the whole import was
// refused. The second run updates G-1 in place (5 becomes 5.5) and appends T-1, giving 1 imported,
// 1 updated.
TEST_F(ImportCommand, ImportsTextWithMappingDelimiterCharacterSetAndUpdateByCode) {
  const int a = shop->AddCategory("Tea");
  shop->AddProduct("Green tea", a, "G-1", 5);
  // Must come before any run of the program, since the program opens the catalogue file itself.
  Release();
  const QString teapot = QString::fromUtf8("紫砂茶壺");
  // The text is written as BIG5 bytes, so only the --encoding option lets the teapot's name come
  // back as the same characters.
  const QString file = WriteBytes(folder + "big5.txt",
                                  Encode(QStringLiteral("Title;Code;Price\n%1;T-1;880\nGreen tea 100g;G-1;5,5\n").arg(teapot),
                                         "BIG5"));
  const ProgramRun r = TallyBrisk({"--import-products", file, shop->File(), "--map", "productname=Title", "--map",
                                   "ProductCode=Code", "--map", "CostExTax=Price", "--delimiter", ";", "--encoding",
                                   "BIG5", "--update-by", "productcode"});
  // A decimal comma is no number in a text whose decimal point is a point: the row is refused.
  EXPECT_EQ(r.code, 1);
  // Rows are counted from the first data row after the header, so row 2 is the Green tea line.
  EXPECT_TRUE(r.err.contains("row 2")) << r.err.toStdString();
  EXPECT_EQ(QueryValue(Db(), "SELECT COUNT(*) FROM products"), "1");

  WriteBytes(file, Encode(QStringLiteral("Title;Code;Price\n%1;T-1;880\nGreen tea 100g;G-1;5.5\n").arg(teapot), "BIG5"));
  const ProgramRun ok = TallyBrisk({"--import-products", file, shop->File(), "--map", "productname=Title", "--map",
                                    "ProductCode=Code", "--map", "CostExTax=Price", "--delimiter", ";", "--encoding",
                                    "BIG5", "--update-by", "productcode"});
  ASSERT_EQ(ok.code, 0) << ok.err.toStdString();
  EXPECT_EQ(ok.out.trimmed(), "1 imported, 1 updated");
  // Ordered by ProductID, the updated product keeps its earlier identifier and comes first, with
  // the appended teapot after it; 880 reads back as 880.0.
  EXPECT_EQ(QueryFile(Db(), "SELECT ProductName, ProductCode, CostExTax FROM products ORDER BY ProductID"),
            (QList<QStringList>{{"Green tea 100g", "G-1", "5.5"}, {teapot, "T-1", "880.0"}}));
}

TEST_F(ImportCommand, RefusedRowIsNamedAndNothingIsStored) {
  shop->AddCategory("All");
  Release();
  // The header names differ in letter case from the fields yet are matched without --map; the
  // empty quoted name in data row 2 is what gets refused.
  const QString file = WriteBytes(folder + "p.csv", "PRODUCTNAME,productcode\nOne,1\n\"\",2\nThree,3\n");
  const ProgramRun r = TallyBrisk({"--import-products", file, shop->File()});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("row 2: A Product Name is required")) << r.err.toStdString();
  // Row 1 is not kept either: the refusal leaves nothing stored, though the counts line is still
  // printed.
  EXPECT_EQ(r.out.trimmed(), "0 imported, 0 updated");
  EXPECT_EQ(QueryValue(Db(), "SELECT COUNT(*) FROM products"), "0");
  // The single existing category is all that remains, so no catch-all category is left behind by
  // the refused import.
  EXPECT_EQ(QueryValue(shop->Db("category.db"), "SELECT COUNT(*) FROM category"), "1");
}

TEST_F(ImportCommand, CatalogueWithoutCategoriesIsRefused) {
  Release();
  const QString file = WriteBytes(folder + "p.csv", "ProductName\nOne\n");
  const ProgramRun r = TallyBrisk({"--import-products", file, shop->File()});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("A category is required first")) << r.err.toStdString();
  EXPECT_EQ(QueryValue(Db(), "SELECT COUNT(*) FROM products"), "0");
}

TEST_F(ImportCommand, CategoriesAndOdbcAndDbaseSources) {
  Release();
  // Categories from an ODBC data source (the SQLite ODBC driver); the table is named.
  const QString db = folder + "source.sqlite";
  MakeSqliteFile(db, {"CREATE TABLE cats (CatName TEXT, NodeType INTEGER)", "CREATE TABLE other (x)",
                      "INSERT INTO cats VALUES ('Kitchen', 0), ('Garden', 0)"});
  // A source starting with "odbc:" is used as a connection string; --table chooses cats over the
  // other table in the same file.
  ProgramRun r = TallyBrisk({"--import-categories", "odbc:DRIVER={SQLite3};Database=" + db, shop->File(), "--table", "cats"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.trimmed(), "2 imported, 0 updated");
  // Seq numbers the categories from 0 in the order the source lists them.
  EXPECT_EQ(QueryFile(shop->Db("category.db"), "SELECT CatName, Seq FROM category ORDER BY Seq"),
            (QList<QStringList>{{"Kitchen", "0"}, {"Garden", "1"}}));

  // Products from the same file read as SQLite, then from a dBase table.
  MakeSqliteFile(db, {"CREATE TABLE products (ProductName TEXT, ProductCode TEXT)", "INSERT INTO products VALUES ('Pan', 'P')"});
  // The same path without the odbc: prefix is opened directly as a SQLite file.
  r = TallyBrisk({"--import-products", db, shop->File()});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.trimmed(), "1 imported, 0 updated");

  QString output;
  // Builds a dBase III table with the Python dbf package. Its field name is cut to PRODUCTNAM, so
  // it must be mapped explicitly; the lower-case "price" in the mapping still finds the PRICE
  // column.
  ASSERT_TRUE(RunPython(QStringLiteral("import dbf\n"
                                       "t = dbf.Table('%1stock.dbf', 'PRODUCTNAM C(40); PRICE N(8,2)', dbf_type='db3')\n"
                                       "t.open(dbf.READ_WRITE)\n"
                                       "t.append(('Rake', 12.5))\n"
                                       "t.close()\n")
                            .arg(folder),
                        &output))
      << output.toStdString();
  r = TallyBrisk({"--import-products", folder + "stock.dbf", shop->File(), "--map", "ProductName=PRODUCTNAM", "--map",
                  "CostExTax=price"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // Pan came from a source without a price column, so its CostExTax reads back as 0.0.
  EXPECT_EQ(QueryFile(Db(), "SELECT ProductName, CostExTax FROM products ORDER BY ProductID"),
            (QList<QStringList>{{"Pan", "0.0"}, {"Rake", "12.5"}}));
}

TEST_F(ImportCommand, WrongArgumentsAndHelp) {
  Release();
  const QString file = WriteBytes(folder + "p.csv", "ProductName\nOne\n");
  // Each case holds a label for the trace, the arguments, and a text the error output must
  // contain.
  const struct {
    const char *name;
    QStringList args;
    const char *says;
  } cases[] = {
      {"no catalogue", {"--import-products", file}, "Usage"},
      {"unknown option", {"--import-products", file, shop->File(), "--fast"}, "--fast"},
      {"map without a column", {"--import-products", file, shop->File(), "--map", "ProductName"}, "FIELD=COLUMN"},
      {"map onto no field", {"--import-products", file, shop->File(), "--map", "Colour=ProductName"}, "Colour"},
      {"two-character delimiter", {"--import-products", file, shop->File(), "--delimiter", ";;"}, "--delimiter"},
      {"unknown character set", {"--import-categories", file, shop->File(), "--encoding", "KLINGON"}, "KLINGON"},
      {"update by no field", {"--import-products", file, shop->File(), "--update-by", "Colour"}, "Colour"},
      {"value missing", {"--import-products", file, shop->File(), "--table"}, "--table"},
      {"password in the arguments", {"--import-products", "odbc:DSN=Shop;PWD=secret", shop->File()}, "standard input"},
  };
  // Every case must end with exit code 2, and none may repeat the ODBC password in its error
  // output.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun r = TallyBrisk(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("secret"));
  }
  // None of the refused argument lists stored any product.
  EXPECT_EQ(QueryValue(Db(), "SELECT COUNT(*) FROM products"), "0");

  // A source that cannot be read is a failure, not a usage error.
  const ProgramRun missing = TallyBrisk({"--import-products", folder + "none.csv", shop->File()});
  // This run gives exit code 1, where the bad-argument cases above give 2.
  EXPECT_EQ(missing.code, 1);

  const ProgramRun help = TallyBrisk({"--help"});
  EXPECT_EQ(help.code, 0);
  // The usage text may go to either stream, so both are searched.
  const QString usage = help.out + help.err;
  // Each command's full usage line must appear exactly as written.
  for (const char *command : {"--import-products SOURCE CATALOGUE.tally [--table NAME] [--map FIELD=COLUMN]... "
                              "[--delimiter C] [--encoding NAME] [--update-by FIELD]",
                              "--import-categories SOURCE CATALOGUE.tally"})
    EXPECT_TRUE(usage.contains(command)) << usage.toStdString();
}

} // namespace
