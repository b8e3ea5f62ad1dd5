#pragma once
// Test helper: the scripted HTTP(S) peer (peers/scripted_https_peer.py, run with /usr/bin/python3) on
// loopback. A test writes the replies each path gives, in turn, and reads back what the client sent.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <memory>

namespace kelvo::test {

struct ScriptedReply {
  QString body;
  int status = 200;
  double delaySeconds = 0;
  QString contentType = "text/plain; charset=utf-8";
  QMap<QString, QString> headers = {}; // further header lines of the reply
};

struct RecordedRequest {
  QString path;
  QString method;
  QMap<QString, QString> headers; // names in lower case
  QByteArray body;
};

class ScriptedPeer {
public:
  // `certFolder` non-empty: HTTPS with tallyhost.crt / tallyhost.key of that folder (make-test-cert.sh).
  explicit ScriptedPeer(const QString &certFolder = QString());
  ~ScriptedPeer();
  bool Running() const;
  QString BaseUrl() const { return baseUrl_; } // "https://127.0.0.1:PORT"
  QString HostAndPort() const;

  // Sets the replies of one path (served in turn; the last one repeats). Takes effect at the next request.
  void SetReplies(const QString &path, const QList<ScriptedReply> &replies);
  // Every request received so far, in order.
  QList<RecordedRequest> Requests() const;

private:
  void writeScript();
  std::unique_ptr<QProcess> process_;
  QString folder_, baseUrl_;
  QJsonObject script_;
};

} // namespace kelvo::test
