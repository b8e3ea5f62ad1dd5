/*
 * Drives one libcurl easy handle to speak FTP for an upload. Each operation calls Prepare to set
 * every option again (the open connection is kept), builds an ftp URL from the web root and folder
 * parts, and runs Perform, with extra FTP commands sent after the transfer. The libcurl callbacks
 * write back into the client: server reply lines into m_lastReply and the greeting, the name of
 * each command sent into m_lastCommand, listing bytes into m_received, and upload data read from
 * m_source. Cancelled() is checked before each transfer and from the progress callback. Disconnect
 * closes the connection and makes a fresh handle.
 */
#include "TFtpClient.h"

#include "TFormPostClient.h"
#include "THostingServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <curl/curl.h>

namespace {

// libcurl's global set-up, once per process.
void InitCurl() {
  // By the language's rule for static locals this runs once per process, even with concurrent
  // first calls; the result is not used.
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

// A file that cannot be opened gives an empty array, so it adds nothing to the bundle.
QByteArray ReadFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Holds the easy handle, the list of post-transfer commands (freed by the next Prepare or the
// destructor), the error buffer libcurl fills, and the last result code that Connect, EnterRoot
// and Upload read.
struct TFtpClient::Handle {
  CURL *easy = nullptr;
  curl_slist *post = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  CURLcode code = CURLE_OK;
};

// The libcurl callbacks; `user` is the client.
struct TFtpCallbacks {
  // For FTP, libcurl passes each server response line here. Non-empty lines become the last reply,
  // and lines before the first command sent are joined with newlines into the greeting. Returning
  // size * n tells libcurl the data was taken; any other value aborts.
  static size_t Header(char *data, size_t size, size_t n, void *user) {
    auto *c = static_cast<TFtpClient *>(user);
    const QString line = QString::fromUtf8(data, qsizetype(size * n)).trimmed();
    if (!line.isEmpty()) {
      c->m_lastReply = line;
      if (!c->m_sawCommand) c->m_greeting += (c->m_greeting.isEmpty() ? QString() : QStringLiteral("\n")) + line;
    }
    return size * n;
  }
  // Only outgoing command lines are used; libcurl calls this only because Prepare turns on
  // CURLOPT_VERBOSE.
  static int Debug(CURL *, curl_infotype type, char *data, size_t size, void *user) {
    if (type != CURLINFO_HEADER_OUT) return 0;
    auto *c = static_cast<TFtpClient *>(user);
    c->m_sawCommand = true;
    // Only the command's name is kept: the argument of PASS is the password.
    const QByteArray line(data, qsizetype(size));
    // "PASS x\r\n" keeps "PASS", and "user bob" keeps "USER".
    c->m_lastCommand = QString::fromLatin1(line.left(line.indexOf(' ') < 0 ? line.size() : line.indexOf(' ')))
                           .trimmed()
                           .toUpper();
    return 0;
  }
  // Returning 0 ends the upload when there is no source; a read error aborts the transfer.
  static size_t Read(char *buffer, size_t size, size_t n, void *user) {
    auto *c = static_cast<TFtpClient *>(user);
    if (!c->m_source) return 0;
    const qint64 got = c->m_source->read(buffer, qint64(size * n));
    return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
  }
  // Listing bytes pile up here; Perform clears them before each transfer.
  static size_t Write(char *data, size_t size, size_t n, void *user) {
    static_cast<TFtpClient *>(user)->m_received.append(data, qsizetype(size * n));
    return size * n;
  }
  // A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK; only the upload count (the
  // last argument) is passed on.
  static int Progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent) {
    auto *c = static_cast<TFtpClient *>(user);
    if (c->Cancelled()) return 1;
    if (c->m_progress) c->m_progress(qint64(sent));
    return 0;
  }
};

// A root of "\www\shop/" becomes "/www/shop/": absolute, with parts {"www", "shop"}; "public_html"
// is relative, with one part.
TFtpClient::TFtpClient(const TFtpAccount &account, const std::atomic<bool> *cancel)
    : m_account(account), m_handle(new Handle), m_externalCancel(cancel) {
  InitCurl();
  m_handle->easy = curl_easy_init();
  QString root = m_account.InitialRemoteDir.trimmed();
  root.replace(u'\\', u'/');
  m_rootAbsolute = root.startsWith(u'/');
  m_rootParts = root.split(u'/', Qt::SkipEmptyParts);
  // The system's authorities and the trusted file in one bundle.
  const QString trusted = TrustedCertificatesFile();
  if (!trusted.isEmpty() && m_handle->easy) {
    char *system = nullptr;
    curl_easy_getinfo(m_handle->easy, CURLINFO_CAINFO, &system);
    if (system) m_caBundle = ReadFile(QString::fromLocal8Bit(system));
    m_caBundle += '\n' + ReadFile(trusted);
  }
}

TFtpClient::~TFtpClient() {
  if (m_handle->easy) curl_easy_cleanup(m_handle->easy);
  if (m_handle->post) curl_slist_free_all(m_handle->post);
  delete m_handle;
}

QString TFtpClient::TrustedCertificatesFile() {
  return kelvo::net::TFormPostClient::TrustedCertificatesFromSettings(
      QString::fromLatin1(kelvo::net::kTallyBriskSettingsKey));
}

// "shirt.jpg" becomes ".shirt.jpg.part~".
QString TFtpClient::TemporaryName(const QString &name) { return u'.' + name + QStringLiteral(".part~"); }

// Compares the prefix of the last reply line: "550 No such file" matches 550.
bool TFtpClient::LastReplyIs(int code) const { return m_lastReply.startsWith(QString::number(code)); }

// Each part is percent-encoded so spaces, '#' or '/' inside a name stay within it. An absolute
// root starts with "/%2F", which makes libcurl begin at the server's "/" instead of the login
// folder. A trailing '/' marks a folder URL: root "/www" and folder {"img"} give the path
// "/%2Fwww/img/". An invalid or empty host gives an empty result, which Perform reports as an
// unresolved host.
QByteArray TFtpClient::Url(const QStringList &folder, const QString &name, bool isFolder, bool inRoot) const {
  QStringList parts;
  if (inRoot)
    for (const QString &p : m_rootParts) parts << QString::fromLatin1(QUrl::toPercentEncoding(p));
  for (const QString &p : folder) parts << QString::fromLatin1(QUrl::toPercentEncoding(p));
  if (!name.isEmpty()) parts << QString::fromLatin1(QUrl::toPercentEncoding(name));
  QString path = (m_rootAbsolute && inRoot ? QStringLiteral("/%2F") : QStringLiteral("/")) + parts.join(u'/');
  if (isFolder && !parts.isEmpty()) path += u'/';
  QUrl url;
  url.setScheme(QStringLiteral("ftp"));
  url.setHost(m_account.HostName.trimmed(), QUrl::StrictMode);
  url.setPort(m_account.Port > 0 ? m_account.Port : 21);
  url.setPath(path, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() ? url.toEncoded() : QByteArray();
}

// Used for messages only and not encoded: root "www", folder {"img"} and name "a.jpg" give
// "www/img/a.jpg".
QString TFtpClient::RemotePath(const QStringList &folder, const QString &name) const {
  QStringList parts = m_rootParts + folder;
  if (!name.isEmpty()) parts << name;
  return (m_rootAbsolute ? QStringLiteral("/") : QString()) + parts.join(u'/');
}

// curl_easy_reset clears every option but keeps the connection cache, so all options must be set
// again here. libcurl copies string options, so the temporary UTF-8 buffers may end with their
// statements. Without AllowPlainFtp, CURLUSESSL_ALL makes the connection fail unless TLS is used.
void TFtpClient::Prepare(TKind kind) {
  CURL *e = m_handle->easy;
  curl_easy_reset(e); // keeps the open connection
  if (m_handle->post) {
    curl_slist_free_all(m_handle->post);
    m_handle->post = nullptr;
  }
  m_handle->error[0] = 0;
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, m_handle->error);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERNAME, m_account.Login.toUtf8().constData());
  curl_easy_setopt(e, CURLOPT_PASSWORD, m_account.Password.toUtf8().constData());
  curl_easy_setopt(e, CURLOPT_USE_SSL, long(m_account.AllowPlainFtp ? CURLUSESSL_TRY : CURLUSESSL_ALL));
  curl_easy_setopt(e, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!m_caBundle.isEmpty()) {
    curl_blob blob{m_caBundle.data(), size_t(m_caBundle.size()), CURL_BLOB_COPY};
    curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob);
  }
  // With ConnectionTimeout 0 the timeout is 300 s; a transfer slower than 1 byte/s for that long
  // is aborted.
  const long timeout = m_account.EffectiveTimeout();
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, timeout);
  curl_easy_setopt(e, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, timeout);
  curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &TFtpCallbacks::Header);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &TFtpCallbacks::Debug);
  curl_easy_setopt(e, CURLOPT_DEBUGDATA, this);
  curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &TFtpCallbacks::Progress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);
  // Without a body, a folder URL only changes into the folder, so success shows that it exists;
  // DIRLISTONLY returns bare names.
  switch (kind) {
  case TKind::Probe: curl_easy_setopt(e, CURLOPT_NOBODY, 1L); break;
  case TKind::Upload:
    curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(e, CURLOPT_READFUNCTION, &TFtpCallbacks::Read);
    curl_easy_setopt(e, CURLOPT_READDATA, this);
    break;
  case TKind::List:
    curl_easy_setopt(e, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &TFtpCallbacks::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    break;
  }
}

