/*
 * Fills the store's page templates: three page producers (the page, a custom field and an attached
 * file) call back ProducerHTMLTag for each tag they meet, and it writes that tag's text. A tag
 * name becomes a Tag through two static tables, one matched with exact letter case and one in
 * lower case, and each spelling's result is kept per object. Product, category, tax, image,
 * custom-field and attachment values come from the run's shared snapshot by index while m_inUnit
 * is set, and otherwise from the current rows of the live tables. A worker built from an owner
 * takes the owner's settings and the run's shared data, and copies prepared tree, cart and logo
 * texts instead of making them. Colour, money, script-number, custom-field and product-part texts
 * are cached only while m_running is set.
 */
#include "TdmSiteProducer.h"

#include "FileHelpers.h"
#include "HtmlColor.h"
#include "MoneyFormat.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "SiteEscaping.h"
#include "TPageCodec.h"
#include "TSiteSnapshot.h"
#include "TdmSiteProducerRunShared.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"
#include "cart/TSiteCartProducer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <bit>
#include <optional>
#include <cmath>

using kelvo::Table;
using kelvo::TableRecord;

namespace {


// Every run starts with the store's cart pages; tests may set another factory, or none.
TCartProducerFactory &FactoryStore() {
  // Built once, on first use. Every producer made afterwards calls whatever factory this holds at
  // the time its constructor runs.
  static TCartProducerFactory factory = MakeSiteCartProducer;
  return factory;
}

// Every tag of the page producer. The frame tags are matched with their exact letter case, all others
// without regard to case.
enum class Tag {
  // ProducerHTMLTag stores a tag as int in its per-spelling cache and casts it back, keeping -1
  // for a name that is no tag.
  Charset, CodePage, WWWTitle, MerchantID, MetaDescription, MetaKeywords, links, LinksColor, VisitedLinksColor,
  ActiveLinksColor, FrameColor1, FrameColor2, FrameColor3, BuyButton, KelvoLogoURL, KelvoLogoButton,
  KelvoLogoCaption, Treeview, TreeJavaScript, Body, ButtonSet, RolloverScript, HeaderScript, Form, CartScript,
  ProductHeaderScript,
  Frame1WH, Frame2WH, Frame1Border, Frame1Spacing, Frame2Border, Frame2Spacing, Frame1ShowBorder, Frame2ShowBorder,
  Frame1NoScroll, Frame2NoScroll, Frame3NoScroll, Frame1NoResize, Frame2NoResize, NoResize1, NoResize2,
  CategoryName, CategoryDescription, ProductsList, Prior, Next, ProductLayoutWidth, CellColor1, CellColor2,
  CellColor3, CellColor4, TextColor, ProductLayoutBorder,
  ProductName, ProductCode, PriceExTax, DisplayPrice, DisplayPriceExTax, PerUnitWeight, Inventory, LocalFreight,
  InterstateFreight, InternationalFreight, Backorderable, ID, Quantity, PriceTaxInfo, CommonProductTags,
  CustomFields, AdditionalFiles, FileLocation, FileDescription, AdditionalFileTitle, CustomFieldName,
  CustomFieldControl, ProductBriefDescription, SmallImage, ThumbnailWidth, MoreInfo, DetailedOne, DetailedTwo,
  DetailedThree, DetailedColor1, DetailedColor2, DetailedColor3, DetailedColor4, DetailedTextColor, DetailedBorder,
};

struct TagTables {
  QHash<QString, Tag> exact;    // the fifteen frame tags
  QHash<QString, Tag> anyCase;  // lower-case names of all other tags
};

// Both tables are built once, on the first call, and are only read after that.
const TagTables &Tags() {
  static const TagTables tables = [] {
    TagTables t;
    const std::pair<const char *, Tag> exact[] = {
        {"Frame1WH", Tag::Frame1WH}, {"Frame2WH", Tag::Frame2WH}, {"Frame1Border", Tag::Frame1Border},
        {"Frame1Spacing", Tag::Frame1Spacing}, {"Frame2Border", Tag::Frame2Border},
        {"Frame2Spacing", Tag::Frame2Spacing}, {"Frame1ShowBorder", Tag::Frame1ShowBorder},
        {"Frame2ShowBorder", Tag::Frame2ShowBorder}, {"Frame1NoScroll", Tag::Frame1NoScroll},
        {"Frame2NoScroll", Tag::Frame2NoScroll}, {"Frame3NoScroll", Tag::Frame3NoScroll},
        {"Frame1NoResize", Tag::Frame1NoResize}, {"Frame2NoResize", Tag::Frame2NoResize},
        {"NoResize1", Tag::NoResize1}, {"NoResize2", Tag::NoResize2}};
    // Frame tags keep their spelling, so only the exact case finds them; "frame1wh" is found in
    // neither table.
    for (const auto &[name, tag] : exact) t.exact.insert(QLatin1String(name), tag);
    const std::pair<const char *, Tag> other[] = {
        {"Charset", Tag::Charset}, {"CodePage", Tag::CodePage}, {"WWWTitle", Tag::WWWTitle},
        {"MerchantID", Tag::MerchantID}, {"MetaDescription", Tag::MetaDescription},
        {"MetaKeywords", Tag::MetaKeywords}, {"links", Tag::links}, {"LinksColor", Tag::LinksColor},
        {"VisitedLinksColor", Tag::VisitedLinksColor}, {"ActiveLinksColor", Tag::ActiveLinksColor},
        {"FrameColor1", Tag::FrameColor1}, {"FrameColor2", Tag::FrameColor2}, {"FrameColor3", Tag::FrameColor3},
        {"BuyButton", Tag::BuyButton}, {"KelvoLogoURL", Tag::KelvoLogoURL}, {"KelvoLogoButton", Tag::KelvoLogoButton},
        {"KelvoLogoCaption", Tag::KelvoLogoCaption}, {"Treeview", Tag::Treeview},
        {"TreeJavaScript", Tag::TreeJavaScript}, {"Body", Tag::Body}, {"ButtonSet", Tag::ButtonSet},
        {"RolloverScript", Tag::RolloverScript}, {"HeaderScript", Tag::HeaderScript}, {"Form", Tag::Form},
        {"CartScript", Tag::CartScript}, {"ProductHeaderScript", Tag::ProductHeaderScript},
        {"CategoryName", Tag::CategoryName}, {"CategoryDescription", Tag::CategoryDescription},
        {"ProductsList", Tag::ProductsList}, {"Prior", Tag::Prior}, {"Next", Tag::Next},
        {"ProductLayoutWidth", Tag::ProductLayoutWidth}, {"CellColor1", Tag::CellColor1},
        {"CellColor2", Tag::CellColor2}, {"CellColor3", Tag::CellColor3}, {"CellColor4", Tag::CellColor4},
        {"TextColor", Tag::TextColor}, {"ProductLayoutBorder", Tag::ProductLayoutBorder},
        {"ProductName", Tag::ProductName}, {"ProductCode", Tag::ProductCode}, {"PriceExTax", Tag::PriceExTax},
        {"DisplayPrice", Tag::DisplayPrice}, {"DisplayPriceExTax", Tag::DisplayPriceExTax},
        {"PerUnitWeight", Tag::PerUnitWeight}, {"Inventory", Tag::Inventory}, {"LocalFreight", Tag::LocalFreight},
        {"InterstateFreight", Tag::InterstateFreight}, {"InternationalFreight", Tag::InternationalFreight},
        {"Backorderable", Tag::Backorderable}, {"ID", Tag::ID}, {"Quantity", Tag::Quantity},
        {"PriceTaxInfo", Tag::PriceTaxInfo}, {"CommonProductTags", Tag::CommonProductTags},
        {"CustomFields", Tag::CustomFields}, {"AdditionalFiles", Tag::AdditionalFiles},
        {"FileLocation", Tag::FileLocation}, {"FileDescription", Tag::FileDescription},
        {"AdditionalFileTitle", Tag::AdditionalFileTitle}, {"CustomFieldName", Tag::CustomFieldName},
        {"CustomFieldControl", Tag::CustomFieldControl}, {"ProductBriefDescription", Tag::ProductBriefDescription},
        {"SmallImage", Tag::SmallImage}, {"ThumbnailWidth", Tag::ThumbnailWidth}, {"MoreInfo", Tag::MoreInfo},
        {"DetailedOne", Tag::DetailedOne}, {"DetailedTwo", Tag::DetailedTwo}, {"DetailedThree", Tag::DetailedThree},
        {"DetailedColor1", Tag::DetailedColor1}, {"DetailedColor2", Tag::DetailedColor2},
        {"DetailedColor3", Tag::DetailedColor3}, {"DetailedColor4", Tag::DetailedColor4},
        {"DetailedTextColor", Tag::DetailedTextColor}, {"DetailedBorder", Tag::DetailedBorder}};
    // Keys are lowered here and the handler lowers the name it looks up, so "CATNAME" and
    // "CatName" reach the same tag.
    for (const auto &[name, tag] : other) t.anyCase.insert(QString::fromLatin1(name).toLower(), tag);
    return t;
  }();
  return tables;
}

// Writes a flag as "1" or "0" for template attributes.
QString Bool01(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
// Rounds to four decimals before money formatting: 1.23456 becomes 1.2346.
double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }

} // namespace

