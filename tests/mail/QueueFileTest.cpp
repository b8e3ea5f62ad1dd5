// Queue files: their exact bytes and names, reading them back, filing them, refusing injected values.
#include "RegistryStore.h"
#include "TMailError.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSecretStore.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// gtest uses these to print QString and QStringList values when an expectation fails.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(", ").toStdString(); }

namespace {

using kelvo::test::MakeTempFolder;

// A file that cannot be opened reads as empty, so a missing file simply fails the comparison.
QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in this void helper returns only from the helper; the calling test goes on after a
// failed open.
void writeFile(const QString &path, const QByteArray &data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// The body mixes CRLF, empty lines, leading spaces and a lone LF, so any change to the body on its
// way through the queue shows in a comparison.
TSMTPMessage sample(const QString &destination) {
  TSMTPMessage m;
  m.From = QStringLiteral("shop@example.test");
  m.Recipient = QStringLiteral("buyer@mail.test");
  m.Subject = QStringLiteral("Your order 1001");
  m.DestinationPath = destination;
  m.MessageBody = QStringLiteral("<html><body>\r\n\r\n  Thank you!\n</body></html>");
  return m;
}

// Only visible *.eml files are listed, sorted by name, so hidden temporaries never appear.
QStringList emlFiles(const QString &folder) {
  QStringList files = QDir(folder).entryList({QStringLiteral("*.eml")}, QDir::Files);
  files.sort();
  return files;
}

// The name joins year, month, day, hour, minute, second and millisecond of the UTC time without
// leading zeros: 2001-06-19 03:05:07.042 gives 2001, 6, 19, 3, 5, 7, 42, that is 200161935742.eml.
TEST(QueueFile, NameFromUtcTimeWithoutLeadingZeros) {
  const struct {
    QDateTime utc;
    const char *name;
  } cases[] = {
      {QDateTime(QDate(2001, 6, 19), QTime(3, 5, 7, 42), Qt::UTC), "200161935742.eml"},
      {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999), Qt::UTC), "20241231235959999.eml"},
      {QDateTime(QDate(2030, 1, 1), QTime(0, 0, 0, 0), Qt::UTC), "2030110000.eml"},
  };
  for (const auto &c : cases) EXPECT_EQ(TSMTPMessage::QueueFileBaseName(c.utc), QString(c.name));
}