// The early returns also set the code, so callers reading m_handle->code see why. Post commands
// run after the transfer, and a failing one gives CURLE_QUOTE_ERROR.
bool TFtpClient::Perform(const QByteArray &url, const QList<QByteArray> &postCommands) {
  m_error.clear();
  if (!m_handle->easy) {
    m_error = QCoreApplication::translate("TBrantleFTP", "Internal WININET error");
    return false;
  }
  if (Cancelled()) {
    m_handle->code = CURLE_ABORTED_BY_CALLBACK;
    m_error = QCoreApplication::translate("TBrantleFTP", "Upload has been aborted");
    return false;
  }
  if (url.isEmpty()) {
    m_handle->code = CURLE_URL_MALFORMAT;
    m_error = QCoreApplication::translate("TBrantleFTP", "Unable to resolve host name '%1'").arg(m_account.HostName);
    return false;
  }
  curl_easy_setopt(m_handle->easy, CURLOPT_URL, url.constData());
  for (const QByteArray &c : postCommands) m_handle->post = curl_slist_append(m_handle->post, c.constData());
  if (m_handle->post) curl_easy_setopt(m_handle->easy, CURLOPT_POSTQUOTE, m_handle->post);
  m_received.clear();
  m_handle->code = curl_easy_perform(m_handle->easy);
  if (m_handle->code == CURLE_OK) return true;
  if (m_handle->code == CURLE_ABORTED_BY_CALLBACK) m_error = QCoreApplication::translate("TBrantleFTP", "Upload has been aborted");
  else m_error = QString::fromUtf8(m_handle->error[0] ? m_handle->error : curl_easy_strerror(m_handle->code));
  return false;
}

