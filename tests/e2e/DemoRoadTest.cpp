// A newcomer's road as the README gives it, on this machine: `bash scripts/run.sh` without a display, in a
// private home and data folder, serves the demo shop and prints its address; a shopper buys in headless
// Chromium on that address and checks out; `TallyCustMngmt --download` from the demo's account then stores
// the order. A second run reuses the demo: nothing rebuilt, the same address.
#include "TestEnvironment.h"
#include "support/DevToolsClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>

using kelvo::test::DevTools;
using kelvo::test::HeadlessChromium;

namespace {

// The environment of a user who has never run the suite: a private home, settings and data folder, no display.
QProcessEnvironment NewcomerEnvironment(const QString &home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    env.remove(QString::fromLatin1(name));
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", home + "/.config");
  env.insert("XDG_DATA_HOME", home + "/.local/share");
  env.insert("XDG_CACHE_HOME", home + "/.cache");
  // The suite under test is the one this test belongs to.
  env.insert("KELVO_BUILD_DIR", QDir(kelvo::test::BinDir() + "/..").absolutePath());
  return env;
}

// `bash scripts/run.sh` in the background, read until its "Shop:" line (bounded).
class RunScript {
public:
  explicit RunScript(const QProcessEnvironment &env) {
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.start("bash", {kelvo::test::SourceDir() + "/scripts/run.sh"});
  }
  ~RunScript() { Stop(); }
  // The shop's address from the "Shop: http://127.0.0.1:PORT/" line; empty when it did not come.
  QString WaitForShop(int ms) {
    static const QRegularExpression line(R"(^Shop: (http://127\.0\.0\.1:\d+/)$)", QRegularExpression::MultilineOption);
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
      process_.waitForReadyRead(500);
      output_ += process_.readAll();
      const auto m = line.match(QString::fromUtf8(output_));
      if (m.hasMatch()) return m.captured(1);
    }
    output_ += process_.readAll();
    return QString();
  }
  // Stops the script as Ctrl-C or a logout does (the same handler): it stops its TallyHost and ends. SIGTERM,
  // because a shell started in the background of a non-interactive one ignores SIGINT.
  bool Stop() {
    if (process_.state() == QProcess::NotRunning) return true;
    ::kill(pid_t(process_.processId()), SIGTERM);
    const bool ended = process_.waitForFinished(20000);
    output_ += process_.readAll();
    if (!ended) {
      process_.kill();
      process_.waitForFinished(5000);
    }
    return ended;
  }
  QString Output() const { return QString::fromUtf8(output_); }

private:
  QProcess process_;
  QByteArray output_;
};

// Runs a program to its end with `input` on standard input; its exit code, and its output in `out`.
int RunProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env, const QByteArray &input,
        QString *out) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForStarted(10000)) return -1;
  p.write(input);
  p.closeWriteChannel();
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished(5000);
    return -1;
  }
  *out = QString::fromUtf8(p.readAll());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString BodyText(DevTools &dt) { return dt.Eval("document.body?document.body.innerText:''").toString(); }

} // namespace

