#pragma once
// A real catalogue for the import tests, made from the shipped template through the catalogue session
// (tables open, messages collected), and helpers that write source files the way other programs do:
// texts in any character set through iconv, dBase / FoxPro tables through Python's dbf module, SQLite
// files through SQLite itself.
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TdmTables.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace kelvo::test {

class TImportCatalogue : public TCatalogueUi {
public:
  explicit TImportCatalogue(const QString &name = QStringLiteral("Shop"));
  ~TImportCatalogue() override;

  TdmTables &Tables() { return m_tables; }
  TCatalogueSession &Session() { return *m_session; }
  QString Folder() const { return m_folder; } // with a trailing separator
  QString File() const { return m_file; }     // the .tally file
  QString Db(const QString &file) const { return m_folder + QStringLiteral("wwwDB/") + file; }

  // Appends and posts a category (node type 0 product category, 1 standard, 2 link); returns its identifier.
  int AddCategory(const QString &name, int nodeType = 0, const QVariant &parent = {});
  // Appends and posts a product into a category; returns its identifier.
  int AddProduct(const QString &name, int categoryId, const QString &code = {}, double price = 0);
  // Rows of a table file read by another connection, as another program would (NULL as an empty text).
  QList<QStringList> Rows(const QString &file, const QString &sql) const;
  QString Value(const QString &file, const QString &sql) const;

  QStringList Messages;
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { Messages << text; }

private:
  TdmTables m_tables;
  std::unique_ptr<TCatalogueSession> m_session;
  QString m_folder, m_file;
};

// Writes bytes to a file (folders made); returns the path.
QString WriteBytes(const QString &path, const QByteArray &bytes);
// The text in a character set glibc's iconv knows ("BIG5", "CP1252", "UTF-16LE").
QByteArray Encode(const QString &text, const char *charset);
// Runs a Python 3 script with the system's interpreter (Debian's modules); false with the output on failure.
bool RunPython(const QString &script, QString *output = nullptr);
// Makes an SQLite database file with the statements given.
void MakeSqliteFile(const QString &path, const QStringList &statements);

} // namespace kelvo::test