// The category table as the tree generators read it: the rows of its view, without moving it.
class TTableTreeDataSet : public TTreeDataSet {
public:
  explicit TTableTreeDataSet(Table *table) : m_table(table) {}
  bool Active() const override { return m_table && m_table->Active(); }
  // Fields are matched without regard to case. A closed table has no fields at all, so the tree's
  // field setters find none while it is closed.
  bool HasField(const QString &fieldName) const override {
    if (!Active()) return false;
    for (const auto &f : m_table->Schema().fields)
      if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return true;
    return false;
  }
  // One QVariantList per record, with the values in the order of the asked fields; a closed table
  // gives no rows.
  QList<QVariantList> ReadRows(const QStringList &fields) override {
    QList<QVariantList> rows;
    if (!Active()) return rows;
    for (const TableRecord &rec : m_table->ReadAll()) {
      QVariantList v;
      // An empty field name stays a null QVariant at its position, so the columns of every row
      // keep the order of the list.
      for (const QString &f : fields) v << (f.isEmpty() ? QVariant() : rec.Value(f));
      rows << v;
    }
    return rows;
  }

private:
  Table *m_table;
};

// Replacing the factory does not change producers that already exist, because each takes its cart
// once, in its constructor.
void SetCartProducerFactory(TCartProducerFactory factory) { FactoryStore() = std::move(factory); }
TCartProducerFactory CartProducerFactory() { return FactoryStore(); }

TdmSiteProducer::TdmSiteProducer(TdmTables &tables, TTallyshop_2 &store, const QString &catalogueFolder)
    : m_tables(tables), m_store(store), m_catalogueFolder(AddPathSeparator(catalogueFolder)),
      m_programFolder(kelvo::ProgramFolder()) {
  // One handler serves all three producers, so a tag means the same in a page, a custom field row
  // and a file row.
  const auto handler = [this](const QString &tag, const QStringList &params, QString &out) {
    ProducerHTMLTag(tag, params, out);
  };
  Producer.OnHTMLTag = handler;
  CustomFieldProducer.OnHTMLTag = handler;
  // The row template of a custom field: CustomFieldsHtml fills the name and control texts before
  // each call of Content.
  CustomFieldProducer.HTMLDoc = QStringLiteral("<b><#CustomFieldName>: </b><#CustomFieldControl><br>");
  AdditionalFileProducer.OnHTMLTag = handler;
  AdditionalFileProducer.HTMLDoc = QStringLiteral("<b> <a href=\"<#FileLocation>\"><#FileDescription></a><br>");
  // Both trees read the same data set, which wraps the categories table of m_tables.
  m_treeData = std::make_unique<TTableTreeDataSet>(m_tables.tblCategories);
  // Both generators get the same field names; the setters warn and leave the property empty if the
  // open table lacks one.
  for (TWebTreeview *tree : {static_cast<TWebTreeview *>(&VBTree), static_cast<TWebTreeview *>(&JavaTree)}) {
    tree->SetDataSource(m_treeData.get());
    tree->SetKeyField(QStringLiteral("CategoryID"));
    tree->SetParentKeyField(QStringLiteral("ParentID"));
    tree->SetCatNameField(QStringLiteral("CatName"));
    tree->SetURLField(QStringLiteral("URL"));
    tree->SetTargetField(QStringLiteral("URLTarget"));
    tree->SetStartOpenField(QStringLiteral("StartOpen"));
  }
  // Computed once here; while a run is going the Charset tag gives this value instead of asking
  // the store again.
  m_charset = PageCharset();
  VBTree.Charset = m_charset;
  // An empty factory leaves m_cart null, and then the CartScript and ProductHeaderScript tags give
  // nothing outside a worker.
  if (const TCartProducerFactory factory = CartProducerFactory()) m_cart = factory();
  // Last, since it reads the store's theme to fill in the trees set up just above.
  GiveTreesTheirLook();
}

// A worker copies the owner's settings and caches, and is marked as running with its country names
// already read, so it never reads the country table. It keeps pointers to the owner's page and
// change records, so the owner must outlive it. Trees and cart are not set up, since a worker
// takes their texts from the shared run data.
TdmSiteProducer::TdmSiteProducer(TdmSiteProducer &owner, std::shared_ptr<TRunShared> shared)
    : TreeKind(owner.TreeKind), m_tables(owner.m_tables), m_store(owner.m_store), m_catalogueFolder(owner.m_catalogueFolder),
      m_siteFolder(owner.m_siteFolder), m_programFolder(owner.m_programFolder), m_charset(owner.m_charset),
      m_shared(std::move(shared)), m_worker(true), m_preserved(owner.m_preserved),
      m_additionalPageEnabled(owner.m_additionalPageEnabled), m_running(true), m_colourTexts(owner.m_colourTexts),
      m_countries(owner.m_countries), m_countriesRead(true), m_ownerPages(&owner.m_pagesWritten),
      m_ownerChanged(&owner.m_filesChanged) {
  const auto handler = [this](const QString &tag, const QStringList &params, QString &out) {
    ProducerHTMLTag(tag, params, out);
  };
  Producer.OnHTMLTag = handler;
  CustomFieldProducer.OnHTMLTag = handler;
  CustomFieldProducer.HTMLDoc = owner.CustomFieldProducer.HTMLDoc;
  AdditionalFileProducer.OnHTMLTag = handler;
  AdditionalFileProducer.HTMLDoc = owner.AdditionalFileProducer.HTMLDoc;
  // Starts from the templates already read for the run, so CachedTemplate reads from disk only
  // paths that are not there yet.
  m_templates = m_shared->templates;
}

