/*
 * Holds at most one open account: its loaded settings, the folder and base name of its ".ord"
 * file, and the data module's connection to the "cmDB/" folder beside that file, all attached to
 * the app while open. Opening closes any previous account first. Closing records the file in the
 * recent-files history, detaches the app and database, and emits AccountClosed. Setting changes
 * are saved straight back to the account file.
 */
#include "TOrderManagerSession.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TAccountLogin.h"
#include "TCustomerMgt.h"
#include "TOrderManagerUi.h"
#include "Table.h"

#include <QCoreApplication>
#include <QFileInfo>

using kelvo::MessageKind;

namespace {
const char *kUpperSettingsKey = "\\Software\\Kelvo\\CustomerMgt\\Settings";
} // namespace

TOrderManagerSession::TOrderManagerSession(TApp &app, TOrderManagerUi &ui, QObject *parent)
    : QObject(parent), m_app(app), m_ui(ui), m_dm(app), m_history(QString::fromLatin1(kHistoryKey)) {
  // The history is loaded once here; CloseAccount writes it back only when Add reports a change.
  m_history.Load();
}

TOrderManagerSession::~TOrderManagerSession() {
  m_app.SetAccount(nullptr);
  m_dm.CloseDatabase();
}

// For example, folder "/accts/" and name "shop" give "/accts/shop.ord".
QString TOrderManagerSession::AccountFile() const { return IsOpen() ? m_folder + m_name + ".ord" : QString(); }

QString TOrderManagerSession::Caption() const {
  const QString caption = QCoreApplication::translate("TOrderManagerSession", "Kelvo Customer Management");
  return IsOpen() ? caption + " - " + AccountFile() : caption;
}

QString TOrderManagerSession::SavingMessage() {
  return QCoreApplication::translate("TOrderManagerSession", "An error occurred while saving. Please ensure that there\r\nis enought hard drive space and try again.");
}

bool TOrderManagerSession::OpenAccountFile(const QString &path, std::unique_ptr<TCustomerMgt> loaded) {
  // Without a preloaded account the file goes through a login that must open it and pass the
  // password prompt. Either refusal returns false, after the previous account has already been
  // closed.
  if (!loaded) {
    CloseAccount();
    TAccountLogin login;
    QString message;
    if (!login.Open(path, &message)) {
      m_ui.ShowMessage(MessageKind::Information, message);
      return false;
    }
    if (!m_ui.AskPassword(login)) return false;
    loaded = std::make_unique<TCustomerMgt>();
    loaded->CopyFrom(login.Account());
  } else {
    CloseAccount();
  }
  const QFileInfo info(path);
  m_account = std::move(loaded);
  m_folder = AddPathSeparator(info.absolutePath());
  // completeBaseName drops only the last suffix, so "shop.v2.ord" gives "shop.v2".
  m_name = info.completeBaseName();
  m_app.SetAccount(m_account.get());
  try {
    // A database failure undoes the whole open: the app is detached and the account and names are
    // cleared, and AccountOpened is not emitted.
    m_dm.OpenDatabase(m_folder + "cmDB/");
  } catch (const kelvo::TableError &e) {
    m_app.SetAccount(nullptr);
    m_account.reset();
    m_folder.clear();
    m_name.clear();
    m_ui.ShowMessage(MessageKind::Error,
                     QCoreApplication::translate("TOrderManagerSession", "An error occurred while opening the order file %1: %2").arg(path, "\r\n" + e.Message()));
    return false;
  }
  emit AccountOpened();
  return true;
}

void TOrderManagerSession::CloseAccount() {
  // With no account open, nothing is stored and AccountClosed is not emitted.
  if (!IsOpen()) return;
  if (m_history.Add(AccountFile())) m_history.Store();
  m_app.SetAccount(nullptr);
  m_dm.CloseDatabase();
  m_account.reset();
  m_folder.clear();
  m_name.clear();
  emit AccountClosed();
}

bool TOrderManagerSession::saveAccount() {
  QString error;
  if (m_account->SaveSettings(AccountFile(), &error)) return true;
  // The save's error text is discarded; the merchant sees only the general saving message.
  m_ui.ShowMessage(MessageKind::Information, SavingMessage());
  return false;
}

bool TOrderManagerSession::SetLanguage(quint16 lcid) {
  // Both setters return false without an open account; otherwise they return whether the account
  // file was saved.
  if (!IsOpen()) return false;
  m_account->Setlanguage(lcid);
  return saveAccount();
}

bool TOrderManagerSession::SetMerchantProperties(const QString &email, const QString &registrationId,
                                                 const QString &merchantName) {
  if (!IsOpen()) return false;
  m_account->SetEmailAddress(email);
  m_account->SetRegistrationID(registrationId);
  m_account->SetMerchantName(merchantName);
  return saveAccount();
}

void TOrderManagerSession::WriteAppDir() {
  WriteRegistryValue(TRegistryRoot::CurrentUser, QString::fromLatin1(kSettingsKey), "AppDir", TRegistryValueType::Text,
                     kelvo::ProgramBinFolder());
}

QString TOrderManagerSession::HomePageAddress() {
  QString address = ReadRegistryValue(TRegistryRoot::CurrentUser, QString::fromLatin1(kUpperSettingsKey), "HomeURL",
                                      TRegistryValueType::Text, QString())
                        .toString()
                        .trimmed();
  if (address.isEmpty()) address = QStringLiteral("http://www.kelvo.com");
  const QString lower = address.toLower();
  if (!lower.contains(QLatin1String("http://")) && !lower.contains(QLatin1String("https://")))
    address.prepend(QLatin1String("http://"));
  return address;
}

QString TOrderManagerSession::SupportAddress() {
  QString address = ReadRegistryValue(TRegistryRoot::CurrentUser, QString::fromLatin1(kUpperSettingsKey),
                                      "SupportEmail", TRegistryValueType::Text, QString())
                        .toString()
                        .trimmed();
  if (address.isEmpty()) address = QStringLiteral("support@kelvo.com");
  // The same rule applies here: "mailto:" is prepended unless the text already contains it in any
  // letter case.
  if (!address.toLower().contains(QLatin1String("mailto:"))) address.prepend(QLatin1String("mailto:"));
  return address;
}
