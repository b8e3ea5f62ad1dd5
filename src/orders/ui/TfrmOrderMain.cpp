/*
 * Builds the menus, the navigation bar and the four pages once, then mirrors the state of the
 * TOrderManagerSession, which holds the open account and the reopen history. Commands that open or
 * close an account call the session first and then refresh the window. AfterOpen applies the
 * account's language, rebuilds the Reopen menu, reinitialises the pages and calls
 * UpdateWindowState, which shows or hides the work area. Menu texts start empty and are filled by
 * RetranslateUi, which runs again on each LanguageChange event. The Reopen and Language menus are
 * rebuilt rather than edited.
 */
#include "TfrmOrderMain.h"

#include "ProgramFolder.h"
#include "TConnectionState.h"
#include "TCustomerMgt.h"
#include "TCustomersPage.h"
#include "TEmailLogPage.h"
#include "TLanguages.h"
#include "TMessageDlg.h"
#include "TOrderManagerHelp.h"
#include "TOrderManagerPictures.h"
#include "TOrderManagerSession.h"
#include "TOrderManagerWindowUi.h"
#include "TOrdersPage.h"
#include "TTemplatesPage.h"
#include "TTranslationLoader.h"
#include "SystemLocale.h"
#include "TfrmMailSettings.h"
#include "TfrmMerchantProperties.h"
#include "TfrmNewAccount.h"
#include "TfrmOpenAccount.h"
#include "TAccountLogin.h"
#include "TfrmOrderAbout.h"
#include "TfrmOrderWelcome.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBox>
#include <QVBoxLayout>

namespace {
// Empties a menu whose item may be the one being triggered right now: the items go once the event loop
// is back.
void clearMenu(QMenu *menu) {
  // actions() returns a copy of the list, so removing items while looping over it skips none.
  for (QAction *a : menu->actions()) {
    menu->removeAction(a);
    a->deleteLater();
  }
}
} // namespace

