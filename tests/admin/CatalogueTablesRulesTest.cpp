// The administration rules that work on catalogue tables: freight ranges, taxes and the page files of
// additional pages, on real table files made from the shipped template archive.
#include "FileHelpers.h"
#include "TAdditionalPageFiles.h"
#include "TFreightRanges.h"
#include "TTaxRules.h"
#include "TdmTables.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kelvo;
using namespace kelvo::admin;

namespace {

// Fixture that builds a fresh set of catalogue tables in a temporary folder for each test. It
// empties the freight range, additional page and category tables and leaves the other tables, such
// as taxes and products, as the template made them.
class CatalogueRules : public ::testing::Test {
protected:
  void SetUp() override {
    folder = AddPathSeparator(test::MakeTempFolder("admin-cat"));
    // A fatal failure here stops the test before its body touches any table.
    ASSERT_TRUE(dm.CreateCatalogueTables(folder));
    ASSERT_TRUE(dm.TablesOpen());
    DeleteAll(*dm.tblFreightRanges);
    DeleteAll(*dm.tblAdditionalPages);
    DeleteAll(*dm.tblCategories);
  }
  void TearDown() override { dm.CloseTables(); }

  // Deletes every row, one first row at a time, until the table reports empty. The filter is
  // switched off first so that rows outside the current view are removed as well.
  static void DeleteAll(Table &t) {
    t.SetFiltered(false);
    while (!t.IsEmpty()) {
      t.First();
      t.Delete();
    }
  }
  // Appends one range for the given freight mode. Only lo and hi vary between ranges; the three
  // further values written by WriteFreightRange are the same for every range.
  void AddRange(int mode, double lo, double hi) {
    Table &t = *dm.tblFreightRanges;
    t.Append();
    WriteFreightRange(t, mode, {lo, hi, 1, 2, 3});
    t.Post();
  }
  // Adds a product row with the filter off, giving it a name and the name of the tax it uses. The
  // rename test counts and rewrites these tax names.
  void AddProduct(const QString &name, const QString &tax) {
    Table &p = *dm.tblProducts;
    p.SetFiltered(false);
    p.Append();
    p.SetValue("ProductName", name);
    p.SetValue("TaxName", tax);
    p.Post();
  }
  // Creates any missing parent folders below the catalogue folder, then a minimal HTML file, so
  // the page checks find a real file at that relative path.
  void WriteFile(const QString &relative) {
    QDir().mkpath(QFileInfo(folder + relative).absolutePath());
    QFile f(folder + relative);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
  }
  // Adds an additional page whose name and URL are both the given text. The page test deletes the
  // current row right after each check and expects it to be this one.
  void AddPage(const QString &url) {
    Table &t = *dm.tblAdditionalPages;
    t.Append();
    t.SetValue("PageName", url);
    t.SetValue("URL", url);
    t.SetValue("ButtonItem", false);
    t.Post();
  }