// A denied login is blamed on the user name when USER was the last command sent, otherwise on the
// password.
QString TFtpClient::ConnectionError(int code) const {
  const QString host = m_account.HostName;
  switch (code) {
  case CURLE_COULDNT_RESOLVE_HOST:
  case CURLE_URL_MALFORMAT: return QCoreApplication::translate("TBrantleFTP", "Unable to resolve host name '%1'").arg(host);
  case CURLE_OPERATION_TIMEDOUT: return QCoreApplication::translate("TBrantleFTP", "Connection to %1 timed out").arg(host);
  case CURLE_LOGIN_DENIED:
    return m_lastCommand == u"USER" ? QCoreApplication::translate("TBrantleFTP", "Bad user name: '%1' connecting to %2").arg(m_account.Login, host)
                                    : QCoreApplication::translate("TBrantleFTP", "Bad password connecting to %1").arg(host);
  case CURLE_COULDNT_CONNECT:
  case CURLE_WEIRD_SERVER_REPLY:
  case CURLE_RECV_ERROR:
  case CURLE_SEND_ERROR:
  case CURLE_GOT_NOTHING: return QCoreApplication::translate("TBrantleFTP", "Unable to connect to %1").arg(host);
  case CURLE_USE_SSL_FAILED:
    return QCoreApplication::translate("TBrantleFTP", "%1 does not offer an encrypted connection (AUTH TLS). Plain FTP is used only when it is allowed "
              "for this account.")
        .arg(host);
  case CURLE_PEER_FAILED_VERIFICATION:
  case CURLE_SSL_CACERT_BADFILE:
  case CURLE_SSL_CONNECT_ERROR:
  case CURLE_SSL_CERTPROBLEM:
    return QCoreApplication::translate("TBrantleFTP", "The security certificate of %1 could not be verified: %2").arg(host, m_error);
  case CURLE_ABORTED_BY_CALLBACK: return QCoreApplication::translate("TBrantleFTP", "Upload has been aborted");
  }
  return QCoreApplication::translate("TBrantleFTP", "General Connection Error to %1").arg(host);
}

