/*
 * Builds the catalogue main window in code and mediates between the catalogue session, the tables
 * module and two views: a category tree over TCategoryTreeModel and a product grid over
 * TProductGridModel. Commands are QActions whose enabled state is worked out again by
 * EnableCatalogueCommands, DisableCatalogueCommands and RefreshProductControls after each change.
 * The tree and the grid are kept on the same rows as the category and product tables in both
 * directions, with m_syncing blocking the echo that each programmatic move would cause. Opening,
 * creating and closing go through the session and end with a tree rebuild and a command refresh.
 */
#include "TfrmMain.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TBrandPictures.h"
#include "TCatalogueIcons.h"
#include "TCatalogueWindows.h"
#include "TCategoryTreeModel.h"
#include "TCategoryTreeView.h"
#include "THelpFile.h"
#include "SystemLocale.h"
#include "TLanguages.h"
#include "TMessageDlg.h"
#include "TOpenInBrowser.h"
#include "TProductGridModel.h"
#include "TTallyshop_2.h"
#include "TTaxDelegate.h"
#include "TTranslationLoader.h"
#include "TfrmAbout.h"
#include "TfrmCategory.h"
#include "TfrmColumnChooser.h"
#include "TfrmNewCatalogue.h"
#include "TfrmWelcome.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using kelvo::DataSetState;

namespace {

// Keys under the current user: the first holds the filter state, the second the program folder and
// the home page address, the third the folder the customer manager program last recorded.
const QString kTallyBriskKey = QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\");
const QString kSettingsKey = QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Settings");
const QString kCustomerMgtKey = QStringLiteral("\\Software\\Kelvo\\CustomerMgt\\settings");

// Makes a push button follow an action. A click triggers the action, and every change of the
// action copies its enabled state and hints to the button. The button's text is not copied here;
// RetranslateUi sets it.
void BindButton(QAbstractButton *button, QAction *action) {
  QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
  QObject::connect(action, &QAction::changed, button, [button, action] {
    button->setEnabled(action->isEnabled());
    button->setStatusTip(action->statusTip());
    button->setToolTip(action->toolTip());
  });
  // The current state is copied once here, since changed only fires on later changes.
  button->setEnabled(action->isEnabled());
}

// Edit and Insert both mean the record buffer holds values that have not been posted.
bool IsEditing(const kelvo::Table &t) {
  return t.State() == DataSetState::Edit || t.State() == DataSetState::Insert;
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent) {
  setObjectName("frmMain");
  // The window is the only owner of the tables module and the session (no Qt parent).
  m_tables = std::make_unique<TdmTables>();
  // The session gets the tables module and this window by reference, so it is made after the
  // tables module.
  m_session = std::make_unique<TCatalogueSession>(*m_tables, *this);
  // The tables module is given this window as its view of the category tree; the destructor clears
  // this link first.
  m_tables->SetCategoryTree(this);
  connect(m_tables.get(), &TdmTables::CurrentProductChanged, this, &TfrmMain::RefreshProductControls);

  // The order matters: the menus, tool bar and centre place the actions made first, and the centre
  // creates the models and widgets that the later steps use.
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateCentre();
  CreateStatusBar();

  connect(m_session.get(), &TCatalogueSession::ModifiedChanged, this, [this] { UpdateCaption(); });
  connect(m_session.get(), &TCatalogueSession::CatalogueClosed, this, [this] { CatalogueWasClosed(); });

  // ApplyLanguage retranslates only when the code differs from the one already applied, so the
  // explicit RetranslateUi call makes sure all texts are set either way.
  ApplyLanguage(kelvo::SystemDefaultLcid());
  RetranslateUi();
  // The recent-file list is loaded before the Reopen menu is built from it.
  m_session->History().Load();
  RebuildReopenMenu();
  // The program's bin folder is written under AppDir on every start.
  WriteRegistryValue(TRegistryRoot::CurrentUser, kSettingsKey, "AppDir", TRegistryValueType::Text,
                     kelvo::ProgramBinFolder());
  // The filter defaults to on when nothing is stored. setChecked does not emit clicked, so the
  // state is copied to the tables module by hand on the next line.
  chkFilter->setChecked(
      ReadRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskKey, "Filter", TRegistryValueType::Boolean, true)
          .toBool());
  m_tables->FilterOn = chkFilter->isChecked();
  // Restores the column order, widths and hidden columns saved at the last close.
  RestoreGridLayout();
  // No catalogue is open yet, so the catalogue commands start disabled.
  DisableCatalogueCommands();
  UpdateCaption();
  resize(1024, 700);
}

