/*
 * Configures a TDataImport for products or categories and runs it inside the tables module's
 * import calls, adding the catalogue's placement and numbering rules through the before-post,
 * after-post and before-commit steps. Import opens the source, maps fields by name when the
 * settings hold no mapping, and checks the mapping. It then installs a reporter that keeps the
 * rules' last message and a category tree read from the category table; both are put back when its
 * scope ends. RunProducts keeps a next sequence number per category and makes a catch-all category
 * only when first needed. RunCategories appends after the highest Seq and translates source parent
 * identifiers once every row is written.
 */
#include "TCatalogueImport.h"

#include "TDbfSource.h"
#include "TDelimitedTextSource.h"
#include "TFixedWidthSource.h"
#include "TImport.h"
#include "TSqlSource.h"
#include "TdmTables.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

using namespace kelvo;

namespace {

// Keeps the messages of the table rules while the import runs: the message of a refused row becomes the
// summary's reason instead of a second message.
class TRuleMessages : public MessageReporter {
public:
  // Clearing `last` here stops a message from before the import from becoming a refused row's
  // reason; the previous reporter is kept so the destructor puts it back, even when the import
  // throws.
  TRuleMessages(TdmTables &tables, QString &last) : last(last), tables_(tables), previous_(tables.Reporter()) {
    last.clear();
    tables_.SetReporter(this);
  }
  ~TRuleMessages() override { tables_.SetReporter(previous_); }
  // Each message replaces the one before, so only the rules' last message survives; nothing is
  // shown while this reporter is installed.
  void ShowMessage(MessageKind, const QString &text) override { last = text; }
  QString &last;

private:
  TdmTables &tables_;
  MessageReporter *previous_;
};

// While an import runs the rules see the tree the category table describes, so rows are placed the same
// way with and without a window; the window's tree is rebuilt from the table afterwards.
class TTableTreeWhileImporting {
public:
  // The tree is built from tblCategories when this object is made, and the previous tree pointer
  // is restored by the destructor, also when an exception leaves the scope.
  explicit TTableTreeWhileImporting(TdmTables &tables)
      : tables_(tables), previous_(tables.CategoryTree()), tree_(tables.tblCategories) {
    tables_.SetCategoryTree(&tree_);
  }
  ~TTableTreeWhileImporting() { tables_.SetCategoryTree(previous_); }

private:
  TdmTables &tables_;
  TCategoryTree *previous_;
  TTableCategoryTree tree_;
};

// A null NodeType counts as a product category, the same as type 0; any other value cannot hold
// products.
bool IsProductCategoryType(const QVariant &nodeType) { return nodeType.isNull() || nodeType.toInt() == 0; }

} // namespace

QString TCatalogueImport::CatchAllName() { return TImport::tr("Uncategorised Products"); }

QString TCatalogueImport::CatchAllDescription() {
  return TImport::tr("These products should be moved into appropriate categories");
}

QString TCatalogueImport::CategoryRequiredText() {
  return TImport::tr("A category is required first. Please create one first \r\nand try to add a product again.");
}

Table &TCatalogueImport::TargetTable(TImportTarget target) const {
  return target == TImportTarget::Products ? *tables_.tblProducts : *tables_.tblCategories;
}

QString TCatalogueImport::TargetTableName(TImportTarget target) {
  return target == TImportTarget::Products ? QStringLiteral("products") : QStringLiteral("category");
}

// Seq is listed as numbered, so it can neither be mapped nor written from the source. The refusal
// reason reads ruleMessage_ when it is called, after TRuleMessages has filled it. The lambda
// captures this, so the import must not outlive this object.
TDataImport TCatalogueImport::MakeImport() const {
  TDataImport import;
  import.NumberedFields = {QStringLiteral("Seq")};
  import.Progress = Progress;
  import.AskSkip = AskSkip;
  import.RefusalReason = [this] { return ruleMessage_; };
  return import;
}

