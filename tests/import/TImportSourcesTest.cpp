// Every kind of source imported into a real catalogue: delimited text in several forms and character sets
// (BIG5 among them), fixed-width text, an SQLite file and another catalogue, an ODBC data source through the
// SQLite ODBC driver, dBase III and FoxPro tables with memo files. Each test checks the rows on disk, as
// another program reads the catalogue's table file.
#include "TCatalogueImport.h"
#include "TImportCatalogue.h"
#include "TTextDecoder.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

// Name, code and price of every product, in ProductID order.
QList<QStringList> Products(const TImportCatalogue &shop) {
  // printf('%.2f') fixes the text of the price: 99.5 reads as 99.50 and 1 as 1.00, whatever form
  // SQLite gives the REAL.
  return shop.Rows("products.db", "SELECT ProductName, ProductCode, printf('%.2f', CostExTax) FROM products "
                                  "ORDER BY ProductID");
}

// Each test gets a catalogue named Sources holding one category, plus a temporary folder for its
// source files.
class ImportSources : public ::testing::Test {
protected:
  void SetUp() override {
    shop = std::make_unique<TImportCatalogue>("Sources");
    category = shop->AddCategory("Furniture");
    // The slash is added because file names are appended directly to folder below.
    folder = MakeTempFolder("sources") + "/";
  }
  // Imports into the fixture catalogue's products. An empty optional is a refused import, whose
  // reason arrives in shop->Messages.
  std::optional<TImportSummary> Run(TImportSettings s) {
    TCatalogueImport import(shop->Tables());
    return import.Import(TImportTarget::Products, s);
  }
  std::unique_ptr<TImportCatalogue> shop;
  int category = 0;
  QString folder;
};

// One delimited-text form: the raw file bytes, the format settings to read them with, and the rows
// Products() must return afterwards.
struct TextCase {
  const char *name;
  QByteArray bytes;
  QChar delimiter, quote, decimal;
  QString encoding;
  QList<QStringList> expected;
};

TEST_F(ImportSources, DelimitedTextInItsForms) {
  const QString chair = QString::fromUtf8("Café chair");
  // The cp1252 case spells its headers in other letter cases. The UTF-16 case names CP1252 as its
  // encoding yet expects the text read correctly, so its FF FE mark must win over that setting.
  const QList<TextCase> cases = {
      {"utf-8 without mark, comma, quoted delimiter and line break",
       QByteArray("ProductName,ProductCode,CostExTax\r\n\"Table, oak\",T1,99.5\r\n\"Two\nlines \"\"quoted\"\"\",Q1,1\r\n"),
       ',', '"', '.', {},
       {{"Table, oak", "T1", "99.50"}, {"Two\nlines \"quoted\"", "Q1", "1.00"}}},
      {"utf-8 with mark, semicolon, decimal comma",
       QByteArray("\xEF\xBB\xBFProductName;CostExTax;ProductCode\n") + chair.toUtf8() + ";1234,50;C2\n", ';', '"',
       ',', {}, {{chair, "C2", "1234.50"}}},
      {"cp1252, tab, single quote", Encode("productname\tPRODUCTCODE\tcostextax\n'" + chair + "'\tC1\t12.5\n", "CP1252"),
       '\t', '\'', '.', "CP1252", {{chair, "C1", "12.50"}}},
      {"utf-16 with mark", QByteArray("\xFF\xFE") + Encode("ProductName,CostExTax\n" + chair + ",3\n", "UTF-16LE"), ',',
       '"', '.', "CP1252", {{chair, "", "3.00"}}},
  };
  // n numbers each case's catalogue and file, so no case sees another's products.
  int n = 0;
  for (const TextCase &c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh catalogue per case (Text1, Text2, ...), not the fixture's, so its expected rows hold
    // only this case's products.
    TImportCatalogue target(QStringLiteral("Text%1").arg(++n));
    const int id = target.AddCategory("All");
    TImportSettings s;
    s.source = WriteBytes(folder + QStringLiteral("text%1.csv").arg(n), c.bytes);
    s.delimiter = c.delimiter;
    s.quote = c.quote;
    s.decimalSeparator = c.decimal;
    s.encoding = c.encoding;
    // The mapping uses lower-case names while the headers read ProductName, PRODUCTCODE and so on,
    // so source fields must match regardless of letter case.
    s.mapping = {{"ProductName", "productname"}, {"CostExTax", "costextax"}};
    // ProductCode is mapped only in the three cases whose header has that column. The UTF-16 case
    // has none, and its expected code is empty.
    if (c.bytes.contains("roductCode") || c.bytes.contains("RODUCTCODE")) s.mapping.insert("ProductCode", "ProductCode");
    TCatalogueImport import(target.Tables());
    const std::optional<TImportSummary> sum = import.Import(TImportTarget::Products, s);
    // A refusal shows up in Messages, joined here so the failure report says why.
    ASSERT_TRUE(sum) << target.Messages.join("|").toStdString();
    EXPECT_TRUE(sum->Completed()) << sum->Text().toStdString();
    EXPECT_EQ(sum->imported, c.expected.size());
    EXPECT_EQ(Products(target), c.expected);
    // Unmapped categories: the catch-all category holds them.
    EXPECT_NE(target.Value("products.db", "SELECT MIN(CategoryID) FROM products").toInt(), id);
  }
}

