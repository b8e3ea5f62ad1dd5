/*
 * Defines the layouts of the catalogue and reference tables, and the data module that owns one
 * Table for each of their files. The module opens these tables from a catalogue folder and wires
 * the rules that keep them consistent. The handlers set in WireRules chain the tables. Scrolling
 * categories filters products. Scrolling products filters images, attachments, custom-field links
 * and then custom fields. Deleting a master first deletes its detail rows. The Importing and
 * Renumbering flags silence some handlers while bulk work runs. CreateCatalogueTables unpacks the
 * template tables, opens them and seeds the starter pages, taxes and page files.
 */
#include "TdmTables.h"

#include "ZipArchive.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QtDebug>
#include <algorithm>
#include <cmath>

using namespace kelvo;

namespace {

// Builds one field definition. Width, label, default and required stay empty, zero or false unless
// given.
FieldDef F(const QString &name, FieldType type, int width = 0, const QString &label = {},
           const QVariant &def = {}, bool required = false) {
  FieldDef f;
  f.name = name;
  f.type = type;
  f.width = width;
  f.label = label;
  f.defaultValue = def;
  f.required = required;
  return f;
}

IndexDef Ix(const QString &name, const QStringList &fields, bool unique, bool caseInsensitive = false) {
  IndexDef ix;
  ix.name = name;
  ix.fields = fields;
  ix.unique = unique;
  ix.caseInsensitive = caseInsensitive;
  return ix;
}

// Short aliases so that the schema lists below read like column declarations.
constexpr auto Short = FieldType::Short;
constexpr auto Long = FieldType::Long;
constexpr auto AutoInc = FieldType::AutoInc;
constexpr auto Alpha = FieldType::Alpha;
constexpr auto Memo = FieldType::Memo;
constexpr auto Money = FieldType::Money;
constexpr auto Number = FieldType::Number;
constexpr auto Logical = FieldType::Logical;
constexpr auto Timestamp = FieldType::Timestamp;
constexpr auto Calculated = FieldType::Calculated;

TableSchema Schema(const QString &table, QList<FieldDef> fields, QList<IndexDef> indexes = {}) {
  TableSchema s;
  s.tableName = table;
  s.fields = std::move(fields);
  s.indexes = std::move(indexes);
  return s;
}

// File names of the catalogue tables, in the order of CatalogueSchemas().
const QStringList kCatalogueFiles = {"category.db",        "products.db",    "images.db",
                                     "attachments.DB",     "customfields.DB", "customfieldslinker.DB",
                                     "additionalpages.db", "Taxes.DB",        "freightranges.db",
                                     "workflow.db",        "filemanager.db"};
// These files may resolve to the shared copies in the program folder; see ResolveFile and
// OpenTables.
const QStringList kReferenceFiles = {"currency.db", "country.db", "state.db"};

} // namespace

// ---- schemas --------------------------------------------------------------------------------------------

QStringList TdmTables::CatalogueFileNames() { return kCatalogueFiles; }

// The order of this list matches kCatalogueFiles and the indexes the constructor uses. A table
// added anywhere but at the end shifts all of them.
QList<TableSchema> TdmTables::CatalogueSchemas() {
  // The detail tables hold ProductID as a long (32-bit) integer like the product table's own identifier, so
  // a catalogue past 32,767 products can still give a product its pictures, fields and files; the storage
  // type is the same integer, so older catalogues keep working unchanged.
  return {
      Schema("category",
             {F("CategoryID", AutoInc), F("ParentID", Short), F("Seq", Long),
              F("CatName", Alpha, 100, {}, {}, true), F("Desc", Memo), F("NodeType", Short),
              F("URLTarget", Short), F("URL", Alpha, 255), F("StartOpen", Logical), F("Icon", Short),
              F("FTP", Logical)},
             {Ix("category_key", {"CategoryID", "ParentID", "Seq", "CatName"}, true),
              Ix("IndexOfSeq", {"Seq"}, false, true)}),
      Schema("products",
             {F("CategoryID", Short), F("ProductID", AutoInc), F("Seq", Long), F("ProductName", Alpha, 250),
              F("ProductCode", Alpha, 20), F("CostExTax", Money, 0, {}, 0.0), F("ShortDescription", Memo),
              F("LongDescription", Memo), F("Service", Logical), F("FreightMode", Long),
              F("PerUnitWeight", Number, 0, {}, 0.0), F("PerUnitShippingCharge1", Money, 0, {}, 0.0),
              F("PerUnitShippingCharge2", Money, 0, {}, 0.0), F("PerUnitShippingCharge3", Money, 0, {}, 0.0),
              F("Inventory", Number, 0, {}, 1.0), F("BackOrderable", Logical), F("TaxName", Alpha, 255),
              F("ShowProduct", Logical, 0, "Show")},
             {Ix("products_Seq", {"Seq"}, false), Ix("products_CategorySeq", {"CategoryID", "Seq"}, false)}),
      Schema("images",
             {F("ProductID", Long, 0, "Product ID"), F("ImageType", Number), F("FileName", Alpha, 150),
              F("Desc", Alpha, 255, "Description")},
             {Ix("images_key", {"ProductID", "ImageType", "FileName"}, true)}),
      Schema("attachments",
             {F("ProductID", Long), F("FilenameID", AutoInc), F("Filename", Alpha, 255),
              F("FileTitle", Alpha, 255, "Title"), F("FilenameImage", Long), F("FileType", Alpha, 6)},
             {Ix("attachments_Product", {"ProductID"}, false)}),
      Schema("customfields",
             {F("CustomFieldID", AutoInc), F("CustomFieldType", Long), F("CustomFieldName", Alpha, 50),
              F("CustomFieldDescription", Alpha, 100), F("MinValue", Number), F("MaxValue", Number),
              F("DefaultValue", Alpha, 100), F("Required", Logical), F("ValueList", Memo)}),
      Schema("customfieldslinker",
             {F("ProductID", Long, 0, "Product ID"), F("CustomFieldID", Short, 0, "CustomField ID")},
             {Ix("customfieldslinker_Product", {"ProductID"}, false)}),
      Schema("additionalpages",
             {F("Seq", Long), F("ID", AutoInc), F("PageName", Alpha, 100), F("URL", Alpha, 255),
              F("ButtonItem", Logical, 0, {}, {}, true), F("PageEnable", Logical), F("URLTarget", Short),
              F("URLType", Short)},
             {Ix("additionalpages_key", {"Seq", "ID"}, true)}),
      Schema("Taxes", {F("TaxID", AutoInc), F("TaxName", Alpha, 80), F("Dom", Number), F("Int", Number)}),
      Schema("freightranges",
             {F("ModeType", Long), F("Minimum", Money), F("Maximum", Money), F("AmountLocal", Money),
              F("AmountDomestic", Money, 0, "AmountInterstate"), F("AmountInternational", Money),
              F("MinWeight", Number), F("MaxWeight", Number), F("WeightLocal", Money),
              F("WeightDomestic", Money, 0, "WeightInterstate"), F("WeightInternational", Money),
              F("PercentageLocal", Number), F("PercentageDomestic", Number, 0, "PercentageInterstate"),
              F("PercentageInternational", Number)},
             {Ix("freightranges_Mode", {"ModeType"}, false)}),
      Schema("workflow",
             {F("WorkflowID", AutoInc), F("WorkflowName", Alpha, 255, "Name"), F("Desc", Memo, 0, "Description"),
              F("Action", Long), F("EmailSubject", Alpha, 100, "Subject"), F("EmailMessage", Memo, 0, "Message"),
              F("Who", Long), F("WhoEmail", Alpha, 255), F("WebPage", Alpha, 255), F("Mode", Long),
              F("DisplayField", Calculated, 250, "Displaytext")}),
      Schema("filemanager",
             {F("FileName", Alpha, 255), F("FileType", Alpha, 30), F("FileStatus", Long),
              F("FileDateTimeStamp", Timestamp), F("FileSize", Long), F("UploadDate", Timestamp),
              F("Preserve", Logical), F("Desc", Alpha, 100, "Description")},
             {Ix("filemanager_FileName", {"FileName"}, false)}),
  };
}

