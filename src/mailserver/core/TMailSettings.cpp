#include "TMailSettings.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"
#include "TSecretStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>

#include <functional>
#include <mutex>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

const QString TMailSettings::Key = QStringLiteral("SOFTWARE\\Kelvo\\TallyMailer");

namespace {

// What identifies one version of a settings file: a write (which renames a new file into place) changes it.
struct TFileStamp {
  bool exists = false;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  bool operator==(const TFileStamp &o) const {
    return exists == o.exists && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

TFileStamp stampOf(const QString &file) {
  TFileStamp stamp;
  struct stat st {};
  if (::stat(QFile::encodeName(file).constData(), &st) != 0) return stamp;
  stamp.exists = true;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = st.st_mtim;
  return stamp;
}

QString readStored(const QString &name) {
  return ReadRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, name, TRegistryValueType::Text, QString())
      .toString()
      .trimmed();
}

// Every value is read from the store afresh whenever the user's or the system's file changed since the last
// read, so a change made by either program counts from its next use; unchanged files are not parsed again
// for every message. `load` reads a value that is not cached; it runs without the lock held (a keyring may
// take its time), and what it read is kept only if the files did not change meanwhile.
// Whether the settings files may have changed since the last look. An inotify watch on the folders of the
// user's and the system's file answers with one read that finds nothing while nothing changed. A folder
// that does not exist yet is stood in for by its nearest existing parent, whose every event counts as a
// change. An event counts as a change (the values are read again); where no watch can tell, the files'
// stamps decide. The kernel queues an event before a write returns, so a change made by either program is
// seen by the next look.
class TSettingsWatch {
public:
  ~TSettingsWatch() {
    if (m_fd >= 0) ::close(m_fd);
  }
  enum class TChange { None, Possible, Seen };
  // None: nothing changed since the last look. Seen: the kernel reported a change in a watched folder.
  // Possible: no watch could tell (a new watch, or none), so the files' stamps decide.
  TChange Look(const QString &userFile, const QString &systemFile) {
    if (m_fd < 0) m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) return TChange::Possible;
    TChange changed = TChange::None;
    if (Watch(m_user, userFile)) changed = TChange::Possible;
    if (Watch(m_system, systemFile)) changed = TChange::Possible;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
      changed = TChange::Seen;
      for (char *p = buffer; p < buffer + n;) {
        const auto *event = reinterpret_cast<const inotify_event *>(p);
        for (TFolder *f : {&m_user, &m_system})
          if (f->watch == event->wd && (!f->exact || (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF))))
            f->watch = -1; // watched again at the next look: the folder came or went
        p += sizeof(inotify_event) + event->len;
      }
    }
    return changed;
  }

private:
  struct TFolder {
    QString file; // the settings file whose folder is watched
    int watch = -1;
    bool exact = false; // the folder itself, not a parent standing in for it
  };
  // True when the watch is new, so that this look cannot rely on it.
  bool Watch(TFolder &folder, const QString &file) {
    if (folder.file == file && folder.watch >= 0) return false;
    if (folder.watch >= 0) ::inotify_rm_watch(m_fd, folder.watch);
    folder.file = file;
    folder.watch = -1;
    const QString path = QFileInfo(file).absolutePath();
    for (QString candidate = path; folder.watch < 0;) {
      folder.watch = ::inotify_add_watch(m_fd, QFile::encodeName(candidate).constData(),
                                         IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE |
                                             IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
      folder.exact = candidate == path;
      const QString parent = QFileInfo(candidate).absolutePath();
      if (folder.watch >= 0 || parent == candidate) break;
      candidate = parent;
    }
    return true;
  }
  int m_fd = -1;
  TFolder m_user, m_system;
};

// Read scopes of this thread, whether the files were looked at in the outermost one, and the values known
// at that look: the reads of one scope after the first take no lock (five workers read the settings for every
// message).
thread_local int t_scopes = 0;
thread_local bool t_lookedAt = false;
thread_local QHash<QString, QString> t_values;
thread_local quint64 t_generation = 0;

QString cachedValue(const QString &name, const std::function<QString(const QString &)> &load = readStored) {
  static std::mutex lock;
  static TFileStamp userStamp, systemStamp;
  static QHash<QString, QString> values;
  static QString userFile;
  static quint64 generation = 0;
  static TSettingsWatch watch;
  const bool lookAt = t_scopes == 0 || !t_lookedAt;
  if (!lookAt) {
    const auto found = t_values.constFind(name);
    if (found != t_values.constEnd()) return *found;
  }
  // The files' names come from the environment: made before the lock is taken.
  const QString file = lookAt ? kelvo::UserSettingsFile(QStringLiteral("TallyMailer")) : QString();
  const QString systemFile = lookAt ? kelvo::SystemSettingsFile(QStringLiteral("TallyMailer")) : QString();
  quint64 readIn;
  {
    std::lock_guard guard(lock);
    if (t_scopes > 0) t_lookedAt = true;
    TFileStamp user = userStamp, system = systemStamp;
    const TSettingsWatch::TChange change = lookAt ? watch.Look(file, systemFile) : TSettingsWatch::TChange::None;
    if (change != TSettingsWatch::TChange::None) {
      user = stampOf(file);
      system = stampOf(systemFile);
    }
    // A change the kernel reported always counts: two writes within one tick of the file system's clock can
    // give the new file the old one's inode number, size and time.
    if (change == TSettingsWatch::TChange::Seen ||
        (lookAt && !(file == userFile && user == userStamp && system == systemStamp))) {
      values.clear();
      userFile = file;
      userStamp = user;
      systemStamp = system;
      ++generation;
    }
    // The scope keeps the version it looked at; a value read later in the scope joins it only while the
    // files have not changed since.
    if (lookAt && t_scopes > 0) {
      t_values = values;
      t_generation = generation;
    }
    const auto found = values.constFind(name);
    if (found != values.constEnd()) return *found;
    readIn = generation;
  }
  const QString value = load(name);
  std::lock_guard guard(lock);
  if (generation == readIn) values.insert(name, value);
  if (t_scopes > 0 && t_generation == readIn) t_values.insert(name, value);
  return value;
}

