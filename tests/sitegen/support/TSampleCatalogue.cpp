/*
 * Builds a sample catalogue in a folder for tests. The constructor creates any table files that
 * are missing, opens them through the tables module, and gives the store a language, a title, a
 * theme loaded from the program folder, a tree title and a build folder. The Add and Set helpers
 * append or edit rows one at a time with Append or Edit, SetValue and Post, and the product-keyed
 * ones first move the tables to the product through GotoProduct. Currency and country rows are
 * written through a separate Table opened on the catalogue's own file. A theme or save failure
 * throws std::runtime_error.
 */
#include "TSampleCatalogue.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

using kelvo::Table;

// Every path below is m_folder followed directly by a relative name, e.g. m_folder + "wwwDB/".
TSampleCatalogue::TSampleCatalogue(const QString &folder, int themeNumber)
    : m_folder(AddPathSeparator(folder)), m_tables(std::make_unique<TdmTables>()),
      m_store(std::make_unique<TTallyshop_2>()) {
  const QString db = m_folder + QStringLiteral("wwwDB/");
  QDir().mkpath(db);
  const QStringList files = TdmTables::CatalogueFileNames();
  const QList<kelvo::TableSchema> schemas = TdmTables::CatalogueSchemas();
  // File names and schemas are paired by index. Existing files are left as they are, so a second
  // catalogue over the same folder keeps the rows already written.
  for (int i = 0; i < files.size(); ++i)
    if (!QFile::exists(db + files[i])) Table::CreateTableFile(db + files[i], schemas[i]);
  // Paired by index with ReferenceSchemas: currency is schema 0 and country schema 1, the same
  // indices AddCurrency and AddCountry use.
  const QStringList refFiles{QStringLiteral("currency.db"), QStringLiteral("country.db"), QStringLiteral("state.db")};
  const QList<kelvo::TableSchema> refSchemas = TdmTables::ReferenceSchemas();
  for (int i = 0; i < refFiles.size(); ++i)
    if (!QFile::exists(db + refFiles[i])) Table::CreateTableFile(db + refFiles[i], refSchemas[i]);
  // Opened only once every file exists.
  m_tables->OpenTables(db);
  m_store->SetLanguage(1033);
  m_store->SetWWWTitle(QStringLiteral("Sample Shop"));
  QString error;
  // themeNumber 1 gives the program folder followed by "Themes/Theme 1/".
  const QString theme = kelvo::ProgramFolder() + QStringLiteral("Themes/Theme ") + QString::number(themeNumber) + u'/';
  // Throws with the loader's error text.
  if (!m_store->Theme()->LoadFromFolder(theme, &error)) throw std::runtime_error(error.toStdString());
  m_store->Theme()->TreeLayout()->SetTitle(QStringLiteral("Product Catalogue"));
  m_store->SetBuiltWebsitePath(m_folder + QStringLiteral("Built Catalogue"));
}

// Closes the tables that the constructor opened.
TSampleCatalogue::~TSampleCatalogue() { m_tables->CloseTables(); }

int TSampleCatalogue::AddCategory(const QString &name, int parentId, int nodeType, const QString &url, bool startOpen,
                                  const QString &description, int target) {
  Table &t = *m_tables->tblCategories;
  t.Append();
  // ParentID is written only when it is non-zero, so a top-level category leaves the field unset.
  if (parentId) t.SetValue(QStringLiteral("ParentID"), parentId);
  t.SetValue(QStringLiteral("CatName"), name);
  t.SetValue(QStringLiteral("NodeType"), nodeType);
  t.SetValue(QStringLiteral("URL"), url);
  t.SetValue(QStringLiteral("URLTarget"), target);
  t.SetValue(QStringLiteral("StartOpen"), startOpen);
  t.SetValue(QStringLiteral("Desc"), description);
  // Seq takes the record count as read while the new row is being edited.
  t.SetValue(QStringLiteral("Seq"), t.RecordCount());
  t.Post();
  // The returned ID is read back from the row after Post.
  return int(t.Value(QStringLiteral("CategoryID")).toLongLong());
}