// Stored fields of the target schema, in schema order, without Seq.
QStringList TCatalogueImport::MappableFields(TImportTarget target) const {
  const TDataImport import = MakeImport();
  QStringList fields;
  for (const FieldDef &f : TargetTable(target).Schema().fields)
    if (f.IsStored() && !import.NumberedFields.contains(f.name)) fields << f.name;
  return fields;
}

QMap<QString, QString> TCatalogueImport::MapByName(TImportTarget target, const QStringList &sourceFields) const {
  return MakeImport().MapByName(TargetTable(target), sourceFields);
}

QString TCatalogueImport::CheckMapping(TImportTarget target, const QStringList &sourceFields,
                                       const TImportSettings &s) const {
  return MakeImport().CheckMapping(TargetTable(target), sourceFields, s);
}

// Only delimited text is checked here: a null delimiter, or one equal to the quote, is refused
// before the file is opened. SQL sources get the target's table name as the preferred table.
std::unique_ptr<TImportSource> TCatalogueImport::OpenSource(const TImportSettings &s, TImportTarget target) {
  const QString preferred = TargetTableName(target);
  switch (s.sourceKind) {
  case TImportSourceKind::DelimitedText:
    if (s.delimiter.isNull()) throw TImportSourceError(TImport::tr("Choose the character that separates the fields."));
    if (s.delimiter == s.quote) throw TImportSourceError(TImport::tr("The field separator and the quote must differ."));
    return std::make_unique<TDelimitedTextSource>(s.source, s.delimiter, s.quote, s.encoding, s.headerRow);
  case TImportSourceKind::FixedWidthText:
    return std::make_unique<TFixedWidthSource>(s.source, s.columns, s.encoding, s.headerRow);
  case TImportSourceKind::SQLite:
    return TSqlSource::OpenSqlite(s.source, s.table, preferred);
  case TImportSourceKind::ODBC:
    return TSqlSource::OpenOdbc(s.source, s.odbcPassword, s.table, preferred);
  case TImportSourceKind::DBase:
    return std::make_unique<TDbfSource>(s.source, s.encoding);
  }
  return nullptr;
}

std::optional<TImportSummary> TCatalogueImport::Import(TImportTarget target, const TImportSettings &settings) {
  if (!tables_.TablesOpen()) return std::nullopt;
  if (target == TImportTarget::Products && tables_.CategoryTree()->Count() == 0) {
    // No product can go anywhere: refused before anything is read.
    tables_.ShowMessage(MessageKind::Information, CategoryRequiredText());
    return std::nullopt;
  }
  std::unique_ptr<TImportSource> source;
  // A copy, so filling the mapping by name leaves the caller's settings unchanged.
  TImportSettings s = settings;
  try {
    source = OpenSource(s, target);
    // An empty mapping becomes the by-name mapping; if no name matched, it stays empty and
    // CheckMapping refuses it.
    if (s.mapping.isEmpty()) s.mapping = MapByName(target, source->FieldNames());
    const QString problem = CheckMapping(target, source->FieldNames(), s);
    if (!problem.isEmpty()) throw TImportSourceError(problem);
  } catch (const TImportSourceError &e) {
    tables_.ShowMessage(MessageKind::Error, e.Message());
    return std::nullopt;
  }

  TImportSummary summary;
  try {
    // Both guards are made before the run and destroyed in reverse order at the end of this try
    // block, before any catch runs, so the window's reporter and tree are back when a message is
    // shown.
    TRuleMessages messages(tables_, ruleMessage_);
    TTableTreeWhileImporting tree(tables_);
    // The Table argument is not used; each run picks its own tables.
    const auto run = [&](Table &) {
      summary = target == TImportTarget::Products ? RunProducts(*source, s) : RunCategories(*source, s);
    };
    if (target == TImportTarget::Products) tables_.ImportProducts(run);
    else tables_.ImportCategories(run);
    // Covers an import that ended at a row without a reason, such as a refusal during the commit
    // step. messages.last is ruleMessage_ itself.
    if (summary.endedAtRow > 0 && summary.endReason.isEmpty())
      summary.endReason = messages.last.isEmpty() ? TImport::tr("The catalogue refused the row.") : messages.last;
  } catch (const TImportSourceError &e) {
    tables_.ShowMessage(MessageKind::Error, e.Message());
    return std::nullopt;
  } catch (const TableError &e) {
    tables_.ShowMessage(e.Kind(), e.Message());
    return std::nullopt;
  }
  return summary;
}