// The order matches kReferenceFiles and the constructor's ReferenceSchemas()[0] to [2].
QList<TableSchema> TdmTables::ReferenceSchemas() {
  return {
      Schema("currency", {F("CurrencyID", Number), F("Name", Alpha, 100), F("Symbol", Alpha, 10),
                          F("Abbreviation", Alpha, 10)},
             {Ix("currency_key", {"CurrencyID"}, true)}),
      Schema("country",
             {F("ID", Number), F("LCID", Number), F("CountryName", Alpha, 200), F("Translation", Number)},
             {Ix("country_key", {"LCID", "ID"}, true)}),
      Schema("state",
             {F("LCID", Number), F("CountryID", Number), F("ID", Number), F("StateName", Alpha, 200),
              F("Symbol", Alpha, 5), F("Translation", Number)},
             {Ix("state_key", {"LCID", "CountryID", "ID"}, true)}),
  };
}

// ---- the category tree of the table ---------------------------------------------------------------------

QList<int> TTableCategoryTree::PreOrderCategoryIDs() const {
  // Lists category IDs depth-first: each parent comes before its children, and siblings come in
  // Seq order. A missing or inactive table gives an empty list.
  QList<int> order;
  if (!categories_ || !categories_->Active()) return order;
  struct Node {
    int id;
    QVariant parent;
    QVariant seq;
  };
  QList<Node> nodes;
  QSet<int> ids;
  for (const TableRecord &r : categories_->ReadAll()) {
    const QVariant id = r.Value("CategoryID");
    // A row without an identifier cannot be placed in the tree, so it is left out.
    if (id.isNull()) continue;
    nodes << Node{id.toInt(), r.Value("ParentID"), r.Value("Seq")};
    ids.insert(id.toInt());
  }
  auto before = [](const Node &a, const Node &b) {
    // A null Seq sorts before any number; an equal Seq falls back to the identifier. Example: (Seq
    // 2, id 5), (Seq 2, id 3) and (null, id 9) sort as 9, 3, 5.
    if (a.seq.isNull() != b.seq.isNull()) return a.seq.isNull();
    if (!a.seq.isNull() && a.seq.toLongLong() != b.seq.toLongLong()) return a.seq.toLongLong() < b.seq.toLongLong();
    return a.id < b.id;
  };
  // The sort is stable and runs before the children lists are built, so every children list
  // inherits this sibling order.
  std::stable_sort(nodes.begin(), nodes.end(), before);
  QHash<int, QList<int>> children;
  QList<int> roots;
  for (const Node &n : nodes) {
    // A row becomes a root when its parent is null, absent from the table, or the row itself.
    const bool hasParent = !n.parent.isNull() && ids.contains(n.parent.toInt()) && n.parent.toInt() != n.id;
    if (hasParent) children[n.parent.toInt()] << n.id;
    else roots << n.id;
  }
  QSet<int> seen;
  std::function<void(int)> walk = [&](int id) {
    // The seen set lists each row once and stops a parent cycle from recursing forever.
    if (seen.contains(id)) return;
    seen.insert(id);
    order << id;
    for (int child : children.value(id)) walk(child);
  };
  for (int r : roots) walk(r);
  // Rows caught in a parent cycle are not below any root: list them last.
  for (const Node &n : nodes)
    if (!seen.contains(n.id)) walk(n.id);
  return order;
}

