#include "TSMTPMessage.h"

#include "FileHelpers.h"
#include "TMailError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSMTPMessage", text); }

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// "name.eml" for n = 0, otherwise "name-n.eml".
QString nameVariant(const QString &name, int n) {
  if (n == 0) return name;
  const int dot = name.lastIndexOf('.');
  const QString stem = dot > 0 ? name.left(dot) : name;
  const QString ext = dot > 0 ? name.mid(dot) : QString();
  return stem + '-' + QString::number(n) + ext;
}

// Renames without replacing. 0 on success, otherwise the error number; ENOTSUP when the file system
// knows no such rename (then a hard link does it).
int renameNoReplace(const QByteArray &from, const QByteArray &to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
  const int e = errno;
  if (e != EINVAL && e != ENOSYS && e != ENOTSUP) return e;
  if (::link(from.constData(), to.constData()) != 0) return errno;
  ::unlink(from.constData());
  return 0;
}

bool writeAll(int fd, const QByteArray &data) {
  const char *p = data.constData();
  qint64 left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// Creates a hidden temporary file in `folder` that no "*.eml" listing matches; returns its path and fd.
// The file is locked while it is open, so that a start-up never takes a file being written for one left
// behind by a writer that was killed.
int createTemporary(const QString &folder, QByteArray &path) {
  path = QFile::encodeName(AddPathSeparator(folder)) + ".kelvo-XXXXXX.tmp";
  const int fd = ::mkstemps(path.data(), 4);
  if (fd >= 0) ::flock(fd, LOCK_EX);
  return fd;
}

bool isTemporaryName(const char *name) {
  const size_t n = std::strlen(name);
  return std::strncmp(name, ".kelvo-", 7) == 0 && n > 11 && std::strcmp(name + n - 4, ".tmp") == 0;
}

bool isHeaderSpace(char c) { return static_cast<unsigned char>(c) <= 0x20; }

QByteArray trimmedValue(const QByteArray &line, int prefixLength) {
  int begin = prefixLength, end = int(line.size());
  while (begin < end && isHeaderSpace(line[begin])) ++begin;
  while (end > begin && isHeaderSpace(line[end - 1])) --end;
  return line.mid(begin, end - begin);
}

bool startsWithNoCase(const QByteArray &line, const char *prefix) {
  const qsizetype n = qsizetype(std::strlen(prefix));
  return line.size() >= n && qstrnicmp(line.constData(), prefix, n) == 0;
}

bool hasLineBreakOrNul(const QString &value) {
  return value.contains(QChar('\r')) || value.contains(QChar('\n')) || value.contains(QChar(0));
}

} // namespace

QString TSMTPMessage::QueueFileBaseName(const QDateTime &utc) {
  const QDate d = utc.date();
  const QTime t = utc.time();
  return QString::number(d.year()) + QString::number(d.month()) + QString::number(d.day()) +
         QString::number(t.hour()) + QString::number(t.minute()) + QString::number(t.second()) +
         QString::number(t.msec()) + QStringLiteral(".eml");
}

QByteArray TSMTPMessage::QueueFileContent() const {
  QByteArray data;
  data.reserve(MessageBody.size() + 256);
  data += "From: " + From.toUtf8() + "\r\n";
  data += "To: " + Recipient.toUtf8() + "\r\n";
  data += "Subject: " + Subject.toUtf8() + "\r\n";
  data += "X-TallyDestPath: " + DestinationPath.toUtf8() + "\r\n";
  data += "Content-Type: text/html\r\n";
  data += "\r\n";
  data += MessageBody.toUtf8();
  return data;
}

void TSMTPMessage::Validate() const {
  const struct {
    const char *name;
    const QString &value;
  } fields[] = {{"From", From}, {"Recipient", Recipient}, {"Subject", Subject}, {"DestinationPath", DestinationPath}};
  for (const auto &f : fields)
    if (hasLineBreakOrNul(f.value))
      throw TMailError(TMailError::Kind::InvalidArgument,
                       tr("The %1 of the message contains a line break or a NUL character.").arg(f.name));
  if (DestinationPath.isEmpty() || !QDir::isAbsolutePath(DestinationPath))
    throw TMailError(TMailError::Kind::InvalidArgument,
                     tr("The DestinationPath of the message must name an absolute folder."));
}