// Five header lines end in CRLF, an empty line follows, and the body is written byte for byte with
// nothing appended after it.
TEST(QueueFile, ExactBytes) {
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  const TSMTPMessage m = sample(QStringLiteral("/home/shop/cmDB/"));
  // The third argument fixes the time that names the file.
  const QString path = m.Send(queue, lock, QDateTime(QDate(2001, 6, 19), QTime(3, 5, 7, 42), Qt::UTC));
  EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("200161935742.eml"));
  EXPECT_EQ(readAll(path), QByteArray("From: shop@example.test\r\n"
                                      "To: buyer@mail.test\r\n"
                                      "Subject: Your order 1001\r\n"
                                      "X-TallyDestPath: /home/shop/cmDB/\r\n"
                                      "Content-Type: text/html\r\n"
                                      "\r\n"
                                      "<html><body>\r\n\r\n  Thank you!\n</body></html>"));
  // Only the queue file is left: no temporary file stays behind.
  EXPECT_EQ(QDir(queue).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Empty fields still give their header lines, each with an empty value; only the destination must
// be set, as an empty one is refused.
TEST(QueueFile, EmptyMessageStillHasSixLines) {
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  TSMTPMessage m;
  m.DestinationPath = QStringLiteral("/tmp/account/");
  const QString path = m.Send(queue, lock);
  EXPECT_EQ(readAll(path), QByteArray("From: \r\nTo: \r\nSubject: \r\nX-TallyDestPath: /tmp/account/\r\n"
                                      "Content-Type: text/html\r\n\r\n"));
}

TEST(QueueFile, NameClashesKeepEveryMessage) {
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  // Same millisecond twice, and two times whose digits run together into one name.
  const QDateTime same(QDate(2001, 6, 19), QTime(3, 5, 7, 42), Qt::UTC);
  // 2001-01-11 gives 2001, 1, 11 and 2001-11-01 gives 2001, 11, 1, and both run together into
  // 20011110000.
  const QDateTime a(QDate(2001, 1, 11), QTime(0, 0, 0, 0), Qt::UTC);
  const QDateTime b(QDate(2001, 11, 1), QTime(0, 0, 0, 0), Qt::UTC);
  // Guards the premise: if the two names differed, the clash below would not be tested.
  ASSERT_EQ(TSMTPMessage::QueueFileBaseName(a), TSMTPMessage::QueueFileBaseName(b));
  QStringList subjects;
  int n = 0;
  for (const QDateTime &t : {same, same, same, a, b}) {
    TSMTPMessage m = sample(QStringLiteral("/tmp/account/"));
    m.Subject = QStringLiteral("message %1").arg(++n);
    subjects << m.Subject;
    m.Send(queue, lock, t);
  }
  // The second and third messages of the same millisecond get -1 and -2, and b gets -1 after a;
  // "-1.eml" sorts before ".eml" because '-' comes before '.'.
  EXPECT_EQ(emlFiles(queue), QStringList({"20011110000-1.eml", "20011110000.eml", "200161935742-1.eml",
                                          "200161935742-2.eml", "200161935742.eml"}));
  QStringList read;
  // Reading every file back and comparing the subjects shows that no clash overwrote an earlier
  // message.
  for (const QString &f : emlFiles(queue)) {
    TSMTPMessage back;
    ASSERT_EQ(back.LoadFromFile(queue + "/" + f, lock), TSMTPMessage::TLoadResult::Loaded);
    read << back.Subject;
  }
  read.sort();
  subjects.sort();
  EXPECT_EQ(read, subjects);
}

// CR, LF or NUL in any header field, or a destination that is empty or relative, makes Send throw
// InvalidArgument with a message and write nothing.
TEST(QueueFile, InjectionAndRelativeDestinationAreRefused) {
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  const struct {
    // A pointer to member lets one loop set whichever field a case names.
    QString TSMTPMessage::*field;
    QString value;
  } cases[] = {
      {&TSMTPMessage::From, QStringLiteral("a@b.test\r\nBcc: victim@x.test")},
      {&TSMTPMessage::Recipient, QStringLiteral("a@b.test\nX-Other: 1")},
      {&TSMTPMessage::Subject, QStringLiteral("Hello\rBcc: x@y.test")},
      {&TSMTPMessage::Subject, QString::fromUtf16(u"nul\u0000inside", 11)},
      {&TSMTPMessage::DestinationPath, QStringLiteral("/tmp/a/\r\nTo: evil@x.test")},
      {&TSMTPMessage::DestinationPath, QStringLiteral("relative/folder/")},
      {&TSMTPMessage::DestinationPath, QString()},
  };
  for (const auto &c : cases) {
    TSMTPMessage m = sample(QStringLiteral("/tmp/account/"));
    m.*(c.field) = c.value;
    try {
      m.Send(queue, lock);
      // Reached only when Send returned instead of throwing.
      ADD_FAILURE() << "accepted " << c.value.toStdString();
    } catch (const TMailError &e) {
      EXPECT_EQ(e.kind(), TMailError::Kind::InvalidArgument);
      EXPECT_FALSE(e.text().isEmpty());
    }
  }
  // None of the refused messages left a queue file behind.
  EXPECT_TRUE(emlFiles(queue).isEmpty());
  // The body may hold anything: it is not a header.
  TSMTPMessage body = sample(QStringLiteral("/tmp/account/"));
  // Line breaks, a lone dot line and header-like text are all accepted in the body.
  body.MessageBody = QStringLiteral("line\r\n.\r\nFrom: not a header\r\n");
  EXPECT_NO_THROW(body.Send(queue, lock));
}

TEST(QueueFile, SendReportsAFolderItCannotWrite) {
  const QString root = MakeTempFolder("blocked");
  // A plain file named Queue stands where the queue folder belongs, so the write must fail with
  // WriteFailed and not with InvalidArgument.
  writeFile(root + "/Queue", "a file where the folder should be");
  QMutex lock;
  try {
    sample(QStringLiteral("/tmp/account/")).Send(root + "/Queue/", lock);
    ADD_FAILURE() << "a queue folder that is a file was accepted";
  } catch (const TMailError &e) {
    EXPECT_EQ(e.kind(), TMailError::Kind::WriteFailed);
  }
}

// The raw bytes of a queue file and the field values expected after reading it; an empty text
// stands for a header that is absent.
struct TParseCase {
  const char *name;
  QByteArray file;
  const char *from, *to, *subject, *dest;
  QByteArray body;
};

TEST(QueueFile, LoadFromFileReadsHeadersAndBody) {
  // big makes the body longer than 4,096 bytes, so a body spanning several blocks must come back
  // whole.
  const QByteArray big = QByteArray(5000, 'x') + "\r\nend";
  // Here no empty line falls within the first 4,096 bytes; the expected result still reads To and
  // takes everything from byte 4,096 on as the body.
  const QByteArray noBlank = "To: a@b.test\r\n" + QByteArray(5000, 'h');
  // Header names match in any case, values lose surrounding spaces and tabs, a lone LF or CR ends
  // a header line while the body keeps its own line ends, a repeated header keeps its last value,
  // and an empty file loads with every field empty.
  const TParseCase cases[] = {
      {"written by Send", "From: f@x.test\r\nTo: t@y.test\r\nSubject: S\r\nX-TallyDestPath: /d/\r\nContent-Type: text/html\r\n\r\nbody",
       "f@x.test", "t@y.test", "S", "/d/", "body"},
      {"lower-case headers", "to: t@y.test\r\nsubject: low\r\nfrom: f@x.test\r\nx-tallydestpath: /d/\r\n\r\n<p>x</p>",
       "f@x.test", "t@y.test", "low", "/d/", "<p>x</p>"},
      {"values trimmed", "Subject:   padded \t\r\nTo:\tt@y.test  \r\n\r\nB", "", "t@y.test", "padded", "", "B"},
      {"lone LF and CR line ends", "From: f@x.test\nTo: t@y.test\rSubject: mixed\n\n line 1\r\n\r\n  line 3",
       "f@x.test", "t@y.test", "mixed", "", " line 1\r\n\r\n  line 3"},
      {"repeated header replaces", "Subject: one\r\nSubject: two\r\n\r\n", "", "", "two", "", ""},
      {"big body exact", "To: t@y.test\r\n\r\n" + big, "", "t@y.test", "", "", big},
      {"no empty line in the first 4096 bytes", noBlank, "", "a@b.test", "", "", noBlank.mid(4096)},
      {"empty file", "", "", "", "", "", ""},
  };
  const QString folder = MakeTempFolder("parse");
  QMutex lock;
  for (const auto &c : cases) {
    const QString path = folder + "/case.eml";
    // Every case reuses one path; opening for writing truncates, so no bytes of the previous case
    // remain.
    writeFile(path, c.file);
    TSMTPMessage m;
    ASSERT_EQ(m.LoadFromFile(path, lock), TSMTPMessage::TLoadResult::Loaded) << c.name;
    EXPECT_EQ(m.From, QString(c.from)) << c.name;
    EXPECT_EQ(m.Recipient, QString(c.to)) << c.name;
    EXPECT_EQ(m.Subject, QString(c.subject)) << c.name;
    EXPECT_EQ(m.DestinationPath, QString(c.dest)) << c.name;
    EXPECT_EQ(m.MessageBody.toUtf8(), c.body) << c.name;
    // After a load the message is Ready and remembers the path it came from.
    EXPECT_EQ(m.State(), TSMTPMessage::Ready) << c.name;
    EXPECT_EQ(m.FileName(), path) << c.name;
  }
}

TEST(QueueFile, HeaderValuesLongerThanTheFirstBlockReadBackWhole) {
  // The header lines after a value longer than 4,096 bytes still count: the message keeps its recipient and
  // is filed below its own destination.
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  const struct {
    const char *name;
    QString TSMTPMessage::*field;
    QString value;
  } cases[] = {
      {"long subject", &TSMTPMessage::Subject, QString(5000, QChar('S'))},
      {"long subject in Chinese", &TSMTPMessage::Subject, QString(3000, QChar(0x8A02))}, // 9,000 bytes
      {"long sender", &TSMTPMessage::From, QString(4100, QChar('f')) + "@shop.test"},
      {"long destination", &TSMTPMessage::DestinationPath, "/tmp/" + QString(4200, QChar('d')) + "/"},
  };
  for (const auto &c : cases) {
    TSMTPMessage m = sample(QStringLiteral("/tmp/account/"));
    m.*(c.field) = c.value;
    TSMTPMessage back;
    // Send returns the path of the queue file, which is read straight back.
    ASSERT_EQ(back.LoadFromFile(m.Send(queue, lock), lock), TSMTPMessage::TLoadResult::Loaded) << c.name;
    // All five fields are compared, since a header line lost after the long value would show in
    // another field.
    EXPECT_EQ(back.From, m.From) << c.name;
    EXPECT_EQ(back.Recipient, m.Recipient) << c.name;
    EXPECT_EQ(back.Subject, m.Subject) << c.name;
    EXPECT_EQ(back.DestinationPath, m.DestinationPath) << c.name;
    EXPECT_EQ(back.MessageBody, m.MessageBody) << c.name;
  }
}

// Temporaries named .kelvo-*.tmp are removed unless a writer still holds their lock; the queue
// file and notes.tmp, whose name does not follow that pattern, stay.
TEST(QueueFile, TemporaryFilesOfKilledWritersAreRemoved) {
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  const QString queued = sample(QStringLiteral("/tmp/account/")).Send(queue, lock);
  // One writer was killed after writing all of its file, one while writing; a third still writes (it
  // holds the file's lock).
  writeFile(queue + "/.kelvo-AbC123.tmp", readAll(queued));
  writeFile(queue + "/.kelvo-dEf456.tmp", "From: a@b.test\r\nTo: c@");
  writeFile(queue + "/.kelvo-GhI789.tmp", "From: a@b.test\r\n");
  // A read-only descriptor is enough for flock; an exclusive lock on it stands for a writer that
  // is still running.
  const int writer = ::open(QFile::encodeName(queue + "/.kelvo-GhI789.tmp").constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(::flock(writer, LOCK_EX), 0);
  writeFile(queue + "/notes.tmp", "not ours");

  // Returns how many files it removed: here the complete and the partial temporary.
  EXPECT_EQ(kelvo::mail::RemoveAbandonedTemporaries(queue), 2);
  QStringList left = QDir(queue).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left, QStringList({".kelvo-GhI789.tmp", QFileInfo(queued).fileName(), "notes.tmp"}));
  ::close(writer);
  // With the descriptor closed the lock is gone, so the last temporary is removed as well.
  EXPECT_EQ(kelvo::mail::RemoveAbandonedTemporaries(queue), 1); // its writer is gone now
}

// Non-ASCII text runs through the destination, subject and body; the subject loses its outer
// spaces on reading while the destination and body come back exactly.
TEST(QueueFile, RoundTripKeepsTextExactly) {
  const QString queue = MakeTempFolder("queue");
  QMutex lock;
  TSMTPMessage m = sample(QStringLiteral("/tmp/帳戶/cmDB/"));
  m.Subject = QStringLiteral("  您的訂單 ");
  // The body begins with CRLF right after the empty line that ends the headers, so only the first
  // empty line may count as the separator; 6,000 characters also carry it past 4,096 bytes.
  m.MessageBody = QStringLiteral("\r\n  <p>中文</p>\r\n\r\n") + QString(6000, QChar('y'));
  const QString path = m.Send(queue, lock);
  TSMTPMessage back;
  ASSERT_EQ(back.LoadFromFile(path, lock), TSMTPMessage::TLoadResult::Loaded);
  EXPECT_EQ(back.Subject, QStringLiteral("您的訂單"));
  EXPECT_EQ(back.DestinationPath, m.DestinationPath);
  EXPECT_EQ(back.MessageBody, m.MessageBody);
}

TEST(QueueFile, LoadResultsForMissingAndUnreadableFiles) {
  const QString folder = MakeTempFolder("load");
  QMutex lock;
  TSMTPMessage m;
  // A file that does not exist is Vanished, while files that exist but cannot be read are
  // Unreadable.
  EXPECT_EQ(m.LoadFromFile(folder + "/gone.eml", lock), TSMTPMessage::TLoadResult::Vanished);
  const QString loop = folder + "/loop.eml";
  // The link points at itself, so opening it fails with a loop error rather than not found.
  ASSERT_TRUE(QFile::link(loop, loop));
  EXPECT_EQ(m.LoadFromFile(loop, lock), TSMTPMessage::TLoadResult::Unreadable);
  QDir().mkpath(folder + "/dir.eml");
  EXPECT_EQ(m.LoadFromFile(folder + "/dir.eml", lock), TSMTPMessage::TLoadResult::Unreadable);
}

TEST(QueueFile, ReadingAQueueFileLeavesItsAccessTimeAlone) {
  // The engine reads every queue file once per delivery: an access time written back each time would cost
  // an inode write for every message. An access time before the modification time is one that a
  // relatime mount would bring up to date on the next read.
  const QString folder = MakeTempFolder("atime");
  QMutex lock;
  // Send creates the missing Queue folder below folder.
  const QString path = sample(folder + "/").Send(folder + "/Queue/", lock);
  const QByteArray native = QFile::encodeName(path);
  struct stat before {};
  ASSERT_EQ(::stat(native.constData(), &before), 0);
  // UTIME_OMIT leaves the modification time as it is, while the access time is set an hour before
  // it.
  const timespec times[2] = {{before.st_mtim.tv_sec - 3600, 0}, {0, UTIME_OMIT}};
  ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), times, 0), 0);
  TSMTPMessage m;
  ASSERT_EQ(m.LoadFromFile(path, lock), TSMTPMessage::TLoadResult::Loaded);
  EXPECT_EQ(m.Subject, QStringLiteral("Your order 1001"));
  struct stat after {};
  ASSERT_EQ(::stat(native.constData(), &after), 0);
  // The access time after the load is still the one set above, so the read did not update it.
  EXPECT_EQ(after.st_atim.tv_sec, before.st_mtim.tv_sec - 3600);
}

