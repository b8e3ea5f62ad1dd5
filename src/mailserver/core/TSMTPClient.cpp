#include "TSMTPClient.h"

#include "TSMTPMessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHostAddress>
#include <QLocale>
#include <QSysInfo>

#include <curl/curl.h>
#include <mutex>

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

int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool> *>(user)->load() ? 1 : 0;
}

bool isAscii(const QByteArray &text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// RFC 2047 for a header text that is not plain ASCII.
QByteArray headerText(const QString &text) {
  const QByteArray utf8 = text.toUtf8();
  if (isAscii(utf8)) return utf8;
  return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

QList<QByteArray> bodyLines(const QByteArray &body) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (body[i] != '\r' && body[i] != '\n') continue;
    lines.append(body.mid(start, i - start));
    if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < body.size()) lines.append(body.mid(start));
  return lines;
}

QByteArray quotedPrintable(const QByteArray &line) {
  static const char hex[] = "0123456789ABCDEF";
  QByteArray out;
  int column = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    QByteArray piece;
    if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
      piece = QByteArray(1, char(c));
    else
      piece = QByteArray("=") + hex[c >> 4] + hex[c & 15];
    if (column + piece.size() > 75) {
      out += "=\r\n";
      column = 0;
    }
    out += piece;
    column += int(piece.size());
  }
  return out;
}

} // namespace

TSMTPClient::TSMTPClient() {
  initLibrary();
  m_curl = curl_easy_init();
}

TSMTPClient::~TSMTPClient() {
  if (m_curl) curl_easy_cleanup(static_cast<CURL *>(m_curl));
}

void TSMTPClient::Disconnect() {
  if (!m_curl) return;
  curl_easy_cleanup(static_cast<CURL *>(m_curl));
  m_curl = curl_easy_init();
}

void TSMTPClient::SetTimeouts(int connectSeconds, int replySeconds) {
  m_connectTimeout = connectSeconds;
  m_replyTimeout = replySeconds;
}

QByteArray TSMTPClient::WireMessage(const TSMTPMessage &message, const QDateTime &date) {
  const QList<QByteArray> lines = bodyLines(message.MessageBody.toUtf8());
  bool longLines = false;
  for (const QByteArray &line : lines)
    if (line.size() > 998) longLines = true;

  QByteArray data;
  data += "Date: " + QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() +
          " +0000\r\n";
  data += "From: " + message.From.toUtf8() + "\r\n";
  data += "To: " + message.Recipient.toUtf8() + "\r\n";
  data += "Subject: " + (message.Subject.isEmpty() ? QByteArray("None") : headerText(message.Subject)) + "\r\n";
  data += "MIME-Version: 1.0\r\n";
  data += "Content-Type: text/html; charset=UTF-8\r\n";
  data += longLines ? "Content-Transfer-Encoding: quoted-printable\r\n" : "Content-Transfer-Encoding: 8bit\r\n";
  data += "\r\n";
  for (const QByteArray &line : lines) data += (longLines ? quotedPrintable(line) : line) + "\r\n";
  return data;
}

TSMTPClient::TResult TSMTPClient::Deliver(const QString &host, int port, const QString &address,
                                         const TSMTPMessage &message) {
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

  curl_easy_reset(curl);
  m_abort = false;
  const QString urlHost = QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol ? '[' + host + ']' : host;
  QString helo = QSysInfo::machineHostName();
  if (helo.isEmpty()) helo = QStringLiteral("localhost");
  const QByteArray url = QStringLiteral("smtp://%1:%2/%3").arg(urlHost).arg(port).arg(helo).toUtf8();
  curl_slist *resolve = nullptr;
  if (!address.isEmpty() && QHostAddress(host).isNull()) {
    const QString literal = address.contains(':') ? '[' + address + ']' : address;
    resolve = curl_slist_append(resolve, QStringLiteral("%1:%2:%3").arg(host).arg(port).arg(literal).toUtf8().constData());
  }
  const QByteArray from = '<' + message.From.trimmed().toUtf8() + '>';
  curl_slist *recipients = curl_slist_append(nullptr, ('<' + message.Recipient.trimmed().toUtf8() + '>').constData());
  TPayload payload{WireMessage(message, QDateTime::currentDateTime()), 0};
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  curl_easy_setopt(curl, CURLOPT_URL, url.constData());
  if (resolve) curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve);
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
  curl_easy_setopt(curl, CURLOPT_READDATA, &payload);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(payload.data.size()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_connectTimeout));
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_replyTimeout));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_replyTimeout));
  // A worker delivering one message after another to the same host keeps its connection (RSET between
  // messages) and closes it when it runs out of work (Disconnect); one connection per worker at most.
  curl_easy_setopt(curl, CURLOPT_MAXCONNECTS, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_abort);

  const CURLcode rc = curl_easy_perform(curl);
  long code = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  curl_slist_free_all(recipients);
  curl_slist_free_all(resolve);
  result.replyCode = code;
  if (rc == CURLE_OK) {
    result.outcome = TOutcome::Delivered;
    return result;
  }
  result.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
  result.outcome = code >= 500 && code <= 599 ? TOutcome::Permanent : TOutcome::Temporary;
  return result;
}
