// The site upload against a real FTPS server on loopback (python3-pyftpdlib with python3-openssl).
#include "FtpServerProcess.h"
#include "TBrantleFTP.h"
#include "TFtpClient.h"
#include "TISP.h"
#include "TTallyshop_2.h"
#include "TallyHostProcess.h"
#include "TestEnvironment.h"

#include "RegistryStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include "../sitegen/QtPrinters.h"
#include <gtest/gtest.h>

using kelvo::test::FtpServerProcess;
using kelvo::test::MakeTempFolder;

namespace {

const QString kUser = "merchant";
// Contains &, = and a space, and the first upload test checks that it never reaches the run's log.
const QString kPassword = "p&ss=w rd";

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are made first, and the file is closed when f goes out of scope.
void WriteFile(const QString &path, const QByteArray &data) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(data);
}

// Every file below `folder`, relative, with "/" between folders.
QStringList FilesBelow(const QString &folder) {
  QStringList files;
  // Hidden files count too, and the list is sorted, so listings of the server and site folders can
  // be compared directly.
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// Keeps what the run reports, and can cancel it after a number of finished files.
class Recorder : public TFtpObserver {
public:
  // Must point at the run before either cancel trigger is set; while both triggers stay at -1 it
  // is never used.
  TBrantleFTP *ftp = nullptr;
  int cancelAfterCompleted = -1;
  QStringList log;
  QList<QPair<int, TFtpRowStatus>> changes;
  qint64 lastTotal = 0;
  int completed = 0;
  void Log(const QString &line) override { log << line; }
  void RowChanged(int row, TFtpRowStatus status) override {
    changes << qMakePair(row, status);
    // completed counts Completed rows from 1, so the default of -1 never matches; with 2, the
    // cancel comes as the second file finishes.
    if (status == TFtpRowStatus::Completed && ++completed == cancelAfterCompleted) ftp->Cancel();
  }
  qint64 cancelInFileLargerThan = -1; // cancels while such a file is on its way
  void Progress(qint64 fileSent, qint64 fileSize, qint64 totalSent, qint64) override {
    lastTotal = totalSent;
    // Cancels only after some bytes of a file larger than the limit have gone, so the cancel lands
    // inside a transfer.
    if (cancelInFileLargerThan >= 0 && fileSize > cancelInFileLargerThan && fileSent > 0) ftp->Cancel();
  }
};

class FtpUploadTest : public ::testing::Test {
protected:
  // One certificate serves the whole suite.
  static void SetUpTestSuite() {
    s_certFolder = MakeTempFolder("ftp-cert");
    ASSERT_FALSE(kelvo::test::TallyHostProcess::MakeCertificate(s_certFolder).isEmpty());
  }

  void SetUp() override {
    // The trust setting lives in the registry store and outlasts a test, so each test sets it
    // again after the refusal cases switch it off.
    Trust(true);
    m_serverRoot = MakeTempFolder("ftp-root");
    QDir().mkpath(m_serverRoot + "/www");
    m_site = MakeTempFolder("ftp-site") + "/";
  }

  static void Trust(bool on) {
    // An empty value leaves no certificate trusted, which one refusal case relies on.
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TrustedCertificates",
                       TRegistryValueType::Text, on ? s_certFolder + "/tallyhost.crt" : QString());
  }

  std::unique_ptr<FtpServerProcess> Server(FtpServerProcess::Options options = {}) {
    auto server = std::make_unique<FtpServerProcess>(m_serverRoot, kUser, kPassword, s_certFolder, options);
    // If the server did not start, its output is printed and the test goes on with the server
    // object.
    EXPECT_TRUE(server->Running()) << server->Log().toStdString();
    return server;
  }

  TFtpAccount Account(int port) const {
    TFtpAccount a;
    a.HostName = "127.0.0.1";
    a.Port = port;
    a.Login = kUser;
    a.Password = kPassword;
    a.InitialRemoteDir = "www";
    a.ConnectionRetries = 1;
    a.ConnectionTimeout = 20;
    return a;
  }

  TFtpSummary Run(TBrantleFTP &ftp, int port, Recorder *recorder = nullptr) {
    ftp.SetLocalPath(m_site);
    // An account the test set earlier, recognised by a non-empty HostName, is kept; otherwise the
    // default account for this port is used.
    if (!ftp.Account().HostName.size()) ftp.SetAccount(Account(port));
    return ftp.Execute(recorder);
  }

  static QString s_certFolder;
  QString m_serverRoot, m_site;
};
QString FtpUploadTest::s_certFolder;

