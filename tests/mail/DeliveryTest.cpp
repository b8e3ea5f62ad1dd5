// The delivery engine against real peers on loopback: an SMTP sink (aiosmtpd) and a name server (dnsmasq).
#include "MailPeers.h"
#include "RegistryStore.h"
#include "TConnectionState.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"
#include "TSecretStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Lets gtest print QString and QStringList values as text in assertion failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(", ").toStdString(); }

namespace {

using namespace kelvo::test::mail;
using kelvo::test::MakeTempFolder;

// Reports connectivity to the engine under the test's control. The flag and counter are atomic
// because the test thread writes them while engine threads read them. Dial counts each attempt and
// only reconnects when dialConnects is set, which no test here sets.
class TFakeConnection : public TConnectionState {
public:
  bool IsConnected() const override { return connected; }
  bool Dial() override {
    ++dials;
    if (dialConnects) connected = true;
    return connected;
  }
  std::atomic<bool> connected{true};
  bool dialConnects = false;
  std::atomic<int> dials{0};
};

class Delivery : public ::testing::Test {
protected:
  void SetUp() override {
    // Removing the user settings file keeps settings from an earlier test, such as a smart-host
    // login, from carrying over.
    QFile::remove(kelvo::UserSettingsFile(QStringLiteral("TallyMailer")));
    root = MakeTempFolder(QStringLiteral("mailroot")) + "/";
    account = MakeTempFolder(QStringLiteral("account")) + "/";
    TMailSettings::WriteMailPath(root);
    // Retry settings of 1 keep retries short enough for the waits below; for example, the 2.5 s
    // pauses are meant to outlast an interval.
    Set("RetryInterval", "1");
    Set("RetryMaxInterval", "1");
  }
  // Destroying the engine here stops its workers while the fake connection it was given still
  // exists.
  void TearDown() override { server.reset(); }

  static void Set(const char *name, const QString &value) {
    WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, QLatin1String(name), TRegistryValueType::Text,
                       value);
  }
  void UseSmartHost(int port) {
    Set("UseOption", "1");
    Set("SmartHost", QStringLiteral("127.0.0.1:%1").arg(port));
  }

  // Writes one message into root/Queue and returns the file's path. It shares the engine's
  // FileLock when an engine exists and otherwise uses a lock of its own, so files can be queued
  // before StartServer.
  QString Queue(const QString &recipient, const QString &subject = QStringLiteral("Order"),
                const QString &body = QStringLiteral("<p>Thank you</p>")) {
    TSMTPMessage m;
    m.From = QStringLiteral("shop@example.test");
    m.Recipient = recipient;
    m.Subject = subject;
    m.MessageBody = body;
    m.DestinationPath = account;
    return m.Send(root + "Queue/", server ? server->FileLock() : ownLock);
  }
  void StartServer() {
    server = std::make_unique<TSMTPServer>(&connection);
    // The four callbacks count engine start, engine stop, start of communication and end of
    // communication, in that order.
    server->SetNotifications([this](TSMTPServer *) { ++starts; }, [this](TSMTPServer *) { ++stops; },
                             [this](TSMTPServer *) { ++commsStarted; }, [this](TSMTPServer *) { ++commsEnded; });
    server->StartServer();
  }
  QStringList Sent() const { return FilesIn(account + "Sent"); }
  QStringList Bad() const { return FilesIn(account + "BadMail"); }
  QStringList Queued() const { return FilesIn(root + "Queue"); }
  // Succeeds only once the filed counts match exactly and the queue is empty, meaning every queued
  // file has been sent or set aside.
  bool WaitFor(int sent, int bad, int ms = 20000) {
    return WaitUntil([&] { return Sent().size() == sent && Bad().size() == bad && Queued().isEmpty(); }, ms);
  }

  QString root, account;
  QMutex ownLock;
  TFakeConnection connection;
  std::unique_ptr<TSMTPServer> server;
  std::atomic<int> starts{0}, stops{0}, commsStarted{0}, commsEnded{0};
};

