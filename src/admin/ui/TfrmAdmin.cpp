/*
 * Builds and runs the administration dialog: a navigation tree of group and page items beside a
 * stack of pages, tied together by the kPageRole value on each item. The pages edit m_settings'
 * edited copy. LoadFrom runs after construction and after every Apply; StoreTo runs before Apply
 * and through the context's callback. m_building holds off MarkModified while pages are loaded, so
 * filling controls neither enables Apply nor sets markers. Server pages carry a marker icon that
 * is mirrored into the settings. The caption of the last page shown is kept for the program run so
 * the next window opens on it.
 */
#include "TfrmAdmin.h"

#include "ProgramFolder.h"
#include "TAdminPage.h"
#include "TAdminPageFactory.h"
#include "TAdminServices.h"
#include "TCatalogueSession.h"
#include "TCatalogueWindows.h"
#include "TCompanyCheck.h"
#include "THelpFile.h"
#include "TMerchantRegistrationPage.h"
#include "TMessageDlg.h"
#include "TTallyshop_2.h"
#include "TThemesManager.h"
#include "TdmTables.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace kelvo::admin;

namespace {

// A function-local static keeps the caption across windows for the whole program run; it stays
// empty until the first window closes.
QString &rememberedPage() {
  static QString page;
  return page;
}

// The needs-server-update marker: a small orange disc with an arrow pointing up (to the server).
QIcon markerIcon() {
  // Painted fresh on every call; BuildUi and ShowMarker each ask for it.
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xE6, 0x7E, 0x22));
  p.setPen(QColor(0xA0, 0x50, 0x10));
  p.drawEllipse(QRectF(1, 1, 14, 14));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(QPointF(8, 12), QPointF(8, 4.5));
  p.drawLine(QPointF(8, 4), QPointF(5, 7));
  p.drawLine(QPointF(8, 4), QPointF(11, 7));
  return QIcon(pm);
}

// A transparent icon the same size as the marker keeps page captions aligned whether or not they
// are marked.
QIcon blankIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  return QIcon(pm);
}

// kPageRole holds a page index (0 or more) for page items and -1 - group for group items;
// kMarkerRole holds the marker's on/off state.
constexpr int kPageRole = Qt::UserRole + 1;
constexpr int kMarkerRole = Qt::UserRole + 2;

} // namespace

TfrmAdmin::TfrmAdmin(TCatalogueSession &session, TAdminServices &services, QWidget *parent)
    : QDialog(parent), m_session(session), m_services(services) {
  setObjectName("frmAdmin");
  // Pages that open files start in the catalogue folder.
  QDir::setCurrent(session.CatalogueFolder());
  TdmTables &tables = session.Tables();
  // Order matters: the settings take the lookups' pointer, the context refers to settings, lookups
  // and themes, and BuildUi hands the context to every page it creates.
  m_lookups = std::make_unique<TLookupLists>(tables.tblCountry, tables.tblState, tables.tblCurrencies);
  m_settings = std::make_unique<TAdminSettings>(*session.Store(),
                                                TAdminSettings::TContext{kelvo::ProgramFolder(), m_lookups.get()});
  m_themes = std::make_unique<TThemesManager>(kelvo::ProgramFolder());
  m_context.reset(new TAdminContext{session, tables, *m_settings, *m_lookups, services, m_themes.get(),
                                    [this] { StorePages(); }});
  // The additional-pages table is opened only when the session's tables are open.
  if (!tables.tblAdditionalPages->Active() && tables.TablesOpen()) tables.tblAdditionalPages->Open();
  BuildUi();

  // Loading: nothing counts as a modification until the window is built.
  m_building = true;
  // A negative result means the remembered caption, empty at first, matched no page; the first
  // page of the web site layout group is shown instead.
  const int remembered = PageByCaption(rememberedPage());
  ShowPage(remembered >= 0 ? remembered : FirstPageOf(grWebSiteLayout));
  // Loading runs with m_building still true, so each control's change signals are ignored.
  for (TAdminPage *page : m_pages) page->LoadFrom(m_settings->Edited());
  // Markers are restored from the settings for every page in the server range.
  for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p) ShowMarker(p, m_settings->Marker(p));
  // Apply starts disabled whatever the loading did.
  btnApply->setEnabled(false);
  m_building = false;
}

