/*
 * Builds the build window: a navigation tree switches a stack of three pages for generating, the
 * file listing and the FTP upload. The constructor fills the widgets from the store and registry
 * flags. OK copies them back into the store, while done saves the flags, page and grid layout on
 * every close. Generating stores the folder, runs the site producer and lists the folder. The
 * files page drives the file manager over the catalogue's file table. Uploading hands the
 * manager's three status lists to the FTP transfer and feeds its results back.
 */
#include "TfrmBuildWebsite.h"

#include "TFileGridModel.h"
#include "TSitePreviewServer.h"
#include "TfrmGenerating.h"

#include "FileHelpers.h"
#include "RegistryStore.h"
#include "SiteFolder.h"
#include "TBrantleFTP.h"
#include "TCatalogueSession.h"
#include "TISP.h"
#include "TOpenInBrowser.h"
#include "TTallyEncrypt.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TdmTables.h"
#include "TfrmColumnChooser.h"
#include "TfrmFTP.h"

// The editor hand-off and the picture viewer, when this build has them.
#if __has_include("THtmlEditorLink.h")
#include "THtmlEditorLink.h"
// Defined only when the header is found. ModifyPageInEditor then hands pages to the editor link;
// otherwise it opens them with the system's default program.
#define KELVO_HAVE_EDITOR_LINK 1
#endif
#if __has_include("TBrantleImageDialog.h")
#include "TBrantleImageDialog.h"
// Likewise for pictures: with the dialog they open in it, otherwise with the system's default
// program.
#define KELVO_HAVE_IMAGE_DIALOG 1
#endif

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStorageInfo>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char *kSettingsKey = "\\Software\\Kelvo\\TallyBrisk\\";
const char *kGridKey = "\\Software\\Kelvo\\TallyBrisk\\grids\\FileManager";

// The page names (also the texts of the navigation entries).
const char *kGroupBuild = QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Build Web Site");
// QT_TRANSLATE_NOOP only marks the text; Tr translates it at use. NavigationChanged and ShowPage
// compare these translated texts, so they also act as the page keys.
const char *kPageGenerate = QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Generate Web Site");
const char *kPageFiles = QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Manage Web Site Files");
const char *kPageUpload = QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Upload To Server");

// Uses the same context as this class's tr(), so texts marked above and texts passed to tr() share
// one translation table.
QString Tr(const char *text) { return QCoreApplication::translate("TfrmBuildWebsite", text); }

bool ReadFlag(const char *name) {
  // A value that was never written reads as true, so both check boxes start checked on first use.
  return ReadRegistryValue(TRegistryRoot::CurrentUser, kSettingsKey, name, TRegistryValueType::Boolean, true).toBool();
}

} // namespace

// Lives for the program's run only, not in the registry, so the next window of the same run
// reopens at the page last shown.
QString TfrmBuildWebsite::s_lastPage;

QString TfrmBuildWebsite::LastPage() { return s_lastPage; }

