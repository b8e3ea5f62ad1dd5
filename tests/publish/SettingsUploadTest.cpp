// The settings upload against TallyHost over HTTPS on loopback (its self-made certificate trusted through
// the "TrustedCertificates" setting), with a store made through the catalogue's tables.
#include "FileHelpers.h"
#include "HeadlessUploadSettings.h"
#include "RegistryStore.h"
#include "TCheckoutProcess.h"
#include "TCompanyInfo.h"
#include "TCurrencyInfo.h"
#include "TFormEncoding.h"
#include "TFreight.h"
#include "TPromotion.h"
#include "TSampleCatalogue.h"
#include "TServerGroups.h"
#include "TShoppingCart.h"
#include "TTallyshop_2.h"
#include "TTaxation.h"
#include "TUploadServerData.h"
#include "TallyBriskCommand.h"
#include "TallyHostProcess.h"
#include "TdmTables.h"
#include "TestEnvironment.h"
#include "Table.h"

#include <QTcpServer>
#include "../sitegen/QtPrinters.h"
#include <gtest/gtest.h>

using kelvo::test::MakeTempFolder;
using kelvo::test::TallyHostProcess;

namespace {

// The per-user key holding servername and TrustedCertificates, read by the upload code inside this
// process and by each launched command.
const char *kSettingsKey = "\\Software\\Kelvo\\TallyBrisk\\Settings";
const QString kUser = "teashop";
// Contains "&", "=" and a space, so the tests can check that form encoding keeps the account
// fields whole.
const QString kPassword = "tea&biscuits=yes please";

// Writes a text value under the settings key; an empty value is how the tests leave servername
// unset.
void SetSetting(const char *name, const QString &value) {
  WriteRegistryValue(TRegistryRoot::CurrentUser, kSettingsKey, name, TRegistryValueType::Text, value);
}

// What TallyHost stored for a merchant, as "TallyHost --list-settings" prints it: "Script Name=Value" lines in
// the order of the scripts and of the fields (line breaks and "\" in values written as \r, \n and \\).
QStringList StoredSettings(const QString &dbFile, qint64 merchant) {
  QByteArray out;
  // A nonzero exit from the listing run gives an empty list, which then fails the comparison;
  // empty lines, such as after the final newline, are dropped.
  if (TallyHostProcess::RunOnce({"--db", dbFile, "--list-settings", QString::number(merchant)}, &out) != 0) return {};
  return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

// Backslashes are doubled first so the backslashes added for \r and \n are not doubled again; the
// characters x, \, CR, LF become x, \, \, \, r, \, n, matching the listing's format.
QString OneLine(QString text) { return text.replace('\\', "\\\\").replace('\r', "\\r").replace('\n', "\\n"); }

// The windows' part, scripted: the login it answers, what it was shown, and a cancel after some steps.
class ScriptedUploadUi : public TUploadServerUi {
public:
  // What AskLogin reports; false acts like the merchant cancelling the login.
  bool login = true;
  QString user = kUser, password = kPassword;
  int cancelAfterSteps = -1; // "Cancel" pressed once this many groups were sent
  // ShowMessage files Information into informations and every other kind into warnings;
  // ShowProblems fills problems.
  QStringList warnings, informations, problems;
  // The group of each started step, in order, so a test can see which groups were sent and in what
  // order.
  QList<int> steps;
  // How often the login was asked, so a test can prove a refusal came before any login.
  int logins = 0;
  // Always agrees to the internet warning so the upload goes ahead.
  bool InternetWarning() override { return true; }
  void ShowMessage(kelvo::MessageKind kind, const QString &t) override {
    (kind == kelvo::MessageKind::Information ? informations : warnings) << t;
  }
  void ShowProblems(const QString &t) override { problems << t; }
  bool AskLogin(QString *u, QString *p) override {
    ++logins;
    *u = user;
    *p = password;
    return login;
  }
  void StepStarted(int group) override { steps << group; }
  // Counts finished steps and sets cancelled only when the count equals cancelAfterSteps; the
  // default -1 is never reached. The flag is true until the next step finishes.
  void StepFinished(int, bool) override { cancelled = ++finished == cancelAfterSteps; }
  bool CancelRequested() override { return cancelled; }
  int finished = 0;
  bool cancelled = false;
};

class SettingsUploadTest : public ::testing::Test {
protected:
  // One host for the whole suite: a database with one merchant account, a self-made certificate
  // and a running host process, shared by every test.
  static void SetUpTestSuite() {
    s_folder = MakeTempFolder("upload-host");
    s_db = s_folder + "/host.db";
    s_merchant = TallyHostProcess::AddMerchant(s_db, kUser, kPassword);
    // AddMerchant gives the new merchant's ID; a positive value means the account was made.
    ASSERT_GT(s_merchant, 0);
    ASSERT_FALSE(TallyHostProcess::MakeCertificate(s_folder).isEmpty());
    s_host = new TallyHostProcess(s_db, s_folder);
    ASSERT_TRUE(s_host->Running()) << s_host->Output().toStdString();
  }
  static void TearDownTestSuite() { delete s_host; }

  // Both settings are written again before each test because several tests change or clear them.
  void SetUp() override {
    SetSetting("servername", s_host->HostAndPort());
    SetSetting("TrustedCertificates", s_folder + "/tallyhost.crt");
    m_cat = std::make_unique<TSampleCatalogue>(MakeTempFolder("upload-cat"));
    TTallyshop_2 &s = m_cat->Store();
    // The merchant ID the server knows; tests that clear it expect the upload to write the
    // server's ID back.
    s.CompanyInfo()->SetRegistrationID(QString::number(s_merchant));
    s.CompanyInfo()->SetBusinessName("Tea & Co");
    s.CompanyInfo()->SetContactName("Ann");
    s.CompanyInfo()->SetCurrencyUnit(2);
    s.CompanyInfo()->SetCountry(13);
    s.CheckoutProcess()->SetBGColor(0x00336699); // blue 33, green 66, red 99
    s.CheckoutProcess()->SetAdditionalInstructions({"Ring twice", "Leave at door"});
    s.CheckoutProcess()->SetDomesticOrders(false);
    s.CurrencyInfo()->SetDecimalSptr(u','); // the store writes amounts with a comma; the server gets "."
    s.CurrencyInfo()->SetCurrencyDcls(2);
    s.Freight()->SetFreightMode(1);
    s.Freight()->SetLocal(7.5);
    s.Freight()->SetDomestic(10);
    s.Taxation()->SetDomesticFreightTax(10);
    s.Promotion()->SetPromotionName("Spring");
    s.Promotion()->SetActive(true);
    s.Promotion()->SetPercentage(12.5);
    s.Promotion()->SetExpirydate(kelvo::ToDateTime(QDateTime(QDate(2030, 4, 1), QTime(0, 0))));
    s.ShoppingCart()->SetAcceptCreditCardManual(true);
    s.ShoppingCart()->SetAcceptCheque(false);
    s.ShoppingCart()->SetAcceptCOD(true);
    s.ShoppingCart()->SetCreditCardInstruction("Card details please");
    s.ShoppingCart()->SetCODInstruction("Pay the driver");
    s.ShoppingCart()->SetListAcceptedCC({"Visa", "MasterCard"});
    // Two ranges of mode 1 and one of mode 3; the expected freight fields show only the two mode-1
    // ranges, as RecordCount=2.
    AddRange(1, 0, 50, 5);
    AddRange(1, 50, 100, 2.25);
    AddRange(3, 0, 10, 9); // another mode: not sent
    AddWorkflow(0, "Thank you", 2);
    AddWorkflow(1, "Packed", 1);
    // The windows show one stage and one mode; the upload must not depend on it.
    m_cat->Tables().SetWorkflowStage(1);
    // Leaves the tables filtered to workflow stage 1 and freight mode 3, the opposite of what is
    // sent, so the checks would fail if the upload read the filtered rows.
    m_cat->Tables().FilterFreightRanges(3);
  }
  void TearDown() override { m_cat.reset(); }

  void AddRange(int mode, double min, double max, double amount) {
    kelvo::Table &t = *m_cat->Tables().tblFreightRanges;
    t.Append();
    t.SetValue("ModeType", mode);
    t.SetValue("Minimum", min);
    t.SetValue("Maximum", max);
    t.SetValue("AmountLocal", amount);
    t.Post();
  }
  void AddWorkflow(int stage, const QString &name, int action) {
    // The stage is set before appending so the new row belongs to that stage.
    m_cat->Tables().SetWorkflowStage(stage);
    kelvo::Table &t = *m_cat->Tables().tblWorkflow;
    t.Append();
    t.SetValue("WorkflowName", name);
    t.SetValue("Action", action);
    t.SetValue("EmailSubject", "Your order");
    t.Post();
  }

  // Each call makes a new upload object over the fixture's current store and tables.
  TUploadServerData Upload() { return TUploadServerData(m_cat->Store(), m_cat->Tables()); }

  static QString s_folder, s_db;
  static qint64 s_merchant;
  static TallyHostProcess *s_host;
  std::unique_ptr<TSampleCatalogue> m_cat;
};
QString SettingsUploadTest::s_folder, SettingsUploadTest::s_db;
qint64 SettingsUploadTest::s_merchant = 0;
TallyHostProcess *SettingsUploadTest::s_host = nullptr;

TEST_F(SettingsUploadTest, EveryGroupArrivesAsTheStoreHoldsIt) {
  ScriptedUploadUi ui;
  TUploadServerData upload = Upload();
  ASSERT_TRUE(upload.Upload(kAllServerGroups, ui)) << ui.problems.join('\n').toStdString();
  // Groups are sent one per step in this fixed order.
  EXPECT_EQ(ui.steps, QList<int>({sgCompanyInformation, sgFreight, sgPromotions, sgWorkflow, sgTax, sgShoppingCart}));
  EXPECT_EQ(ui.informations, QStringList{"Your information was successfully sent to the Tallyshop server."});
  // acceptedGroups is a bit set; all bits set means the server took every group.
  EXPECT_EQ(upload.LastResult().acceptedGroups, kAllServerGroups);

  // What TallyHost stored is exactly what the store's groups give, field by field, in order.
  QStringList expected;
  for (const TServerGroupInfo &g : ServerGroups()) {
    // The script path's part after the first "/" and before the first "."; a script
    // "dir/UpdateTax.ext" gives "UpdateTax", the prefix the host's listing uses.
    const QString script = QString::fromLatin1(g.script).section('/', 1).section('.', 0, 0);
    for (const auto &[name, value] : ServerGroupFields(g.group, m_cat->Store(), m_cat->Tables()))
      expected << script + ' ' + name + '=' + OneLine(value);
  }
  // The expected lines come from the same field function the upload uses, so this checks transport
  // and storage; the literal lines below check the values.
  const QStringList stored = StoredSettings(s_db, s_merchant);
  EXPECT_EQ(stored, expected);

  // The values that matter, as the server has them.
  for (const char *line : {"UpdateRegistration MerchantName=Tea & Co", "UpdateRegistration BGColor=996633",
                           "UpdateRegistration AcceptInterstate=0", "UpdateRegistration CountryID=13",
                           "UpdateRegistration InstructTitle=Ring twice\\r\\nLeave at door\\r\\n",
                           "UpdateRegistration Version=tallybrisk*4.2*1028",
                           "UpdateFreight InitialLocalFreight=7.5", "UpdateFreight FreightOptions=7.5",
                           "UpdateFreight ModeType_1=1", "UpdateFreight Maximum_2=100.00",
                           "UpdateFreight AmountLocal_2=2.25", "UpdateFreight RecordCount=2",
                           "UpdatePromotions Percentage=12.5", "UpdatePromotions Active=1",
                           "UpdatePromotions ExpiryDate=20300401", "UpdateTax TaxFreightDomestic=0.1",
                           "UpdateWorkflow Name_1=Thank you", "UpdateWorkflow Mode_1=0", "UpdateWorkflow Name_2=Packed",
                           "UpdateWorkflow Mode_2=1", "UpdateWorkflow RecordCount=2",
                           "UpdateShoppingCart AcceptedCards2=MasterCard", "UpdateShoppingCart RecordCountAcceptedCards=2"})
    EXPECT_TRUE(stored.contains(QString::fromUtf8(line))) << line;
  // mid(19) drops the 18-letter "UpdateShoppingCart" and its space. Card and cash on delivery are
  // accepted and cheque is not, so two method and instruction pairs appear, card first.
  QStringList methods;
  for (const QString &l : stored)
    if (l.startsWith("UpdateShoppingCart Payment")) methods << l.mid(19);
  EXPECT_EQ(methods, QStringList({"PaymentMethod=1", "PaymentInstruction=Card details please", "PaymentMethod=10",
                                  "PaymentInstruction=Pay the driver"}));
  for (const QString &l : stored) EXPECT_FALSE(l.contains("Modetype_3")) << l.toStdString();
}

TEST_F(SettingsUploadTest, TheWireCarriesEveryFieldEncoded) {
  // Builds the form body for one group without sending it.
  const QByteArray body = Upload().PostBody(sgCompanyInformation, kUser, kPassword);
  // The account fields are encoded too, so "&" and "=" stay inside the password.
  EXPECT_TRUE(body.startsWith("username=teashop&password=tea%26biscuits%3Dyes+please&MerchantID=" +
                              QByteArray::number(s_merchant) + "&MerchantName=Tea+%26+Co&"));
  // No empty field and no trailing separator in the body.
  EXPECT_FALSE(body.contains("&&"));
  EXPECT_FALSE(body.endsWith('&'));
  // Decoding gives the fields back in order; field 1 is the password, which must come back
  // unchanged.
  const kelvo::net::TFormFields back = kelvo::net::DecodeFormFields(body);
  EXPECT_EQ(back.value(1), qMakePair(QString("password"), kPassword));
}

TEST_F(SettingsUploadTest, CompanyInformationAloneReportsTheServersWordsAndKeepsTheMerchantId) {
  // First registration: no merchant ID yet; the server gives it.
  m_cat->Store().CompanyInfo()->SetRegistrationID(QString());
  ScriptedUploadUi ui;
  TUploadServerData upload = Upload();
  EXPECT_TRUE(upload.Upload(sgCompanyInformation, ui));
  // The MerchantID in the server's reply is written back into the store.
  EXPECT_EQ(m_cat->Store().CompanyInfo()->RegistrationID(), QString::number(s_merchant));
  EXPECT_EQ(ui.informations,
            QStringList{"Your update to your registration details has been completed successfully.\r\n\r\n"
                        "Please note that when ever you enter or modify any server property on your application\r\n"
                        "you will need to register your changes with the Tallyshop server."});

  // A refused login: the server's reason and hint.
  ScriptedUploadUi refused;
  // A wrong password, so the server refuses the login and its reason is shown.
  refused.password = "tea";
  EXPECT_FALSE(upload.Upload(sgCompanyInformation, refused));
  ASSERT_EQ(refused.informations.size(), 1);
  EXPECT_TRUE(refused.informations[0].startsWith("Your server operation could not be completed.\r\n\r\nReason: "))
      << refused.informations[0].toStdString();
  // The server's refusal must not be shown with the connection hint used when the server cannot be
  // reached.
  EXPECT_FALSE(refused.informations[0].contains("Make sure that you are connected"));
  // The upload object keeps its last result; a refused login leaves no group accepted.
  EXPECT_EQ(upload.LastResult().acceptedGroups, 0);
}

TEST_F(SettingsUploadTest, CancelsRefusalsAndTransferFailuresAreNeverSuccess) {
  // Login cancelled: nothing sent, nothing shown.
  ScriptedUploadUi noLogin;
  // A cancelled login sends nothing, starts no step and shows no message.
  noLogin.login = false;
  TUploadServerData upload = Upload();
  EXPECT_FALSE(upload.Upload(sgTax, noLogin));
  EXPECT_TRUE(noLogin.steps.isEmpty());
  EXPECT_TRUE(noLogin.informations.isEmpty() && noLogin.problems.isEmpty());

  // No "servername": the merchant is told which server is used instead.
  SetSetting("servername", QString());
  // With servername empty, a warning names the default server; the login is then cancelled so
  // nothing is sent there.
  ScriptedUploadUi defaulted;
  defaulted.login = false;
  EXPECT_FALSE(upload.Upload(sgTax, defaulted));
  EXPECT_EQ(defaulted.warnings,
            QStringList{"Server not found. Please reinstall Tallyshop.\r\nDefaulting to 'secure.tallyshop.example'"});
  // Points back at the test host for the cases below.
  SetSetting("servername", s_host->HostAndPort());

  // "Cancel" after the first group: the rest is not sent, and the upload is not a success.
  ScriptedUploadUi cancel;
  // The first StepFinished sets cancelled, so the second group never starts.
  cancel.cancelAfterSteps = 1;
  EXPECT_FALSE(upload.Upload(sgFreight | sgTax | sgShoppingCart, cancel));
  EXPECT_EQ(cancel.steps, QList<int>{sgFreight});
  EXPECT_TRUE(upload.LastResult().cancelled);
  // The group sent before the cancel still counts as accepted.
  EXPECT_EQ(upload.LastResult().acceptedGroups, sgFreight);
  EXPECT_EQ(cancel.informations, QStringList{"The upload was cancelled before every group was sent."});

  // Plain HTTP ("*") to another computer: refused before the login.
  SetSetting("servername", "shop.example.com*");
  ScriptedUploadUi plain;
  EXPECT_FALSE(upload.Upload(sgTax, plain));
  EXPECT_EQ(plain.logins, 0);
  EXPECT_TRUE(upload.LastResult().refused);
  ASSERT_EQ(plain.warnings.size(), 1);
  EXPECT_TRUE(plain.warnings[0].contains("shop.example.com"));

  // No server listening: each group is listed with its problem title and the transfer error.
  QTcpServer probe;
  // Binds to a free port, reads its number and closes it, leaving a port that nothing listens on.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const quint16 closedPort = probe.serverPort();
  probe.close();
  SetSetting("servername", QString("127.0.0.1:%1").arg(closedPort));
  ScriptedUploadUi down;
  EXPECT_FALSE(upload.Upload(sgCompanyInformation | sgTax, down));
  // Failures of several groups make one problem message, each with its group's title and the
  // transfer error, separated by blank lines.
  ASSERT_EQ(down.problems.size(), 1);
  EXPECT_EQ(down.problems[0],
            "There was a problem uploading the Company Information for the following reason:\r\n\r\n"
            "Internet Cannot Connect.\r\n\r\n"
            "There was a problem uploading the Taxes List for the following reason:\r\n\r\n"
            "Internet Cannot Connect.");
  ScriptedUploadUi downAlone;
  // With a single group the failure is an information message with the connection hint instead of
  // a problem list.
  EXPECT_FALSE(upload.Upload(sgCompanyInformation, downAlone));
  EXPECT_EQ(downAlone.informations,
            QStringList{"Your server operation could not be completed.\r\n\r\nReason: Make sure that you are "
                        "connected to the Internet when attempting to upload information to the Tallyshop secure "
                        "server."});

  // A certificate nobody trusts: the upload does not go through.
  SetSetting("servername", s_host->HostAndPort());
  // Without TrustedCertificates the host's self-made certificate is not accepted.
  SetSetting("TrustedCertificates", QString());
  ScriptedUploadUi untrusted;
  EXPECT_FALSE(upload.Upload(sgTax, untrusted));
  ASSERT_EQ(untrusted.problems.size(), 1);
  EXPECT_TRUE(untrusted.problems[0].endsWith("Internet Invalid Ca.")) << untrusted.problems[0].toStdString();
}

TEST_F(SettingsUploadTest, CommandLineSendsGroupsClearsMarkersAndKeepsTheMerchantId) {
  using kelvo::test::RunTallyBrisk;
  m_cat->Store().CompanyInfo()->SetRegistrationID(QString()); // the server gives it
  const QString tally = m_cat->SaveCatalogueFile();
  // Reloads the saved catalogue and returns its marked groups, with bit 8 set when a merchant ID
  // is saved, so one number tracks both.
  const auto stored = [&tally] {
    TTallyshop_2 store;
    store.LoadSettings(tally);
    return MarkedServerGroups(store) | (store.CompanyInfo()->RegistrationID().isEmpty() ? 0 : 1 << 8);
  };
  const QByteArray password = kPassword.toUtf8() + "\n";
  // A new catalogue has every group marked as changed and no merchant ID yet.
  ASSERT_EQ(stored(), kAllServerGroups);

  // Groups are named by words after the catalogue; the password comes on standard input, not in
  // the arguments.
  kelvo::test::CommandRun run = RunTallyBrisk({"--upload-settings", tally, "company,tax", "--user", kUser}, password);
  EXPECT_EQ(run.code, 0) << run.out.toStdString() << run.err.toStdString();
  EXPECT_EQ(run.out.trimmed(), "Your information was successfully sent to the Tallyshop server.");
  // Only the sent groups' markers are cleared, and the merchant ID from the reply is saved.
  EXPECT_EQ(stored(), (kAllServerGroups & ~(sgCompanyInformation | sgTax)) | 1 << 8);
  TTallyshop_2 saved;
  ASSERT_TRUE(saved.LoadSettings(tally));
  EXPECT_EQ(saved.CompanyInfo()->RegistrationID(), QString::number(s_merchant));

  // "changed" sends every group still marked; after that no marker remains, and a second run only
  // reports that.
  run = RunTallyBrisk({"--upload-settings", tally, "changed", "--user", kUser}, password);
  EXPECT_EQ(run.code, 0) << run.out.toStdString();
  EXPECT_EQ(stored(), 1 << 8);
  run = RunTallyBrisk({"--upload-settings", tally, "changed", "--user", kUser}, password);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.trimmed(), "No group of settings is marked as changed.");

  // A refused login ends with exit 1 and the server's words; the markers stay.
  run = RunTallyBrisk({"--upload-settings", tally, "freight", "--user", kUser}, "wrong\n");
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.out.contains("There was a problem uploading the Freight Information")) << run.out.toStdString();
  // Exit 2 for an unknown group word, for a missing --user and for a missing group list.
  for (const QStringList &args : {QStringList{"--upload-settings", tally, "carts", "--user", kUser},
                                  QStringList{"--upload-settings", tally, "cart"},
                                  QStringList{"--upload-settings", tally, "--user", kUser}})
    EXPECT_EQ(RunTallyBrisk(args, password).code, 2) << args.join(' ').toStdString();
  // The password never comes through the argument list, and never shows.
  EXPECT_FALSE(run.out.contains(kPassword) || run.err.contains(kPassword));
}