int TTableCategoryTree::Count() const {
  return categories_ && categories_->Active() ? categories_->RecordCount() : 0;
}

int TTableCategoryTree::SelectedAbsoluteIndex() const {
  // -1 means there is no placed selection: the table is inactive, a row is still being inserted,
  // or the row has no identifier.
  if (!categories_ || !categories_->Active() || categories_->State() == DataSetState::Insert) return -1;
  const QVariant id = categories_->CurrentRecord().Value("CategoryID");
  if (id.isNull()) return -1;
  // Returns the row's position in the pre-order list, which BeforePost stores as Seq, so the tree
  // order and the Seq order agree. An ID that is not listed gives -1.
  return int(PreOrderCategoryIDs().indexOf(id.toInt()));
}

// ---- the module -----------------------------------------------------------------------------------------

namespace {
// The table is parented to owner, which deletes it together with the module.
Table *NewTable(QObject *owner, const TableSchema &schema, const char *name) {
  auto *t = new Table(schema, owner);
  t->SetName(QString::fromLatin1(name));
  return t;
}
} // namespace

// Each table takes its schema by index, so the order of the schema lists is fixed by this list.
TdmTables::TdmTables(QObject *parent)
    : QObject(parent), tblCategories(NewTable(this, CatalogueSchemas()[0], "tblCategories")),
      tblProducts(NewTable(this, CatalogueSchemas()[1], "tblProducts")),
      tblImages(NewTable(this, CatalogueSchemas()[2], "tblImages")),
      tblAttachments(NewTable(this, CatalogueSchemas()[3], "tblAttachments")),
      tblCustomFields(NewTable(this, CatalogueSchemas()[4], "tblCustomFields")),
      tblCustomFieldsLinker(NewTable(this, CatalogueSchemas()[5], "tblCustomFieldsLinker")),
      tblAdditionalPages(NewTable(this, CatalogueSchemas()[6], "tblAdditionalPages")),
      tblTaxes(NewTable(this, CatalogueSchemas()[7], "tblTaxes")),
      tblFreightRanges(NewTable(this, CatalogueSchemas()[8], "tblFreightRanges")),
      tblWorkflow(NewTable(this, CatalogueSchemas()[9], "tblWorkflow")),
      tblFileManager(NewTable(this, CatalogueSchemas()[10], "tblFileManager")),
      tblCurrencies(NewTable(this, ReferenceSchemas()[0], "tblCurrencies")),
      tblCountry(NewTable(this, ReferenceSchemas()[1], "tblCountry")),
      tblState(NewTable(this, ReferenceSchemas()[2], "tblState")) {
  // Categories, products and pages show in Seq order. Images show by product, type and file name,
  // the fields of images_key.
  tblCategories->SetOrder({"Seq"});
  tblProducts->SetOrder({"Seq"});
  tblAdditionalPages->SetOrder({"Seq"});
  tblImages->SetOrder({"ProductID", "ImageType", "FileName"});
  for (Table *t : ReferenceTables()) t->SetReadOnly(true);
  // The module's own tree reads tblCategories. CategoryTree() uses it only while tree_ is unset.
  ownTree_ = std::make_unique<TTableCategoryTree>(tblCategories);
  // The rules are wired last, once every table exists and has its order.
  WireRules();
}

TdmTables::~TdmTables() {
  for (Table *t : CatalogueTables() + ReferenceTables()) {
    // QObject deletes the tables only after this body has run. Clearing the scroll and close
    // handlers keeps closing tables from calling back into the module as it is destroyed.
    t->AfterScroll = nullptr;
    t->BeforeClose = nullptr;
  }
}

QList<Table *> TdmTables::CatalogueTables() const {
  // This order is the order CloseTables uses: detail tables first, products and categories last.
  return {tblWorkflow,      tblFileManager, tblAttachments, tblAdditionalPages,    tblFreightRanges, tblCustomFields,
          tblTaxes,         tblCustomFieldsLinker, tblImages, tblCategories, tblProducts};
}

QList<Table *> TdmTables::ReferenceTables() const { return {tblCountry, tblState, tblCurrencies}; }

TCategoryTree *TdmTables::CategoryTree() const { return tree_ ? tree_ : ownTree_.get(); }

void TdmTables::ShowMessage(MessageKind kind, const QString &text) const {
  // Without a reporter, messages go to the debug log.
  if (reporter_) reporter_->ShowMessage(kind, text);
  else qWarning().noquote() << text;
}

// Products stand for the whole set, because OpenTables opens them next to last.
bool TdmTables::TablesOpen() const { return tblProducts->Active(); }

// ---- rules ----------------------------------------------------------------------------------------------

QString TdmTables::WorkflowSummary(int action, const QString &whoEmail, const QString &subject,
                                   const QString &message, const QString &webPage) {
  // The parts are joined with "###" markers. Subject and message are cut to 20 characters and
  // followed by "...;". Example: action 3 with the message "Your order has shipped today" gives
  // "Show a message. ###Message: ###Your order has shipp...;".
  const QString sep = "###";
  const QString s20 = subject.left(20), m20 = message.left(20);
  switch (action) {
  case 1:
    return tr("Email Customer") + ". " + sep + tr("Subject") + ": " + sep + s20 + "...;" + sep + tr("Message") +
           ": " + sep + m20 + "...;";
  case 2:
    return tr("Email") + whoEmail + ". " + sep + tr("Subject") + ": " + sep + s20 + "...;" + sep + tr("Message") +
           ": " + sep + m20 + "...;";
  case 3:
    return tr("Show a message") + ". " + sep + tr("Message") + ": " + sep + m20 + "...;";
  case 4:
    return tr("Display a web link.") + ". " + sep + tr("Link") + ": " + sep + webPage;
  default:
    // Any other action code gives an empty summary.
    return {};
  }
}

