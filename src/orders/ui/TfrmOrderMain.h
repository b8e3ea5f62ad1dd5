#pragma once
// The order manager's main window: without an account only its title and background picture; with one, the
// navigation bar (band "Orders": Orders; band "Customers": Customers, Templates, Email Log) and the four pages.
// Menus File (New, Open, Reopen, Close, Exit), Settings (Merchant Properties, Email Properties), Language
// (while an account is open) and Help (Contents, Home Page, About). The account operations are those of
// TOrderManagerSession; this window asks their questions and shows their messages.
#include <QMainWindow>
#include <QStringList>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolBox;
class TApp;
class TCustomersPage;
class TEmailLogPage;
class TOrderManagerSession;
class TOrderManagerWindowUi;
class TOrdersPage;
class TTemplatesPage;

class TfrmOrderMain : public QMainWindow {
  Q_OBJECT
public:
  enum Page { OrdersPage = 0, CustomersPage = 1, TemplatesPage = 2, EmailLogPage = 3 };

  explicit TfrmOrderMain(TApp &app, QWidget *parent = nullptr);
  ~TfrmOrderMain() override;

  // The start: with an account file as the first argument, reads it (false when it cannot be read: the
  // program ends) and asks its password; without one, shows the welcome dialog.
  bool Start(const QStringList &arguments);

  TOrderManagerSession &Session() const { return *m_session; }
  // The language identifier the window shows (0 before the first one).
  int Language() const { return m_lcid; }
  int CurrentPage() const;

  // ---- commands ----------------------------------------------------------------------------------------
  void NewAccount();
  void OpenAccount();
  // A reopen-list entry: opens it, or warns "'%s' no longer exists" and removes it.
  void OpenHistoryEntry(const QString &path);
  void CloseAccount();
  void UpdateWindowState();
  // Shows the texts of `lcid` (nothing when the window shows it already).
  void ApplyLanguage(int lcid);
  // A Language menu item: shows page 0, applies the language and stores it in the open account.
  void SwitchLanguage(int lcid);
  void EditMerchantProperties();
  void EditEmailProperties();
  void ShowContents();
  void ShowHomePage();
  void ShowAbout();
  void ShowPage(int page);
  // "Download Orders": checks the Internet connection, then runs the download dialog.
  void DownloadOrders();

  // ---- controls ----------------------------------------------------------------------------------------
  QMenu *mnuFile = nullptr;
  QMenu *mnuReopen = nullptr;
  QMenu *mnuSettings = nullptr;
  QMenu *mnuLanguage = nullptr;
  QMenu *mnuHelp = nullptr;
  QAction *actNew = nullptr;
  QAction *actOpen = nullptr;
  QAction *actClose = nullptr;
  QAction *actExit = nullptr;
  QAction *actMerchantProperties = nullptr;
  QAction *actEmailProperties = nullptr;
  QAction *actContents = nullptr;
  QAction *actHomePage = nullptr;
  QAction *actAbout = nullptr;
  QLabel *lblTitle = nullptr;
  QToolBox *navBar = nullptr;
  QPushButton *btnOrders = nullptr;
  QPushButton *btnCustomers = nullptr;
  QPushButton *btnTemplates = nullptr;
  QPushButton *btnEmailLog = nullptr;
  QStackedWidget *pgPages = nullptr;
  TOrdersPage *pageOrders = nullptr;
  TCustomersPage *pageCustomers = nullptr;
  TTemplatesPage *pageTemplates = nullptr;
  TEmailLogPage *pageEmailLog = nullptr;

protected:
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateMenus();
  void CreatePages();
  void RetranslateUi();
  void RebuildReopenMenu();
  void RebuildLanguageMenu();
  void InitPages();
  // After an account was opened (or not): the account's language, then the window's state.
  void AfterOpen();
  QString StartFolder() const;

  TApp &m_app;
  std::unique_ptr<TOrderManagerWindowUi> m_ui;
  std::unique_ptr<TOrderManagerSession> m_session;
  int m_lcid = 0;
  QLabel *m_lblBandOrders = nullptr;
  QWidget *m_bandOrders = nullptr;
  QWidget *m_bandCustomers = nullptr;
  QWidget *m_workArea = nullptr;
};
