// TallyCustMngmt's command line, run as a merchant's script runs it: the built program, secrets on standard
// input, the download against TallyHost over HTTPS.
#include "OrderAccount.h"
#include "TCustomerMgt.h"
#include "TOrders.h"
#include "TallyHostShop.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

struct ProgramRun {
  int exitCode = -1;
  QString out, err;
};

ProgramRun run(const QStringList &args, const QByteArray &input = QByteArray()) {
  QProcess p;
  p.start(BinDir() + "/TallyCustMngmt", args);
  ProgramRun r;
  if (!p.waitForStarted(10000)) return r;
  p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished(5000);
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

TEST(OrderCommandLine, HelpListsEveryCommand) {
  const ProgramRun r = run({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  for (const char *usage : {"--new-account FOLDER NAME --registration-id ID", "--download ACCOUNT.ord --user USER",
                            "--orders ACCOUNT.ord [--status all|new|unprocessed|processed]", "standard input"})
    EXPECT_TRUE(r.out.contains(usage)) << usage << "\n" << r.out.toStdString();
}

TEST(OrderCommandLine, WrongArgumentsExitWithTwo) {
  const QString folder = MakeTempFolder("args");
  const QStringList cases[] = {
      {"--new-account", folder, "Shop"},                                        // no registration ID
      {"--new-account", folder, "--registration-id", "1001"},                   // no name
      {"--new-account", folder, "Shop", "--registration-id", "1", "--colour", "red"},
      {"--new-account", folder, "Shop", "--registration-id", "1", "--language", "9999"},
      {"--download", folder + "/Shop.ord"},                                     // no user
      {"--download", folder + "/Shop.ord", "--user"},                           // user without a value
      {"--orders", folder + "/Shop.ord", "--status", "pending"},
      {"--orders"},
      {"--no-such-command"},
  };
  for (const QStringList &args : cases) {
    const ProgramRun r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(r.out.isEmpty());
  }
  EXPECT_TRUE(QDir(folder).isEmpty()) << "nothing is made for wrong arguments";
}

TEST(OrderCommandLine, NewAccountReadsItsPasswordFromStandardInput) {
  const QString folder = MakeTempFolder("cliaccount");
  ProgramRun r = run({"--new-account", folder, "Tea Shop", "--registration-id", "1001", "--merchant-name", "Tea House",
               "--email", "shop@example.com", "--language", "1028"},
              "green7tea\ngreen7tea\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString file = folder + "/Tea Shop.ord";
  EXPECT_EQ(r.out.trimmed(), file);
  TCustomerMgt account;
  ASSERT_TRUE(account.LoadSettings(file));
  EXPECT_EQ(account.RegistrationID(), "1001");
  EXPECT_EQ(account.MerchantName(), "Tea House");
  EXPECT_EQ(account.language(), 1028);
  EXPECT_TRUE(account.CheckPassword("green7tea"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/cmDB/EmailTemplates.db"));

  struct Case {
    QStringList args;
    QByteArray input;
    const char *message;
  };
  const QString other = MakeTempFolder("cliother");
  const Case refused[] = {
      {{"--new-account", folder, "Second", "--registration-id", "1002"}, "other77\nother77\n",
       "already holds a customer management account"},
      {{"--new-account", other, "Shop", "--registration-id", "1002"}, "other77\nother78\n",
       "The password was not confirmed correctly"},
      {{"--new-account", other, "Shop", "--registration-id", "1002"}, "abc\nabc\n", "Please enter a valid password."},
      {{"--new-account", other + "/missing", "Shop", "--registration-id", "1002"}, "other77\nother77\n",
       "does not exist"},
  };
  for (const Case &c : refused) {
    r = run(c.args, c.input);
    EXPECT_EQ(r.exitCode, 1) << c.message;
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
  }
  EXPECT_TRUE(QDir(other).isEmpty());
  EXPECT_TRUE(account.LoadSettings(file));
  EXPECT_TRUE(account.CheckPassword("green7tea")) << "the first account is untouched";
}

TEST(OrderCommandLine, OrdersListsOneLinePerOrder) {
  OrderAccount account;
  {
    ConnectedApp connected(account);
    struct Row {
      quint32 number;
      quint32 status;
      const char *customer;
      double total;
    };
    for (const Row &row : {Row{7001, 0, "Ann Lee", 26.25}, Row{7002, 1, "Bob Wu", 8.4}, Row{7003, 0, "Cleo", 100}}) {
      auto order = connected.app->Orders()->Add();
      order->SetID(row.number);
      order->SetStatus(row.status);
      order->SetCustomerName(row.customer);
      order->SetTotal(row.total);
      order->SetDate(QDateTime(QDate(2024, 6, 19), QTime(14, 5, 30)));
      order->Update();
    }
  }
  ProgramRun r = run({"--orders", account.accountFile}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "7001\t2024-06-19 14:05:30\tIncomplete\tAnn Lee\t26.25\n"
                   "7002\t2024-06-19 14:05:30\tComplete\tBob Wu\t8.40\n"
                   "7003\t2024-06-19 14:05:30\tIncomplete\tCleo\t100.00\n");
  r = run({"--orders", account.accountFile, "--status", "processed"}, "secret7\n");
  EXPECT_EQ(r.out, "7002\t2024-06-19 14:05:30\tComplete\tBob Wu\t8.40\n");
  r = run({"--orders", account.accountFile, "--status", "unprocessed"}, "secret7\n");
  EXPECT_EQ(r.out.count('\n'), 2);
  r = run({"--orders", account.accountFile, "--status", "new"}, "secret7\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "") << "no order was placed today";

  r = run({"--orders", account.accountFile}, "wrong\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.trimmed(), "The password is incorrect");
  EXPECT_TRUE(r.out.isEmpty());
  r = run({"--orders", account.folder + "none.ord"}, "secret7\n");
  EXPECT_EQ(r.exitCode, 1);
}

TEST(OrderCommandLine, DownloadAgainstTallyHost) {
  TallyHostShop shop;
  ASSERT_TRUE(shop.Running()) << shop.Output().toStdString();
  const qint64 merchant = shop.AddMerchant("cron", "host pass&1");
  ASSERT_GT(merchant, 0);
  ASSERT_GT(shop.PlaceOrder(merchant, {{"T1", "Oolong", 2, "12.50", "0.05"}}, "Ann Lee", "ann@example.com"), 0);
  ASSERT_GT(shop.PlaceOrder(merchant, {{"T2", "Sencha", 1, "8.00", "0.05"}}, "Bob Wu", "bob@example.com"), 0);
  shop.Configure();
  OrderAccount account(QString::number(merchant));

  ProgramRun r = run({"--download", account.accountFile, "--user", "cron"}, "secret7\nwrong\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.trimmed(), "Invalid user name or password.");

  r = run({"--download", account.accountFile, "--user", "cron"}, "secret7\nhost pass&1\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "Downloading Order 1 of 2\nDownloading Order 2 of 2\nAll Orders successfully downloaded\n");
  r = run({"--download", account.accountFile, "--user", "cron"}, "secret7\nhost pass&1\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "There are no orders on the server\n");

  r = run({"--orders", account.accountFile}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0);
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].contains("\tIncomplete\tAnn Lee\t"));
  EXPECT_TRUE(lines[1].contains("\tIncomplete\tBob Wu\t"));
}

} // namespace