TfrmMain::~TfrmMain() {
  // The tree link is cleared first, then every connection from the tables module to this window,
  // so no signal reaches a window being taken apart.
  m_tables->SetCategoryTree(nullptr);
  disconnect(m_tables.get(), nullptr, this, nullptr);
  // The views let go of the tables before the tables module goes.
  grdProducts->setModel(nullptr);
  DBCatalogue->setModel(nullptr);
  // Detaching both models from their tables drops the grid model's source and the tree model's
  // table before the tables module is destroyed.
  m_productModel->SetTable(nullptr);
  m_treeModel->SetTable(nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Building the window

void TfrmMain::CreateActions() {
  // Each action is parented to the window and named, so it can be found by object name; a shortcut
  // is set only when one is given.
  auto make = [this](const char *name, QKeySequence key = {}) {
    auto *a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
  };
  actNewCatalogue = make("actNewCatalogue", QKeySequence(Qt::CTRL | Qt::Key_N));
  actNewCatalogue->setIcon(TCatalogueIcons::ToolPicture(TCatalogueIcons::New));
  actOpenCatalogue = make("actOpenCatalogue", QKeySequence(Qt::CTRL | Qt::Key_O));
  actOpenCatalogue->setIcon(TCatalogueIcons::ToolPicture(TCatalogueIcons::Open));
  actCloseCatalogue = make("actCloseCatalogue");
  actSaveAll = make("actSaveAll", QKeySequence(Qt::CTRL | Qt::Key_S));
  actSaveAll->setIcon(TCatalogueIcons::ToolPicture(TCatalogueIcons::SaveAll));
  actImportProducts = make("actImportProducts");
  actImportCategories = make("actImportCategories");
  // Import Categories is hidden from the menu, but its enabled state is still kept with the other
  // commands.
  actImportCategories->setVisible(false);
  actExit = make("actExit");
  actAdministration = make("actAdministration");
  actAdministration->setIcon(TCatalogueIcons::ToolPicture(TCatalogueIcons::Administration));
  actBuildWebSite = make("actBuildWebSite");
  actBuildWebSite->setIcon(TCatalogueIcons::ToolPicture(TCatalogueIcons::BuildWebSite));
  actCustomerManager = make("actCustomerManager");
  actCustomerManager->setIcon(TCatalogueIcons::ToolPicture(TCatalogueIcons::CustomerManagement));
  actContents = make("actContents", QKeySequence(Qt::Key_F1));
  actHomePage = make("actHomePage");
  actAbout = make("actAbout");
  actAddCategory = make("actAddCategory");
  actModifyCategory = make("actModifyCategory");
  actDeleteCategory = make("actDeleteCategory", QKeySequence(Qt::Key_Delete));
  actFullExpand = make("actFullExpand");
  actFullCollapse = make("actFullCollapse");
  actAddProduct = make("actAddProduct");
  actModifyProduct = make("actModifyProduct");
  actDeleteProduct = make("actDeleteProduct");
  actSaveProduct = make("actSaveProduct");
  actCancelProduct = make("actCancelProduct");
  actCustomColumns = make("actCustomColumns");
  actFirst = make("actFirst");
  actPrior = make("actPrior");
  actNext = make("actNext");
  actLast = make("actLast");
  // The Delete key works anywhere in the window except inside an edit box.
  addAction(actDeleteCategory);

  connect(actNewCatalogue, &QAction::triggered, this, &TfrmMain::NewCatalogue);
  connect(actOpenCatalogue, &QAction::triggered, this, &TfrmMain::OpenCatalogue);
  connect(actCloseCatalogue, &QAction::triggered, this, [this] { CloseCatalogue(); });
  connect(actSaveAll, &QAction::triggered, this, &TfrmMain::SaveCatalogue);
  connect(actImportProducts, &QAction::triggered, this, &TfrmMain::OpenImportProducts);
  connect(actImportCategories, &QAction::triggered, this, &TfrmMain::OpenImportCategories);
  connect(actExit, &QAction::triggered, this, &TfrmMain::ExitProgram);
  connect(actAdministration, &QAction::triggered, this, &TfrmMain::OpenAdministration);
  connect(actBuildWebSite, &QAction::triggered, this, &TfrmMain::OpenBuildWebSite);
  connect(actCustomerManager, &QAction::triggered, this, &TfrmMain::StartCustomerManagement);
  connect(actContents, &QAction::triggered, this, &TfrmMain::ShowHelpContents);
  connect(actHomePage, &QAction::triggered, this, &TfrmMain::OpenHomePage);
  connect(actAbout, &QAction::triggered, this, &TfrmMain::ShowAbout);
  connect(actAddCategory, &QAction::triggered, this, &TfrmMain::CreateCategory);
  connect(actModifyCategory, &QAction::triggered, this, &TfrmMain::EditCurrentCategory);
  connect(actDeleteCategory, &QAction::triggered, this, &TfrmMain::DeleteCurrentCategory);
  connect(actFullExpand, &QAction::triggered, this, &TfrmMain::ExpandAllCategories);
  connect(actFullCollapse, &QAction::triggered, this, &TfrmMain::CollapseAllCategories);
  // Add and Modify share OpenProductEditor; the flag chooses between Edit and Append.
  connect(actAddProduct, &QAction::triggered, this, [this] { OpenProductEditor(false); });
  connect(actModifyProduct, &QAction::triggered, this, [this] { OpenProductEditor(true); });
  connect(actDeleteProduct, &QAction::triggered, this, &TfrmMain::DeleteProduct);
  connect(actSaveProduct, &QAction::triggered, this, &TfrmMain::SaveProduct);
  connect(actCancelProduct, &QAction::triggered, this, &TfrmMain::CancelProductEdit);
  connect(actCustomColumns, &QAction::triggered, this, &TfrmMain::ChooseCustomColumns);
  // Makes a navigation slot out of a Table member function. Each slot brings the table back to
  // browse mode with CheckBrowseMode, moves, reports table errors through RunTableCommand, and
  // refreshes the buttons even when the move failed.
  auto move = [this](void (kelvo::Table::*step)()) {
    return [this, step] {
      kelvo::Table &p = *m_tables->tblProducts;
      // With the product table closed the button does nothing.
      if (!p.Active()) return;
      RunTableCommand([&] {
        p.CheckBrowseMode();
        (p.*step)();
      });
      RefreshProductControls();
    };
  };
  connect(actFirst, &QAction::triggered, this, move(&kelvo::Table::First));
  connect(actPrior, &QAction::triggered, this, move(&kelvo::Table::Prior));
  connect(actNext, &QAction::triggered, this, move(&kelvo::Table::Next));
  connect(actLast, &QAction::triggered, this, move(&kelvo::Table::Last));
}

void TfrmMain::CreateMenus() {
  // Menu titles are left empty here and set in RetranslateUi.
  mnuFile = menuBar()->addMenu(QString());
  mnuFile->setObjectName("mnuFile");
  mnuFile->addAction(actNewCatalogue);
  mnuFile->addAction(actOpenCatalogue);
  // The Reopen submenu is filled from the history by RebuildReopenMenu.
  mnuReopen = mnuFile->addMenu(QString());
  mnuReopen->setObjectName("mnuReopen");
  mnuFile->addAction(actCloseCatalogue);
  mnuFile->addAction(actSaveAll);
  mnuFile->addSeparator();
  mnuFile->addAction(actImportProducts);
  mnuFile->addAction(actImportCategories);
  mnuFile->addSeparator();
  mnuFile->addAction(actExit);

  mnuTools = menuBar()->addMenu(QString());
  mnuTools->setObjectName("mnuTools");
  mnuTools->addAction(actAdministration);
  mnuTools->addAction(actBuildWebSite);
  mnuTools->addAction(actCustomerManager);

  mnuLanguage = menuBar()->addMenu(QString());
  mnuLanguage->setObjectName("mnuLanguage");
  // Language entries are added by RebuildLanguageMenu; the exclusive group keeps only one of them
  // checked.
  m_languageGroup = new QActionGroup(this);
  m_languageGroup->setExclusive(true);
  // The Language menu is shown only when the market offers more than one language.
  mnuLanguage->menuAction()->setVisible(kelvo::OfferedLanguages().size() > 1);

  mnuHelp = menuBar()->addMenu(QString());
  mnuHelp->setObjectName("mnuHelp");
  mnuHelp->addAction(actContents);
  mnuHelp->addAction(actHomePage);
  mnuHelp->addSeparator();
  mnuHelp->addAction(actAbout);

  // The tree's context menu is shown by the customContextMenuRequested handler in CreateCentre; it
  // shares the category actions, so its entries are enabled and disabled along with them.
  mnuTree = new QMenu(this);
  mnuTree->setObjectName("mnuTree");
  mnuTree->addAction(actAddCategory);
  mnuTree->addAction(actModifyCategory);
  mnuTree->addAction(actDeleteCategory);
  mnuTree->addSeparator();
  mnuTree->addAction(actFullExpand);
  mnuTree->addAction(actFullCollapse);

  // The grid's context menu shares the product actions in the same way.
  mnuGrid = new QMenu(this);
  mnuGrid->setObjectName("mnuGrid");
  mnuGrid->addAction(actAddProduct);
  mnuGrid->addAction(actModifyProduct);
  mnuGrid->addAction(actDeleteProduct);
  mnuGrid->addAction(actSaveProduct);
  mnuGrid->addAction(actCancelProduct);
  mnuGrid->addSeparator();
  mnuGrid->addAction(actCustomColumns);
}

void TfrmMain::CreateToolBar() {
  tbMain = addToolBar(QString());
  tbMain->setObjectName("tbMain");
  tbMain->setMovable(false);
  // Text under the icon uses the short icon texts that RetranslateUi sets.
  tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbMain->setIconSize(QSize(24, 24));
  tbMain->addAction(actNewCatalogue);
  tbMain->addAction(actOpenCatalogue);
  tbMain->addAction(actSaveAll);
  // An expanding spacer pushes the last three actions to the right end of the tool bar.
  auto *spacer = new QWidget(tbMain);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  tbMain->addWidget(spacer);
  tbMain->addAction(actCustomerManager);
  tbMain->addAction(actAdministration);
  tbMain->addAction(actBuildWebSite);
}

void TfrmMain::CreateCentre() {
  auto *splitter = new QSplitter(Qt::Horizontal, this);
  splitter->setObjectName("splMain");

  // Left pane: the categories.
  auto *left = new QWidget(splitter);
  auto *leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(6, 6, 6, 6);
  auto *heading = new QHBoxLayout;
  m_lblCategories = new QLabel(left);
  m_lblCategories->setStyleSheet("font-weight: bold;");
  chkFilter = new QCheckBox(left);
  chkFilter->setObjectName("chkFilter");
  heading->addWidget(m_lblCategories);
  heading->addStretch();
  heading->addWidget(chkFilter);
  leftLayout->addLayout(heading);
  // The tree model is bound to the category table here and follows it from now on; the destructor
  // detaches it before the tables module goes.
  m_treeModel = new TCategoryTreeModel(this);
  m_treeModel->SetTable(m_tables->tblCategories);
  DBCatalogue = new TCategoryTreeView(left);
  DBCatalogue->setObjectName("DBCatalogue");
  DBCatalogue->setModel(m_treeModel);
  // With the custom policy the view emits customContextMenuRequested, which pops up mnuTree (see
  // below).
  DBCatalogue->setContextMenuPolicy(Qt::CustomContextMenu);
  leftLayout->addWidget(DBCatalogue, 1);
  auto *catButtons = new QHBoxLayout;
  btnAddCategory = new QPushButton(left);
  btnAddCategory->setObjectName("btnAddCategory");
  btnModifyCategory = new QPushButton(left);
  btnModifyCategory->setObjectName("btnModifyCategory");
  btnDeleteCategory = new QPushButton(left);
  btnDeleteCategory->setObjectName("btnDeleteCategory");
  catButtons->addWidget(btnAddCategory);
  catButtons->addWidget(btnModifyCategory);
  catButtons->addWidget(btnDeleteCategory);
  leftLayout->addLayout(catButtons);
  // The category buttons mirror the category actions' enabled state and hints.
  BindButton(btnAddCategory, actAddCategory);
  BindButton(btnModifyCategory, actModifyCategory);
  BindButton(btnDeleteCategory, actDeleteCategory);

  // Right pane: title picture and the products.
  auto *right = new QWidget(splitter);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(6, 6, 6, 6);
  imgTitle = new QLabel(right);
  imgTitle->setObjectName("imgTitle");
  // The banner is wide, and its label ignores its horizontal size hint, so the picture does not
  // force the window wider; the label shows what fits.
  imgTitle->setPixmap(TBrandPictures::Banner(1600));
  imgTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  rightLayout->addWidget(imgTitle);
  pnlProducts = new QWidget(right);
  pnlProducts->setObjectName("pnlProducts");
  auto *productLayout = new QVBoxLayout(pnlProducts);
  productLayout->setContentsMargins(0, 0, 0, 0);
  auto *productHeading = new QHBoxLayout;
  m_lblProducts = new QLabel(pnlProducts);
  m_lblProducts->setStyleSheet("font-weight: bold;");
  m_lblProductCountCaption = new QLabel(pnlProducts);
  lblProductCount = new QLabel(pnlProducts);
  lblProductCount->setObjectName("lblProductCount");
  productHeading->addWidget(m_lblProducts);
  productHeading->addStretch();
  productHeading->addWidget(m_lblProductCountCaption);
  productHeading->addWidget(lblProductCount);
  productLayout->addLayout(productHeading);

  m_productModel = new TProductGridModel(this);
  m_productModel->SetTable(m_tables->tblProducts);
  grdProducts = new QTableView(pnlProducts);
  grdProducts->setObjectName("grdProducts");
  grdProducts->setModel(m_productModel);
  grdProducts->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdProducts->setSelectionMode(QAbstractItemView::SingleSelection);
  // Editing starts with F2, a click on an already selected cell, or typing; a double-click opens
  // the product editor instead (see below).
  grdProducts->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked |
                               QAbstractItemView::AnyKeyPressed);
  grdProducts->setDragEnabled(true);
  // Drag only: products are dropped on the tree, not on the grid.
  grdProducts->setDragDropMode(QAbstractItemView::DragOnly);
  grdProducts->setDefaultDropAction(Qt::CopyAction);
  grdProducts->setContextMenuPolicy(Qt::CustomContextMenu);
  // Movable sections let the user reorder columns; SaveGridLayout stores that order.
  grdProducts->horizontalHeader()->setSectionsMovable(true);
  grdProducts->horizontalHeader()->setStretchLastSection(true);
  grdProducts->verticalHeader()->setDefaultSectionSize(22);
  grdProducts->verticalHeader()->setFixedWidth(18);
  grdProducts->setAlternatingRowColors(true);
  // The tax delegate reads the tax table each time an editor opens, so tax changes show without a
  // refresh.
  grdProducts->setItemDelegateForColumn(TProductGridModel::colTax, new TTaxDelegate(m_tables->tblTaxes, this));
  // One width per column in Column order; the array has ColumnCount entries.
  const int widths[] = {76, 110, 260, 100, 70, 90, 90, 90, 110};
  for (int c = 0; c < TProductGridModel::ColumnCount; ++c) grdProducts->setColumnWidth(c, widths[c]);
  productLayout->addWidget(grdProducts, 1);

  auto *navigation = new QHBoxLayout;
  // A tool button either takes an action, whose icon is set from the style, or just an icon when
  // there is no action; Up and Down have none and are wired to their slots directly.
  auto tool = [this](const char *name, QAction *action, QStyle::StandardPixmap pixmap) {
    auto *b = new QToolButton(pnlProducts);
    b->setObjectName(QString::fromLatin1(name));
    if (action) {
      action->setIcon(style()->standardIcon(pixmap));
      b->setDefaultAction(action);
    } else {
      b->setIcon(style()->standardIcon(pixmap));
    }
    return b;
  };
  btnFirst = tool("btnFirst", actFirst, QStyle::SP_MediaSkipBackward);
  btnPrior = tool("btnPrior", actPrior, QStyle::SP_MediaSeekBackward);
  btnNext = tool("btnNext", actNext, QStyle::SP_MediaSeekForward);
  btnLast = tool("btnLast", actLast, QStyle::SP_MediaSkipForward);
  btnUp = tool("btnUp", nullptr, QStyle::SP_ArrowUp);
  btnDown = tool("btnDown", nullptr, QStyle::SP_ArrowDown);
  connect(btnUp, &QToolButton::clicked, this, &TfrmMain::MoveProductUp);
  connect(btnDown, &QToolButton::clicked, this, &TfrmMain::MoveProductDown);
  for (QToolButton *b : {btnFirst, btnPrior, btnNext, btnLast}) navigation->addWidget(b);
  navigation->addSpacing(12);
  navigation->addWidget(btnUp);
  navigation->addWidget(btnDown);
  navigation->addStretch();
  auto push = [this](const char *name, QAction *action) {
    auto *b = new QPushButton(pnlProducts);
    b->setObjectName(QString::fromLatin1(name));
    BindButton(b, action);
    return b;
  };
  btnAdd = push("btnAdd", actAddProduct);
  btnDelete = push("btnDelete", actDeleteProduct);
  btnSave = push("btnSave", actSaveProduct);
  btnCancel = push("btnCancel", actCancelProduct);
  btnModify = push("btnModify", actModifyProduct);
  for (QPushButton *b : {btnAdd, btnDelete, btnSave, btnCancel, btnModify}) navigation->addWidget(b);
  productLayout->addLayout(navigation);
  rightLayout->addWidget(pnlProducts, 1);
  // With the product panel hidden, this spacer takes the free height, so the banner stays at the
  // top.
  rightLayout->addStretch(0);
  // Stays hidden until RefreshProductControls finds an open catalogue with a suitable category.
  pnlProducts->hide();

  splitter->addWidget(left);
  splitter->addWidget(right);
  // Only the right pane grows when the window is resized.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({300, 720});
  setCentralWidget(splitter);

  // clicked rather than toggled, so setChecked from code does not run the slot; code that sets the
  // box, as OpenCatalogue does, calls ToggleProductFilter itself.
  connect(chkFilter, &QCheckBox::clicked, this, &TfrmMain::ToggleProductFilter);
  connect(DBCatalogue->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex &current) { TreeCurrentChanged(current); });
  connect(DBCatalogue, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { mnuTree->popup(DBCatalogue->viewport()->mapToGlobal(pos)); });
  // Drops outside any node are ignored; otherwise the node's category id goes to
  // DropProductOnCategory.
  connect(DBCatalogue, &TCategoryTreeView::ProductDropped, this, [this](const QModelIndex &index, qint64 rowId) {
    if (index.isValid()) DropProductOnCategory(m_treeModel->CategoryIdOf(index), rowId);
  });
  // Around each reset of the tree model, the expanded branches are saved while the old nodes still
  // exist and reapplied to the new nodes.
  connect(m_treeModel, &QAbstractItemModel::modelAboutToBeReset, this, &TfrmMain::RememberTreeState);
  connect(m_treeModel, &QAbstractItemModel::modelReset, this, &TfrmMain::RestoreTreeState);
  // When the category table moves by itself, TableCategoryChanged moves the tree selection after
  // it.
  connect(m_tables->tblCategories, &kelvo::Table::CurrentChanged, this, &TfrmMain::TableCategoryChanged);

  // currentRowChanged rather than currentChanged, so moving across columns within a row does not
  // move the table.
  connect(grdProducts->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex &current) { GridCurrentChanged(current); });
  connect(grdProducts, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
    // A double-click opens the product; the check box of "Show" is toggled in place.
    if (index.column() != TProductGridModel::colShow) OpenProductEditor(true);
  });
  connect(grdProducts, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { mnuGrid->popup(grdProducts->viewport()->mapToGlobal(pos)); });
  connect(m_productModel, &TProductGridModel::EditFailed, this,
          [this](const QString &message) { TMessageDlg::Error(message, this); });
  // After a grid reset, for example the extra row appearing, the current cell is placed again on
  // the table's row.
  connect(m_productModel, &QAbstractItemModel::modelReset, this, [this] { FollowProductRow(); });
  // A product row change moves the grid and updates the buttons and the count.
  connect(m_tables->tblProducts, &kelvo::Table::CurrentChanged, this, [this] {
    FollowProductRow();
    RefreshProductControls();
  });
  connect(m_tables->tblProducts, &kelvo::Table::ViewReset, this, [this] { RefreshProductControls(); });
  connect(m_tables->tblProducts, &kelvo::Table::RowInserted, this, [this] { RefreshProductControls(); });
  connect(m_tables->tblProducts, &kelvo::Table::RowRemoved, this, [this] { RefreshProductControls(); });
}

