#include "TSMTPClient.h"

#include "TMailHeader.h"
#include "TSMTPMessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QSysInfo>

#include <curl/curl.h>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSMTPClient", text); }

void initLibrary() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TPayload {
  QByteArray data;
  qsizetype offset = 0;
};

size_t readPayload(char *buffer, size_t size, size_t count, void *user) {
  auto *payload = static_cast<TPayload *>(user);
  const qsizetype room = qsizetype(size * count);
  const qsizetype left = payload->data.size() - payload->offset;
  const qsizetype n = std::min(room, left);
  memcpy(buffer, payload->data.constData() + payload->offset, size_t(n));
  payload->offset += n;
  return size_t(n);
}

// The name given in EHLO: the machine's host name (it does not change while the program runs).
QString heloName() {
  static const QString name = [] {
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("localhost") : host;
  }();
  return name;
}

// Quoted-printable for one line of the body (RFC 2045: soft line breaks keep every line within 76).
void appendQuotedPrintable(QByteArray &out, const char *line, qsizetype size) {
  static const char hex[] = "0123456789ABCDEF";
  int column = 0;
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == size;
    const bool plain = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
    const int width = plain ? 1 : 3;
    if (column + width > 75) {
      out += "=\r\n";
      column = 0;
    }
    if (plain) {
      out += char(c);
    } else {
      out += '=';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
    column += width;
  }
}

// "Tue, 01 Jan 2030 12:00:00 +0000"
QByteArray dateHeader(const QDateTime &date) {
  static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const QDateTime utc = date.toUTC();
  const QDate d = utc.date();
  const QTime t = utc.time();
  char text[64];
  const int n = std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", days[d.dayOfWeek() - 1],
                              d.day(), months[d.month() - 1], d.year(), t.hour(), t.minute(), t.second());
  return QByteArray(text, n);
}

} // namespace

TSMTPClient::TSMTPClient() {
  initLibrary();
  m_curl = curl_easy_init();
}

TSMTPClient::~TSMTPClient() {
  if (m_curl) curl_easy_cleanup(static_cast<CURL *>(m_curl));
}

// Shutting the socket down wakes libcurl at once from its wait for the server, wherever it is in the
// transaction. (A progress callback could break off a transfer too, but asking libcurl for progress slows
// every exchange with the server.)
void TSMTPClient::Abort() {
  m_abort = true;
  std::lock_guard lock(m_socketLock);
  if (m_socket >= 0) ::shutdown(m_socket, SHUT_RDWR);
}

int TSMTPClient::OpenSocket(void *client, int, void *address) {
  auto *self = static_cast<TSMTPClient *>(client);
  const auto *a = static_cast<const curl_sockaddr *>(address);
  std::lock_guard lock(self->m_socketLock);
  if (self->m_abort) return CURL_SOCKET_BAD;
  const int fd = ::socket(a->family, a->socktype | SOCK_CLOEXEC, a->protocol);
  if (fd >= 0) self->m_socket = fd;
  return fd >= 0 ? fd : CURL_SOCKET_BAD;
}

int TSMTPClient::CloseSocket(void *client, int socket) {
  auto *self = static_cast<TSMTPClient *>(client);
  {
    std::lock_guard lock(self->m_socketLock);
    if (self->m_socket == socket) self->m_socket = -1;
  }
  return ::close(socket);
}

void TSMTPClient::Disconnect() {
  if (!m_curl) return;
  curl_easy_cleanup(static_cast<CURL *>(m_curl));
  m_curl = curl_easy_init();
  m_prepared = false;
}

void TSMTPClient::SetTimeouts(int connectSeconds, int replySeconds) {
  m_connectTimeout = connectSeconds;
  m_replyTimeout = replySeconds;
  m_prepared = false;
}

