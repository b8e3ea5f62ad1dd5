#pragma once
// The site producer of one generation run: the page producers and their tag handler, the navigation tree
// generators, the state the run sets before each page, and the run itself. Created for one run over the
// open catalogue's tables and store settings, freed after it.
#include "ButtonRenderer.h"
#include "SiteFolder.h"
#include "TCartProducer.h"
#include "TJavaTreeView.h"
#include "TPageProducer.h"
#include "TVBTreeView.h"

#include "MessageReporter.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

class TdmTables;
class TTallyshop_2;
class TThemeButton;
namespace kelvo {
class Table;
class TableRecord;
struct TableSchema;
} // namespace kelvo

// What the run tells the window that started it: its messages (ShowMessage, a warning or an error; the run
// goes on unless it says otherwise), its steps and whether to stop.
class TGenerationProgress : public kelvo::MessageReporter {
public:
  // A step begins ("Clean Up Directory", "Generating Navigation Buttons", ...).
  virtual void StepStarted(const QString &label) { (void)label; }
  // True once the merchant asked to stop; looked at between steps.
  virtual bool Cancelled() { return false; }
};

class TdmSiteProducer {
public:
  // The kind of tree the tags produce: 0 = the script-drawn tree, 1 = the page of blocks (this build).
  static constexpr int kBuildTreeKind = 1;

  TdmSiteProducer(TdmTables &tables, TTallyshop_2 &store, const QString &catalogueFolder);
  ~TdmSiteProducer();
  TdmSiteProducer(const TdmSiteProducer &) = delete;
  TdmSiteProducer &operator=(const TdmSiteProducer &) = delete;

  // ---- the run ---------------------------------------------------------------------------------------
  // Generates the site into the store's BuiltWebsitePath. False when the site folder was refused, a file of
  // the site could not be written (one error message; the run stops there) or the run was cancelled;
  // messages go to the progress object. Files whose bytes do not change are left as they are.
  bool GenerateSite(bool cleanFirst, TGenerationProgress *progress = nullptr);
  // Threads that make product pages (0, the default: one per processor).
  void SetPageThreads(int threads) { m_pageThreads = threads; }
  void MakeButtonSet(const QStringList &captions, const QStringList &baseNames, const QStringList &links,
                     const QStringList &targets, const QString &imageFolder);
  void ProduceFolder(const QString &source, const QString &destination, bool checkPages, bool recurse);
  void ProducePage(const QString &templatePath, const QString &destination);
  void GenerateProductPages();
  void CopyAttachments(const QString &folder);
  // The button base name for a link (see the run); makes a fresh name in `imageFolder` when nothing is left.
  QString ButtonBaseName(const QString &link, const QString &imageFolder) const;
  // The file name of list page `page` (1, 2, ...) of a category whose first page is `categoryUrl`.
  static QString PageFileName(const QString &categoryUrl, int page);

  // ---- the page producer -----------------------------------------------------------------------------
  // The tag handler of every page producer of the module.
  void ProducerHTMLTag(const QString &tagName, const QStringList &params, QString &replaceText);
  // Produces a template text / file with ProducerHTMLTag.
  QString ProduceText(const QString &templateText);
  QString ProduceFile(const QString &templatePath, QString *charset = nullptr);

  QString CustomFieldControlHtml(qint64 customFieldId, const QString &name);
  QString LargeImagesHtml(bool firstOnly, bool skipFirst);
  static QString TargetName(int target);
  QString CountryName(qint64 countryId);
  static QString ExtractBodyHtml(const QString &html);
  static QString FixLocalImageSources(const QString &html);
  static QString ReplaceAll(const QString &text, const QString &search, const QString &replacement);

  // Number texts: "fixed" with the store's decimal separator, "money" in the process-wide money format, and
  // the plain decimal form ("." separator) that the cart scripts compute with.
  QString FixedText(double value) const;
  static QString MoneyText(double value);
  static QString ScriptNumber(double value);

  // ---- state -----------------------------------------------------------------------------------------
  int CustomFieldIndex = 0;
  QString CustomFieldNameText;
  QString CustomFieldControlText;
  QString PriorPageUrl;
  QString NextPageUrl;
  QString DetailPageUrl;
  QStringList BodyLines;
  QStringList ButtonSetLines;
  QStringList RolloverLines;
  QStringList ProductRowLines;
  int TreeKind = kBuildTreeKind;

  TPageProducer Producer;
  TPageProducer CustomFieldProducer;
  TPageProducer AdditionalFileProducer;
  TVBTreeView VBTree;
  TJavaTreeView JavaTree;

  // The cart producer (starts as CartProducerFactory()'s; may be replaced or left empty).
  void SetCartProducer(std::unique_ptr<TCartProducer> cart) { m_cart = std::move(cart); }
  TCartProducer *CartProducer() const { return m_cart.get(); }

  TdmTables &Tables() const { return m_tables; }
  TTallyshop_2 &Store() const { return m_store; }
  QString CatalogueFolder() const { return m_catalogueFolder; }
  QString SiteFolder() const { return m_siteFolder; }

  // Whether a site file (path relative to the site folder) is preserved in the file manager's table.
  bool IsPreserved(const QString &relativeName) const;
  // The caption look of a theme button.
  static TButtonLook ButtonLook(const TThemeButton &button);
  // Pages of the site made or found current in this run (for the progress display and the benchmark).
  int PagesWritten() const { return m_pagesWritten; }
  // Files of the site whose bytes this run changed (pages, pictures and copied files).
  int FilesChanged() const { return m_filesChanged; }
  // The character set generated pages are written in when their template names none: the catalogue's.
  QString PageCharset() const;