QString TdmSiteProducer::PageCharset() const { return TPageCodec::CharsetOfLanguage(m_store.Language()); }

TdmSiteProducer::~TdmSiteProducer() = default;

// Gives both trees the same look from the theme; the background colour is that of the theme's
// second frame and colours go through ColorToRGB.
void TdmSiteProducer::GiveTreesTheirLook() {
  const TTheme &theme = *m_store.Theme();
  const TTreeLayout &tl = *theme.TreeLayout();
  for (TWebTreeview *tree : {static_cast<TWebTreeview *>(&VBTree), static_cast<TWebTreeview *>(&JavaTree)}) {
    tree->BgColor = kelvo::ColorToRGB(theme.Frame2()->Color());
    tree->FontSize = tl.FontSize();
    tree->FontColor = kelvo::ColorToRGB(tl.FontColor());
    tree->FontName = tl.FontName();
    tree->TextHighlight = kelvo::ColorToRGB(tl.HighlightColor());
    tree->RootOpen = tl.ExpandLevel1();
    tree->RootTitle = tl.Title();
    tree->ShowBGGraphic = tl.ShowBGGraphic();
    tree->BgGraphic = tl.BGGraphic();
  }
}

// ---- number texts ----------------------------------------------------------------------------------------

QString TdmSiteProducer::FixedText(double value) const {
  // Two decimals, then the store's separator: 12.5 with "," as separator gives "12,50". A null or
  // "." separator leaves the point.
  QString s = QString::number(value, 'f', 2);
  const QChar sep = m_store.CurrencyInfo()->DecimalSptr();
  if (!sep.isNull() && sep != u'.') s.replace(u'.', sep);
  return s;
}

QString TdmSiteProducer::MoneyText(double value) { return kelvo::FormatMoney(value); }

QString TdmSiteProducer::ScriptNumber(double value) { return QString::number(value, 'f', 2); }

QString TdmSiteProducer::CachedScriptNumber(double value) {
  // Outside a run every call formats again; the cache lives only for the run.
  if (!m_running) return ScriptNumber(value);
  // Keyed by the bits of the double, so 0 and -0 get entries of their own.
  const quint64 bits = std::bit_cast<quint64>(value);
  auto it = m_scriptNumbers.constFind(bits);
  if (it == m_scriptNumbers.cend()) it = m_scriptNumbers.insert(bits, ScriptNumber(value));
  return *it;
}

// ---- helpers of the tag vocabulary -----------------------------------------------------------------------

QString TdmSiteProducer::TargetName(int target) {
  // The link targets of a category row: 0, 1 and 2 give "content", "_top" and "_blank"; any other
  // value gives an empty target.
  switch (target) {
  case 0: return QStringLiteral("content");
  case 1: return QStringLiteral("_top");
  case 2: return QStringLiteral("_blank");
  default: return {};
  }
}

QString TdmSiteProducer::CountryName(qint64 countryId) {
  // The first call reads the whole country table and keeps only the rows whose LCID equals the
  // store's language.
  if (!m_countriesRead) {
    Table *t = m_tables.tblCountry;
    // A closed or missing table returns empty without setting m_countriesRead, so a later call
    // tries to read again.
    if (!t || !t->Active()) return {};
    // The country names of the store's language, read once.
    const qint64 lcid = m_store.Language();
    for (const TableRecord &rec : t->ReadAll())
      if (FieldValue(rec, "LCID").toLongLong() == lcid) {
        const qint64 id = FieldValue(rec, "ID").toLongLong();
        // Where two rows of the language share an ID, the first one read keeps its name.
        if (!m_countries.contains(id)) m_countries.insert(id, FieldValue(rec, "CountryName").toString());
      }
    m_countriesRead = true;
  }
  return m_countries.value(countryId);
}

QString TdmSiteProducer::ReplaceAll(const QString &text, const QString &search, const QString &replacement) {
  // An empty search would match at every position, so the text is given back unchanged.
  if (search.isEmpty()) return text;
  // Searching again from the start after each replacement; a replacement that contains the search text
  // would never end, so that case is done in one pass.
  if (replacement.contains(search)) return QString(text).replace(search, replacement);
  QString s = text;
  qsizetype i;
  while ((i = s.indexOf(search)) >= 0) s.replace(i, search.size(), replacement);
  return s;
}

QString TdmSiteProducer::FixLocalImageSources(const QString &html) {
  static const QString marker = QStringLiteral("src=\"file://");
  QString s = html;
  qsizetype at;
  while ((at = s.indexOf(marker)) >= 0) {
    s.remove(at, marker.size());
    if (at < s.size() && s[at] == u'/') s.remove(at, 1);
    qsizetype quote = s.indexOf(u'"', at);
    if (quote < 0) quote = s.size();
    const QString path = s.mid(at, quote - at);
    // Removes the path and its closing quote; without a quote the path runs to the end of the text
    // and the new attribute supplies the quote.
    s.remove(at, quote - at + (quote < s.size() ? 1 : 0));
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // The rewritten attribute holds only the last part of the path, after any / or \, so it no
    // longer contains the marker and the loop moves on to the next one.
    s.insert(at, QStringLiteral("src=\"images/") + path.mid(slash + 1) + u'"');
  }
  return s;
}

QString TdmSiteProducer::ExtractBodyHtml(const QString &html) {
  QString s = html;
  // Case-insensitive, so "<body bgcolor=...>" is found too; text without a body tag is passed on
  // whole and untrimmed.
  const qsizetype body = s.indexOf(QLatin1String("<BODY"), 0, Qt::CaseInsensitive);
  if (body >= 0) {
    const qsizetype close = s.indexOf(u'>', body);
    // A "<BODY" with no ">" after it leaves nothing of the text.
    s = close >= 0 ? s.mid(close + 1) : QString();
    const qsizetype end = s.indexOf(QLatin1String("</BODY"), 0, Qt::CaseInsensitive);
    // Without "</BODY" everything after the opening tag is kept, untrimmed.
    if (end >= 0) s = s.left(end).trimmed();
  }
  return FixLocalImageSources(s);
}

QString TdmSiteProducer::ProductText(const char *field) const { return ProductValue(field).toString(); }

double TdmSiteProducer::ProductNumber(const char *field) const { return ProductValue(field).toDouble(); }

QVariant TdmSiteProducer::ProductValue(const char *field) const {
  // Outside a unit this is the products table's current row, so callers must have moved the table
  // to the product first.
  if (!m_inUnit) return FieldValue(*m_tables.tblProducts, field);
  if (m_productIndex < 0) return {};
  // In a unit the product is m_productIndex in the snapshot; a negative index gives a null value,
  // which reads as empty text or 0.
  return FieldValue(m_shared->snapshot->Products()[m_productIndex].record, field);
}