TEST_F(Delivery, DirectDeliveryUsesTheMailExchangerThatSortsFirst) {
  TSmtpSink::TOptions o;
  o.port = FreePort();
  // The three sinks share one port on different loopback addresses, so which sink receives a
  // message shows which host the engine chose.
  o.host = "127.0.0.2";
  TSmtpSink alpha(o);
  o.host = "127.0.0.3";
  TSmtpSink zeta(o);
  o.host = "127.0.0.4";
  TSmtpSink gamma(o);
  ASSERT_TRUE(alpha.Started() && zeta.Started() && gamma.Started());
  const int dnsPort = FreePort();
  // gamma has preference 20, while Zeta and alpha tie at 10. Compared without case, "alpha" sorts
  // before "Zeta". A byte comparison would put "Zeta" first, since 'Z' is 0x5A and 'a' is 0x61.
  TDnsServer dns(dnsPort, {"--mx-host=mail.test,gamma.mail.test,20", "--mx-host=mail.test,Zeta.mail.test,10",
                           "--mx-host=mail.test,alpha.mail.test,10", "--host-record=alpha.mail.test,127.0.0.2",
                           "--host-record=Zeta.mail.test,127.0.0.3", "--host-record=gamma.mail.test,127.0.0.4",
                           "--host-record=plain.test,127.0.0.3"});
  ASSERT_TRUE(dns.Started());
  // A smart host chosen without a name means direct delivery.
  Set("UseOption", "1");
  Set("SmartHost", "");
  Set("NameServer", dns.Address());
  Set("DirectPort", QString::number(o.port));

  Queue("buyer@mail.test", "to the exchanger");
  Queue("someone@plain.test", "no MX record: the domain's own address");
  Queue("nobody@missing.test", "a domain that does not exist");
  StartServer();
  ASSERT_TRUE(WaitFor(2, 1)) << Sent().join(",").toStdString() << " / " << Bad().join(",").toStdString();

  ASSERT_EQ(alpha.Messages().size(), 1);
  EXPECT_EQ(zeta.Messages().size(), 1);
  EXPECT_EQ(gamma.Messages().size(), 0);
  const QByteArray m = alpha.Message(0);
  EXPECT_TRUE(m.contains("X-Envelope-To: buyer@mail.test")) << m.toStdString();
  EXPECT_TRUE(m.contains("Subject: to the exchanger"));
  EXPECT_TRUE(zeta.Message(0).contains("X-Envelope-To: someone@plain.test"));
  EXPECT_GE(commsStarted, 1);
  // Polled because the end notifications may come after the files are filed.
  EXPECT_TRUE(WaitUntil([&] { return commsEnded == commsStarted.load(); }, 5000));
}

TEST_F(Delivery, SmartHostDeliveryAndWhatGoesOverTheWire) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  // The body has a line holding only ".", which SMTP must escape, non-ASCII text, and a
  // 1200-character line longer than SMTP's 998 limit, which quoted-printable soft breaks must
  // split.
  const QString body = QStringLiteral("<html>\r\n<body>\r\n.\r\n<p>訂單</p>\r\n") + QString(1200, QChar('w')) +
                       QStringLiteral("\r\n</body></html>");
  // An empty subject goes out as "Subject: None".
  Queue("buyer@mail.test", "", body);
  // A message without a recipient goes to BadMail before any RCPT is sent.
  Queue("", "no recipient");
  StartServer();
  ASSERT_TRUE(WaitFor(1, 1));
  ASSERT_EQ(sink.Messages().size(), 1);
  EXPECT_EQ(sink.Count("RCPT"), 1); // the message without recipient never reached a mail command
  const QByteArray wire = sink.Message(0);
  for (const char *line : {"X-Envelope-From: shop@example.test\r\n", "From: shop@example.test\r\n",
                           "To: buyer@mail.test\r\n", "Subject: None\r\n",
                           "Content-Type: text/html; charset=UTF-8\r\n",
                           "Content-Transfer-Encoding: quoted-printable\r\n"})
    EXPECT_TRUE(wire.contains(line)) << line << "\n" << wire.toStdString();
  // The body arrives whole: the quoted-printable text decodes to what was queued.
  const qsizetype start = wire.indexOf("\r\n\r\n") + 4;
  // Undoes quoted-printable encoding: "=\r\n" is a soft break and is dropped, "=E8" becomes the
  // byte 0xE8, and anything else is copied as it is.
  QByteArray decoded;
  const QByteArray qp = wire.mid(start);
  for (qsizetype i = 0; i < qp.size(); ++i) {
    if (qp[i] == '=' && i + 2 < qp.size() && qp[i + 1] == '\r' && qp[i + 2] == '\n') {
      i += 2;
    } else if (qp[i] == '=' && i + 2 < qp.size()) {
      decoded += char(qp.mid(i + 1, 2).toInt(nullptr, 16));
      i += 2;
    } else {
      decoded += qp[i];
    }
  }
  // The wire copy ends with an extra CRLF after the body.
  EXPECT_EQ(QString::fromUtf8(decoded), body + "\r\n");
  // The queue file itself is filed unchanged.
  QFile sent(account + "Sent/" + Sent().first());
  ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
  EXPECT_TRUE(sent.readAll().endsWith(body.toUtf8()));
}