void TCatalogueImport::RenumberCategories() { tables_.RenumberCategoriesFromTree(*tables_.tblCategories); }

TImportSummary TCatalogueImport::RunProducts(TImportSource &source, const TImportSettings &s) {
  Table &products = *tables_.tblProducts;
  Table &categories = *tables_.tblCategories;

  // The categories that can hold products.
  QSet<int> productCategories;
  // Records with a null CategoryID are skipped; BeforePost checks each row's category against this
  // set.
  for (const TableRecord &r : categories.Query(TableFilter()))
    if (!r.Value("CategoryID").isNull() && IsProductCategoryType(r.Value("NodeType")))
      productCategories.insert(r.Value("CategoryID").toInt());

  // The next sequence number of each category: after its existing products.
  QHash<int, qint64> nextSeq;
  {
    // Reads MAX(Seq) for each category directly from SQLite. A category whose highest Seq is 4
    // starts at 5; one whose Seqs are all null starts at 0. If the prepare fails the map stays
    // empty and every category starts at 0; finalizing a null statement does nothing.
    sqlite3_stmt *stmt = nullptr;
    const QString sql = QStringLiteral("SELECT CategoryID, MAX(Seq) FROM %1 GROUP BY CategoryID")
                            .arg(QuoteIdentifier(products.Schema().tableName));
    if (sqlite3_prepare_v2(products.Handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK)
      while (sqlite3_step(stmt) == SQLITE_ROW)
        if (sqlite3_column_type(stmt, 0) != SQLITE_NULL)
          nextSeq.insert(sqlite3_column_int(stmt, 0),
                         sqlite3_column_type(stmt, 1) == SQLITE_NULL ? 0 : sqlite3_column_int64(stmt, 1) + 1);
    sqlite3_finalize(stmt);
  }

  int catchAll = 0;
  bool madeCategory = false;
  // The result is cached in catchAll, so at most one category is made per run. The name is matched
  // exactly, and the first match that can hold products is used. Otherwise a category is appended
  // one past the highest Seq (Seqs 0 to 7 give 8). Categories is in OtherTables, so the append is
  // undone with the import.
  const auto catchAllCategory = [&] {
    if (catchAll != 0) return catchAll;
    const QString name = CatchAllName();
    for (const TableRecord &r : categories.Query(TableFilter::Equals("CatName", name), {"CategoryID"}))
      if (r.Value("CatName").toString() == name && IsProductCategoryType(r.Value("NodeType"))) {
        catchAll = r.Value("CategoryID").toInt();
        return catchAll;
      }
    // It goes after the last category of the tree.
    qint64 seq = 0;
    for (const TableRecord &r : categories.Query(TableFilter())) seq = qMax(seq, r.Value("Seq").toLongLong() + 1);
    categories.Append();
    categories.SetValue("Seq", seq);
    categories.SetValue("CatName", name);
    categories.SetValue("Desc", CatchAllDescription());
    categories.SetValue("NodeType", 0);
    categories.Post();
    // Read after Post, once the table has given the new row its identifier.
    catchAll = int(categories.Value("CategoryID").toLongLong());
    productCategories.insert(catchAll);
    // Makes BeforeCommit renumber the category tree.
    madeCategory = true;
    return catchAll;
  };

  int numbered = -1;        // the category whose next number the row took
  QSet<int> leftCategories; // categories an updated product moved out of
  TDataImport import = MakeImport();
  import.OtherTables = {&categories};
  import.BeforePost = [&](Table &t, const TImportRow &row) {
    const QVariant value = t.Value("CategoryID");
    int category = value.isNull() ? 0 : value.toInt();
    if (!productCategories.contains(category)) {
      category = catchAllCategory();
      t.SetValue("CategoryID", category);
    }
    numbered = -1;
    const int previous = row.inserting ? -1 : row.before.Value("CategoryID").toInt();
    if (previous != category) {
      if (previous >= 0) leftCategories.insert(previous);
      t.SetValue("Seq", nextSeq.value(category, 0));
      numbered = category;
    }
  };
  import.AfterPost = [&](Table &, const TImportRow &) {
    // Advanced only after a successful Post, so a refused row does not use up a number: the row
    // takes 5 and the counter becomes 6.
    if (numbered >= 0) nextSeq[numbered] = nextSeq.value(numbered, 0) + 1;
  };
  import.BeforeCommit = [&] {
    // The products left behind by a moved product close up: 0, 1, 2 ... again.
    for (const int category : leftCategories) {
      // Each product whose Seq differs from its position in the query's result is rewritten, so
      // the remaining products are numbered without gaps.
      qint64 seq = 0;
      for (const TableRecord &r : products.Query(TableFilter::Equals("CategoryID", category), {"Seq"})) {
        if (r.Value("Seq").toLongLong() != seq && products.GotoRowId(r.RowId())) {
          products.Edit();
          products.SetValue("Seq", seq);
          products.Post();
        }
        ++seq;
      }
    }
    // Runs only when this import appended the catch-all category.
    if (madeCategory) RenumberCategories();
  };
  return import.Run(source, products, s);
}

// Appended categories take consecutive Seqs in source order, starting one past the highest
// existing Seq.
TImportSummary TCatalogueImport::RunCategories(TImportSource &source, const TImportSettings &s) {
  Table &categories = *tables_.tblCategories;
  // New categories follow the existing ones, in the order of the source, until the tree renumbers them.
  qint64 seq = 0;
  for (const TableRecord &r : categories.Query(TableFilter()))
    seq = qMax(seq, r.Value("Seq").toLongLong() + 1);

  QHash<qint64, qint64> newIds;          // the source's CategoryID -> the identifier here
  QList<QPair<qint64, qint64>> parents;  // row identity of an appended category -> the source's ParentID
  TDataImport import = MakeImport();
  import.BeforePost = [&](Table &t, const TImportRow &row) {
    // Only appended rows get a Seq; updated categories keep theirs.
    if (row.inserting) t.SetValue("Seq", seq);
  };
  import.AfterPost = [&](Table &t, const TImportRow &row) {
    // Only appended rows are recorded, after a successful Post. The source's CategoryID is an
    // identifier that is never written, so it exists only in row.values; here it is paired with
    // the identifier the row received.
    if (!row.inserting) return;
    ++seq;
    const QVariant sourceId = row.values.value("CategoryID");
    if (!sourceId.isNull()) newIds.insert(sourceId.toLongLong(), t.Value("CategoryID").toLongLong());
    const QVariant parent = row.values.value("ParentID");
    if (!parent.isNull()) parents << qMakePair(t.RowId(), parent.toLongLong());
  };
  import.BeforeCommit = [&] {
    // Parents named by the source's identifiers point at the categories they became here; a parent the
    // source did not hold keeps its number (a category of this catalogue).
    for (const auto &[rowId, parent] : parents) {
      // A parent that is not a source identifier, or a row that can no longer be found, is left as
      // stored. For example, source rows 10 (no parent) and 11 (parent 10) appended as 57 and 58:
      // row 58's ParentID becomes 57.
      if (!newIds.contains(parent) || !categories.GotoRowId(rowId)) continue;
      categories.Edit();
      categories.SetValue("ParentID", newIds.value(parent));
      categories.Post();
    }
    // Runs on every import that gets this far, so the tree's numbering always reflects the
    // imported rows.
    RenumberCategories();
  };
  return import.Run(source, categories, s);
}