// Three panels: the catalogue name, the hint of the control under the mouse (which stretches), and
// the interface language on the right.
void TfrmMain::CreateStatusBar() {
  pnlStatus1 = new QLabel(this);
  pnlStatus1->setObjectName("pnlStatus1");
  pnlStatus1->setMinimumWidth(160);
  pnlStatus2 = new QLabel(this);
  pnlStatus2->setObjectName("pnlStatus2");
  pnlStatus3 = new QLabel(this);
  pnlStatus3->setObjectName("pnlStatus3");
  pnlStatus3->setMinimumWidth(120);
  statusBar()->addWidget(pnlStatus1);
  statusBar()->addWidget(pnlStatus2, 1);
  statusBar()->addPermanentWidget(pnlStatus3);
}

void TfrmMain::RetranslateUi() {
  UpdateCaption();
  mnuFile->setTitle(tr("&File"));
  mnuReopen->setTitle(tr("&Reopen Catalogue"));
  mnuTools->setTitle(tr("&Tools"));
  mnuLanguage->setTitle(tr("&Language"));
  mnuHelp->setTitle(tr("Help"));
  tbMain->setWindowTitle(tr("Tool Bar"));

  // Each action gets its menu text, a long hint for the status bar, and a tool tip made from the
  // text.
  struct Text {
    QAction *action;
    QString caption, hint;
  };
  const Text texts[] = {
      {actNewCatalogue, tr("&New Catalogue"), tr("Create a new catalogue")},
      {actOpenCatalogue, tr("&Open Catalogue"), tr("Open an existing catalogue")},
      {actCloseCatalogue, tr("&Close Catalogue"), tr("Close the current catalogue")},
      {actSaveAll, tr("Save All"), tr("Save the store settings of the catalogue")},
      {actImportProducts, tr("&Import Products"), tr("Import products from another database or a text file")},
      {actImportCategories, tr("Import Categories"), tr("Import categories from another database or a text file")},
      {actExit, tr("&Exit"), tr("Close the catalogue and end the program")},
      {actAdministration, tr("&Administration"), tr("Set up your store: company, theme, tax, freight and payment")},
      {actBuildWebSite, tr("&Build Web Site"), tr("Generate your web site and publish it")},
      {actCustomerManager, tr("&Customer Management"), tr("Download orders and look after your customers")},
      {actContents, tr("Contents"), tr("Show the help contents")},
      {actHomePage, tr("Home Page"), tr("Visit the Kelvo home page")},
      {actAbout, tr("&About"), tr("Version and support information")},
      {actAddCategory, tr("&Add Category"), tr("Add a category to the catalogue")},
      {actModifyCategory, tr("&Modify Category"), tr("Change the selected category")},
      {actDeleteCategory, tr("&Delete Category"), tr("Delete the selected category and its products")},
      {actFullExpand, tr("&Full Expand"), tr("Open every branch of the category tree")},
      {actFullCollapse, tr("F&ull Collapse"), tr("Close every branch of the category tree")},
      {actAddProduct, tr("Add"), tr("Add a product to the selected category")},
      {actModifyProduct, tr("Modify"), tr("Change the selected product")},
      {actDeleteProduct, tr("Delete"), tr("Remove the selected product")},
      {actSaveProduct, tr("Save"), tr("Store the changes of the product")},
      {actCancelProduct, tr("Cancel"), tr("Throw away the changes of the product")},
      {actCustomColumns, tr("Custom Columns"), tr("Choose the columns of the product list")},
      {actFirst, tr("First"), tr("Go to the first product")},
      {actPrior, tr("Prior"), tr("Go to the previous product")},
      {actNext, tr("Next"), tr("Go to the next product")},
      {actLast, tr("Last"), tr("Go to the last product")},
  };
  for (const Text &t : texts) {
    t.action->setText(t.caption);
    t.action->setStatusTip(t.hint);
    QString tip = t.caption;
    // The tool tip drops the & marks, so "&New Catalogue" shows as "New Catalogue".
    tip.remove('&');
    t.action->setToolTip(tip);
  }
  // Tool-bar captions without accelerators.
  actNewCatalogue->setIconText(tr("New"));
  actOpenCatalogue->setIconText(tr("Open"));
  actSaveAll->setIconText(tr("Save All"));
  actCustomerManager->setIconText(tr("Customer Management"));
  actAdministration->setIconText(tr("Administration"));
  actBuildWebSite->setIconText(tr("Build Web Site"));

  m_lblCategories->setText(tr("CATEGORIES"));
  chkFilter->setText(tr("Filter On"));
  chkFilter->setStatusTip(tr("Allows you view all your products at once"));
  chkFilter->setToolTip(tr("Allows you view all your products at once"));
  DBCatalogue->setStatusTip(tr("The categories of your catalogue; drop a product on a category to move it there"));
  m_lblProducts->setText(tr("PRODUCTS"));
  m_lblProductCountCaption->setText(tr("Product Count"));
  grdProducts->setStatusTip(tr("The products of the selected category; drag a product onto another category"));
  btnUp->setToolTip(tr("Move Up"));
  btnUp->setStatusTip(tr("Move the product one place up"));
  btnDown->setToolTip(tr("Move Down"));
  btnDown->setStatusTip(tr("Move the product one place down"));
  // Buttons take the action's translated text here, because BindButton copies only state and
  // hints.
  for (auto [button, action] : {std::pair{btnAddCategory, actAddCategory}, {btnModifyCategory, actModifyCategory},
                                {btnDeleteCategory, actDeleteCategory}, {btnAdd, actAddProduct},
                                {btnDelete, actDeleteProduct}, {btnSave, actSaveProduct},
                                {btnCancel, actCancelProduct}, {btnModify, actModifyProduct}}) {
    button->setText(action->text());
    button->setStatusTip(action->statusTip());
  }
  m_productModel->Retranslate();
  // Both menus are rebuilt, because their entries and the (none) entry carry translated or
  // language-dependent text.
  RebuildLanguageMenu();
  RebuildReopenMenu();
  // While no language has been applied (tag 0), the lookup uses the fixed default code given here.
  pnlStatus3->setText(kelvo::LanguageDisplayName(kelvo::LanguageByLcid(m_languageTag ? m_languageTag : 1033)));
  UpdateCaption();
}

