#pragma once
// The FTP client of the site upload, over libcurl: one control connection kept open for the whole run.
//
// - Explicit FTPS by default: "AUTH TLS" on the control connection and protected data connections, the
//   server's certificate and name verified against the system's authorities and the certificate file of the
//   setting "TrustedCertificates" (beside "servername"). Plain FTP only when the account allows it and the
//   server offers no encryption.
// - Passive mode; folders are named by their path below the web root, so there is no current folder to keep.
// - A file is sent to a temporary name in its folder and then renamed over the old one, so the server never
//   lacks the file while the new one travels.
// - Cancel() may be called from any thread: the transfer under way ends within about a second.
// - Passwords never reach a log: the replies and commands kept are the server's and the command names.
#include "TFtpAccount.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class TFtpClient {
public:
  // `cancel`, when given, is a flag of the caller that cancels too (set from any thread).
  explicit TFtpClient(const TFtpAccount &account, const std::atomic<bool> *cancel = nullptr);
  ~TFtpClient();
  TFtpClient(const TFtpClient &) = delete;
  TFtpClient &operator=(const TFtpClient &) = delete;

  // Connects and logs in (trying again up to the account's retries when the server cannot be reached).
  // On failure ErrorMessage() holds the text for the log ("Bad password connecting to %s" ...).
  bool Connect();
  // Whether the web root (the account's InitialRemoteDir) can be entered.
  bool EnterRoot();
  // The server's greeting (the reply lines before the login).
  QString Greeting() const { return m_greeting; }

  // Folders are given as their parts below the web root ({"images", "big"}).
  bool FolderExists(const QStringList &folder);
  bool MakeFolder(const QStringList &parent, const QString &name);
  // Sends a local file to folder/name. `progress` receives the bytes sent so far.
  bool Upload(const QString &localFile, const QStringList &folder, const QString &name,
              const std::function<void(qint64)> &progress = {});
  bool Delete(const QStringList &folder, const QString &name);
  // The names in a folder (NLST); false when it cannot be listed.
  bool List(const QStringList &folder, QStringList *names);
  // Sends QUIT and closes the connection.
  void Disconnect();
  bool Connected() const { return m_connected; }

  // The last reply of the server ("550 No such file or directory."), and whether its code was `code`.
  QString LastReply() const { return m_lastReply; }
  bool LastReplyIs(int code) const;
  // Why the last operation failed, in words; empty after success.
  QString ErrorMessage() const { return m_error; }
  // The remote path of a folder and file below the web root, as logs show it ("/www/images/a.gif").
  QString RemotePath(const QStringList &folder, const QString &name = QString()) const;

  // Ends the transfer under way and makes every later operation fail. Safe from any thread.
  void Cancel() { m_cancelled.store(true); }
  bool Cancelled() const { return m_cancelled.load() || (m_externalCancel && m_externalCancel->load()); }

  // The certificate file trusted beside the system's authorities: the "TrustedCertificates" setting.
  static QString TrustedCertificatesFile();
  // Name of the temporary file a file is sent to before it is renamed into place.
  static QString TemporaryName(const QString &name);

private:
  struct Handle;
  enum class TKind { Probe, Upload, List };
  bool Perform(const QByteArray &url, const QList<QByteArray> &postCommands = {});
  QByteArray Url(const QStringList &folder, const QString &name, bool isFolder, bool inRoot = true) const;
  void Prepare(TKind kind);
  QString ConnectionError(int code) const;

  TFtpAccount m_account;
  Handle *m_handle;
  std::atomic<bool> m_cancelled{false};
  const std::atomic<bool> *m_externalCancel;
  bool m_connected = false;
  QString m_greeting;
  QString m_lastReply;
  QString m_lastCommand; // the last command's name (never its argument)
  QString m_error;
  QByteArray m_caBundle;
  QStringList m_rootParts;
  bool m_rootAbsolute = false;
  // Per operation
  class QFile *m_source = nullptr;
  QByteArray m_received;
  std::function<void(qint64)> m_progress;
  bool m_sawCommand = false;

  friend struct TFtpCallbacks;
};