QString readText(const QString &name) { return cachedValue(name); }

const QString PasswordKey = QStringLiteral("SmartHost");

int readInteger(const QString &name, int defaultValue, int minimum) {
  const QString text = readText(name);
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok && value >= minimum ? value : defaultValue;
}

} // namespace

TMailSettings::TReadScope::TReadScope() {
  if (t_scopes++ == 0) t_lookedAt = false;
}

TMailSettings::TReadScope::~TReadScope() {
  if (--t_scopes == 0) t_values.clear();
}

QString TMailSettings::DefaultMailRoot() {
  return kelvo::UserDataFolder(QStringLiteral("TallyMailer")) + QStringLiteral("MailRoot/");
}

QString TMailSettings::MailRoot() {
  const QString path = readText(QStringLiteral("MailPath"));
  if (path.isEmpty()) return DefaultMailRoot();
  return AddPathSeparator(path);
}

int TMailSettings::UseOption() { return readInteger(QStringLiteral("UseOption"), 0, INT_MIN); }
QString TMailSettings::SmartHost() { return readText(QStringLiteral("SmartHost")); }
QString TMailSettings::SmartHostUser() { return readText(QStringLiteral("SmartHostUser")); }
QString TMailSettings::SmartHostCAFile() { return readText(QStringLiteral("SmartHostCAFile")); }

QString TMailSettings::SmartHostPassword() {
  if (SmartHostUser().isEmpty()) return {};
  // Cached beside the settings, under a name no stored value can have: the dialog writes the password
  // before the settings file, so the next change of the file reads it anew.
  return cachedValue(QStringLiteral("/password"), [](const QString &) {
    return TSecretStore().Read(PasswordKey).value_or(QString());
  });
}

bool TMailSettings::HasSmartHostPassword() { return TSecretStore().Read(PasswordKey).has_value(); }

bool TMailSettings::WriteSmartHostLogin(const QString &user, const std::optional<QString> &password, QString *error) {
  TSecretStore secrets;
  if (user.trimmed().isEmpty()) {
    secrets.Remove(PasswordKey);
  } else if (password && !secrets.Write(PasswordKey, *password, error)) {
    return false;
  }
  if (WriteRegistryValue(TRegistryRoot::LocalMachine, Key, QStringLiteral("SmartHostUser"), TRegistryValueType::Text,
                         user.trimmed()))
    return true;
  if (error) *error = QCoreApplication::translate("TMailSettings", "The mail server settings could not be saved.");
  return false;
}
QString TMailSettings::NameServer() { return readText(QStringLiteral("NameServer")); }

int TMailSettings::DirectPort() {
  const int port = readInteger(QStringLiteral("DirectPort"), 25, 1);
  return port <= 65535 ? port : 25;
}

int TMailSettings::RetryInterval() { return readInteger(QStringLiteral("RetryInterval"), 300, 1); }
int TMailSettings::RetryMaxInterval() { return readInteger(QStringLiteral("RetryMaxInterval"), 4000, 1); }
int TMailSettings::RetryGiveUp() { return readInteger(QStringLiteral("RetryGiveUp"), 5 * 24 * 3600, 0); }

bool TMailSettings::WriteDeliveryMethod(int useOption, const QString &nameServer, const QString &smartHost) {
  bool ok = WriteRegistryValue(TRegistryRoot::LocalMachine, Key, QStringLiteral("UseOption"),
                               TRegistryValueType::Integer, useOption);
  ok = WriteRegistryValue(TRegistryRoot::LocalMachine, Key, QStringLiteral("NameServer"), TRegistryValueType::Text,
                          nameServer) && ok;
  ok = WriteRegistryValue(TRegistryRoot::LocalMachine, Key, QStringLiteral("SmartHost"), TRegistryValueType::Text,
                          smartHost) && ok;
  return ok;
}

bool TMailSettings::WriteMailPath(const QString &mailPath) {
  return WriteRegistryValue(TRegistryRoot::LocalMachine, Key, QStringLiteral("MailPath"), TRegistryValueType::Text,
                            mailPath);
}

THostAndPort SmartHostAddress(const QString &smartHost, bool login) {
  return SplitHostAndPort(smartHost, login ? 587 : 25);
}

THostAndPort SplitHostAndPort(const QString &text, int defaultPort) {
  THostAndPort result;
  result.port = defaultPort;
  const QString t = text.trimmed();
  if (t.startsWith('[')) {
    const int close = t.indexOf(']');
    if (close < 0) {
      result.host = t;
      return result;
    }
    result.host = t.mid(1, close - 1);
    const QString rest = t.mid(close + 1);
    if (rest.startsWith(':')) {
      bool ok = false;
      const int port = rest.mid(1).toInt(&ok);
      if (ok && port > 0 && port <= 65535) result.port = port;
    }
    return result;
  }
  if (t.count(':') > 1) { // a bare IPv6 address
    result.host = t;
    return result;
  }
  const int colon = t.lastIndexOf(':');
  if (colon < 0) {
    result.host = t;
    return result;
  }
  result.host = t.left(colon);
  bool ok = false;
  const int port = t.mid(colon + 1).toInt(&ok);
  if (ok && port > 0 && port <= 65535) result.port = port;
  return result;
}
