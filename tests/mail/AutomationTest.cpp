// The automation interface of the real KelvoSMTPServer on a private session bus (dbus-run-session): the
// bus starts the server through the activation file that "REGSERVER" writes.
#include "MailPeers.h"
#include "RegistryStore.h"
#include "TMailError.h"
#include "TMailSettings.h"
#include "TSMTPServerClient.h"
#include "TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

// Lets gtest print QString and QStringList values as readable text in assertion failures, instead
// of as raw object bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(", ").toStdString(); }

namespace {

using namespace kelvo::test::mail;
using kelvo::test::MakeTempFolder;
using StringMap = QMap<QString, QString>;

// Every call below is addressed to this bus name. MessageInterface names the interface of the
// per-message objects, and it is also the first argument of the Properties Get and Set calls.
const QString Service = QStringLiteral("org.kelvo.SMTPServer");
const QString MessageInterface = QStringLiteral("org.kelvo.ISMTPMessage");

// The absolute form of this path must match the Exec line that registration writes into the
// activation file.
QString program() { return kelvo::test::BinDir() + QStringLiteral("/KelvoSMTPServer"); }

// Returns the reply or the error message itself and never throws, so callers check type() or
// errorName(). QDBus::Block waits up to 30 seconds without running an event loop.
QDBusMessage call(const QDBusConnection &bus, const QString &path, const QString &iface, const QString &member,
                  const QVariantList &args = {}) {
  QDBusMessage m = QDBusMessage::createMethodCall(Service, path, iface, member);
  m.setArguments(args);
  return bus.call(m, QDBus::Block, 30000);
}

// The value is wrapped in QDBusVariant so it is marshalled as a variant, which is the type
// Properties.Set takes for its third argument.
QDBusMessage setProperty(const QDBusConnection &bus, const QString &path, const QString &name, const QString &value) {
  return call(bus, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
              {MessageInterface, name, QVariant::fromValue(QDBusVariant(value))});
}

// Get answers with a variant, so callers unwrap it with value<QDBusVariant>().variant().
QDBusMessage getProperty(const QDBusConnection &bus, const QString &path, const QString &name) {
  return call(bus, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
              {MessageInterface, name});
}

// Any error reply, such as a service that cannot be activated, gives an empty string, and the
// tests treat an empty string as failure.
QString createMessage(const QDBusConnection &bus) {
  const QDBusMessage reply = call(bus, QStringLiteral("/SMTPServer"), QStringLiteral("org.kelvo.ISMTPServer"),
                                  QStringLiteral("CreateMessage"));
  if (reply.type() != QDBusMessage::ReplyMessage) return QString();
  // The first reply argument is the new message object's path.
  return reply.arguments().value(0).value<QDBusObjectPath>().path();
}

// A file that cannot be opened reads as an empty array, so a missing file shows up as a failed
// comparison rather than a crash.
QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The suite shares one sink, one mail root and one account folder through static members. Sent()
// therefore accumulates across tests, which is why most tests take a count before they act.
class Automation : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // QMap<QString,QString> must be registered before it can be marshalled as a{ss} for
    // UpdateActivationEnvironment.
    qDBusRegisterMetaType<StringMap>();
    busDataHome = qEnvironmentVariable("KELVO_BUS_DATA_HOME");
    sink = new TSmtpSink({});
    root = MakeTempFolder(QStringLiteral("mailroot")) + "/";
    account = MakeTempFolder(QStringLiteral("account")) + "/";
  }
  static void TearDownTestSuite() {
    // The server process is stopped before the sink it delivers to is deleted.
    StopServer();
    delete sink;
    sink = nullptr;
  }

  void SetUp() override {
    // The private bus and its data folder must exist before anything can be registered or
    // activated.
    ASSERT_FALSE(busDataHome.isEmpty()) << "run under dbus-run-session with KELVO_BUS_DATA_HOME";
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    ASSERT_TRUE(sink->Started());
    // Settings are rewritten for every test because some tests point the mail path or the smart
    // host elsewhere. UseOption 1 with a loopback SmartHost sends all delivery to the suite's
    // sink.
    TMailSettings::WriteMailPath(root);
    Set("UseOption", "1");
    Set("SmartHost", QStringLiteral("127.0.0.1:%1").arg(sink->Port()));
  }

  // Stores a text value under the mail settings key, which the server reads for its delivery
  // settings.
  static void Set(const char *name, const QString &value) {
    WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, QLatin1String(name), TRegistryValueType::Text,
                       value);
  }

  // REGSERVER into the folder the bus reads, and the test's private folders for what the bus starts.
  static void Register() {
    QProcess reg;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), busDataHome);
    reg.setProcessEnvironment(env);
    reg.start(program(), {QStringLiteral("/RegServer")});
    // A fatal assertion inside this static helper only returns from Register, not from the calling
    // test.
    ASSERT_TRUE(reg.waitForFinished(10000));
    ASSERT_EQ(reg.exitCode(), 0);
    // The bus starts services with its own environment. This map gives the started server the
    // test's config and data folders and Qt's offscreen platform, so it needs no display.
    const StringMap activation{{"XDG_CONFIG_HOME", qEnvironmentVariable("XDG_CONFIG_HOME")},
                               {"XDG_DATA_HOME", qEnvironmentVariable("XDG_DATA_HOME")},
                               {"QT_QPA_PLATFORM", "offscreen"}};
    QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "UpdateActivationEnvironment");
    m << QVariant::fromValue(activation);
    // The call goes to the bus daemon itself. An error reply fails the assertion, with its message
    // attached.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(m);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  }

  // Asks the bus which process owns the service name. An unowned name gives an invalid reply,
  // which maps to 0, meaning "not running".
  static uint ServerPid() {
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(Service);
    return pid.isValid() ? pid.value() : 0;
  }
  static bool ServerRuns() { return QDBusConnection::sessionBus().interface()->isServiceRegistered(Service); }
  // Does nothing when no process owns the name. Otherwise it sends SIGTERM and polls for up to 15
  // s until the name is released; callers check ServerRuns() themselves.
  static void StopServer() {
    const uint pid = ServerPid();
    if (!pid) return;
    ::kill(pid_t(pid), SIGTERM);
    WaitUntil([] { return !ServerRuns(); }, 15000);
  }

  // The server files each delivered queue file into the Sent folder below the message's
  // DestinationPath.
  QStringList Sent() const { return FilesIn(account + "Sent"); }

  // The inline static members need no definition outside the class.
  static inline QString busDataHome, root, account;
  static inline TSmtpSink *sink = nullptr;
};

