// E-mail from the order manager to real peers: TallyCustMngmt hands messages to the real KelvoSMTPServer on
// a private session bus (dbus-run-session), which the bus starts once the order manager has registered it;
// the server delivers through a smart host to an SMTP sink (python3-aiosmtpd) and files each message into the
// account's mail folder, which the mail log lists.
#include "MailPeers.h"
#include "OrderAccount.h"
#include "RegistryStore.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TEmailMessage.h"
#include "TEmailTemplates.h"
#include "TMailLog.h"
#include "TMailSettings.h"
#include "TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>


using namespace kelvo::test;
using namespace kelvo::test::mail;

namespace {

void setMail(const char *name, const QString &value) {
  WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, QLatin1String(name), TRegistryValueType::Text, value);
}

QString activationFile() { return qEnvironmentVariable("KELVO_BUS_DATA_HOME") + "/dbus-1/services/org.kelvo.SMTPServer.service"; }

} // namespace

class OrderSending : public ::testing::Test {
protected:
  static void SetUpTestSuite() { sink = new TSmtpSink({}); }
  static void TearDownTestSuite() {
    StopMailServer();
    delete sink;
    sink = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("KELVO_BUS_DATA_HOME").isEmpty()) << "run under dbus-run-session";
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    ASSERT_TRUE(sink->Started());
    // The programs this test starts use the data folder whose activation files the bus reads.
    qputenv("XDG_DATA_HOME", qgetenv("KELVO_BUS_DATA_HOME"));
    setMail("MailPath", MakeTempFolder("mailroot") + "/");
    setMail("UseOption", "1");
    setMail("SmartHost", QStringLiteral("127.0.0.1:%1").arg(sink->Port()));
    ShareEnvironmentWithTheBus();
  }
  static inline TSmtpSink *sink = nullptr;
};

TEST_F(OrderSending, ATemplateToAGroupOfThreeReachesTheSinkAndTheMailLog) {
  OrderAccount account("1001", "sending");
  quint32 group = 0, broken = 0, templ = 0;
  {
    ConnectedApp c(account);
    auto g = c.app->CustomerGroups()->Add();
    g->SetName("Tea club");
    g->Update();
    group = g->ID();
    for (const auto &[name, email] : {std::pair{"Ann", "ann@mail.test"}, {"Bob", "bob@mail.test"}, {"Cy", "cy@mail.test"}}) {
      auto cu = c.app->Customers()->Add();
      cu->SetName(name);
      cu->SetEmailAddress(email);
      cu->Update();
      g->AddMember(*cu);
    }
    auto b = c.app->Customers()->Add();
    b->SetName("Dee");
    b->SetEmailAddress("dee@mail.test\r\nBcc: all@mail.test");
    b->Update();
    broken = b->ID();
  }
  const QString body = account.folder + "body.html";
  QFile f(body);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("<html><body><p>New teas are in: \xe7\xb6\xa0\xe8\x8c\xb6!</p></body></html>");
  f.close();
  const ProgramRun added = RunOrderManager({"--add-template", account.accountFile, "Spring news", "--subject", "Spring teas",
                                           "--body", body},
                                          "secret7\n");
  ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
  templ = added.out.trimmed().toUInt();
  ASSERT_GT(templ, 0u);

  // Nothing registered yet: the order manager registers the mail server, and the bus starts it.
  StopMailServer();
  QFile::remove(activationFile());
  const int before = sink->Messages().size();
  const ProgramRun sent = RunOrderManager({"--send", account.accountFile, "--template", QString::number(templ), "--group",
                                          QString::number(group)},
                                         "secret7\n");
  ASSERT_EQ(sent.exitCode, 0) << sent.out.toStdString() << sent.err.toStdString();
  const QStringList lines = sent.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].contains("\tCy\tcy@mail.test\tqueued")) << lines[0].toStdString();
  EXPECT_TRUE(lines[2].contains("\tAnn\tann@mail.test\tqueued")) << lines[2].toStdString();
  EXPECT_TRUE(QFile::exists(activationFile()));

  ASSERT_TRUE(WaitUntil([&] { return sink->Messages().size() == before + 3; }, 30000)) << sink->Messages().size();
  QStringList recipients;
  for (int i = before; i < before + 3; ++i) {
    const QByteArray m = sink->Message(i);
    EXPECT_TRUE(m.contains("Subject: Spring teas")) << m.toStdString();
    EXPECT_TRUE(m.contains("From: shop@example.com\r\n")) << m.toStdString();
    EXPECT_TRUE(m.contains("New teas are in: \xe7\xb6\xa0\xe8\x8c\xb6!")) << m.toStdString();
    EXPECT_EQ(m.count("charset=utf-8"), 1);
    for (const char *who : {"ann@mail.test", "bob@mail.test", "cy@mail.test"})
      if (m.contains(QByteArray("To: ") + who)) recipients << who;
  }
  recipients.sort();
  EXPECT_EQ(recipients, (QStringList{"ann@mail.test", "bob@mail.test", "cy@mail.test"}));

  // The mail log lists them once filed in "Sent"; a watcher sees a new one arrive.
  const QString db = account.tables();
  ASSERT_TRUE(WaitUntil([&] { return TMailLog::Read(TMailLog::TList::Sent, db).size() == 3; }, 30000));
  TMailLogWatcher watcher;
  watcher.SetDatabaseDirectory(db);
  QSignalSpy changed(&watcher, &TMailLogWatcher::Changed);
  const ProgramRun listed = RunOrderManager({"--mail-log", account.accountFile, "--list", "sent"}, "secret7\n");
  ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
  EXPECT_EQ(listed.out.count("\tSpring teas\t"), 3) << listed.out.toStdString();

  // An invalid recipient is refused before anything is handed over.
  const ProgramRun refused = RunOrderManager({"--send", account.accountFile, "--template", QString::number(templ),
                                              "--customer", QString::number(broken)},
                                             "secret7\n");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.out.contains("The customer you have selected has an invalid email address")) << refused.out.toStdString();

  // One more message: the watcher reports it, the list holds four.
  const ProgramRun again = RunOrderManager({"--send", account.accountFile, "--template", QString::number(templ), "--group",
                                           QString::number(group)},
                                          "secret7\n");
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_TRUE(changed.wait(20000));
  ASSERT_TRUE(WaitUntil([&] { return TMailLog::Read(TMailLog::TList::Sent, db).size() == 6; }, 30000));
  EXPECT_EQ(sink->Messages().size(), before + 6) << "nothing reached the sink for the invalid address";
}