void TfrmMain::RebuildLanguageMenu() {
  mnuLanguage->clear();
  for (QAction *a : m_languageGroup->actions()) m_languageGroup->removeAction(a);
  for (const TLCIDKelvoInfo &info : kelvo::OfferedLanguages()) {
    QAction *a = mnuLanguage->addAction(kelvo::LanguageDisplayName(info));
    a->setObjectName(QStringLiteral("mnuLanguage%1").arg(info.lcid));
    a->setData(info.lcid);
    a->setCheckable(true);
    // Checks the entry of the applied language; when another entry is triggered, the exclusive
    // group unchecks the rest.
    a->setChecked(info.lcid == m_languageTag);
    m_languageGroup->addAction(a);
    // The code is copied into the lambda, so each entry switches to its own language.
    const int lcid = info.lcid;
    connect(a, &QAction::triggered, this, [this, lcid] { SwitchLanguage(lcid); });
  }
}

void TfrmMain::RebuildReopenMenu() {
  mnuReopen->clear();
  const QStringList files = m_session->History().Files();
  if (files.isEmpty()) {
    // An empty history gives one disabled (none) entry, so the submenu does not open empty.
    QAction *none = mnuReopen->addAction(tr("(none)"));
    none->setEnabled(false);
    return;
  }
  for (const QString &file : files) {
    // The text uses native separators, while the action data and the lambda keep the stored path
    // for opening.
    QAction *a = mnuReopen->addAction(QDir::toNativeSeparators(file));
    a->setData(file);
    a->setStatusTip(file);
    connect(a, &QAction::triggered, this, [this, file] { OpenRecentCatalogue(file); });
  }
}

void TfrmMain::UpdateCaption() {
  // The window title comes from the session, which also knows the modified state.
  setWindowTitle(m_session->Caption());
  // Save All is enabled only for an open catalogue with unsaved changes.
  actSaveAll->setEnabled(m_session->IsOpen() && m_session->Modified());
  pnlStatus1->setText(m_session->IsOpen() ? m_session->CatalogueName() : QString());
}

// ---------------------------------------------------------------------------------------------------------
// Start-up

void TfrmMain::Start(const QStringList &args) {
  QString file;
  // The program's own path is resolved so that an argument naming the executable itself can be
  // skipped.
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
  // Takes the first argument that is neither an option nor the program itself. For example,
  // ["prog", "-x", "shop.tally"] gives "shop.tally".
  for (const QString &arg : args) {
    if (arg.startsWith('-')) continue;
    const QFileInfo info(arg);
    // canonicalFilePath is empty for a file that does not exist, so a missing file never matches
    // the program and is kept.
    if (!self.isEmpty() && info.canonicalFilePath() == self) continue;
    file = arg;
    break;
  }
  show();
  if (!file.isEmpty()) {
    // A file on the command line skips the welcome dialog altogether.
    OpenCatalogueFromFile(QFileInfo(file).absoluteFilePath());
    return;
  }
  // The welcome dialog is told whether there is a last catalogue to offer.
  TfrmWelcome welcome(!m_session->History().IsEmpty(), this);
  welcome.exec();
  switch (welcome.SelectedChoice()) {
  case TfrmWelcome::OpenExisting: OpenCatalogue(); break;
  case TfrmWelcome::OpenLast:
    // OpenLast with an empty history only warns.
    if (m_session->History().IsEmpty()) TMessageDlg::Warning(tr("There is no last catalogue"), this);
    else OpenRecentCatalogue(m_session->History().Newest());
    break;
  case TfrmWelcome::CreateNew: NewCatalogue(); break;
  case TfrmWelcome::NoChoice: break;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Questions and messages

TSaveAnswer TfrmMain::AskSaveChanges(const QString &catalogueName) {
  // Any answer other than Yes or No, closing the box included, counts as Cancel.
  switch (TMessageDlg::AskYesNoCancel(tr("Save changes to catalogue '%1?'").arg(catalogueName), this)) {
  case QMessageBox::Yes: return TSaveAnswer::Yes;
  case QMessageBox::No: return TSaveAnswer::No;
  default: return TSaveAnswer::Cancel;
  }
}

void TfrmMain::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  // A message raised while a dialog works on the tables belongs to that dialog.
  QWidget *parent = QApplication::activeModalWidget();
  TMessageDlg::Show(kind, text, parent ? parent : this);
}

// Uses the same parent rule as ShowMessage. Yes and No take their labels from the message dialog's
// translation context, and Yes to All from this window's.
TDeleteAnswer TfrmMain::AskDeleteImage(const QString &fileName) {
  QWidget *parent = QApplication::activeModalWidget();
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TMessageDlg", "Confirm"),
                  tr("Are you sure you want to delete this image%1?").arg(" \"" + fileName + "\""),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll, parent ? parent : this);
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("TMessageDlg", "&Yes"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("TMessageDlg", "&No"));
  box.button(QMessageBox::YesToAll)->setText(tr("Yes to &All"));
  switch (box.exec()) {
  case QMessageBox::Yes: return TDeleteAnswer::Yes;
  case QMessageBox::YesToAll: return TDeleteAnswer::YesToAll;
  // No and closing the box both count as No.
  default: return TDeleteAnswer::No;
  }
}

// Runs a table operation and reports whether it finished. A TableError is shown over the active
// modal dialog or this window, and an Abort ends it silently; both return false. Other exceptions
// are not caught.
bool TfrmMain::RunTableCommand(const std::function<void()> &command) {
  try {
    command();
    return true;
  } catch (const kelvo::TableError &e) {
    QWidget *parent = QApplication::activeModalWidget();
    TMessageDlg::ShowTableError(e, parent ? parent : this);
  } catch (const kelvo::Abort &) {
  }
  return false;
}

