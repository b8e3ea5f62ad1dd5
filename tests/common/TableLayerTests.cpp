// The table layer on real SQLite files: types and their storage, rows written by another tool, filters,
// order and positioning, events, errors and locks.
#include "Table.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace kelvo;

namespace {

// Builds one field definition; width matters for Alpha (Name is cut to 10) and required makes Post
// refuse an empty value.
FieldDef F(const QString &name, FieldType type, int width = 0, bool required = false) {
  FieldDef f;
  f.name = name;
  f.type = type;
  f.width = width;
  f.required = required;
  return f;
}

// Eleven fields with one of each field type, and a unique index over GroupID and Code that the
// key-violation case below depends on. Code is required, and Label is calculated, so it is
// read-only and gets no column in the file.
TableSchema ItemSchema() {
  TableSchema s;
  s.tableName = "items";
  s.fields = {F("ItemID", FieldType::AutoInc), F("GroupID", FieldType::Short), F("Seq", FieldType::Long),
              F("Name", FieldType::Alpha, 10), F("Notes", FieldType::Memo), F("Price", FieldType::Money),
              F("Weight", FieldType::Number), F("Shown", FieldType::Logical), F("Stamp", FieldType::Timestamp),
              F("Code", FieldType::Alpha, 5, true), F("Label", FieldType::Calculated, 50)};
  IndexDef key;
  key.fields = {"GroupID", "Code"};
  key.unique = true;
  s.indexes = {key};
  return s;
}

// A raw connection standing for another program or tool.
struct Raw {
  sqlite3 *db = nullptr;
  explicit Raw(const QString &path) { sqlite3_open(QFile::encodeName(path).constData(), &db); }
  ~Raw() { sqlite3_close(db); }
  void Exec(const char *sql) { ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db); }
  // Returns the first column of the first row as "storage class:text", so an integer 7 reads
  // "1:7"; with no row it returns an empty string.
  QString Text(const char *sql) {
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    QString out;
    if (sqlite3_step(s) == SQLITE_ROW)
      out = QString("%1:%2").arg(sqlite3_column_type(s, 0)).arg(
          QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))));
    sqlite3_finalize(s);
    return out;
  }
};

class TableLayer : public ::testing::Test {
protected:
  // Each test gets a fresh temporary file created from the schema and a Table opened on it, so no
  // rows carry over between tests.
  void SetUp() override {
    path = test::MakeTempFolder("table") + "/items.db";
    Table::CreateTableFile(path, ItemSchema());
    table = std::make_unique<Table>(ItemSchema());
    table->SetFileName(path);
    table->Open();
  }
  // Appends a row with the given values.
  qint64 Add(int group, int seq, const QString &code, const QString &name = "n") {
    table->Append();
    table->SetValue("GroupID", group);
    table->SetValue("Seq", seq);
    table->SetValue("Code", code);
    table->SetValue("Name", name);
    table->Post();
    return table->RowId();
  }
  // Reads through the table's view, so the list follows the current filter and order.
  QStringList Codes() {
    QStringList out;
    for (const TableRecord &r : table->ReadAll()) out << r.Value("Code").toString();
    return out;
  }
  QString path;
  std::unique_ptr<Table> table;
};

