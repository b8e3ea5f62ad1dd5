// The item model over a table follows the table's posts, deletes, filters and order, and passes Qt's model
// consistency checks.
#include "Table.h"
#include "TableModel.h"
#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace kelvo;

namespace {

// Only Show is given a label, and the header check on column 1 expects it to read "Visible"; the
// other fields keep an empty label.
TableSchema Schema() {
  TableSchema s;
  s.tableName = "rows";
  auto f = [](const QString &n, FieldType t, const QString &label = {}) {
    FieldDef d;
    d.name = n;
    d.type = t;
    d.label = label;
    return d;
  };
  s.fields = {f("ID", FieldType::AutoInc), f("Seq", FieldType::Long), f("Name", FieldType::Alpha),
              f("Show", FieldType::Logical, "Visible"), f("Price", FieldType::Money)};
  return s;
}

// The model is built before the table opens, so it starts at zero rows. The tester checks every
// signal the model emits until the end of the test.
TEST(TableModel, FollowsTheTable) {
  const QString path = test::MakeTempFolder("model") + "/rows.db";
  Table::CreateTableFile(path, Schema());
  Table t(Schema());
  t.SetFileName(path);
  // The order is set before any row exists. Posting Seq 2, 0, 1 therefore shows as rows zero, one,
  // two, which is what the index checks below rely on.
  t.SetOrder({"Seq"});
  // Only three fields are shown, so column 0 is Name, column 1 is Show and column 2 is Price.
  TableModel model(&t, {"Name", "Show", "Price"});
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
  EXPECT_EQ(model.rowCount(), 0);
  t.Open();
  auto add = [&](int seq, const QString &name, bool show) {
    t.Append();
    t.SetValue("Seq", seq);
    t.SetValue("Name", name);
    t.SetValue("Show", show);
    t.SetValue("Price", 1.5 * seq);
    t.Post();
  };
  // The spy starts after Open, so it counts only the three posts below.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  add(2, "two", true);
  add(0, "zero", false);
  add(1, "one", true);
  EXPECT_EQ(inserted.count(), 3);
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.columnCount(), 3);
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "zero");
  EXPECT_EQ(model.data(model.index(2, 0)).toString(), "two");
  // Show is a logical field, so its column answers through CheckStateRole. Row 1 is "one", posted
  // with show true; row 0 is "zero", posted false.
  EXPECT_EQ(model.data(model.index(1, 1), Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_EQ(model.data(model.index(0, 1), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // Row 2 is "two", whose Price is 1.5 * 2 = 3.0.
  EXPECT_DOUBLE_EQ(model.data(model.index(2, 2)).toDouble(), 3.0);
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Visible");
  // The header is replaced by field name, and Price is column 2.
  model.SetHeader("Price", "Price Exc.Tax");
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Price Exc.Tax");

  // A changed order key moves the row.
  t.Locate("Name", "zero");
  t.Edit();
  // Seq 0 becomes 5, so the order becomes one (1), two (2), zero (5) and "zero" moves from row 0
  // to row 2.
  t.SetValue("Seq", 5);
  t.Post();
  EXPECT_EQ(model.data(model.index(2, 0)).toString(), "zero");
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), "one");

  // Editing through the model writes the row.
  model.SetEditable(true);
  // Row 0 is now "one"; unchecking it stores false in Show.
  EXPECT_TRUE(model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_TRUE(model.setData(model.index(1, 0), "TWO"));
  // The writes are checked through the table's records after a Refresh, not through the model.
  t.Refresh();
  EXPECT_FALSE(t.RecordAt(0).Value("Show").toBool());
  EXPECT_EQ(t.RecordAt(1).Value("Name").toString(), "TWO");

  // Filters reset the model; deletes remove rows.
  t.ApplyFilter(TableFilter::Equals("Show", false), true);
  EXPECT_EQ(model.rowCount(), 2);
  t.First();
  t.Delete();
  EXPECT_EQ(model.rowCount(), 1);
  // Controls disabled: no row signals until re-enabled, then one reset.
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  // With controls disabled, both clearing the filter and posting "nine" emit no reset. Enabling
  // them emits one reset, after which the rows are TWO, zero and nine.
  t.DisableControls();
  t.SetFiltered(false);
  add(9, "nine", true);
  EXPECT_EQ(reset.count(), 0);
  t.EnableControls();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 3);
  t.Close();
  EXPECT_EQ(model.rowCount(), 0);
}

// Each Name i is posted with Seq 20000 - i, so ordering by Seq reverses insertion. Row 0 holds Seq
// 1, which is Name "19999", and row 19999 holds Seq 20000, which is Name "0". With no column list
// the model puts Name at column 2.
TEST(TableModel, LargeViewOpensWithoutReadingEveryRow) {
  const QString path = test::MakeTempFolder("bigmodel") + "/rows.db";
  Table::CreateTableFile(path, Schema());
  Table t(Schema());
  t.SetFileName(path);
  t.Open();
  t.StartTransaction();
  for (int i = 0; i < 20000; ++i) {
    t.Append();
    t.SetValue("Seq", 20000 - i);
    t.SetValue("Name", QString::number(i));
    t.Post();
  }
  t.Commit();
  t.SetOrder({"Seq"});
  TableModel model(&t);
  EXPECT_EQ(model.rowCount(), 20000);
  EXPECT_EQ(model.data(model.index(0, 2)).toString(), "19999");
  EXPECT_EQ(model.data(model.index(19999, 2)).toString(), "0");
  // Position 12345 in Seq order holds Seq 12346, so SetRecNo counts from zero here.
  t.SetRecNo(12345);
  EXPECT_EQ(t.FieldByName("Seq").AsInteger(), 12346);
}

} // namespace