TEST(DemoRoad, FromTheReadmesFirstCommandToTheDownloadedOrder) {
  if (HeadlessChromium::Executable().isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
  // A short home folder, as on most machines: the catalogue's table folder may not be nested deeper than its
  // file format allows (82 characters with the longest table name).
  QTemporaryDir homeDir(QDir::tempPath() + "/kr-XXXXXX");
  ASSERT_TRUE(homeDir.isValid());
  const QString home = homeDir.path();
  const QProcessEnvironment env = NewcomerEnvironment(home);

  RunScript run(env);
  const QString shop = run.WaitForShop(600000);
  ASSERT_FALSE(shop.isEmpty()) << run.Output().toStdString();
  // The script says what to do next, with the account and its password.
  static const QRegularExpression accountLine(R"re("([^"]+\.ord)"\n\s+account password: (\S+))re");
  const auto account = accountLine.match(run.Output());
  ASSERT_TRUE(account.hasMatch()) << run.Output().toStdString();
  const QString accountFile = account.captured(1), password = account.captured(2);
  static const QRegularExpression userLine(R"re(hosting server as "([^"]+)")re");
  const QString user = userLine.match(run.Output()).captured(1);
  ASSERT_FALSE(user.isEmpty()) << run.Output().toStdString();
  // The merchant's data lives in the user's data folder.
  EXPECT_TRUE(accountFile.startsWith(home + "/.local/share/")) << accountFile.toStdString();

  HeadlessChromium browser;
  QString error;
  ASSERT_TRUE(browser.Start(&error)) << error.toStdString();
  DevTools &dt = browser.devTools;
  // The shop's front page, then the list page that holds the Ethiopian coffee (found as a shopper's link
  // would lead there: among the category pages the site serves).
  ASSERT_TRUE(OpenPage(dt, shop, "document.title.length>0", 20, 1500)) << BodyText(dt).toStdString();
  EXPECT_EQ(dt.Eval("document.title").toString(), QString("Harbour Tea & Coffee"));
  const int list = dt.Eval("(async()=>{for(let i=1;i<60;i++){const r=await fetch('/prod'+i+'.htm');"
                           "if(r.ok&&(await r.text()).includes('SO-ETH'))return i;}return 0;})()")
                       .toInt();
  ASSERT_GT(list, 0);
  const QString onCart = "location.pathname=='/viewcart.htm'&&!!document.forms['ordercart']";
  ASSERT_TRUE(OpenPage(dt, shop + QString("prod%1.htm").arg(list), "document.forms.length>=2", 20, 1500));
  dt.Eval("(function(){var f=Array.from(document.forms).find(f=>f.elements['pid']&&f.elements['pid'].value=='SO-ETH');"
          "f.elements['qty'].value='2';f.querySelector('input[type=image]').click();})()");
  ASSERT_TRUE(dt.WaitFor(onCart, 20000)) << BodyText(dt).toStdString();

  // The cart page shows the shop's currency and the same symbol as the product pages; the product pages name
  // the shop's country.
  const QString cart = BodyText(dt);
  EXPECT_TRUE(cart.contains("All prices are in US Dollar (USD $)")) << cart.toStdString();
  EXPECT_TRUE(cart.contains("$33.00")) << cart.toStdString(); // 2 x 16.50
  const QString detail = dt.Eval("(async()=>await (await fetch('/detailed1.htm')).text())()").toString();
  EXPECT_TRUE(detail.contains("within Taiwan)")) << detail.toStdString();
  EXPECT_FALSE(detail.contains("within )"));
  EXPECT_TRUE(detail.contains("$")) << detail.toStdString();
  EXPECT_EQ(dt.Eval("document.forms['ordercart'].action").toString(),
            shop + "Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=1001");

  // Check out on the same origin: the checkout page is the shop's, with a way back.
  dt.Eval("Array.from(document.forms['ordercart'].elements).find(e=>e.type=='submit').click()");
  ASSERT_TRUE(dt.WaitFor("!!document.getElementById('checkout')&&document.readyState=='complete'", 20000))
      << BodyText(dt).toStdString();
  EXPECT_EQ(dt.Eval("document.getElementById('shopname').innerText").toString(), QString("Harbour Tea & Coffee"));
  EXPECT_EQ(dt.Eval("document.getElementById('backtoshop').href").toString(), shop);
  // Its amounts carry the symbol of the shop's pages.
  EXPECT_EQ(dt.Eval("document.getElementById('subtotal').innerText").toString(), QString("$33.00"));
  dt.Eval(R"JS((function(){
    var set=function(id,v){document.getElementById(id).value=v;};
    set('CustomerName','Lin Ya-ting'); set('CustomerEmail','yating@example.org'); set('Phone','02 2462 0000');
    set('Address1','12 Harbour Road'); set('City','Keelung'); set('PostCode','200'); set('Country','Taiwan');
    set('Geography','1');
    Array.from(document.querySelectorAll('input[name=PaymentMethod]')).find(r=>
      document.querySelector('label[for='+r.id+']').innerText=='Cheque').checked=true;
    document.getElementById('PlaceOrder').click();})())JS");
  ASSERT_TRUE(dt.WaitFor("!!document.getElementById('ordernumber')", 20000)) << BodyText(dt).toStdString();
  EXPECT_EQ(dt.Eval("document.getElementById('continueshopping').href").toString(), shop);
  // Sub-total, promotion, freight, tax and total, each with the shop's symbol.
  EXPECT_EQ(dt.Eval("Array.from(document.querySelectorAll('#totals td.money')).filter(c=>/^-?\\$\\d/.test(c.innerText)).length")
                .toInt(),
            5)
      << BodyText(dt).toStdString();
  EXPECT_TRUE(dt.errors.isEmpty()) << dt.errors.join("\n").toStdString();

  // Customer Management downloads the order into the demo account over the secure address.
  const QString tallyCustMngmt = kelvo::test::BinDir() + "/TallyCustMngmt";
  QString out;
  ASSERT_EQ(RunProgram(tallyCustMngmt, {"--download", accountFile, "--user", user}, env,
                (password + "\n" + password + "\n").toUtf8(), &out),
            0)
      << out.toStdString();
  ASSERT_EQ(RunProgram(tallyCustMngmt, {"--orders", accountFile}, env, (password + "\n").toUtf8(), &out), 0)
      << out.toStdString();
  EXPECT_TRUE(out.contains("Lin Ya-ting")) << out.toStdString();
  EXPECT_EQ(out.count('\n'), 1) << out.toStdString();

  // Stopping the script stops the shop; the second run reuses everything: nothing rebuilt, the same address.
  ASSERT_TRUE(run.Stop()) << run.Output().toStdString();
  EXPECT_TRUE(run.Output().contains("The demo shop has stopped.")) << run.Output().toStdString();
  RunScript again(env);
  EXPECT_EQ(again.WaitForShop(300000), shop) << again.Output().toStdString();
  EXPECT_TRUE(again.Output().contains("Build: up to date.")) << again.Output().toStdString();
  EXPECT_FALSE(again.Output().contains("First run")) << again.Output().toStdString();
  EXPECT_TRUE(again.Stop());
}

// A long home folder: the data folder is then too deep for a catalogue's tables, so the demo's copy goes to
// ~/TallyDemo; a home too long even for that is refused with a way out, and nothing is copied.
TEST(DemoRoad, LongHomeFolders) {
  struct Case {
    int homeLength;
    bool runs;
  };
  for (const Case c : {Case{30, true}, Case{50, false}}) {
    SCOPED_TRACE(c.homeLength);
    QTemporaryDir base(QDir::tempPath() + "/kr-XXXXXX");
    ASSERT_TRUE(base.isValid());
    const int pad = c.homeLength - int(base.path().size()) - 1;
    ASSERT_GT(pad, 0) << base.path().toStdString();
    const QString home = base.path() + "/" + QString(pad, QChar('h'));
    ASSERT_TRUE(QDir().mkpath(home));
    const QProcessEnvironment env = NewcomerEnvironment(home);
    // The default place would not do: the table folder's path with its longest table's name is over 82.
    ASSERT_GT((home + "/.local/share/Kelvo/TallyBrisk/demo/wwwDB/customfieldslinker.DB").size(), 82);

    RunScript run(env);
    const QString shop = run.WaitForShop(600000);
    if (c.runs) {
      ASSERT_FALSE(shop.isEmpty()) << run.Output().toStdString();
      EXPECT_TRUE(run.Output().contains("\"" + home + "/TallyDemo/Customers/")) << run.Output().toStdString();
      EXPECT_FALSE(QDir(home + "/TallyDemo/Built Catalogue").entryList({"*.htm"}, QDir::Files).isEmpty());
      EXPECT_TRUE(run.Stop());
    } else {
      EXPECT_TRUE(shop.isEmpty()) << run.Output().toStdString();
      EXPECT_TRUE(run.Output().contains("KELVO_DEMO_DIR")) << run.Output().toStdString();
      EXPECT_FALSE(QFileInfo::exists(home + "/TallyDemo"));
      EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/Kelvo/TallyBrisk/demo"));
    }
  }
}