QByteArray TdmTables::StarterPage(const QString &pageName) {
  // A bare page with pageName as title and heading. The "<#Charset>" tag is written as it stands.
  const QString page = "<html>\r\n<head>\r\n<title>" + pageName +
                       "</title>\r\n</head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
                       "charset=<#Charset>\">\r\n<body bgcolor=\"#FFFFFF\">\r\n<h1><b>" +
                       pageName + "</b></h1>\r\n</body>\r\n</html>\r\n";
  return page.toUtf8();
}

// Runs before an insert. Last() reaches the final row of the Seq-ordered view, and that row's Seq
// plus one is remembered; an empty view leaves -1. Example: a last Seq of 7 gives 8.
void TdmTables::NewRowSeqBefore(Table &table, qint64 &pending) {
  pending = -1;
  table.Last();
  if (!table.IsEmpty()) pending = table.FieldByName("Seq").AsInteger() + 1;
}

void TdmTables::NewRowSeqAfter(Table &table, qint64 &pending) {
  // Runs after the insert. It writes the remembered number, or 0 for the first row, then resets
  // pending so the number is used only once.
  table.SetValue("Seq", pending >= 0 ? pending : 0);
  pending = -1;
}

void TdmTables::WireRules() {
  // Categories: the URL follows the node type, Seq the tree; a failed store has one message.
  tblCategories->BeforePost = [this](Table &t) {
    const qint64 type = t.FieldByName("NodeType").AsInteger();
    const QVariant id = t.Value("CategoryID");
    // A null NodeType or type 0 gets the page "prod<id>.htm", and type 1 clears the URL; any other
    // type keeps its URL. A new row has no identifier yet, so AfterPost sets its page.
    if (t.FieldByName("NodeType").IsNull() || type == 0) {
      if (!id.isNull()) t.SetValue("URL", "prod" + QString::number(id.toLongLong()) + ".htm");
    } else if (type == 1) {
      t.SetValue("URL", QVariant());
    }
    // Seq follows the selected row's position in the tree, except while RenumberCategoriesFromTree
    // is writing Seq itself.
    if (!Renumbering) {
      const int index = CategoryTree()->SelectedAbsoluteIndex();
      if (index >= 0) t.SetValue("Seq", index);
    }
  };
  tblCategories->AfterPost = [](Table &t) {
    // A new product category learns its identifier only when stored: give it its page name now.
    const QVariant id = t.Value("CategoryID");
    // Only a stored product category (type 0) is handled. The URL is compared before editing, so
    // the second Post sees a matching URL and does not edit again.
    if (id.isNull() || t.FieldByName("NodeType").AsInteger() != 0) return;
    const QString url = "prod" + QString::number(id.toLongLong()) + ".htm";
    if (t.FieldByName("URL").AsString() != url) {
      t.Edit();
      t.SetValue("URL", url);
      t.Post();
    }
  };
  tblCategories->OnPostError = [this](Table &, const TableError &) {
    // Every post error of a category gets this one message and aborts the post.
    ShowMessage(MessageKind::Error, tr("Required category name is either missing or not unique."));
    return ErrorAction::Abort;
  };
  tblCategories->AfterScroll = [this](Table &) {
    // Scrolling refilters products, but not during an import or a renumbering, where it would run
    // once for every row.
    if (!Importing && !Renumbering) CategoryChanged();
  };
  tblCategories->BeforeDelete = [this](Table &t) {
    // The products of the category go with it. The product view is pointed at exactly this category
    // first, so that an unfiltered view never takes other categories' products along.
    if (!tblProducts->Active()) return;
    // The filter is switched on here whatever its state before, so DeleteAllRows sees only this
    // category's products.
    tblProducts->ApplyFilter(TableFilter::Equals("CategoryID", t.Value("CategoryID")), true);
    DeleteAllRows(*tblProducts);
  };
  tblCategories->AfterDelete = [this](Table &) {
    if (!Importing && !Renumbering) CategoryChanged();
  };

  // Products: sequence number, defaults, required name, lock handling, cascades, views.
  tblProducts->BeforeInsert = [this](Table &t) {
    // Abort stops the insert without a message when there is no category for the product to belong
    // to.
    if (CategoryTree()->Count() == 0) throw Abort();
    NewRowSeqBefore(t, pendingProductSeq_);
  };
  tblProducts->AfterInsert = [this](Table &t) {
    if (Importing) return;
    NewRowSeqAfter(t, pendingProductSeq_);
    // A new product takes the current category's ID, but only when that category is browsed and
    // not being edited. It also takes the first tax row's name as its tax.
    if (tblCategories->Active() && tblCategories->State() == DataSetState::Browse)
      t.SetValue("CategoryID", tblCategories->CurrentRecord().Value("CategoryID"));
    if (tblTaxes->Active() && !tblTaxes->IsEmpty()) t.SetValue("TaxName", tblTaxes->RecordAt(0).Value("TaxName"));
  };
  tblProducts->BeforePost = [this](Table &t) {
    if (t.FieldByName("ProductName").IsNull()) {
      ShowMessage(MessageKind::Warning, tr("A Product Name is required"));
      throw Abort();
    }
  };
  auto lockHandler = [this](Table &t, const TableError &e) {
    // On edit and delete errors, a lock that ReleaseRecordLocks clears aborts the operation
    // without a message. Any other error fails.
    if (e.Code() == TableErrorCode::Locked && ReleaseRecordLocks(t)) return ErrorAction::Abort;
    return ErrorAction::Fail;
  };
  tblProducts->OnPostError = [this](Table &t, const TableError &e) {
    // On a post error, a lock that cannot be released fails. Anything else is logged, the product
    // is not stored, and the post aborts.
    if (e.Code() == TableErrorCode::Locked && !ReleaseRecordLocks(t)) return ErrorAction::Fail;
    qWarning().noquote() << "Product not stored:" << e.Message();
    return ErrorAction::Abort;
  };
  tblProducts->OnEditError = lockHandler;
  tblProducts->OnDeleteError = lockHandler;
  tblProducts->BeforeDelete = [this](Table &t) {
    const QVariant id = t.Value("ProductID");
    for (Table *detail : {tblImages, tblCustomFieldsLinker, tblAttachments}) {
      if (!detail->Active()) continue;
      // Each detail table is narrowed to this product's rows before all of its rows are deleted.
      detail->ApplyFilter(id.isNull() ? TableFilter::None() : TableFilter::Equals("ProductID", id), true);
      DeleteAllRows(*detail);
    }
  };
  tblProducts->AfterScroll = [this](Table &) {
    if (!Importing) FollowProduct();
  };

  // Detail rows belong to the current product.
  for (Table *detail : {tblImages, tblAttachments, tblCustomFieldsLinker}) {
    detail->AfterInsert = [this](Table &t) {
      // A detail row takes the current product's ID, unless that product is still being inserted
      // and has no ID yet.
      if (tblProducts->Active() && tblProducts->State() != DataSetState::Insert)
        t.SetValue("ProductID", tblProducts->CurrentRecord().Value("ProductID"));
    };
  }
  tblImages->OnPostError = [this](Table &t, const TableError &e) {
    // A second image row with the same product, type and file name breaks images_key. It is
    // reported as information, and the new row is dropped. Any other error fails.
    if (e.Code() != TableErrorCode::KeyViolation) return ErrorAction::Fail;
    ShowMessage(MessageKind::Information, tr("This image already exists!"));
    t.Cancel();
    return ErrorAction::Abort;
  };

  // Additional pages are numbered like products.
  tblAdditionalPages->BeforeInsert = [this](Table &t) { NewRowSeqBefore(t, pendingPageSeq_); };
  tblAdditionalPages->AfterInsert = [this](Table &t) { NewRowSeqAfter(t, pendingPageSeq_); };

  // Workflow rows: defaults and the summary line.
  tblWorkflow->AfterInsert = [this](Table &t) {
    // New workflow rows get action 1, which WorkflowSummary shows as emailing the customer, a link
    // stub, and the stage last set by SetWorkflowStage.
    t.SetValue("Action", 1);
    t.SetValue("WebPage", "http://");
    t.SetValue("Mode", workflowStage_);
  };
  tblWorkflow->OnCalcFields = [](TableRecord &r) {
    r.SetValue("DisplayField",
               WorkflowSummary(int(r.Value("Action").toLongLong()), r.Value("WhoEmail").toString(),
                               r.Value("EmailSubject").toString(), r.Value("EmailMessage").toString(),
                               r.Value("WebPage").toString()));
  };
}