  TdmTables dm;
  QString folder;
};

// Existing ranges of a mode, a typed range, and what the dialog says.
TEST_F(CatalogueRules, FreightRangesAreCheckedAgainstTheirMode) {
  const struct {
    int mode;
    QList<QPair<double, double>> existing;
    double lo, hi;
    TFreightCheck expected;
  } cases[] = {
      {1, {{0, 20}}, 20, 30, TFreightCheck::Overlap},                // touching bounds overlap
      {1, {{0, 20}}, 20.01, 30, TFreightCheck::Ok},
      {1, {{0, 20}, {30, 40}}, 10, 35, TFreightCheck::Overlap},      // the first range holds 10
      {1, {{10, 20}}, 0, 100, TFreightCheck::Overlap},               // the existing range lies inside
      {1, {{10, 20}}, 10, 20, TFreightCheck::SameRange},             // identical: said, not dropped
      {1, {{10, 20}}, 30, 25, TFreightCheck::MinimumAboveMaximum},
      {3, {{0, 5}}, 5, 2, TFreightCheck::MinimumAboveMaximum},      // weights too
      {3, {{0, 5}}, 5.5, 8, TFreightCheck::Ok},
      {5, {{0, 100}}, 50, 60, TFreightCheck::Overlap},
      {5, {}, 0, 100, TFreightCheck::Ok},
  };
  for (const auto &c : cases) {
    DeleteAll(*dm.tblFreightRanges);
    for (const auto &[lo, hi] : c.existing) AddRange(c.mode, lo, hi);
    // Ranges of another mode never conflict.
    AddRange(c.mode == 1 ? 3 : 1, c.lo, c.hi);
    EXPECT_EQ(CheckFreightRange(dm, c.mode, c.lo, c.hi), c.expected) << "mode " << c.mode << ": " << c.lo << "-" << c.hi;
  }
  // Only the start of the overlap message is fixed. The SameRange message just has to have some
  // text, because it is shown to the user rather than the range being dropped silently.
  EXPECT_TRUE(FreightCheckMessage(TFreightCheck::Overlap).startsWith(
      "The values that you entered overlap an existing subtotal range or may be incorrect. "));
  EXPECT_FALSE(FreightCheckMessage(TFreightCheck::SameRange).isEmpty());
}

TEST_F(CatalogueRules, EditingTheOnlyRangeOfAModeIsAlwaysAccepted) {
  // The single mode 1 range is put into edit state. The check must leave the edited row out of the
  // comparison, so even its own bounds 0-20 are Ok rather than SameRange, and so is the widened
  // 5-500.
  AddRange(1, 0, 20);
  Table &t = *dm.tblFreightRanges;
  // The table is limited to mode 1 before First, so the row being edited is the mode 1 range.
  dm.FilterFreightRanges(1);
  t.First();
  t.Edit();
  EXPECT_EQ(CheckFreightRange(dm, 1, 0, 20), TFreightCheck::Ok);
  EXPECT_EQ(CheckFreightRange(dm, 1, 5, 500), TFreightCheck::Ok);
  WriteFreightRange(t, 1, {5, 500, 1, 1, 1});
  t.Post();
  // Reading back with the same mode must return the bounds just posted.
  const TFreightRangeValues v = ReadFreightRange(t, 1);
  EXPECT_DOUBLE_EQ(v.minimum, 5);
  EXPECT_DOUBLE_EQ(v.maximum, 500);
}

TEST_F(CatalogueRules, TaxNamesAreGivenAndUnique) {
  Table &t = *dm.tblTaxes;
  // The template has at least two taxes. The first row gives an existing row id, and the second
  // row gives a name owned by another row.
  ASSERT_GE(t.RecordCount(), 2);
  t.First();
  const qint64 first = t.RowId();
  const QString firstName = t.Value("TaxName").toString();
  t.Next();
  const QString secondName = t.Value("TaxName").toString();
  // CheckTaxName returns an empty text when a name is accepted and a message otherwise. Empty and
  // blank names are refused, and so is another row's name, even in different case.
  EXPECT_FALSE(CheckTaxName(dm, "", first).isEmpty());
  EXPECT_FALSE(CheckTaxName(dm, "   ", first).isEmpty());
  EXPECT_FALSE(CheckTaxName(dm, secondName, first).isEmpty());
  EXPECT_FALSE(CheckTaxName(dm, secondName.toUpper(), first).isEmpty());
  // Row id 0 stands for a row not yet stored, so it clashes with every existing name, while a
  // row's own id lets it keep its own name.
  EXPECT_FALSE(CheckTaxName(dm, firstName, 0).isEmpty()); // a new row may not take an existing name
  EXPECT_TRUE(CheckTaxName(dm, firstName, first).isEmpty()); // its own name is fine
  EXPECT_TRUE(CheckTaxName(dm, "Luxury Tax", first).isEmpty());
}

TEST_F(CatalogueRules, RenamingATaxCarriesItIntoTheProductsThatUseIt) {
  Table &cat = *dm.tblCategories;
  cat.Append();
  cat.SetValue("CatName", "Teas");
  cat.Post();
  AddProduct("Green", "General Tax");
  AddProduct("Black", "General Tax");
  AddProduct("Mug", "No Tax");
  // The product view shows one category only; the rules count the whole catalogue.
  dm.tblProducts->ApplyFilter(TableFilter::None(), true);
  EXPECT_EQ(ProductsUsingTax(dm, "General Tax"), 2);
  EXPECT_EQ(ProductsUsingTax(dm, "No Tax"), 1);
  EXPECT_EQ(ProductsUsingTax(dm, "Other"), 0);
  // The rename returns the number of products it changed. The two "General Tax" products move to
  // the new name, "No Tax" stays at one, and an unused name counts zero.
  EXPECT_EQ(RenameTaxInProducts(dm, "General Tax", "Sales Tax"), 2);
  EXPECT_EQ(ProductsUsingTax(dm, "General Tax"), 0);
  EXPECT_EQ(ProductsUsingTax(dm, "Sales Tax"), 2);
  EXPECT_EQ(ProductsUsingTax(dm, "No Tax"), 1);
}

TEST_F(CatalogueRules, OnlyUnsharedPagesOfTheCatalogueFolderMayBeDeleted) {
  // The files cover a plain page, a page shared with another row, a non-page extension, pages
  // under the images and wwwDB folders, and a page one folder down.
  WriteFile("about.htm");
  WriteFile("shared.htm");
  WriteFile("notes.txt");
  WriteFile("images/pic.htm");
  WriteFile("wwwDB/x.htm");
  WriteFile("sub/deep.html");
  // A page outside the catalogue folder, named below both through a relative path and through its
  // absolute path.
  const QString outside = test::MakeTempFolder("outside") + "/page.htm";
  QFile(outside).open(QIODevice::WriteOnly);
  // This extra row keeps shared.htm in use by another additional page through every case.
  AddPage("shared.htm"); // the other user of shared.htm
  // A category link to about.htm counts as a use only while it exists.
  const struct {
    QString url;
    bool deletable;
  } cases[] = {
      {"about.htm", true},        {"ABOUT.HTM", false}, // names are what the file system says           {"sub/deep.html", true},
      {"shared.htm", false},      {"notes.txt", false},          {"images/pic.htm", false},
      {"wwwDB/x.htm", false},     {"missing.htm", false},        {"../outside/page.htm", false},
      {outside, false},           {"http://example.com/a.htm", false}, {"sub/../about.htm", true},
      {"", false},
  };
  // Each case appends a page row, asks DeletablePageFile for the file behind the current row, and
  // expects a path exactly when the case is deletable. The path must name an existing file.
  // "sub/../about.htm" resolves to about.htm inside the folder, while "../outside/page.htm" leaves
  // it.
  for (const auto &c : cases) {
    AddPage(c.url);
    const QString file = DeletablePageFile(dm, folder);
    EXPECT_EQ(!file.isEmpty(), c.deletable) << c.url.toStdString();
    if (c.deletable) {
      EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    }
    // Deleting the current row, the one just appended, leaves only the shared.htm row between
    // cases.
    dm.tblAdditionalPages->Delete();
  }
  // A category of node type 2 that links to about.htm now uses the file too. The same page that
  // was deletable above is therefore no longer deletable.
  Table &cat = *dm.tblCategories;
  cat.Append();
  cat.SetValue("CatName", "About us");
  cat.SetValue("NodeType", 2); // a link item
  cat.SetValue("URL", "about.htm");
  cat.Post();
  AddPage("about.htm");
  EXPECT_TRUE(DeletablePageFile(dm, folder).isEmpty());
  // PreviewPageFile resolves the name against the canonical catalogue folder. Here "About.htm"
  // finds about.htm, while a non-page file or a file that does not exist gives an empty path.
  EXPECT_EQ(PreviewPageFile(folder, "About.htm"), QDir(folder).canonicalPath() + "/about.htm");
  EXPECT_TRUE(PreviewPageFile(folder, "notes.txt").isEmpty());
  EXPECT_TRUE(PreviewPageFile(folder, "missing.htm").isEmpty());
}

} // namespace