TEST_F(TableLayer, FieldTypesAreStoredAsAnySqliteToolReadsThem) {
  table->Append();
  // The text "7" is converted and stored as the integer 7.
  table->SetValue("GroupID", "7");
  table->SetValue("Name", "a name longer than ten");
  table->SetValue("Notes", "");
  table->SetValue("Price", 12.345678);
  table->SetValue("Weight", 2.5);
  table->SetValue("Shown", "True");
  // The 400 milliseconds are dropped: the stamp is stored and read back to the second.
  table->SetValue("Stamp", QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9, 400)));
  table->SetValue("Code", "C1");
  table->Post();

  Raw raw(path);
  // Storage classes: 1 integer, 2 real, 3 text, 5 null.
  EXPECT_EQ(raw.Text("SELECT GroupID FROM items"), "1:7");
  EXPECT_EQ(raw.Text("SELECT Name FROM items"), "3:a name lon"); // cut to the width of 10
  EXPECT_EQ(raw.Text("SELECT Notes FROM items"), "5:");           // empty is NULL
  EXPECT_EQ(raw.Text("SELECT Price FROM items"), "2:12.3457");    // money: four decimals
  EXPECT_EQ(raw.Text("SELECT Shown FROM items"), "1:1");
  EXPECT_EQ(raw.Text("SELECT Stamp FROM items"), "3:2024-02-29 13:05:09");
  // ItemID is 1 because this is the first row of a fresh file.
  EXPECT_EQ(raw.Text("SELECT ItemID FROM items"), "1:1");

  EXPECT_EQ(table->FieldByName("ItemID").AsInteger(), 1);
  EXPECT_EQ(table->FieldByName("Name").AsString(), "a name lon");
  EXPECT_TRUE(table->FieldByName("Notes").IsNull());
  EXPECT_DOUBLE_EQ(table->FieldByName("Price").AsFloat(), 12.3457);
  EXPECT_TRUE(table->FieldByName("Shown").AsBoolean());
  // A logical field reads as 1 in the file but as "True" through AsString.
  EXPECT_EQ(table->FieldByName("Shown").AsString(), "True");
  EXPECT_EQ(table->FieldByName("Stamp").AsDateTime(), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9)));
}

TEST_F(TableLayer, WritesThatDoNotFitFail) {
  table->Append();
  struct Case {
    const char *field;
    QVariant value;
    TableErrorCode code;
  };
  // Short takes -32768..32767; 2^40 is refused by Long; non-numeric text fails with a general
  // error; the auto-increment and calculated fields are read-only.
  const Case cases[] = {{"GroupID", 32768, TableErrorCode::OutOfRange},
                        {"GroupID", -32769, TableErrorCode::OutOfRange},
                        {"Seq", qint64(1) << 40, TableErrorCode::OutOfRange},
                        {"GroupID", "abc", TableErrorCode::General},
                        {"ItemID", 5, TableErrorCode::ReadOnlyField},
                        {"Label", "x", TableErrorCode::ReadOnlyField},
                        {"Nope", 1, TableErrorCode::UnknownField}};
  for (const Case &c : cases) {
    try {
      // Every case must throw; reaching ADD_FAILURE means the value was accepted.
      table->SetValue(c.field, c.value);
      ADD_FAILURE() << c.field << " accepted " << c.value.toString().toStdString();
    } catch (const TableError &e) {
      EXPECT_EQ(e.Code(), c.code) << c.field;
    }
  }
  // The two bounds themselves are accepted.
  table->SetValue("GroupID", 32767);
  table->SetValue("GroupID", -32768);
  // Code is required.
  try {
    // Code was never set, so Post fails, and the row stays in Insert state so it can be completed.
    table->Post();
    ADD_FAILURE() << "posted without the required field";
  } catch (const TableError &e) {
    EXPECT_EQ(e.Code(), TableErrorCode::RequiredField);
    EXPECT_EQ(e.Message(), "Field 'Code' must have a value");
  }
  EXPECT_EQ(table->State(), DataSetState::Insert);
  table->Cancel();
  // After Cancel the table is browsing, where setting a value throws.
  EXPECT_THROW(table->SetValue("Name", "x"), TableError); // browsing
}