void TdmTables::CategoryChanged() {
  // A category that is being edited or inserted counts as no category.
  const QVariant id = tblCategories->Active() && tblCategories->State() == DataSetState::Browse
                          ? tblCategories->CurrentRecord().Value("CategoryID")
                          : QVariant();
  TableFilter filter = id.isNull() ? TableFilter::None() : TableFilter::Equals("CategoryID", id);
  bool on = FilterOn;
  if (SiteGenerationActive) {
    // During site generation only shown products are listed, and the filter is switched on
    // whatever FilterOn says.
    filter = filter && TableFilter::Equals("ShowProduct", true);
    on = true;
  }
  // Controls stay disabled while the filter changes. The catch re-enables them before rethrowing,
  // so a failed filter does not leave them off.
  tblProducts->DisableControls();
  try {
    tblProducts->ApplyFilter(filter, on);
  } catch (...) {
    tblProducts->EnableControls();
    throw;
  }
  tblProducts->EnableControls();
}

void TdmTables::FollowProduct() {
  // Listeners are told before the detail filters change.
  emit CurrentProductChanged();
  const QVariant id = tblProducts->Active() && tblProducts->State() != DataSetState::Insert
                          ? tblProducts->CurrentRecord().Value("ProductID")
                          : QVariant();
  const TableFilter detail = id.isNull() ? TableFilter::None() : TableFilter::Equals("ProductID", id);
  for (Table *t : {tblImages, tblAttachments, tblCustomFieldsLinker}) t->ApplyFilter(detail, true);
  // During site generation the tax table is narrowed to the product's tax. Otherwise any tax
  // filter left over is cleared.
  if (SiteGenerationActive)
    tblTaxes->ApplyFilter(TableFilter::Equals("TaxName", tblProducts->CurrentRecord().Value("TaxName")), true);
  else if (tblTaxes->Filtered())
    tblTaxes->ApplyFilter({}, false);
  FilterCustomFieldsForProduct();
}

void TdmTables::FilterCustomFieldsForProduct() {
  if (!tblCustomFields->Active() || !tblCustomFieldsLinker->Active()) return;
  QList<TableFilter> parts;
  // Reads the linker's current view, so this must run after the linker has been filtered to the
  // product, as FollowProduct does.
  for (const TableRecord &link : tblCustomFieldsLinker->ReadAll())
    parts << TableFilter::Equals("CustomFieldID", link.Value("CustomFieldID"));
  // A product with no links filters on CustomFieldID -1 instead of on an empty Or.
  tblCustomFields->ApplyFilter(parts.isEmpty() ? TableFilter::Equals("CustomFieldID", -1) : TableFilter::Or(parts),
                               true);
}

void TdmTables::FilterFreightRanges(int mode) {
  if (!tblFreightRanges->Active()) return;
  tblFreightRanges->ApplyFilter(TableFilter::Equals("ModeType", mode), true);
}