// Neither delimiter nor mapping is set, so the defaults must read the commas and map the headers
// by name, CategoryID included. Both rows therefore land in the fixture's category.
TEST_F(ImportSources, Big5TextFile) {
  const QString teapot = QString::fromUtf8("紫砂茶壺"), cup = QString::fromUtf8("青花瓷杯");
  const QByteArray bytes = Encode("ProductName,ProductCode,CostExTax,CategoryID\n" + teapot + ",TP-1,880," +
                                      QString::number(category) + "\n" + cup + ",CP-2,120.5," +
                                      QString::number(category) + "\n",
                                  "BIG5");
  ASSERT_NE(bytes, (teapot + cup).toUtf8()); // really BIG5 bytes
  TImportSettings s;
  s.source = WriteBytes(folder + "big5.csv", bytes);
  s.encoding = "BIG5";
  const std::optional<TImportSummary> sum = Run(s);
  ASSERT_TRUE(sum);
  // CountsText gives the counts alone, in the form "N imported, M updated".
  EXPECT_EQ(sum->CountsText(), "2 imported, 0 updated");
  EXPECT_EQ(Products(*shop), (QList<QStringList>{{teapot, "TP-1", "880.00"}, {cup, "CP-2", "120.50"}}));
  EXPECT_EQ(shop->Value("products.db", "SELECT group_concat(CategoryID) FROM products"),
            QStringLiteral("%1,%1").arg(category));

  // Read as UTF-8 the same bytes are not text: the decoder counts what it could not read.
  TTextDecoder utf8("UTF-8");
  utf8.Decode(bytes, true);
  // The decoder is expected to count invalid sequences rather than fail, which is how a wrong
  // encoding becomes visible.
  EXPECT_GT(utf8.InvalidSequences(), 0);
}

// Columns are name, first position (from 1) and width. In "Oak table   T-100     99,5", positions
// 1–12 give "Oak table   ", 13–18 give "T-100 ", and 19–26 give "    99,5". The expected rows show
// the padding trimmed. The Lamp line ends at position 25, one short of the Price column's end.
TEST_F(ImportSources, FixedWidthText) {
  TImportSettings s;
  s.sourceKind = TImportSourceKind::FixedWidthText;
  // Without a header row, the columns take the names given here and the first line is data.
  s.headerRow = false;
  s.columns = {{"Name", 1, 12}, {"Code", 13, 6}, {"Price", 19, 8}};
  // A decimal comma, so 99,5 is stored as 99.50 and 3,25 as 3.25.
  s.decimalSeparator = ',';
  s.source = WriteBytes(folder + "fixed.txt", "Oak table   T-100     99,5\r\n"
                                              "Lamp        L-7      3,25\r\n");
  s.mapping = {{"ProductName", "Name"}, {"ProductCode", "Code"}, {"CostExTax", "Price"}};
  const std::optional<TImportSummary> sum = Run(s);
  ASSERT_TRUE(sum);
  EXPECT_TRUE(sum->Completed()) << sum->Text().toStdString();
  EXPECT_EQ(Products(*shop), (QList<QStringList>{{"Oak table", "T-100", "99.50"}, {"Lamp", "L-7", "3.25"}}));
}