// The domain is the text after the last '@'; without one the whole recipient is returned, and
// empty stays empty.
TEST(QueueFile, RecipientDomain) {
  const struct {
    const char *recipient, *domain;
  } cases[] = {{"buyer@mail.test", "mail.test"}, {"a@b@c.test", "c.test"}, {"no-at-sign.test", "no-at-sign.test"}, {"", ""}};
  for (const auto &c : cases) {
    TSMTPMessage m;
    m.Recipient = c.recipient;
    EXPECT_EQ(m.RecipientDomain(), QString(c.domain)) << c.recipient;
  }
}

// Both messages carry the same time, so in Sent the second must be renamed to -1 and must not
// replace the first.
TEST(QueueFile, MoveToOutcomeFolderNeverReplaces) {
  const QString root = MakeTempFolder("root");
  const QString queue = root + "/Queue/";
  const QString account = MakeTempFolder("account") + "/";
  QMutex lock;
  const QDateTime t(QDate(2001, 6, 19), QTime(3, 5, 7, 42), Qt::UTC);
  QStringList moved;
  for (int i = 0; i < 2; ++i) {
    TSMTPMessage m = sample(account);
    m.Subject = QStringLiteral("copy %1").arg(i);
    const QString path = m.Send(queue, lock, t);
    // The first file left the queue already, so both carry the same name in the queue.
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("200161935742.eml"));
    TSMTPMessage loaded;
    ASSERT_EQ(loaded.LoadFromFile(path, lock), TSMTPMessage::TLoadResult::Loaded);
    // true files a delivered message in Sent below its destination and returns the new path; the
    // queue file is gone afterwards.
    moved << loaded.MoveToOutcomeFolder(true, root);
    EXPECT_FALSE(QFileInfo::exists(path));
  }
  EXPECT_EQ(moved, QStringList({account + "Sent/200161935742.eml", account + "Sent/200161935742-1.eml"}));
  EXPECT_TRUE(readAll(moved[0]).contains("copy 0"));
  EXPECT_TRUE(readAll(moved[1]).contains("copy 1"));

  TSMTPMessage failed = sample(account);
  TSMTPMessage loaded;
  ASSERT_EQ(loaded.LoadFromFile(failed.Send(queue, lock), lock), TSMTPMessage::TLoadResult::Loaded);
  // false files it in BadMail; only the folder is checked, not the name.
  const QString bad = loaded.MoveToOutcomeFolder(false, root);
  EXPECT_TRUE(bad.startsWith(account + "BadMail/")) << bad.toStdString();
  EXPECT_TRUE(emlFiles(queue).isEmpty());
}