QVariant TdmSiteProducer::CategoryValue(const char *field) const {
  if (!m_inUnit) return FieldValue(*m_tables.tblCategories, field);
  return FieldValue(m_shared->snapshot->Categories()[m_categoryIndex].record, field);
}

QList<TableRecord> TdmSiteProducer::CustomFieldRows() const {
  if (m_inUnit) {
    QList<TableRecord> rows;
    if (m_productIndex >= 0)
      for (int i : m_shared->snapshot->Products()[m_productIndex].customFields) rows << m_shared->snapshot->CustomFields()[i];
    return rows;
  }
  Table *t = m_tables.tblCustomFields;
  return t && t->Active() ? t->ReadAll() : QList<TableRecord>();
}

int TdmSiteProducer::FieldPosition(const kelvo::TableSchema &schema, const char *field) const {
  // Keyed by the addresses of the schema and of the field-name text, not by its letters, so each
  // literal at each call site gets its own entry.
  const QPair<const void *, const void *> key(&schema, field);
  // The tables of the catalogue have fixed schemas; the positions are read again at the start of each run.
  if (const auto it = m_fieldPositions.constFind(key); it != m_fieldPositions.cend()) return *it;
  const int i = schema.FieldIndex(QLatin1String(field));
  m_fieldPositions.insert(key, i);
  return i;
}

QVariant TdmSiteProducer::FieldValue(const TableRecord &record, const char *field) const {
  const int i = record.Schema() ? FieldPosition(*record.Schema(), field) : -1;
  return i >= 0 ? record.Value(i) : record.Value(QLatin1String(field)); // the latter raises the unknown field error
}

QVariant TdmSiteProducer::FieldValue(const Table &table, const char *field) const {
  const int i = FieldPosition(table.Schema(), field);
  return i >= 0 ? table.Value(i) : table.Value(QLatin1String(field));
}

QString TdmSiteProducer::ColourText(int colour) {
  // While running, each colour value is turned into HTML text once and reused.
  if (!m_running) return ColorToHtml(colour);
  auto it = m_colourTexts.constFind(colour);
  if (it == m_colourTexts.cend()) it = m_colourTexts.insert(colour, ColorToHtml(colour));
  return *it;
}

QString TdmSiteProducer::CachedMoneyText(double value) {
  if (!m_running) return MoneyText(value);
  // By the bits of the value, so that 0 and -0 stay apart.
  const quint64 bits = std::bit_cast<quint64>(value);
  auto it = m_moneyTexts.constFind(bits);
  if (it == m_moneyTexts.cend()) it = m_moneyTexts.insert(bits, MoneyText(value));
  return *it;
}

void TdmSiteProducer::CurrentTax(double &dom, double &intl, QString &name) {
  // All three outputs are set before any early return: no tax row found leaves both rates at 0
  // with the product's tax name kept.
  dom = intl = 0;
  name = ProductText("TaxName");
  if (m_inUnit) {
    // The product's tax row, as the tax view shows it while generating.
    const int tax = m_productIndex < 0 ? -1 : m_shared->snapshot->Products()[m_productIndex].tax;
    if (tax < 0) return;
    const TableRecord &row = m_shared->snapshot->Taxes()[tax];
    dom = FieldValue(row, "Dom").toDouble();
    intl = FieldValue(row, "Int").toDouble();
    return;
  }
  Table *t = m_tables.tblTaxes;
  if (!t || !t->Active() || t->IsEmpty()) return;
  // The tax view follows the product while generating; look the name up when it does not.
  if (FieldValue(*t, "TaxName").toString() != name && !t->Locate(QStringLiteral("TaxName"), name)) return;
  dom = FieldValue(*t, "Dom").toDouble();
  intl = FieldValue(*t, "Int").toDouble();
}

QList<TableRecord> TdmSiteProducer::ProductImages() const {
  // A unit takes the images the snapshot keeps for its product; a negative product index gives
  // none.
  if (m_inUnit) return m_productIndex < 0 ? QList<TableRecord>() : m_shared->snapshot->Products()[m_productIndex].images;
  QList<TableRecord> rows;
  Table *t = m_tables.tblImages;
  if (!t || !t->Active()) return rows;
  const qint64 product = m_tables.tblProducts->RowId();
  // Reuses the sorted list while the products table stays on the same row; RowId 0 is never
  // reused.
  if (product == m_imagesOfProduct && product != 0) return m_images;
  rows = t->ReadAll();
  // Key order: large images first, then thumbnails, each by file name.
  std::stable_sort(rows.begin(), rows.end(), [this](const TableRecord &a, const TableRecord &b) {
    const double ta = FieldValue(a, "ImageType").toDouble(), tb = FieldValue(b, "ImageType").toDouble();
    if (ta != tb) return ta < tb;
    return FieldValue(a, "FileName").toString() < FieldValue(b, "FileName").toString();
  });
  const_cast<TdmSiteProducer *>(this)->m_imagesOfProduct = product;
  m_images = rows;
  return rows;
}

QString TdmSiteProducer::SmallImage() {
  const QList<TableRecord> images = ProductImages();
  if (images.isEmpty()) return {};
  // The image after the sort's last place: the highest ImageType and, among those, the last file
  // name. It counts only when its type is 1 and it has a file name.
  const TableRecord &last = images.last();
  const QString file = FieldValue(last, "FileName").toString();
  if (FieldValue(last, "ImageType").toInt() != 1 || file.isEmpty()) return {};
  const QString src = AttributeEscape(QStringLiteral("images/") + file);
  // With a detail page the thumbnail links to it and takes the image's Desc as alt text; without
  // one the file name is the alt text.
  if (!DetailPageUrl.isEmpty())
    return QStringLiteral("<a href=\"") + AttributeEscape(DetailPageUrl) + QStringLiteral("\"><img src=\"") + src +
           QStringLiteral("\" alt=\"") + HtmlEscape(FieldValue(last, "Desc").toString()) +
           QStringLiteral("\" align=\"center\" border=\"0\" ></a>");
  return QStringLiteral("<img src=\"") + src + QStringLiteral("\" alt=\"") + HtmlEscape(file) +
         QStringLiteral("\" align=\"center\" border=\"0\">");
}

QString TdmSiteProducer::LargeImagesHtml(bool firstOnly, bool skipFirst) {
  const QList<TableRecord> images = ProductImages();
  QString out;
  // skipFirst starts at the second image in sort order, leaving out the one that firstOnly would
  // have shown.
  for (qsizetype i = skipFirst ? 1 : 0; i < images.size(); ++i) {
    const TableRecord &r = images[i];
    if (FieldValue(r, "ImageType").toInt() == 0)
      out += QStringLiteral("<img src=\"") + AttributeEscape(QStringLiteral("images/") + FieldValue(r, "FileName").toString()) +
             QStringLiteral("\" alt=\"") + HtmlEscape(FieldValue(r, "Desc").toString()) +
             QStringLiteral("\" align=\"center\" vspace=\"5\" hspace=\"5\" border=\"0\"><br>");
    // firstOnly stops after the first image looked at, so nothing is written if that image is not
    // of type 0.
    if (firstOnly) break;
  }
  return out;
}

