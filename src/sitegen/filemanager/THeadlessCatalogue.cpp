#include "THeadlessCatalogue.h"

#include "FileHelpers.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

THeadlessCatalogue::THeadlessCatalogue(QTextStream &err) : m_err(err) {}

THeadlessCatalogue::~THeadlessCatalogue() {
  if (m_tables) {
    try {
      m_tables->CloseTables();
    } catch (const std::exception &) {
    }
  }
}

QString THeadlessCatalogue::Plain(const QString &text) {
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

bool THeadlessCatalogue::Open(const QString &catalogueFile) {
  const QFileInfo file(catalogueFile);
  if (!file.isFile()) {
    m_err << Plain(QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening catalogue file"))
          << ": " << catalogueFile << Qt::endl;
    return false;
  }
  m_file = file.absoluteFilePath();
  m_folder = AddPathSeparator(file.absolutePath());
  m_store = std::make_unique<TTallyshop_2>();
  QString error;
  if (!m_store->LoadSettings(m_file, &error)) {
    m_err << Plain(QCoreApplication::translate(
                 "HeadlessGenerate",
                 "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version."))
          << Qt::endl;
    return false;
  }
  m_tables = std::make_unique<TdmTables>();
  m_tables->SetReporter(&m_reporter);
  try {
    m_tables->OpenTables(m_folder + QStringLiteral("wwwDB/"));
  } catch (const kelvo::Abort &) {
    return false;
  } catch (const kelvo::TableError &e) {
    m_err << Plain(QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening catalogue file"))
          << ": " << e.Message() << Qt::endl;
    return false;
  }
  return true;
}

QString THeadlessCatalogue::SiteFolder() const {
  const QString stored = m_store ? m_store->BuiltWebsitePath() : QString();
  if (!stored.isEmpty() && QFileInfo(stored).isDir()) return AddPathSeparator(stored);
  const QString built = m_folder + QStringLiteral("Built Catalogue/");
  return QFileInfo(built).isDir() ? built : QString();
}

bool THeadlessCatalogue::Save() {
  QString error;
  if (m_store && m_store->SaveSettings(m_file, &error)) return true;
  m_err << Plain(QCoreApplication::translate("TCatalogueSession", "An error occurred while saving. Please ensure "
                                                                  "that there\r\nis enought hard drive space and try again."))
        << Qt::endl;
  return false;
}
