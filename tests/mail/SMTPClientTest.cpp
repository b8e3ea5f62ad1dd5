// The workers' SMTP client against a real SMTP server on loopback (aiosmtpd), with and without PIPELINING:
// what arrives, what a refusal inside a group of commands does, a kept connection the server closed, and the
// waits that end without the server.
#include "MailPeers.h"
#include "TSMTPClient.h"
#include "TSMTPMessage.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

#include <thread>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace kelvo::test::mail;
using TOutcome = TSMTPClient::TOutcome;

TSMTPMessage message(const QString &recipient, const QString &body = QStringLiteral("<p>Thank you</p>")) {
  TSMTPMessage m;
  m.From = QStringLiteral("shop@example.test");
  m.Recipient = recipient;
  m.Subject = QStringLiteral("Order");
  m.MessageBody = body;
  return m;
}

TSMTPClient::TTarget target(int port) {
  TSMTPClient::TTarget t;
  t.host = QStringLiteral("127.0.0.1");
  t.port = port;
  return t;
}

// A refused message: its outcome, and the server's reply (code and text) in the result.
void ExpectRefused(const TSMTPClient::TResult &refused, TOutcome outcome, const char *reply) {
  EXPECT_EQ(refused.outcome, outcome);
  EXPECT_EQ(refused.replyCode, QByteArray(reply).left(3).toInt());
  EXPECT_TRUE(refused.error.contains(QString::fromLatin1(reply))) << refused.error.toStdString();
}

// After a refusal the connection is still good: the next message is delivered over it, and it is the only one
// the sink received.
void ExpectNextDeliveredOverTheSameConnection(TSMTPClient &client, TSmtpSink &sink, const QString &recipient) {
  const TSMTPClient::TResult next = client.Deliver(target(sink.Port()), message(recipient));
  EXPECT_EQ(next.outcome, TOutcome::Delivered) << next.error.toStdString();
  client.Disconnect();
  ASSERT_EQ(sink.Messages().size(), 1);
  EXPECT_TRUE(sink.Message(0).contains(("X-Envelope-To: " + recipient + "\r\n").toUtf8()));
  EXPECT_EQ(sink.Count("CONNECT"), 1);
}

// The message text after its header block, as the server stored it.
QByteArray bodyOf(const QByteArray &stored) { return stored.mid(stored.indexOf("\r\n\r\n") + 4); }

TEST(SMTPClient, MessagesFollowEachOtherOverOneConnectionPipelinedWhereOffered) {
  static const TCertificate certificate = MakeCertificate();
  ASSERT_TRUE(certificate.Made());
  const struct {
    const char *name;
    bool pipelining;
    bool tls;       // STARTTLS with the certificate checked, and a login
    bool heloOnly;  // a server that refuses EHLO: HELO, and no extension
    bool loginOnly; // a server that offers AUTH LOGIN alone
  } cases[] = {{"each command waits for its reply", false, false, false, false},
               {"commands in one group", true, false, false, false},
               {"commands in one group over TLS with a login", true, true, false, false},
               {"AUTH LOGIN where only that is offered", true, true, false, true},
               {"HELO after a refused EHLO", true, false, true, false}};
  // Lines that begin with a dot must arrive as they were written (the data ends with a lone dot).
  const QString body = QStringLiteral("<p>first</p>\r\n.\r\n.hidden\r\n..two dots\r\n. \r\n<p>last</p>");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TSmtpSink::TOptions o;
    o.pipelining = c.pipelining;
    o.heloOnly = c.heloOnly;
    o.authLoginOnly = c.loginOnly;
    if (c.tls) {
      o.tls = certificate;
      o.auth = QStringLiteral("shop:S3cret pass");
    }
    TSmtpSink sink(o);
    ASSERT_TRUE(sink.Started());
    TSMTPClient::TTarget t = target(sink.Port());
    if (c.tls) {
      t.tls = TSMTPClient::TTarget::TTls::Required;
      t.caFile = certificate.certificate;
      t.user = QStringLiteral("shop");
      t.password = QStringLiteral("S3cret pass");
    }
    TSMTPClient client;
    for (int i = 0; i < 3; ++i) {
      const TSMTPClient::TResult r = client.Deliver(t, message(QStringLiteral("buyer%1@mail.test").arg(i), body));
      EXPECT_EQ(r.outcome, TOutcome::Delivered) << r.error.toStdString();
    }
    client.Disconnect();
    ASSERT_EQ(sink.Messages().size(), 3);
    for (int i = 0; i < 3; ++i) {
      const QByteArray stored = sink.Message(i);
      EXPECT_TRUE(stored.contains(QStringLiteral("X-Envelope-To: buyer%1@mail.test\r\n").arg(i).toUtf8()));
      EXPECT_EQ(bodyOf(stored), body.toUtf8() + "\r\n");
    }
    // One connection: one greeting in the clear (aiosmtpd counts the TLS upgrade as a connection of its own).
    EXPECT_EQ(sink.Count("EHLO tls=0"), 1);
    EXPECT_EQ(sink.Count("MAIL"), 3);
    EXPECT_EQ(sink.Count("MAIL shop@example.test pipelined=1"), c.pipelining && !c.heloOnly ? 3 : 0) << sink.Events().join("\n").toStdString();
    EXPECT_EQ(sink.Count("DATA tls=1"), c.tls ? 3 : 0);
    if (c.tls) {
      EXPECT_EQ(sink.Count(c.loginOnly ? "AUTH LOGIN shop ok tls=1" : "AUTH PLAIN shop ok tls=1"), 1);
    }
    EXPECT_EQ(sink.Count("AUTH"), c.tls ? 1 : 0);
  }
}