TfrmAdmin::~TfrmAdmin() = default;

void TfrmAdmin::BuildUi() {
  resize(920, 640);
  auto *outer = new QVBoxLayout(this);
  auto *split = new QSplitter(Qt::Horizontal, this);
  tvNavigation = new QTreeWidget(split);
  tvNavigation->setObjectName("tvNavigation");
  tvNavigation->setHeaderHidden(true);
  tvNavigation->setRootIsDecorated(false);
  tvNavigation->setMinimumWidth(200);
  pcPages = new QStackedWidget(split);
  pcPages->setObjectName("pcPages");
  split->addWidget(tvNavigation);
  split->addWidget(pcPages);
  split->setStretchFactor(1, 1);
  // Initial widths of the tree and the pages; the stretch factor gives any extra width to the
  // pages.
  split->setSizes({210, 700});
  outer->addWidget(split, 1);

  for (int g = 0; g < kGroupCount; ++g) {
    auto *group = new QTreeWidgetItem(tvNavigation);
    QFont f = group->font(0);
    f.setBold(true);
    group->setFont(0, f);
    // Groups are stored as negatives: group 0 as -1 and group 2 as -3. NavigationChanged turns
    // them back with -1 - value.
    group->setData(0, kPageRole, -1 - g);
    m_groupItems << group;
  }
  for (int p = 0; p < kPageCount; ++p) {
    // Page p is at index p in the stack, in m_pages and in m_pageItems. CurrentPage, Page and
    // ShowPage rely on this.
    TAdminPage *page = CreateAdminPage(p, *m_context, pcPages);
    m_pages << page;
    pcPages->addWidget(page);
    auto *item = new QTreeWidgetItem(m_groupItems[PageGroup(p)]);
    item->setData(0, kPageRole, p);
    item->setIcon(0, blankIcon());
    m_pageItems << item;
    // Any edit on any page reaches MarkModified(true).
    connect(page, &TAdminPage::Modified, this, [this] { MarkModified(true); });
    if (IsServerPage(p)) {
      // The merchant registration page's Update Server checks company fields before uploading; the
      // other server pages go through UploadServerSettings, which checks the merchant ID.
      if (p == pgMerchantRegistration)
        connect(page, &TAdminPage::UpdateServerRequested, this, &TfrmAdmin::UpdateCompanyInformation);
      else
        connect(page, &TAdminPage::UpdateServerRequested, this, [this, p] { UploadServerSettings(p); });
    }
  }
  ConnectPages(m_pages, [this] { ThemeChosen(); });
  tvNavigation->expandAll();
  // The tree stays expanded.
  connect(tvNavigation, &QTreeWidget::itemCollapsed, tvNavigation, &QTreeWidget::expandItem);
  connect(tvNavigation, &QTreeWidget::currentItemChanged, this, &TfrmAdmin::NavigationChanged);

  auto *bottom = new QHBoxLayout;
  auto *marker = new QLabel(this);
  marker->setPixmap(markerIcon().pixmap(16, 16));
  lblMarkerNote = new QLabel(this);
  lblMarkerNote->setObjectName("lblMarkerNote");
  bottom->addWidget(marker);
  bottom->addWidget(lblMarkerNote, 1);
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  btnApply = new QPushButton(this);
  btnApply->setObjectName("btnApply");
  btnHelp = new QPushButton(this);
  btnHelp->setObjectName("btnHelp");
  // Every button is made non-auto-default first, then OK alone is turned back on, so Enter
  // triggers OK.
  for (QPushButton *b : {btnOK, btnCancel, btnApply, btnHelp}) {
    b->setAutoDefault(false);
    bottom->addWidget(b);
  }
  btnOK->setAutoDefault(true);
  outer->addLayout(bottom);
  connect(btnOK, &QPushButton::clicked, this, &TfrmAdmin::ApplyAndClose);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmAdmin::reject);
  connect(btnApply, &QPushButton::clicked, this, &TfrmAdmin::ApplyChanges);
  connect(btnHelp, &QPushButton::clicked, this, [this] { THelpFile::ShowTopic(QStringLiteral("143"), this); });
  RetranslateUi();
}

