#pragma once
// The open customer-management account of TallyCustMngmt: its settings object (the ".ord" file), its folder
// and name, the order tables (through TdmOrders and the order model), the reopen list, and the operations
// that open, close and change it. The main window and the command line call these; messages and the
// password go through TOrderManagerUi.
#include "TApp.h"
#include "THistoryList.h"
#include "TdmOrders.h"

#include <QObject>
#include <QString>
#include <memory>

class TCustomerMgt;
class TOrderManagerUi;

class TOrderManagerSession : public QObject {
  Q_OBJECT
public:
  // The order manager's settings keys.
  static constexpr const char *kSettingsKey = "\\Software\\Kelvo\\CustomerMgt\\settings";
  static constexpr const char *kHistoryKey = "\\Software\\Kelvo\\CustomerMgt\\history";

  TOrderManagerSession(TApp &app, TOrderManagerUi &ui, QObject *parent = nullptr);
  ~TOrderManagerSession() override;

  TApp &App() const { return m_app; }
  bool IsOpen() const { return m_account != nullptr; }
  TCustomerMgt *Account() const { return m_account.get(); }
  // The folder of the account file, with a trailing separator; empty without an account.
  QString AccountFolder() const { return m_folder; }
  // The account file's name without extension; empty without an account.
  QString AccountName() const { return m_name; }
  // AccountFolder + AccountName + ".ord"; empty without an account.
  QString AccountFile() const;
  // "Kelvo Customer Management", and with an account " - " + its file.
  QString Caption() const;
  THistoryList &History() { return m_history; }

  // Opens an account file: closes the open account, reads the file and asks for its password (unless
  // `loaded` is its settings object, already read and unlocked), then opens its order tables. Shows the
  // system's messages; false when no account is open afterwards.
  bool OpenAccountFile(const QString &path, std::unique_ptr<TCustomerMgt> loaded = nullptr);
  // Puts the account on the reopen list and closes it (nothing without an account).
  void CloseAccount();

  // Stores the user-interface language in the open account's file (the saving message when it cannot be
  // written; the change then stays in memory). True when stored.
  bool SetLanguage(quint16 lcid);
  // Merchant Properties: the e-mail address, Registration ID and merchant name of the account, stored at once.
  bool SetMerchantProperties(const QString &email, const QString &registrationId, const QString &merchantName);

  // Writes "AppDir" (the program folder), read by TallyBrisk to find this program and "newaccount.dat".
  static void WriteAppDir();
  // The address "Home Page" opens: "HomeURL" (the maker's address when empty), with "http://" in front
  // unless it names its scheme already ("https://" addresses keep theirs).
  static QString HomePageAddress();
  // "mailto:" + "SupportEmail" (the maker's address when empty).
  static QString SupportAddress();
  static QString SavingMessage();

signals:
  void AccountOpened();
  void AccountClosed();

private:
  bool saveAccount();

  TApp &m_app;
  TOrderManagerUi &m_ui;
  TdmOrders m_dm;
  std::unique_ptr<TCustomerMgt> m_account;
  QString m_folder;
  QString m_name;
  THistoryList m_history;
};
