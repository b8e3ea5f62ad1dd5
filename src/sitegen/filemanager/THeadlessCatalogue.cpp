/*
 * Gives windowless commands the catalogue session the window uses: the constructor builds the
 * tables, a console UI writing to the error stream, and the session over both. Open, Save and
 * SiteFolder all go through that session.
 */
#include "THeadlessCatalogue.h"

#include "FileHelpers.h"
#include "MessageReporter.h"
#include "TCatalogueSession.h"
#include "TConsoleCatalogueUi.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

THeadlessCatalogue::THeadlessCatalogue(QTextStream &err)
    : m_err(err), m_tables(std::make_unique<TdmTables>()), m_ui(std::make_unique<TConsoleCatalogueUi>(err)),
      m_session(std::make_unique<TCatalogueSession>(*m_tables, *m_ui)) {}

THeadlessCatalogue::~THeadlessCatalogue() {
  // The session holds references to the tables and the UI, so it releases the catalogue and is
  // destroyed here, while both still exist.
  m_session->ReleaseCatalogue(false);
  m_session.reset();
}

TTallyshop_2 &THeadlessCatalogue::Store() const { return *m_session->Store(); }

bool THeadlessCatalogue::Open(const QString &catalogueFile) {
  const QFileInfo file(catalogueFile);
  if (!file.isFile()) {
    m_err << kelvo::StreamReporter::PlainText(
                 QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening catalogue file"))
          << ": " << catalogueFile << Qt::endl;
    return false;
  }
  return m_session->OpenCatalogueFile(file.absoluteFilePath());
}

bool THeadlessCatalogue::Save() { return m_session->SaveCatalogue(); }

QString THeadlessCatalogue::SiteFolder() const {
  const QString stored = m_session->IsOpen() ? Store().BuiltWebsitePath() : QString();
  // A stored folder that exists wins, e.g. "/sites/shop" gives "/sites/shop/"; a stored folder
  // that is gone falls back to "Built Catalogue".
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return AddPathSeparator(stored);
  const QString built = m_session->CatalogueFolder() + QStringLiteral("Built Catalogue/");
  return QFileInfo(built).isDir() ? built : QString();
}