TEST_F(TableLayer, RowsWrittenByAnotherToolReadAlike) {
  {
    Raw raw(path);
    // Rows in forms this layer does not write itself: numbers as text or real, an empty name,
    // 'True', 'false' and 1 as logicals, a timestamp with a "T", NULL, and a plain number as a
    // stamp.
    raw.Exec("INSERT INTO items (GroupID, Name, Price, Shown, Stamp, Code) VALUES "
             "('3', '', '12.5', 'True', '2024-01-02T03:04:05', 'T1'),"
             "(3, 'x', 4, 'false', NULL, 'T2'),"
             "(3.0, 'y', 1.23456, 1, 1700000000, 'T3')");
  }
  // The rows were added behind the table's back, so it must read the file again to see them.
  table->Refresh();
  ASSERT_EQ(table->RecordCount(), 3);
  table->First();
  EXPECT_EQ(table->Value("GroupID"), QVariant(qint64(3)));
  // An empty name reads as NULL, as the layer stores it.
  EXPECT_TRUE(table->FieldByName("Name").IsNull());
  EXPECT_DOUBLE_EQ(table->FieldByName("Price").AsFloat(), 12.5);
  EXPECT_TRUE(table->FieldByName("Shown").AsBoolean());
  // The "T" form comes back in the layer's own "date time" form.
  EXPECT_EQ(table->FieldByName("Stamp").AsString(), "2024-01-02 03:04:05");
  table->Next();
  EXPECT_FALSE(table->FieldByName("Shown").AsBoolean());
  EXPECT_FALSE(table->FieldByName("Shown").IsNull());
  table->Next();
  // 1.23456 reads rounded to four decimals, like a money value written through the layer.
  EXPECT_DOUBLE_EQ(table->FieldByName("Price").AsFloat(), 1.2346);
  EXPECT_TRUE(table->FieldByName("Stamp").AsDateTime().isValid());

  // Filters see them the same way.
  table->ApplyFilter(TableFilter::Equals("Shown", true), true);
  EXPECT_EQ(Codes(), (QStringList{"T1", "T3"}));
  // "3" matches GroupID stored as text, integer and real, and "False" matches the text 'false'.
  table->ApplyFilter(TableFilter::Equals("GroupID", "3") && TableFilter::Equals("Shown", "False"), true);
  EXPECT_EQ(Codes(), QStringList{"T2"});
}

TEST_F(TableLayer, FiltersAreBoundAndNeverBecomeSql) {
  // The name of A holds a quote, so the equality cases show values are matched literally.
  Add(1, 0, "A", "it's");
  Add(1, 1, "B", "b");
  Add(2, 0, "C", "c");
  Add(2, 1, "D");
  struct Case {
    TableFilter filter;
    QStringList codes;
  };
  // Like takes "%" as a wildcard while EqualIgnoringCase does not; the injection-like strings
  // match nothing; Notes is never set, so IsNull matches every row; None matches nothing; a
  // default filter matches everything.
  const Case cases[] = {
      {TableFilter::Equals("GroupID", 1), {"A", "B"}},
      {TableFilter::Equals("GroupID", "2"), {"C", "D"}},
      {TableFilter::Equals("GroupID", 1) || TableFilter::Equals("Code", "D"), {"A", "B", "D"}},
      {TableFilter::Equals("GroupID", 2) && TableFilter::Equals("Seq", 1), {"D"}},
      {TableFilter::Condition("Seq", FilterOp::Greater, 0), {"B", "D"}},
      {TableFilter::Condition("Name", FilterOp::Like, "it%"), {"A"}},
      {TableFilter::Equals("Name", "it's"), {"A"}},
      {TableFilter::Condition("Name", FilterOp::EqualIgnoringCase, "IT'S"), {"A"}},
      {TableFilter::Condition("Name", FilterOp::EqualIgnoringCase, "it%"), {}},
      {TableFilter::Equals("Name", "x' OR '1'='1"), {}},
      {TableFilter::Equals("GroupID", "1 OR 1=1"), {}},
      {TableFilter::Condition("Notes", FilterOp::IsNull), {"A", "B", "C", "D"}},
      {TableFilter::None(), {}},
      {TableFilter(), {"A", "B", "C", "D"}},
  };
  for (const Case &c : cases) {
    table->ApplyFilter(c.filter, true);
    EXPECT_EQ(Codes(), c.codes) << c.filter.ToString().toStdString();
    // RecordCount must agree with the rows actually read.
    EXPECT_EQ(table->RecordCount(), c.codes.size());
  }
  // Switched off, the filter is kept but shows everything.
  table->ApplyFilter(TableFilter::Equals("GroupID", 1), false);
  EXPECT_EQ(table->RecordCount(), 4);
  table->SetFiltered(true);
  EXPECT_EQ(table->RecordCount(), 2);
  // A filter on an unknown field is refused when it is applied.
  EXPECT_THROW(table->ApplyFilter(TableFilter::Equals("Bogus", 1), true), TableError);
  Raw raw(path);
  // The file still holds all four rows: filtering only hides rows.
  EXPECT_EQ(raw.Text("SELECT count(*) FROM items"), "1:4");
}