void TfrmAdmin::RetranslateUi() {
  setWindowTitle(tr("Administration"));
  for (int g = 0; g < kGroupCount; ++g) m_groupItems[g]->setText(0, GroupCaption(TAdminGroup(g)));
  for (int p = 0; p < kPageCount; ++p) m_pageItems[p]->setText(0, PageCaption(p));
  lblMarkerNote->setText(tr("Indicates that modifications need to be updated on the server."));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
  btnApply->setText(tr("&Apply"));
  btnHelp->setText(tr("Help"));
}

void TfrmAdmin::changeEvent(QEvent *event) {
  // A language change can arrive before BuildUi has created the widgets that RetranslateUi writes
  // to; the null tree pointer shows that case.
  if (event->type() == QEvent::LanguageChange && tvNavigation) RetranslateUi();
  QDialog::changeEvent(event);
}

// Out-of-range indexes give nullptr.
TAdminPage *TfrmAdmin::Page(int page) const { return page >= 0 && page < m_pages.size() ? m_pages[page] : nullptr; }

int TfrmAdmin::CurrentPage() const { return pcPages->currentIndex(); }

void TfrmAdmin::ShowPage(int page) {
  // Out-of-range pages are ignored.
  if (page < 0 || page >= kPageCount) return;
  tvNavigation->setCurrentItem(m_pageItems[page]);
}

bool TfrmAdmin::MarkerShown(int page) const {
  // Non-server pages answer false without reading their item.
  return IsServerPage(page) && m_pageItems[page]->data(0, kMarkerRole).toBool();
}

void TfrmAdmin::ShowMarker(int page, bool on) {
  if (!IsServerPage(page)) return;
  // The settings keep the marker too, so it outlives the window; the item's icon and role data
  // show it here.
  m_settings->SetMarker(page, on);
  m_pageItems[page]->setIcon(0, on ? markerIcon() : blankIcon());
  m_pageItems[page]->setData(0, kMarkerRole, on);
}

QString TfrmAdmin::RememberedPage() { return rememberedPage(); }

void TfrmAdmin::ForgetRememberedPage() { rememberedPage().clear(); }

void TfrmAdmin::NavigationChanged() {
  QTreeWidgetItem *item = tvNavigation->currentItem();
  if (!item) return;
  // A group item's negative value leads to ShowPage on that group's first page. That changes the
  // current item again, and the second call takes the page branch. For example, -3 gives group 2.
  const int page = item->data(0, kPageRole).toInt();
  if (page < 0) {
    // A group shows its first page.
    ShowPage(FirstPageOf(TAdminGroup(-1 - page)));
    return;
  }
  // The stack index equals the page index.
  pcPages->setCurrentIndex(page);
  m_pages[page]->Shown();
}

void TfrmAdmin::MarkModified(bool on) {
  // While loading or reloading, control changes count for nothing.
  if (m_building) return;
  // Apply follows on, but this method only ever sets the session modified, never clears it.
  btnApply->setEnabled(on);
  const int page = CurrentPage();
  if (IsServerPage(page)) ShowMarker(page, true);
  if (on) m_session.SetModified(true);
}

void TfrmAdmin::StorePages() {
  for (TAdminPage *page : m_pages) page->StoreTo(m_settings->Edited());
}

// Pages go into the copy, the copy goes into the store, and then every page is reloaded. The
// previous m_building value is restored rather than reset, so a call made while building keeps
// building on.
void TfrmAdmin::ApplyChanges() {
  StorePages();
  m_settings->Apply();
  // What Apply normalised shows in the controls again.
  const bool building = m_building;
  m_building = true;
  // The reload runs with m_building true, so it does not re-enable Apply.
  for (TAdminPage *page : m_pages) page->LoadFrom(m_settings->Edited());
  m_building = building;
  btnApply->setEnabled(false);
}

void TfrmAdmin::ApplyAndClose() {
  ApplyChanges();
  accept();
}

void TfrmAdmin::done(int result) {
  // done covers OK, Cancel and closing the window. Storing the untranslated caption keeps the
  // remembered page valid across language changes.
  rememberedPage() = QString::fromLatin1(PageSourceCaption(CurrentPage()));
  QDialog::done(result);
}

