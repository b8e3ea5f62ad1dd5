#include "TSMTPClient.h"

#include "TMailHeader.h"
#include "TSMTPMessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSMTPClient", text); }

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

// The message as the DATA command sends it: a line that begins with "." gets another one (the server takes
// a lone "." for the end), then the end of the data, "." on a line of its own.
QByteArray DataLines(const QByteArray &wire) {
  QByteArray out;
  out.reserve(wire.size() + 16);
  if (wire.startsWith('.')) out += '.';
  qsizetype from = 0;
  for (qsizetype at; (at = wire.indexOf("\n.", from)) >= 0; from = at + 1) {
    out.append(wire.constData() + from, at + 1 - from);
    out += '.';
  }
  out.append(wire.constData() + from, wire.size() - from);
  if (!out.isEmpty() && !out.endsWith("\r\n")) out += "\r\n";
  out += ".\r\n";
  return out;
}


} // namespace

TSMTPClient::TSMTPClient() = default;

TSMTPClient::~TSMTPClient() { m_connection.Close(); }

// Shutting the socket down wakes the client at once from its wait for the server, wherever it is in the
// transaction.
void TSMTPClient::Abort() { m_connection.Abort(); }

void TSMTPClient::Disconnect() {
  if (m_connection.IsOpen()) {
    TSMTPConnection::TReply reply;
    if (m_connection.Send("QUIT\r\n", ReplyMs())) m_connection.ReadReply(reply, ReplyMs());
  }
  m_connection.Close();
}

