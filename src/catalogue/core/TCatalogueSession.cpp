#include "TCatalogueSession.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "TCatalogueUi.h"
#include "TTallyshop_2.h"
#include "Table.h"
#include "TThemesManager.h"
#include "TTheme.h"
#include "TdmTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// While a new catalogue is being made this file lies in its table folder; it goes once the catalogue file
// is written. A folder whose tables still carry it holds an unfinished creation (the program was killed).
const char kCreationMarker[] = "creating.tmp";

QString CreationMarker(const QString &catalogueFolder) {
  return AddPathSeparator(catalogueFolder) + QStringLiteral("wwwDB/") + QLatin1String(kCreationMarker);
}

const char *const kOpenVersionMessage = QT_TRANSLATE_NOOP(
    "TCatalogueSession", "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version.");
} // namespace

TCatalogueSession::TCatalogueSession(TdmTables &tables, TCatalogueUi &ui, QObject *parent)
    : QObject(parent), m_tables(tables), m_ui(ui) {
  m_history.Load();
  // Messages of the table rules go to whoever runs the catalogue.
  m_tables.SetReporter(&m_ui);
  // Every stored change of a product counts as a change of the catalogue.
  connect(m_tables.tblProducts, &kelvo::Table::Posted, this, [this] {
    if (IsOpen()) SetModified(true);
  });
}

TCatalogueSession::~TCatalogueSession() {
  if (IsOpen()) freeCatalogue();
  if (m_tables.Reporter() == &m_ui) m_tables.SetReporter(nullptr);
}

QString TCatalogueSession::CatalogueFile() const {
  return IsOpen() ? m_catalogueFolder + m_catalogueName + ".tally" : QString();
}

QString TCatalogueSession::Caption() const {
  QString caption = QStringLiteral("Kelvo Tallyshop Brisk");
  if (IsOpen()) {
    caption += " - " + QDir::toNativeSeparators(m_catalogueFolder) + m_catalogueName;
    if (m_modified) caption += " [Modified]";
  }
  return caption;
}

QString TCatalogueSession::ProposeNewCatalogueFolder() const {
  // New catalogues are proposed below the user's data folder: the program folder is never written to.
  const QString base = kelvo::UserDataFolder("TallyBrisk") + "www/";
  QDir().mkpath(base);
  const QString folder = base + NextFreeFolderName(base, "Cat");
  QDir().mkpath(folder);
  return AddPathSeparator(folder);
}

void TCatalogueSession::SetModified(bool modified) {
  m_modified = modified && IsOpen();
  emit ModifiedChanged(m_modified);
}

