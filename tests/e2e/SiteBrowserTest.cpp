// The generated site served on loopback and opened in headless Chromium: the frame set loads, the category
// tree opens and closes a branch, a product list page links to a detail page and to the next page, and no
// script raises an error.
#include "FileHelpers.h"
#include "TSampleCatalogue.h"
#include "TTallyshop_2.h"
#include "TdmSiteProducer.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <gtest/gtest.h>

namespace {

int FreePort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

// A DevTools protocol client over one browser connection, with one attached page session.
class DevTools {
public:
  bool Connect(const QString &url) {
    QEventLoop loop;
    QObject::connect(&m_ws, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    QObject::connect(&m_ws, &QWebSocket::textMessageReceived, [this](const QString &text) { OnMessage(text); });
    m_ws.open(QUrl(url));
    loop.exec();
    return m_ws.state() == QAbstractSocket::ConnectedState;
  }
  QJsonObject Send(const QString &method, const QJsonObject &params = {}, bool page = true) {
    const int id = ++m_nextId;
    QJsonObject msg{{"id", id}, {"method", method}, {"params", params}};
    if (page && !m_session.isEmpty()) msg.insert("sessionId", m_session);
    m_ws.sendTextMessage(QString::fromUtf8(QJsonDocument(msg).toJson(QJsonDocument::Compact)));
    QDeadlineTimer deadline(15000);
    while (!m_replies.contains(id) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return m_replies.take(id);
  }
  void Attach(const QString &sessionId) { m_session = sessionId; }
  // Evaluates an expression in the page (awaiting promises) and returns its value.
  QJsonValue Eval(const QString &expression) {
    const QJsonObject r = Send("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    return r.value("result").toObject().value("result").toObject().value("value");
  }
  // Polls an expression until it is true (bounded).
  bool WaitFor(const QString &expression, int ms = 15000) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
      if (Eval(expression).toBool()) return true;
      QThread::msleep(100);
      QCoreApplication::processEvents();
    }
    return false;
  }
  QStringList errors;

private:
  void OnMessage(const QString &text) {
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    if (o.contains("id")) {
      m_replies.insert(o.value("id").toInt(), o);
      return;
    }
    const QString method = o.value("method").toString();
    const QJsonObject params = o.value("params").toObject();
    if (method == "Runtime.exceptionThrown")
      errors << params.value("exceptionDetails").toObject().value("exception").toObject().value("description").toString() +
                    params.value("exceptionDetails").toObject().value("text").toString();
    if (method == "Runtime.consoleAPICalled" && params.value("type").toString() == "error")
      errors << QString::fromUtf8(QJsonDocument(params.value("args").toArray()).toJson(QJsonDocument::Compact));
  }
  QWebSocket m_ws;
  int m_nextId = 0;
  QHash<int, QJsonObject> m_replies;
  QString m_session;
};

// Starts a process and stops it when the test ends.
struct Peer {
  QProcess process;
  ~Peer() {
    if (process.state() != QProcess::NotRunning) {
      process.terminate();
      if (!process.waitForFinished(5000)) process.kill();
      process.waitForFinished(5000);
    }
  }
};

} // namespace

TEST(SiteInBrowser, FramesTreeAndProductPages) {
  const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
  if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";

  // The demo-like catalogue: Food (closed) holding Pizza (25 products, 10 per page) and Pasta; Drinks.
  const QString folder = AddPathSeparator(kelvo::test::MakeTempFolder(QStringLiteral("e")));
  TSampleCatalogue cat(folder);
  cat.AddTax(QStringLiteral("General Tax"), 10, 0);
  cat.AddPage(QStringLiteral("Home Page"), QStringLiteral("content.htm"));
  cat.AddPage(QStringLiteral("About Us"), QStringLiteral("about.htm"));
  cat.AddPage(QStringLiteral("Show Cart"), QStringLiteral("viewcart.htm"));
  cat.WriteFile(QStringLiteral("content.htm"), "<html><body><h1>Welcome to <#WWWTitle></h1></body></html>");
  cat.WriteFile(QStringLiteral("about.htm"), "<html><body><h1>About us</h1></body></html>");
  const int food = cat.AddCategory(QStringLiteral("Food"), 0, 1, {}, false);
  const int pizza = cat.AddCategory(QStringLiteral("Pizza"), food, 0, {}, false, QStringLiteral("<p>Hot from the oven</p>"));
  cat.AddCategory(QStringLiteral("Pasta"), food);
  cat.AddCategory(QStringLiteral("Tom's \"Drinks\""));
  for (int i = 1; i <= 25; ++i)
    cat.AddProduct(pizza, QStringLiteral("Pizza No. %1").arg(i), QStringLiteral("PZ%1").arg(i), 9.5 + i, true,
                   QStringLiteral("General Tax"), QStringLiteral("A fine pizza"), QStringLiteral("<p>Long story</p>"));
  cat.Store().Theme()->ProductBriefLayout()->SetProductsPerPageCount(10);
  cat.Store().Theme()->TreeLayout()->SetExpandLevel1(true);
  TdmSiteProducer producer(cat.Tables(), cat.Store(), folder);
  ASSERT_TRUE(producer.GenerateSite(true));
  const QString site = cat.Store().BuiltWebsitePath();

  Peer server;
  const int port = FreePort();
  server.process.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port), QStringLiteral("--bind"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), site});
  ASSERT_TRUE(server.process.waitForStarted(10000));

  Peer browser;
  const QString profile = kelvo::test::MakeTempFolder(QStringLiteral("chromium-profile"));
  browser.process.start(chromium, {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                                   QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                                   QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                                   QStringLiteral("--disable-sync"), QStringLiteral("--remote-debugging-address=127.0.0.1"),
                                   QStringLiteral("--remote-debugging-port=0"), QStringLiteral("--user-data-dir=") + profile,
                                   QStringLiteral("about:blank")});
  ASSERT_TRUE(browser.process.waitForStarted(20000));
  QString wsUrl;
  QByteArray log;
  QDeadlineTimer deadline(30000);
  const QRegularExpression wsRe(QStringLiteral("DevTools listening on (ws://\\S+)"));
  while (wsUrl.isEmpty() && !deadline.hasExpired()) {
    browser.process.waitForReadyRead(200);
    log += browser.process.readAllStandardError();
    const auto m = wsRe.match(QString::fromUtf8(log));
    if (m.hasMatch()) wsUrl = m.captured(1);
  }
  ASSERT_FALSE(wsUrl.isEmpty()) << log.toStdString();

  DevTools dt;
  ASSERT_TRUE(dt.Connect(wsUrl));
  const QString targetId = dt.Send("Target.createTarget", {{"url", "about:blank"}}, false)
                               .value("result").toObject().value("targetId").toString();
  ASSERT_FALSE(targetId.isEmpty());
  const QString session = dt.Send("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}}, false)
                              .value("result").toObject().value("sessionId").toString();
  ASSERT_FALSE(session.isEmpty());
  dt.Attach(session);
  dt.Send("Runtime.enable");
  dt.Send("Page.enable");
  const QString base = QStringLiteral("http://127.0.0.1:%1/").arg(port);
  // The server may need a moment before it answers.
  for (int i = 0; i < 50; ++i) {
    dt.Send("Page.navigate", {{"url", base + "index.htm"}});
    if (dt.WaitFor("document.querySelector('frameset') !== null", 1000)) break;
  }

  // The frame set loads its three frames.
  ASSERT_TRUE(dt.WaitFor("(function(){var t=window.frames['tree'],c=window.frames['content'],b=window.frames['banner'];"
                         "return !!(t&&c&&b&&t.document.readyState=='complete'&&c.document.readyState=='complete'&&"
                         "b.document.readyState=='complete'&&b.document.images.length>0);})()"));
  EXPECT_TRUE(dt.Eval("window.frames['content'].document.body.innerText.indexOf('Welcome to Sample Shop')>=0").toBool());
  EXPECT_TRUE(dt.Eval("window.frames['tree'].document.body.innerText.indexOf('Tom\\'s \"Drinks\"')>=0").toBool());

  // The tree: Food starts closed; its expander opens and closes it.
  const QString children = QStringLiteral("window.frames['tree'].document.getElementById('Children_Branch_%1').style.display").arg(food);
  const QString toggle = QStringLiteral("window.frames['tree'].document.getElementById('NodeIcon_Branch_%1').parentNode.click()").arg(food);
  ASSERT_TRUE(dt.WaitFor(children + "=='none'"));
  dt.Eval(toggle);
  EXPECT_TRUE(dt.WaitFor(children + "=='block'"));
  EXPECT_TRUE(dt.Eval(QStringLiteral("window.frames['tree'].document.getElementById('NodeIcon_Branch_%1').src.indexOf('minus')>=0").arg(food)).toBool());
  dt.Eval(toggle);
  EXPECT_TRUE(dt.WaitFor(children + "=='none'"));

  // A category link in the tree opens the product list in the content frame.
  dt.Eval(toggle);
  dt.Eval(QStringLiteral("Array.from(window.frames['tree'].document.querySelectorAll('a.Branch')).find(a=>a.innerText=='Pizza').click()"));
  ASSERT_TRUE(dt.WaitFor(QStringLiteral("window.frames['content'].location.pathname=='/prod%1.htm'&&"
                                        "window.frames['content'].document.readyState=='complete'").arg(pizza)));
  EXPECT_EQ(dt.Eval("window.frames['content'].document.querySelectorAll('tr.product').length").toInt(), 10);
  // Its detail page.
  dt.Eval("Array.from(window.frames['content'].document.links).find(a=>a.innerText=='More Info').click()");
  ASSERT_TRUE(dt.WaitFor("window.frames['content'].location.pathname=='/detailed1.htm'&&"
                         "window.frames['content'].document.readyState=='complete'"));
  EXPECT_TRUE(dt.Eval("window.frames['content'].document.querySelector('h1').innerText=='Pizza No. 1'").toBool());
  // Back to the list and on to the next page.
  dt.Eval(QStringLiteral("window.frames['content'].location.href='prod%1.htm'").arg(pizza));
  ASSERT_TRUE(dt.WaitFor(QStringLiteral("window.frames['content'].location.pathname=='/prod%1.htm'&&"
                                        "window.frames['content'].document.readyState=='complete'").arg(pizza)));
  dt.Eval("Array.from(window.frames['content'].document.links).find(a=>a.innerText.trim()=='Next').click()");
  ASSERT_TRUE(dt.WaitFor(QStringLiteral("window.frames['content'].location.pathname=='/prod%1b.htm'&&"
                                        "window.frames['content'].document.readyState=='complete'").arg(pizza)));
  EXPECT_TRUE(dt.Eval("window.frames['content'].document.body.innerText.indexOf('Pizza No. 11')>=0").toBool());
  // The navigation buttons swap their pictures under the mouse.
  EXPECT_TRUE(dt.Eval("(function(){var d=window.frames['banner'].document;var img=d.images['about'];"
                      "img.parentNode.dispatchEvent(new MouseEvent('mouseover',{bubbles:true}));"
                      "var on=img.src;img.parentNode.dispatchEvent(new MouseEvent('mouseout',{bubbles:true}));"
                      "return on.indexOf('about_on.gif')>=0&&img.src.indexOf('about_off.gif')>=0;})()").toBool());

  QThread::msleep(300);
  QCoreApplication::processEvents();
  EXPECT_TRUE(dt.errors.isEmpty()) << dt.errors.join("\n").toStdString();
  dt.Send("Browser.close", {}, false);
}