TEST_F(FtpUploadTest, FirstUploadCreatesFoldersAndMirrorsTheFiles) {
  auto server = Server();
  WriteFile(m_site + "index.htm", "<title>Home</title>");
  WriteFile(m_site + "images/logo.gif", QByteArray(70000, 'g'));
  WriteFile(m_site + "images/big/photo name.jpg", "jpeg bytes");
  TBrantleFTP ftp;
  // Names use backslashes between folders. The file in images\big needs both images and images/big
  // created, which gives the two Created folder rows.
  ftp.SetUploadList({"index.htm", "images\\logo.gif", "images\\big\\photo name.jpg"});
  Recorder rec;
  const TFtpSummary summary = Run(ftp, server->Port(), &rec);

  EXPECT_TRUE(summary.Complete()) << summary.Text().toStdString() << rec.log.join('\n').toStdString();
  EXPECT_EQ(summary.sent, 3);
  EXPECT_EQ(ftp.Uploaded_OK(), QStringList({"index.htm", "images\\logo.gif", "images\\big\\photo name.jpg"}));
  EXPECT_EQ(FilesBelow(m_serverRoot + "/www"), FilesBelow(m_site));
  for (const QString &f : FilesBelow(m_site)) EXPECT_EQ(ReadAll(m_serverRoot + "/www/" + f), ReadAll(m_site + f));
  // Both folders were created; every file went Pending -> Processing -> Completed.
  const QList<TFtpRow> &rows = ftp.Rows();
  int created = 0;
  for (const TFtpRow &r : rows) {
    if (r.folder) created += r.status == TFtpRowStatus::Created;
    else EXPECT_EQ(r.status, TFtpRowStatus::Completed) << r.name.toStdString();
  }
  EXPECT_EQ(created, 2);
  // The last progress report carries the total of all bytes sent.
  EXPECT_EQ(rec.lastTotal, ftp.TotalBytes());
  EXPECT_TRUE(rec.log.contains("Connected to 127.0.0.1"));
  EXPECT_TRUE(rec.log.contains("Disconnected from 127.0.0.1"));
  EXPECT_EQ(summary.Text().section("\r\n", 0, 0), "Processes to the server have completed");
  // The password never reaches the log.
  EXPECT_FALSE(rec.log.join('\n').contains(kPassword));
}

TEST_F(FtpUploadTest, UpdatesReplaceFilesAndRemovalsAreCheckedOnTheServer) {
  auto server = Server();
  // The server already holds the old page and two files to remove. Locally only index.htm exists,
  // so vanished.htm in the update list has nothing to send.
  WriteFile(m_serverRoot + "/www/index.htm", "old page");
  WriteFile(m_serverRoot + "/www/old.htm", "old");
  WriteFile(m_serverRoot + "/www/images/old.gif", "old picture");
  WriteFile(m_site + "index.htm", "new page");
  TBrantleFTP ftp;
  ftp.SetUpdateList({"index.htm", "vanished.htm"});
  // old.htm exists; never-there.htm answers 550 and is really gone; a whole folder that is not there.
  ftp.SetRemoveList({"old.htm", "never-there.htm", "images\\old.gif", "gone\\x.htm"});
  Recorder rec;
  const TFtpSummary summary = Run(ftp, server->Port(), &rec);
  EXPECT_TRUE(summary.Complete()) << summary.Text().toStdString() << rec.log.join('\n').toStdString();
  EXPECT_EQ(ReadAll(m_serverRoot + "/www/index.htm"), "new page");
  EXPECT_EQ(FilesBelow(m_serverRoot + "/www"), QStringList{"index.htm"}); // no temporary file is left
  EXPECT_EQ(ftp.Uploaded_OK(), QStringList{"index.htm"});
  // All four removals count as done, including a missing file and a file in a folder the server
  // lacks.
  EXPECT_EQ(ftp.Removed_OK(), QStringList({"old.htm", "never-there.htm", "images\\old.gif", "gone\\x.htm"}));
  EXPECT_EQ(summary.skipped, 1); // the update whose local file was deleted is not sent and not reported
  EXPECT_FALSE(QDir(m_serverRoot + "/www/gone").exists()); // no folder is made just to remove from it
  // The old page was never deleted: the new one arrived beside it and was renamed over it.
  const QString log = server->Log();
  EXPECT_FALSE(log.contains("DELE " + m_serverRoot + "/www/index.htm")) << log.toStdString();
  EXPECT_TRUE(log.contains("RNTO " + m_serverRoot + "/www/index.htm 250")) << log.toStdString();
}

