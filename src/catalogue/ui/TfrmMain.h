#pragma once
// The catalogue window of TallyBrisk: the category tree of the open catalogue on the left, the products of
// the chosen category in a grid on the right, and every command of the program (catalogue, category and
// product commands, and the doors to the administration window, the build window, the import and the
// customer manager). It is the one owner of the tables module and the open catalogue (TCatalogueSession),
// answers the catalogue operations' questions and shows their messages with message boxes, and is the
// category tree the table rules consult. The rules themselves live in those two core objects.
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TCategoryTreeControl.h"
#include "TdmTables.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;
class TCategoryTreeModel;
class TCategoryTreeView;
class TProductGridModel;

class TfrmMain : public QMainWindow, public TCatalogueUi, public TCategoryTree, public TCategoryTreeControl {
  Q_OBJECT
public:
  explicit TfrmMain(QWidget *parent = nullptr);
  ~TfrmMain() override;

  // The start-up sequence: with a catalogue file among `args` (the first argument that is not an option
  // and not the program itself) that catalogue is opened; otherwise the welcome dialog offers to open a
  // catalogue, the last one, or a new one. Shows the window first.
  void Start(const QStringList &args);

  TCatalogueSession &Session() { return *m_session; }
  TdmTables &Tables() { return *m_tables; }
  int LanguageTag() const { return m_languageTag; }

  // ---- TCatalogueUi ----
  TSaveAnswer AskSaveChanges(const QString &catalogueName) override;
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
  TDeleteAnswer AskDeleteImage(const QString &fileName) override;

  // ---- TCategoryTree (what the table rules see of the tree) ----
  int Count() const override;
  int SelectedAbsoluteIndex() const override;
  QList<int> PreOrderCategoryIDs() const override;

  // ---- TCategoryTreeControl (what the category dialog uses) ----
  int SelectedCategoryID() const override;
  int SelectedLevel() const override;
  bool HasChildren(int categoryId) const override;
  void SelectCategory(int categoryId) override;

  // ---- catalogue operations ----
  void NewCatalogue();
  void OpenCatalogue();
  // Opens a file the way OpenCatalogue does after its dialog (open, the store's language, commands).
  bool OpenCatalogueFromFile(const QString &path);
  void OpenRecentCatalogue(const QString &path);
  bool CloseCatalogue();
  void SaveCatalogue();
  void SetModified(bool modified);
  void EnableCatalogueCommands();
  void SwitchLanguage(int lcid);
  void ApplyLanguage(int lcid);
  void ExitProgram();

  // ---- commands of the window ----
  void CreateCategory();
  void EditCurrentCategory();
  void DeleteCurrentCategory();
  // "Add" (modify = false), "Modify" and the double-click (modify = true).
  void OpenProductEditor(bool modify);
  void DeleteProduct();
  void SaveProduct();
  void CancelProductEdit();
  void MoveProductUp();
  void MoveProductDown();
  void ToggleProductFilter();
  void ExpandAllCategories();
  void CollapseAllCategories();
  // A product (row identity) dropped on the category node of `categoryId`.
  void DropProductOnCategory(int categoryId, qint64 productRowId);
  void OpenAdministration();
  void OpenBuildWebSite();
  void StartCustomerManagement();
  void OpenImportProducts();
  void OpenImportCategories();
  void OpenHomePage();
  void ShowHelpContents();
  void ShowAbout();
  void ChooseCustomColumns();
  // Enables the product commands after every change of the current product.
  void RefreshProductControls();

  // ---- controls ----
  QToolBar *tbMain = nullptr;
  QAction *actNewCatalogue = nullptr, *actOpenCatalogue = nullptr, *actCloseCatalogue = nullptr,
          *actSaveAll = nullptr, *actImportProducts = nullptr, *actImportCategories = nullptr, *actExit = nullptr;
  QAction *actAdministration = nullptr, *actBuildWebSite = nullptr, *actCustomerManager = nullptr;
  QAction *actContents = nullptr, *actHomePage = nullptr, *actAbout = nullptr;
  QAction *actAddCategory = nullptr, *actModifyCategory = nullptr, *actDeleteCategory = nullptr;
  QAction *actFullExpand = nullptr, *actFullCollapse = nullptr;
  QAction *actAddProduct = nullptr, *actModifyProduct = nullptr, *actDeleteProduct = nullptr,
          *actSaveProduct = nullptr, *actCancelProduct = nullptr, *actCustomColumns = nullptr;
  QAction *actFirst = nullptr, *actPrior = nullptr, *actNext = nullptr, *actLast = nullptr;
  QMenu *mnuFile = nullptr, *mnuReopen = nullptr, *mnuTools = nullptr, *mnuLanguage = nullptr, *mnuHelp = nullptr;
  QMenu *mnuTree = nullptr, *mnuGrid = nullptr;
  QCheckBox *chkFilter = nullptr;
  TCategoryTreeView *DBCatalogue = nullptr;
  QPushButton *btnAddCategory = nullptr, *btnModifyCategory = nullptr, *btnDeleteCategory = nullptr;
  QWidget *pnlProducts = nullptr;
  QLabel *imgTitle = nullptr;
  QLabel *lblProductCount = nullptr;
  QTableView *grdProducts = nullptr;
  QToolButton *btnFirst = nullptr, *btnPrior = nullptr, *btnNext = nullptr, *btnLast = nullptr;
  QToolButton *btnUp = nullptr, *btnDown = nullptr;
  QPushButton *btnAdd = nullptr, *btnDelete = nullptr, *btnSave = nullptr, *btnCancel = nullptr,
              *btnModify = nullptr;
  QLabel *pnlStatus1 = nullptr, *pnlStatus2 = nullptr, *pnlStatus3 = nullptr;

  TCategoryTreeModel *CategoryModel() const { return m_treeModel; }
  TProductGridModel *ProductModel() const { return m_productModel; }

  // The settings key of the product grid's column layout.
  static QString GridLayoutKey();

protected:
  bool event(QEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBar();
  void CreateCentre();
  void CreateStatusBar();
  void RetranslateUi();
  void RebuildLanguageMenu();
  void RebuildReopenMenu();
  void UpdateCaption();
  void DisableCatalogueCommands();
  void UpdateWindowCommands();
  void CatalogueWasClosed();
  void TreeCurrentChanged(const QModelIndex &current);
  void TableCategoryChanged();
  void GridCurrentChanged(const QModelIndex &current);
  void FollowProductRow();
  void ReleaseCategoryLocks();
  bool PostEditedProduct();
  void CommitGridEditor();
  void RenumberFromTree();
  void SaveGridLayout() const;
  void RestoreGridLayout();
  int CurrentCategoryType() const;
  void RememberTreeState();
  void RestoreTreeState();
  bool RunTableCommand(const std::function<void()> &command);

  std::unique_ptr<TdmTables> m_tables;
  std::unique_ptr<TCatalogueSession> m_session;
  TCategoryTreeModel *m_treeModel = nullptr;
  TProductGridModel *m_productModel = nullptr;
  QActionGroup *m_languageGroup = nullptr;
  QLabel *m_lblCategories = nullptr, *m_lblProducts = nullptr, *m_lblProductCountCaption = nullptr;
  int m_languageTag = 0;
  qint64 m_draggedProduct = 0;
  bool m_syncing = false;
  QList<int> m_expanded;
  int m_treeSelection = -1;
};
