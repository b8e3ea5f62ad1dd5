#pragma once
// One message: the form a client fills in, and the message the delivery engine loads from a queue file.
//
// Queue file: "From: ", "To: ", "Subject: ", "X-TallyDestPath: " lines, "Content-Type: text/html", an empty
// line (every line ending in CR LF), then the body unchanged. Text is UTF-8. The file is named from the UTC
// time of sending (year, month, day, hour, minute, second, millisecond without leading zeros, then ".eml").
#include <QDateTime>
#include <QMutex>
#include <QString>

class TSMTPMessage {
public:
  enum TState : quint8 { New = 0, Ready = 1, Sending = 2 };

  QString From;
  QString Recipient;
  QString Subject;
  QString DestinationPath;
  QString MessageBody;

  QString FileName() const { return m_fileName; }
  TState State() const { return m_state; }
  void SetState(TState state) { m_state = state; }

  // The queue file's bytes.
  QByteArray QueueFileContent() const;

  // Refuses a message that would change the queue file's header lines or file it outside an absolute
  // folder: CR, LF or NUL in From, Recipient, Subject or DestinationPath, or a DestinationPath that is not
  // an absolute path. Throws TMailError.
  void Validate() const;

  // Writes the message as a new queue file into `queueFolder` (created when missing) under `fileLock`, and
  // returns its full path. The file is complete or absent: written to a temporary name, flushed and then
  // given its name, which never replaces another file: a name already taken gets "-1", "-2", ... before
  // ".eml". Throws TMailError when the message is refused or the file cannot be written.
  QString Send(const QString &queueFolder, QMutex &fileLock, const QDateTime &utcNow = QDateTime()) const;

  // What LoadFromFile met.
  enum class TLoadResult { Loaded, Vanished, Unreadable };
  // Fills the message from a queue file under `fileLock` and marks it ready.
  TLoadResult LoadFromFile(const QString &path, QMutex &fileLock, QString *error = nullptr);
  // The same without a lock: a named queue file is complete (Send writes it under a temporary name).
  TLoadResult LoadFromFile(const QString &path, QString *error = nullptr);
  // Parses queue file bytes: the header lines up to the first empty line, the body after it. A file without
  // any empty line gives the headers of its first 4,096 bytes and the body after those bytes.
  void ParseQueueFile(const QByteArray &data);

  // The folder the message is filed into after delivery ("Sent/") or failure ("BadMail/"): DestinationPath
  // plus the name. A destination that is not an absolute path files below `fallbackRoot` instead.
  QString OutcomeFolder(bool delivered, const QString &fallbackRoot) const;
  // Moves the queue file into its outcome folder. The file keeps its name unless that is taken there, then
  // it gets "-1", "-2", ... before ".eml"; no file is ever replaced. When the outcome folder cannot be
  // written, the file goes below `fallbackRoot`. Returns the new path, or empty when the file could not be
  // moved at all (`error` says why).
  QString MoveToOutcomeFolder(bool delivered, const QString &fallbackRoot, QString *error = nullptr) const;

  // The domain to look up for delivery: the part of Recipient after its last "@", or all of it.
  QString RecipientDomain() const;

  // The queue file name for a UTC time.
  static QString QueueFileBaseName(const QDateTime &utc);

private:
  QString m_fileName;
  TState m_state = New;
};

namespace kelvo::mail {
// Moves `source` to `folder` + `name` without replacing anything: "-1", "-2", ... are put before the
// extension while the name is taken. The folder is created when it is missing. Works across file systems
// (copy, flush, then remove). Returns the new path or empty.
QString MoveFileNoReplace(const QString &source, const QString &folder, const QString &name, QString *error);
// Gives the complete file `temporary` the name `folder` + `name` (or a free variant), never replacing.
QString LinkFileNoReplace(const QString &temporary, const QString &folder, const QString &name, QString *error);
// Flushes a folder's entries to disk.
void SyncFolder(const QString &folder);
// Removes the temporary files (".kelvo-*.tmp") that a writer killed before it could name them left in
// `folder`: files still being written are locked by their writer and stay. Their messages were never
// reported as queued, so nothing a client believes queued is lost. Returns how many were removed.
int RemoveAbandonedTemporaries(const QString &folder);
} // namespace kelvo::mail