TEST_F(Automation, RegServerWritesTheActivationFileAndCreateMessageStartsTheServer) {
  Register();
  const QString file = busDataHome + "/dbus-1/services/org.kelvo.SMTPServer.service";
  const QByteArray text = readAll(file);
  EXPECT_TRUE(text.contains("Name=org.kelvo.SMTPServer\n")) << text.toStdString();
  // The Exec line holds the quoted absolute path of the binary followed by AUTOMATION, so the
  // server that the bus starts gets that argument.
  EXPECT_TRUE(text.contains(QStringLiteral("Exec=\"%1\" AUTOMATION").arg(QFileInfo(program()).absoluteFilePath()).toUtf8()))
      << text.toStdString();
  // With no server running, the next createMessage can only succeed through activation from the
  // file just written.
  StopServer();
  ASSERT_FALSE(ServerRuns());

  const QString path = createMessage(QDBusConnection::sessionBus());
  EXPECT_TRUE(path.startsWith("/SMTPServer/Messages/")) << path.toStdString();
  EXPECT_TRUE(ServerRuns());
  EXPECT_NE(ServerPid(), 0u);
  // The server creates the Queue folder under the mail root that SetUp wrote.
  EXPECT_TRUE(QDir(root + "Queue").exists());

  // Introspection names the interfaces, properties and methods.
  const QDBusMessage server = call(QDBusConnection::sessionBus(), "/SMTPServer",
                                   "org.freedesktop.DBus.Introspectable", "Introspect");
  // Introspect returns its XML as the first reply argument.
  EXPECT_TRUE(server.arguments().value(0).toString().contains("<interface name=\"org.kelvo.ISMTPServer\">"));
  EXPECT_TRUE(server.arguments().value(0).toString().contains("<method name=\"CreateMessage\">"));
  const QString xml = call(QDBusConnection::sessionBus(), path, "org.freedesktop.DBus.Introspectable", "Introspect")
                          .arguments()
                          .value(0)
                          .toString();
  // The message object must list all five properties and Send; From is also checked for string
  // type "s".
  for (const char *item : {"<interface name=\"org.kelvo.ISMTPMessage\">", "<property name=\"From\" type=\"s\"",
                           "<property name=\"Recipient\"", "<property name=\"Subject\"",
                           "<property name=\"MessageBody\"", "<property name=\"DestinationPath\"",
                           "<method name=\"Send\"/>"})
    EXPECT_TRUE(xml.contains(QLatin1String(item))) << item;
}

