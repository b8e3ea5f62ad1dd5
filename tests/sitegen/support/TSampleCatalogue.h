#pragma once
// A catalogue made in a folder for tests, the browser test, the demo and the benchmark: the table files, the
// tables module over them, a store with a shipped theme, and helpers that add rows through the tables' rules.
#include <QString>
#include <QVariant>
#include <memory>

class TdmTables;
class TTallyshop_2;

class TSampleCatalogue {
public:
  // Creates the table files in folder + "wwwDB/", opens them and gives the store the shipped theme
  // `themeNumber` of the program folder. The folder should be short (the table path limit).
  TSampleCatalogue(const QString &folder, int themeNumber = 1);
  ~TSampleCatalogue();

  QString Folder() const { return m_folder; }
  TdmTables &Tables() const { return *m_tables; }
  TTallyshop_2 &Store() const { return *m_store; }

  // A category (node type 0 product category, 1 standard, 2 link item); returns its CategoryID.
  int AddCategory(const QString &name, int parentId = 0, int nodeType = 0, const QString &url = {},
                  bool startOpen = false, const QString &description = {}, int target = 0);
  // A product in a category; returns its ProductID.
  int AddProduct(int categoryId, const QString &name, const QString &code, double price, bool show = true,
                 const QString &taxName = {}, const QString &shortDescription = {},
                 const QString &longDescription = {});
  // Sets a field of a product.
  void SetProductField(int productId, const QString &field, const QVariant &value);
  void AddImage(int productId, int imageType, const QString &fileName, const QString &desc = {});
  void AddAttachment(int productId, const QString &fileName, const QString &title, const QString &type = "File");
  int AddCustomField(int type, const QString &name, const QString &description = {}, double minValue = 0,
                     double maxValue = 0, const QString &defaultValue = {}, const QString &valueList = {});
  void LinkCustomField(int productId, int customFieldId);
  void AddTax(const QString &name, double dom, double intl);
  void AddPage(const QString &name, const QString &url, bool buttonItem = true, bool enabled = true, int target = 0);
  void AddCountry(int id, int lcid, const QString &name);
  // A row of the catalogue's own currency table.
  void AddCurrency(int id, const QString &name, const QString &symbol, const QString &abbreviation);
  void Preserve(const QString &fileName);
  // Writes a file into the catalogue folder.
  void WriteFile(const QString &relativeName, const QByteArray &data);
  // Writes the catalogue file (folder + name + ".tally"); returns its path.
  QString SaveCatalogueFile(const QString &name = QStringLiteral("Shop"));
  // Moves the tables to a product (its category first).
  void GotoProduct(int productId);

private:
  QString m_folder;
  std::unique_ptr<TdmTables> m_tables;
  std::unique_ptr<TTallyshop_2> m_store;
};