TEST_F(ImportSources, SqliteFileAndAnotherCatalogue) {
  // A plain SQLite file with two tables: the one asked for is read, typed values convert.
  const QString db = folder + "stock.sqlite";
  MakeSqliteFile(db, {"CREATE TABLE items (title TEXT, sku TEXT, price REAL, cat INTEGER, shown INTEGER)",
                      "CREATE TABLE other (x)",
                      QStringLiteral("INSERT INTO items VALUES ('Desk','D-1',250.25,%1,1),('Stool','S-1',20,%1,0)")
                          .arg(category)});
  TImportSettings s;
  s.sourceKind = TImportSourceKind::SQLite;
  s.source = db;
  // The table was created as items, so asking for ITEMS expects the table name to match regardless
  // of case.
  s.table = "ITEMS";
  s.mapping = {{"ProductName", "title"}, {"ProductCode", "sku"}, {"CostExTax", "price"}, {"CategoryID", "cat"},
               {"ShowProduct", "shown"}};
  std::optional<TImportSummary> sum = Run(s);
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->imported, 2);
  // Seq follows the source order. The INTEGER column shown brings ShowProduct through as 1 and 0.
  EXPECT_EQ(shop->Rows("products.db", "SELECT ProductName, CategoryID, ShowProduct FROM products ORDER BY Seq"),
            (QList<QStringList>{{"Desk", QString::number(category), "1"}, {"Stool", QString::number(category), "0"}}));

  // Two tables and none named: the merchant is asked to choose, nothing is written.
  s.table.clear();
  // Cleared so the count below holds only this refused run's message.
  shop->Messages.clear();
  EXPECT_FALSE(Run(s));
  ASSERT_EQ(shop->Messages.size(), 1);
  // The message has to list the tables found, so items is looked for in it.
  EXPECT_TRUE(shop->Messages[0].contains("items")) << shop->Messages[0].toStdString();

  // Another catalogue: its catalogue file stands for its table files; fields map by name.
  TImportCatalogue other("Other");
  // A second real catalogue in its own temporary folder, filled through its own tables.
  const int otherCategory = other.AddCategory("Lamps");
  other.AddProduct("Floor lamp", otherCategory, "FL-1", 45);
  other.AddProduct("Desk lamp", otherCategory, "DL-1", 30);
  // Default settings: no table and no mapping, only the other catalogue's file as the source.
  TImportSettings c;
  c.sourceKind = TImportSourceKind::SQLite;
  c.source = other.File();
  // sum is reused. The shop still holds Desk and Stool, so the check below filters on codes ending
  // in L-1.
  sum = Run(c);
  ASSERT_TRUE(sum) << shop->Messages.join("|").toStdString();
  EXPECT_EQ(sum->imported, 2);
  EXPECT_EQ(shop->Rows("products.db", "SELECT ProductName, ProductCode FROM products WHERE ProductCode LIKE '%L-1' "
                                      "ORDER BY Seq"),
            (QList<QStringList>{{"Floor lamp", "FL-1"}, {"Desk lamp", "DL-1"}}));
  // The other catalogue is only read.
  EXPECT_EQ(other.Value("products.db", "SELECT COUNT(*) FROM products"), "2");
}

// The source table is named products and its columns match the target fields, so neither table nor
// mapping is set.
TEST_F(ImportSources, OdbcThroughTheSqliteDriver) {
  const QString db = folder + "odbc.sqlite";
  MakeSqliteFile(db, {"CREATE TABLE products (ProductName TEXT, ProductCode TEXT, CostExTax REAL)",
                      "INSERT INTO products VALUES ('Chair','C-1',49.9),('Bench','B-1',120)"});
  TImportSettings s;
  s.sourceKind = TImportSourceKind::ODBC;
  // The driver name in braces must be one the system's ODBC configuration knows.
  s.source = "DRIVER={SQLite3};Database=" + db;
  const std::optional<TImportSummary> sum = Run(s);
  ASSERT_TRUE(sum) << shop->Messages.join("|").toStdString();
  EXPECT_TRUE(sum->Completed()) << sum->Text().toStdString();
  EXPECT_EQ(Products(*shop), (QList<QStringList>{{"Chair", "C-1", "49.90"}, {"Bench", "B-1", "120.00"}}));

  // A data source that cannot be reached is an error of the source, shown once; nothing is written.
  s.source = "DRIVER={No Such Driver};Database=" + db;
  // Cleared so that only the failed connection's message is counted.
  shop->Messages.clear();
  EXPECT_FALSE(Run(s));
  EXPECT_EQ(shop->Messages.size(), 1);
  // Still the two rows of the first import, so the failed run wrote nothing.
  EXPECT_EQ(shop->Value("products.db", "SELECT COUNT(*) FROM products"), "2");
}