TEST_F(Automation, SendQueuesTheExactFileWhichIsDelivered) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString path = createMessage(bus);
  ASSERT_FALSE(path.isEmpty());
  // The body mixes CRLF, a bare LF, blank lines and non-ASCII text, so the filed file shows
  // whether it passes byte for byte as UTF-8.
  const QString body = QStringLiteral("<html><body>\r\n\r\n  <p>多謝</p>\n</body></html>");
  const struct {
    const char *name;
    QString value;
  } props[] = {{"From", "shop@example.test"}, {"Recipient", "buyer@mail.test"}, {"Subject", "Order 1001"},
               {"DestinationPath", account}, {"MessageBody", body}};
  // Each property is read back right after it is set, checking the round trip value by value.
  for (const auto &p : props) {
    const QDBusMessage r = setProperty(bus, path, p.name, p.value);
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    EXPECT_EQ(getProperty(bus, path, p.name).arguments().value(0).value<QDBusVariant>().variant().toString(), p.value);
  }
  // The suite's sink keeps messages from earlier tests, so only its growth is checked.
  const int before = sink->Messages().size();
  const QDBusMessage sent = call(bus, path, MessageInterface, "Send");
  ASSERT_EQ(sent.type(), QDBusMessage::ReplyMessage) << sent.errorMessage().toStdString();
  // Expecting exactly one file relies on this being the first test that sends into the suite's
  // account folder, as gtest runs tests in declaration order by default.
  ASSERT_TRUE(WaitUntil([&] { return Sent().size() == 1; }, 20000));
  EXPECT_TRUE(QRegularExpression("^\\d{10,17}\\.eml$").match(Sent().first()).hasMatch()) << Sent().first().toStdString();
  // The filed file is the queue file: From, To, Subject, X-TallyDestPath carrying the destination
  // folder, then Content-Type, a blank line and the body unchanged.
  EXPECT_EQ(readAll(account + "Sent/" + Sent().first()),
            QByteArray("From: shop@example.test\r\nTo: buyer@mail.test\r\nSubject: Order 1001\r\nX-TallyDestPath: ") +
                account.toUtf8() + "\r\nContent-Type: text/html\r\n\r\n" + body.toUtf8());
  // Filing and delivery to the sink are checked separately, since each happens on its own
  // schedule.
  ASSERT_TRUE(WaitUntil([&] { return sink->Messages().size() == before + 1; }, 10000));
  // After Release the object path no longer exists, so a Get on it fails with UnknownObject.
  EXPECT_EQ(call(bus, path, MessageInterface, "Release").type(), QDBusMessage::ReplyMessage);
  EXPECT_EQ(getProperty(bus, path, "From").errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
}