bool TCatalogueSession::CreateCatalogue(const QString &folder, const QString &fileName, int lcid) {
  if (!CloseCatalogue()) return false;
  const QString target = AddPathSeparator(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
  // The template tables would replace those of a catalogue already kept in the folder.
  if (HoldsCatalogue(target)) {
    m_ui.ShowMessage(kelvo::MessageKind::Warning,
                     tr("The folder '%1' already holds a catalogue. Please choose another folder.")
                         .arg(QDir::toNativeSeparators(target)));
    return false;
  }
  // What an interrupted creation left is cleared away (its tables were never used), and this creation
  // marks its own tables unfinished until the catalogue file is written.
  const QString marker = CreationMarker(target);
  if (!DiscardUnfinishedCreation(target) || !QDir().mkpath(target + "wwwDB") ||
      !kelvo::WriteFileAtomically(marker, QByteArray())) {
    m_ui.ShowMessage(kelvo::MessageKind::Error,
                     tr("Cannot create the folder '%1'").arg(QDir::toNativeSeparators(target + "wwwDB")));
    return false;
  }
  m_catalogueFolder = target;
  m_catalogueName = QFileInfo(fileName).completeBaseName();
  if (m_catalogueName.isEmpty()) m_catalogueName = fileName;
  m_store = std::make_unique<TTallyshop_2>();
  m_store->SetLanguage(lcid);
  const TThemesManager themes(kelvo::ProgramFolder());
  if (themes.Count() > 0) m_store->Theme()->CopyFrom(*themes.Theme(0));
  bool created = false;
  try {
    created = m_tables.CreateCatalogueTables(m_catalogueFolder);
  } catch (const kelvo::Abort &) {
    created = false;
  } catch (const std::exception &e) {
    m_ui.ShowMessage(kelvo::MessageKind::Error, QString::fromUtf8(e.what()));
    created = false;
  }
  if (!created) {
    freeCatalogue();
    m_catalogueName.clear();
    m_catalogueFolder.clear();
    SetModified(false);
    return false;
  }
  if (m_store->Theme()->TreeLayout()) m_store->Theme()->TreeLayout()->SetTitle(tr("Product Catalogue"));
  if (!SaveCatalogue()) {
    // Without its catalogue file the new catalogue stays an unfinished creation; nothing is open.
    freeCatalogue();
    m_catalogueName.clear();
    m_catalogueFolder.clear();
    SetModified(false);
    return false;
  }
  QFile::remove(marker);
  emit CatalogueOpened();
  return true;
}

bool TCatalogueSession::HoldsCatalogue(const QString &folder) {
  if (IsUnfinishedCreation(folder)) return false;
  const QDir tables(AddPathSeparator(folder) + "wwwDB");
  for (const QString &file : TdmTables::CatalogueFileNames())
    if (tables.exists(file)) return true;
  return false;
}

bool TCatalogueSession::IsUnfinishedCreation(const QString &folder) {
  return QFileInfo::exists(CreationMarker(folder));
}

bool TCatalogueSession::DiscardUnfinishedCreation(const QString &folder) {
  if (!IsUnfinishedCreation(folder)) return true;
  // Only the files a creation makes: the table files (with SQLite's journal and log files) and the marker.
  const QString tables = AddPathSeparator(folder) + QStringLiteral("wwwDB/");
  bool ok = true;
  for (const QString &file : TdmTables::CatalogueFileNames())
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
      const QString path = tables + file + QLatin1String(suffix);
      if (QFileInfo::exists(path) && !QFile::remove(path)) ok = false;
    }
  return ok && QFile::remove(CreationMarker(folder));
}

bool TCatalogueSession::OpenCatalogueFile(const QString &path) {
  if (!CloseCatalogue()) return false;
  const QFileInfo info(path);
  m_catalogueName = info.completeBaseName();
  m_catalogueFolder = AddPathSeparator(info.absolutePath());
  auto store = std::make_unique<TTallyshop_2>();
  QString error;
  if (!store->LoadSettings(info.absoluteFilePath(), &error)) {
    m_ui.ShowMessage(kelvo::MessageKind::Information, tr(kOpenVersionMessage));
    m_catalogueName.clear();
    m_catalogueFolder.clear();
    SetModified(false);
    return false;
  }
  m_store = std::move(store);
  try {
    m_tables.OpenTables(m_catalogueFolder + "wwwDB/");
  } catch (const kelvo::Abort &) {
    freeCatalogue();
    m_catalogueName.clear();
    m_catalogueFolder.clear();
    SetModified(false);
    return false;
  } catch (const kelvo::TableError &e) {
    // The table's own message says which table failed and why.
    m_ui.ShowMessage(kelvo::MessageKind::Error,
                     tr("An error occurred while opening catalogue file") + QStringLiteral("\r\n") + e.Message());
    freeCatalogue();
    m_catalogueName.clear();
    m_catalogueFolder.clear();
    SetModified(false);
    return false;
  } catch (const std::exception &) {
    m_ui.ShowMessage(kelvo::MessageKind::Error, tr("An error occurred while opening catalogue file"));
    freeCatalogue();
    m_catalogueName.clear();
    m_catalogueFolder.clear();
    SetModified(false);
    return false;
  }
  // A creation interrupted after its catalogue file was written is complete: it is finished here.
  if (IsUnfinishedCreation(m_catalogueFolder)) QFile::remove(CreationMarker(m_catalogueFolder));
  emit CatalogueOpened();
  return true;
}

