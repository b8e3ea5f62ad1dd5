#pragma once
// A catalogue opened by a command without a window, through the same session the catalogue window uses
// (messages to the error stream, no questions).
#include <QString>
#include <memory>

class QTextStream;
class TCatalogueSession;
class TConsoleCatalogueUi;
class TTallyshop_2;
class TdmTables;

class THeadlessCatalogue {
public:
  explicit THeadlessCatalogue(QTextStream &err);
  ~THeadlessCatalogue();

  // Opens the catalogue file and its tables; the session prints why not and false is returned on failure.
  bool Open(const QString &catalogueFile);
  // "Save All": writes the store settings back to the catalogue file.
  bool Save();

  TCatalogueSession &Session() const { return *m_session; }
  TTallyshop_2 &Store() const;
  TdmTables &Tables() const { return *m_tables; }
  // The site folder: the store's, or "Built Catalogue" in the catalogue folder (where "--generate" builds when
  // the store names none); empty when neither exists. Nothing is created: listing an empty folder would
  // mark every file of the web space for removal.
  QString SiteFolder() const;

private:
  QTextStream &m_err;
  std::unique_ptr<TdmTables> m_tables;
  std::unique_ptr<TConsoleCatalogueUi> m_ui;
  std::unique_ptr<TCatalogueSession> m_session;
};