TfrmBuildWebsite::TfrmBuildWebsite(TCatalogueSession &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_store(*session.Store()), m_tables(session.Tables()),
      m_files(session.Tables().tblFileManager, this) {
  setObjectName(QStringLiteral("frmBuildWebsite"));
  setWindowTitle(tr("Manage & Build Web site"));
  auto *layout = new QVBoxLayout(this);
  auto *split = new QSplitter(this);
  tvNavigation = new QTreeWidget(split);
  tvNavigation->setObjectName(QStringLiteral("tvNavigation"));
  tvNavigation->setHeaderHidden(true);
  tvNavigation->setRootIsDecorated(false);
  tvNavigation->setItemsExpandable(false);
  QFont bold = tvNavigation->font();
  bold.setBold(true);
  auto *group = new QTreeWidgetItem(tvNavigation, {Tr(kGroupBuild)});
  group->setFont(0, bold);
  new QTreeWidgetItem(group, {Tr(kPageGenerate)});
  new QTreeWidgetItem(group, {Tr(kPageFiles)});
  auto *upload = new QTreeWidgetItem(tvNavigation, {Tr(kPageUpload)});
  upload->setFont(0, bold);
  tvNavigation->expandAll();
  pcPages = new QStackedWidget(split);
  pcPages->setObjectName(QStringLiteral("pcPages"));
  pcPages->addWidget(MakeGeneratePage());
  pcPages->addWidget(MakeFilesPage());
  pcPages->addWidget(MakeUploadPage());
  split->setStretchFactor(1, 1);
  split->setSizes({190, 640});
  layout->addWidget(split, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(tr("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setDefault(false);
  btnOK->setAutoDefault(false);
  btnCancel = new QPushButton(tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  btnCancel->setAutoDefault(false);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  // Only OK copies the fields into the store; Cancel skips that, though generating may already
  // have stored the folder.
  connect(btnOK, &QPushButton::clicked, this, [this] {
    StoreToSettings();
    accept();
  });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(tvNavigation, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem *item) { NavigationChanged(item); });
  // Expanding again right after a collapse keeps the group permanently open.
  connect(tvNavigation, &QTreeWidget::itemCollapsed, tvNavigation, &QTreeWidget::expandItem);

  // Runs after all three pages exist, because filling touches widgets on the generate and upload
  // pages, including the preview button.
  FillFromSettings();
  // Reopens the page last shown in this run, or the generate page. ShowPage falls back to the
  // first item when the name is not found, e.g. after the language changed.
  ShowPage(s_lastPage.isEmpty() ? Tr(kPageGenerate) : s_lastPage);
  RestoreGridLayout();
  resize(900, 600);
}

// Detaches the window from the file manager, so no message or question reaches it while its
// members are destroyed.
TfrmBuildWebsite::~TfrmBuildWebsite() { m_files.SetUi(nullptr); }

bool TfrmBuildWebsite::Execute(QWidget *parent, TCatalogueSession &session) {
  // Without an open catalogue the window is not shown and false is returned.
  if (!session.IsOpen()) return false;
  TfrmBuildWebsite window(session, parent);
  return window.exec() == QDialog::Accepted;
}

// ---- pages ----------------------------------------------------------------------------------------------

QWidget *TfrmBuildWebsite::MakeGeneratePage() {
  auto *page = new QWidget(this);
  page->setObjectName(QStringLiteral("tsGenerate"));
  auto *layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(tr("Please Select a Build Destination"), page));
  cbDrives = new QComboBox(page);
  cbDrives->setObjectName(QStringLiteral("cbDrives"));
  // The home folder comes first. Each ready mounted volume follows once, and findData skips a root
  // already listed.
  cbDrives->addItem(QDir::homePath(), QDir::homePath());
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && cbDrives->findData(volume.rootPath()) < 0)
      cbDrives->addItem(volume.rootPath(), volume.rootPath());
  layout->addWidget(cbDrives);
  m_folders = new QFileSystemModel(this);
  m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  m_folders->setRootPath(QStringLiteral("/"));
  tvFolders = new QTreeView(page);
  tvFolders->setObjectName(QStringLiteral("tvFolders"));
  tvFolders->setModel(m_folders);
  tvFolders->setRootIndex(m_folders->index(QStringLiteral("/")));
  for (int c = 1; c < m_folders->columnCount(); ++c) tvFolders->hideColumn(c);
  tvFolders->setHeaderHidden(true);
  layout->addWidget(tvFolders, 1);
  edtFolder = new QLineEdit(page);
  edtFolder->setObjectName(QStringLiteral("edtFolder"));
  layout->addWidget(edtFolder);
  auto *row = new QHBoxLayout;
  btnCreateFolder = new QPushButton(tr("Create New Folder"), page);
  btnCreateFolder->setObjectName(QStringLiteral("btnCreateFolder"));
  btnViewInExplorer = new QPushButton(tr("View In Explorer"), page);
  btnViewInExplorer->setObjectName(QStringLiteral("btnViewInExplorer"));
  row->addWidget(btnCreateFolder);
  row->addWidget(btnViewInExplorer);
  row->addStretch();
  layout->addLayout(row);
  chkCleanFirst = new QCheckBox(tr("Delete all Website files first"), page);
  chkCleanFirst->setObjectName(QStringLiteral("chkCleanFirst"));
  chkAutoPreview = new QCheckBox(tr("Automatically Preview"), page);
  chkAutoPreview->setObjectName(QStringLiteral("chkAutoPreview"));
  layout->addWidget(chkCleanFirst);
  layout->addWidget(chkAutoPreview);
  auto *actions = new QHBoxLayout;
  btnPreview = new QPushButton(tr("Preview Built Website"), page);
  btnPreview->setObjectName(QStringLiteral("btnPreview"));
  btnCreateWebsite = new QPushButton(tr("Create Website Now"), page);
  btnCreateWebsite->setObjectName(QStringLiteral("btnCreateWebsite"));
  actions->addStretch();
  actions->addWidget(btnPreview);
  actions->addWidget(btnCreateWebsite);
  layout->addLayout(actions);

  // Choosing a drive only moves the tree to that volume's root; the build folder changes when a
  // folder is clicked.
  connect(cbDrives, &QComboBox::activated, this, [this](int i) {
    const QModelIndex index = m_folders->index(cbDrives->itemData(i).toString());
    tvFolders->setCurrentIndex(index);
    tvFolders->scrollTo(index);
  });
  // The folder list fills while folders are read: keep the chosen folder in sight.
  connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this] {
    if (tvFolders->currentIndex().isValid()) tvFolders->scrollTo(tvFolders->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
  connect(tvFolders, &QTreeView::clicked, this, [this](const QModelIndex &index) {
    SetSelectedFolder(m_folders->filePath(index));
    // Clicking a folder marks the catalogue modified; typing one in the field does not.
    m_session.SetModified(true);
  });
  connect(edtFolder, &QLineEdit::editingFinished, this, [this] {
    // Compares with the separator added, so leaving the field with the same folder minus its
    // trailing "/" does not reselect it.
    if (AddPathSeparator(edtFolder->text().trimmed()) != m_folder) SetSelectedFolder(edtFolder->text().trimmed());
  });
  connect(btnCreateFolder, &QPushButton::clicked, this, &TfrmBuildWebsite::CreateNewFolder);
  connect(btnViewInExplorer, &QPushButton::clicked, this, &TfrmBuildWebsite::ViewInExplorer);
  connect(btnPreview, &QPushButton::clicked, this, &TfrmBuildWebsite::PreviewBuiltWebsite);
  connect(btnCreateWebsite, &QPushButton::clicked, this, &TfrmBuildWebsite::CreateWebsiteNow);
  return page;
}

QWidget *TfrmBuildWebsite::MakeFilesPage() {
  auto *page = new QWidget(this);
  page->setObjectName(QStringLiteral("tsFiles"));
  auto *layout = new QVBoxLayout(page);
  m_grid = new TFileGridModel(m_tables.tblFileManager, this);
  grdFiles = new QTableView(page);
  grdFiles->setObjectName(QStringLiteral("grdFiles"));
  grdFiles->setModel(m_grid);
  grdFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grdFiles->setContextMenuPolicy(Qt::CustomContextMenu);
  grdFiles->verticalHeader()->hide();
  grdFiles->setWordWrap(false);
  grdFiles->verticalHeader()->setDefaultSectionSize(grdFiles->fontMetrics().height() + 6);
  grdFiles->horizontalHeader()->setSectionsMovable(true);
  grdFiles->horizontalHeader()->setStretchLastSection(true);
  // Room for every visible column in the window's first size: the size column must not fall off the edge.
  grdFiles->setColumnWidth(TFileGridModel::colPreserve, 28);
  grdFiles->setColumnWidth(TFileGridModel::colStatus, 120);
  grdFiles->setColumnWidth(TFileGridModel::colType, 55);
  grdFiles->setColumnWidth(TFileGridModel::colFileName, 200);
  grdFiles->setColumnWidth(TFileGridModel::colDescription, 190);
  grdFiles->setColumnWidth(TFileGridModel::colSize, 80);
  layout->addWidget(grdFiles, 1);
  auto *note = new QLabel(tr("Prevents a file from being written over"), page);
  note->setObjectName(QStringLiteral("lblPreserve"));
  layout->addWidget(note);
  auto *row = new QHBoxLayout;
  btnRefresh = new QPushButton(tr("Refresh File Listing"), page);
  btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
  btnModify = new QPushButton(tr("Modify Page in Editor"), page);
  btnModify->setObjectName(QStringLiteral("btnModify"));
  row->addWidget(btnRefresh);
  row->addWidget(btnModify);
  row->addStretch();
  layout->addLayout(row);

  mnuFiles = new QMenu(this);
  actUploadFile = mnuFiles->addAction(tr("&Upload File"));
  actRemoveFile = mnuFiles->addAction(tr("&Remove File"));
  actDoNothing = mnuFiles->addAction(tr("&Do Nothing"));
  QMenu *all = mnuFiles->addMenu(tr("C&hange All"));
  actUploadAll = all->addAction(tr("U&pload All Files"));
  actRemoveAll = all->addAction(tr("R&emove All Files"));
  mnuFiles->addSeparator();
  actCustomColumns = mnuFiles->addAction(tr("Custom Columns"));

  // The table follows the grid's current row: the commands act on it.
  connect(grdFiles->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) {
            // Moves the table only when its row differs from the grid's, keeping the table's
            // current row in step with the cursor.
            if (current.isValid() && m_tables.tblFileManager->RecNo() != current.row())
              m_tables.tblFileManager->SetRecNo(current.row());
          });
  const auto onCurrent = [this](int status) {
    const QModelIndex current = grdFiles->currentIndex();
    // Sets the table's row again right before acting, so the command applies to the row under the
    // cursor even if the table moved since.
    if (current.isValid()) m_tables.tblFileManager->SetRecNo(current.row());
    m_files.SetStatusCurrent(status);
  };
  connect(actUploadFile, &QAction::triggered, this, [onCurrent] { onCurrent(fsUpload); });
  connect(actRemoveFile, &QAction::triggered, this, [onCurrent] { onCurrent(fsRemove); });
  connect(actDoNothing, &QAction::triggered, this, [onCurrent] { onCurrent(fsDoNothing); });
  // "Change All" acts on every row of the table, not on the grid's selection.
  connect(actUploadAll, &QAction::triggered, this, [this] { m_files.SetStatusAll(fsUpload); });
  connect(actRemoveAll, &QAction::triggered, this, [this] { m_files.SetStatusAll(fsRemove); });
  connect(actCustomColumns, &QAction::triggered, this, &TfrmBuildWebsite::ChooseColumns);
  connect(grdFiles, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { mnuFiles->popup(grdFiles->viewport()->mapToGlobal(pos)); });
  connect(grdFiles, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
    // A double click on the two editable columns edits them; on any other column it opens the
    // row's file.
    if (index.column() != TFileGridModel::colPreserve && index.column() != TFileGridModel::colDescription)
      ModifyPageInEditor();
  });
  connect(btnRefresh, &QPushButton::clicked, this, &TfrmBuildWebsite::RefreshFileListing);
  connect(btnModify, &QPushButton::clicked, this, &TfrmBuildWebsite::ModifyPageInEditor);
  return page;
}

QWidget *TfrmBuildWebsite::MakeUploadPage() {
  auto *page = new QWidget(this);
  page->setObjectName(QStringLiteral("tsUpload"));
  auto *layout = new QVBoxLayout(page);
  auto *details = new QGroupBox(tr("FTP Server Details"), page);
  auto *form = new QFormLayout(details);
  const auto edit = [details](const char *name) {
    auto *e = new QLineEdit(details);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  edtHost = edit("edtHost");
  edtLogin = edit("edtLogin");
  edtPassword = edit("edtPassword");
  edtPassword->setEchoMode(QLineEdit::Password);
  edtPort = edit("edtPort");
  // Limits typing to 1 to 65535, but an empty field is still allowed while editing;
  // ValidateFtpFields catches that case.
  edtPort->setValidator(new QIntValidator(1, 65535, edtPort));
  edtHostDir = edit("edtHostDir");
  chkSavePassword = new QCheckBox(tr("Save"), details);
  chkSavePassword->setObjectName(QStringLiteral("chkSavePassword"));
  auto *passwordRow = new QHBoxLayout;
  passwordRow->addWidget(edtPassword, 1);
  passwordRow->addWidget(chkSavePassword);
  form->addRow(Tr(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "FTP Host")), edtHost);
  form->addRow(Tr(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Login")), edtLogin);
  form->addRow(Tr(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Password")), passwordRow);
  form->addRow(Tr(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Port")), edtPort);
  form->addRow(tr("Host Directory"), edtHostDir);
  chkAllowPlainFtp = new QCheckBox(tr("Allow plain FTP when the server offers no encryption"), details);
  chkAllowPlainFtp->setObjectName(QStringLiteral("chkAllowPlainFtp"));
  form->addRow(QString(), chkAllowPlainFtp);
  layout->addWidget(details);

  auto *advanced = new QGroupBox(tr("Advanced FTP Options"), page);
  auto *adv = new QFormLayout(advanced);
  seRetries = new QSpinBox(advanced);
  seRetries->setObjectName(QStringLiteral("seRetries"));
  seRetries->setRange(1, 99);
  seTimeout = new QSpinBox(advanced);
  seTimeout->setObjectName(QStringLiteral("seTimeout"));
  seTimeout->setRange(0, 3600);
  edtProxy = new QLineEdit(advanced);
  edtProxy->setObjectName(QStringLiteral("edtProxy"));
  adv->addRow(tr("Connection Retries"), seRetries);
  adv->addRow(tr("Connection Timeout"), seTimeout);
  adv->addRow(tr("Proxy Name"), edtProxy);
  lstBypass = new QListWidget(advanced);
  lstBypass->setObjectName(QStringLiteral("lstBypass"));
  lstBypass->setMaximumHeight(90);
  auto *bypassButtons = new QVBoxLayout;
  btnBypassNew = new QPushButton(tr("New"), advanced);
  btnBypassNew->setObjectName(QStringLiteral("btnBypassNew"));
  btnBypassEdit = new QPushButton(tr("Edit"), advanced);
  btnBypassEdit->setObjectName(QStringLiteral("btnBypassEdit"));
  btnBypassDelete = new QPushButton(tr("Delete"), advanced);
  btnBypassDelete->setObjectName(QStringLiteral("btnBypassDelete"));
  bypassButtons->addWidget(btnBypassNew);
  bypassButtons->addWidget(btnBypassEdit);
  bypassButtons->addWidget(btnBypassDelete);
  bypassButtons->addStretch();
  auto *bypassRow = new QHBoxLayout;
  bypassRow->addWidget(lstBypass, 1);
  bypassRow->addLayout(bypassButtons);
  adv->addRow(tr("Proxy Bypass List"), bypassRow);
  layout->addWidget(advanced);
  layout->addStretch();
  auto *row = new QHBoxLayout;
  row->addStretch();
  btnUploadNow = new QPushButton(tr("Upload Now"), page);
  btnUploadNow->setObjectName(QStringLiteral("btnUploadNow"));
  row->addWidget(btnUploadNow);
  layout->addLayout(row);

  connect(btnBypassNew, &QPushButton::clicked, this, &TfrmBuildWebsite::NewProxyBypass);
  connect(btnBypassEdit, &QPushButton::clicked, this, &TfrmBuildWebsite::EditProxyBypass);
  connect(btnBypassDelete, &QPushButton::clicked, this, &TfrmBuildWebsite::DeleteProxyBypass);
  connect(btnUploadNow, &QPushButton::clicked, this, &TfrmBuildWebsite::UploadNow);
  return page;
}

// ---- navigation -----------------------------------------------------------------------------------------

void TfrmBuildWebsite::NavigationChanged(QTreeWidgetItem *item) {
  if (!item) return;
  // The group stands for its first page.
  if (item->childCount() > 0) {
    // Selecting the group moves the selection to its first child, which calls this again with that
    // page. Clicking "Build Web Site" thus shows "Generate Web Site"; "Upload To Server" has no
    // children and is a page itself.
    tvNavigation->setCurrentItem(item->child(0));
    return;
  }
  const QString name = item->text(0);
  // Pages are matched by their translated text, and indexes 0, 1 and 2 follow the order of
  // addWidget in the constructor.
  if (name == Tr(kPageGenerate)) pcPages->setCurrentIndex(0);
  else if (name == Tr(kPageFiles)) pcPages->setCurrentIndex(1);
  else if (name == Tr(kPageUpload)) pcPages->setCurrentIndex(2);
}

void TfrmBuildWebsite::ShowPage(const QString &name) {
  // MatchRecursive also searches the pages under the group, not only the top-level items.
  const QList<QTreeWidgetItem *> found = tvNavigation->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
  tvNavigation->setCurrentItem(found.isEmpty() ? tvNavigation->topLevelItem(0) : found.first());
}

QString TfrmBuildWebsite::CurrentPage() const {
  const QTreeWidgetItem *item = tvNavigation->currentItem();
  return item ? item->text(0) : QString();
}

void TfrmBuildWebsite::done(int result) {
  // Runs on every close, whether OK, Cancel or Escape, so the flags, page and grid layout are kept
  // even when the settings are not.
  s_lastPage = CurrentPage();
  WriteRegistryValue(TRegistryRoot::CurrentUser, kSettingsKey, "CleanFirst", TRegistryValueType::Boolean,
                     chkCleanFirst->isChecked());
  WriteRegistryValue(TRegistryRoot::CurrentUser, kSettingsKey, "Preview", TRegistryValueType::Boolean,
                     chkAutoPreview->isChecked());
  SaveGridLayout();
  m_tables.tblFileManager->CheckBrowseMode();
  QDialog::done(result);
}

// ---- settings -------------------------------------------------------------------------------------------

void TfrmBuildWebsite::FillFromSettings() {
  chkCleanFirst->setChecked(ReadFlag("CleanFirst"));
  chkAutoPreview->setChecked(ReadFlag("Preview"));
  // SetSelectedFolder also moves the tree and drive list and updates the preview button.
  SetSelectedFolder(m_store.BuiltWebsitePath());
  const TISP &isp = *m_store.ISP();
  edtHost->setText(isp.HostName());
  edtLogin->setText(isp.Login());
  edtHostDir->setText(isp.InitialRemoteDir());
  seRetries->setValue(isp.ConnectionRetries());
  seTimeout->setValue(isp.ConnectionTimeout());
  edtProxy->setText(isp.ProxyName());
  edtPort->setText(QString::number(isp.Port()));
  chkAllowPlainFtp->setChecked(isp.AllowPlainFtp());
  lstBypass->clear();
  // The list is kept with line breaks between names. Any run of CR and LF splits it and empty
  // names are dropped, so the single CR that StoreToSettings joins with reads back.
  lstBypass->addItems(isp.ProxyBypassList().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts));
  // An empty stored password means "not saved": the field stays empty and Save is unchecked.
  const bool saved = !isp.Password().isEmpty();
  edtPassword->setText(saved ? TTallyEncrypt().UnscrambleText(isp.Password()) : QString());
  chkSavePassword->setChecked(saved);
}

void TfrmBuildWebsite::StoreToSettings() {
  const QString catalogue = m_session.CatalogueFolder();
  const auto warn = [this](const QString &text) { QMessageBox::warning(this, QApplication::applicationName(), text); };
  // With no folder chosen, or one CheckSiteFolder refuses after warning in a message box, the
  // store gets "Built Catalogue" in the catalogue folder. That folder is created when missing.
  if (!m_folder.isEmpty() && CheckSiteFolder(catalogue, m_folder, warn)) {
    m_store.SetBuiltWebsitePath(m_folder);
  } else {
    const QString built = AddPathSeparator(catalogue + QStringLiteral("Built Catalogue"));
    QDir().mkpath(built);
    m_store.SetBuiltWebsitePath(built);
  }
  TISP &isp = *m_store.ISP();
  isp.SetHostName(edtHost->text().trimmed());
  isp.SetLogin(edtLogin->text());
  isp.SetInitialRemoteDir(edtHostDir->text().trimmed());
  // The password is stored scrambled only when Save is checked and a password was typed. Otherwise
  // it is stored empty, which FillFromSettings reads as not saved.
  isp.SetPassword(chkSavePassword->isChecked() && !edtPassword->text().isEmpty()
                      ? TTallyEncrypt().ScrambleText(edtPassword->text())
                      : QString());
  isp.SetConnectionRetries(seRetries->value());
  isp.SetConnectionTimeout(seTimeout->value());
  isp.SetProxyName(edtProxy->text().trimmed());
  // toInt gives 0 for an empty or non-numeric field.
  isp.SetPort(edtPort->text().toInt());
  isp.SetAllowPlainFtp(chkAllowPlainFtp->isChecked());
  QStringList bypass;
  for (int i = 0; i < lstBypass->count(); ++i) bypass << lstBypass->item(i)->text();
  isp.SetProxyBypassList(bypass.join(u'\r'));
  m_session.SetModified(true);
}

bool TfrmBuildWebsite::ValidateFtpFields() {
  // Only these four are required, checked in this order; the host directory may stay empty.
  const std::pair<QLineEdit *, const char *> fields[] = {
      {edtHost, QT_TRANSLATE_NOOP("TfrmBuildWebsite", "FTP Host")},
      {edtLogin, QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Login")},
      {edtPassword, QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Password")},
      {edtPort, QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Port")}};
  for (const auto &[edit, label] : fields) {
    if (!edit->text().trimmed().isEmpty()) continue;
    // Stops at the first empty field, warns with its translated label and puts the focus there.
    QMessageBox::warning(this, QApplication::applicationName(), tr("The required field %1 is empty").arg(Tr(label)));
    edit->setFocus();
    return false;
  }
  return true;
}

// ---- generate page --------------------------------------------------------------------------------------

void TfrmBuildWebsite::SetSelectedFolder(const QString &folder) {
  // cleanPath drops doubled and trailing separators, then one separator is added, e.g.
  // "/home/a/site//" becomes "/home/a/site/". An empty text clears the folder.
  m_folder = folder.isEmpty() ? QString() : AddPathSeparator(QDir::cleanPath(folder));
  edtFolder->setText(m_folder);
  // A folder that does not exist is still kept and shown; only the tree and drive list are left
  // where they were.
  if (!m_folder.isEmpty() && QFileInfo(m_folder).isDir()) {
    const QModelIndex index = m_folders->index(QDir::cleanPath(m_folder));
    tvFolders->setCurrentIndex(index);
    tvFolders->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // The drive list shows the volume the folder is on.
    const int volume = cbDrives->findData(QStorageInfo(m_folder).rootPath());
    if (volume >= 0) cbDrives->setCurrentIndex(volume);
  }
  UpdatePreviewButton();
}

void TfrmBuildWebsite::UpdatePreviewButton() {
  // Preview is enabled only when the store's leading page exists as a file directly in the folder.
  btnPreview->setEnabled(!m_folder.isEmpty() && QFileInfo(m_folder + m_store.LeadingPagename()).isFile());
}

void TfrmBuildWebsite::CreateNewFolder() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, tr("Creating New Folder"), tr("Folder Name"), QLineEdit::Normal,
                                             tr("Build Catalogue"), &ok)
                           .trimmed();
  if (!ok || name.isEmpty()) return;
  // Without a chosen folder, the new one is created in the home folder.
  const QString parent = m_folder.isEmpty() ? QDir::homePath() + u'/' : m_folder;
  const QString path = parent + name;
  // IsPlainRelativePath refuses names such as "../x" or "/x" before anything is created. mkpath
  // also creates missing parents along the way.
  if (!kelvo::IsPlainRelativePath(name) || !QDir().mkpath(path)) {
    QMessageBox::warning(this, QApplication::applicationName(), tr("Error creating directory '%1'").arg(path));
    return;
  }
  SetSelectedFolder(path);
  m_session.SetModified(true);
}

void TfrmBuildWebsite::ViewInExplorer() {
  if (!m_folder.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder));
}

void TfrmBuildWebsite::PreviewBuiltWebsite() {
  // From this call on, the preview server serves this folder to every open preview page.
  const QString url = TSitePreviewServer::Instance().Url(m_folder, m_store.LeadingPagename());
  if (url.isEmpty()) {
    QMessageBox::warning(this, QApplication::applicationName(),
                         tr("The preview could not be started: no port is free on this computer."));
    return;
  }
  OpenInBrowser(url, this);
}

void TfrmBuildWebsite::CreateWebsiteNow() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The folder is stored before generating, so it stays stored even when generating fails or is
  // cancelled.
  m_store.SetBuiltWebsitePath(m_folder);
  m_session.SetModified(true);
  bool completed = false;
  {
    // The progress window lives only in this block, so it is gone before the listing and preview
    // below.
    TfrmGenerating progress(this);
    progress.show();
    try {
      TdmSiteProducer producer(m_tables, m_store, m_session.CatalogueFolder());
      // An Abort leaves completed false without a message. A table error is shown in the progress
      // window; other exceptions pass on to the caller.
      completed = producer.GenerateSite(chkCleanFirst->isChecked(), &progress);
    } catch (const kelvo::Abort &) {
    } catch (const kelvo::TableError &e) {
      progress.ShowMessage(e.Kind(), e.Message());
    }
    progress.hide();
  }
  QApplication::restoreOverrideCursor();
  UpdatePreviewButton();
  // Only a finished build relists the files. Auto preview also needs the leading page, which
  // UpdatePreviewButton has just checked.
  if (!completed) return;
  RefreshFileListing();
  if (chkAutoPreview->isChecked() && btnPreview->isEnabled()) PreviewBuiltWebsite();
}

// ---- files page -----------------------------------------------------------------------------------------

void TfrmBuildWebsite::RefreshFileListing() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The manager lists the window's current folder, even when OK has not yet stored it.
    m_files.SetDestinationFolder(m_folder);
    m_files.RefreshFileList();
  } catch (const kelvo::TableError &e) {
    // The cursor is restored before the message box, so the box is not shown under a wait cursor.
    QApplication::restoreOverrideCursor();
    QMessageBox::critical(this, QApplication::applicationName(), e.Message());
    return;
  }
  QApplication::restoreOverrideCursor();
}

void TfrmBuildWebsite::ModifyPageInEditor() {
  kelvo::Table &t = *m_tables.tblFileManager;
  if (t.IsEmpty()) {
    Inform(tr("Please select a file first and try again"));
    return;
  }
  const QModelIndex current = grdFiles->currentIndex();
  if (current.isValid()) t.SetRecNo(current.row());
  m_files.SetDestinationFolder(m_folder);
  // LocalPath is empty for names that lead out of the folder; those and files that are gone are
  // skipped without a message.
  const QString path = m_files.LocalPath(t.Value(QStringLiteral("FileName")).toString());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  const QString ext = QFileInfo(path).suffix().toLower();
  static const QStringList pages = {"htm", "html", "asp", "txt", "ini", "js"};
  static const QStringList pictures = {"jpg", "jpeg", "gif", "bmp"};
  if (pages.contains(ext)) {
#ifdef KELVO_HAVE_EDITOR_LINK
    THtmlEditorLink::EditPage(path, m_session.CatalogueFolder(), this);
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    // Waits for the user to confirm, so the check below sees the saved page.
    Inform(tr("Click OK when you have saved the page."));
#endif
  } else if (pictures.contains(ext)) {
#ifdef KELVO_HAVE_IMAGE_DIALOG
    TBrantleImageDialog::Execute(path, this);
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
  } else {
    // Other kinds are neither opened nor rechecked.
    return;
  }
  // A changed time or size after editing gives the row the new values and status "Upload".
  m_files.BringCurrentUpToDate();
}

void TfrmBuildWebsite::ChooseColumns() {
  TfrmColumnChooser chooser(grdFiles->horizontalHeader(), this);
  chooser.exec();
}

void TfrmBuildWebsite::SaveGridLayout() const {
  // The header state holds the order, widths and hidden columns, kept in the registry as Base64
  // text.
  WriteRegistryValue(TRegistryRoot::CurrentUser, kGridKey, "Layout", TRegistryValueType::Text,
                     QString::fromLatin1(grdFiles->horizontalHeader()->saveState().toBase64()));
}

void TfrmBuildWebsite::RestoreGridLayout() {
  const QByteArray state = QByteArray::fromBase64(
      ReadRegistryValue(TRegistryRoot::CurrentUser, kGridKey, "Layout", TRegistryValueType::Text, QString())
          .toString()
          .toLatin1());
  // With no saved state, or one the header cannot read, the default is all columns except the file
  // time and upload date.
  if (!state.isEmpty() && grdFiles->horizontalHeader()->restoreState(state)) return;
  grdFiles->hideColumn(TFileGridModel::colDateTime);
  grdFiles->hideColumn(TFileGridModel::colUploadDate);
}

// Together with AskDelete and Inform, this is how the file manager reaches the user while this
// window is its UI.
void TfrmBuildWebsite::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  switch (kind) {
  case kelvo::MessageKind::Error: QMessageBox::critical(this, QApplication::applicationName(), text); break;
  case kelvo::MessageKind::Warning: QMessageBox::warning(this, QApplication::applicationName(), text); break;
  case kelvo::MessageKind::Information: Inform(text); break;
  }
}

TFileDeleteAnswer TfrmBuildWebsite::AskDelete(const QString &question, bool forAll) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (forAll) buttons |= QMessageBox::NoToAll | QMessageBox::YesToAll;
  // No is the default button, and any answer other than the four listed counts as No.
  switch (QMessageBox::question(this, QApplication::applicationName(), question, buttons, QMessageBox::No)) {
  case QMessageBox::Yes: return TFileDeleteAnswer::Yes;
  case QMessageBox::YesToAll: return TFileDeleteAnswer::YesToAll;
  case QMessageBox::NoToAll: return TFileDeleteAnswer::NoToAll;
  default: return TFileDeleteAnswer::No;
  }
}

void TfrmBuildWebsite::Inform(const QString &text) {
  QMessageBox::information(this, QApplication::applicationName(), text);
}

// ---- upload page ----------------------------------------------------------------------------------------

void TfrmBuildWebsite::UploadNow() {
  // Required fields come first; with one empty, nothing is listed or sent.
  if (!ValidateFtpFields()) return;
  m_tables.tblFileManager->CheckBrowseMode();
  TBrantleFTP ftp;
  ftp.SetLocalPath(m_folder);
  // Each list holds the names with that status, in table order: new or chosen files, files to send
  // again, and files to delete from the server.
  ftp.SetUploadList(m_files.FilesWithStatus(fsUpload));
  ftp.SetUpdateList(m_files.FilesWithStatus(fsUpdate));
  ftp.SetRemoveList(m_files.FilesWithStatus(fsRemove));
  // When the transfer reports nothing to do, the FTP window is not opened.
  if (!ftp.HasWork()) {
    Inform(tr("There is no files which require processing. Please look at the\r\n'Manage Web Site Files' page for "
              "details on the current status of your build directory."));
    return;
  }
  // The account is built from the fields as shown rather than from the store. The upload therefore
  // uses unsaved changes, and the password even when Save is off.
  TFtpAccount account;
  account.HostName = edtHost->text().trimmed();
  account.Login = edtLogin->text();
  account.InitialRemoteDir = edtHostDir->text().trimmed();
  account.Password = edtPassword->text();
  account.ConnectionRetries = seRetries->value();
  account.ConnectionTimeout = seTimeout->value();
  account.ProxyName = edtProxy->text().trimmed();
  account.Port = edtPort->text().toInt();
  account.AllowPlainFtp = chkAllowPlainFtp->isChecked();
  for (int i = 0; i < lstBypass->count(); ++i) account.ProxyBypassList << lstBypass->item(i)->text();
  ftp.SetAccount(account);
  TfrmFTP::Execute(ftp, this);
  // What was done counts, also when the upload ended early.
  m_files.ApplyTransferResults(fsSynchronized, ftp.Uploaded_OK());
  // Files removed from the server lose their rows, because status 1 makes ApplyTransferResults
  // delete the row.
  m_files.ApplyTransferResults(fsRemove, ftp.Removed_OK());
}

void TfrmBuildWebsite::NewProxyBypass() {
  bool ok = false;
  const QString name = QInputDialog::getText(this, tr("New Proxy Bypass"), tr("Name"), QLineEdit::Normal, QString(), &ok);
  // A blank name is not added; the text is trimmed first.
  if (ok && !name.trimmed().isEmpty()) lstBypass->addItem(name.trimmed());
}

void TfrmBuildWebsite::EditProxyBypass() {
  QListWidgetItem *item = lstBypass->currentItem();
  if (!item) return;
  bool ok = false;
  const QString name =
      QInputDialog::getText(this, tr("Modify Proxy Bypass"), tr("Name"), QLineEdit::Normal, item->text(), &ok);
  if (!ok) return;
  // Clearing the text deletes the entry; Cancel leaves it unchanged.
  if (name.trimmed().isEmpty()) delete item;
  else item->setText(name.trimmed());
}

void TfrmBuildWebsite::DeleteProxyBypass() {
  QListWidgetItem *item = lstBypass->currentItem();
  if (!item) return;
  // The entry is deleted only on Yes.
  if (QMessageBox::question(this, QApplication::applicationName(),
                            tr("Are you sure that you want to remove the selected Proxy Bypass?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
    delete item;
}
