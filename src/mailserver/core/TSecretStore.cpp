#include "TSecretStore.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "RegistryStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_LOGGING_CATEGORY(lcMailServer)

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSecretStore", text); }

struct TJobState {
  std::mutex lock;
  std::condition_variable done;
  bool finished = false;
  QKeychain::Error error = QKeychain::NoError;
  QString text;
};

// qtkeychain runs its jobs one at a time through a queue that belongs to the thread that used it first, and
// is not safe from other threads. Every job of this process therefore runs on one thread of its own, which
// callers on any thread (the window's, a delivery worker's) wait for. It ends with the application.
class TKeyringThread {
public:
  static TKeyringThread &Instance() {
    static TKeyringThread *instance = new TKeyringThread; // ends with the application, see below
    return *instance;
  }

  // Runs the job made by `make` on the keyring thread and waits at most `timeoutMs` for its end. A job that
  // answers later still ends (and deletes itself) on that thread, with nobody waiting.
  std::shared_ptr<TJobState> Run(std::function<QKeychain::Job *()> make, int timeoutMs) {
    auto state = std::make_shared<TJobState>();
    if (!m_context) return state;
    QMetaObject::invokeMethod(m_context, [make = std::move(make), state]() {
      QKeychain::Job *job = make();
      job->setAutoDelete(true);
      QObject::connect(job, &QKeychain::Job::finished, job, [state](QKeychain::Job *j) {
        std::lock_guard guard(state->lock);
        state->error = j->error();
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(j)) state->text = read->textData();
        state->finished = true;
        state->done.notify_all();
      });
      job->start();
    }, Qt::QueuedConnection);
    std::unique_lock guard(state->lock);
    if (!state->done.wait_for(guard, std::chrono::milliseconds(timeoutMs), [&] { return state->finished; }))
      qCWarning(lcMailServer) << "The keyring did not answer in time.";
    return state;
  }

private:
  TKeyringThread() {
    if (!QCoreApplication::instance()) return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("keyring"));
    m_context = new QObject;
    m_context->moveToThread(m_thread);
    QObject::connect(m_thread, &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start();
    // The thread ends before the application object is gone.
    qAddPostRoutine([] {
      TKeyringThread &self = Instance();
      if (!self.m_thread) return;
      self.m_thread->quit();
      self.m_thread->wait(5000);
    });
  }
  QThread *m_thread = nullptr;
  QObject *m_context = nullptr;
};

std::shared_ptr<TJobState> runJob(std::function<QKeychain::Job *()> make, int timeoutMs) {
  return TKeyringThread::Instance().Run(std::move(make), timeoutMs);
}

QByteArray readWhole(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TSecretStore::TSecretStore(const QString &service, int timeoutMs) : m_service(service), m_timeoutMs(timeoutMs) {}

QString TSecretStore::FallbackFile() const {
  return QFileInfo(kelvo::UserSettingsFile(m_service)).absolutePath() + '/' + m_service + QStringLiteral(".secrets");
}

TSecretStore::TKeyringResult TSecretStore::KeyringRead(const QString &key, QString &secret) {
  const QString service = m_service;
  const auto state = runJob([service, key] {
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    return job;
  }, m_timeoutMs);
  std::lock_guard guard(state->lock);
  if (!state->finished) return TKeyringResult::Unavailable;
  if (state->error == QKeychain::NoError) {
    secret = state->text;
    return TKeyringResult::Done;
  }
  return state->error == QKeychain::EntryNotFound ? TKeyringResult::NotFound : TKeyringResult::Unavailable;
}

TSecretStore::TKeyringResult TSecretStore::KeyringWrite(const QString &key, const QString &secret) {
  const QString service = m_service;
  const auto state = runJob([service, key, secret] {
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(secret);
    return job;
  }, m_timeoutMs);
  std::lock_guard guard(state->lock);
  return state->finished && state->error == QKeychain::NoError ? TKeyringResult::Done : TKeyringResult::Unavailable;
}

void TSecretStore::KeyringRemove(const QString &key) {
  const QString service = m_service;
  runJob([service, key] {
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    return job;
  }, m_timeoutMs);
}

bool TSecretStore::Write(const QString &key, const QString &secret, QString *error) {
  if (KeyringWrite(key, secret) == TKeyringResult::Done) {
    m_lastPlace = TPlace::Keyring;
    // No copy stays behind in the file.
    if (FileRead(key)) FileWrite(key, std::nullopt, nullptr);
    return true;
  }
  if (FileWrite(key, secret, error)) {
    m_lastPlace = TPlace::File;
    return true;
  }
  m_lastPlace = TPlace::Nowhere;
  return false;
}

std::optional<QString> TSecretStore::Read(const QString &key) {
  QString secret;
  if (KeyringRead(key, secret) == TKeyringResult::Done) {
    m_lastPlace = TPlace::Keyring;
    return secret;
  }
  const std::optional<QString> stored = FileRead(key);
  m_lastPlace = stored ? TPlace::File : TPlace::Nowhere;
  return stored;
}

void TSecretStore::Remove(const QString &key) {
  KeyringRemove(key);
  if (FileRead(key)) FileWrite(key, std::nullopt, nullptr);
}

// The file: one line "key=secret" per secret, the secret in base64 so that it may hold any character.
std::optional<QString> TSecretStore::FileRead(const QString &key) const {
  const QByteArray prefix = key.toUtf8() + '=';
  for (const QByteArray &line : readWhole(FallbackFile()).split('\n'))
    if (line.startsWith(prefix)) return QString::fromUtf8(QByteArray::fromBase64(line.mid(prefix.size())));
  return std::nullopt;
}

bool TSecretStore::FileWrite(const QString &key, const std::optional<QString> &secret, QString *error) const {
  const QString file = FallbackFile();
  const QString folder = QFileInfo(file).absolutePath();
  auto fail = [&](const QString &reason) {
    if (error) *error = tr("The password could not be stored in %1: %2").arg(file, reason);
    return false;
  };
  if (!QDir().mkpath(folder)) return fail(tr("the folder cannot be created"));
  const QByteArray prefix = key.toUtf8() + '=';
  QByteArray text;
  for (const QByteArray &line : readWhole(file).split('\n'))
    if (!line.isEmpty() && !line.startsWith(prefix)) text += line + '\n';
  if (secret) text += prefix + secret->toUtf8().toBase64() + '\n';

  // A new file, readable by its owner only from its creation on, flushed and then given its name.
  QByteArray temporary = QFile::encodeName(AddPathSeparator(folder)) + ".kelvo-XXXXXX.tmp";
  const int fd = ::mkstemps(temporary.data(), 4);
  if (fd < 0) return fail(QString::fromLocal8Bit(std::strerror(errno)));
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  const char *p = text.constData();
  qsizetype left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = errno;
      ::close(fd);
      ::unlink(temporary.constData());
      return fail(QString::fromLocal8Bit(std::strerror(e)));
    }
    p += n;
    left -= n;
  }
  const bool flushed = ::fsync(fd) == 0;
  const int e = errno;
  if (::close(fd) != 0 || !flushed ||
      ::rename(temporary.constData(), QFile::encodeName(file).constData()) != 0) {
    const int reason = flushed ? errno : e;
    ::unlink(temporary.constData());
    return fail(QString::fromLocal8Bit(std::strerror(reason)));
  }
  return true;
}