// If the product cannot be located with the filter in force, it is found with filtering off and
// its CategoryID is read. The filter flag is then restored, the tables move to that category, and
// the product is located again.
void TSampleCatalogue::GotoProduct(int productId) {
  Table &p = *m_tables->tblProducts;
  const bool filterOn = m_tables->FilterOn;
  if (!p.Locate(QStringLiteral("ProductID"), productId)) {
    m_tables->FilterOn = false;
    m_tables->tblCategories->First();
    p.Locate(QStringLiteral("ProductID"), productId);
    const QVariant category = p.Value(QStringLiteral("CategoryID"));
    m_tables->FilterOn = filterOn;
    m_tables->tblCategories->Locate(QStringLiteral("CategoryID"), category);
    p.Locate(QStringLiteral("ProductID"), productId);
  }
}

int TSampleCatalogue::AddProduct(int categoryId, const QString &name, const QString &code, double price, bool show,
                                 const QString &taxName, const QString &shortDescription, const QString &longDescription) {
  // The category is located before the product row is appended.
  m_tables->tblCategories->Locate(QStringLiteral("CategoryID"), categoryId);
  Table &p = *m_tables->tblProducts;
  p.Append();
  p.SetValue(QStringLiteral("CategoryID"), categoryId);
  p.SetValue(QStringLiteral("ProductName"), name);
  p.SetValue(QStringLiteral("ProductCode"), code);
  p.SetValue(QStringLiteral("CostExTax"), price);
  p.SetValue(QStringLiteral("ShowProduct"), show);
  // TaxName is written only when a name is given, so an empty name leaves the field as Append set
  // it.
  if (!taxName.isEmpty()) p.SetValue(QStringLiteral("TaxName"), taxName);
  p.SetValue(QStringLiteral("ShortDescription"), shortDescription);
  p.SetValue(QStringLiteral("LongDescription"), longDescription);
  p.Post();
  return int(p.Value(QStringLiteral("ProductID")).toLongLong());
}

void TSampleCatalogue::SetProductField(int productId, const QString &field, const QVariant &value) {
  // Whatever row GotoProduct leaves current is the one edited.
  GotoProduct(productId);
  Table &p = *m_tables->tblProducts;
  p.Edit();
  p.SetValue(field, value);
  p.Post();
}

void TSampleCatalogue::AddImage(int productId, int imageType, const QString &fileName, const QString &desc) {
  GotoProduct(productId);
  Table &t = *m_tables->tblImages;
  t.Append();
  t.SetValue(QStringLiteral("ProductID"), productId);
  t.SetValue(QStringLiteral("ImageType"), imageType);
  t.SetValue(QStringLiteral("FileName"), fileName);
  t.SetValue(QStringLiteral("Desc"), desc);
  t.Post();
}

void TSampleCatalogue::AddAttachment(int productId, const QString &fileName, const QString &title, const QString &type) {
  GotoProduct(productId);
  Table &t = *m_tables->tblAttachments;
  t.Append();
  t.SetValue(QStringLiteral("ProductID"), productId);
  t.SetValue(QStringLiteral("Filename"), fileName);
  t.SetValue(QStringLiteral("FileTitle"), title);
  t.SetValue(QStringLiteral("FileType"), type);
  t.Post();
}

int TSampleCatalogue::AddCustomField(int type, const QString &name, const QString &description, double minValue,
                                     double maxValue, const QString &defaultValue, const QString &valueList) {
  Table &t = *m_tables->tblCustomFields;
  // Filtering is switched off for the append, and its previous state is restored afterwards.
  const bool filtered = t.Filtered();
  t.SetFiltered(false);
  t.Append();
  t.SetValue(QStringLiteral("CustomFieldType"), type);
  t.SetValue(QStringLiteral("CustomFieldName"), name);
  t.SetValue(QStringLiteral("CustomFieldDescription"), description);
  t.SetValue(QStringLiteral("MinValue"), minValue);
  t.SetValue(QStringLiteral("MaxValue"), maxValue);
  t.SetValue(QStringLiteral("DefaultValue"), defaultValue);
  t.SetValue(QStringLiteral("ValueList"), valueList);
  t.Post();
  // The ID is read before the filter setting is restored.
  const int id = int(t.Value(QStringLiteral("CustomFieldID")).toLongLong());
  t.SetFiltered(filtered);
  return id;
}