TEST_F(TableLayer, MovingFollowsTheOrderAndKeepsBofEof) {
  // An empty table is at both Bof and Eof.
  EXPECT_TRUE(table->Bof());
  EXPECT_TRUE(table->Eof());
  EXPECT_TRUE(table->IsEmpty());
  Add(1, 2, "C");
  Add(1, 0, "A");
  Add(1, 1, "B");
  EXPECT_EQ(Codes(), (QStringList{"C", "A", "B"})); // row order without an order
  table->SetOrder({"Seq"});
  EXPECT_EQ(Codes(), (QStringList{"A", "B", "C"}));
  // B was current after the last Add and stays current when the order changes.
  EXPECT_EQ(table->FieldByName("Code").AsString(), "B"); // the current row stays current

  table->First();
  EXPECT_TRUE(table->Bof());
  EXPECT_FALSE(table->Eof());
  table->Next();
  EXPECT_FALSE(table->Bof());
  // RecNo counts from 0.
  EXPECT_EQ(table->RecNo(), 1);
  table->Prior();
  EXPECT_FALSE(table->Bof()); // moved onto the first row
  table->Prior();
  // Bof comes back only after a Prior that could not move; landing on the first row clears it.
  EXPECT_TRUE(table->Bof()); // could not move
  EXPECT_EQ(table->FieldByName("Code").AsString(), "A");
  table->Last();
  EXPECT_TRUE(table->Eof());
  EXPECT_EQ(table->FieldByName("Code").AsString(), "C");
  // MoveBy returns how many rows it moved: from the last row (2), +5 moves 0 and -5 moves -2 to
  // row 0.
  EXPECT_EQ(table->MoveBy(5), 0);
  EXPECT_EQ(table->MoveBy(-5), -2);
  EXPECT_TRUE(table->Bof());

  EXPECT_TRUE(table->Locate("Code", "B"));
  EXPECT_EQ(table->RecNo(), 1);
  // A failed Locate leaves the position on B.
  EXPECT_FALSE(table->Locate("Code", "Z"));
  EXPECT_EQ(table->FieldByName("Code").AsString(), "B");

  // Changing the order key of the current row moves it in the view; it stays current.
  table->Edit();
  table->SetValue("Seq", 9);
  table->Post();
  // B's Seq goes from 1 to 9, so the order C 2, A 0, B 9 becomes A, C, B.
  EXPECT_EQ(Codes(), (QStringList{"A", "C", "B"}));
  EXPECT_EQ(table->RecNo(), 2);
  EXPECT_EQ(table->FieldByName("Code").AsString(), "B");

  // A posted row that leaves the filtered view disappears; the neighbour becomes current.
  table->ApplyFilter(TableFilter::Condition("Seq", FilterOp::Less, 5), true);
  EXPECT_EQ(Codes(), (QStringList{"A", "C"}));
  table->First();
  table->Edit();
  table->SetValue("Seq", 7);
  table->Post();
  EXPECT_EQ(Codes(), QStringList{"C"});
  EXPECT_EQ(table->FieldByName("Code").AsString(), "C");
  // Delete keeps the position.
  table->SetFiltered(false);
  table->First();
  table->Next();
  table->Delete();
  EXPECT_EQ(Codes(), (QStringList{"C", "B"}));
  EXPECT_EQ(table->FieldByName("Code").AsString(), "B");
}

