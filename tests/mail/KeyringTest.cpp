// The smart host's password in a real keyring: gnome-keyring's Secret Service on a private session bus
// (dbus-run-session), with a private home whose login keyring the test unlocks.
#include "MailPeers.h"
#include "RegistryStore.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"
#include "TSecretStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <thread>

// Lets gtest print QString values, such as the optional<QString> compared below, as quoted UTF-8
// text in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using namespace kelvo::test::mail;
using kelvo::test::MakeTempFolder;

// What the keyring itself holds for the mail server, read with libsecret's own tool.
QString keyringEntries() {
  // Merges stdout and stderr into one string to search; if secret-tool takes longer than 30 s the
  // result is empty, so contains() checks fail and negated ones pass.
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"), {"search", "--all", "server", "TallyMailer"});
  if (!tool.waitForFinished(30000)) return {};
  return QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
}

class Keyring : public ::testing::Test {
protected:
  // Runs once, before any SetUp. HOME changes for the whole process, so the daemon keeps its
  // keyring files in the temporary folder. The unlock password arrives on standard input, and
  // closing the write channel ends that input so the daemon can finish.
  static void SetUpTestSuite() {
    // The daemon creates the login keyring in a private home and unlocks it.
    const QString home = MakeTempFolder(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    QProcess daemon;
    daemon.start(QStringLiteral("gnome-keyring-daemon"), {"--unlock", "--components=secrets"});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    daemon.write("keyring-test");
    daemon.closeWriteChannel();
    ASSERT_TRUE(daemon.waitForFinished(30000));
    ASSERT_EQ(daemon.exitCode(), 0) << daemon.readAllStandardError().toStdString();
  }

  // Each test starts with no stored settings and no SmartHost secret, wherever that secret was
  // held.
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "run under dbus-run-session";
    QFile::remove(kelvo::UserSettingsFile(QStringLiteral("TallyMailer")));
    TSecretStore().Remove("SmartHost");
  }
};

TEST_F(Keyring, PasswordGoesToTheKeyringAndNowhereElse) {
  TSecretStore secrets;
  // A password stored while no keyring ran moves into the keyring with the next change.
  QDir().mkpath(QFileInfo(secrets.FallbackFile()).absolutePath());
  QFile old(secrets.FallbackFile());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("SmartHost=" + QByteArray("old").toBase64() + "\n");
  old.close();

  // The non-ASCII value checks that the text comes back unchanged from the keyring. After Write,
  // the fallback file must have lost its SmartHost line and the keyring must hold the new value.
  ASSERT_TRUE(secrets.Write("SmartHost", QStringLiteral("Kéyring pass")));
  EXPECT_EQ(secrets.LastPlace(), TSecretStore::TPlace::Keyring);
  QFile file(secrets.FallbackFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("SmartHost="));
  EXPECT_TRUE(keyringEntries().contains(QStringLiteral("secret = Kéyring pass"))) << keyringEntries().toStdString();

  // Read from a thread of its own, as a delivery worker does.
  std::optional<QString> read;
  // A fresh TSecretStore on another thread; the result is captured by reference and read only
  // after join.
  std::thread worker([&] { read = TSecretStore().Read("SmartHost"); });
  worker.join();
  EXPECT_EQ(read, std::optional<QString>(QStringLiteral("Kéyring pass")));

  // Remove must clear both what Read returns and the keyring item itself.
  secrets.Remove("SmartHost");
  EXPECT_FALSE(secrets.Read("SmartHost").has_value());
  EXPECT_FALSE(keyringEntries().contains(QStringLiteral("Kéyring pass")));
}

TEST_F(Keyring, WorkersLogInWithThePasswordFromTheKeyring) {
  const TCertificate certificate = MakeCertificate();
  ASSERT_TRUE(certificate.Made());
  // The sink offers STARTTLS with the new certificate and requires AUTH for user shop with the
  // password stored below.
  TSmtpSink::TOptions o;
  o.tls = certificate;
  o.auth = QStringLiteral("shop:From the keyring");
  TSmtpSink sink(o);
  ASSERT_TRUE(sink.Started());
  const QString root = MakeTempFolder(QStringLiteral("mailroot")) + "/";
  const QString account = MakeTempFolder(QStringLiteral("account")) + "/";
  TMailSettings::WriteMailPath(root);
  auto set = [](const char *name, const QString &value) {
    WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, QLatin1String(name), TRegistryValueType::Text,
                       value);
  };
  set("UseOption", "1");
  set("SmartHost", QStringLiteral("127.0.0.1:%1").arg(sink.Port()));
  set("SmartHostCAFile", certificate.certificate);
  // The fallback check passes when the file does not exist or has no SmartHost line.
  ASSERT_TRUE(TMailSettings::WriteSmartHostLogin("shop", QStringLiteral("From the keyring")));
  QFile fallback(TSecretStore().FallbackFile());
  EXPECT_TRUE(!fallback.open(QIODevice::ReadOnly) || !fallback.readAll().contains("SmartHost="));

  QMutex lock;
  for (int i = 0; i < 3; ++i) {
    TSMTPMessage m;
    m.From = QStringLiteral("shop@example.test");
    m.Recipient = QStringLiteral("buyer%1@mail.test").arg(i);
    m.Subject = QStringLiteral("Order %1").arg(i);
    m.DestinationPath = account;
    m.Send(root + "Queue/", lock);
  }
  TSMTPServer server;
  server.StartServer();
  // Allows up to 30 s for all three messages to reach the account's Sent folder.
  ASSERT_TRUE(WaitUntil([&] { return FilesIn(account + "Sent").size() == 3; }, 30000));
  EXPECT_GE(sink.Count("AUTH PLAIN shop ok tls=1") + sink.Count("AUTH LOGIN shop ok tls=1"), 1);
  // Counting is by prefix, so "AUTH PLAIN shop ok" also counts its tls=1 lines. The difference is
  // therefore the number of AUTH events that were not successes, and it must be zero.
  EXPECT_EQ(sink.Count("AUTH") - sink.Count("AUTH PLAIN shop ok") - sink.Count("AUTH LOGIN shop ok"), 0);
}

} // namespace