QString TdmSiteProducer::DetailedPart(int part) {
  const int layout = m_store.Theme()->ProductDetailedLayout()->Layout();
  const auto description = [this] { return ExtractBodyHtml(ProductText("LongDescription")); };
  switch (layout) {
  // Layout 0 splits the images around the description: the first image, then the description, then
  // the other images. Layout 1 gives the description, then all images; layout 2 the reverse; part
  // 3 is empty for both.
  case 0: return part == 1 ? LargeImagesHtml(true, false) : part == 2 ? description() : LargeImagesHtml(false, true);
  case 1: return part == 1 ? description() : part == 2 ? LargeImagesHtml(false, false) : QString();
  case 2: return part == 1 ? LargeImagesHtml(false, false) : part == 2 ? description() : QString();
  default: return {};
  }
}

QString TdmSiteProducer::PriceTaxInfo() {
  const double ex = ProductNumber("CostExTax");
  double dom, intl;
  QString taxName;
  CurrentTax(dom, intl, taxName);
  // With ex-tax 100 and domestic rate 10 the first price is 100 + 100 * 10 / 100 = 110; a rate of
  // 0 or below shows the ex-tax price.
  QString text = QStringLiteral("<b>") + QCoreApplication::translate("TdmSiteProducer", "Price") + QStringLiteral(":</b><br><b>") +
                 CachedMoneyText(Round4(dom > 0 ? ex + ex * dom / 100 : ex)) + QStringLiteral("</b>");
  // A second, international price is shown only when the two rates differ and the cart is set to
  // show it.
  if (dom != intl && m_store.ShoppingCart()->DisplayIntPrice()) {
    text += QStringLiteral("<br>(") + QCoreApplication::translate("TdmSiteProducer", "inc") + u' ' + HtmlEscape(taxName) + u' ' + QCoreApplication::translate("TdmSiteProducer", "within") + u' ' +
            HtmlEscape(CountryName(m_store.CompanyInfo()->Country())) + QStringLiteral(")</b>");
    text += QStringLiteral("<br><br><b>") + CachedMoneyText(Round4(intl > 0 ? ex + ex * intl / 100 : ex)) + QStringLiteral("</b>");
    text += QStringLiteral("<br>(") + QCoreApplication::translate("TdmSiteProducer", "International Orders") + u')';
  } else if (dom != 0 && intl != 0) {
    text += QStringLiteral("<br>(") + QCoreApplication::translate("TdmSiteProducer", "inc") + u' ' + HtmlEscape(taxName) + QStringLiteral(")</b>");
  }
  return text;
}

QString TdmSiteProducer::CommonProductTags() {
  double dom, intl;
  QString taxName;
  CurrentTax(dom, intl, taxName);
  // The cart scripts compute with these values, so numbers always use "." as decimal separator.
  // Tax rates are fractions with as many decimals as they need (12.5 % is "0.125", not "0.13").
  const auto rate = [](double percent) {
    QString text = QString::number(percent / 100, 'f', 6);
    while (text.endsWith(u'0') && text.size() - text.indexOf(u'.') > 3) text.chop(1);
    return text;
  };
  const QString price = CachedScriptNumber(ProductNumber("CostExTax"));
  // The hidden inputs in this order; pdp and pdpxtax both carry the ex-tax price, and dtax and
  // itax the rates as fractions.
  const std::pair<const char *, QString> fields[] = {
      {"pid", ProductText("ProductCode")},
      {"pde", ProductText("ProductName")},
      {"pdp", price},
      {"fpi1", CachedScriptNumber(ProductNumber("PerUnitShippingCharge1"))},
      {"fpi2", CachedScriptNumber(ProductNumber("PerUnitShippingCharge2"))},
      {"fpi3", CachedScriptNumber(ProductNumber("PerUnitShippingCharge3"))},
      {"mid", m_store.CompanyInfo()->RegistrationID()},
      {"puw", CachedScriptNumber(ProductNumber("PerUnitWeight"))},
      {"dtax", rate(dom)},
      {"itax", rate(intl)},
      {"pdpxtax", price},
  };
  QString out;
  // Enough room for the usual eleven inputs, so appending rarely reallocates.
  out.reserve(700);
  for (const auto &[name, value] : fields) {
    // Inputs are separated by CR LF, with none before the first or after the last.
    if (!out.isEmpty()) out += QLatin1String("\r\n");
    out += QLatin1String("<input type=\"hidden\" name=\"");
    out += QLatin1String(name);
    out += QLatin1String("\" value=\"");
    out += HtmlEscape(value);
    out += QLatin1String("\">");
  }
  return out;
}

QString TdmSiteProducer::CustomFieldControlHtml(qint64 customFieldId, const QString &name) {
  // The custom fields do not change during a run: each control is made once per field, position and name.
  if (m_running) {
    // The position is in the key because it goes into the control's input names, so the same field
    // at another position needs other text.
    const QString key = QString::number(customFieldId) + u'/' + QString::number(CustomFieldIndex) + u'/' + name;
    auto it = m_customFieldControls.constFind(key);
    if (it == m_customFieldControls.cend()) it = m_customFieldControls.insert(key, MakeCustomFieldControl(customFieldId, name));
    return *it;
  }
  return MakeCustomFieldControl(customFieldId, name);
}

QString TdmSiteProducer::MakeCustomFieldControl(qint64 customFieldId, const QString &name) {
  const QString n = QString::number(CustomFieldIndex);
  const QString fn = QStringLiteral("CF_Field") + n + QStringLiteral("Name");
  const QString fv = QStringLiteral("CF_Field") + n + QStringLiteral("Value");
  // The hidden name input is always written, even when the field's row is not found.
  QString out = QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">").arg(fn, HtmlEscape(name));
  Table *t = m_tables.tblCustomFields;
  // Outside a unit a closed or missing custom fields table gives the name input alone.
  if (!m_inUnit && (!t || !t->Active())) return out;
  TableRecord row;
  bool found = false;
  // Inside the CustomFieldsHtml loop the rows it already read are searched, instead of reading
  // them again for each field.
  for (const TableRecord &rec : m_inCustomFields ? m_customFieldRows : CustomFieldRows())
    if (FieldValue(rec, "CustomFieldID").toLongLong() == customFieldId) {
      row = rec;
      found = true;
      break;
    }
  if (!found) return out;
  const auto text = [&](const char *f) { return HtmlEscape(FieldValue(row, f).toString()); };
  // Sizes are stored as doubles and written as whole numbers: 4.6 gives "5".
  const auto whole = [&](const char *f) { return QString::number(qRound64(FieldValue(row, f).toDouble())); };
  switch (FieldValue(row, "CustomFieldType").toInt()) {
  // Type 0 is a text box with MinValue as size, 1 a text area with MaxValue rows and MinValue
  // columns, 2 a checkbox with its description, 3 and 4 a list with MaxValue as size; other types
  // add no control.
  case 0:
    out += QStringLiteral("<input type=\"text\" size=\"%1\" name=\"%2\" value=\"%3\">").arg(whole("MinValue"), fv, text("DefaultValue"));
    break;
  case 1:
    out += QStringLiteral("<textarea name=\"%1\" rows=\"%2\" cols=\"%3\">%4</textarea>")
               .arg(fv, whole("MaxValue"), whole("MinValue"), text("DefaultValue"));
    break;
  case 2:
    out += QStringLiteral("<input type=\"checkbox\" name=\"%1\"> %2").arg(fv, text("CustomFieldDescription"));
    break;
  case 3:
  case 4: {
    out += QStringLiteral("<select name=\"%1\" size=\"%2\">\r\n").arg(fv, whole("MaxValue"));
    const QString def = FieldValue(row, "DefaultValue").toString();
    // One value a line, the lines ended by CR LF, LF or CR.
    const QStringList values =
        FieldValue(row, "ValueList").toString().replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n').split(u'\n');
    for (qsizetype i = 0; i < values.size(); ++i) {
      // "Red\r\nBlue\r\n" splits into "Red", "Blue" and "", and only that last empty line is
      // dropped; empty lines in the middle become empty options.
      if (i == values.size() - 1 && values[i].isEmpty()) break; // the line break that ends the list
      out += (values[i] == def ? QStringLiteral("<option selected>%1</option>\r\n") : QStringLiteral("<option>%1</option>\r\n"))
                 .arg(HtmlEscape(values[i]));
    }
    out += QStringLiteral("</select>\r\n");
    break;
  }
  default: break;
  }
  return out;
}

