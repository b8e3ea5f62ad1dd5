#pragma once
// A real catalogue for the editors' tests: made from the shipped template through the catalogue session,
// with one product category and its tables open; pictures written as the merchant would pick them.
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TdmTables.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TTallyshop_2;

namespace kelvo::test {

class TEditorsCatalogue : public TCatalogueUi {
public:
  explicit TEditorsCatalogue(const QString &name = QStringLiteral("Shop"));
  ~TEditorsCatalogue() override;

  TdmTables &Tables() { return m_tables; }
  TCatalogueSession &Session() { return *m_session; }
  TTallyshop_2 &Store();
  QString Folder() const;       // with a trailing separator
  QString File() const;         // the .tally file
  QString Images() const;       // Folder() + "images/"
  QString Db(const QString &file) const; // a table file in wwwDB/

  // Appends and posts a product in the current category; it becomes the current product.
  int AddProduct(const QString &name);
  // Makes a product current.
  void SelectProduct(int productId);
  // The image settings of the store (and writes the catalogue file).
  void SetImageSettings(QSize large, QSize thumbnail, bool keepAspect, int thickness = 0, bool gif = false);
  // Rows of a table file read by another connection, as another program would.
  QList<QStringList> Rows(const QString &file, const QString &sql) const;
  // Every image row as "ProductID:ImageType:FileName", in that order.
  QStringList ImageRows() const;

  // A picture file outside the catalogue (a photograph-like gradient).
  static QString WritePicture(const QString &path, QSize size, const char *format = "PNG");

  QStringList Messages;

  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { Messages << text; }

private:
  TdmTables m_tables;
  std::unique_ptr<TCatalogueSession> m_session;
  QString m_folder, m_file;
};

} // namespace kelvo::test