QString TSMTPMessage::Send(const QString &queueFolder, QMutex &fileLock, const QDateTime &utcNow) const {
  Validate();
  const QByteArray data = QueueFileContent();
  const QString folder = AddPathSeparator(queueFolder);
  auto fail = [&](const QString &reason) {
    return TMailError(TMailError::Kind::WriteFailed,
                      tr("The message could not be written to the queue folder %1: %2").arg(folder, reason));
  };
  QMutexLocker lock(&fileLock);
  const QDateTime now = utcNow.isValid() ? utcNow : QDateTime::currentDateTimeUtc();
  QByteArray temporary;
  int fd = createTemporary(folder, temporary);
  // The folder is made when it is missing, not looked for before every message.
  if (fd < 0 && errno == ENOENT) {
    if (!QDir().mkpath(folder)) throw fail(tr("the folder cannot be created"));
    fd = createTemporary(folder, temporary);
  }
  if (fd < 0) throw fail(systemError(errno));
  // The file stays open (and locked) until it has its name.
  auto discard = [&](int error) {
    ::unlink(temporary.constData());
    ::close(fd);
    return fail(systemError(error));
  };
  if (!writeAll(fd, data) || ::fsync(fd) != 0) throw discard(errno);
  QString error;
  const QString path = kelvo::mail::LinkFileNoReplace(QFile::decodeName(temporary), folder, QueueFileBaseName(now), &error);
  if (path.isEmpty()) {
    ::unlink(temporary.constData());
    ::close(fd);
    throw fail(error);
  }
  ::close(fd);
  kelvo::mail::SyncFolder(folder);
  return path;
}

TSMTPMessage::TLoadResult TSMTPMessage::LoadFromFile(const QString &path, QMutex &fileLock, QString *error) {
  QMutexLocker lock(&fileLock);
  return LoadFromFile(path, error);
}

TSMTPMessage::TLoadResult TSMTPMessage::LoadFromFile(const QString &path, QString *error) {
  m_fileName = path;
  m_state = Ready;
  const QByteArray native = QFile::encodeName(path);
  // Without an access time: reading a queue file would otherwise write its inode (and a journal entry)
  // once per delivery. Only the file's owner may ask for that; anyone else reads it plainly.
  int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOATIME);
  if (fd < 0 && errno == EPERM) fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int e = errno;
    if (error) *error = systemError(e);
    return e == ENOENT ? TLoadResult::Vanished : TLoadResult::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = tr("not a regular file");
    ::close(fd);
    return TLoadResult::Unreadable;
  }
  // A queue file is complete once it has its name: its size is known, and it is read in one go.
  QByteArray data(qsizetype(st.st_size), Qt::Uninitialized);
  qsizetype got = 0;
  while (got < data.size()) {
    const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (error) *error = systemError(errno);
      ::close(fd);
      return TLoadResult::Unreadable;
    }
    got += n;
  }
  data.truncate(got);
  ::close(fd);
  ParseQueueFile(data);
  return TLoadResult::Loaded;
}

namespace {
// The end of the first empty line in `data` (where the body begins), or -1 when it has none.
qsizetype bodyStartOf(const QByteArray &data) {
  const char *begin = data.constData();
  const char *end = begin + data.size();
  const char *lineStart = begin;
  for (const char *p = begin; p < end; ++p) {
    if (*p != '\r' && *p != '\n') continue;
    const char *next = p + 1;
    if (*p == '\r' && next < end && *next == '\n') ++next;
    if (p == lineStart) return next - begin;
    lineStart = next;
    p = next - 1;
  }
  return -1;
}
} // namespace