void TdmTables::SetWorkflowStage(int stage) {
  // The stage is kept so that AfterInsert gives new rows this Mode; the view shows only this
  // stage's rows.
  workflowStage_ = stage;
  tblWorkflow->ApplyFilter(TableFilter::Equals("Mode", stage), true);
}

bool TdmTables::LastImageIsThumbnail() {
  if (!tblImages->Active() || tblImages->IsEmpty()) return false;
  const QVariant type = tblImages->RecordAt(tblImages->RecordCount() - 1).Value("ImageType");
  // ImageType is a Number field, so it is compared as a double.
  return !type.isNull() && type.toDouble() == 1;
}

QString TdmTables::ImagesFolder() const {
  if (folder_.isEmpty()) return {};
  // The images folder sits beside the table folder: "…/Cat 1/wwwDB/" gives "…/Cat 1/images/". The
  // result is empty before the first OpenTables.
  return AddPathSeparator(QDir::cleanPath(folder_ + QStringLiteral("../images")));
}

bool TdmTables::IsImageFileShared(const QString &fileName, qint64 exceptRowId) const {
  if (!tblImages->Active() || fileName.isEmpty()) return false;
  // The file name matches without regard to case. The row exceptRowId is skipped, so true means
  // another row names the same file.
  const QList<TableRecord> rows =
      tblImages->Query(TableFilter::Condition("FileName", FilterOp::EqualIgnoringCase, fileName));
  return std::any_of(rows.begin(), rows.end(), [&](const TableRecord &r) { return r.RowId() != exceptRowId; });
}

bool TdmTables::DeleteCurrentImage() {
  Table &images = *tblImages;
  if (!images.Active() || images.IsEmpty()) return false;
  // Any pending edit is settled before the file name is read.
  images.CheckBrowseMode();
  const QString fileName = images.Value("FileName").toString();
  // Only a bare file name can be a picture of the image folder: a row naming another folder deletes no file.
  const bool bare = !fileName.isEmpty() && !fileName.contains('/') && !fileName.contains('\\') &&
                    fileName != QLatin1String("..") && fileName != QLatin1String(".");
  // The file stays while another image row still names it; the row is deleted in either case.
  if (bare && !IsImageFileShared(fileName, images.RowId())) {
    const QString path = ImagesFolder() + fileName;
    const QFileInfo info(path);
    // A dangling link also counts as present. Failure is reported only when removal fails and the
    // file is still there, so a file that is already gone is not an error.
    if ((info.exists() || info.isSymLink()) && !QFile::remove(path) && QFileInfo(path).exists()) {
      ShowMessage(MessageKind::Warning, tr("There was an error deleting image. Please ensure") + "\r\n" +
                                            tr("that the image isn't being used or set to read only"));
      return false;
    }
  }
  images.Delete();
  return true;
}

bool TdmTables::IsProductCategory(int categoryId) const {
  if (!tblCategories->Active()) return false;
  const QList<TableRecord> rows = tblCategories->Query(TableFilter::Equals("CategoryID", categoryId));
  if (rows.isEmpty()) return false;
  const QVariant type = rows.first().Value("NodeType");
  // A null NodeType counts as a product category, as in the category BeforePost.
  return type.isNull() || type.toInt() == 0;
}

bool TdmTables::MoveProductToCategory(qint64 productRowId, int categoryId) {
  if (!tblProducts->Active()) return false;
  if (!IsProductCategory(categoryId)) {
    ShowMessage(MessageKind::Warning, tr("You can only drop a product into a Product Category. Please try again."));
    return false;
  }
  Table &p = *tblProducts;
  p.CheckBrowseMode();
  bool moved = false;
  try {
    // Filtering is switched off so the product can be found outside the current view. FilterOn is
    // restored on both the normal and the exception path.
    p.SetFiltered(false);
    if (p.GotoRowId(productRowId)) {
      p.Edit();
      p.SetValue("CategoryID", categoryId);
      p.Post();
      moved = true;
    }
  } catch (...) {
    if (p.Active()) {
      if (p.State() != DataSetState::Browse) p.Cancel();
      p.SetFiltered(FilterOn);
    }
    throw;
  }
  p.SetFiltered(FilterOn);
  // After refiltering, a product moved out of the shown category is no longer in the view, so this
  // GotoRowId can find nothing.
  p.GotoRowId(productRowId);
  return moved;
}

bool TdmTables::EditMemoInHtmlEditor(Table &table, const QString &field) {
  // Without a handler nothing is edited, and the result is false.
  return HtmlEditorHandler ? HtmlEditorHandler(table, field) : false;
}

void TdmTables::ImportCategories(const std::function<void(Table &)> &import) { RunImport(*tblCategories, import); }

void TdmTables::ImportProducts(const std::function<void(Table &)> &import) { RunImport(*tblProducts, import); }

void TdmTables::RunImport(Table &table, const std::function<void(Table &)> &import) {
  // The importing flag holds for the whole run and is cleared on any exit.
  Importing = true;
  // The destructor clears the flag whether import returns or throws.
  struct Clear {
    bool &flag;
    ~Clear() { flag = false; }
  } clear{Importing};
  import(table);
}

// ---- operations on rows ---------------------------------------------------------------------------------

void TdmTables::DeleteAllRows(Table &table) {
  table.DisableControls();
  try {
    table.CheckBrowseMode();
    while (!table.IsEmpty()) {
      // If a delete leaves the count unchanged, the loop stops rather than spinning on the same
      // row.
      const int before = table.RecordCount();
      table.First();
      table.Delete();
      if (table.RecordCount() >= before) break;
    }
  } catch (...) {
    table.EnableControls();
    throw;
  }
  table.EnableControls();
}

