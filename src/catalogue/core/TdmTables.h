#pragma once
// The tables module of the catalogue builder: every catalogue table, the three reference tables, and the
// rules that keep them consistent (identifiers and sequence numbers of new rows, category URLs, master /
// detail views by filter, cascading deletes, the workflow summary, the freight-range overlap check and the
// messages shown when storing fails). It lives as long as the program runs; OpenTables / CloseTables
// follow the open catalogue.
//
// Messages are not shown here: they go to the module's reporter (kelvo::MessageReporter: the catalogue
// window's message boxes, the command line's error stream, a test's list). An operation that showed a
// message and stops raises kelvo::Abort. Observers follow the tables through the Table signals and
// CurrentProductChanged; the rule hooks of the tables are the module's own.
#include "Table.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The category tree as the rules see it: the catalogue window's tree control, or the built-in tree made
// from the category table (TTableCategoryTree) when no window is around.
class TCategoryTree {
public:
  virtual ~TCategoryTree() = default;
  // Number of nodes in the whole tree.
  virtual int Count() const = 0;
  // The pre-order (absolute) index of the selected node, or -1 when none is selected.
  virtual int SelectedAbsoluteIndex() const = 0;
  // CategoryID of every node in pre-order.
  virtual QList<int> PreOrderCategoryIDs() const = 0;
};

// The tree the category table describes: top-level categories (empty ParentID, or a parent that does
// not exist) and their children by ParentID, siblings in Seq order (then CategoryID). The selected node
// is the current row of the category table.
class TTableCategoryTree : public TCategoryTree {
public:
  explicit TTableCategoryTree(kelvo::Table *categories) : categories_(categories) {}
  int Count() const override;
  int SelectedAbsoluteIndex() const override;
  QList<int> PreOrderCategoryIDs() const override;

private:
  kelvo::Table *categories_;
};

struct TRangeCheck {
  bool ok = true;         // the new range is free
  bool duplicate = false; // it equals an existing range exactly
};

class TdmTables : public QObject {
  Q_OBJECT
public:
  explicit TdmTables(QObject *parent = nullptr);
  ~TdmTables() override;

  // The catalogue tables (files in the catalogue's "wwwDB/" folder) and the reference tables.
  kelvo::Table *const tblCategories;         // "category.db"
  kelvo::Table *const tblProducts;           // "products.db"
  kelvo::Table *const tblImages;             // "images.db"
  kelvo::Table *const tblAttachments;        // "attachments.DB"
  kelvo::Table *const tblCustomFields;       // "customfields.DB"
  kelvo::Table *const tblCustomFieldsLinker; // "customfieldslinker.DB"
  kelvo::Table *const tblAdditionalPages;    // "additionalpages.db"
  kelvo::Table *const tblTaxes;              // "Taxes.DB"
  kelvo::Table *const tblFreightRanges;      // "freightranges.db"
  kelvo::Table *const tblWorkflow;           // "workflow.db"
  kelvo::Table *const tblFileManager;        // "filemanager.db"
  kelvo::Table *const tblCurrencies;         // "currency.db" (program folder's Common/, unless in wwwDB/)
  kelvo::Table *const tblCountry;            // "country.db"
  kelvo::Table *const tblState;              // "state.db"

  // The eleven catalogue tables (in the order CloseTables closes them) and the three reference tables.
  QList<kelvo::Table *> CatalogueTables() const;
  QList<kelvo::Table *> ReferenceTables() const;
  // The schema of each table file, by file name ("products.db"); used to build the template archive.
  static QList<kelvo::TableSchema> CatalogueSchemas();
  static QList<kelvo::TableSchema> ReferenceSchemas();
  static QStringList CatalogueFileNames();

  // ---- state ----------------------------------------------------------------------------------------
  bool Importing = false;   // bulk import running: no insert defaults, no view refreshes
  bool Renumbering = false; // category Seq being rewritten from the tree
  int WorkflowStage() const { return workflowStage_; }
  // True while the site-generation progress window is the active window: the product view then shows
  // visible products only and the tax view follows the product.
  bool SiteGenerationActive = false;
  // The catalogue window's "Filter On" box: the product view shows the current category only when on.
  bool FilterOn = true;

  // The category tree the rules consult; null = the built-in tree over tblCategories. Not owned.
  void SetCategoryTree(TCategoryTree *tree) { tree_ = tree; }
  TCategoryTree *CategoryTree() const;

  // Where messages go; null (the default) writes them to the log. Not owned.
  void SetReporter(kelvo::MessageReporter *reporter) { reporter_ = reporter; }
  kelvo::MessageReporter *Reporter() const { return reporter_; }
  // Shows a message through the reporter (or the log).
  void ShowMessage(kelvo::MessageKind kind, const QString &text) const;
  // Hands a memo field to the external HTML editor (connected by the editor-link code); returns whether
  // the text was changed.
  std::function<bool(kelvo::Table &, const QString &field)> HtmlEditorHandler;

