#pragma once
// The "Administration" window: a navigation tree over nineteen pages (web site layout, local settings, server
// settings), OK / Cancel / Apply / Help, the modified state and the needs-server-update markers of the
// server pages, and the "Update Server" buttons. The controls edit a copy of the store settings
// (TAdminSettings); Apply and OK write it into the store, Cancel leaves the store untouched. The taxes,
// freight-range, workflow and additional-pages tables are edited through their dialogs and posted at once.
#include "TAdminContext.h"
#include "TAdminSettings.h"
#include "TLookupLists.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TAdminPage;
class TThemesManager;

class TfrmAdmin : public QDialog {
  Q_OBJECT
public:
  TfrmAdmin(TCatalogueSession &session, TAdminServices &services, QWidget *parent = nullptr);
  ~TfrmAdmin() override;

  QTreeWidget *tvNavigation = nullptr;
  QStackedWidget *pcPages = nullptr;
  QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnApply = nullptr, *btnHelp = nullptr;
  QLabel *lblMarkerNote = nullptr;

  TAdminPage *Page(int page) const;
  int CurrentPage() const;
  // Selects the page's tree item (a group's item shows its first page).
  void ShowPage(int page);
  // Whether the page's tree item carries the needs-server-update marker.
  bool MarkerShown(int page) const;
  kelvo::admin::TAdminSettings &Settings() { return *m_settings; }

  // The English caption of the page shown when the window last closed in this program run; empty at first.
  static QString RememberedPage();
  static void ForgetRememberedPage();

  // Called by every editing control: enables Apply, marks the shown server page, marks the catalogue modified.
  void MarkModified(bool on);
  // Writes every page into the edited copy, then the copy into the store.
  void ApplyChanges();
  void ApplyAndClose();

protected:
  void done(int result) override;
  void changeEvent(QEvent *event) override;

private:
  void BuildUi();
  void RetranslateUi();
  void NavigationChanged();
  void ShowMarker(int page, bool on);
  void StorePages();
  void ThemeChosen();
  void UploadServerSettings(int page);
  void UpdateCompanyInformation();
  bool CheckMerchantId();
  void AfterUpload(int page, bool ok);

  TCatalogueSession &m_session;
  TAdminServices &m_services;
  std::unique_ptr<kelvo::admin::TLookupLists> m_lookups;
  std::unique_ptr<kelvo::admin::TAdminSettings> m_settings;
  std::unique_ptr<TThemesManager> m_themes;
  std::unique_ptr<TAdminContext> m_context;
  QList<TAdminPage *> m_pages;
  QList<QTreeWidgetItem *> m_pageItems;
  QList<QTreeWidgetItem *> m_groupItems;
  bool m_building = true;
};

// Opens the window modally on the open catalogue. On OK the tables the window edits are flushed and the
// catalogue is marked modified; returns whether it closed with OK.
bool ShowAdministration(QWidget *parent, TCatalogueSession &session, TAdminServices &services);
// Makes the catalogue window's "Administration" command open this window.
void RegisterAdministrationWindow();