// A refused recipient inside a group: the message fails as the reply says, the server's DATA answer (a
// refusal, or 354 that gets an empty data) is read, and the connection serves the next message.
TEST(SMTPClient, RefusedRecipientInsideAGroupOfCommands) {
  const struct {
    const char *name;
    const char *reply;
    bool dataWithoutRecipient;
    TOutcome outcome;
  } cases[] = {{"unknown user", "550 5.1.1 No such user", false, TOutcome::Permanent},
               {"try later", "451 4.7.1 Try again later", false, TOutcome::Temporary},
               {"354 to DATA all the same", "550 5.1.1 No such user", true, TOutcome::Permanent}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TSmtpSink::TOptions o;
    o.pipelining = true;
    o.rcptFailCount = 1;
    o.rcptReply = c.reply;
    o.dataWithoutRcpt = c.dataWithoutRecipient;
    TSmtpSink sink(o);
    ASSERT_TRUE(sink.Started());
    TSMTPClient client;
    const TSMTPClient::TResult refused = client.Deliver(target(sink.Port()), message("unknown@mail.test"));
    ExpectRefused(refused, c.outcome, c.reply);
    EXPECT_EQ(sink.Count("DATA-WITHOUT-RCPT 0"), c.dataWithoutRecipient ? 1 : 0);
    ExpectNextDeliveredOverTheSameConnection(client, sink, "buyer@mail.test");
  }
}

TEST(SMTPClient, RefusalAfterTheData) {
  const struct {
    const char *name;
    bool pipelining;
    const char *reply;
    TOutcome outcome;
  } cases[] = {{"permanent, pipelined", true, "554 5.6.0 Message refused", TOutcome::Permanent},
               {"temporary, pipelined", true, "452 4.3.1 Out of room", TOutcome::Temporary},
               {"permanent, each command waiting", false, "554 5.6.0 Message refused", TOutcome::Permanent}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TSmtpSink::TOptions o;
    o.pipelining = c.pipelining;
    o.dataFailCount = 1;
    o.dataReply = c.reply;
    TSmtpSink sink(o);
    ASSERT_TRUE(sink.Started());
    TSMTPClient client;
    const TSMTPClient::TResult refused = client.Deliver(target(sink.Port()), message("first@mail.test"));
    ExpectRefused(refused, c.outcome, c.reply);
    ExpectNextDeliveredOverTheSameConnection(client, sink, "second@mail.test");
  }
}

