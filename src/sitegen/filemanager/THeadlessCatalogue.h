#pragma once
// A catalogue opened by a command without a window: its store settings and its tables, closed again when
// the object goes. Messages go to the error stream; nothing is put on the reopen list.
#include "MessageReporter.h"

#include <QString>
#include <memory>

class QTextStream;
class TTallyshop_2;
class TdmTables;

class THeadlessCatalogue {
public:
  explicit THeadlessCatalogue(QTextStream &err);
  ~THeadlessCatalogue();

  // Reads the catalogue file and opens the tables beside it; prints why not and returns false on failure.
  bool Open(const QString &catalogueFile);
  // Writes the store settings back to the catalogue file.
  bool Save();

  TTallyshop_2 &Store() const { return *m_store; }
  TdmTables &Tables() const { return *m_tables; }
  // The folder of the catalogue file, with a trailing separator.
  QString CatalogueFolder() const { return m_folder; }
  QString CatalogueFile() const { return m_file; }
  // The site folder: the store's, or "Built Catalogue" in the catalogue folder (where "--generate" builds
  // when the store names none); empty when neither exists.
  QString SiteFolder() const;

  // A message text as one console line block (CR LF and CR become line feeds).
  static QString Plain(const QString &text);

private:
  QTextStream &m_err;
  kelvo::StreamReporter m_reporter{m_err};
  std::unique_ptr<TTallyshop_2> m_store;
  std::unique_ptr<TdmTables> m_tables;
  QString m_folder;
  QString m_file;
};