void TSampleCatalogue::LinkCustomField(int productId, int customFieldId) {
  GotoProduct(productId);
  Table &t = *m_tables->tblCustomFieldsLinker;
  t.Append();
  t.SetValue(QStringLiteral("ProductID"), productId);
  t.SetValue(QStringLiteral("CustomFieldID"), customFieldId);
  t.Post();
  // Reapplies the tables module's per-product custom field filter after the link row is posted.
  m_tables->FilterCustomFieldsForProduct();
}

void TSampleCatalogue::AddTax(const QString &name, double dom, double intl) {
  Table &t = *m_tables->tblTaxes;
  t.Append();
  t.SetValue(QStringLiteral("TaxName"), name);
  t.SetValue(QStringLiteral("Dom"), dom);
  t.SetValue(QStringLiteral("Int"), intl);
  t.Post();
}

void TSampleCatalogue::AddPage(const QString &name, const QString &url, bool buttonItem, bool enabled, int target) {
  Table &t = *m_tables->tblAdditionalPages;
  t.Append();
  t.SetValue(QStringLiteral("PageName"), name);
  t.SetValue(QStringLiteral("URL"), url);
  t.SetValue(QStringLiteral("ButtonItem"), buttonItem);
  t.SetValue(QStringLiteral("PageEnable"), enabled);
  t.SetValue(QStringLiteral("URLTarget"), target);
  t.Post();
}

void TSampleCatalogue::AddCurrency(int id, const QString &name, const QString &symbol, const QString &abbreviation) {
  // Writes through its own Table on the catalogue's currency.db and closes it; unlike AddCountry,
  // nothing in the tables module is refreshed afterwards.
  Table t(TdmTables::ReferenceSchemas()[0]);
  t.SetFileName(m_folder + QStringLiteral("wwwDB/currency.db"));
  t.Open();
  t.Append();
  t.SetValue(QStringLiteral("CurrencyID"), id);
  t.SetValue(QStringLiteral("Name"), name);
  t.SetValue(QStringLiteral("Symbol"), symbol);
  t.SetValue(QStringLiteral("Abbreviation"), abbreviation);
  t.Post();
  t.Close();
}

void TSampleCatalogue::AddCountry(int id, int lcid, const QString &name) {
  // The tables module reads reference tables only; the fixture writes the catalogue's own copy.
  Table t(TdmTables::ReferenceSchemas()[1]);
  t.SetFileName(m_folder + QStringLiteral("wwwDB/country.db"));
  t.Open();
  t.Append();
  t.SetValue(QStringLiteral("ID"), id);
  t.SetValue(QStringLiteral("LCID"), lcid);
  t.SetValue(QStringLiteral("CountryName"), name);
  t.Post();
  t.Close();
  // Refreshes tblCountry so the tables module sees the row written through the separate Table.
  m_tables->tblCountry->Refresh();
}

void TSampleCatalogue::Preserve(const QString &fileName) {
  Table &t = *m_tables->tblFileManager;
  t.Append();
  t.SetValue(QStringLiteral("FileName"), fileName);
  t.SetValue(QStringLiteral("Preserve"), true);
  t.Post();
}

void TSampleCatalogue::WriteFile(const QString &relativeName, const QByteArray &data) {
  const QString path = m_folder + relativeName;
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  // WriteOnly replaces any existing content; if the file cannot be opened, nothing is written and
  // no error is reported.
  if (f.open(QIODevice::WriteOnly)) f.write(data);
}

QString TSampleCatalogue::SaveCatalogueFile(const QString &name) {
  // "Shop" gives m_folder + "Shop.tally".
  const QString path = m_folder + name + QStringLiteral(".tally");
  QString error;
  // Throws with the store's error text.
  if (!m_store->SaveSettings(path, &error)) throw std::runtime_error(error.toStdString());
  return path;
}
