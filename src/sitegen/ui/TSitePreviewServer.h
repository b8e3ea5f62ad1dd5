#pragma once
// "Preview Built Website": a small web server on this computer's loopback address that serves the site folder,
// so the previewed pages behave as on the web space (the cart keeps its cookie, which browsers refuse to
// pages opened from files).
//
// Only GET and HEAD of files inside the folder are answered: no path may leave the folder, symbolic links
// leading out of it are not followed, and names starting with "." are not served. One server per running
// program; it follows the folder last previewed.
#include <QHostAddress>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

class TSitePreviewServer : public QObject {
  Q_OBJECT
public:
  explicit TSitePreviewServer(QObject *parent = nullptr);
  ~TSitePreviewServer() override;

  // The program's server.
  static TSitePreviewServer &Instance();

  // Serves `folder` (listening first when needed) and gives the address of `page` in it; empty when no
  // loopback port could be opened.
  QString Url(const QString &folder, const QString &page);
  QString Folder() const { return m_root; }
  quint16 Port() const;

  // The content type of a file name ("text/html", "image/gif" ...).
  static QByteArray ContentType(const QString &fileName);
  // The file a request path stands for inside `root`, or an empty text when it is not one to serve.
  static QString Resolve(const QString &root, const QByteArray &requestPath);

private:
  void Serve(QTcpSocket *socket);
  QTcpServer *m_server;
  QString m_root;
};