// m_session takes a reference to *m_ui, so m_ui must be built first; the header declares them in
// that order, which fixes the order of initialisation.
TfrmOrderMain::TfrmOrderMain(TApp &app, QWidget *parent)
    : QMainWindow(parent), m_app(app), m_ui(std::make_unique<TOrderManagerWindowUi>(this)),
      m_session(std::make_unique<TOrderManagerSession>(app, *m_ui)) {
  setObjectName("frmOrderMain");
  setMinimumSize(640, 480);
  resize(860, 600);
  // Menus and pages must exist before the calls below: RetranslateUi names every action and
  // button, ApplyLanguage sets lblTitle and fills the Language menu, and InitPages calls each
  // page.
  CreateMenus();
  CreatePages();
  TOrderManagerSession::WriteAppDir();
  RetranslateUi();
  // m_lcid is still 0 here, so the system language is applied in full unless its identifier is 0.
  ApplyLanguage(kelvo::SystemDefaultLcid());
  UpdateWindowState();
  // Centres the window in its screen's available area; without a screen the window keeps its
  // default position.
  if (QScreen *screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

TfrmOrderMain::~TfrmOrderMain() = default;

void TfrmOrderMain::CreateMenus() {
  // Items are created without text; RetranslateUi gives them their words.
  mnuFile = menuBar()->addMenu(QString());
  actNew = mnuFile->addAction(QString(), this, &TfrmOrderMain::NewAccount);
  actOpen = mnuFile->addAction(QString(), this, &TfrmOrderMain::OpenAccount);
  actOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  // Reopen is a submenu whose items RebuildReopenMenu replaces from the session's history.
  mnuReopen = mnuFile->addMenu(QString());
  actClose = mnuFile->addAction(QString(), this, &TfrmOrderMain::CloseAccount);
  mnuFile->addSeparator();
  actExit = mnuFile->addAction(QString(), this, &QWidget::close);
  mnuSettings = menuBar()->addMenu(QString());
  actMerchantProperties = mnuSettings->addAction(QString(), this, &TfrmOrderMain::EditMerchantProperties);
  actEmailProperties = mnuSettings->addAction(QString(), this, &TfrmOrderMain::EditEmailProperties);
  mnuLanguage = menuBar()->addMenu(QString());
  mnuHelp = menuBar()->addMenu(QString());
  actContents = mnuHelp->addAction(QString(), this, &TfrmOrderMain::ShowContents);
  actContents->setShortcut(QKeySequence(Qt::Key_F1));
  actHomePage = mnuHelp->addAction(QString(), this, &TfrmOrderMain::ShowHomePage);
  actAbout = mnuHelp->addAction(QString(), this, &TfrmOrderMain::ShowAbout);
  actNew->setObjectName("actNew");
  actOpen->setObjectName("actOpen");
  actClose->setObjectName("actClose");
  actExit->setObjectName("actExit");
  actMerchantProperties->setObjectName("actMerchantProperties");
  actEmailProperties->setObjectName("actEmailProperties");
  actContents->setObjectName("actContents");
  actHomePage->setObjectName("actHomePage");
  actAbout->setObjectName("actAbout");
  RebuildReopenMenu();
}

void TfrmOrderMain::CreatePages() {
  auto *central = new QWidget(this);
  central->setObjectName("centralWidget");
  central->setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  lblTitle = new QLabel(central);
  lblTitle->setObjectName("lblTitle");
  lblTitle->setPixmap(TOrderManagerPictures::Banner());
  layout->addWidget(lblTitle);

  m_workArea = new QWidget(central);
  auto *work = new QHBoxLayout(m_workArea);
  navBar = new QToolBox(m_workArea);
  navBar->setObjectName("navBar");
  navBar->setFixedWidth(160);
  // Builds one navigation band. Each pointer in buttons receives a new flat button named by the
  // same index of names, so both lists must be the same length. Bands are added in call order, so
  // Orders is item 0 and Customers item 1, which RetranslateUi relies on.
  auto band = [this](QWidget *&bandWidget, QList<QPushButton **> buttons, QList<const char *> names) {
    bandWidget = new QWidget(navBar);
    auto *bandLayout = new QVBoxLayout(bandWidget);
    for (int i = 0; i < buttons.size(); ++i) {
      *buttons[i] = new QPushButton(bandWidget);
      (*buttons[i])->setObjectName(names[i]);
      (*buttons[i])->setFlat(true);
      bandLayout->addWidget(*buttons[i]);
    }
    bandLayout->addStretch();
    navBar->addItem(bandWidget, QString());
  };
  band(m_bandOrders, {&btnOrders}, {"btnOrders"});
  band(m_bandCustomers, {&btnCustomers, &btnTemplates, &btnEmailLog}, {"btnCustomers", "btnTemplates", "btnEmailLog"});
  work->addWidget(navBar);

  pgPages = new QStackedWidget(m_workArea);
  pgPages->setObjectName("pgPages");
  pageOrders = new TOrdersPage(*m_session, pgPages);
  pageCustomers = new TCustomersPage(*m_session, pgPages);
  pageTemplates = new TTemplatesPage(*m_session, pgPages);
  pageEmailLog = new TEmailLogPage(*m_session, pgPages);
  // Pages are added in the order of the Page enum, so ShowPage and CurrentPage use an enum value
  // directly as the stack index.
  pgPages->addWidget(pageOrders);
  pgPages->addWidget(pageCustomers);
  pgPages->addWidget(pageTemplates);
  pgPages->addWidget(pageEmailLog);
  work->addWidget(pgPages, 1);
  layout->addWidget(m_workArea, 1);
  setCentralWidget(central);

  connect(btnOrders, &QPushButton::clicked, this, [this] { ShowPage(OrdersPage); });
  connect(btnCustomers, &QPushButton::clicked, this, [this] { ShowPage(CustomersPage); });
  connect(btnTemplates, &QPushButton::clicked, this, [this] { ShowPage(TemplatesPage); });
  connect(btnEmailLog, &QPushButton::clicked, this, [this] { ShowPage(EmailLogPage); });
  // The Orders page's Download button is routed here so the connection check runs before the page
  // starts anything.
  connect(pageOrders->btnDownload, &QPushButton::clicked, this, &TfrmOrderMain::DownloadOrders);
}

int TfrmOrderMain::CurrentPage() const { return pgPages->currentIndex(); }

void TfrmOrderMain::ShowPage(int page) {
  pgPages->setCurrentIndex(page);
  // Only OrdersPage belongs to the Orders band; every other page selects the Customers band.
  navBar->setCurrentWidget(page == OrdersPage ? m_bandOrders : m_bandCustomers);
}

// ---- start ---------------------------------------------------------------------------------------------

bool TfrmOrderMain::Start(const QStringList &arguments) {
  // An account file given as the first argument is opened directly; an empty first argument counts
  // as none and leads to the welcome dialog.
  if (!arguments.isEmpty() && !arguments.first().isEmpty()) {
    const QString path = QFileInfo(arguments.first()).absoluteFilePath();
    TAccountLogin login;
    QString message;
    // An unreadable file shows its message and returns false; a declined password still returns
    // true and leaves the window without an account.
    if (!login.Open(path, &message)) {
      TMessageDlg::Information(message, this);
      return false;
    }
    if (m_ui->AskPassword(login)) {
      // The logged-in account is copied into a new object that the session then owns; repainting
      // is paused so the window is not drawn halfway through opening.
      auto account = std::make_unique<TCustomerMgt>();
      account->CopyFrom(login.Account());
      setUpdatesEnabled(false);
      m_session->OpenAccountFile(path, std::move(account));
      AfterOpen();
      setUpdatesEnabled(true);
    }
    return true;
  }
  // "Open Your Last Account" is preselected only when the history has an entry.
  TfrmOrderWelcome welcome(!m_session->History().IsEmpty(), this);
  welcome.exec();
  setUpdatesEnabled(false);
  switch (welcome.SelectedChoice()) {
  case TfrmOrderWelcome::OpenExisting: OpenAccount(); break;
  case TfrmOrderWelcome::OpenLast:
    // Checked again because that radio button can still be picked when the history is empty.
    if (m_session->History().IsEmpty()) TMessageDlg::Warning(tr("There is no last account!"), this);
    else OpenHistoryEntry(m_session->History().Newest());
    break;
  case TfrmOrderWelcome::CreateNew: NewAccount(); break;
  // Cancel leaves the window without an account and still returns true.
  case TfrmOrderWelcome::NoChoice: break;
  }
  setUpdatesEnabled(true);
  return true;
}

// ---- account commands ----------------------------------------------------------------------------------

void TfrmOrderMain::AfterOpen() {
  if (m_session->IsOpen()) {
    // Clearing m_lcid makes ApplyLanguage run in full even when the account's language is the one
    // already shown, so the banner, Language menu and pages are refreshed for the new account.
    m_lcid = 0;
    ApplyLanguage(m_session->Account()->language());
  }
  // Runs whether or not an account opened, so a failed open still refreshes the Reopen menu, the
  // pages and the window state.
  RebuildReopenMenu();
  InitPages();
  UpdateWindowState();
}

QString TfrmOrderMain::StartFolder() const {
  const QString newest = m_session->History().Newest();
  // The file dialog starts in the folder of the newest reopen entry while that folder exists;
  // otherwise in a path built from kelvo::UserDataFolder.
  if (!newest.isEmpty() && QFileInfo(newest).dir().exists()) return QFileInfo(newest).absolutePath();
  return kelvo::UserDataFolder("TallyBrisk") + "cm";
}

void TfrmOrderMain::NewAccount() {
  // The dialog gets no preset file and the current language identifier.
  TfrmNewAccount dialog(QString(), quint16(m_lcid), this);
  if (dialog.exec() == QDialog::Accepted) {
    // The dialog made the account with the password just typed twice: it opens without asking again.
    auto account = std::make_unique<TCustomerMgt>();
    // When LoadSettings fails no account is opened, yet AfterOpen still refreshes the window.
    if (account->LoadSettings(dialog.AccountFile())) m_session->OpenAccountFile(dialog.AccountFile(), std::move(account));
    AfterOpen();
  }
  // Runs even when the dialog was cancelled.
  UpdateWindowState();
}

void TfrmOrderMain::OpenAccount() {
  const QString path = TfrmOpenAccount::ChooseFile(StartFolder(), this);
  // An empty path means the file dialog was cancelled.
  if (path.isEmpty()) return;
  // Unlike Start and NewAccount, only the path is passed, without a loaded account object.
  m_session->OpenAccountFile(path);
  AfterOpen();
}

void TfrmOrderMain::OpenHistoryEntry(const QString &path) {
  // A vanished file is dropped from the history, which is stored at once and shown in the rebuilt
  // Reopen menu.
  if (!QFileInfo::exists(path)) {
    TMessageDlg::Warning(tr("'%1' no longer exists").arg(path), this);
    m_session->History().Remove(path);
    m_session->History().Store();
    RebuildReopenMenu();
    return;
  }
  // The entry moves to the top and the history is stored before the file is opened, so the new
  // order is kept whatever the open does.
  m_session->History().MoveToTop(path);
  m_session->History().Store();
  m_session->OpenAccountFile(path);
  AfterOpen();
}

void TfrmOrderMain::CloseAccount() {
  // Does nothing without an open account, so closeEvent can call it unconditionally.
  if (!m_session->IsOpen()) return;
  m_session->CloseAccount();
  RebuildReopenMenu();
  InitPages();
  UpdateWindowState();
}

void TfrmOrderMain::UpdateWindowState() {
  // An account counts as open only while its file still exists; a file deleted while open hides
  // the work area at the next call.
  const bool open = m_session->IsOpen() && QFileInfo::exists(m_session->AccountFile());
  setWindowTitle(m_session->Caption());
  // The Language menu shows only with an open account and more than one offered language.
  mnuLanguage->menuAction()->setVisible(open && kelvo::OfferedLanguages().size() > 1);
  actClose->setEnabled(open);
  actMerchantProperties->setEnabled(open);
  // An open account always lands on the Orders page here.
  if (open) ShowPage(OrdersPage);
  m_workArea->setVisible(open);
  navBar->setVisible(open);
  pgPages->setVisible(open);
  // Without an account the central area is painted with the background picture made for the
  // current window size; with one, with the palette's Base brush.
  QPalette palette = centralWidget()->palette();
  palette.setBrush(QPalette::Window, open ? palette.brush(QPalette::Base)
                                          : QBrush(TOrderManagerPictures::Background(size())));
  centralWidget()->setPalette(palette);
}

void TfrmOrderMain::InitPages() {
  // Every page is reinitialised after an open, a close and a language change.
  for (TOrderManagerPage *page : std::initializer_list<TOrderManagerPage *>{pageOrders, pageCustomers, pageTemplates,
                                                                           pageEmailLog})
    page->InitPage();
}

// ---- language --------------------------------------------------------------------------------------------

void TfrmOrderMain::ApplyLanguage(int lcid) {
  // A repeated identifier is ignored; AfterOpen clears m_lcid to force a full rerun.
  if (lcid == m_lcid) return;
  TTranslationLoader::Apply(lcid);
  // m_lcid is set before the Language menu is rebuilt so the check mark lands on the new language.
  m_lcid = lcid;
  TOrderManagerHelp::SetLanguage(lcid);
  lblTitle->setPixmap(TOrderManagerPictures::Banner());
  RebuildLanguageMenu();
  InitPages();
}

void TfrmOrderMain::SwitchLanguage(int lcid) {
  // The Orders page is shown first. With an open account the language is also stored in it and the
  // window state refreshed; without one only the window changes.
  ShowPage(OrdersPage);
  ApplyLanguage(lcid);
  if (m_session->IsOpen()) {
    m_session->SetLanguage(quint16(lcid));
    UpdateWindowState();
  }
}

void TfrmOrderMain::RebuildLanguageMenu() {
  clearMenu(mnuLanguage);
  for (const TLCIDKelvoInfo &language : kelvo::OfferedLanguages()) {
    QAction *item = mnuLanguage->addAction(kelvo::LanguageDisplayName(language));
    item->setData(language.lcid);
    item->setCheckable(true);
    item->setChecked(language.lcid == m_lcid);
    // The identifier is copied into a local so each lambda keeps its own value.
    const int lcid = language.lcid;
    connect(item, &QAction::triggered, this, [this, lcid] { SwitchLanguage(lcid); });
  }
}

void TfrmOrderMain::RebuildReopenMenu() {
  clearMenu(mnuReopen);
  const QStringList files = m_session->History().Files();
  if (files.isEmpty()) {
    // An empty history gives one disabled placeholder item.
    mnuReopen->addAction(tr("(none)"))->setEnabled(false);
    return;
  }
  for (const QString &file : files) {
    // The menu text uses native separators, but the item opens the path as stored in the history.
    QAction *item = mnuReopen->addAction(QDir::toNativeSeparators(file));
    connect(item, &QAction::triggered, this, [this, file] { OpenHistoryEntry(file); });
  }
}

// ---- settings and help ------------------------------------------------------------------------------------

void TfrmOrderMain::EditMerchantProperties() {
  TCustomerMgt *account = m_session->Account();
  // Without an open account there is nothing to edit; the typed values are trimmed before the
  // session stores them.
  if (!account) return;
  TfrmMerchantProperties dialog(account->EmailAddress(), account->RegistrationID(), account->MerchantName(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  m_session->SetMerchantProperties(dialog.edtEmail->text().trimmed(), dialog.edtRegistrationID->text().trimmed(),
                                   dialog.edtMerchantName->text().trimmed());
}

void TfrmOrderMain::EditEmailProperties() {
  TfrmMailSettings dialog(this, TfrmMailSettings::TWording::OrderManager);
  dialog.exec();
}

void TfrmOrderMain::ShowContents() { TOrderManagerHelp::ShowContents(this); }

void TfrmOrderMain::ShowHomePage() { TOrderManagerHelp::OpenAddress(TOrderManagerSession::HomePageAddress(), this); }

void TfrmOrderMain::ShowAbout() {
  TfrmOrderAbout about(this);
  about.exec();
}

void TfrmOrderMain::DownloadOrders() {
  TConnectionState connection;
  // Without a connection the download is not started and a warning is shown instead.
  if (!connection.Dial()) {
    TMessageDlg::Warning(tr("No Internet connection is available. Please connect to the Internet and try again."),
                         this);
    return;
  }
  pageOrders->StartDownload();
}

// ---- window ---------------------------------------------------------------------------------------------

void TfrmOrderMain::closeEvent(QCloseEvent *event) {
  // The open account is always closed first, and the window always closes.
  CloseAccount();
  event->accept();
}

void TfrmOrderMain::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QMainWindow::changeEvent(event);
}

// The caption comes from the session; the Reopen and Language menus are regenerated so their item
// texts follow the new language.
void TfrmOrderMain::RetranslateUi() {
  setWindowTitle(m_session->Caption());
  mnuFile->setTitle(tr("&File"));
  actNew->setText(tr("&New..."));
  actOpen->setText(tr("&Open..."));
  mnuReopen->setTitle(tr("&Reopen"));
  actClose->setText(tr("&Close"));
  actExit->setText(tr("&Exit"));
  mnuSettings->setTitle(tr("&Settings"));
  actMerchantProperties->setText(tr("&Merchanrt Properties"));
  actEmailProperties->setText(tr("&Email Properties"));
  mnuLanguage->setTitle(tr("&Language"));
  mnuHelp->setTitle(tr("Help"));
  actContents->setText(tr("Contents"));
  actHomePage->setText(tr("Home Page"));
  actAbout->setText(tr("&About"));
  navBar->setItemText(0, tr("Orders"));
  navBar->setItemText(1, tr("Customers"));
  btnOrders->setText(tr("Orders"));
  btnCustomers->setText(tr("Customers"));
  btnTemplates->setText(tr("Templates"));
  btnEmailLog->setText(tr("Email Log"));
  RebuildReopenMenu();
  RebuildLanguageMenu();
}
