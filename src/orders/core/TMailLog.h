#pragma once
// The mail log: the messages the order manager handed to the mail server, read from the mail folders.
// "Sent Items" and "Failed Items" are the "Sent/" and "BadMail/" folders of the account's mail folder (the
// "cmDB/" folder, where the mail server files each message after its delivery attempt); "Outbox" is the
// mail server's queue folder, "Queue/" below its mail root (its setting "MailPath", or the mail server's own
// default mail root in the user's data folder).
//
// TMailLogWatcher watches the three folders and reports, one second after the last change, that the lists
// should be read again.
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class TMailLog {
public:
  enum class TList { Sent, Outbox, Failed };
  struct TEntry {
    QString subject, to, from, reason;
    QString file; // the file's name, without folder
  };

  // The folder of a list, ending with "/" (empty for Sent and Failed without an account).
  static QString Folder(TList list, const QString &databaseDirectory);
  static QString MailRoot();
  // The "*.eml" files of a list's folder with their headers (a missing folder gives none).
  static QList<TEntry> Read(TList list, const QString &databaseDirectory);
  // The "To", "From" and "Subject" lines of the first 4095 bytes of a message file (names in any letter
  // case); empty values for a file of 9 bytes or less or one that cannot be read.
  static TEntry ReadHeader(const QString &path);
  // Deletes a message file of a list (a bare file name only); false when it could not be deleted.
  static bool Delete(TList list, const QString &databaseDirectory, const QString &file);
  static QString FailedReason();
  // The name the command line gives a list ("sent", "outbox", "failed").
  static bool ListByName(const QString &name, TList *list);
};

class TMailLogWatcher : public QObject {
  Q_OBJECT
public:
  explicit TMailLogWatcher(QObject *parent = nullptr);
  // Watches the account's Sent/ and BadMail/ (none when empty) and the queue folder, creating them.
  void SetDatabaseDirectory(const QString &databaseDirectory);

signals:
  // The folders changed (reported one second after the change).
  void Changed();

private:
  QFileSystemWatcher m_watcher;
  QTimer m_delay;
};