  // ---- operations -----------------------------------------------------------------------------------
  // Opens every table in `folder` (the catalogue's "wwwDB/" folder). A path of folder +
  // "customfieldslinker.DB" longer than 82 characters shows "Directory structure is too deep..." and
  // raises Abort. A table file missing in the folder is taken from the program folder's "Common/".
  void OpenTables(const QString &folder);
  // Posts pending edits of the catalogue tables and closes them, then closes the reference tables.
  void CloseTables();
  bool TablesOpen() const;
  // Builds the tables of a new catalogue in catalogueFolder + "wwwDB/" from the template archive
  // "newdb.dat", adds the default rows and writes the starter pages. False (after the message "The data
  // file '%s' could not be located.") when the archive is missing.
  bool CreateCatalogueTables(const QString &catalogueFolder);
  // Deletes every row the table shows (its filter applies).
  void DeleteAllRows(kelvo::Table &table);
  // Moves the current row one place up (direction 0) or down (1) in Seq order; returns whether it moved
  // (false: no neighbour, the window's button is disabled).
  bool MoveRecord(int direction, kelvo::Table &table);
  // Rewrites Seq of the rows the table shows as 0, 1, 2 ... in their current order; then goes first.
  void RenumberSeq(kelvo::Table &table);
  // Rewrites Seq of every category as its pre-order position in the category tree.
  void RenumberCategoriesFromTree(kelvo::Table &categories);
  void RenumberCategoriesFromTree() { RenumberCategoriesFromTree(*tblCategories); }
  // Restricts tblCustomFields to the fields linked to the current product (none: nothing shown).
  void FilterCustomFieldsForProduct();
  // Restricts tblFreightRanges to one freight mode (nothing while the table is closed).
  void FilterFreightRanges(int mode);
  // Remembers the stage (default Mode of new workflow rows) and shows only that stage's rows.
  void SetWorkflowStage(int stage);
  // True when the current product has images and its last image row is a thumbnail (ImageType 1).
  bool LastImageIsThumbnail();
  // The catalogue's picture folder ("images/" beside the table folder), with a trailing separator; empty
  // while no tables are open.
  QString ImagesFolder() const;
  // Whether an image row other than `exceptRowId` names the picture file `fileName` (letter case of A-Z
  // ignored, as the catalogue's files may come from a system that ignores it). Several products may
  // share one picture file.
  bool IsImageFileShared(const QString &fileName, qint64 exceptRowId) const;
  // Deletes the current row of tblImages, and its picture file in ImagesFolder() unless another image row
  // still names it. A row naming a path rather than a bare file name deletes no file. When the file
  // cannot be deleted the warning "There was an error deleting image..." is shown, the row is kept and
  // false returned.
  bool DeleteCurrentImage();
  // Whether the category is a product category (NodeType 0 or empty), the only kind that holds products.
  bool IsProductCategory(int categoryId) const;
  // Moves the product with row identity `productRowId` into the category `categoryId` (dragging it onto
  // the tree): the product view's filter is switched off, the row's CategoryID set and posted, and the
  // filter switched back to FilterOn; the product keeps its Seq and stays current. A category that is
  // not a product category is refused with "You can only drop a product into a Product Category. Please
  // try again." and nothing changes. Returns whether the product moved.
  bool MoveProductToCategory(qint64 productRowId, int categoryId);
  bool EditMemoInHtmlEditor(kelvo::Table &table, const QString &field);
  // Run an import with the importing flag set for the whole run (cleared on any exit, also on errors).
  void ImportCategories(const std::function<void(kelvo::Table &categories)> &import);
  void ImportProducts(const std::function<void(kelvo::Table &products)> &import);
  // Whether [min(newA,newB), max(newA,newB)] is free among the rows of the mode. While the table is in
  // edit state, its current row is left out. Position and views are restored afterwards.
  TRangeCheck CheckRangeOverlap(kelvo::Table &table, const QString &minField, const QString &maxField,
                                const QString &modeField, int mode, double newA, double newB);
  // Whether another program holds the current row's table; release what this program holds on it.
  bool IsRecordLocked(kelvo::Table &table);
  bool ReleaseRecordLocks(kelvo::Table &table);

  // The workflow summary of one row (the DisplayField calculation).
  static QString WorkflowSummary(int action, const QString &whoEmail, const QString &subject,
                                 const QString &message, const QString &webPage);
  // The starter page written for an additional page.
  static QByteArray StarterPage(const QString &pageName);
  // The password of the template archives: setting "TemplatePassword" under
  // "\Software\Kelvo\TallyBrisk\Settings", with a built-in default.
  static QString TemplateArchivePassword();
  static QString DefaultTemplateArchivePassword();

signals:
  // The current product changed; sent before the detail views follow it (the catalogue window refreshes
  // its product controls).
  void CurrentProductChanged();

private:
  void RunImport(kelvo::Table &table, const std::function<void(kelvo::Table &)> &import);
  void WireRules();
  void CategoryChanged();
  void FollowProduct();
  void NewRowSeqBefore(kelvo::Table &table, qint64 &pending);
  void NewRowSeqAfter(kelvo::Table &table, qint64 &pending);
  QString ResolveFile(const QString &folder, const QString &fileName) const;
  int workflowStage_ = 0;
  qint64 pendingProductSeq_ = -1;
  qint64 pendingPageSeq_ = -1;
  TCategoryTree *tree_ = nullptr;
  kelvo::MessageReporter *reporter_ = nullptr;
  std::unique_ptr<TTableCategoryTree> ownTree_;
  QString folder_;
};