// ---------------------------------------------------------------------------------------------------------
// The tree as the rules and the category dialog see it

int TfrmMain::Count() const { return m_treeModel->NodeCount(); }

int TfrmMain::SelectedAbsoluteIndex() const {
  // A category being added is the last child of its parent (or the last top-level node): the place its node
  // takes in the tree.
  const kelvo::Table &cat = *m_tables->tblCategories;
  if (cat.Active() && cat.State() == DataSetState::Insert) {
    // The record being inserted finds its parent by ParentID; when no node has that id, the new
    // node goes after all nodes, at NodeCount().
    QModelIndex last = m_treeModel->IndexOfCategory(cat.Value("ParentID").toInt());
    if (!last.isValid()) return m_treeModel->NodeCount();
    while (m_treeModel->rowCount(last) > 0) last = m_treeModel->index(m_treeModel->rowCount(last) - 1, 0, last);
    // The loop went down to the last node of the parent's subtree, and the new node comes right
    // after it in pre-order. For example, a parent at 2 with children at 3 and 4, where 4 has no
    // children, gives 5.
    return m_treeModel->PreOrderIndexOf(last) + 1;
  }
  const int id = SelectedCategoryID();
  // -1 when no category is selected.
  return id < 0 ? -1 : m_treeModel->PreOrderIndexOf(m_treeModel->IndexOfCategory(id));
}

QList<int> TfrmMain::PreOrderCategoryIDs() const { return m_treeModel->PreOrderCategoryIDs(); }

int TfrmMain::SelectedCategoryID() const {
  // m_treeSelection can name a category that no longer has a node; that counts as no selection
  // too.
  if (m_treeSelection < 0) return -1;
  return m_treeModel->IndexOfCategory(m_treeSelection).isValid() ? m_treeSelection : -1;
}

int TfrmMain::SelectedLevel() const {
  QModelIndex index = m_treeModel->IndexOfCategory(SelectedCategoryID());
  if (!index.isValid()) return -1;
  // The level is the number of steps up to a top-level node: 0 for a top-level node, 1 for its
  // child.
  int level = 0;
  while (index.parent().isValid()) {
    index = index.parent();
    ++level;
  }
  return level;
}

bool TfrmMain::HasChildren(int categoryId) const { return m_treeModel->HasChildren(categoryId); }

void TfrmMain::SelectCategory(int categoryId) {
  const QModelIndex index = m_treeModel->IndexOfCategory(categoryId);
  if (!index.isValid()) return;
  // Every ancestor is expanded so the node can be shown. setCurrentIndex then triggers
  // TreeCurrentChanged, which moves the category table.
  for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) DBCatalogue->expand(p);
  DBCatalogue->expand(index);
  DBCatalogue->setCurrentIndex(index);
  DBCatalogue->scrollTo(index);
  if (isVisible()) DBCatalogue->setFocus();
}

void TfrmMain::TreeCurrentChanged(const QModelIndex &current) {
  // Ignored while this window is moving the tree or the table itself; otherwise each move would
  // echo back.
  if (m_syncing) return;
  const int id = m_treeModel->CategoryIdOf(current);
  m_treeSelection = id;
  m_treeModel->SetSelectedCategory(id);
  kelvo::Table &cat = *m_tables->tblCategories;
  // The table is moved only when it holds no edit and is on another category. m_syncing keeps the
  // table's CurrentChanged from moving the tree back.
  if (id >= 0 && cat.Active() && !IsEditing(cat) && cat.Value("CategoryID").toInt() != id) {
    m_syncing = true;
    RunTableCommand([&] { cat.Locate("CategoryID", id); });
    m_syncing = false;
  }
  RefreshProductControls();
}

void TfrmMain::TableCategoryChanged() {
  // Renumbering moves the table while rewriting rows; those moves are not followed.
  if (m_syncing || m_tables->Renumbering) return;
  kelvo::Table &cat = *m_tables->tblCategories;
  // A record being inserted has no node yet, and an empty table has no id to follow.
  if (!cat.Active() || cat.State() == DataSetState::Insert || cat.IsEmpty()) return;
  const int id = cat.Value("CategoryID").toInt();
  if (m_treeModel->IsStale()) {
    // The tree follows when it is rebuilt.
    m_treeSelection = id;
    return;
  }
  const QModelIndex index = m_treeModel->IndexOfCategory(id);
  // No node for the id, or it is already selected: nothing to do.
  if (!index.isValid() || id == m_treeSelection) return;
  m_syncing = true;
  m_treeSelection = id;
  m_treeModel->SetSelectedCategory(id);
  DBCatalogue->setCurrentIndex(index);
  m_syncing = false;
}

void TfrmMain::RememberTreeState() {
  // Ids are kept rather than indexes, because the indexes die with the old nodes.
  m_expanded.clear();
  if (!DBCatalogue) return;
  // The model still holds the old tree here.
  for (int id : m_treeModel->PreOrderCategoryIDs()) {
    const QModelIndex index = m_treeModel->IndexOfCategory(id);
    if (index.isValid() && DBCatalogue->isExpanded(index)) m_expanded << id;
  }
}

void TfrmMain::RestoreTreeState() {
  // m_syncing covers every expand and setCurrentIndex below, so TreeCurrentChanged does not move
  // the table halfway through the restore.
  m_syncing = true;
  for (int id : std::as_const(m_expanded)) {
    const QModelIndex index = m_treeModel->IndexOfCategory(id);
    if (index.isValid()) DBCatalogue->expand(index);
  }
  // The selection follows the category table's current row when there is one.
  kelvo::Table &cat = *m_tables->tblCategories;
  int id = m_treeSelection;
  // The table's current row wins over the remembered selection, unless the table is closed, empty
  // or inserting.
  if (cat.Active() && !cat.IsEmpty() && cat.State() != DataSetState::Insert) id = cat.Value("CategoryID").toInt();
  QModelIndex index = m_treeModel->IndexOfCategory(id);
  // A selection without a node falls back to the first top-level node; an empty tree leaves no
  // current node.
  if (!index.isValid() && m_treeModel->rowCount() > 0) index = m_treeModel->index(0, 0);
  m_treeSelection = m_treeModel->CategoryIdOf(index);
  m_treeModel->SetSelectedCategory(m_treeSelection);
  if (index.isValid()) {
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) DBCatalogue->expand(p);
    DBCatalogue->setCurrentIndex(index);
  }
  m_syncing = false;
  // A tree that shows a node the table is not on moves the table (first opening).
  if (index.isValid() && cat.Active() && !IsEditing(cat) && cat.Value("CategoryID").toInt() != m_treeSelection &&
      !m_tables->Renumbering) {
    m_syncing = true;
    RunTableCommand([&] { cat.Locate("CategoryID", m_treeSelection); });
    m_syncing = false;
  }
  RefreshProductControls();
}

int TfrmMain::CurrentCategoryType() const {
  // -1 when no node is selected. RefreshProductControls treats type 0 as a product category,
  // DeleteCurrentCategory asks about products for type 1, and CreateCategory allows subcategories
  // only under types 0 and 1.
  const QModelIndex index = m_treeModel->IndexOfCategory(SelectedCategoryID());
  return index.isValid() ? m_treeModel->NodeTypeOf(index) : -1;
}

// ---------------------------------------------------------------------------------------------------------
// The product grid follows the product table and moves it

void TfrmMain::FollowProductRow() {
  kelvo::Table &p = *m_tables->tblProducts;
  int row = -1;
  // While inserting, the target is the grid's extra row; otherwise it is the table's RecNo, used
  // as a zero-based grid row in the same way as in RefreshProductControls.
  if (p.Active()) row = p.State() == DataSetState::Insert ? m_productModel->InsertRow() : p.RecNo();
  const QModelIndex current = grdProducts->currentIndex();
  // No active table, or the grid already on that row: nothing moves.
  if (row < 0 || current.row() == row) return;
  m_syncing = true;
  // The user's column is kept; with no current cell the name column is used.
  const int column = current.isValid() ? current.column() : TProductGridModel::colProductName;
  grdProducts->setCurrentIndex(m_productModel->index(row, column));
  m_syncing = false;
}

void TfrmMain::GridCurrentChanged(const QModelIndex &current) {
  if (m_syncing || !current.isValid()) return;
  kelvo::Table &p = *m_tables->tblProducts;
  // The extra row has no stored record, so selecting it does not move the table.
  if (!p.Active() || current.row() == m_productModel->InsertRow()) return;
  // Already on that record outside an insert: nothing to do. During an insert, a click on a stored
  // row counts as a move.
  if (p.RecNo() == current.row() && p.State() != DataSetState::Insert) return;
  const int row = current.row();
  const bool moved = RunTableCommand([&] {
    // CheckBrowseMode runs first, so the move starts from browse mode.
    p.CheckBrowseMode();
    p.SetRecNo(row);
  });
  // After a failed move the grid would stay on the clicked row; it is put back on the table's row
  // from the event loop, once the selection change in progress has finished.
  if (!moved) QMetaObject::invokeMethod(this, [this] { FollowProductRow(); }, Qt::QueuedConnection);
}