TEST_F(Delivery, PermanentFailureGoesToBadMailAtOnce) {
  TSmtpSink::TOptions o;
  // A count of -1 refuses every RCPT, here with a permanent 550 reply.
  o.rcptFailCount = -1;
  o.rcptReply = "550 5.1.1 No such user";
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  Queue("unknown@mail.test");
  StartServer();
  ASSERT_TRUE(WaitFor(0, 1));
  QThread::msleep(2500); // longer than the retry interval: no second attempt comes
  EXPECT_EQ(sink.Count("RCPT"), 1);
}

TEST_F(Delivery, TemporaryFailureIsRetriedThenDelivered) {
  TSmtpSink::TOptions o;
  // The first two RCPTs are refused with the sink's default reply and the third is accepted,
  // giving two REFUSED and three RCPT.
  o.rcptFailCount = 2;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  Queue("buyer@mail.test");
  StartServer();
  ASSERT_TRUE(WaitUntil([&] { return sink.Count("RCPT") >= 1; }, 10000));
  EXPECT_TRUE(Bad().isEmpty());
  ASSERT_TRUE(WaitFor(1, 0));
  EXPECT_EQ(sink.Count("REFUSED"), 2);
  EXPECT_EQ(sink.Count("RCPT"), 3);
}

TEST_F(Delivery, TemporaryFailuresEndInBadMailAfterTheGiveUpTime) {
  TSmtpSink::TOptions o;
  o.rcptFailCount = -1;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  // Once the RetryGiveUp time has passed, repeated temporary failures send the file to BadMail,
  // after at least two attempts.
  Set("RetryGiveUp", "3");
  Queue("buyer@mail.test");
  StartServer();
  ASSERT_TRUE(WaitFor(0, 1));
  EXPECT_GE(sink.Count("RCPT"), 2);
}

TEST_F(Delivery, RefusedConnectionIsRetriedUntilTheHostAnswers) {
  // No one listens on this port yet; the sink started on it later is picked up by the retry loop.
  const int port = FreePort();
  UseSmartHost(port);
  Queue("buyer@mail.test");
  StartServer();
  QThread::msleep(2500);
  EXPECT_EQ(Queued().size(), 1);
  EXPECT_TRUE(Bad().isEmpty());
  TSmtpSink::TOptions o;
  o.port = port;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  ASSERT_TRUE(WaitFor(1, 0));
}