bool TCatalogueSession::SaveCatalogue() {
  if (!IsOpen()) return false;
  try {
    if (m_tables.TablesOpen()) m_tables.RenumberCategoriesFromTree();
  } catch (const std::exception &) {
    // Renumbering is best effort; the settings are saved regardless.
  }
  QString error;
  if (!m_store->SaveSettings(CatalogueFile(), &error)) {
    m_ui.ShowMessage(kelvo::MessageKind::Information, tr("An error occurred while saving. Please ensure that there\r\n"
                                                   "is enought hard drive space and try again."));
    return false;
  }
  rememberInHistory();
  SetModified(false);
  return true;
}

bool TCatalogueSession::CloseCatalogue() {
  if (IsOpen() && m_modified) {
    switch (m_ui.AskSaveChanges(m_catalogueName)) {
    case TSaveAnswer::Cancel: return false;
    case TSaveAnswer::Yes:
      // A failed save keeps the catalogue open: nothing the merchant typed is thrown away.
      if (!SaveCatalogue()) return false;
      break;
    case TSaveAnswer::No: break;
    }
  }
  const bool wasOpen = IsOpen();
  if (wasOpen) rememberInHistory();
  freeCatalogue();
  m_catalogueName.clear();
  m_catalogueFolder.clear();
  SetModified(false);
  if (wasOpen) emit CatalogueClosed();
  return true;
}

void TCatalogueSession::ReleaseCatalogue(bool save) {
  if (!IsOpen()) return;
  if (save) SaveCatalogue();
  rememberInHistory();
  freeCatalogue();
  m_catalogueName.clear();
  m_catalogueFolder.clear();
  SetModified(false);
  emit CatalogueClosed();
}

bool TCatalogueSession::DeleteCurrentProduct() {
  kelvo::Table &products = *m_tables.tblProducts;
  if (!IsOpen() || !products.Active() || products.IsEmpty()) return false;
  try {
    if (products.State() == kelvo::DataSetState::Insert) {
      products.Cancel();
      return false;
    }
    if (products.State() == kelvo::DataSetState::Edit) products.Cancel();
    // The pictures first, each after its question; the image view shows the product's rows.
    kelvo::Table &images = *m_tables.tblImages;
    bool yesToAll = false;
    const QVector<qint64> rows = images.Active() ? images.ViewRowIds() : QVector<qint64>();
    for (qint64 rowId : rows) {
      if (!images.GotoRowId(rowId)) continue;
      if (!yesToAll) {
        const TDeleteAnswer answer = m_ui.AskDeleteImage(images.Value("FileName").toString());
        if (answer == TDeleteAnswer::No) continue;
        yesToAll = answer == TDeleteAnswer::YesToAll;
      }
      m_tables.DeleteCurrentImage();
    }
    products.Delete();
    SetModified(true);
    m_tables.RenumberSeq(products);
    return true;
  } catch (const kelvo::TableError &e) {
    m_ui.ShowMessage(e.Kind(), e.Message());
  } catch (const kelvo::Abort &) {
  }
  return false;
}

bool TCatalogueSession::CheckSiteBuildSettings() {
  if (!IsOpen()) return false;
  if (m_store->Theme()->Name().isEmpty()) {
    m_ui.ShowMessage(kelvo::MessageKind::Warning, tr("Please click the Administration button and select a Theme first."));
    return false;
  }
  if (m_store->ShoppingCart()->SelectedCart() < 0) {
    m_ui.ShowMessage(kelvo::MessageKind::Warning,
                     tr("A shopping cart has not been selected. Please select one first from Administration"));
    return false;
  }
  return true;
}

bool TCatalogueSession::PrepareSiteFolder() {
  if (!IsOpen()) return false;
  if (!m_store->BuiltWebsitePath().isEmpty() && QFileInfo(m_store->BuiltWebsitePath()).isDir()) return true;
  const QString folder = AddPathSeparator(m_catalogueFolder + QStringLiteral("Built Catalogue"));
  m_store->SetBuiltWebsitePath(folder);
  if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
    m_ui.ShowMessage(kelvo::MessageKind::Warning, tr("Creating New Folder"));
    return false;
  }
  return true;
}

void TCatalogueSession::freeCatalogue() {
  m_store.reset();
  try {
    m_tables.CloseTables();
  } catch (const std::exception &) {
  }
}

void TCatalogueSession::rememberInHistory() {
  if (m_history.Add(CatalogueFile()) || !m_history.IsEmpty()) m_history.Store();
}