TEST_F(TableLayer, ViewStaysRightThroughManyChanges) {
  // Ordered on two fields and filtered on GroupID, so appends and edits can move rows within the
  // view or out of it.
  table->SetOrder({"Seq", "Name"});
  table->ApplyFilter(TableFilter::Condition("GroupID", FilterOp::LessOrEqual, 2), true);
  // A fixed seed makes the 600 steps the same on every run.
  QRandomGenerator rng(7);
  table->StartTransaction();
  for (int i = 0; i < 600; ++i) {
    const int op = rng.bounded(10);
    // An empty view has no row to edit or delete, and bounded() needs a count above zero, so it
    // appends.
    if (op < 5 || table->IsEmpty()) {
      table->Append();
      table->SetValue("GroupID", rng.bounded(4));
      table->SetValue("Seq", rng.bounded(20));
      // Name is sometimes left NULL, so the order must place NULL names too.
      if (rng.bounded(3)) table->SetValue("Name", QString::number(rng.bounded(5)));
      // Code is the loop number, so the unique GroupID and Code index never rejects an append.
      table->SetValue("Code", QString::number(i));
      table->Post();
    } else if (op < 8) {
      table->SetRecNo(rng.bounded(table->RecordCount()));
      table->Edit();
      table->SetValue(rng.bounded(2) ? "Seq" : "GroupID", rng.bounded(4));
      table->Post();
    } else {
      table->SetRecNo(rng.bounded(table->RecordCount()));
      table->Delete();
    }
  }
  table->Commit();
  // The view kept by posts and deletes equals the view read afresh.
  const QVector<qint64> kept = table->ViewRowIds();
  table->Refresh();
  EXPECT_EQ(kept, table->ViewRowIds());
  // More than 50 rows, so the comparison covers a view of some size.
  EXPECT_GT(kept.size(), 50);
}

TEST_F(TableLayer, EventsRunInOrderAndCanStopAnOperation) {
  QStringList log;
  // Builds a handler that logs the given name when the event fires.
  auto hook = [&log](const char *name) { return [&log, name](Table &) { log << name; }; };
  table->BeforeInsert = hook("BeforeInsert");
  // AfterInsert can set values on the new row; OnCalcFields then derives Label from Code, so Label
  // reads "NEW!" right away.
  table->AfterInsert = [&log](Table &t) {
    log << "AfterInsert";
    t.SetValue("Code", "NEW"); // defaults set by the rules
  };
  table->BeforePost = hook("BeforePost");
  table->AfterPost = hook("AfterPost");
  table->BeforeDelete = hook("BeforeDelete");
  table->AfterDelete = hook("AfterDelete");
  table->AfterScroll = hook("AfterScroll");
  table->OnCalcFields = [](TableRecord &r) { r.SetValue("Label", r.Value("Code").toString() + "!"); };

  table->Insert();
  EXPECT_EQ(log, (QStringList{"BeforeInsert", "AfterInsert", "AfterScroll"}));
  EXPECT_EQ(table->Value("Label").toString(), "NEW!");
  log.clear();
  table->Post();
  EXPECT_EQ(log, (QStringList{"BeforePost", "AfterPost", "AfterScroll"}));
  // Records read from the view also get their calculated fields.
  EXPECT_EQ(table->RecordAt(0).Value("Label").toString(), "NEW!");

  // An abort in a before-hook stops the operation silently; the row stays in its state.
  table->BeforePost = [](Table &) { throw Abort(); };
  table->Edit();
  table->SetValue("Name", "changed");
  EXPECT_THROW(table->Post(), Abort);
  EXPECT_EQ(table->State(), DataSetState::Edit);
  table->Cancel();
  // Cancel drops the change; Name was never set, so it reads empty.
  EXPECT_EQ(table->FieldByName("Name").AsString(), "");
  table->BeforePost = nullptr;

  // Error hook: retry once after fixing the row, or abort.
  Add(1, 0, "K");
  int calls = 0;
  // GroupID 1 and Code "K" already exist, so the append violates the unique index. The first call
  // renames the code and retries, which posts; the second call aborts, so Post throws Abort.
  table->OnPostError = [&calls](Table &t, const TableError &e) {
    EXPECT_EQ(e.Code(), TableErrorCode::KeyViolation);
    EXPECT_EQ(e.Message(), "Key violation.");
    if (++calls == 1) {
      t.SetValue("Code", "K2");
      return ErrorAction::Retry;
    }
    return ErrorAction::Abort;
  };
  table->Append();
  table->SetValue("GroupID", 1);
  table->SetValue("Code", "K");
  table->Post();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(table->FieldByName("Code").AsString(), "K2");
  table->Append();
  table->SetValue("GroupID", 1);
  table->SetValue("Code", "K");
  EXPECT_THROW(table->Post(), Abort);
  EXPECT_EQ(calls, 2);
  table->Cancel();

  log.clear();
  table->First();
  table->Delete();
  // First fires AfterScroll; Delete fires its two hooks and then AfterScroll for the row that
  // becomes current.
  EXPECT_EQ(log, (QStringList{"AfterScroll", "BeforeDelete", "AfterDelete", "AfterScroll"}));
  // NEW, K and K2 were posted; one was deleted.
  EXPECT_EQ(table->RecordCount(), 2);
}