QString TdmSiteProducer::CustomFieldsHtml() {
  // The index counts the fields written and also names their inputs, so it restarts at 0 for each
  // product.
  CustomFieldIndex = 0;
  QString out;
  Table *t = m_tables.tblCustomFields;
  if (m_inUnit || (t && t->Active())) {
    m_customFieldRows = CustomFieldRows();
    // Set while the rows are written so MakeCustomFieldControl looks the field up in
    // m_customFieldRows.
    m_inCustomFields = true;
    for (const TableRecord &rec : m_customFieldRows) {
      const QString name = FieldValue(rec, "CustomFieldName").toString();
      CustomFieldNameText = name;
      CustomFieldControlText = CustomFieldControlHtml(FieldValue(rec, "CustomFieldID").toLongLong(), name);
      // The row template calls back the handler, whose CustomFieldName and CustomFieldControl tags
      // give the two texts set just above.
      out += CustomFieldProducer.Content();
      ++CustomFieldIndex;
    }
    m_inCustomFields = false;
  }
  // The count input is written even without a table, then with 0.
  out += QStringLiteral("<input type=\"hidden\" name=\"CF_FieldCount\" value=\"") + QString::number(CustomFieldIndex) +
         QStringLiteral("\">");
  return out;
}

QString TdmSiteProducer::AdditionalFilesHtml() {
  QString out;
  if (m_inUnit) {
    if (m_productIndex < 0) return out;
    for (const TSiteSnapshot::TAttachment &a : m_shared->snapshot->Products()[m_productIndex].attachments) {
      // The file template's tags read the attachment through this pointer while Content runs.
      m_attachment = &a.record;
      m_attachmentFileExists = a.fileExists;
      out += AdditionalFileProducer.Content();
    }
    // Reset once the rows are written, so FileLocation and FileDescription tags outside this loop
    // give nothing.
    m_attachment = nullptr;
    return out;
  }
  Table *t = m_tables.tblAttachments;
  if (!t || !t->Active()) return out;
  const QList<TableRecord> rows = t->ReadAll();
  for (const TableRecord &rec : rows) {
    m_attachment = &rec;
    const QString file = FieldValue(rec, "Filename").toString();
    // Here existence is checked on disk; in a unit the snapshot already holds the answer.
    m_attachmentFileExists = !file.isEmpty() && QFileInfo(file).isFile();
    out += AdditionalFileProducer.Content();
  }
  m_attachment = nullptr;
  return out;
}

// ---- the tag handler -------------------------------------------------------------------------------------

