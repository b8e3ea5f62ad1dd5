#pragma once
// Support of the browser tests: headless Chromium driven over the DevTools protocol (QWebSocket, no npm),
// peers started as processes and stopped when the test ends, and free loopback ports.
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QStringList>
#include <QWebSocket>

namespace kelvo::test {

// A free TCP port on 127.0.0.1.
int FreePort();

// Starts a process and stops it when the test ends.
struct Peer {
  QProcess process;
  ~Peer();
};

// A DevTools protocol client over one browser connection, with one attached page session.
class DevTools {
public:
  bool Connect(const QString &url);
  QJsonObject Send(const QString &method, const QJsonObject &params = {}, bool page = true);
  void Attach(const QString &sessionId) { m_session = sessionId; }
  // Evaluates an expression in the page (awaiting promises) and returns its value.
  QJsonValue Eval(const QString &expression);
  // Polls an expression until it is true (bounded).
  bool WaitFor(const QString &expression, int ms = 15000);
  // Script errors and console errors seen so far.
  QStringList errors;

private:
  void OnMessage(const QString &text);
  QWebSocket m_ws;
  int m_nextId = 0;
  QHash<int, QJsonObject> m_replies;
  QString m_session;
};

// Loads `url` in the page and waits until its document is complete and `ready` holds; navigates again after each
// `msEach` milliseconds without it, `attempts` times at most.
bool OpenPage(DevTools &dt, const QString &url, const QString &ready, int attempts = 50, int msEach = 1000);
// Types a quantity into the form of the product whose "pid" is `code` on a list page and presses its buy button.
void BuyOnListPage(DevTools &dt, const QString &code, int quantity);

// Fills TallyHost's checkout form shown in the page as the shopper Mei Lin (mei@example.org, phone 02 5550 1234,
// 1 Harbour Street, Sydney NSW 2000, Australia, geography 2, instructions "Leave at the door"), chooses to pay
// by cheque and places the order.
void PlaceChequeOrder(DevTools &dt);

// Headless Chromium with a fresh profile and one page attached to `devTools`. Returns false (with the reason)
// when the browser does not start or does not answer.
class HeadlessChromium {
public:
  // The browser's path, or empty when it is not installed.
  static QString Executable();
  // `extraArguments`: further command-line switches (a certificate the test trusts, say).
  bool Start(QString *error, const QStringList &extraArguments = {});
  ~HeadlessChromium();
  DevTools devTools;

private:
  Peer m_browser;
};

// python3's http.server serving `folder` on 127.0.0.1:`port`.
bool StartStaticServer(Peer &peer, const QString &folder, int port);
// The site script host (support/asp_host.py): serves `folder` on 127.0.0.1:`port` as the static server does and
// runs its ".asp" pages (the ASP cart page) with a session per browser.
bool StartAspHost(Peer &peer, const QString &folder, int port);

} // namespace kelvo::test