// The client class wraps the same bus calls but reports a refused call as a TMailError exception
// rather than an error reply.
TEST_F(Automation, ClientClassHandsOverAMessage) {
  TSMTPServerClient server;
  server.Connect();
  // The account folder is shared by the suite, so the count before sending is the baseline.
  const int before = Sent().size();
  {
    TSMTPServerClient::TMessage m = server.CreateMessage();
    m.SetProperty("From", "shop@example.test");
    m.SetProperty("Recipient", "buyer@mail.test");
    m.SetProperty("Subject", "Through the client class");
    m.SetProperty("MessageBody", "<p>hello</p>");
    m.SetProperty("DestinationPath", account);
    EXPECT_EQ(m.Property("Subject"), QStringLiteral("Through the client class"));
    // One message object can be sent again after a property changes.
    m.Send();
    // The CRLF would start a new Bcc header line, so Send must refuse it with InvalidArgument.
    m.SetProperty("Subject", "Bad\r\nBcc: x@y.test");
    try {
      m.Send();
      ADD_FAILURE() << "an injected subject was accepted";
    } catch (const TMailError &e) {
      EXPECT_EQ(e.kind(), TMailError::Kind::InvalidArgument);
    }
    // The path is taken before Release so that it can still be probed after the object is gone.
    const QString path = m.Path();
    m.Release();
    EXPECT_EQ(getProperty(QDBusConnection::sessionBus(), path, "From").errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
  }
  // Only the first Send is filed; the refused one adds nothing.
  ASSERT_TRUE(WaitUntil([&] { return Sent().size() == before + 1; }, 20000));
}

TEST_F(Automation, ManySendsInARowKeepEveryMessage) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString path = createMessage(bus);
  ASSERT_FALSE(path.isEmpty());
  setProperty(bus, path, "Recipient", "buyer@mail.test");
  setProperty(bus, path, "DestinationPath", account);
  const int before = Sent().size();
  QList<QDBusPendingCall> calls;
  // The Set is sent without waiting for any answer and the Send is asynchronous. Messages from one
  // connection reach the server in the order they were sent, so each Send follows its own Subject.
  for (int i = 0; i < 40; ++i) {
    // Sends queue in order on the server, so each one carries its own subject.
    bus.call(QDBusMessage::createMethodCall(Service, path, "org.freedesktop.DBus.Properties", "Set")
                 << MessageInterface << QStringLiteral("Subject")
                 << QVariant::fromValue(QDBusVariant(QStringLiteral("burst %1").arg(i))),
             QDBus::NoBlock);
    // All 40 sends are in flight before any reply is awaited.
    calls << bus.asyncCall(QDBusMessage::createMethodCall(Service, path, MessageInterface, "Send"));
  }
  for (QDBusPendingCall &c : calls) {
    c.waitForFinished();
    EXPECT_FALSE(c.isError()) << c.error().message().toStdString();
  }
  ASSERT_TRUE(WaitUntil([&] { return Sent().size() == before + 40; }, 60000)) << Sent().size();
  // Forty distinct subjects means no message was lost and none went out with another message's
  // subject.
  QSet<QString> subjects;
  for (const QString &f : Sent()) {
    const QByteArray text = readAll(account + "Sent/" + f);
    // Files left by earlier tests carry no "Subject: burst " and are skipped.
    const qsizetype at = text.indexOf("Subject: burst ");
    // Takes the header from "Subject:" up to the CR that ends its line, giving for example
    // "Subject: burst 7".
    if (at >= 0) subjects.insert(QString::fromUtf8(text.mid(at, text.indexOf('\r', at) - at)));
  }
  EXPECT_EQ(subjects.size(), 40);
}

TEST_F(Automation, InjectionsAreRefusedWithADBusError) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const struct {
    const char *name;
    QString value;
  } cases[] = {{"From", "a@b.test\r\nBcc: victim@x.test"},
               {"Recipient", "a@b.test\nX: y"},
               {"Subject", "Hi\rBcc: x@y.test"},
               {"DestinationPath", "relative/folder/"}};
  // The baseline counts both waiting and filed files, so a refused Send that still wrote a file
  // would show in either place.
  const int queued = FilesIn(root + "Queue").size() + Sent().size();
  for (const auto &c : cases) {
    const QString path = createMessage(bus);
    ASSERT_FALSE(path.isEmpty());
    // A valid folder is set first so that only the field under test is bad. In the DestinationPath
    // case the next Set overwrites it.
    setProperty(bus, path, "DestinationPath", account);
    setProperty(bus, path, c.name, c.value);
    const QDBusMessage r = call(bus, path, MessageInterface, "Send");
    EXPECT_EQ(r.errorName(), QStringLiteral("org.kelvo.SMTPServer.Error.InvalidArgument")) << c.name;
  }
  // The pause gives any file written despite the error time to appear before counting.
  QThread::msleep(300);
  EXPECT_EQ(FilesIn(root + "Queue").size() + Sent().size(), queued);
}