void TdmSiteProducer::ProducerHTMLTag(const QString &tagName, const QStringList &, QString &out) {
  // The templates spell the same few names again and again: each spelling is looked up once.
  auto known = m_tagOfSpelling.constFind(tagName);
  if (known == m_tagOfSpelling.cend()) {
    const TagTables &tags = Tags();
    int found = -1;
    // The exact table is tried first; only names that are not frame tags in their exact spelling
    // reach the lower-case table.
    if (auto it = tags.exact.constFind(tagName); it != tags.exact.cend()) found = int(*it);
    else if (auto it2 = tags.anyCase.constFind(tagName.toLower()); it2 != tags.anyCase.cend()) found = int(*it2);
    // Unknown spellings are stored too, as -1, so they are not looked up again.
    known = m_tagOfSpelling.insert(tagName, found);
  }
  if (*known < 0) {
    out.clear(); // an unknown tag (or a frame tag in the wrong case) gives nothing
    return;
  }
  const Tag tag = Tag(*known);
  const TTheme &theme = *m_store.Theme();
  const TProductBriefLayout &brief = *theme.ProductBriefLayout();
  const TProductDetailedLayout &detail = *theme.ProductDetailedLayout();
  // Cart 1 switches the code page line, header script and form to the server-page form of the
  // cart.
  const bool aspCart = m_store.ShoppingCart()->SelectedCart() == 1;
  // A worker takes the answer prepared for the run; the owner asks whether the categories table is
  // open and has rows.
  const bool categoriesPresent = m_worker ? m_shared->categoriesPresent
                                          : m_tables.tblCategories && m_tables.tblCategories->Active() && !m_tables.tblCategories->IsEmpty();
  switch (tag) {
  // While running, the charset computed in the constructor; otherwise the store's current language
  // is asked again.
  case Tag::Charset: out = m_running ? m_charset : PageCharset(); break;
  case Tag::CodePage:
    // Only the server-page cart gets a code page directive, with the code page of the store's
    // language.
    out = aspCart ? QStringLiteral("<%@ Language=VBScript CODEPAGE=") + QString::number(TPageCodec::CodePageOfLanguage(m_store.Language())) +
                        QStringLiteral(" %>")
                  : QString();
    break;
  case Tag::WWWTitle: out = HtmlEscape(m_store.WWWTitle()); break;
  case Tag::MerchantID: out = HtmlEscape(m_store.CompanyInfo()->RegistrationID()); break;
  case Tag::MetaDescription:
    out = QStringLiteral("<META name=\"description\" content=\"") + HtmlEscape(m_store.MetaTags()->MetaDescription()) + QStringLiteral("\">");
    break;
  case Tag::MetaKeywords:
    // Keywords stored one a line become a comma list: each CR turns into ",", while LF stays.
    out = QStringLiteral("<META name=\"keywords\" content=\"") +
          HtmlEscape(QString(m_store.MetaTags()->MetaKeyWords()).replace(u'\r', u',')) + QStringLiteral("\">");
    break;
  case Tag::links:
    out = QStringLiteral("Link=\"") + ColourText(theme.LinkColor()) + QStringLiteral("\" vlink=\"") + ColourText(theme.VisitedLinkColor()) +
          QStringLiteral("\" alink=\"") + ColourText(theme.ActiveLinkColor()) + u'"';
    break;
  case Tag::LinksColor: out = ColourText(theme.LinkColor()); break;
  case Tag::VisitedLinksColor: out = ColourText(theme.VisitedLinkColor()); break;
  case Tag::ActiveLinksColor: out = ColourText(theme.ActiveLinkColor()); break;
  case Tag::FrameColor1: out = ColourText(theme.Frame1()->Color()); break;
  case Tag::FrameColor2: out = ColourText(theme.Frame2()->Color()); break;
  case Tag::FrameColor3: out = ColourText(theme.Frame3()->Color()); break;
  case Tag::BuyButton: out = HtmlEscape(theme.BuyButton()->FileName()); break;
  case Tag::KelvoLogoURL: {
    if (m_worker) {
      out = m_shared->logoUrl;
      break;
    }
    // Read from the current user's registry settings, with a default address when the value is
    // missing.
    QString url = ReadRegistryValue(TRegistryRoot::CurrentUser, QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings"),
                                    QStringLiteral("HomeURL"), TRegistryValueType::Text, QStringLiteral("http://www.kelvo.com"))
                      .toString();
    if (!url.toLower().contains(QLatin1String("http://"))) url.prepend(QStringLiteral("http://"));
    out = HtmlEscape(url);
    break;
  }
  // Language 1028 gets the "_cht" button, any other language the plain "tallybut.gif".
  case Tag::KelvoLogoButton: out = QStringLiteral("tallybut%1.gif").arg(m_store.Language() == 1028 ? QStringLiteral("_cht") : QString()); break;
  case Tag::KelvoLogoCaption: out = QCoreApplication::translate("TdmSiteProducer", "Generated by") + u' ' + QCoreApplication::translate("TdmSiteProducer", "Kelvo Tallyshop Brisk"); break;
  case Tag::Treeview:
    // No categories give no tree; tree kind 0 calls the script tree's initializer in the top
    // frame, any other kind writes the whole VB tree page.
    if (!categoriesPresent) out.clear();
    else if (TreeKind == 0) out = QStringLiteral("<SCRIPT>top.initializeTree();</SCRIPT>");
    else out = m_worker ? m_shared->treePage : VBTree.GenerateTreePage();
    break;
  case Tag::TreeJavaScript:
    // The tree script is written only for tree kind 0 and only when categories exist.
    out = (TreeKind == 0 && categoriesPresent) ? (m_worker ? m_shared->treeScript : JavaTree.GenerateTreeScript()) : QString();
    break;
  // Each body line ends with CR LF; the button and rollover lines below are joined with no
  // separator.
  case Tag::Body: out.clear(); for (const QString &l : BodyLines) out += l + QStringLiteral("\r\n"); break;
  case Tag::ButtonSet: out = ButtonSetLines.join(QString()); break;
  case Tag::RolloverScript: out = RolloverLines.join(QString()); break;
  case Tag::HeaderScript: out = aspCart ? QString() : QStringLiteral("<SCRIPT language=JAVASCRIPT   SRC=\"addproduct.js\"></SCRIPT>"); break;
  case Tag::Form:
    out = aspCart ? QStringLiteral("<form method=\"POST\" action=\"viewcart.asp\">")
                  : QStringLiteral("<form method=\"GET\" action=\"viewcart.htm\" name=\"form_1\" onSubmit=\"return addProductToCart(this)\">");
    break;
  // A worker writes the cart script prepared for the run; the owner asks its cart, or writes
  // nothing when it has none.
  case Tag::CartScript: out = m_worker ? m_shared->cartScript : m_cart ? m_cart->CartScript(*this) : QString(); break;
  case Tag::ProductHeaderScript:
    out = m_worker ? m_shared->productHeaderScript : m_cart ? m_cart->ProductHeaderScript(*this) : QString();
    break;
  case Tag::Frame1WH: out = QString::number(theme.Frame1()->Height()); break;
  case Tag::Frame2WH: out = QString::number(theme.Frame2()->Width()); break;
  // Border and spacing of a frame both take the frame's Border value.
  case Tag::Frame1Border: case Tag::Frame1Spacing: out = QString::number(theme.Frame1()->Border()); break;
  case Tag::Frame2Border: case Tag::Frame2Spacing: out = QString::number(theme.Frame2()->Border()); break;
  case Tag::Frame1ShowBorder: out = Bool01(theme.Frame1()->ShowBorder()); break;
  case Tag::Frame2ShowBorder: out = Bool01(theme.Frame2()->ShowBorder()); break;
  case Tag::Frame1NoScroll: out = theme.Frame1()->NoScroll() ? QStringLiteral("scrolling=\"NO\"") : QString(); break;
  case Tag::Frame2NoScroll: out = theme.Frame2()->NoScroll() ? QStringLiteral("scrolling=\"NO\"") : QString(); break;
  case Tag::Frame3NoScroll: out = theme.Frame3()->NoScroll() ? QStringLiteral("scrolling=\"NO\"") : QString(); break;
  case Tag::Frame1NoResize: out = theme.Frame1()->NoResize() ? QStringLiteral("NoResize") : QString(); break;
  case Tag::Frame2NoResize: out = theme.Frame2()->NoResize() ? QStringLiteral("NoResize") : QString(); break;
  // NoResize1 and NoResize2 write "*" where the frame does not resize, and nothing otherwise.
  case Tag::NoResize1: out = theme.Frame1()->NoResize() ? QStringLiteral("*") : QString(); break;
  case Tag::NoResize2: out = theme.Frame2()->NoResize() ? QStringLiteral("*") : QString(); break;
  case Tag::CategoryName: out = HtmlEscape(CategoryValue("CatName").toString()); break;
  case Tag::CategoryDescription: out = CategoryValue("Desc").toString(); break;
  case Tag::ProductsList: out = ProductRowLines.join(QStringLiteral("\r\n")); break;
  case Tag::Prior:
    out = PriorPageUrl.isEmpty() ? QString()
                                 : QStringLiteral("<a href=\"") + AttributeEscape(PriorPageUrl) + QStringLiteral("\" Target=\"content\">") +
                                       QCoreApplication::translate("TdmSiteProducer", "Back") + QStringLiteral("</a>");
    break;
  case Tag::Next:
    out = NextPageUrl.isEmpty() ? QString()
                                : QStringLiteral("<a href=\"") + AttributeEscape(NextPageUrl) + QStringLiteral("\" Target=\"content\"> ") +
                                      QCoreApplication::translate("TdmSiteProducer", "Next") + QStringLiteral("</a>");
    break;
  // Width 80 with WidthPercentage set gives "80%", without it "80".
  case Tag::ProductLayoutWidth: out = QString::number(brief.Width()) + (brief.WidthPercentage() ? QStringLiteral("%") : QString()); break;
  case Tag::CellColor1: out = ColourText(brief.CellColor1()); break;
  case Tag::CellColor2: out = ColourText(brief.CellColor2()); break;
  case Tag::CellColor3: out = ColourText(brief.CellColor3()); break;
  case Tag::CellColor4: out = ColourText(brief.CellColor4()); break;
  case Tag::TextColor: out = ColourText(brief.TextColor()); break;
  case Tag::ProductLayoutBorder: out = Bool01(brief.Border()); break;
  case Tag::ProductName: out = HtmlEscape(ProductText("ProductName")); break;
  case Tag::ProductCode: out = HtmlEscape(ProductText("ProductCode")); break;
  case Tag::PriceExTax: out = FixedText(ProductNumber("CostExTax")); break;
  // Both display tags show the ex-tax price, formatted as money.
  case Tag::DisplayPrice: case Tag::DisplayPriceExTax: out = CachedMoneyText(ProductNumber("CostExTax")); break;
  case Tag::PerUnitWeight: out = FixedText(ProductNumber("PerUnitWeight")); break;
  // Inventory is rounded to a whole number: 2.5 gives "3".
  case Tag::Inventory: out = QString::number(qRound64(ProductNumber("Inventory"))); break;
  case Tag::LocalFreight: out = FixedText(ProductNumber("PerUnitShippingCharge1")); break;
  case Tag::InterstateFreight: out = FixedText(ProductNumber("PerUnitShippingCharge2")); break;
  case Tag::InternationalFreight: out = FixedText(ProductNumber("PerUnitShippingCharge3")); break;
  case Tag::Backorderable: out = ProductValue("BackOrderable").toBool() ? QCoreApplication::translate("TdmSiteProducer", "Yes") : QCoreApplication::translate("TdmSiteProducer", "No"); break;
  case Tag::ID: out = QCoreApplication::translate("TdmSiteProducer", "#ID"); break;
  case Tag::Quantity:
    out = m_store.ShoppingCart()->DisplayQtyBox()
              ? QStringLiteral("<b>") + QCoreApplication::translate("TdmSiteProducer", "QTY") + QStringLiteral(": </b> <input type=\"text\" name=\"qty\" maxlength=\"15\" size=\"5\" value=\"1\">")
              : QStringLiteral("<br><input type=\"hidden\" name=\"qty\" value=\"1\">");
    break;
  // These three parts are made once per product during a run and reused when the product shows a
  // second time.
  case Tag::PriceTaxInfo: out = ForCurrentProduct(TProductPart::PriceTaxInfo); break;
  case Tag::CommonProductTags: out = ForCurrentProduct(TProductPart::CommonProductTags); break;
  case Tag::CustomFields: out = ForCurrentProduct(TProductPart::CustomFields); break;
  case Tag::AdditionalFiles: out = AdditionalFilesHtml(); break;
  case Tag::FileLocation: {
    out.clear();
    if (!m_attachment) break;
    const QString file = FieldValue(*m_attachment, "Filename").toString();
    // A file found on disk is linked under files/ by its name alone; a missing one keeps the path
    // as stored.
    out = AttributeEscape(m_attachmentFileExists ? QStringLiteral("files/") + QFileInfo(file).fileName() : file);
    break;
  }
  case Tag::FileDescription: case Tag::AdditionalFileTitle:
    out = m_attachment ? HtmlEscape(FieldValue(*m_attachment, "FileTitle").toString()) : QString();
    break;
  case Tag::CustomFieldName: out = HtmlEscape(CustomFieldNameText); break;
  // Not escaped here, since MakeCustomFieldControl already escaped the values inside the control's
  // HTML.
  case Tag::CustomFieldControl: out = CustomFieldControlText; break;
  case Tag::ProductBriefDescription: out = ExtractBodyHtml(ProductText("ShortDescription")); break;
  case Tag::SmallImage: out = SmallImage(); break;
  case Tag::ThumbnailWidth: out = QString::number(m_store.ThumbnailImage()->Width()); break;
  case Tag::MoreInfo:
    // No detail page URL gives no link, so the template shows nothing there.
    out = DetailPageUrl.isEmpty() ? QString()
                                  : QStringLiteral("<a href=\"") + AttributeEscape(DetailPageUrl) + QStringLiteral("\">") + QCoreApplication::translate("TdmSiteProducer", "More Info") +
                                        QStringLiteral("</a>");
    break;
  // The order of images and description in the three parts follows the theme's detailed layout;
  // see DetailedPart.
  case Tag::DetailedOne: out = DetailedPart(1); break;
  case Tag::DetailedTwo: out = DetailedPart(2); break;
  case Tag::DetailedThree: out = DetailedPart(3); break;
  case Tag::DetailedColor1: out = ColourText(detail.CellColor1()); break;
  case Tag::DetailedColor2: out = ColourText(detail.CellColor2()); break;
  case Tag::DetailedColor3: out = ColourText(detail.CellColor3()); break;
  case Tag::DetailedColor4: out = ColourText(detail.CellColor4()); break;
  case Tag::DetailedTextColor: out = ColourText(detail.TextColor()); break;
  case Tag::DetailedBorder: out = Bool01(detail.Border()); break;
  }
}