void TSMTPClient::SetTimeouts(int connectSeconds, int replySeconds) {
  m_connectTimeout = connectSeconds;
  m_replyTimeout = replySeconds;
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

TSMTPClient::TResult TSMTPClient::Lost() const {
  TResult result;
  result.outcome = TOutcome::Temporary;
  result.error = m_connection.Error();
  return result;
}

TSMTPClient::TResult TSMTPClient::Refused(const TSMTPConnection::TReply &reply, const QString &what) {
  TResult result;
  result.replyCode = reply.code;
  result.outcome = reply.code >= 500 && reply.code <= 599 ? TOutcome::Permanent : TOutcome::Temporary;
  result.error = what.arg(reply.Text());
  // 421: the server is closing the connection.
  if (reply.code == 421) m_connection.Close();
  return result;
}

bool TSMTPClient::Command(const QByteArray &command, TSMTPConnection::TReply &reply, TResult &result) {
  if (m_connection.Send(command, ReplyMs()) && m_connection.ReadReply(reply, ReplyMs())) return true;
  result = Lost();
  return false;
}

bool TSMTPClient::Hello(TResult &result) {
  m_capabilities = TCapabilities();
  TSMTPConnection::TReply reply;
  const QByteArray name = heloName().toUtf8();
  if (!Command("EHLO " + name + "\r\n", reply, result)) return false;
  if (reply.code / 100 != 2) {
    // A server that does not know EHLO: plain SMTP.
    if (!Command("HELO " + name + "\r\n", reply, result)) return false;
    if (reply.code / 100 != 2) {
      result = Refused(reply, tr("The server refused the greeting: %1"));
      return false;
    }
    return true;
  }
  for (qsizetype i = 1; i < reply.lines.size(); ++i) {
    const QList<QByteArray> words = reply.lines.at(i).trimmed().toUpper().split(' ');
    const QByteArray &keyword = words.first();
    if (keyword == "PIPELINING") m_capabilities.pipelining = true;
    else if (keyword == "STARTTLS") m_capabilities.startTls = true;
    else if (keyword == "SMTPUTF8") m_capabilities.smtpUtf8 = true;
    else if (keyword == "AUTH" || keyword.startsWith("AUTH=")) {
      if (keyword.startsWith("AUTH=")) m_capabilities.authMechanisms += keyword.mid(5);
      m_capabilities.authMechanisms += words.mid(1);
    }
  }
  return true;
}

bool TSMTPClient::Login(const TTarget &target, TResult &result) {
  // The login never crosses the network in the clear.
  if (!m_connection.Encrypted()) {
    result.error = tr("The server offers no TLS: the login is not sent without it.");
    return false;
  }
  // A server that offers no login at all takes the message without one (it refuses the sender if it wanted
  // one after all).
  if (m_capabilities.authMechanisms.isEmpty()) return true;
  const QByteArray user = target.user.toUtf8();
  QByteArray password = target.password.toUtf8();
  TSMTPConnection::TReply reply;
  bool sent = false;
  if (m_capabilities.authMechanisms.contains("PLAIN")) {
    QByteArray token = QByteArray('\0' + user + '\0' + password).toBase64();
    QByteArray command = "AUTH PLAIN " + token + "\r\n";
    sent = Command(command, reply, result);
    token.fill('\0');
    command.fill('\0');
  } else if (m_capabilities.authMechanisms.contains("LOGIN")) {
    sent = Command("AUTH LOGIN\r\n", reply, result);
    if (sent && reply.code == 334) sent = Command(user.toBase64() + "\r\n", reply, result);
    if (sent && reply.code == 334) {
      QByteArray token = password.toBase64() + "\r\n";
      sent = Command(token, reply, result);
      token.fill('\0');
    }
  } else {
    password.fill('\0');
    result.error = tr("The server offers no login method this program knows (PLAIN, LOGIN).");
    return false;
  }
  password.fill('\0');
  if (!sent) return false;
  if (reply.code != 235) {
    result = Refused(reply, tr("The server refused the login: %1"));
    // A refused login is a matter of the settings, never of the message.
    result.outcome = TOutcome::Temporary;
    return false;
  }
  return true;
}

bool TSMTPClient::Open(const TTarget &target, TResult &result) {
  result = TResult();
  if (!m_connection.Open(target.host, target.address, target.port, m_connectTimeout * 1000)) {
    result = Lost();
    return false;
  }
  bool ok = [&] {
    TSMTPConnection::TReply reply;
    if (!m_connection.ReadReply(reply, ReplyMs())) {
      result = Lost();
      return false;
    }
    if (reply.code != 220) {
      result = Refused(reply, tr("The server refused the connection: %1"));
      return false;
    }
    if (!Hello(result)) return false;
    if (target.tls != TTarget::TTls::None) {
      const bool required = target.tls == TTarget::TTls::Required;
      bool started = false;
      if (m_capabilities.startTls) {
        if (!Command("STARTTLS\r\n", reply, result)) return false;
        if (reply.code == 220) {
          // Nothing the server sent before the handshake may pass for what it says after it.
          if (m_connection.HasUnreadInput()) {
            result.error = tr("The server sent data ahead of the TLS handshake.");
            return false;
          }
          TSMTPConnection::TTls tls;
          tls.verify = required;
          tls.caFile = target.caFile;
          tls.host = target.host;
          if (!m_connection.StartTls(tls, ReplyMs())) {
            result = Lost();
            return false;
          }
          started = true;
          if (!Hello(result)) return false;
        } else if (required) {
          result = Refused(reply, tr("The server refused STARTTLS: %1"));
          result.outcome = TOutcome::Temporary;
          return false;
        }
      }
      if (required && !started) {
        result.error = tr("The server does not offer STARTTLS, which the settings require.");
        return false;
      }
    }
    if (!target.user.isEmpty() && !Login(target, result)) return false;
    return true;
  }();
  if (!ok) {
    // Failures while opening are a matter of the server or the settings: the message waits (unless the
    // server's reply said otherwise).
    if (result.error.isEmpty()) result.error = tr("The connection to the server failed.");
    Disconnect();
  }
  return ok;
}

void TSMTPClient::Reset() {
  if (!m_connection.IsOpen()) return;
  TSMTPConnection::TReply reply;
  TResult ignored;
  if (!Command("RSET\r\n", reply, ignored) || reply.code / 100 != 2) m_connection.Close();
}

TSMTPClient::TResult TSMTPClient::Transaction(const QByteArray &from, const QByteArray &recipient,
                                              const QByteArray &data, bool &dropped) {
  dropped = false;
  TResult result;
  // An address outside ASCII needs a server that takes it (RFC 6531).
  const bool utf8 = std::any_of(from.begin(), from.end(), [](char c) { return c & 0x80; }) ||
                    std::any_of(recipient.begin(), recipient.end(), [](char c) { return c & 0x80; });
  const QByteArray mail = "MAIL FROM:" + from + (utf8 && m_capabilities.smtpUtf8 ? " SMTPUTF8" : "") + "\r\n";
  const QByteArray rcpt = "RCPT TO:" + recipient + "\r\n";
  TSMTPConnection::TReply mailReply, rcptReply, dataReply;
  // The server closed the kept connection before it took anything of this message (an idle time-out).
  auto lost = [&](const TSMTPConnection::TReply *first) {
    dropped = m_connection.Failure() == TSMTPConnection::TFailure::Closed && (!first || first->code == 0);
    return Lost();
  };
  if (m_capabilities.pipelining) {
    if (!m_connection.Send(mail + rcpt + "DATA\r\n", ReplyMs())) return lost(nullptr);
    if (!m_connection.ReadReply(mailReply, ReplyMs())) return lost(&mailReply);
    if (mailReply.code == 421) dropped = true;
    if (!m_connection.ReadReply(rcptReply, ReplyMs()) || !m_connection.ReadReply(dataReply, ReplyMs())) {
      const bool closing = dropped;
      result = lost(&mailReply);
      dropped = dropped || closing;
      return result;
    }
    const bool mailTaken = mailReply.code / 100 == 2;
    const bool rcptTaken = rcptReply.code / 100 == 2;
    if (!mailTaken || !rcptTaken) {
      // The server may still have said 354 to DATA: the data ends at once, empty (RFC 2920).
      if (dataReply.code == 354) {
        TSMTPConnection::TReply ignored;
        if (!m_connection.Send(".\r\n", ReplyMs()) || !m_connection.ReadReply(ignored, ReplyMs())) {
          // The connection is lost; the refusal below still tells what happened to the message.
        }
      }
      result = !mailTaken ? Refused(mailReply, tr("The server refused the sender: %1"))
                          : Refused(rcptReply, tr("The server refused the recipient: %1"));
      if (mailReply.code == 421) dropped = true;
      Reset();
      return result;
    }
    if (dataReply.code != 354) {
      result = Refused(dataReply, tr("The server refused the message: %1"));
      Reset();
      return result;
    }
  } else {
    if (!m_connection.Send(mail, ReplyMs())) return lost(nullptr);
    if (!m_connection.ReadReply(mailReply, ReplyMs())) return lost(&mailReply);
    if (mailReply.code / 100 != 2) {
      dropped = mailReply.code == 421;
      result = Refused(mailReply, tr("The server refused the sender: %1"));
      Reset();
      return result;
    }
    if (!Command(rcpt, rcptReply, result)) return result;
    if (rcptReply.code / 100 != 2) {
      result = Refused(rcptReply, tr("The server refused the recipient: %1"));
      Reset();
      return result;
    }
    if (!Command("DATA\r\n", dataReply, result)) return result;
    if (dataReply.code != 354) {
      result = Refused(dataReply, tr("The server refused the message: %1"));
      Reset();
      return result;
    }
  }
  // The message and its end in one write.
  TSMTPConnection::TReply done;
  if (!Command(data, done, result)) return result;
  result.replyCode = done.code;
  if (done.code / 100 != 2) {
    result = Refused(done, tr("The server refused the message: %1"));
    Reset();
    return result;
  }
  result.outcome = TOutcome::Delivered;
  return result;
}

TSMTPClient::TResult TSMTPClient::Deliver(const TTarget &target, const TSMTPMessage &message) {
  TResult result;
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

  m_connection.ClearAbort();
  // A connection kept from the last message serves this one when it goes to the same target.
  TTarget options = target;
  options.password.clear();
  if (m_connection.IsOpen() && !(options == m_target)) Disconnect();
  const QByteArray from = '<' + message.From.trimmed().toUtf8() + '>';
  const QByteArray recipient = '<' + message.Recipient.trimmed().toUtf8() + '>';
  const QByteArray data = DataLines(WireMessage(message, QDateTime::currentDateTimeUtc()));
  for (int attempt = 0;; ++attempt) {
    const bool kept = m_connection.IsOpen();
    if (!kept) {
      if (!Open(target, result)) return result;
      m_target = options;
    }
    bool dropped = false;
    result = Transaction(from, recipient, data, dropped);
    // A kept connection the server has closed meanwhile: once more over a new one.
    if (kept && dropped && attempt == 0 && result.outcome != TOutcome::Delivered) {
      m_connection.Close();
      continue;
    }
    return result;
  }
}