bool TdmTables::MoveRecord(int direction, Table &table) {
  table.CheckBrowseMode();
  if (table.IsEmpty()) return false;
  const qint64 moving = table.RowId();
  table.DisableControls();
  bool moved = false;
  try {
    // Direction 0 moves the row up; any other value moves it down. MoveBy returns 0 at either end
    // of the view, and nothing changes. Otherwise the two Seq values shift one step in opposite
    // directions: moving Seq 4 down past Seq 5 gives 5 and 4. This is a swap when neighbours are
    // numbered consecutively, as RenumberSeq leaves them.
    if (table.MoveBy(direction == 0 ? -1 : 1) != 0) {
      const qint64 neighbour = table.RowId();
      const int step = direction == 0 ? -1 : 1;
      table.GotoRowId(moving);
      table.Edit();
      table.SetValue("Seq", table.FieldByName("Seq").AsInteger() + step);
      table.Post();
      table.GotoRowId(neighbour);
      table.Edit();
      table.SetValue("Seq", table.FieldByName("Seq").AsInteger() - step);
      table.Post();
      moved = true;
    }
    // The moved row ends current, whether or not it moved.
    table.GotoRowId(moving);
  } catch (...) {
    table.EnableControls();
    throw;
  }
  table.EnableControls();
  return moved;
}

void TdmTables::RenumberSeq(Table &table) {
  table.CheckBrowseMode();
  // The row IDs are taken up front because each post can reorder the Seq-sorted view.
  const QVector<qint64> ids = table.ViewRowIds();
  table.DisableControls();
  // A transaction is opened only when none is running, so a caller's transaction can enclose the
  // renumbering.
  const bool own = !table.InTransaction();
  try {
    if (own) table.StartTransaction();
    for (int i = 0; i < ids.size(); ++i) {
      if (!table.GotoRowId(ids[i])) continue;
      // Rows already holding their position are skipped, so renumbering an ordered view writes
      // nothing.
      if (table.FieldByName("Seq").AsInteger() == i && !table.FieldByName("Seq").IsNull()) continue;
      table.Edit();
      table.SetValue("Seq", i);
      table.Post();
    }
    if (own) table.Commit();
    table.First();
  } catch (...) {
    if (own && table.InTransaction()) table.Rollback();
    table.EnableControls();
    throw;
  }
  table.EnableControls();
}

void TdmTables::RenumberCategoriesFromTree(Table &categories) {
  // The flag stops BeforePost from replacing Seq with the selected row's position, and silences
  // scroll handling. It is cleared on both exits.
  Renumbering = true;
  const bool own = !categories.InTransaction();
  try {
    categories.CheckBrowseMode();
    const QList<int> ids = CategoryTree()->PreOrderCategoryIDs();
    if (own) categories.StartTransaction();
    for (int index = 0; index < ids.size(); ++index) {
      // IDs missing from the table are skipped. Each remaining row's Seq becomes its position in
      // the pre-order list.
      if (!categories.Locate("CategoryID", ids[index])) continue;
      if (categories.FieldByName("Seq").AsInteger() == index && !categories.FieldByName("Seq").IsNull()) continue;
      categories.Edit();
      categories.SetValue("Seq", index);
      categories.Post();
    }
    if (own) categories.Commit();
  } catch (...) {
    if (own && categories.InTransaction()) categories.Rollback();
    Renumbering = false;
    if (categories.Active()) categories.First();
    throw;
  }
  Renumbering = false;
  categories.First();
}

TRangeCheck TdmTables::CheckRangeOverlap(Table &table, const QString &minField, const QString &maxField,
                                         const QString &modeField, int mode, double newA, double newB) {
  // Bounds are rounded to four decimals on both sides, so stored and typed values compare equal.
  auto round4 = [](double v) { return std::round(v * 10000.0) / 10000.0; };
  const double lo = round4(std::min(newA, newB)), hi = round4(std::max(newA, newB));
  // The row being edited is not compared with itself; 0 means no row is being edited.
  const qint64 editing = table.State() == DataSetState::Edit ? table.RowId() : 0;
  TRangeCheck result;
  for (const TableRecord &r : table.Query(TableFilter::Equals(modeField, mode))) {
    if (editing != 0 && r.RowId() == editing) continue;
    const double x = round4(r.Value(minField).toDouble()), y = round4(r.Value(maxField).toDouble());
    const double a = std::min(x, y), b = std::max(x, y);
    // An identical range returns {false, true}. Any overlap returns {false, false}, touching edges
    // included: a new 10–20 against an existing 20–30 overlaps because hi equals a. The third test
    // catches an existing range lying strictly inside the new one.
    if (a == lo && b == hi) return {false, true};
    if ((lo >= a && lo <= b) || (hi >= a && hi <= b) || (a > lo && b < hi)) return {false, false};
  }
  return result;
}

bool TdmTables::IsRecordLocked(Table &table) { return table.Active() && table.IsCurrentRecordLocked(); }

bool TdmTables::ReleaseRecordLocks(Table &table) { return table.ReleaseLocks(); }

// ---- opening, closing, creating -------------------------------------------------------------------------

QString TdmTables::ResolveFile(const QString &folder, const QString &fileName) const {
  // A file in the catalogue's table folder wins; otherwise the copy under the program's "Common"
  // folder is used.
  const QString local = folder + fileName;
  if (QFileInfo(local).isFile()) return local;
  return kelvo::ProgramFolder() + "Common/" + fileName;
}