TEST_F(TableLayer, AFileLackingAColumnIsRefusedNamingTheTable) {
  // Each case creates and opens its own file, so the fixture table is closed.
  table->Close();
  const QString dir = test::MakeTempFolder("columns") + "/";
  struct Case {
    const char *sql;
    QString missing; // empty: the file opens
  };
  // The message lists missing columns in schema order; Label is calculated, so neither file needs
  // a column for it.
  const Case cases[] = {
      // An older or foreign file without Weight and Stamp.
      {"CREATE TABLE items (ItemID INTEGER PRIMARY KEY AUTOINCREMENT, GroupID INTEGER, Seq INTEGER, Name TEXT, "
       "Notes TEXT, Price REAL, Shown INTEGER, Code TEXT NOT NULL)",
       "Weight, Stamp"},
      // Other letter case and an extra column of another tool: accepted.
      {"CREATE TABLE items (itemid INTEGER PRIMARY KEY AUTOINCREMENT, GROUPID INTEGER, Seq INTEGER, Name TEXT, "
       "Notes TEXT, Price REAL, Weight REAL, Shown INTEGER, Stamp TEXT, Code TEXT NOT NULL, Extra TEXT)",
       ""},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = dir + QString("items%1.db").arg(++n);
    {
      Raw raw(file);
      raw.Exec(c.sql);
    }
    TableSchema schema = ItemSchema();
    Table t(schema);
    t.SetFileName(file);
    if (c.missing.isEmpty()) {
      EXPECT_NO_THROW(t.Open()) << c.sql;
      EXPECT_TRUE(t.Active());
      continue;
    }
    try {
      t.Open();
      ADD_FAILURE() << "opened a table without " << c.missing.toStdString();
    } catch (const TableError &e) {
      EXPECT_EQ(e.Code(), TableErrorCode::WrongColumns);
      // The message names the file, not its full path.
      EXPECT_EQ(e.Message(), QString("The table 'items%1.db' does not have the columns %2.").arg(n).arg(c.missing));
    }
    // A refused file leaves the table inactive.
    EXPECT_FALSE(t.Active());
  }
}

TEST_F(TableLayer, ObserversHearEveryPostAndDeleteThroughSignals) {
  QStringList heard;
  QObject::connect(table.get(), &Table::Posted, [&](qint64 rowId, bool inserted) {
    heard << QString("posted %1 %2").arg(rowId).arg(inserted ? "new" : "changed");
  });
  QObject::connect(table.get(), &Table::Deleted, [&](qint64 rowId) { heard << QString("deleted %1").arg(rowId); });
  // The owner's rule hook runs before the observers hear of the row.
  table->AfterPost = [&](Table &) { heard << "hook"; };
  const qint64 a = Add(1, 0, "A");
  EXPECT_EQ(heard, (QStringList{"hook", QString("posted %1 new").arg(a)}));
  heard.clear();
  // Suspended controls stop the view signals, not these.
  table->DisableControls();
  table->Edit();
  table->SetValue("Name", "x");
  table->Post();
  table->Delete();
  table->EnableControls();
  EXPECT_EQ(heard, (QStringList{"hook", QString("posted %1 changed").arg(a), QString("deleted %1").arg(a)}));
  // A post stopped by a rule is not announced.
  heard.clear();
  // An aborted post emits no Posted signal.
  table->BeforePost = [](Table &) { throw Abort(); };
  table->Append();
  table->SetValue("Code", "B");
  EXPECT_THROW(table->Post(), Abort);
  table->Cancel();
  EXPECT_TRUE(heard.isEmpty());
}