TEST(QueueFile, OutcomeFolderNames) {
  // One message is reused, since only its destination changes between cases.
  TSMTPMessage m;
  const struct {
    const char *destination;
    bool delivered;
    const char *folder;
  } cases[] = {
      {"/acc/cmDB/", true, "/acc/cmDB/Sent/"},
      {"/acc/cmDB/", false, "/acc/cmDB/BadMail/"},
      {"/acc/account", true, "/acc/accountSent/"}, // joined as it stands
      {"", false, "/root/BadMail/"},              // hand-written files without an absolute folder
      {"relative/", true, "/root/Sent/"},
  };
  for (const auto &c : cases) {
    m.DestinationPath = c.destination;
    EXPECT_EQ(m.OutcomeFolder(c.delivered, QStringLiteral("/root/")), QString(c.folder)) << c.destination;
  }
}

TEST(MailSettings, ReadAfreshWithDefaults) {
  // The file is removed first, so every value read next comes from its default.
  const QString file = kelvo::UserSettingsFile(QStringLiteral("TallyMailer"));
  QFile::remove(file);
  EXPECT_EQ(TMailSettings::UseOption(), 0);
  EXPECT_EQ(TMailSettings::SmartHost(), QString());
  EXPECT_EQ(TMailSettings::DirectPort(), 25);
  EXPECT_TRUE(TMailSettings::MailRoot().endsWith("/Kelvo/TallyMailer/MailRoot/"));
  // The second argument reads back as NameServer below.
  ASSERT_TRUE(TMailSettings::WriteDeliveryMethod(1, QStringLiteral("127.0.0.1:5353"), QStringLiteral("smtp.isp.test:2525")));
  ASSERT_TRUE(TMailSettings::WriteMailPath(QStringLiteral("/srv/mail")));
  EXPECT_EQ(TMailSettings::UseOption(), 1);
  EXPECT_EQ(TMailSettings::NameServer(), QStringLiteral("127.0.0.1:5353"));
  // The mail path is read back with a trailing slash.
  EXPECT_EQ(TMailSettings::MailRoot(), QStringLiteral("/srv/mail/"));
  // The four values live at the top level of the shared file.
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  // Either the file opens with [General] or it has no sections at all, so the values sit at the
  // top level.
  EXPECT_TRUE(text.startsWith("[General]") || !text.contains('[')) << text.toStdString();
  EXPECT_TRUE(text.contains("UseOption=1"));
  // A value that is not a number reads as direct delivery.
  QFile::remove(file);
  WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, "UseOption", TRegistryValueType::Text, "yes");
  // The stored text "yes" is not a number and reads as 0.
  EXPECT_EQ(TMailSettings::UseOption(), 0);
  // Removed so the next test starts from defaults.
  QFile::remove(file);
}

