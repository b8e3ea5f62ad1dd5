// TallyCustMngmt's command line, run as a merchant's script runs it: the built program, secrets on standard
// input, the download against TallyHost over HTTPS.
#include "OrderAccount.h"
#include "TCustomerMgt.h"
#include "TOrders.h"
#include "TOrderProducts.h"
#include "TCustomers.h"
#include "TCustomerGroups.h"
#include "TallyHostShop.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

// Every test here goes through the real program, and every outcome is read from its exit code,
// standard output and standard error.
ProgramRun run(const QStringList &args, const QByteArray &input = QByteArray()) { return RunOrderManager(args, input); }

TEST(OrderCommandLine, HelpListsEveryCommand) {
  const ProgramRun r = run({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  // Each usage line must appear in the help text exactly as written, so changing the wording of
  // the help breaks this test.
  for (const char *usage : {"--new-account FOLDER NAME --registration-id ID", "--download ACCOUNT.ord --user USER",
                            "--orders ACCOUNT.ord [--status all|new|unprocessed|processed]", "standard input",
                            "--report ACCOUNT.ord ORDER (--html FILE | --pdf FILE)", "--customers ACCOUNT.ord [--group ID]",
                            "--groups ACCOUNT.ord", "--add-template ACCOUNT.ord NAME --subject TEXT --body FILE",
                            "--templates ACCOUNT.ord", "--send ACCOUNT.ord --template ID (--customer ID | --group ID)...",
                            "--mail-log ACCOUNT.ord --list sent|outbox|failed"})
    EXPECT_TRUE(r.out.contains(usage)) << usage << "\n" << r.out.toStdString();
  const ProgramRun version = run({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith("TallyCustMngmt ")) << version.out.toStdString();
}

// Exit code 2 marks arguments the program refuses before doing any work. Refusals found at run
// time, such as a wrong password or an unknown order, exit with 1 instead.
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
      {"--report", folder + "/Shop.ord", "7001"},                               // no output
      {"--report", folder + "/Shop.ord", "7001", "--html", "a", "--pdf", "b"},  // both
      {"--report", folder + "/Shop.ord", "x", "--html", "a"},
      {"--customers", folder + "/Shop.ord", "--group", "none"},
      {"--add-template", folder + "/Shop.ord", "News", "--subject", "Hi"},      // no body
      {"--add-template", folder + "/Shop.ord", " ", "--subject", "Hi", "--body", "b"},
      {"--send", folder + "/Shop.ord", "--template", "1"},                      // no recipient
      {"--send", folder + "/Shop.ord", "--customer", "1"},                      // no template
      {"--send", folder + "/Shop.ord", "--template", "1", "--group"},
      {"--mail-log", folder + "/Shop.ord", "--list", "drafts"},
      {"--no-such-command"},
  };
  // Each refusal must write something to standard error and nothing to standard output.
  for (const QStringList &args : cases) {
    const ProgramRun r = run(args);
    EXPECT_EQ(r.exitCode, 2) << args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_TRUE(r.out.isEmpty());
  }
  // The folder is the target of every --new-account case, so an empty folder proves that no
  // refused command wrote a file before checking all its arguments.
  EXPECT_TRUE(QDir(folder).isEmpty()) << "nothing is made for wrong arguments";
}

TEST(OrderCommandLine, NewAccountReadsItsPasswordFromStandardInput) {
  const QString folder = MakeTempFolder("cliaccount");
  // Standard input holds the password and then its confirmation, one per line.
  ProgramRun r = run({"--new-account", folder, "Tea Shop", "--registration-id", "1001", "--merchant-name", "Tea House",
               "--email", "shop@example.com", "--language", "1028"},
              "green7tea\ngreen7tea\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QString file = folder + "/Tea Shop.ord";
  // On success, standard output holds only the path of the new account file: the folder, the
  // account name and ".ord".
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
  // A folder that already holds an account, a mismatched confirmation, a password the program
  // rejects ("abc"), and a missing folder are each refused with exit code 1 and a specific
  // message.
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
  // None of the refused attempts left anything in the second folder.
  EXPECT_TRUE(QDir(other).isEmpty());
  // The first account is loaded again from disk, so the check sees the file as it is after the
  // refused attempt on the same folder.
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
    // The three orders cover both status values and totals that print with two decimals: 8.4 is
    // listed as "8.40" and 100 as "100.00".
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
  // The columns are number, date and time, status name (0 is "Incomplete", 1 is "Complete"),
  // customer and total, separated by tabs.
  EXPECT_EQ(r.out, "7001\t2024-06-19 14:05:30\tIncomplete\tAnn Lee\t26.25\n"
                   "7002\t2024-06-19 14:05:30\tComplete\tBob Wu\t8.40\n"
                   "7003\t2024-06-19 14:05:30\tIncomplete\tCleo\t100.00\n");
  r = run({"--orders", account.accountFile, "--status", "processed"}, "secret7\n");
  EXPECT_EQ(r.out, "7002\t2024-06-19 14:05:30\tComplete\tBob Wu\t8.40\n");
  r = run({"--orders", account.accountFile, "--status", "unprocessed"}, "secret7\n");
  EXPECT_EQ(r.out.count('\n'), 2);
  // The orders all carry one fixed date instead of the current time, and the test expects "new" to
  // list none of them, with exit code 0 and empty output.
  r = run({"--orders", account.accountFile, "--status", "new"}, "secret7\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "") << "no order was placed today";

  // The account password is the first line of standard input; a wrong one exits with 1 and prints
  // nothing on standard output.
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
  // The account's registration ID is the merchant ID the shop server returned, which ties the
  // download to that merchant's orders.
  OrderAccount account(QString::number(merchant));

  // The second input line is the shop user's password; with it wrong, the server's refusal is
  // reported and the run exits with 1.
  ProgramRun r = run({"--download", account.accountFile, "--user", "cron"}, "secret7\nwrong\n");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err.trimmed(), "Invalid user name or password.");

  r = run({"--download", account.accountFile, "--user", "cron"}, "secret7\nhost pass&1\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "Downloading Order 1 of 2\nDownloading Order 2 of 2\nAll Orders successfully downloaded\n");
  // A second download with the same login finds nothing left, so the orders fetched once are not
  // offered again.
  r = run({"--download", account.accountFile, "--user", "cron"}, "secret7\nhost pass&1\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "There are no orders on the server\n");

  // The downloaded orders are now in the account's own tables, in the order they were placed, both
  // with the incomplete status.
  r = run({"--orders", account.accountFile}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0);
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].contains("\tIncomplete\tAnn Lee\t"));
  EXPECT_TRUE(lines[1].contains("\tIncomplete\tBob Wu\t"));
}

} // namespace

TEST(OrderCommandLine, ReportsCustomersGroupsAndTemplates) {
  OrderAccount account("1001", "clilists");
  {
    ConnectedApp connected(account);
    auto order = connected.app->Orders()->Add();
    order->SetID(7001);
    // The markup in the customer name must come out escaped in the HTML report (checked below),
    // not as live tags.
    order->SetCustomerName("Ann <b>Lee</b>");
    order->SetTotal(22);
    order->Update();
    auto line = order->Products()->Add();
    line->SetProductCode("T1");
    line->SetProduct("Oolong");
    line->SetQuantity(2);
    line->SetUnitPrice(10);
    line->SetTaxRate(0.1);
    line->Update();
    auto g = connected.app->CustomerGroups()->Add();
    g->SetName("Tea club");
    g->Update();
    auto c = connected.app->Customers()->Add();
    // The tab inside the name must be turned into a blank in the list output, or the line would
    // gain an extra field.
    c->SetName("Ann\tLee");
    c->SetEmailAddress("ann@mail.test");
    c->Update();
    g->AddMember(*c);
  }
  const QString html = account.folder + "report.html", pdf = account.folder + "report.pdf";
  ProgramRun r = run({"--report", account.accountFile, "7001", "--html", html}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile page(html);
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(page.readAll());
  EXPECT_TRUE(text.contains("Ann &lt;b&gt;Lee&lt;/b&gt;"));
  EXPECT_TRUE(text.contains("Oolong"));
  r = run({"--report", account.accountFile, "7001", "--pdf", pdf}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Only the file signature is checked, which shows that a PDF was written without looking at its
  // content.
  EXPECT_TRUE(file.read(5) == "%PDF-");
  // An order number that does not exist is a run-time refusal (exit code 1), not an argument
  // error.
  r = run({"--report", account.accountFile, "7999", "--html", html}, "secret7\n");
  EXPECT_EQ(r.exitCode, 1) << "no such order";
  EXPECT_FALSE(r.err.isEmpty());

  // Lists: one line per item, fields separated by tabs (a tab inside a field becomes a blank).
  r = run({"--customers", account.accountFile}, "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "1\tAnn Lee\tann@mail.test\n");
  r = run({"--groups", account.accountFile}, "secret7\n");
  EXPECT_TRUE(r.out.contains("\tTea club\t0\t1\n")) << r.out.toStdString();
  // The output ends with a newline, so the last section is empty and section -2 is the last group
  // line; its first tab-separated field is taken as the group ID.
  const QString groupId = r.out.section('\n', -2, -2).section('\t', 0, 0);
  r = run({"--customers", account.accountFile, "--group", groupId}, "secret7\n");
  EXPECT_EQ(r.out, "1\tAnn Lee\tann@mail.test\n");
  // A well-formed group ID that matches no group exits with 1, whereas a non-numeric ID such as
  // "none" exits with 2.
  r = run({"--customers", account.accountFile, "--group", "999"}, "secret7\n");
  EXPECT_EQ(r.exitCode, 1);

  QFile body(account.folder + "body.html");
  ASSERT_TRUE(body.open(QIODevice::WriteOnly));
  body.write("<p>Hello</p>");
  body.close();
  r = run({"--add-template", account.accountFile, "Welcome", "--subject", "Hello there", "--body", body.fileName()},
          "secret7\n");
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  // --add-template prints the new template's ID on standard output, and the --templates listing
  // below must start with that same ID.
  const QString id = r.out.trimmed();
  r = run({"--templates", account.accountFile}, "secret7\n");
  EXPECT_EQ(r.out, id + "\tWelcome\tHello there\n");
  // Asking for failed mails when nothing was ever sent succeeds with empty output rather than an
  // error.
  r = run({"--mail-log", account.accountFile, "--list", "failed"}, "secret7\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
}