TEST_F(TableLayer, MovingWhileEditingPostsTheRow) {
  Add(1, 0, "A");
  Add(1, 1, "B");
  table->First();
  table->Edit();
  table->SetValue("Name", "edited");
  // Moving while in Edit with a change posts it and returns to Browse.
  table->Next();
  EXPECT_EQ(table->State(), DataSetState::Browse);
  table->First();
  EXPECT_EQ(table->FieldByName("Name").AsString(), "edited");
  // An untouched edit is simply cancelled.
  table->Edit();
  // With no change made, the move cancels the edit instead of posting it.
  table->Last();
  EXPECT_EQ(table->State(), DataSetState::Browse);
}

TEST_F(TableLayer, LocksOfAnotherProgramAreReportedAndReleased) {
  Add(1, 0, "A");
  // With a 50 ms busy timeout, a write blocked by another connection fails quickly.
  table->SetBusyTimeout(50);
  Raw other(path);
  EXPECT_FALSE(table->IsCurrentRecordLocked());
  // BEGIN IMMEDIATE takes the write lock on the whole file, so the current row reports as locked.
  other.Exec("BEGIN IMMEDIATE");
  EXPECT_TRUE(table->IsCurrentRecordLocked());
  table->Edit();
  table->SetValue("Name", "x");
  try {
    table->Post();
    ADD_FAILURE() << "post went through a lock";
  } catch (const TableError &e) {
    EXPECT_EQ(e.Code(), TableErrorCode::Locked);
  }
  // The failed post keeps Edit state and the typed value, so the same Post can be repeated.
  EXPECT_EQ(table->State(), DataSetState::Edit); // nothing lost: the row can be posted again
  other.Exec("COMMIT");
  EXPECT_FALSE(table->IsCurrentRecordLocked());
  // ReleaseLocks succeeds once the other connection has committed, and the post then goes through.
  EXPECT_TRUE(table->ReleaseLocks());
  table->Post();
  EXPECT_EQ(Raw(path).Text("SELECT Name FROM items"), "3:x");
}

TEST_F(TableLayer, TransactionsGroupPostsAndRollBack) {
  table->StartTransaction();
  Add(1, 0, "A");
  Add(1, 1, "B");
  EXPECT_TRUE(table->InTransaction());
  // Posts made inside the transaction are not visible to another connection until Commit.
  EXPECT_EQ(Raw(path).Text("SELECT count(*) FROM items"), "1:0"); // not yet visible to others
  table->Rollback();
  // Rollback also removes the rolled-back rows from the table's view.
  EXPECT_EQ(table->RecordCount(), 0);
  table->StartTransaction();
  Add(1, 0, "A");
  table->Commit();
  EXPECT_EQ(Raw(path).Text("SELECT count(*) FROM items"), "1:1");
}

TEST(TableFile, SchemaIsReadFromAFileWithoutOne) {
  const QString path = test::MakeTempFolder("tablefile") + "/Other.DB";
  {
    Raw raw(path);
    raw.Exec("CREATE TABLE Other (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Amount REAL, Count INTEGER)");
    raw.Exec("INSERT INTO Other (Name, Amount, Count) VALUES ('one', 1.5, 2)");
  }
  // With no schema given, Open reads the table and its fields from the file.
  Table t;
  t.SetFileName(path);
  t.Open();
  // The table name comes from the file name without its folder and extension.
  EXPECT_EQ(t.Schema().tableName, "Other");
  EXPECT_EQ(t.Schema().fields.size(), 4);
  // INTEGER PRIMARY KEY AUTOINCREMENT is read as the auto-increment type.
  EXPECT_EQ(t.Schema().fields[0].type, FieldType::AutoInc);
  // Open leaves the first row current.
  EXPECT_EQ(t.FieldByName("Name").AsString(), "one");
  EXPECT_EQ(t.FieldByName("Count").AsInteger(), 2);
  t.Close();
  Table missing;
  missing.SetFileName(path + ".none");
  try {
    missing.Open();
    ADD_FAILURE();
  } catch (const TableError &e) {
    // A file that does not exist is reported as FileMissing.
    EXPECT_EQ(e.Code(), TableErrorCode::FileMissing);
  }
  EXPECT_EQ(Table::TableNameForFile("/x/customfieldslinker.DB"), "customfieldslinker");
}

} // namespace