// Python's dbf module writes the same three records into a dBase III table and a FoxPro table,
// each with a memo field. The importer therefore reads files made by another program.
TEST_F(ImportSources, DBaseAndFoxProTablesWithMemos) {
  // %1 is the folder with its trailing slash. The memo is 'long memo text ' (15 characters) taken
  // 40 times plus 'end', so 603 characters. The second record is only marked deleted and stays in
  // the file.
  const QString script = QStringLiteral(R"(
import dbf, datetime
for path, kind in (('%1d3.dbf', 'db3'), ('%1fp.dbf', 'fp')):
    t = dbf.Table(path, 'NAME C(40); CODE C(20); PRICE N(8,2); SHOWN L; NOTES M', dbf_type=kind, codepage='cp1252')
    t.open(dbf.READ_WRITE)
    t.append(('Caf\u00e9 chair', 'C1', 12.5, True, 'long memo text ' * 40 + 'end'))
    t.append(('Gone', 'G1', 1, True, ''))
    t.append(('Table', 'T1', 99, False, ''))
    dbf.delete(t[1])
    t.close()
)")
                             .arg(folder);
  QString output;
  ASSERT_TRUE(RunPython(script, &output)) << output.toStdString();
  // A .dbt memo file for dBase III and a .fpt one for FoxPro. Without them, the memo check would
  // prove nothing.
  ASSERT_TRUE(QFileInfo::exists(folder + "d3.dbt"));
  ASSERT_TRUE(QFileInfo::exists(folder + "fp.fpt"));
  for (const char *file : {"d3.dbf", "fp.dbf"}) {
    SCOPED_TRACE(file);
    // Catalogues named d3 and fp, the first two letters of each file name.
    TImportCatalogue target(QString(file).left(2));
    target.AddCategory("All");
    TImportSettings s;
    s.sourceKind = TImportSourceKind::DBase;
    s.source = folder + file;
    // "code" is lower case while the field is CODE, so dBase field names must also match
    // regardless of case.
    s.mapping = {{"ProductName", "NAME"}, {"ProductCode", "code"}, {"CostExTax", "PRICE"}, {"ShowProduct", "SHOWN"},
                 {"LongDescription", "NOTES"}};
    TCatalogueImport import(target.Tables());
    const std::optional<TImportSummary> sum = import.Import(TImportTarget::Products, s);
    ASSERT_TRUE(sum) << target.Messages.join("|").toStdString();
    EXPECT_EQ(sum->imported, 2); // the deleted record is passed over
    // The empty memo is expected as NULL: length() of it stays NULL, which Rows gives as an empty
    // text. Café must come through the cp1252 code page intact.
    EXPECT_EQ(target.Rows("products.db", "SELECT ProductName, ProductCode, printf('%.2f', CostExTax), ShowProduct, "
                                         "length(LongDescription) FROM products ORDER BY ProductID"),
              (QList<QStringList>{{QString::fromUtf8("Café chair"), "C1", "12.50", "1", "603"},
                                  {"Table", "T1", "99.00", "0", ""}}));
  }
}

TEST_F(ImportSources, UnreadableSourcesAreRefusedBeforeAnythingIsWritten) {
  const struct {
    const char *name;
    TImportSourceKind kind;
    QString file;
  } cases[] = {
      {"missing text file", TImportSourceKind::DelimitedText, folder + "missing.csv"},
      {"text file is no SQLite file", TImportSourceKind::SQLite, WriteBytes(folder + "no.sqlite", "ProductName\nA\n")},
      {"text file is no dBase table", TImportSourceKind::DBase, WriteBytes(folder + "no.dbf", "ProductName\nA\n")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TImportSettings s;
    s.sourceKind = c.kind;
    s.source = c.file;
    shop->Messages.clear();
    EXPECT_FALSE(Run(s));
    EXPECT_EQ(shop->Messages.size(), 1);
    // Importing must be false after every refusal, so no refused source leaves the tables in the
    // importing state.
    EXPECT_FALSE(shop->Tables().Importing);
  }
  // An unknown character set, and a mapping naming a field the source lacks.
  TImportSettings s;
  // A readable file, so only the encoding can make the next run fail.
  s.source = WriteBytes(folder + "ok.csv", "ProductName\nA\n");
  s.encoding = "NO-SUCH-SET";
  shop->Messages.clear();
  EXPECT_FALSE(Run(s));
  // With the encoding back to its default, only the mapping is wrong: Title is no header of the
  // file.
  s.encoding.clear();
  s.mapping = {{"ProductName", "Title"}};
  EXPECT_FALSE(Run(s));
  // Messages was cleared once before both runs, so there is one message per run, and the second
  // belongs to the mapping.
  ASSERT_EQ(shop->Messages.size(), 2);
  EXPECT_TRUE(shop->Messages[1].contains("Title")) << shop->Messages[1].toStdString();
  // Neither run wrote a product.
  EXPECT_EQ(shop->Value("products.db", "SELECT COUNT(*) FROM products"), "0");
}

} // namespace