// At least one attempt is made: ConnectionRetries 0 gives 1 and 3 gives 3. Only network failures
// are retried; a denied login stops at once.
bool TFtpClient::Connect() {
  const int attempts = qMax(1, m_account.ConnectionRetries);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    m_greeting.clear();
    m_sawCommand = false;
    Prepare(TKind::Probe);
    // The login folder first: a failure here is the connection's or the login's.
    if (Perform(Url({}, QString(), true, false))) {
      m_connected = true;
      return true;
    }
    const int code = m_handle->code;
    m_error = ConnectionError(code);
    const bool again = code == CURLE_COULDNT_CONNECT || code == CURLE_OPERATION_TIMEDOUT ||
                       code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING || code == CURLE_SEND_ERROR;
    if (!again || Cancelled()) break;
  }
  return false;
}

// On an abort, Perform's abort message is kept instead of the web-folder message.
bool TFtpClient::EnterRoot() {
  Prepare(TKind::Probe);
  if (Perform(Url({}, QString(), true))) return true;
  if (m_handle->code != CURLE_ABORTED_BY_CALLBACK)
    m_error = QCoreApplication::translate("TBrantleFTP", "Unable to change to the web folder %1 on %2").arg(RemotePath({}), m_account.HostName);
  return false;
}

bool TFtpClient::FolderExists(const QStringList &folder) {
  Prepare(TKind::Probe);
  return Perform(Url(folder, QString(), true));
}

// The parent is probed and MKD is sent after it, so success needs both.
bool TFtpClient::MakeFolder(const QStringList &parent, const QString &name) {
  Prepare(TKind::Probe);
  return Perform(Url(parent, QString(), true), {"MKD " + name.toUtf8()});
}

// The data goes to the temporary name and RNFR/RNTO rename it afterwards, so the target name only
// appears after the whole file has arrived.
bool TFtpClient::Upload(const QString &localFile, const QStringList &folder, const QString &name,
                        const std::function<void(qint64)> &progress) {
  QFile file(localFile);
  if (!file.open(QIODevice::ReadOnly)) {
    m_error = QCoreApplication::translate("TBrantleFTP", "local file not found");
    return false;
  }
  const QByteArray temporary = TemporaryName(name).toUtf8();
  const QByteArray target = name.toUtf8();
  Prepare(TKind::Upload);
  curl_easy_setopt(m_handle->easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
  m_source = &file;
  m_progress = progress;
  bool ok = Perform(Url(folder, TemporaryName(name), false), {"RNFR " + temporary, "RNTO " + target});
  m_source = nullptr;
  m_progress = nullptr;
  // A leading '*' tells libcurl to ignore the failure of that command, so a missing target does
  // not stop the rename.
  if (!ok && m_handle->code == CURLE_QUOTE_ERROR && !Cancelled()) {
    // The file arrived under its temporary name, but this server does not rename over an existing file.
    Prepare(TKind::Probe);
    ok = Perform(Url(folder, QString(), true), {"*DELE " + target, "RNFR " + temporary, "RNTO " + target});
  }
  // The '*' lets a missing temporary file pass; the error, reply and code are restored so the
  // caller sees the upload's failure, not the cleanup's.
  if (!ok && !Cancelled()) {
    // Leave no temporary file behind; the reason of the failure is kept.
    const QString error = m_error, reply = m_lastReply;
    const CURLcode code = m_handle->code;
    Prepare(TKind::Probe);
    Perform(Url(folder, QString(), true), {"*DELE " + temporary});
    m_error = error;
    m_lastReply = reply;
    m_handle->code = code;
  }
  return ok;
}

bool TFtpClient::Delete(const QStringList &folder, const QString &name) {
  Prepare(TKind::Probe);
  return Perform(Url(folder, QString(), true), {"DELE " + name.toUtf8()});
}

// Names are left untouched when the listing fails. Each line is trimmed, which drops a '\r', and
// cut after its last '/': "img/a.jpg\r" becomes "a.jpg".
bool TFtpClient::List(const QStringList &folder, QStringList *names) {
  Prepare(TKind::List);
  if (!Perform(Url(folder, QString(), true))) return false;
  names->clear();
  for (const QByteArray &line : m_received.split('\n')) {
    QString entry = QString::fromUtf8(line).trimmed();
    if (entry.isEmpty()) continue;
    // Some servers name every entry with its folder.
    entry = entry.mid(entry.lastIndexOf(u'/') + 1);
    names->append(entry);
  }
  return true;
}

// A fresh handle replaces the old one, so the client can connect again.
void TFtpClient::Disconnect() {
  if (m_handle->easy) {
    curl_easy_cleanup(m_handle->easy); // sends QUIT
    m_handle->easy = curl_easy_init();
  }
  m_connected = false;
}