TEST_F(Delivery, SixFilesFiveSlots) {
  TSmtpSink::TOptions o;
  // Each DATA phase takes 1.5 s, so five deliveries overlap while the sixth file waits for a free
  // slot.
  o.dataDelay = 1.5;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  for (int i = 0; i < 6; ++i) Queue(QStringLiteral("buyer%1@mail.test").arg(i));
  StartServer();
  ASSERT_TRUE(WaitUntil([&] { return sink.Count("DATA") >= 5; }, 10000));
  // Five are being delivered; the sixth waits in the queue, not in a slot.
  EXPECT_EQ(server->SlotFiles().size(), 5);
  // Scanning while all slots are busy must not load a file a second time.
  server->ScanQueue(); // a file already in a slot is not loaded twice
  QStringList loaded = server->SlotFiles();
  loaded.removeDuplicates();
  EXPECT_EQ(loaded.size(), 5);
  EXPECT_EQ(sink.Count("DATA"), 5);
  // Files stay in the queue while they are being delivered and leave it only when filed.
  EXPECT_EQ(Queued().size(), 6);
  ASSERT_TRUE(WaitFor(6, 0));
  sink.Stop();
  const QStringList events = sink.Events();
  ASSERT_FALSE(events.isEmpty());
  // The sink's closing summary records six messages accepted and a peak of five at once.
  EXPECT_EQ(events.last(), QStringLiteral("ACCEPTED-TOTAL 6 MOST 5"));
}

TEST_F(Delivery, StopAndStart) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  StartServer();
  EXPECT_TRUE(server->IsRunning());
  server->StopServer();
  // A second StopServer does nothing, so after two starts there are exactly two stops.
  server->StopServer();
  EXPECT_FALSE(server->IsRunning());
  Queue("buyer@mail.test");
  QThread::msleep(1500);
  EXPECT_EQ(Queued().size(), 1); // a stopped engine delivers nothing
  server->StartServer();
  EXPECT_TRUE(server->IsRunning());
  ASSERT_TRUE(WaitFor(1, 0));
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(stops, 2);
}

TEST_F(Delivery, ShutDownWithPausedWorkers) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  StartServer();
  server->StopServer();
  Queue("a@mail.test");
  Queue("b@mail.test");
  QElapsedTimer timer;
  timer.start();
  // A stopped engine holding queued files is destroyed within 3 s and delivers nothing.
  server.reset();
  EXPECT_LT(timer.elapsed(), 3000);
  EXPECT_EQ(Queued().size(), 2);
  EXPECT_EQ(sink.Count("RCPT"), 0);
}

// A delivery in progress is broken off at shut-down instead of being waited for; its file stays queued.
TEST_F(Delivery, ShutDownBreaksOffADeliveryInProgress) {
  TSmtpSink::TOptions o;
  // A 60 s delay is far longer than the 10 s bound, so only a broken-off delivery passes.
  o.dataDelay = 60;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  Queue("buyer@mail.test");
  StartServer();
  ASSERT_TRUE(WaitUntil([&] { return sink.Count("DATA") >= 1; }, 10000));
  QElapsedTimer timer;
  timer.start();
  server.reset();
  EXPECT_LT(timer.elapsed(), 10000);
  EXPECT_EQ(Queued().size(), 1);
  EXPECT_TRUE(Sent().isEmpty());
}

TEST_F(Delivery, OfflineStartStopsAndOfflineFailureKeepsTheMessage) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(FreePort()); // nobody listens
  // With the connection down, StartServer reports a start and then a stop at once and leaves the
  // engine stopped.
  connection.connected = false;
  Queue("buyer@mail.test");
  StartServer();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(server->IsRunning());
  // Back online, the delivery fails; the connection drops again and dialling fails: the engine stops and
  // the message stays queued for the next start.
  connection.connected = true;
  server->StartServer();
  connection.connected = false;
  ASSERT_TRUE(WaitUntil([&] { return !server->IsRunning(); }, 10000));
  EXPECT_EQ(Queued().size(), 1);
  EXPECT_TRUE(Bad().isEmpty());
  // dialConnects is false, so each dial fails and the engine stops instead of giving the message
  // up.
  EXPECT_GE(connection.dials, 1);
  // Once connected and pointed at the sink, the next start delivers it.
  UseSmartHost(sink.Port());
  connection.connected = true;
  server->StartServer();
  ASSERT_TRUE(WaitFor(1, 0));
}