TEST(ServerReplyTest, RepliesAndErrorTexts) {
  // The cases expect keys and values matched without regard to case or surrounding spaces, failure
  // when Result is not OK or absent, and failure when the value holds a second "=".
  struct Case {
    QByteArray body;
    bool ok;
    QString merchant;
  } cases[] = {{"Result=OK\r\nMerchantID=1001\r\n", true, "1001"},
               {"result= ok \r\n", true, ""},
               {"Result=Failed\r\nReason=Bad\r\n", false, ""},
               {"<html>Server error</html>", false, ""},
               {"Result=OK=yes\r\n", false, ""}};
  for (const Case &c : cases) {
    const TServerReply r = TServerReply::Parse(c.body);
    EXPECT_EQ(r.Ok(), c.ok) << c.body.toStdString();
    EXPECT_EQ(r.Value("MerchantID"), c.merchant);
  }
  // Known transfer error codes give fixed texts; any other code gives "Unspecified Error:" and the
  // number.
  for (const auto &[code, text] : {std::pair{12002, "Internet Timeout."}, {12017, "Internet Operation Cancelled."},
                                   {12163, "Internet Disconnected."}, {12152, "Http Invalid Server Response."},
                                   {99999, "Unspecified Error: 99999"}})
    EXPECT_EQ(TUploadServerData::TransferErrorText(code), text);
  // Any 127.x.x.x address, localhost and [::1] count as loopback, with or without a port; other
  // addresses do not.
  for (const auto &[host, loopback] : {std::pair{"127.0.0.1:8080", true}, {"localhost", true}, {"[::1]:99", true},
                                       {"127.5.6.7", true}, {"shop.example.com", false}, {"10.0.0.1:80", false}})
    EXPECT_EQ(TUploadServerData::IsLoopbackHost(host), loopback) << host;
  // Numbers are written in their shortest decimal form, with no exponent and no trailing zeros, as
  // 0.00001 shows.
  EXPECT_EQ(GeneralNumber(0.1), "0.1");
  EXPECT_EQ(GeneralNumber(5), "5");
  EXPECT_EQ(GeneralNumber(0.00001), "0.00001");
  EXPECT_EQ(GeneralNumber(-2.5), "-2.5");
  // One unknown word makes the whole result 0, not just that word's group.
  EXPECT_EQ(ParseServerGroups("company,cart"), sgCompanyInformation | sgShoppingCart);
  EXPECT_EQ(ParseServerGroups("company,carts"), 0);
}

} // namespace