void TSMTPMessage::ParseQueueFile(const QByteArray &data) {
  // The header block is every line before the first empty line, however long its values are. A file that
  // has no empty line at all (written by hand) keeps the old reading: headers from its first 4,096 bytes,
  // the body after them.
  qsizetype bodyStart = bodyStartOf(data);
  const qsizetype headerEnd = bodyStart >= 0 ? bodyStart : std::min<qsizetype>(data.size(), 4096);
  if (bodyStart < 0) bodyStart = headerEnd;
  const QByteArray block = QByteArray::fromRawData(data.constData(), headerEnd);
  qsizetype pos = 0;
  while (pos < block.size()) {
    qsizetype i = pos;
    while (i < block.size() && block[i] != '\r' && block[i] != '\n') ++i;
    const QByteArray line = block.mid(pos, i - pos);
    if (i == block.size())
      pos = i;
    else if (block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n')
      pos = i + 2;
    else
      pos = i + 1;
    if (line.isEmpty()) break;
    if (startsWithNoCase(line, "To:"))
      Recipient = QString::fromUtf8(trimmedValue(line, 3));
    else if (startsWithNoCase(line, "From:"))
      From = QString::fromUtf8(trimmedValue(line, 5));
    else if (startsWithNoCase(line, "Subject:"))
      Subject = QString::fromUtf8(trimmedValue(line, 8));
    else if (startsWithNoCase(line, "X-TallyDestPath:"))
      DestinationPath = QString::fromUtf8(trimmedValue(line, 16));
  }
  MessageBody = QString::fromUtf8(data.constData() + bodyStart, data.size() - bodyStart);
}

QString TSMTPMessage::OutcomeFolder(bool delivered, const QString &fallbackRoot) const {
  const QString root = QDir::isAbsolutePath(DestinationPath) ? DestinationPath : AddPathSeparator(fallbackRoot);
  return root + (delivered ? QStringLiteral("Sent/") : QStringLiteral("BadMail/"));
}

QString TSMTPMessage::MoveToOutcomeFolder(bool delivered, const QString &fallbackRoot, QString *error) const {
  const QString bare = QFileInfo(m_fileName).fileName();
  const QString folder = OutcomeFolder(delivered, fallbackRoot);
  QString reason;
  const QString moved = kelvo::mail::MoveFileNoReplace(m_fileName, folder, bare, &reason);
  if (!moved.isEmpty()) return moved;
  // The file has to leave the queue all the same, or a later scan would deliver it again.
  const QString fallback = AddPathSeparator(fallbackRoot) + (delivered ? QStringLiteral("Sent/") : QStringLiteral("BadMail/"));
  if (fallback != folder) {
    QString second;
    const QString moved = kelvo::mail::MoveFileNoReplace(m_fileName, fallback, bare, &second);
    if (!moved.isEmpty()) return moved;
  }
  if (error) *error = reason;
  return {};
}

QString TSMTPMessage::RecipientDomain() const {
  const int at = Recipient.lastIndexOf('@');
  return at < 0 ? Recipient : Recipient.mid(at + 1);
}

namespace kelvo::mail {

int RemoveAbandonedTemporaries(const QString &folder) {
  const QByteArray native = QFile::encodeName(folder);
  const int dirFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return 0;
  DIR *dir = ::fdopendir(dirFd);
  if (!dir) {
    ::close(dirFd);
    return 0;
  }
  int removed = 0;
  while (dirent *entry = ::readdir(dir)) {
    if (!isTemporaryName(entry->d_name)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    // A writer that still runs holds the lock; a killed one does not.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    ::close(fd);
  }
  ::closedir(dir);
  return removed;
}

void SyncFolder(const QString &folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

QString LinkFileNoReplace(const QString &temporary, const QString &folder, const QString &name, QString *error) {
  const QString dir = AddPathSeparator(folder);
  const QByteArray from = QFile::encodeName(temporary);
  for (int n = 0; n < 100000; ++n) {
    const QString target = dir + nameVariant(name, n);
    const int e = renameNoReplace(from, QFile::encodeName(target));
    if (e == 0) return target;
    if (e != EEXIST) {
      if (error) *error = systemError(e);
      return {};
    }
  }
  if (error) *error = systemError(EEXIST);
  return {};
}

QString MoveFileNoReplace(const QString &source, const QString &folder, const QString &name, QString *error) {
  const QString dir = AddPathSeparator(folder);
  const QByteArray from = QFile::encodeName(source);
  bool folderMade = false;
  for (int n = 0; n < 100000; ++n) {
    const QString target = dir + nameVariant(name, n);
    const int e = renameNoReplace(from, QFile::encodeName(target));
    // A rename is atomic: after a crash the file is in one folder or the other, never lost (at worst it is
    // back in the queue and delivered again).
    if (e == 0) return target;
    if (e == EEXIST) continue;
    if (e == ENOENT && !folderMade && ::faccessat(AT_FDCWD, from.constData(), F_OK, AT_SYMLINK_NOFOLLOW) == 0) {
      // The folder is made when the first file goes there, not looked for before every move.
      folderMade = true;
      if (!QDir().mkpath(dir)) {
        if (error) *error = QCoreApplication::translate("TSMTPMessage", "the folder %1 cannot be created").arg(dir);
        return {};
      }
      --n;
      continue;
    }
    if (e != EXDEV) {
      if (error) *error = systemError(e);
      return {};
    }
    // Another file system: copy into a temporary file there, flush it, name it, then remove the source.
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
      if (error) *error = in.errorString();
      return {};
    }
    const QByteArray data = in.readAll();
    in.close();
    QByteArray temporary;
    QDir().mkpath(dir);
    const int fd = createTemporary(dir, temporary);
    if (fd < 0) {
      if (error) *error = systemError(errno);
      return {};
    }
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
      if (error) *error = systemError(errno);
      ::close(fd);
      ::unlink(temporary.constData());
      return {};
    }
    ::close(fd);
    const QString placed = LinkFileNoReplace(QFile::decodeName(temporary), dir, nameVariant(name, n), error);
    if (placed.isEmpty()) {
      ::unlink(temporary.constData());
      return {};
    }
    SyncFolder(dir);
    ::unlink(from.constData());
    return placed;
  }
  if (error) *error = systemError(EEXIST);
  return {};
}

} // namespace kelvo::mail
