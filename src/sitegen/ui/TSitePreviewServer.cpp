/*
 * Serves the site folder over loopback HTTP. Url starts listening on a system-chosen port on first
 * use and records the folder's canonical path as the root. Each accepted connection goes through
 * Serve, which gathers the request head, asks Resolve for a file under that root and writes one
 * reply before closing. The root is shared by every connection, so previewing another folder
 * changes what links in pages already open now reach.
 */
#include "TSitePreviewServer.h"

#include "FileHelpers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace {

// A request's head is small; anything larger is not a browser asking for a page.
constexpr qsizetype kMaxHead = 16 * 1024;
// A connection that has not sent its request in this time is closed.
constexpr int kRequestTimeoutMs = 10000;

// Builds the whole response. For HEAD the body is left out, but Content-Length still counts it,
// matching what GET would send.
QByteArray Reply(int status, const QByteArray &reason, const QByteArray &type, const QByteArray &body, bool head) {
  QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
  r += "Content-Type: " + type + "\r\n";
  r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  r += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\n";
  if (!head) r += body;
  return r;
}

} // namespace

TSitePreviewServer::TSitePreviewServer(QObject *parent) : QObject(parent), m_server(new QTcpServer(this)) {
  connect(m_server, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket *s = m_server->nextPendingConnection()) Serve(s);
  });
}

TSitePreviewServer::~TSitePreviewServer() = default;

TSitePreviewServer &TSitePreviewServer::Instance() {
  static TSitePreviewServer *server = new TSitePreviewServer;
  return *server;
}

quint16 TSitePreviewServer::Port() const { return m_server->isListening() ? m_server->serverPort() : 0; }

QString TSitePreviewServer::Url(const QString &folder, const QString &page) {
  // Port 0 lets the system pick a free port. Once listening, later calls keep that port and only
  // move the root.
  if (!m_server->isListening() && !m_server->listen(QHostAddress::LocalHost, 0)) return QString();
  m_root = QFileInfo(folder).canonicalFilePath();
  QString path;
  // Each part of the page name is encoded on its own so the slashes stay, e.g. "images\my
  // page.htm" becomes "/images/my%20page.htm"; an empty page gives "/".
  for (const QString &part : QString(page).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts))
    path += u'/' + QString::fromLatin1(QUrl::toPercentEncoding(part));
  return QStringLiteral("http://127.0.0.1:%1").arg(m_server->serverPort()) + (path.isEmpty() ? QStringLiteral("/") : path);
}

QByteArray TSitePreviewServer::ContentType(const QString &fileName) {
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == u"htm" || ext == u"html" || ext == u"asp") return "text/html";
  if (ext == u"js") return "text/javascript";
  if (ext == u"css") return "text/css";
  if (ext == u"gif") return "image/gif";
  if (ext == u"jpg" || ext == u"jpeg") return "image/jpeg";
  if (ext == u"png") return "image/png";
  if (ext == u"bmp") return "image/bmp";
  if (ext == u"svg") return "image/svg+xml";
  if (ext == u"ico") return "image/x-icon";
  if (ext == u"txt") return "text/plain";
  if (ext == u"pdf") return "application/pdf";
  return "application/octet-stream";
}

QString TSitePreviewServer::Resolve(const QString &root, const QByteArray &requestPath) {
  if (root.isEmpty()) return QString();
  QByteArray raw = requestPath;
  const qsizetype query = raw.indexOf('?');
  if (query >= 0) raw.truncate(query);
  const qsizetype fragment = raw.indexOf('#');
  if (fragment >= 0) raw.truncate(fragment);
  if (!raw.startsWith('/')) return QString();
  const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
  QStringList parts;
  // Splitting happens after decoding, so an encoded "%2F" also separates parts, and SkipEmptyParts
  // drops doubled slashes.
  for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
    // No way out of the folder, and nothing the site keeps to itself.
    if (part.startsWith(u'.') || part.contains(u'\\') || part.contains(QChar(0))) return QString();
    parts << part;
  }
  QString file = AddPathSeparator(root) + parts.join(u'/');
  QFileInfo fi(file);
  // A folder serves its "index.htm", e.g. the request "/" gives root plus "index.htm".
  if (fi.isDir()) fi = QFileInfo(AddPathSeparator(file) + QStringLiteral("index.htm"));
  if (!fi.isFile()) return QString();
  const QString canonical = fi.canonicalFilePath();
  if (!canonical.startsWith(AddPathSeparator(root))) return QString(); // a link leading out
  return canonical;
}

void TSitePreviewServer::Serve(QTcpSocket *socket) {
  // The QPointer turns null once the socket is deleted, so a readyRead handled afterwards does
  // nothing.
  QPointer<QTcpSocket> s(socket);
  auto *timer = new QTimer(socket);
  timer->setSingleShot(true);
  connect(timer, &QTimer::timeout, socket, &QTcpSocket::abort);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
  timer->start(kRequestTimeoutMs);
  connect(socket, &QTcpSocket::readyRead, this, [this, s] {
    if (!s) return;
    // After the reply, further bytes are read and dropped so they do not pile up while the close
    // completes.
    if (s->property("answered").toBool()) {
      s->readAll();
      return;
    }
    // The part of the head received so far is kept in a socket property between readyRead calls. A
    // head arriving in two packets is joined here before the size and end checks.
    QByteArray head = s->property("head").toByteArray() + s->readAll();
    if (head.size() > kMaxHead) {
      s->write(Reply(431, "Request Header Fields Too Large", "text/plain", "Too large", false));
      s->setProperty("answered", true);
      s->disconnectFromHost();
      return;
    }
    if (!head.contains("\r\n\r\n") && !head.contains("\n\n")) {
      s->setProperty("head", head);
      return;
    }
    s->setProperty("answered", true);
    // The request line is the text up to the first newline, split on spaces. "GET /a.htm HTTP/1.1"
    // gives method "GET" and path "/a.htm". A missing part reads as empty, which Resolve refuses.
    const QList<QByteArray> request = head.left(head.indexOf('\n')).trimmed().split(' ');
    const QByteArray method = request.value(0);
    const bool isHead = method == "HEAD";
    if (method != "GET" && !isHead) {
      s->write(Reply(405, "Method Not Allowed", "text/plain", "Only GET and HEAD", false));
    } else {
      const QString file = Resolve(m_root, request.value(1));
      QFile f(file);
      if (file.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        s->write(Reply(404, "Not Found", "text/plain", "Not found", isHead));
      } else {
        s->write(Reply(200, "OK", ContentType(file), f.readAll(), isHead));
      }
    }
    s->disconnectFromHost();
  });
}
