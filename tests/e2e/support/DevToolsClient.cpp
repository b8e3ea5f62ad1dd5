/*
 * Drives headless Chromium from Qt tests over the DevTools protocol and starts helper processes
 * for them. HeadlessChromium::Start launches the browser with a fresh profile and reads the
 * DevTools WebSocket address from its standard error. It then connects a DevTools client, creates
 * and attaches one page target, and enables the Runtime and Page domains. DevTools::Send numbers
 * each request and pumps the Qt event loop until OnMessage has stored the reply with that id; Eval
 * and WaitFor are built on Send, and OnMessage also gathers script and console errors into errors.
 * Peer owns a child process and stops it when destroyed.
 */
#include "DevToolsClient.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

namespace kelvo::test {

// Listening on port 0 makes the system pick an unused loopback port; the server closes when s is
// destroyed at return, so the port is free again for the caller to give to another process.
int FreePort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

// Asks the process to end, and kills it if it has not finished within five seconds; the second
// wait gives the kill time to take effect before the QProcess is destroyed.
Peer::~Peer() {
  if (process.state() != QProcess::NotRunning) {
    process.terminate();
    if (!process.waitForFinished(5000)) process.kill();
    process.waitForFinished(5000);
  }
}

// Blocks in a local event loop until the socket connects or ten seconds pass; success is read from
// the socket state afterwards, not from which of the two ended the loop. The message handler is
// connected before open, so OnMessage sees every frame from the first one on.
bool DevTools::Connect(const QString &url) {
  QEventLoop loop;
  QObject::connect(&m_ws, &QWebSocket::connected, &loop, &QEventLoop::quit);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  QObject::connect(&m_ws, &QWebSocket::textMessageReceived, [this](const QString &text) { OnMessage(text); });
  m_ws.open(QUrl(url));
  loop.exec();
  return m_ws.state() == QAbstractSocket::ConnectedState;
}

// Ids start at 1 and grow by one per request, so each reply can be matched by id in m_replies.
// With page true and a session attached, the request is addressed to the page; Start and the
// destructor pass false to reach the browser itself. Events are pumped in 50 ms slices for up to
// 15 seconds; if no reply came, take returns an empty object, which callers read as missing
// values.
QJsonObject DevTools::Send(const QString &method, const QJsonObject &params, bool page) {
  const int id = ++m_nextId;
  QJsonObject msg{{"id", id}, {"method", method}, {"params", params}};
  if (page && !m_session.isEmpty()) msg.insert("sessionId", m_session);
  m_ws.sendTextMessage(QString::fromUtf8(QJsonDocument(msg).toJson(QJsonDocument::Compact)));
  QDeadlineTimer deadline(15000);
  while (!m_replies.contains(id) && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return m_replies.take(id);
}

// The protocol nests the evaluated value under result.result.value, and returnByValue asks for it
// as plain JSON. When no reply arrives, the chain yields an undefined value, which toBool reads as
// false.
QJsonValue DevTools::Eval(const QString &expression) {
  const QJsonObject r = Send("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
  return r.value("result").toObject().value("result").toObject().value("value");
}

// Each attempt is one Eval, then a 100 ms pause and an event pass; with ms 1000 that gives roughly
// ten attempts. A single Eval can itself wait up to 15 seconds, so the whole wait can run past ms.
bool DevTools::WaitFor(const QString &expression, int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    if (Eval(expression).toBool()) return true;
    QThread::msleep(100);
    QCoreApplication::processEvents();
  }
  return false;
}

// Replies, which carry an id, are stored for Send to take; everything else is an event. An
// exception event adds its description followed by its text, and a console call of type error adds
// its argument list as compact JSON; other events are dropped. These events arrive only after
// Start has sent Runtime.enable.
void DevTools::OnMessage(const QString &text) {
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

// Looks the program up on PATH; tests skip themselves when this is empty.
QString HeadlessChromium::Executable() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

bool HeadlessChromium::Start(QString *error, const QStringList &extraArguments) {
  const QString profile = MakeTempFolder(QStringLiteral("chromium-profile"));
  m_browser.process.start(Executable(),
                          QStringList{QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
                           QStringLiteral("--disable-quic"), QStringLiteral("--no-first-run"),
                           QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                           QStringLiteral("--disable-sync"), QStringLiteral("--remote-debugging-address=127.0.0.1"),
                           QStringLiteral("--remote-debugging-port=0"), QStringLiteral("--user-data-dir=") + profile,
                           QStringLiteral("about:blank")} +
                              extraArguments);
  if (!m_browser.process.waitForStarted(20000)) {
    *error = QStringLiteral("chromium did not start");
    return false;
  }
  QString wsUrl;
  QByteArray log;
  QDeadlineTimer deadline(30000);
  const QRegularExpression wsRe(QStringLiteral("DevTools listening on (ws://\\S+)"));
  while (wsUrl.isEmpty() && !deadline.hasExpired()) {
    m_browser.process.waitForReadyRead(200);
    log += m_browser.process.readAllStandardError();
    const auto m = wsRe.match(QString::fromUtf8(log));
    if (m.hasMatch()) wsUrl = m.captured(1);
  }
  if (wsUrl.isEmpty() || !devTools.Connect(wsUrl)) {
    *error = QStringLiteral("no DevTools connection: ") + QString::fromUtf8(log);
    return false;
  }
  const QString targetId = devTools.Send("Target.createTarget", {{"url", "about:blank"}}, false)
                               .value("result").toObject().value("targetId").toString();
  // flatten true lets page commands travel on the same browser connection, tagged with sessionId,
  // which is what Send adds when page is true.
  const QString session = devTools.Send("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}}, false)
                              .value("result").toObject().value("sessionId").toString();
  if (targetId.isEmpty() || session.isEmpty()) {
    *error = QStringLiteral("no page session");
    return false;
  }
  // Must come before the two enable calls, which go to the page session by default.
  devTools.Attach(session);
  devTools.Send("Runtime.enable");
  devTools.Send("Page.enable");
  return true;
}

// The close request goes out here, before the members are destroyed; m_browser's Peer destructor
// then runs and stops the process if it is still running.
HeadlessChromium::~HeadlessChromium() {
  if (m_browser.process.state() != QProcess::NotRunning) devTools.Send("Browser.close", {}, false);
}

// A started process does not yet mean the server answers; callers keep navigating until a page
// loads, as OpenPage does.
bool StartStaticServer(Peer &peer, const QString &folder, int port) {
  peer.process.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port), QStringLiteral("--bind"),
                      QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), folder});
  return peer.process.waitForStarted(10000);
}