TEST_F(Automation, SendReportsAQueueFileItCouldNotWrite) {
  // An ordinary file is used as the mail root, so no Queue folder can be created below it.
  const QString blocker = MakeTempFolder(QStringLiteral("blocked")) + "/file";
  QFile f(blocker);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  TMailSettings::WriteMailPath(blocker); // the queue folder would have to lie below a file
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString path = createMessage(bus);
  ASSERT_FALSE(path.isEmpty());
  setProperty(bus, path, "Recipient", "buyer@mail.test");
  setProperty(bus, path, "DestinationPath", account);
  const QDBusMessage r = call(bus, path, MessageInterface, "Send");
  EXPECT_EQ(r.errorName(), QStringLiteral("org.kelvo.SMTPServer.Error.SendFailed"));
  // The error text names the path that could not be written.
  EXPECT_TRUE(r.errorMessage().contains(blocker)) << r.errorMessage().toStdString();
  // The failed Send leaves the object usable: once the mail path is restored, the same object
  // sends.
  TMailSettings::WriteMailPath(root);
  EXPECT_EQ(call(bus, path, MessageInterface, "Send").type(), QDBusMessage::ReplyMessage);
}

TEST_F(Automation, MessageObjectsBelongToTheirClient) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString mine = createMessage(bus);
  ASSERT_FALSE(mine.isEmpty());
  const uint pid = ServerPid();
  QString otherPath;
  {
    // A second named connection gets its own unique bus name, so the server sees it as a different
    // client.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "other-client");
    ASSERT_TRUE(other.isConnected());
    // Both property access and method calls on another client's object are refused with
    // AccessDenied.
    EXPECT_EQ(getProperty(other, mine, "From").errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    EXPECT_EQ(call(other, mine, MessageInterface, "Send").errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    // The same server object serves the second client.
    const QString theirs = createMessage(other);
    ASSERT_FALSE(theirs.isEmpty());
    // The same pid shows that no second process was started for the new client.
    EXPECT_EQ(ServerPid(), pid);
    EXPECT_EQ(getProperty(other, theirs, "Subject").type(), QDBusMessage::ReplyMessage);
    otherPath = theirs;
  }
  // A client that leaves the bus releases its objects.
  QDBusConnection::disconnectFromBus("other-client");
  EXPECT_TRUE(WaitUntil([&] {
    return getProperty(bus, otherPath, "From").errorName() == QStringLiteral("org.freedesktop.DBus.Error.UnknownObject");
  }, 5000));
  // The first client's object survives the other client leaving.
  EXPECT_EQ(getProperty(bus, mine, "From").type(), QDBusMessage::ReplyMessage);
  // A second server process finds the name taken and ends; the first one serves on.
  QProcess second;
  // Started directly with no arguments rather than through the bus; a nonzero exit and an
  // unchanged pid show the running server kept the name.
  second.start(program(), {});
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_NE(second.exitCode(), 0);
  EXPECT_EQ(ServerPid(), pid);
}

TEST_F(Automation, DbusSendCreatesAndSends) {
  // Runs the dbus-send command-line tool against the service and puts stdout and stderr together
  // into out. It returns the exit code, or -1 if the tool has not finished within 30 s.
  auto dbusSend = [](const QStringList &args, QByteArray *out) {
    QProcess p;
    p.start(QStringLiteral("dbus-send"), QStringList{"--session", "--print-reply", "--dest=org.kelvo.SMTPServer"} + args);
    if (!p.waitForFinished(30000)) return -1;
    *out = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitCode();
  };
  QByteArray out;
  ASSERT_EQ(dbusSend({"/SMTPServer", "org.kelvo.ISMTPServer.CreateMessage"}, &out), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("object path \"/SMTPServer/Messages/")) << out.toStdString();
  // Every dbus-send is a client of its own that leaves at once: its message object goes with it.
  const QByteArray path = out.mid(out.indexOf("\"/SMTPServer") + 1).split('"').value(0);
  // dbus-send exits nonzero when it receives an error reply.
  EXPECT_NE(dbusSend({QString::fromLatin1(path), "org.freedesktop.DBus.Properties.Get",
                      "string:org.kelvo.ISMTPMessage", "string:From"}, &out), 0);
  EXPECT_TRUE(out.contains("UnknownObject")) << out.toStdString();

  const int before = Sent().size();
  // SendMessage takes from, recipient, subject, body and destination folder in one call, so a
  // client that leaves at once can still send.
  ASSERT_EQ(dbusSend({"/SMTPServer", "org.kelvo.ISMTPServer.SendMessage", "string:shop@example.test",
                      "string:buyer@mail.test", "string:From the command line", "string:<p>hello</p>",
                      "string:" + account}, &out), 0) << out.toStdString();
  ASSERT_TRUE(WaitUntil([&] { return Sent().size() == before + 1; }, 20000));
  // The one-call method refuses a header injection the same way the properties do.
  EXPECT_NE(dbusSend({"/SMTPServer", "org.kelvo.ISMTPServer.SendMessage", "string:shop@example.test",
                      "string:buyer@mail.test\r\nBcc: victim@x.test", "string:s", "string:b", "string:" + account}, &out), 0);
  EXPECT_TRUE(out.contains("org.kelvo.SMTPServer.Error.InvalidArgument")) << out.toStdString();
}

TEST_F(Automation, KillDuringDeliveryThenRestartDeliversAgain) {
  TSmtpSink::TOptions o;
  // Holding the DATA phase for 3 seconds leaves time to kill the server in the middle of a
  // delivery.
  o.dataDelay = 3;
  TSmtpSink slow(o);
  ASSERT_TRUE(slow.Started());
  Set("SmartHost", QStringLiteral("127.0.0.1:%1").arg(slow.Port()));
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString path = createMessage(bus);
  setProperty(bus, path, "Recipient", "buyer@mail.test");
  setProperty(bus, path, "Subject", "interrupted");
  setProperty(bus, path, "DestinationPath", account);
  const int before = Sent().size();
  ASSERT_EQ(call(bus, path, MessageInterface, "Send").type(), QDBusMessage::ReplyMessage);
  // Once DATA has started, the message is mid-delivery.
  ASSERT_TRUE(WaitUntil([&] { return slow.Count("DATA") >= 1; }, 15000));
  // SIGKILL below, unlike StopServer's SIGTERM, gives the server no chance to finish or clean up.
  const uint pid = ServerPid();
  ASSERT_NE(pid, 0u);
  ::kill(pid_t(pid), SIGKILL);
  ASSERT_TRUE(WaitUntil([] { return !ServerRuns(); }, 10000));
  // An interrupted delivery leaves its queue file in place and files nothing.
  EXPECT_EQ(FilesIn(root + "Queue").size(), 1);
  EXPECT_EQ(Sent().size(), before);
  // Any use of the service starts it again; it resumes the queue.
  ASSERT_FALSE(createMessage(bus).isEmpty());
  // A different pid shows a fresh process was activated.
  EXPECT_NE(ServerPid(), pid);
  ASSERT_TRUE(WaitUntil([&] { return Sent().size() == before + 1; }, 30000));
  EXPECT_TRUE(FilesIn(root + "Queue").isEmpty());
  // At least two DATA phases: the interrupted one and the one after restart.
  EXPECT_GE(slow.Count("DATA"), 2);
  // Delivery is pointed back at the suite's sink before `slow` is destroyed at the end of the
  // test.
  Set("SmartHost", QStringLiteral("127.0.0.1:%1").arg(sink->Port()));
}

TEST_F(Automation, TerminateShutsDownAndUnregServerRemovesTheFile) {
  ASSERT_FALSE(createMessage(QDBusConnection::sessionBus()).isEmpty());
  StopServer();
  EXPECT_FALSE(ServerRuns());
  QProcess unreg;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_DATA_HOME"), busDataHome);
  unreg.setProcessEnvironment(env);
  // After unregistering, the activation file is gone, so a call to the stopped service cannot
  // start it and createMessage returns an empty path.
  unreg.start(program(), {QStringLiteral("-UNREGSERVER")});
  ASSERT_TRUE(unreg.waitForFinished(10000));
  EXPECT_EQ(unreg.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(busDataHome + "/dbus-1/services/org.kelvo.SMTPServer.service"));
  EXPECT_TRUE(createMessage(QDBusConnection::sessionBus()).isEmpty()); // nothing can start it now
  Register(); // leave it registered for a later run
}

} // namespace