void TfrmAdmin::ThemeChosen() {
  const bool building = m_building;
  m_building = true;
  // Every page reacts to the theme while changes are ignored; then one MarkModified marks the
  // result.
  for (TAdminPage *page : m_pages) page->ThemeChanged(m_settings->Edited());
  m_building = building;
  MarkModified(true);
}

bool TfrmAdmin::CheckMerchantId() {
  // An ID made only of spaces counts as missing.
  if (!m_session.Store()->CompanyInfo()->RegistrationID().trimmed().isEmpty()) return true;
  TMessageDlg::Information(tr("Your store has no merchant ID yet, so nothing can be sent to the server. Enter the "
                              "merchant ID of your account on the hosting server on the 'Merchant Registration' "
                              "page, then update the server again."),
                           this);
  return false;
}

// Changes are applied before any check, so they reach the store even when nothing is uploaded; the
// marker then stays.
void TfrmAdmin::UploadServerSettings(int page) {
  ApplyChanges();
  if (!CheckMerchantId()) return;
  if (!m_services.HasSettingsUpload()) {
    TMessageDlg::Information(tr("Sending settings to the server is not part of this installation. The changes stay "
                                "marked until they are sent."),
                             this);
    return;
  }
  AfterUpload(page, m_services.UploadSettings(this, m_session, UploadGroups(page)));
}

void TfrmAdmin::UpdateCompanyInformation() {
  ApplyChanges();
  auto *company = qobject_cast<TMerchantRegistrationPage *>(Page(pgMerchantRegistration));
  // The state flags are passed as false when the merchant registration page cannot be found.
  const QString missing = MissingCompanyField(*m_session.Store()->CompanyInfo(), company && company->StateListEnabled(),
                                              company && company->StateChosen());
  if (!missing.isEmpty()) {
    TMessageDlg::Warning(MissingFieldMessage(missing), this);
    return;
  }
  if (!m_services.HasSettingsUpload()) {
    TMessageDlg::Information(tr("Sending settings to the server is not part of this installation. The changes stay "
                                "marked until they are sent."),
                             this);
    return;
  }
  AfterUpload(pgMerchantRegistration, m_services.UploadSettings(this, m_session, UploadGroups(pgMerchantRegistration)));
}

// Runs even after a failed upload, because the upload may still have written a registration ID
// into the store.
void TfrmAdmin::AfterUpload(int page, bool ok) {
  // A merchant ID the server gave belongs to the catalogue at once: Cancel must not lose it.
  const QString id = m_session.Store()->CompanyInfo()->RegistrationID();
  if (id != m_settings->Edited().CompanyInfo()->RegistrationID()) {
    m_settings->TakeRegistrationID(id);
    m_session.SetModified(true);
    if (auto *company = qobject_cast<TMerchantRegistrationPage *>(Page(pgMerchantRegistration)))
      company->ShowMerchantId(id);
  }
  if (!ok) return;
  // The marker of the page selected in the tree goes; the store's flag follows it.
  const int selected = CurrentPage();
  // The marker cleared is the selected page's if it is a server page, otherwise the page that
  // asked for the upload. The store and the edited copy get the same page's flag cleared.
  ShowMarker(IsServerPage(selected) ? selected : page, false);
  SetServerFlag(*m_session.Store(), IsServerPage(selected) ? selected : page, false);
  SetServerFlag(m_settings->Edited(), IsServerPage(selected) ? selected : page, false);
}

bool ShowAdministration(QWidget *parent, TCatalogueSession &session, TAdminServices &services) {
  // With no open catalogue, no window is created.
  if (!session.IsOpen()) return false;
  TfrmAdmin window(session, services, parent);
  if (window.exec() != QDialog::Accepted) return false;
  TdmTables &t = session.Tables();
  // Each open table among the four is brought back to browse mode and flushed before the catalogue
  // is marked modified.
  for (kelvo::Table *table : {t.tblFreightRanges, t.tblWorkflow, t.tblAdditionalPages, t.tblTaxes})
    if (table->Active()) {
      table->CheckBrowseMode();
      table->FlushBuffers();
    }
  session.SetModified(true);
  return true;
}

void RegisterAdministrationWindow() {
  // The catalogue window's command always uses the default admin services.
  TCatalogueWindows::Administration = [](QWidget *parent, TCatalogueSession &session) {
    return ShowAdministration(parent, session, DefaultAdminServices());
  };
}