void TfrmMain::RefreshProductControls() {
  kelvo::Table &p = *m_tables->tblProducts;
  // Counts only for an open session with an active table; otherwise everything reads as empty.
  const bool open = m_session->IsOpen() && p.Active();
  const int count = open ? p.RecordCount() : 0;
  const bool editing = open && IsEditing(p);
  const bool filterOn = chkFilter->isChecked();
  actModifyProduct->setEnabled(count > 0);
  actDeleteProduct->setEnabled(count > 0);
  actSaveProduct->setEnabled(editing);
  actCancelProduct->setEnabled(editing);
  // Adding needs a selected category, unless the filter is off and products are listed without
  // one.
  actAddProduct->setEnabled(open && (SelectedCategoryID() >= 0 || !filterOn));
  lblProductCount->setText(QString::number(count));
  // The product pane belongs to product categories; with the filter off it lists every product.
  pnlProducts->setVisible(open && (CurrentCategoryType() == 0 || !filterOn));
  const int at = p.Active() ? p.RecNo() : -1;
  // Up needs a record above and no pending edit, and Down a record below. With 5 records, position
  // 0 disables Up and position 4 disables Down.
  btnUp->setEnabled(count > 0 && !editing && at > 0);
  btnDown->setEnabled(count > 0 && !editing && at >= 0 && at < count - 1);
  // With 3 records, position 0 disables First and Prior, and position 2 disables Next and Last.
  actFirst->setEnabled(count > 0 && at != 0);
  actPrior->setEnabled(count > 0 && at != 0);
  actNext->setEnabled(count > 0 && at != count - 1);
  actLast->setEnabled(count > 0 && at != count - 1);
  actCustomColumns->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------------------
// Catalogue commands

void TfrmMain::EnableCatalogueCommands() {
  SetModified(true);
  const bool open = m_session->IsOpen();
  // Each outside window is enabled only when its entry point in TCatalogueWindows is set.
  actAdministration->setEnabled(open && bool(TCatalogueWindows::Administration));
  actBuildWebSite->setEnabled(open && bool(TCatalogueWindows::BuildWebSite));
  actImportProducts->setEnabled(open && bool(TCatalogueWindows::ImportProducts));
  actImportCategories->setEnabled(open && bool(TCatalogueWindows::ImportCategories));
  actCustomerManager->setEnabled(open);
  chkFilter->setEnabled(open);
  actCloseCatalogue->setEnabled(open);
  // The tree is rebuilt now if it is stale, so the view and the counts below agree.
  m_treeModel->EnsureFresh();
  DBCatalogue->viewport()->update();
  kelvo::Table &cat = *m_tables->tblCategories;
  const bool filterOn = chkFilter->isChecked();
  // Category editing needs the filter on; with it off the tree is disabled as well.
  actAddCategory->setEnabled(open && cat.Active() && filterOn);
  actModifyCategory->setEnabled(open && cat.Active() && cat.RecordCount() > 0 && filterOn);
  actDeleteCategory->setEnabled(open && cat.Active() && cat.RecordCount() > 0 && filterOn);
  DBCatalogue->setEnabled(open && filterOn);
  actFullExpand->setEnabled(open);
  actFullCollapse->setEnabled(open);
  RefreshProductControls();
}

void TfrmMain::DisableCatalogueCommands() {
  // Save All is not in this list; UpdateCaption decides its state.
  for (QAction *a : {actCloseCatalogue, actAddCategory, actModifyCategory, actDeleteCategory, actAdministration,
                     actBuildWebSite, actCustomerManager, actImportProducts, actImportCategories, actFullExpand,
                     actFullCollapse})
    a->setEnabled(false);
  chkFilter->setEnabled(false);
  pnlProducts->hide();
  RefreshProductControls();
}

void TfrmMain::CatalogueWasClosed() {
  // The old selection is forgotten before the rebuild, so RestoreTreeState does not look for a
  // category of the closed catalogue.
  m_treeSelection = -1;
  m_treeModel->Rebuild();
  DisableCatalogueCommands();
  RebuildReopenMenu();
  UpdateCaption();
}

void TfrmMain::SetModified(bool modified) {
  m_session->SetModified(modified);
  UpdateCaption();
}

void TfrmMain::NewCatalogue() {
  // The current catalogue has to close first; if the close is refused, nothing more happens.
  if (!CloseCatalogue()) return;
  TfrmNewCatalogue dialog(m_session->ProposeNewCatalogueFolder(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The chosen language is applied before the catalogue is created.
  SwitchLanguage(dialog.Language());
  // The window is disabled while the session creates the catalogue.
  setEnabled(false);
  const bool created = m_session->CreateCatalogue(dialog.CatalogueFolder(), dialog.CatalogueName(), dialog.Language());
  if (created) {
    m_treeModel->Rebuild();
    EnableCatalogueCommands();
    // A new catalogue starts straight away with the dialog for its first category.
    CreateCategory();
    // The store's tree title is set afterwards, and only when the session has a store.
    if (TTallyshop_2 *store = m_session->Store()) store->Theme()->TreeLayout()->SetTitle(tr("Product Catalogue"));
  } else {
    CatalogueWasClosed();
  }
  setEnabled(true);
  RebuildReopenMenu();
  UpdateCaption();
}

void TfrmMain::OpenCatalogue() {
  QString folder = kelvo::ProgramFolder();
  // Starts in the folder of the newest recent catalogue, or in the program folder when the history
  // is empty.
  if (!m_session->History().IsEmpty()) folder = QFileInfo(m_session->History().Newest()).absolutePath();
  QFileDialog dialog(this, tr("Open Catalogue"), folder);
  dialog.setObjectName("dlgOpenCatalogue");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(tr("Catalogue Files (*.tally)"));
  dialog.setDefaultSuffix(QStringLiteral("tally"));
  // The filter is switched on before the dialog opens; setChecked does not emit clicked, so
  // ToggleProductFilter is called directly.
  chkFilter->setChecked(true);
  ToggleProductFilter();
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  OpenCatalogueFromFile(dialog.selectedFiles().first());
}

bool TfrmMain::OpenCatalogueFromFile(const QString &path) {
  const bool ok = m_session->OpenCatalogueFile(path);
  if (ok) {
    // The old selection is dropped, so the rebuilt tree takes the opened table's current category.
    m_treeSelection = -1;
    m_treeModel->Rebuild();
    // The catalogue's own language replaces the interface language; ApplyLanguage does nothing
    // when they already match.
    if (TTallyshop_2 *store = m_session->Store()) ApplyLanguage(store->Language());
  }
  // Uses IsOpen rather than ok, so the commands match whatever the session holds after the
  // attempt.
  if (m_session->IsOpen()) EnableCatalogueCommands();
  else CatalogueWasClosed();
  RebuildReopenMenu();
  return ok;
}

void TfrmMain::OpenRecentCatalogue(const QString &path) {
  if (QFileInfo::exists(path)) {
    // An existing file moves to the top of the history, which is stored before the catalogue
    // opens.
    m_session->History().MoveToTop(path);
    m_session->History().Store();
    OpenCatalogueFromFile(path);
  } else {
    TMessageDlg::Warning(tr("'%1' no longer exists").arg(QDir::toNativeSeparators(path)), this);
    // A file that no longer exists is removed from the history, and the history is stored.
    m_session->History().Remove(path);
    m_session->History().Store();
  }
  RebuildReopenMenu();
}

bool TfrmMain::CloseCatalogue() {
  if (!m_session->IsOpen()) {
    // With nothing open the window is still reset, and that counts as closed.
    CatalogueWasClosed();
    return true;
  }
  // A product being edited is posted before the session closes the catalogue.
  PostEditedProduct();
  // The session may refuse to close; the catalogue then stays open and false is returned.
  if (!m_session->CloseCatalogue()) return false;
  CatalogueWasClosed();
  return true;
}

void TfrmMain::SaveCatalogue() {
  if (!m_session->IsOpen()) return;
  // A product being edited is posted first, so the save includes it.
  PostEditedProduct();
  m_session->SaveCatalogue();
  RebuildReopenMenu();
  UpdateCaption();
}

void TfrmMain::SwitchLanguage(int lcid) {
  ApplyLanguage(lcid);
  if (m_session->IsOpen()) {
    // The open store records the new language, and the catalogue is marked modified below.
    m_session->Store()->SetLanguage(lcid);
    EnableCatalogueCommands();
    m_session->History().Load();
    RebuildReopenMenu();
    SetModified(true);
  }
}

void TfrmMain::ApplyLanguage(int lcid) {
  // The same code as the one already applied: no reload and no retranslation.
  if (lcid == m_languageTag) return;
  TTranslationLoader::Apply(lcid);
  m_languageTag = lcid;
  // The help folder follows the interface language.
  THelpFile::SetLanguage(lcid);
  RetranslateUi();
}

void TfrmMain::ExitProgram() {
  // The window closes only when the catalogue closed.
  if (!CloseCatalogue()) return;
  close();
}

void TfrmMain::closeEvent(QCloseEvent *event) {
  // The window asks the save question itself here and releases the catalogue through the session,
  // saving only on Yes.
  if (m_session->IsOpen()) {
    PostEditedProduct();
    if (m_session->Modified()) {
      switch (AskSaveChanges(m_session->CatalogueName())) {
      // Cancel keeps the window open; the filter and the grid layout are not stored then.
      case TSaveAnswer::Cancel: event->ignore(); return;
      case TSaveAnswer::Yes: m_session->ReleaseCatalogue(true); break;
      case TSaveAnswer::No: m_session->ReleaseCatalogue(false); break;
      }
    } else {
      m_session->ReleaseCatalogue(false);
    }
    CatalogueWasClosed();
  }
  // The filter and the column layout are stored on every accepted close, whether a catalogue was
  // open or not.
  WriteRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskKey, "Filter", TRegistryValueType::Boolean,
                     chkFilter->isChecked());
  SaveGridLayout();
  event->accept();
}

bool TfrmMain::event(QEvent *event) {
  if (event->type() == QEvent::StatusTip) {
    // The second panel of the status bar shows the long hint of the control under the mouse.
    pnlStatus2->setText(static_cast<QStatusTipEvent *>(event)->tip());
    // Returning true keeps QMainWindow from also showing the tip in the status bar's message area.
    return true;
  }
  return QMainWindow::event(event);
}

void TfrmMain::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QMainWindow::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------------------
// Category commands

void TfrmMain::ReleaseCategoryLocks() {
  // Releases the locks the tables module holds on category records before a category dialog
  // starts.
  kelvo::Table &cat = *m_tables->tblCategories;
  if (cat.Active() && m_tables->IsRecordLocked(cat)) m_tables->ReleaseRecordLocks(cat);
}

void TfrmMain::RenumberFromTree() {
  // The selection is noted before renumbering, since renumbering moves the category table.
  const int selected = SelectedCategoryID();
  // Errors are reported by RunTableCommand, and the rest of the method still runs.
  RunTableCommand([this] { m_tables->RenumberCategoriesFromTree(); });
  // The tree is rebuilt now from the renumbered table, before the selection is restored.
  m_treeModel->EnsureFresh();
  // The rules end on the first row; the merchant's category stays selected.
  if (selected >= 0 && m_treeModel->IndexOfCategory(selected).isValid()) SelectCategory(selected);
}

// The colour is split with red in the lowest byte, then green, then blue; without a store the
// result is white.
static QColor ContentFrameColour(TTallyshop_2 *store) {
  if (!store) return Qt::white;
  const TColor c = kelvo::ColorToRGB(store->Theme()->Frame3()->Color());
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void TfrmMain::CreateCategory() {
  if (!m_session->IsOpen() || !m_tables->tblCategories->Active()) return;
  ReleaseCategoryLocks();
  kelvo::Table &cat = *m_tables->tblCategories;
  TfrmCategory dialog(*m_tables, *this, m_session->CatalogueFolder(), this);
  const int type = CurrentCategoryType();
  // Subcategories are offered under a selected category of type 0 or 1; with no selection (-1) or
  // a type of 2 or more, none.
  dialog.SubCategoryAllowed = type >= 0 && type < 2;
  dialog.SetPreviewBackground(ContentFrameColour(m_session->Store()));
  // PrepareNewCategory starts the new record; if it fails, any edit it began is cancelled and the
  // command stops.
  if (!RunTableCommand([&] { dialog.PrepareNewCategory(); })) {
    if (IsEditing(cat)) cat.Cancel();
    return;
  }
  if (dialog.exec() == QDialog::Accepted) {
    // On OK the categories are renumbered from the tree and the commands refreshed.
    RenumberFromTree();
    EnableCatalogueCommands();
  } else {
    // A cancelled dialog cancels any pending edit and then deletes the table's current record;
    // both steps share one RunTableCommand, so an error in the first skips the second.
    RunTableCommand([&] {
      if (IsEditing(cat)) cat.Cancel();
      cat.Delete();
    });
    m_treeModel->EnsureFresh();
    RefreshProductControls();
  }
}

void TfrmMain::EditCurrentCategory() {
  if (!m_session->IsOpen() || SelectedCategoryID() < 0) return;
  ReleaseCategoryLocks();
  kelvo::Table &cat = *m_tables->tblCategories;
  TfrmCategory dialog(*m_tables, *this, m_session->CatalogueFolder(), this);
  // Subcategories can always be chosen when editing.
  dialog.SubCategoryAllowed = true;
  dialog.SetPreviewBackground(ContentFrameColour(m_session->Store()));
  if (!RunTableCommand([&] { dialog.PrepareEditCategory(); })) return;
  if (dialog.exec() == QDialog::Accepted) {
    // CheckBrowseMode completes the table's edit before renumbering.
    RunTableCommand([&] { cat.CheckBrowseMode(); });
    RenumberFromTree();
    EnableCatalogueCommands();
  } else {
    if (IsEditing(cat)) cat.Cancel();
  }
}

void TfrmMain::DeleteCurrentCategory() {
  // The action's enabled state is checked too, so a call while the category commands are off does
  // nothing.
  if (!m_session->IsOpen() || SelectedCategoryID() < 0 || !actDeleteCategory->isEnabled()) return;
  ReleaseCategoryLocks();
  kelvo::Table &cat = *m_tables->tblCategories;
  if (TMessageDlg::Confirm(tr("Are you sure you wish to delete the current category?"), this)) {
    // A type 1 category gets a second question about its products.
    const bool standard = CurrentCategoryType() == 1;
    if (!standard || TMessageDlg::Confirm(tr("This category may have products which will also delete. Continue?"),
                                          this)) {
      // The table is moved to the selected category first when it is on another record, so Delete
      // removes the category shown.
      if (cat.Value("CategoryID").toInt() != SelectedCategoryID())
        RunTableCommand([&] { cat.Locate("CategoryID", SelectedCategoryID()); });
      RunTableCommand([&] { cat.Delete(); });
      // The tree is brought up to date before RenumberFromTree reads the selection from it.
      m_treeModel->EnsureFresh();
      RenumberFromTree();
    }
  }
  // Commands are refreshed whether or not anything was deleted.
  EnableCatalogueCommands();
}

void TfrmMain::ExpandAllCategories() { DBCatalogue->expandAll(); }

void TfrmMain::CollapseAllCategories() { DBCatalogue->collapseAll(); }

// ---------------------------------------------------------------------------------------------------------
// Product commands

void TfrmMain::CommitGridEditor() {
  // A cell being typed in hands its value over before the row is stored.
  for (QObject *child : grdProducts->viewport()->children()) {
    // Any visible widget child of the viewport is taken to be an open editor.
    auto *editor = qobject_cast<QWidget *>(child);
    if (!editor || !editor->isVisible()) continue;
    // commitData and closeEditor are protected slots of the view, so they are called by name
    // through the meta-object system.
    QMetaObject::invokeMethod(grdProducts, "commitData", Q_ARG(QWidget *, editor));
    // NoHint closes the editor without moving to another cell.
    QMetaObject::invokeMethod(grdProducts, "closeEditor", Q_ARG(QWidget *, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
  }
}

bool TfrmMain::PostEditedProduct() {
  kelvo::Table &p = *m_tables->tblProducts;
  // False when nothing was being edited. Once a post has been tried the result is true, even if
  // the post failed, because the RunTableCommand result is not used.
  if (!p.Active() || !IsEditing(p)) return false;
  CommitGridEditor();
  RunTableCommand([&] { p.Post(); });
  RefreshProductControls();
  return true;
}

void TfrmMain::OpenProductEditor(bool modify) {
  if (!m_session->IsOpen()) return;
  // With an empty tree the user is sent to create a category instead.
  if (Count() == 0) {
    TMessageDlg::Information(
        tr("A category is required first. Please create one first \r\nand try to add a product again."), this);
    CreateCategory();
    return;
  }
  kelvo::Table &p = *m_tables->tblProducts;
  const bool started = RunTableCommand([&] {
    if (modify) {
      // Modify on an empty table aborts quietly: RunTableCommand swallows Abort, so started is
      // false and no message is shown.
      if (p.IsEmpty()) throw kelvo::Abort();
      if (!IsEditing(p)) p.Edit();
    } else {
      // Add first brings the table back to browse mode, then appends.
      p.CheckBrowseMode();
      p.Append();
    }
  });
  if (!started) {
    RefreshProductControls();
    return;
  }
  // When a product window is available it is used; otherwise the grid itself is the editor.
  if (TCatalogueWindows::ProductEditor) {
    // The product buttons rest while the product window is open.
    for (QPushButton *b : {btnAdd, btnDelete, btnSave, btnCancel, btnModify}) b->hide();
    const bool ok = TCatalogueWindows::ProductEditor(this, *m_session);
    for (QPushButton *b : {btnAdd, btnDelete, btnSave, btnCancel, btnModify}) b->show();
    // A cancelled window cancels any edit left in the product table and in the image, attachment
    // and custom field tables.
    if (!ok) {
      for (kelvo::Table *t : {m_tables->tblProducts, m_tables->tblImages, m_tables->tblAttachments,
                              m_tables->tblCustomFields})
        if (t->Active() && IsEditing(*t)) t->Cancel();
    } else {
      SetModified(true);
    }
    RefreshProductControls();
    return;
  }
  // Without the product editor the row is edited in the grid: the name cell opens for typing.
  SetModified(true);
  RefreshProductControls();
  FollowProductRow();
  // The cell to edit is on the extra row while inserting, otherwise on the current record's row.
  const int row = p.State() == DataSetState::Insert ? m_productModel->InsertRow() : p.RecNo();
  const QModelIndex cell = m_productModel->index(row, TProductGridModel::colProductName);
  grdProducts->setCurrentIndex(cell);
  grdProducts->setFocus();
  grdProducts->edit(cell);
}

void TfrmMain::DeleteProduct() {
  kelvo::Table &p = *m_tables->tblProducts;
  if (!m_session->IsOpen() || !p.Active() || p.IsEmpty()) return;
  if (!TMessageDlg::Confirm(tr("Are you sure you want to remove the current selected product?"), this)) return;
  // The deletion itself is left to the session.
  m_session->DeleteCurrentProduct();
  RefreshProductControls();
}

void TfrmMain::SaveProduct() {
  kelvo::Table &p = *m_tables->tblProducts;
  if (p.Active() && IsEditing(p)) {
    // The open cell editor hands over its value first, so the post includes it.
    CommitGridEditor();
    RunTableCommand([&] { p.Post(); });
  }
  RefreshProductControls();
}

void TfrmMain::CancelProductEdit() {
  kelvo::Table &p = *m_tables->tblProducts;
  for (QObject *child : grdProducts->viewport()->children())
    if (auto *editor = qobject_cast<QWidget *>(child); editor && editor->isVisible())
      QMetaObject::invokeMethod(grdProducts, "closeEditor", Q_ARG(QWidget *, editor),
                                Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::RevertModelCache));
  // The editors were closed above with RevertModelCache, so no typed value reaches the table after
  // this; any state other than Browse is cancelled.
  if (p.Active() && p.State() != DataSetState::Browse) p.Cancel();
  RefreshProductControls();
}

void TfrmMain::MoveProductUp() {
  kelvo::Table &p = *m_tables->tblProducts;
  if (!p.Active()) return;
  // MoveProductUp passes 0 and MoveProductDown passes 1 to MoveRecord; table errors are reported.
  RunTableCommand([&] { m_tables->MoveRecord(0, p); });
  RefreshProductControls();
}

void TfrmMain::MoveProductDown() {
  kelvo::Table &p = *m_tables->tblProducts;
  if (!p.Active()) return;
  RunTableCommand([&] { m_tables->MoveRecord(1, p); });
  RefreshProductControls();
}

void TfrmMain::ToggleProductFilter() {
  const bool on = chkFilter->isChecked();
  m_tables->FilterOn = on;
  kelvo::Table &p = *m_tables->tblProducts;
  // The filter goes to both the tables module and the product table; with the table closed only
  // the flag is kept.
  if (p.Active()) RunTableCommand([&] { p.SetFiltered(on); });
  // With the filter off the whole catalogue is one list: the tree and its commands rest.
  const bool open = m_session->IsOpen();
  DBCatalogue->setEnabled(open && on);
  kelvo::Table &cat = *m_tables->tblCategories;
  actAddCategory->setEnabled(open && on && cat.Active());
  actModifyCategory->setEnabled(open && on && cat.Active() && cat.RecordCount() > 0);
  actDeleteCategory->setEnabled(open && on && cat.Active() && cat.RecordCount() > 0);
  RefreshProductControls();
}

void TfrmMain::DropProductOnCategory(int categoryId, qint64 productRowId) {
  if (!m_session->IsOpen() || categoryId < 0) return;
  // The dragged row is held in a member only for the duration of the move and cleared afterwards.
  m_draggedProduct = productRowId;
  // The target category is selected first, which moves the category table onto it before the
  // product is moved.
  SelectCategory(categoryId);
  RunTableCommand([&] { m_tables->MoveProductToCategory(m_draggedProduct, categoryId); });
  m_draggedProduct = 0;
  RefreshProductControls();
}

// ---------------------------------------------------------------------------------------------------------
// Doors to the other windows

void TfrmMain::OpenAdministration() {
  if (!m_session->IsOpen()) return;
  // As with the web site command, a pending product edit is posted and the window does not open
  // this time.
  if (PostEditedProduct()) return;
  if (!TCatalogueWindows::Administration) return;
  // Commands are refreshed only when the window reports success.
  if (TCatalogueWindows::Administration(this, *m_session)) EnableCatalogueCommands();
}

void TfrmMain::OpenBuildWebSite() {
  if (!m_session->IsOpen() || !m_session->CheckSiteBuildSettings()) return;
  // A product being edited is stored instead; the command ends there.
  if (PostEditedProduct()) return;
  // The site folder is prepared before the builder window opens; a failure stops the command.
  if (!m_session->PrepareSiteFolder()) return;
  if (!TCatalogueWindows::BuildWebSite) return;
  if (TCatalogueWindows::BuildWebSite(this, *m_session)) EnableCatalogueCommands();
}

void TfrmMain::StartCustomerManagement() {
  TTallyshop_2 *store = m_session->Store();
  if (!store) return;
  const QString folder =
      ReadRegistryValue(TRegistryRoot::CurrentUser, kCustomerMgtKey, "AppDir", TRegistryValueType::Text, QString())
          .toString();
  // The folder the customer manager last ran from; the programs are installed side by side, so before it has
  // run once, or when it has moved since, look beside this one.
  QString program = AddPathSeparator(folder) + QStringLiteral("TallyCustMngmt");
  // Falls back to the bin folder when no folder was stored or the stored one holds no executable
  // program.
  if (folder.isEmpty() || !QFileInfo(program).isExecutable())
    program = kelvo::ProgramBinFolder() + QStringLiteral("TallyCustMngmt");
  if (!QFileInfo(program).isExecutable()) {
    TMessageDlg::Warning(tr("'Customer Management' application not located. \r\n Please ensure you have installed "
                            "this application correctly."),
                         this);
    return;
  }
  // The order file comes from the store's settings and has to exist as a file.
  const QString orderFile = store->OrderFile();
  if (orderFile.isEmpty() || !QFileInfo(orderFile).isFile()) {
    TMessageDlg::Error(tr("No 'Customer Management' file has been chosen to open.\r\nPlease select a file from the "
                          "'Administration' form first."),
                       this);
    return;
  }
  // Started detached, with the absolute order file path as its only argument, so it runs on its
  // own apart from this window.
  if (!QProcess::startDetached(program, {QFileInfo(orderFile).absoluteFilePath()}))
    TMessageDlg::Error(tr("An unknown error occurred while trying to execute the 'Customer Management'"), this);
}

void TfrmMain::OpenImportProducts() {
  if (!m_session->IsOpen() || !TCatalogueWindows::ImportProducts) return;
  // A pending product edit is posted before importing; afterwards the tree is brought up to date
  // and the commands refreshed.
  PostEditedProduct();
  TCatalogueWindows::ImportProducts(this, *m_session);
  m_treeModel->EnsureFresh();
  EnableCatalogueCommands();
}

void TfrmMain::OpenImportCategories() {
  if (!m_session->IsOpen() || !TCatalogueWindows::ImportCategories) return;
  TCatalogueWindows::ImportCategories(this, *m_session);
  // Imported categories are renumbered from the tree, like categories added by hand.
  m_treeModel->EnsureFresh();
  RenumberFromTree();
  EnableCatalogueCommands();
}

void TfrmMain::OpenHomePage() {
  // The address comes from the settings, with a built-in default, and is trimmed.
  QString address = ReadRegistryValue(TRegistryRoot::CurrentUser, kSettingsKey, "HomeURL", TRegistryValueType::Text,
                                      QStringLiteral("http://www.kelvo.com"))
                        .toString()
                        .trimmed();
  const QString lower = address.toLower();
  // An address that already names its scheme keeps it.
  if (!lower.contains(QLatin1String("http://")) && !lower.contains(QLatin1String("https://")))
    address.prepend(QLatin1String("http://"));
  OpenInBrowser(address, this);
}

void TfrmMain::ShowHelpContents() { THelpFile::ShowContents(this); }

void TfrmMain::ShowAbout() {
  TfrmAbout about(this);
  about.exec();
}

void TfrmMain::ChooseCustomColumns() {
  TfrmColumnChooser chooser(grdProducts->horizontalHeader(), this);
  chooser.exec();
  // The layout is stored when the dialog closes, as well as when the window closes.
  SaveGridLayout();
}

// ---------------------------------------------------------------------------------------------------------
// Grid layout

QString TfrmMain::GridLayoutKey() { return QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\grids\\Products"); }

void TfrmMain::SaveGridLayout() const {
  // The header state (order, widths, hidden columns) is stored as Base64 text.
  WriteRegistryValue(TRegistryRoot::CurrentUser, GridLayoutKey(), "Layout", TRegistryValueType::Text,
                     QString::fromLatin1(grdProducts->horizontalHeader()->saveState().toBase64()));
}

void TfrmMain::RestoreGridLayout() {
  const QByteArray state = QByteArray::fromBase64(
      ReadRegistryValue(TRegistryRoot::CurrentUser, GridLayoutKey(), "Layout", TRegistryValueType::Text, QString())
          .toString()
          .toLatin1());
  // A stored state is used when the header accepts it; an empty or rejected state falls back to
  // the defaults below.
  if (!state.isEmpty() && grdProducts->horizontalHeader()->restoreState(state)) return;
  // Weight and the three freight columns are hidden at first.
  for (int c = TProductGridModel::colWeight; c <= TProductGridModel::colFreightInt; ++c) grdProducts->hideColumn(c);
}