  // Copies a file into the site when its bytes differ from the site's copy (counted in FilesChanged); a source
  // that cannot be read is reported ("Error copying file"), a site file that cannot be written raises
  // TSiteWriteError (which ends the run).
  void CopySiteFile(const QString &from, const QString &to);

  // Shows a message through the run's progress object (or the tables module's reporter).
  void Message(kelvo::MessageKind kind, const QString &text);

private:
  struct TRunShared;
  struct TPageUnit;
  // A producer for one thread of the product pages: the state of `owner`'s run, pages from `shared`.
  TdmSiteProducer(TdmSiteProducer &owner, std::shared_ptr<TRunShared> shared);
  bool Step(const QString &label);
  void LoadPreserved();
  void GiveTreesTheirLook();
  void StartRunState();
  // Writes a produced page (throws TSiteWriteError); true when its bytes changed.
  bool WritePage(const QString &destination, const QString &text, const QString &charset);
  static QByteArray PageBytes(const QString &text, const QString &charset);
  std::shared_ptr<TRunShared> PrepareProductPages(const QString &rowTemplate, const QString &briefTemplate,
                                                  const QString &detailTemplate);
  void ProduceUnit(const TPageUnit &unit);
  bool IsLastWrite(const QString &page, int sequence) const;
  bool PageIsCurrent(const QString &page, const QByteArray &digest);
  void WriteProductPage(const QString &templatePath, const QString &page, const QByteArray &digest);
  QByteArray DetailDigest(const TPageUnit &unit, int k) const;
  QByteArray ListDigest(const TPageUnit &unit) const;
  void CountFile(bool page, bool changed);
  bool IsDisabledAdditionalPage(const QString &fileName) const;
  const QString &CachedTemplate(const QString &path, QString *charset);
  QString CommonProductTags();
  QString CustomFieldsHtml();
  QString AdditionalFilesHtml();
  QString PriceTaxInfo();
  QString SmallImage();
  QString DetailedPart(int part);
  QList<kelvo::TableRecord> ProductImages() const;
  void CurrentTax(double &dom, double &intl, QString &name);
  QString ProductText(const char *field) const;
  double ProductNumber(const char *field) const;
  QVariant CategoryValue(const char *field) const;
  QVariant ProductValue(const char *field) const;
  QList<kelvo::TableRecord> CustomFieldRows() const;
  // A field of a row or of a table's current row by name. `field` must be a string literal: its position
  // in the schema is looked up once and remembered by the literal's address.
  QVariant FieldValue(const kelvo::TableRecord &record, const char *field) const;
  QVariant FieldValue(const kelvo::Table &table, const char *field) const;
  int FieldPosition(const kelvo::TableSchema &schema, const char *field) const;
  // Texts that stay the same for the whole run (colours of the theme, money amounts), remembered while a run
  // is going on; outside a run they are made each time.
  QString ColourText(int colour);
  QString CachedMoneyText(double value);
  QString MakeCustomFieldControl(qint64 customFieldId, const QString &name);
  QString CachedScriptNumber(double value);
  enum class TProductPart { PriceTaxInfo, CommonProductTags, CustomFields };
  QString ForCurrentProduct(TProductPart part);

  TdmTables &m_tables;
  TTallyshop_2 &m_store;
  QString m_catalogueFolder;
  QString m_siteFolder;
  QString m_programFolder;
  std::unique_ptr<TCartProducer> m_cart;
  TGenerationProgress *m_progress = nullptr;
  int m_pageThreads = 0;
  QString m_charset; // PageCharset() of the run
  // While product pages are made: what they read (shared by the page threads), the current category and
  // product of this producer's pages, and whether this is a page thread's producer (which never touches the
  // tables, the settings store or the progress object).
  std::shared_ptr<TRunShared> m_shared;
  bool m_inUnit = false;   // making product pages: category and product come from the snapshot
  int m_categoryIndex = -1; // in Categories() of the snapshot
  int m_productIndex = -1;  // in Products() of the snapshot; -1: no current product
  bool m_worker = false;
  QSet<QString> m_preserved;
  QHash<QString, bool> m_additionalPageEnabled; // URL -> PageEnable
  QHash<QString, QPair<QString, QString>> m_templates; // path -> (text, charset)
  mutable QHash<QPair<const void *, const void *>, int> m_fieldPositions; // (schema, field literal) -> position
  QHash<QString, int> m_tagOfSpelling; // a tag name as written in a template -> its tag (-1: unknown)
  bool m_running = false;
  QHash<int, QString> m_colourTexts;
  QHash<quint64, QString> m_moneyTexts;
  QHash<QString, QString> m_customFieldControls; // "field id/position/name" -> control
  QHash<quint64, QString> m_scriptNumbers;
  struct TProductMemo {
    QString text;
    int customFieldIndex;
    QString customFieldName, customFieldControl;
  };
  qint64 m_memoProduct = 0; // the product the parts below belong to
  std::optional<TProductMemo> m_memo[3];
  const kelvo::TableRecord *m_attachment = nullptr;
  bool m_attachmentFileExists = false;
  // Rows read once per product or per run (the views do not change while a page is produced).
  QList<kelvo::TableRecord> m_customFieldRows;
  bool m_inCustomFields = false;
  qint64 m_imagesOfProduct = -1;
  mutable QList<kelvo::TableRecord> m_images;
  QHash<qint64, QString> m_countries;
  bool m_countriesRead = false;
  std::unique_ptr<class TTableTreeDataSet> m_treeData;
  std::atomic<int> m_pagesWritten{0};
  std::atomic<int> m_filesChanged{0};
  std::atomic<int> *m_ownerPages = nullptr;   // a page thread's producer counts into its owner's
  std::atomic<int> *m_ownerChanged = nullptr;
};