TEST(FtpAccountTest, PlainFtpIsKeptWithTheCatalogueAndOffForOlderOnes) {
  const QString folder = MakeTempFolder("isp");
  TTallyshop_2 store;
  ASSERT_TRUE(store.SaveSettings(folder + "/old.tally"));
  QFile old(folder + "/old.tally");
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // Settings saved with plain FTP off carry no AllowPlainFtp entry, and loading them gives false;
  // once switched on, the setting survives a save and a load.
  EXPECT_FALSE(old.readAll().contains("AllowPlainFtp")); // off: not written, as catalogues before it
  TTallyshop_2 read;
  ASSERT_TRUE(read.LoadSettings(folder + "/old.tally"));
  EXPECT_FALSE(TFtpAccount::FromISP(*read.ISP()).AllowPlainFtp);
  store.ISP()->SetAllowPlainFtp(true);
  ASSERT_TRUE(store.SaveSettings(folder + "/new.tally"));
  TTallyshop_2 again;
  ASSERT_TRUE(again.LoadSettings(folder + "/new.tally"));
  EXPECT_TRUE(TFtpAccount::FromISP(*again.ISP()).AllowPlainFtp);
}

TEST_F(FtpUploadTest, RefusalsAndFailuresAreNeverReportedAsDone) {
  WriteFile(m_site + "index.htm", "page");
  WriteFile(m_serverRoot + "/www/keep.htm", "keep");
  // Options are {tls, readOnly}: {true, true} keeps TLS but refuses writes, and {false, false}
  // serves without TLS. Each case starts its own server, and trust, password and web folder change
  // one at a time.
  struct Case {
    const char *what;
    FtpServerProcess::Options server;
    bool trust;
    QString password;
    QString root;
    QString logged; // a line of the log starts with this
  } cases[] = {
      {"wrong password", {}, true, "wrong", "www", "Bad password connecting to 127.0.0.1"},
      {"server refusing writes", {true, true}, true, kPassword, "www", "Error putting"},
      {"server without TLS", {false, false}, true, kPassword, "www", "127.0.0.1 does not offer an encrypted"},
      {"certificate not trusted", {}, false, kPassword, "www", "The security certificate of 127.0.0.1"},
      {"missing web root", {}, true, kPassword, "nowhere", "Unable to change to the web folder nowhere"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Trust(c.trust);
    auto server = Server(c.server);
    TBrantleFTP ftp;
    TFtpAccount account = Account(server->Port());
    account.Password = c.password;
    account.InitialRemoteDir = c.root;
    ftp.SetAccount(account);
    ftp.SetUploadList({"index.htm"});
    ftp.SetRemoveList({"keep.htm"});
    Recorder rec;
    const TFtpSummary summary = Run(ftp, server->Port(), &rec);
    EXPECT_FALSE(summary.Complete());
    EXPECT_TRUE(ftp.Uploaded_OK().isEmpty());
    EXPECT_TRUE(ftp.Removed_OK().isEmpty());
    // Neither the upload nor the removal may count as done; both end as failed or skipped, and
    // keep.htm stays on the server.
    EXPECT_EQ(summary.sent + summary.removed, 0);
    EXPECT_EQ(summary.failed + summary.skipped, 2);
    EXPECT_FALSE(QFile::exists(m_serverRoot + "/www/index.htm"));
    EXPECT_TRUE(QFile::exists(m_serverRoot + "/www/keep.htm"));
    EXPECT_NE(summary.Text().section("\r\n", 0, 0), "Processes to the server have completed");
    bool found = false;
    // Passes if any log line starts with the expected text.
    for (const QString &line : rec.log) found = found || line.startsWith(c.logged);
    EXPECT_TRUE(found) << rec.log.join('\n').toStdString();
  }
}

TEST_F(FtpUploadTest, PlainFtpOnlyWhenTheAccountAllowsIt) {
  auto server = Server({false, false});
  WriteFile(m_site + "index.htm", "page");
  TBrantleFTP ftp;
  TFtpAccount account = Account(server->Port());
  // The server offers no TLS, and only this flag lets the run go ahead unencrypted.
  account.AllowPlainFtp = true;
  ftp.SetAccount(account);
  ftp.SetUploadList({"index.htm"});
  EXPECT_TRUE(Run(ftp, server->Port()).Complete());
  EXPECT_EQ(ReadAll(m_serverRoot + "/www/index.htm"), "page");
}

TEST_F(FtpUploadTest, NamesThatCouldLeaveTheFoldersAreRefused) {
  auto server = Server();
  const QString outside = MakeTempFolder("ftp-private");
  WriteFile(outside + "/secret.txt", "private");
  WriteFile(m_site + "ok.htm", "ok");
  ASSERT_TRUE(QFile::link(outside + "/secret.txt", m_site + "linked.txt"));
  TBrantleFTP ftp;
  const QString dotdot = "..\\" + QFileInfo(outside).fileName() + "\\secret.txt";
  ftp.SetUploadList({dotdot, "/etc/passwd", ".\\ok.htm", "a\\\\b.htm", "bad\r\nDELE ok.htm", "linked.txt", "\\ok.htm"});
  Recorder rec;
  const TFtpSummary summary = Run(ftp, server->Port(), &rec);
  EXPECT_EQ(ftp.Uploaded_OK(), QStringList{"\\ok.htm"}); // a leading "\" is taken as the site folder
  EXPECT_EQ(summary.failed, 6);
  // Nothing reaches the server root outside www, and only one file lands inside it.
  EXPECT_EQ(FilesBelow(m_serverRoot), QStringList{"www/ok.htm"});
  for (const TFtpFileResult &r : ftp.Results()) {
    if (r.kind == TFtpFileResult::Failed) {
      EXPECT_FALSE(r.reason.isEmpty()) << r.name.toStdString();
    }
  }
}

TEST_F(FtpUploadTest, CancelStopsBetweenFilesAndKeepsWhatWasSent) {
  auto server = Server();
  QStringList names;
  for (int i = 1; i <= 5; ++i) {
    names << QString("p%1.htm").arg(i);
    WriteFile(m_site + names.last(), QByteArray(1000 * i, 'x'));
  }
  TBrantleFTP ftp;
  ftp.SetUploadList(names);
  Recorder rec;
  rec.ftp = &ftp;
  // The Recorder cancels as the second file completes, so p3 to p5 are never started.
  rec.cancelAfterCompleted = 2;
  const TFtpSummary summary = Run(ftp, server->Port(), &rec);
  EXPECT_TRUE(summary.cancelled);
  EXPECT_FALSE(summary.Complete());
  EXPECT_EQ(ftp.Uploaded_OK(), QStringList({"p1.htm", "p2.htm"}));
  EXPECT_EQ(summary.sent, 2);
  EXPECT_EQ(summary.skipped, 3);
  // The rows after the cancel stay Pending and are counted as skipped.
  for (int i = 2; i < 5; ++i) EXPECT_EQ(ftp.Rows()[i].status, TFtpRowStatus::Pending);
  EXPECT_EQ(FilesBelow(m_serverRoot + "/www"), QStringList({"p1.htm", "p2.htm"}));
  EXPECT_TRUE(rec.log.contains("Upload has been aborted"));
}

TEST_F(FtpUploadTest, CancelDuringATransferStopsIt) {
  auto server = Server();
  QStringList names;
  for (int i = 1; i <= 5; ++i) {
    names << QString("p%1.htm").arg(i);
    // p3 is 64 MiB, so a cancel can land in the middle of it, and the 1 MiB limit singles it out.
    WriteFile(m_site + names.last(), QByteArray(i == 3 ? 64 * 1024 * 1024 : 1000, 'x'));
  }
  TBrantleFTP ftp;
  ftp.SetUploadList(names);
  Recorder rec;
  rec.ftp = &ftp;
  rec.cancelInFileLargerThan = 1024 * 1024;
  const TFtpSummary summary = Run(ftp, server->Port(), &rec);
  EXPECT_TRUE(summary.cancelled);
  EXPECT_EQ(ftp.Uploaded_OK(), QStringList({"p1.htm", "p2.htm"}));
  // The interrupted file's row ends as Error and counts as failed; the two files after it stay
  // Pending and count as skipped.
  EXPECT_EQ(ftp.Rows()[2].status, TFtpRowStatus::Error);
  EXPECT_EQ(ftp.Rows()[3].status, TFtpRowStatus::Pending);
  EXPECT_EQ(ftp.Rows()[4].status, TFtpRowStatus::Pending);
  EXPECT_EQ(summary.failed, 1);
  EXPECT_EQ(summary.skipped, 2);
  EXPECT_FALSE(QFile::exists(m_serverRoot + "/www/p3.htm")); // never under its own name half-sent
}

TEST_F(FtpUploadTest, NothingToDoOpensNoConnection) {
  auto server = Server();
  TBrantleFTP ftp;
  // With no list set there is no work: Execute reports no connection, and the server sees no
  // session.
  EXPECT_FALSE(ftp.HasWork());
  const TFtpSummary summary = Run(ftp, server->Port());
  EXPECT_FALSE(summary.connected);
  EXPECT_EQ(server->Sessions(), 0);
}

} // namespace