bool StartAspHost(Peer &peer, const QString &folder, int port) {
  peer.process.start(QStringLiteral("/usr/bin/python3"),
                     {SourceDir() + QStringLiteral("/tests/e2e/support/asp_host.py"), QString::number(port), folder});
  return peer.process.waitForStarted(10000);
}

// Each attempt navigates again, then waits up to msEach ms; with the defaults that is at most 50
// tries of one second. ready is put in parentheses so an expression containing || still combines
// with the readyState test.
bool OpenPage(DevTools &dt, const QString &url, const QString &ready, int attempts, int msEach) {
  for (int i = 0; i < attempts; ++i) {
    dt.Send("Page.navigate", {{"url", url}});
    if (dt.WaitFor("document.readyState=='complete'&&(" + ready + ")", msEach)) return true;
  }
  return false;
}

// The form is found by the value of its pid field; the quantity is set as text, and the form's
// image input is clicked to submit it.
void BuyOnListPage(DevTools &dt, const QString &code, int quantity) {
  dt.Eval(QStringLiteral("(function(){var f=Array.from(document.forms).find(f=>f.elements['pid']&&f.elements['pid'].value=='%1');"
                         "f.elements['qty'].value='%2';f.querySelector('input[type=image]').click();})()")
              .arg(code)
              .arg(quantity));
}

// Fields are filled by element id; the payment radio is the one whose label reads exactly Cheque,
// and PlaceOrder is clicked last.
void PlaceChequeOrder(DevTools &dt) {
  dt.Eval(R"JS((function(){
    var set=function(id,v){document.getElementById(id).value=v;};
    set('CustomerName','Mei Lin'); set('CustomerEmail','mei@example.org'); set('Phone','02 5550 1234');
    set('Address1','1 Harbour Street'); set('City','Sydney'); set('StateProvince','NSW'); set('PostCode','2000');
    set('Country','Australia'); set('Geography','2'); set('AdditionalInstructions','Leave at the door');
    Array.from(document.querySelectorAll('input[name=PaymentMethod]')).find(r=>
      document.querySelector('label[for='+r.id+']').innerText=='Cheque').checked=true;
    document.getElementById('PlaceOrder').click();})())JS");
}

} // namespace kelvo::test
