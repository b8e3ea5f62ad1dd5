#pragma once
// "Manage & Build Web site": generates the site into a folder, looks after the files of that folder and
// publishes them. Three pages chosen in the tree on the left: "Generate Web Site" and "Manage Web Site
// Files" (group "Build Web Site") and "Upload To Server". Opened modally from the catalogue window on the
// open catalogue; OK stores the site folder and the FTP account in the store settings.
#include "TBrantleFileManager.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class QAction;
class TCatalogueSession;
class TFileGridModel;
class TTallyshop_2;
class TdmTables;

class TfrmBuildWebsite : public QDialog, private TFileManagerUi {
  Q_OBJECT
public:
  explicit TfrmBuildWebsite(TCatalogueSession &session, QWidget *parent = nullptr);
  ~TfrmBuildWebsite() override;

  // Shows the window modally on the open catalogue; true when it closed with OK.
  static bool Execute(QWidget *parent, TCatalogueSession &session);

  // ---- the window's operations ---------------------------------------------------------------------
  void FillFromSettings();
  void StoreToSettings();
  // The first empty one of "FTP Host", "Login", "Password", "Port" gives its warning; false then.
  bool ValidateFtpFields();
  QString SelectedFolder() const { return m_folder; }
  void SetSelectedFolder(const QString &folder);
  void ShowPage(const QString &name);
  QString CurrentPage() const;

  void CreateNewFolder();
  void ViewInExplorer();
  void PreviewBuiltWebsite();
  void CreateWebsiteNow();
  void RefreshFileListing();
  void ModifyPageInEditor();
  void UploadNow();
  void NewProxyBypass();
  void EditProxyBypass();
  void DeleteProxyBypass();
  void ChooseColumns();

  TBrantleFileManager &FileManager() { return m_files; }

  // ---- controls ------------------------------------------------------------------------------------
  QTreeWidget *tvNavigation;
  QStackedWidget *pcPages;
  // "Generate Web Site"
  QComboBox *cbDrives;
  QTreeView *tvFolders;
  QLineEdit *edtFolder;
  QPushButton *btnCreateFolder, *btnViewInExplorer, *btnPreview, *btnCreateWebsite;
  QCheckBox *chkCleanFirst, *chkAutoPreview;
  // "Manage Web Site Files"
  QTableView *grdFiles;
  QPushButton *btnRefresh, *btnModify;
  QMenu *mnuFiles;
  QAction *actUploadFile, *actRemoveFile, *actDoNothing, *actUploadAll, *actRemoveAll, *actCustomColumns;
  // "Upload To Server"
  QLineEdit *edtHost, *edtLogin, *edtPassword, *edtPort, *edtHostDir, *edtProxy;
  QCheckBox *chkSavePassword, *chkAllowPlainFtp;
  QSpinBox *seRetries, *seTimeout;
  QListWidget *lstBypass;
  QPushButton *btnBypassNew, *btnBypassEdit, *btnBypassDelete, *btnUploadNow;
  QPushButton *btnOK, *btnCancel;

  // The page shown last in this program run (empty before the first close).
  static QString LastPage();

protected:
  void done(int result) override;

private:
  // TFileManagerUi: the file manager's messages and questions as message boxes.
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
  TFileDeleteAnswer AskDelete(const QString &question, bool forAll) override;

  QWidget *MakeGeneratePage();
  QWidget *MakeFilesPage();
  QWidget *MakeUploadPage();
  void NavigationChanged(QTreeWidgetItem *item);
  void FolderChanged();
  void UpdatePreviewButton();
  void SaveGridLayout() const;
  void RestoreGridLayout();
  void Inform(const QString &text);

  TCatalogueSession &m_session;
  TTallyshop_2 &m_store;
  TdmTables &m_tables;
  TBrantleFileManager m_files;
  TFileGridModel *m_grid;
  QFileSystemModel *m_folders;
  QString m_folder;
  static QString s_lastPage;
};