TEST_F(Delivery, LongSubjectIsFoldedOnTheWireAndFiledUnderItsDestination) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  QString subject;
  // 300 repeats of CJK text and numbers give a subject of more than 4096 UTF-8 bytes, which must
  // be folded and encoded.
  for (int i = 0; i < 300; ++i) subject += QStringLiteral("訂單 %1 order, ").arg(i);
  ASSERT_GT(subject.toUtf8().size(), 4096);
  Queue("buyer@mail.test", subject);
  StartServer();
  ASSERT_TRUE(WaitFor(1, 0));
  // Nothing was set aside under the mail root's BadMail either.
  EXPECT_TRUE(FilesIn(root + "BadMail").isEmpty());
  ASSERT_EQ(sink.Messages().size(), 1);
  const QJsonObject read = ReadMessageWithPython(sink.Message(0));
  // The subject is compared trimmed because the one built above ends in ", ".
  EXPECT_EQ(read["subject"].toString(), subject.trimmed());
  EXPECT_EQ(read["to"].toString(), QStringLiteral("buyer@mail.test"));
  // These limits are SMTP's 998-character line, the 78-character header line the mail format
  // recommends, and the 75-character encoded word of MIME headers.
  EXPECT_LE(read["longest_line"].toInt(), 998);
  EXPECT_LE(read["longest_header_line"].toInt(), 78);
  EXPECT_LE(read["longest_encoded_word"].toInt(), 75);
}

TEST_F(Delivery, StartRemovesTemporaryFilesLeftByAKilledWriter) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  const QString queued = Queue("buyer@mail.test", "queued");
  // One file is a complete copy and the other is cut off mid-header; neither has been given an
  // .eml name.
  QFile::copy(queued, root + "Queue/.kelvo-Ab12Cd.tmp"); // complete, but never given its name
  QFile half(root + "Queue/.kelvo-Ef34Gh.tmp");
  ASSERT_TRUE(half.open(QIODevice::WriteOnly));
  half.write("From: shop@example.test\r\nTo: buy");
  half.close();
  StartServer();
  // Checked right after StartServer returns, so the leftover files are removed during start.
  EXPECT_TRUE(FilesIn(root + "Queue", true).filter(".tmp").isEmpty());
  ASSERT_TRUE(WaitFor(1, 0));
  QThread::msleep(300);
  // After a further pause exactly one message was accepted, so the complete temporary copy was
  // never delivered.
  EXPECT_EQ(sink.Count("ACCEPTED"), 1);
}

// A submission server with STARTTLS and AUTH (aiosmtpd), with the certificate the settings trust.
class SmartHostLogin : public Delivery {
protected:
  void SetUp() override {
    Delivery::SetUp();
    // The certificate is made once for all tests of this fixture and copied into each.
    static const TCertificate made = MakeCertificate();
    certificate = made;
    ASSERT_TRUE(certificate.Made());
  }
  // The smart host as a merchant writes it, with its port, and the login.
  void UseLogin(int port, const QString &user, const QString &password) {
    UseSmartHost(port);
    Set("SmartHostCAFile", certificate.certificate);
    QString error;
    ASSERT_TRUE(TMailSettings::WriteSmartHostLogin(user, password, &error)) << error.toStdString();
  }
  TSmtpSink::TOptions Submission(bool tls = true) {
    TSmtpSink::TOptions o;
    if (tls) o.tls = certificate;
    // The sink accepts user "shop" with this password.
    o.auth = QStringLiteral("shop:S3cret pass");
    return o;
  }
  TCertificate certificate;
};