QByteArray TSMTPClient::WireMessage(const TSMTPMessage &message, const QDateTime &date) {
  const QByteArray body = message.MessageBody.toUtf8();
  // Lines end in CR, LF or CR LF in the body; on the wire in CR LF. A line longer than SMTP allows makes
  // the whole body quoted-printable.
  qsizetype longest = 0;
  for (qsizetype i = 0, start = 0; i <= body.size(); ++i) {
    if (i < body.size() && body[i] != '\r' && body[i] != '\n') continue;
    longest = std::max(longest, i - start);
    if (i + 1 < body.size() && body[i] == '\r' && body[i + 1] == '\n') ++i;
    start = i + 1;
  }
  const bool quoted = longest > TMailHeader::LineLimit;

  QByteArray data;
  data.reserve(body.size() + (quoted ? body.size() / 2 : 0) + 512);
  data += "Date: " + dateHeader(date) + "\r\n";
  data += TMailHeader::Folded("From", message.From.toUtf8());
  data += TMailHeader::Folded("To", message.Recipient.toUtf8());
  data += message.Subject.isEmpty() ? QByteArray("Subject: None\r\n") : TMailHeader::Unstructured("Subject", message.Subject);
  data += "MIME-Version: 1.0\r\n";
  data += "Content-Type: text/html; charset=UTF-8\r\n";
  data += quoted ? "Content-Transfer-Encoding: quoted-printable\r\n" : "Content-Transfer-Encoding: 8bit\r\n";
  data += "\r\n";
  for (qsizetype i = 0, start = 0; i < body.size(); ++i) {
    const bool end = body[i] == '\r' || body[i] == '\n';
    if (!end && i + 1 < body.size()) continue;
    const qsizetype stop = end ? i : i + 1;
    if (quoted)
      appendQuotedPrintable(data, body.constData() + start, stop - start);
    else
      data.append(body.constData() + start, stop - start);
    data += "\r\n";
    if (end && i + 1 < body.size() && body[i] == '\r' && body[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return data;
}

TSMTPClient::TResult TSMTPClient::Deliver(const TTarget &target, const TSMTPMessage &message) {
  TResult result;
  CURL *curl = static_cast<CURL *>(m_curl);
  if (!curl) {
    result.error = tr("The SMTP client cannot be started.");
    return result;
  }
  if (message.Recipient.trimmed().isEmpty()) {
    result.outcome = TOutcome::Permanent;
    result.error = tr("The message has no recipient.");
    return result;
  }
  for (const QString &value : {message.From, message.Recipient})
    for (QChar c : value)
      if (c.unicode() < 0x20) {
        result.outcome = TOutcome::Permanent;
        result.error = tr("The sender or the recipient contains a control character.");
        return result;
      }

  m_abort = false;
  // The options of the target stay set while messages go to the same target: only what belongs to the
  // message is set for each one.
  TTarget options = target;
  options.password.clear();
  if (!m_prepared || !(options == m_target)) {
    curl_easy_reset(curl);
    m_target = options;
    m_prepared = true;
    const QString urlHost = target.host.contains(':') ? '[' + target.host + ']' : target.host;
    const QByteArray url =
        QStringLiteral("smtp://%1:%2/%3").arg(urlHost, QString::number(target.port), heloName()).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_connectTimeout));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_replyTimeout));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_replyTimeout));
    switch (target.tls) {
    case TTarget::TTls::None: break;
    case TTarget::TTls::IfOffered:
      // Opportunistic: better than plain text, never a reason to refuse a server (RFC 7435).
      curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 0L);
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 0L);
      break;
    case TTarget::TTls::Required:
      curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
      if (!target.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(target.caFile).constData());
      break;
    }
    if (!target.user.isEmpty()) curl_easy_setopt(curl, CURLOPT_USERNAME, target.user.toUtf8().constData());
    // A worker delivering one message after another to the same host keeps its connection and closes it
    // when it runs out of work (Disconnect); one connection per worker at most.
    curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, +[](void *client, curlsocktype purpose, curl_sockaddr *address) {
      return curl_socket_t(OpenSocket(client, int(purpose), address));
    });
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, +[](void *client, curl_socket_t socket) {
      return CloseSocket(client, int(socket));
    });
    curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, this);
  }

  curl_slist *resolve = nullptr;
  if (!target.address.isEmpty() && QHostAddress(target.host).isNull()) {
    const QString address = target.address.contains(':') ? '[' + target.address + ']' : target.address;
    resolve = curl_slist_append(
        resolve, QStringLiteral("%1:%2:%3").arg(target.host).arg(target.port).arg(address).toUtf8().constData());
  }
  const QByteArray from = '<' + message.From.trimmed().toUtf8() + '>';
  curl_slist *recipients = curl_slist_append(nullptr, ('<' + message.Recipient.trimmed().toUtf8() + '>').constData());
  TPayload payload{WireMessage(message, QDateTime::currentDateTimeUtc()), 0};
  char errorBuffer[CURL_ERROR_SIZE] = {0};
  QByteArray password = target.password.toUtf8();
  curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve);
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(payload.data.size()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  if (!target.user.isEmpty()) curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());

  const CURLcode rc = curl_easy_perform(curl);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  // What belonged to this message goes; the password from memory at once.
  curl_easy_setopt(curl, CURLOPT_PASSWORD, nullptr);
  curl_easy_setopt(curl, CURLOPT_RESOLVE, nullptr);
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
  curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  password.fill('\0');
  curl_slist_free_all(recipients);
  curl_slist_free_all(resolve);
  result.replyCode = code;
  if (rc == CURLE_OK) {
    result.outcome = TOutcome::Delivered;
    return result;
  }
  result.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
  switch (rc) {
  // A refused login or a TLS failure is a matter of the settings: the message waits until they are right.
  case CURLE_LOGIN_DENIED:
  case CURLE_USE_SSL_FAILED:
  case CURLE_PEER_FAILED_VERIFICATION:
  case CURLE_SSL_CONNECT_ERROR:
  case CURLE_SSL_CACERT_BADFILE:
  case CURLE_SSL_CERTPROBLEM:
  case CURLE_AUTH_ERROR:
    result.outcome = TOutcome::Temporary;
    break;
  default:
    result.outcome = code >= 500 && code <= 599 ? TOutcome::Permanent : TOutcome::Temporary;
  }
  return result;
}