void TdmTables::OpenTables(const QString &folder) {
  const QString dir = AddPathSeparator(QDir(folder).absolutePath());
  // The longest table path, the one ending in customfieldslinker.DB, must fit in 82 characters. A
  // deeper folder is refused before any table is touched.
  if ((dir + "customfieldslinker.DB").size() > 82) {
    ShowMessage(MessageKind::Error, tr("Directory structure is too deep. Please build your catalogue in a folder \r\nthat "
                                "is not so nested. Catalogue creation aborted"));
    throw Abort();
  }
  folder_ = dir;
  const QList<Table *> catalogue = CatalogueTables();
  // Every table is closed first, so opening over another catalogue starts from nothing.
  for (Table *t : catalogue + ReferenceTables()) t->Close();
  // The product view shows nothing until a category is current.
  tblProducts->ApplyFilter(TableFilter::None(), true);
  const QStringList files = CatalogueFileNames();
  const QList<Table *> byFile = {tblCategories, tblProducts,        tblImages, tblAttachments,   tblCustomFields,
                                 tblCustomFieldsLinker, tblAdditionalPages, tblTaxes, tblFreightRanges, tblWorkflow,
                                 tblFileManager};
  // byFile follows the order of kCatalogueFiles.
  for (int i = 0; i < files.size(); ++i) byFile[i]->SetFileName(ResolveFile(dir, files[i]));
  tblCurrencies->SetFileName(ResolveFile(dir, "currency.db"));
  tblCountry->SetFileName(ResolveFile(dir, "country.db"));
  tblState->SetFileName(ResolveFile(dir, "state.db"));
  // The shipped copies in the program folder never change and are read as immutable files, so the program
  // folder is never written; a catalogue's own copies are read like any other file (another program may
  // change them).
  const QString shipped = QDir::cleanPath(kelvo::ProgramFolder() + "Common");
  // Decided per table: a table is immutable only when its resolved file lies in the program's
  // Common folder.
  for (Table *t : ReferenceTables()) t->SetImmutable(QDir::cleanPath(QFileInfo(t->FileName()).absolutePath()) == shipped);
  // Details before their masters, so the views set by the masters' first rows find them open.
  const QList<Table *> order = {tblCurrencies, tblCountry,         tblState,         tblTaxes,
                                tblCustomFields, tblCustomFieldsLinker, tblImages,        tblAttachments,
                                tblAdditionalPages, tblFreightRanges,   tblWorkflow,      tblFileManager,
                                tblProducts,     tblCategories};
  try {
    // On any failure every table is closed again, so no half-open set is left behind.
    for (Table *t : order) t->Open();
  } catch (...) {
    for (Table *t : order) t->Close();
    throw;
  }
}

void TdmTables::CloseTables() {
  for (Table *t : CatalogueTables()) {
    if (!t->Active()) continue;
    // Pending rows are posted rather than dropped. An Abort from a rule or a table error cancels
    // the row, and the closing goes on.
    if (t->State() == DataSetState::Edit || t->State() == DataSetState::Insert) {
      try {
        t->Post();
      } catch (const Abort &) {
        t->Cancel();
      } catch (const TableError &e) {
        qWarning().noquote() << t->Name() << "pending row not stored:" << e.Message();
        t->Cancel();
      }
    }
    t->Close();
  }
  // Reference tables are read-only, so they are closed without posting.
  for (Table *t : ReferenceTables()) t->Close();
}

QString TdmTables::DefaultTemplateArchivePassword() { return QStringLiteral("Kv3Tb8Lm2Qx"); }

QString TdmTables::TemplateArchivePassword() {
  return ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TemplatePassword",
                           TRegistryValueType::Text, DefaultTemplateArchivePassword())
      .toString();
}


bool TdmTables::CreateCatalogueTables(const QString &catalogueFolder) {
  // A missing archive is reported here and returns false. The later failures throw TableError,
  // which the caller reports.
  const QString archive = kelvo::ProgramFolder() + "newdb.dat";
  if (!QFileInfo(archive).isFile()) {
    ShowMessage(MessageKind::Error, tr("The data file '%1' could not be located.").arg(QDir::toNativeSeparators(archive)));
    return false;
  }
  const QString folder = AddPathSeparator(QDir(catalogueFolder).absolutePath());
  const QString tables = folder + "wwwDB/";
  if (!QDir().mkpath(tables))
    throw TableError(TableErrorCode::General, tr("Cannot create the folder '%1'").arg(tables));
  const QString reason = kelvo::ExtractZipArchive(archive, tables, TemplateArchivePassword());
  if (!reason.isEmpty())
    throw TableError(TableErrorCode::General, tr("The data file '%1' could not be read: %2").arg(archive, reason));
  // OpenTables throws Abort when the folder is nested too deeply.
  OpenTables(tables);

  struct Page {
    QString name, url;
  };
  const QList<Page> pages = {{tr("Home Page"), "content.htm"}, {tr("About Us"), "about.htm"},
                             {tr("Show Cart"), "viewcart.htm"}};
  for (const Page &p : pages) {
    tblAdditionalPages->Append();
    tblAdditionalPages->SetValue("PageName", p.name);
    tblAdditionalPages->SetValue("URL", p.url);
    tblAdditionalPages->SetValue("ButtonItem", true);
    tblAdditionalPages->SetValue("PageEnable", true);
    tblAdditionalPages->SetValue("URLTarget", 0);
    tblAdditionalPages->Post();
  }
  tblTaxes->Append();
  tblTaxes->SetValue("TaxName", tr("General Tax"));
  // General Tax gets a domestic rate of 10; No Tax leaves both rates empty.
  tblTaxes->SetValue("Dom", 10);
  tblTaxes->Post();
  tblTaxes->Append();
  tblTaxes->SetValue("TaxName", tr("No Tax"));
  tblTaxes->Post();
  tblTaxes->First();

  for (const Page &p : pages) {
    // The cart page gets no starter file. Home Page and About Us are written into the catalogue
    // folder, beside wwwDB rather than inside it.
    if (p.url == "viewcart.htm") continue;
    QString error;
    if (!kelvo::WriteFileAtomically(folder + p.url, StarterPage(p.name), &error))
      throw TableError(TableErrorCode::General, error);
  }
  tblAdditionalPages->First();
  return true;
}