QString TdmSiteProducer::ForCurrentProduct(TProductPart part) {
  const auto make = [this, part] {
    switch (part) {
    case TProductPart::PriceTaxInfo: return PriceTaxInfo();
    case TProductPart::CommonProductTags: return CommonProductTags();
    case TProductPart::CustomFields: return CustomFieldsHtml();
    }
    return QString();
  };
  // Each product shows on its detail page and in its category's list: during a run (the tables do not
  // change) these parts are made once per product and given again the second time.
  // (Products of the snapshot are told apart from table rows by their sign.)
  const qint64 product = m_inUnit ? (m_productIndex < 0 ? 0 : -1 - qint64(m_productIndex))
                                  : m_running && m_tables.tblProducts ? m_tables.tblProducts->RowId() : 0;
  if (product == 0) return make();
  // A new product empties every remembered part, so texts of one product are never given for
  // another.
  if (product != m_memoProduct) {
    m_memoProduct = product;
    for (auto &p : m_memo) p.reset();
  }
  std::optional<TProductMemo> &memo = m_memo[int(part)];
  if (!memo) {
    // The custom field state is saved after any part is made, but it is put back only when the
    // custom fields are reused, so later tags see the same index and texts as on first use.
    memo = TProductMemo{make(), 0, {}, {}};
    // What the custom fields leave behind for the tags after them.
    memo->customFieldIndex = CustomFieldIndex;
    memo->customFieldName = CustomFieldNameText;
    memo->customFieldControl = CustomFieldControlText;
  } else if (part == TProductPart::CustomFields) {
    CustomFieldIndex = memo->customFieldIndex;
    CustomFieldNameText = memo->customFieldName;
    CustomFieldControlText = memo->customFieldControl;
  }
  return memo->text;
}

// Fills a template given as text; tags go through ProducerHTMLTag.
QString TdmSiteProducer::ProduceText(const QString &templateText) { return Producer.ContentFromString(templateText); }

QString TdmSiteProducer::ProduceFile(const QString &templatePath, QString *charset) {
  return Producer.ContentFromString(CachedTemplate(templatePath, charset));
}

const QString &TdmSiteProducer::CachedTemplate(const QString &path, QString *charset) {
  // Each path is read once per producer and kept, together with the charset found when reading it.
  auto it = m_templates.find(path);
  if (it == m_templates.end()) {
    QString cs;
    // The producer's charset goes to the reader along with the path; the charset it reports for
    // the file is stored next to the text.
    const QString text = TPageCodec::ReadTemplateFile(path, &cs, m_charset);
    it = m_templates.insert(path, {text, cs});
  }
  // The charset is given back whether the template came from disk just now or from the cache.
  if (charset) *charset = it->second;
  return it->first;
}