// A server that closes an idle connection: the next message goes over a new one, once.
TEST(SMTPClient, KeptConnectionClosedByTheServerIsOpenedAgain) {
  for (const bool pipelining : {true, false}) {
    SCOPED_TRACE(pipelining ? "pipelined" : "each command waiting");
    TSmtpSink::TOptions o;
    o.pipelining = pipelining;
    o.dropAfterMessage = true;
    TSmtpSink sink(o);
    ASSERT_TRUE(sink.Started());
    TSMTPClient client;
    for (int i = 0; i < 3; ++i) {
      const TSMTPClient::TResult r = client.Deliver(target(sink.Port()), message(QStringLiteral("buyer%1@mail.test").arg(i)));
      EXPECT_EQ(r.outcome, TOutcome::Delivered) << i << ": " << r.error.toStdString();
      // The server closes the connection after a moment.
      ASSERT_TRUE(WaitUntil([&] { return sink.Count("ACCEPTED") == i + 1; }, 5000));
      QThread::msleep(500);
    }
    client.Disconnect();
    EXPECT_EQ(sink.Messages().size(), 3);
    EXPECT_EQ(sink.Count("CONNECT"), 3);
    EXPECT_EQ(sink.Count("MAIL"), 3); // each message went once
  }
}

// What a server sends in the clear behind its 220 to STARTTLS could pass for a reply inside TLS: the client
// goes no further, whether TLS is required or only used because it is offered.
TEST(SMTPClient, RepliesAheadOfTheTlsHandshakeAreRefused) {
  static const TCertificate certificate = MakeCertificate();
  ASSERT_TRUE(certificate.Made());
  TSmtpSink::TOptions o;
  o.tls = certificate;
  o.startTlsExtra = true;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  for (const auto tls : {TSMTPClient::TTarget::TTls::IfOffered, TSMTPClient::TTarget::TTls::Required}) {
    TSMTPClient::TTarget t = target(sink.Port());
    t.tls = tls;
    t.caFile = certificate.certificate;
    TSMTPClient client;
    const TSMTPClient::TResult r = client.Deliver(t, message("buyer@mail.test"));
    EXPECT_EQ(r.outcome, TOutcome::Temporary);
    EXPECT_TRUE(r.error.contains("ahead of the TLS handshake")) << r.error.toStdString();
  }
  EXPECT_EQ(sink.Count("EHLO tls=0"), 2);
  EXPECT_EQ(sink.Count("EHLO tls=1"), 0); // no TLS session went on
  EXPECT_EQ(sink.Count("MAIL"), 0);
}

// Waits for the server end: without a reply within the time-out, when the delivery is broken off from
// another thread, and when nobody listens. Each is a temporary failure.
TEST(SMTPClient, WaitsForTheServerEnd) {
  TSmtpSink::TOptions o;
  o.pipelining = true;
  o.dataDelay = 30;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  {
    TSMTPClient client;
    client.SetTimeouts(5, 1);
    QElapsedTimer timer;
    timer.start();
    const TSMTPClient::TResult r = client.Deliver(target(sink.Port()), message("buyer@mail.test"));
    EXPECT_EQ(r.outcome, TOutcome::Temporary);
    EXPECT_TRUE(r.error.contains("did not answer")) << r.error.toStdString();
    EXPECT_LT(timer.elapsed(), 10000);
  }
  {
    TSMTPClient client;
    std::thread breaker([&] {
      for (int i = 0; i < 500 && sink.Count("DATA") < 2; ++i) QThread::msleep(20);
      client.Abort();
    });
    QElapsedTimer timer;
    timer.start();
    const TSMTPClient::TResult r = client.Deliver(target(sink.Port()), message("buyer@mail.test"));
    breaker.join();
    EXPECT_EQ(r.outcome, TOutcome::Temporary);
    EXPECT_TRUE(r.error.contains("broken off")) << r.error.toStdString();
    EXPECT_LT(timer.elapsed(), 15000);
  }
  {
    TSMTPClient client;
    const TSMTPClient::TResult r = client.Deliver(target(FreePort()), message("buyer@mail.test"));
    EXPECT_EQ(r.outcome, TOutcome::Temporary);
    EXPECT_TRUE(r.error.contains("Could not connect")) << r.error.toStdString();
  }
  EXPECT_TRUE(sink.Messages().isEmpty());
}

} // namespace