TEST_F(SmartHostLogin, LogsInOverStartTls) {
  TSmtpSink sink(Submission());
  ASSERT_TRUE(sink.Started());
  UseLogin(sink.Port(), "shop", "S3cret pass");
  Queue("buyer@mail.test", "first");
  Queue("buyer@mail.test", "second");
  StartServer();
  ASSERT_TRUE(WaitFor(2, 0));
  // Every AUTH the sink saw, PLAIN or LOGIN, succeeded inside TLS.
  EXPECT_EQ(sink.Count("AUTH PLAIN shop ok tls=1") + sink.Count("AUTH LOGIN shop ok tls=1"), sink.Count("AUTH"));
  EXPECT_GE(sink.Count("AUTH"), 1);
  EXPECT_EQ(sink.Count("DATA tls=1"), 2);
  // The password is kept apart from the settings file, which only its owner can read.
  QFile settings(kelvo::UserSettingsFile(QStringLiteral("TallyMailer")));
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  EXPECT_FALSE(settings.readAll().contains("S3cret"));
  struct stat st {};
  // The password goes to the secret store's fallback file, which must be readable by its owner
  // only.
  ASSERT_EQ(::stat(QFile::encodeName(TSecretStore().FallbackFile()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SmartHostLogin, WithoutALoginStartTlsIsUsedWhenOffered) {
  TSmtpSink::TOptions o;
  o.tls = certificate;
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  // With no login, STARTTLS is still used when the server offers it.
  UseSmartHost(sink.Port()); // no login, and the self-signed certificate is not checked
  Queue("buyer@mail.test");
  StartServer();
  ASSERT_TRUE(WaitFor(1, 0));
  EXPECT_EQ(sink.Count("DATA tls=1"), 1);
}

TEST_F(SmartHostLogin, TheLoginIsNeverSentWithoutTls) {
  // Servers that would take the login in the clear, or over TLS with a certificate nobody vouches for.
  for (const bool tls : {false, true}) {
    TSmtpSink::TOptions o = Submission(tls);
    // The sink offers AUTH even without TLS; with tls true, clearing the CA file leaves its
    // certificate untrusted.
    o.authWithoutTls = true;
    TSmtpSink sink(o);
    ASSERT_TRUE(sink.Started());
    UseLogin(sink.Port(), "shop", "S3cret pass");
    if (tls) Set("SmartHostCAFile", "");
    const QString queued = Queue("buyer@mail.test");
    StartServer();
    ASSERT_TRUE(WaitUntil([&] { return sink.Count("EHLO") >= 1; }, 10000));
    QThread::msleep(1500);
    EXPECT_EQ(sink.Count("AUTH"), 0) << "tls " << tls;
    EXPECT_EQ(sink.Count("RCPT"), 0) << "tls " << tls;
    // The message waits for settings that work; it is not given up.
    EXPECT_TRUE(QFileInfo::exists(queued));
    EXPECT_TRUE(Bad().isEmpty());
    // The engine is destroyed and the file removed so the next pass starts with a single queued
    // message.
    server.reset();
    QFile::remove(queued);
  }
}

TEST_F(SmartHostLogin, RefusedPasswordWaitsUntilItIsCorrected) {
  TSmtpSink sink(Submission());
  ASSERT_TRUE(sink.Started());
  UseLogin(sink.Port(), "shop", "wrong");
  Queue("buyer@mail.test");
  StartServer();
  ASSERT_TRUE(WaitUntil([&] { return sink.Count("AUTH PLAIN shop refused") + sink.Count("AUTH LOGIN shop refused") >= 1; }, 10000));
  QThread::msleep(500);
  EXPECT_TRUE(Bad().isEmpty());
  EXPECT_EQ(Queued().size(), 1);
  // The merchant types the right password: the next attempt uses it.
  ASSERT_TRUE(TMailSettings::WriteSmartHostLogin("shop", QStringLiteral("S3cret pass")));
  ASSERT_TRUE(WaitFor(1, 0));
}

TEST_F(Delivery, UnreadableQueueFileIsSetAside) {
  TSmtpSink sink({});
  ASSERT_TRUE(sink.Started());
  UseSmartHost(sink.Port());
  QDir().mkpath(root + "Queue");
  // A link to itself cannot be opened, since resolving it loops. It is moved to the mail root's
  // Unreadable folder while the other message is still delivered.
  ASSERT_TRUE(QFile::link(root + "Queue/broken.eml", root + "Queue/broken.eml")); // cannot be opened
  Queue("buyer@mail.test");
  StartServer();
  ASSERT_TRUE(WaitFor(1, 0));
  EXPECT_EQ(FilesIn(root + "Unreadable"), QStringList{"broken.eml"});
}

} // namespace
