/*
 * Runs a scripted Python HTTP or HTTPS peer as a child process and talks to it through files in a
 * temporary folder. The peer reads its replies from script.json and logs each request to
 * requests.log as one JSON line. The constructor writes the script before the launch, then takes
 * the base URL from the peer's "listening on" line. SetReplies rewrites the whole script for each
 * change, and Requests parses the log.
 */
#include "ScriptedPeer.h"

#include "TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace kelvo::test {

ScriptedPeer::ScriptedPeer(const QString &certFolder)
    : process_(std::make_unique<QProcess>()), folder_(MakeTempFolder("peer")) {
  // Written before the launch, so the peer finds a script file from the start.
  writeScript();
  QStringList args = {SourceDir() + "/tests/support/peers/scripted_https_peer.py", "--script",
                      folder_ + "/script.json", "--log", folder_ + "/requests.log"};
  // HTTPS is served only when a certificate folder is given.
  if (!certFolder.isEmpty()) args << "--cert" << certFolder + "/tallyhost.crt" << "--key" << certFolder + "/tallyhost.key";
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start("/usr/bin/python3", args);
  // If the peer fails to start or prints no listening line within 20 s, baseUrl_ stays empty and
  // Running reports false.
  if (!process_->waitForStarted(10000)) return;
  QByteArray out;
  const QDeadlineTimer deadline(20000);
  static const QRegularExpression line(R"(listening on (https?://127\.0\.0\.1:\d+)/)");
  while (!deadline.hasExpired() && process_->state() == QProcess::Running) {
    process_->waitForReadyRead(200);
    // Output is accumulated because the listening line may arrive in pieces.
    out += process_->readAllStandardOutput();
    const auto m = line.match(QString::fromUtf8(out));
    if (m.hasMatch()) {
      baseUrl_ = m.captured(1);
      break;
    }
  }
}

ScriptedPeer::~ScriptedPeer() {
  if (process_->state() != QProcess::NotRunning) {
    process_->terminate();
    // Kills the peer if it has not exited 10 s after terminate.
    if (!process_->waitForFinished(10000)) {
      process_->kill();
      process_->waitForFinished(5000);
    }
  }
}

bool ScriptedPeer::Running() const { return process_->state() == QProcess::Running && !baseUrl_.isEmpty(); }

QString ScriptedPeer::HostAndPort() const { return QString(baseUrl_).remove(QRegularExpression("^https?://")); }

void ScriptedPeer::SetReplies(const QString &path, const QList<ScriptedReply> &replies) {
  QJsonArray list;
  for (const ScriptedReply &r : replies) {
    QJsonObject headers;
    for (auto it = r.headers.begin(); it != r.headers.end(); ++it) headers[it.key()] = it.value();
    list.append(QJsonObject{{"body", r.body}, {"status", r.status}, {"delay", r.delaySeconds},
                            {"content_type", r.contentType}, {"headers", headers}});
  }
  // Replaces the reply list for this path, then rewrites the whole script.
  script_[path] = list;
  writeScript();
}

void ScriptedPeer::writeScript() {
  // QSaveFile writes to a temporary file and renames it on commit, so the peer never reads a
  // half-written script.
  QSaveFile f(folder_ + "/script.json");
  if (f.open(QIODevice::WriteOnly)) {
    f.write(QJsonDocument(script_).toJson());
    f.commit();
  }
}

QList<RecordedRequest> ScriptedPeer::Requests() const {
  QList<RecordedRequest> out;
  QFile f(folder_ + "/requests.log");
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray &line : f.readAll().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    // A malformed line yields a request with empty fields. Header names are lowercased, so lookups
    // must use lowercase keys.
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    RecordedRequest r;
    r.path = o["path"].toString();
    r.method = o["method"].toString();
    const QJsonObject headers = o["headers"].toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) r.headers[it.key().toLower()] = it.value().toString();
    r.body = o["body"].toString().toUtf8();
    out << r;
  }
  return out;
}

} // namespace kelvo::test
