/*
 * Reads, deletes and watches the message files of the three mail lists. Folder maps a list to its
 * directory: the queue folder under the mail server's root for the outbox, or subfolders of the
 * account's database directory for sent and failed. Read lists the .eml files by name and parses a
 * few header lines of each, and Delete removes one file by bare name. TMailLogWatcher watches the
 * same folders and collapses bursts of changes into one Changed signal.
 */
#include "TMailLog.h"

#include "TMailSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString TMailLog::MailRoot() { return TMailSettings::MailRoot(); }

QString TMailLog::Folder(TList list, const QString &databaseDirectory) {
  switch (list) {
  case TList::Outbox: return MailRoot() + QStringLiteral("Queue/");
  // The directory is concatenated as given, so it must already end with "/" for the result to be a
  // subfolder of it.
  case TList::Sent: return databaseDirectory.isEmpty() ? QString() : databaseDirectory + QStringLiteral("Sent/");
  case TList::Failed: return databaseDirectory.isEmpty() ? QString() : databaseDirectory + QStringLiteral("BadMail/");
  }
  return QString();
}

QString TMailLog::FailedReason() {
  return QCoreApplication::translate("TMailLog", "Communication with SMTP Server failed");
}

bool TMailLog::ListByName(const QString &name, TList *list) {
  if (name == QLatin1String("sent")) *list = TList::Sent;
  else if (name == QLatin1String("outbox")) *list = TList::Outbox;
  else if (name == QLatin1String("failed")) *list = TList::Failed;
  else return false;
  return true;
}

TMailLog::TEntry TMailLog::ReadHeader(const QString &path) {
  TEntry entry;
  entry.file = QFileInfo(path).fileName();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return entry;
  const QByteArray bytes = f.read(4095);
  if (bytes.size() <= 9) return entry;
  const QString text = QString::fromUtf8(bytes);
  bool to = false, from = false, subject = false;
  // Lines are split on CR only; an LF left at the start of the next piece is stripped, so
  // CRLF-ended header lines compare cleanly.
  for (QStringView line : QStringView(text).split(QLatin1Char('\r'))) {
    while (!line.isEmpty() && (line.front() == '\n' || line.front() == '\r')) line = line.mid(1);
    // Trims blanks and control characters at both ends of the text after the n-character name:
    // "Subject:  Hi " gives "Hi".
    auto value = [&](qsizetype n) {
      QStringView v = line.mid(n);
      while (!v.isEmpty() && (v.front().isSpace() || v.front().category() == QChar::Other_Control)) v = v.mid(1);
      while (!v.isEmpty() && (v.back().isSpace() || v.back().category() == QChar::Other_Control)) v.chop(1);
      return v.toString();
    };
    // Only the first line with each name counts, so a later "To:" in the message text leaves the
    // header value.
    if (!to && line.startsWith(QLatin1String("to:"), Qt::CaseInsensitive)) {
      entry.to = value(3);
      to = true;
    } else if (!from && line.startsWith(QLatin1String("from:"), Qt::CaseInsensitive)) {
      entry.from = value(5);
      from = true;
    } else if (!subject && line.startsWith(QLatin1String("subject:"), Qt::CaseInsensitive)) {
      entry.subject = value(8);
      subject = true;
    }
    // Stops once all three are found; names never found stay empty.
    if (to && from && subject) break;
  }
  return entry;
}

QList<TMailLog::TEntry> TMailLog::Read(TList list, const QString &databaseDirectory) {
  QList<TEntry> entries;
  const QString folder = Folder(list, databaseDirectory);
  if (folder.isEmpty()) return entries;
  // Hidden and system files are included, and entries come in file-name order.
  const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.eml")}, QDir::Files | QDir::Hidden | QDir::System,
                                                         QDir::Name);
  for (const QFileInfo &file : files) {
    TEntry e = ReadHeader(file.filePath()); // a file gone meanwhile gives empty values
    // A failed message file holds no reason, so each failed entry gets the same general text.
    if (list == TList::Failed) e.reason = FailedReason();
    entries << e;
  }
  return entries;
}

bool TMailLog::Delete(TList list, const QString &databaseDirectory, const QString &file) {
  const QString folder = Folder(list, databaseDirectory);
  // Names with a separator, ".", or ".." are refused, so only files directly in the list's folder
  // are removed.
  if (folder.isEmpty() || file.isEmpty() || file.contains('/') || file.contains('\\') || file == "." || file == "..")
    return false;
  return QFile::remove(folder + file);
}

TMailLogWatcher::TMailLogWatcher(QObject *parent) : QObject(parent) {
  m_delay.setSingleShot(true);
  m_delay.setInterval(1000);
  connect(&m_delay, &QTimer::timeout, this, &TMailLogWatcher::Changed);
  // Every directory change restarts the single-shot timer, so Changed fires once, one second after
  // the last change of a burst.
  connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_delay.start(); });
  // Starts with only the outbox watched, as the account folders are empty for an empty directory.
  SetDatabaseDirectory(QString());
}

void TMailLogWatcher::SetDatabaseDirectory(const QString &databaseDirectory) {
  // Old paths are dropped first, so switching accounts stops the watch on the previous Sent/ and
  // BadMail/.
  if (!m_watcher.directories().isEmpty()) m_watcher.removePaths(m_watcher.directories());
  for (TMailLog::TList list : {TMailLog::TList::Sent, TMailLog::TList::Outbox, TMailLog::TList::Failed}) {
    const QString folder = TMailLog::Folder(list, databaseDirectory);
    if (folder.isEmpty()) continue;
    // Created first, because the watcher can only add a path that exists.
    QDir().mkpath(folder);
    m_watcher.addPath(folder);
  }
}