TEST(MailSettings, AReadScopeKeepsOneVersionAndTheNextScopeSeesAChange) {
  const QString file = kelvo::UserSettingsFile(QStringLiteral("TallyMailer"));
  QFile::remove(file);
  ASSERT_TRUE(TMailSettings::WriteDeliveryMethod(1, QString(), QStringLiteral("first.test:25")));
  {
    // The first read inside the scope fixes the version that every later read of this scope
    // returns.
    const TMailSettings::TReadScope scope;
    EXPECT_EQ(TMailSettings::SmartHost(), QStringLiteral("first.test:25"));
    ASSERT_TRUE(TMailSettings::WriteDeliveryMethod(1, QString(), QStringLiteral("second.test:25")));
    // The scope reads the version it began with; a thread without a scope reads the file as it is now.
    EXPECT_EQ(TMailSettings::SmartHost(), QStringLiteral("first.test:25"));
    QString elsewhere;
    // A scope belongs to its thread: this thread has none and reads the value just written.
    std::thread([&] { elsewhere = TMailSettings::SmartHost(); }).join();
    EXPECT_EQ(elsewhere, QStringLiteral("second.test:25"));
  }
  {
    const TMailSettings::TReadScope scope;
    EXPECT_EQ(TMailSettings::SmartHost(), QStringLiteral("second.test:25"));
    EXPECT_EQ(TMailSettings::UseOption(), 1);
  }
  // Five threads read in scopes, as the delivery workers do, while the settings change under them: the reads
  // of one scope agree with each other, and each scope begun after the last change reads that change.
  constexpr int Changes = 20;
  // This write is change 1; the loop below writes changes 2 to 20.
  ASSERT_TRUE(TMailSettings::WriteDeliveryMethod(1, QString(), QStringLiteral("h.test:25")));
  std::atomic<bool> writing{true};
  std::atomic<int> disagreed{0}, scopes{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 5; ++t)
    readers.emplace_back([&] {
      // Readers stop after 100,000 rounds or as soon as writing ends, whichever comes first.
      for (int round = 0; round < 100000 && writing; ++round) {
        const TMailSettings::TReadScope scope;
        const QString first = TMailSettings::SmartHost();
        const int useOption = TMailSettings::UseOption();
        const QString user = TMailSettings::SmartHostUser();
        // A scope counts as disagreeing when any second read differs from its first, or when the
        // host is not one this test wrote.
        if (TMailSettings::SmartHost() != first || TMailSettings::UseOption() != useOption ||
            TMailSettings::SmartHostUser() != user || !first.endsWith(QStringLiteral(".test:25")))
          ++disagreed;
        ++scopes;
      }
    });
  for (int i = 2; i <= Changes; ++i) {
    EXPECT_TRUE(TMailSettings::WriteDeliveryMethod(1, QString(), QString(i, 'h') + QStringLiteral(".test:25")));
    // The 5 ms pause lets the readers open scopes between changes.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  writing = false;
  for (auto &r : readers) r.join();
  EXPECT_EQ(disagreed, 0);
  // Ensures the readers ran at all, so zero disagreements carry weight.
  EXPECT_GT(scopes, 0);
  std::vector<QString> last(5);
  std::vector<std::thread> late;
  for (int t = 0; t < 5; ++t)
    late.emplace_back([&, t] {
      const TMailSettings::TReadScope scope;
      last[size_t(t)] = TMailSettings::SmartHost();
    });
  for (auto &r : late) r.join();
  // Every scope begun after the last write reads the 20th host.
  for (const QString &host : last) EXPECT_EQ(host, QString(Changes, 'h') + QStringLiteral(".test:25"));
  QFile::remove(file);
}

TEST(MailSettings, SmartHostPortFollowsTheLogin) {
  const struct {
    const char *smartHost;
    bool login;
    const char *host;
    int port;
  } cases[] = {{"smtp.isp.test", false, "smtp.isp.test", 25},     {"smtp.isp.test", true, "smtp.isp.test", 587},
               {"smtp.isp.test:2525", true, "smtp.isp.test", 2525}, {"smtp.isp.test:25", true, "smtp.isp.test", 25},
               {"[::1]", true, "::1", 587},                         {"[::1]:465", false, "::1", 465}};
  for (const auto &c : cases) {
    const THostAndPort hp = SmartHostAddress(c.smartHost, c.login);
    EXPECT_EQ(hp.host, QString(c.host)) << c.smartHost;
    EXPECT_EQ(hp.port, c.port) << c.smartHost << " login " << c.login;
  }
}

TEST(MailSettings, WithoutAKeyringThePasswordIsKeptInAFileOnlyItsOwnerReads) {
  // This test runs without a session bus, so no keyring answers.
  TSecretStore secrets;
  // Removed so the first Read starts from no stored secret.
  QFile::remove(secrets.FallbackFile());
  EXPECT_FALSE(secrets.Read("SmartHost").has_value());
  // '=', a newline and a non-ASCII letter must all survive the file.
  const QString password = QStringLiteral("pa=ss\nwörd 1");
  ASSERT_TRUE(secrets.Write("SmartHost", password));
  EXPECT_EQ(secrets.LastPlace(), TSecretStore::TPlace::File);
  ASSERT_TRUE(secrets.Write("Other", "kept"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(secrets.FallbackFile()).constData(), &st), 0);
  // Only the owner may read or write the file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A new store reads the password, so it lives in the file and not only in the object that wrote
  // it.
  EXPECT_EQ(TSecretStore().Read("SmartHost"), std::optional<QString>(password));
  secrets.Remove("SmartHost");
  EXPECT_FALSE(secrets.Read("SmartHost").has_value());
  // Removing one name leaves the others in the file.
  EXPECT_EQ(secrets.Read("Other"), std::optional<QString>("kept"));

  // Through the settings: the user name in the settings file, the password never there; no user name, no
  // password.
  ASSERT_TRUE(TMailSettings::WriteSmartHostLogin("shop", QStringLiteral("S3cret")));
  EXPECT_EQ(TMailSettings::SmartHostUser(), QStringLiteral("shop"));
  EXPECT_EQ(TMailSettings::SmartHostPassword(), QStringLiteral("S3cret"));
  // The password never appears in the settings file.
  EXPECT_FALSE(readAll(kelvo::UserSettingsFile(QStringLiteral("TallyMailer"))).contains("S3cret"));
  ASSERT_TRUE(TMailSettings::WriteSmartHostLogin("shop", std::nullopt)); // keeps the stored password
  EXPECT_EQ(TMailSettings::SmartHostPassword(), QStringLiteral("S3cret"));
  // With the user name emptied, the password reads empty and counts as absent.
  ASSERT_TRUE(TMailSettings::WriteSmartHostLogin("", std::nullopt));
  EXPECT_EQ(TMailSettings::SmartHostPassword(), QString());
  EXPECT_FALSE(TMailSettings::HasSmartHostPassword());
}

TEST(MailSettings, HostAndPort) {
  const struct {
    const char *text;
    const char *host;
    int port;
  } cases[] = {{"smtp.isp.test", "smtp.isp.test", 25},  {"smtp.isp.test:2525", "smtp.isp.test", 2525},
               {"127.0.0.1:53", "127.0.0.1", 53},        {"[::1]:5353", "::1", 5353},
               {"::1", "::1", 25},                       {"host:notaport", "host", 25}};
  for (const auto &c : cases) {
    // The default port is used when none is given or the port part is not a number; "::1" without
    // brackets is taken whole as the host, and brackets around an IPv6 address are dropped.
    const THostAndPort hp = SplitHostAndPort(c.text, 25);
    EXPECT_EQ(hp.host, QString(c.host)) << c.text;
    EXPECT_EQ(hp.port, c.port) << c.text;
  }
}

} // namespace
