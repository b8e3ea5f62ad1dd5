// TallyBrisk's publishing commands, run as the merchant runs them: "--generate", "--site-files" and "--upload"
// on a real catalogue, against a real FTPS server on loopback.
#include "FileHelpers.h"
#include "FtpServerProcess.h"
#include "RegistryStore.h"
#include "TISP.h"
#include "TSampleCatalogue.h"
#include "TTallyEncrypt.h"
#include "TTallyshop_2.h"
#include "TallyHostProcess.h"
#include "TallyBriskCommand.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include "../sitegen/QtPrinters.h"
#include <gtest/gtest.h>

using kelvo::test::FtpServerProcess;
using kelvo::test::MakeTempFolder;

namespace {

// The FTP account login that both the server process (through Server()) and each catalogue's ISP
// settings use, so the command's login matches what the server accepts.
const QString kUser = "shop";
// Piped on standard input with a trailing newline when the catalogue holds no saved password; the
// tests also check that it never appears in the command's output or error text.
const QString kPassword = "s3cret&=";

using kelvo::test::CommandRun;

// Runs the command with args and feeds input to its standard input; the returned CommandRun
// carries the exit code and the out and err texts that the tests inspect.
CommandRun TallyBrisk(const QStringList &args, const QByteArray &input = QByteArray()) {
  return kelvo::test::RunTallyBrisk(args, input);
}

// Lists every file below folder, hidden ones included, as paths relative to folder; folders
// themselves are not listed. The list is sorted, so two trees compare with == regardless of the
// order the iterator walks them.
QStringList FilesBelow(const QString &folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  // A missing or unreadable file reads as an empty array, so comparing it with a real file fails
  // the expectation instead of aborting the test.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PublishCommandsTest : public ::testing::Test {
protected:
  // Runs once for the suite: makes the certificate the FTPS server presents and records its path
  // in the per-user TrustedCertificates setting, which each launched command reads.
  static void SetUpTestSuite() {
    s_cert = MakeTempFolder("cmd-cert");
    ASSERT_FALSE(kelvo::test::TallyHostProcess::MakeCertificate(s_cert).isEmpty());
    // The child processes share the test's settings folder.
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TrustedCertificates",
                       TRegistryValueType::Text, s_cert + "/tallyhost.crt");
  }

  // A catalogue of a few products whose FTP account names the server on `port`; the password is saved
  // with it only when `savePassword`.
  QString MakeCatalogue(int port, bool savePassword) {
    // Each call makes a new temporary folder and resets m_folder and m_site, so a test that builds
    // several catalogues, as the failure cases do once per loop, always works on the latest one.
    m_folder = AddPathSeparator(MakeTempFolder("cmd"));
    TSampleCatalogue cat(m_folder);
    cat.AddPage("Home Page", "content.htm");
    cat.WriteFile("content.htm", "<html><head><title>Welcome</title></head><body>Hello</body></html>");
    const int tea = cat.AddCategory("Tea");
    cat.AddProduct(tea, "Green tea", "G", 3);
    cat.AddProduct(tea, "Black tea", "B", 4);
    TISP &isp = *cat.Store().ISP();
    isp.SetHostName("127.0.0.1");
    isp.SetPort(port);
    isp.SetLogin(kUser);
    isp.SetInitialRemoteDir("public_html");
    // One retry and a short timeout keep the failing cases from waiting long on a server that
    // refuses.
    isp.SetConnectionRetries(1);
    isp.SetConnectionTimeout(20);
    // The catalogue keeps only the scrambled form; with savePassword false, no password is stored
    // and the upload must read it from standard input.
    if (savePassword) isp.SetPassword(TTallyEncrypt().ScrambleText(kPassword));
    // The folder "--generate" writes into; the tests compare it file by file with the server's
    // public_html.
    m_site = m_folder + "Built Catalogue/";
    return cat.SaveCatalogueFile();
  }

  // Starts a new FTPS server over a new root that already holds public_html, the catalogue's
  // initial remote folder. A server that failed to start is reported with its log but still
  // returned, so the test goes on and fails on its own checks.
  std::unique_ptr<FtpServerProcess> Server(FtpServerProcess::Options options = {}) {
    m_serverRoot = MakeTempFolder("cmd-ftp");
    QDir().mkpath(m_serverRoot + "/public_html");
    auto s = std::make_unique<FtpServerProcess>(m_serverRoot, kUser, kPassword, s_cert, options);
    EXPECT_TRUE(s->Running()) << s->Log().toStdString();
    return s;
  }

  static QString s_cert;
  QString m_folder, m_site, m_serverRoot;
};
QString PublishCommandsTest::s_cert;

TEST_F(PublishCommandsTest, GenerateListUploadAndUploadOnlyWhatChanged) {
  auto server = Server();
  const QString tally = MakeCatalogue(server->Port(), false);

  CommandRun gen = TallyBrisk({"--generate", tally});
  ASSERT_EQ(gen.code, 0) << gen.err.toStdString();
  // "--generate" lists the new site as "Create Website Now" does: every file is to be uploaded.
  CommandRun listing = TallyBrisk({"--site-files", tally});
  ASSERT_EQ(listing.code, 0) << listing.err.toStdString();
  const QStringList siteFiles = FilesBelow(m_site);
  // More than ten files keeps the listing and mirror comparisons below from passing trivially on a
  // near-empty site.
  ASSERT_GT(siteFiles.size(), 10);
  EXPECT_EQ(listing.Lines().size(), siteFiles.size());
  // Each listing line is tab-separated; a newly generated file reads "Upload", "-", its kind and
  // its name, and there must be exactly one line per file on disk.
  EXPECT_EQ(listing.LinesStartingWith("Upload\t-\t").size(), siteFiles.size());
  EXPECT_TRUE(listing.out.contains("Upload\t-\tHTM\t") && listing.out.contains("\tindex.htm\n"));

  // The first upload mirrors the site; the password comes from standard input.
  CommandRun up = TallyBrisk({"--upload", tally}, kPassword.toUtf8() + "\n");
  ASSERT_EQ(up.code, 0) << up.out.toStdString() << up.err.toStdString();
  EXPECT_EQ(up.LinesStartingWith("sent\t").size(), siteFiles.size());
  // The server's public_html must hold the same file list as the local site, and the loop below
  // checks every file's bytes.
  EXPECT_EQ(FilesBelow(m_serverRoot + "/public_html"), siteFiles);
  for (const QString &f : siteFiles) EXPECT_EQ(ReadAll(m_serverRoot + "/public_html/" + f), ReadAll(m_site + f)) << f.toStdString();
  EXPECT_FALSE(up.out.contains(kPassword));
  EXPECT_FALSE(up.err.contains(kPassword));
  listing = TallyBrisk({"--site-files", tally});
  // After a successful upload every file lists as Synchronized, which shows the upload state is
  // saved with the catalogue.
  EXPECT_EQ(listing.LinesStartingWith("Synchronized\t").size(), siteFiles.size());

  // Nothing changed: no connection at all.
  const int sessions = server->Sessions();
  // An unchanged site must end without opening any session, which the session count taken just
  // before proves.
  CommandRun again = TallyBrisk({"--upload", tally}, kPassword.toUtf8() + "\n");
  EXPECT_EQ(again.code, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.startsWith("There is no files which require processing."));
  EXPECT_EQ(server->Sessions(), sessions);

  // One page changed, one deleted: exactly those are sent and removed.
  {
    // The braces close the file so the appended bytes are written before the upload compares the
    // page.
    QFile page(m_site + "content.htm");
    ASSERT_TRUE(page.open(QIODevice::Append));
    page.write("<!-- changed -->");
  }
  // tree.htm comes from generation; deleting it locally must make the upload delete it on the
  // server too.
  ASSERT_TRUE(QFile::remove(m_site + "tree.htm"));
  CommandRun change = TallyBrisk({"--upload", tally}, kPassword.toUtf8() + "\n");
  EXPECT_EQ(change.code, 0) << change.err.toStdString();
  // Exactly one sent line: files that did not change are not sent again.
  EXPECT_EQ(change.LinesStartingWith("sent\t"), QStringList{"sent\tcontent.htm"});
  EXPECT_EQ(change.LinesStartingWith("removed\t"), QStringList{"removed\ttree.htm"});
  EXPECT_EQ(FilesBelow(m_serverRoot + "/public_html"), FilesBelow(m_site));
  EXPECT_EQ(ReadAll(m_serverRoot + "/public_html/content.htm"), ReadAll(m_site + "content.htm"));
}

TEST_F(PublishCommandsTest, FailedUploadsEndWithExitOneAndReportNothingAsSent) {
  // Each case pairs a server setup with a standard input that should make the upload fail.
  struct Case {
    const char *what;
    FtpServerProcess::Options server;
    QByteArray input;
  } cases[] = {
      {"wrong password", {}, "not-the-password\n"},
      {"server refusing writes", {true, true}, kPassword.toUtf8() + "\n"},
      {"server without TLS", {false, false}, kPassword.toUtf8() + "\n"},
  };
  for (const Case &c : cases) {
    // Tags each failure with the case's name, since all cases share the same checks.
    SCOPED_TRACE(c.what);
    auto server = Server(c.server);
    // A new server root and catalogue per case, so no earlier case leaves files or upload state
    // behind.
    const QString tally = MakeCatalogue(server->Port(), false);
    ASSERT_EQ(TallyBrisk({"--generate", tally}).code, 0);
    CommandRun up = TallyBrisk({"--upload", tally}, c.input);
    EXPECT_EQ(up.code, 1) << up.out.toStdString();
    EXPECT_TRUE(up.LinesStartingWith("sent\t").isEmpty());
    // The server folder must stay empty, not even a partial file.
    EXPECT_TRUE(FilesBelow(m_serverRoot + "/public_html").isEmpty());
    EXPECT_TRUE(up.out.contains("The upload did not complete."));
    // Nothing was marked as uploaded.
    CommandRun listing = TallyBrisk({"--site-files", tally});
    // A failed upload marks no file as synchronized: every listing line still starts with Upload.
    EXPECT_TRUE(listing.LinesStartingWith("Synchronized").isEmpty());
    EXPECT_EQ(listing.LinesStartingWith("Upload\t").size(), listing.Lines().size());
  }
}

TEST_F(PublishCommandsTest, SavedPasswordArgumentsAndHelp) {
  auto server = Server();
  // The password is saved in the catalogue here, so the upload below runs with no standard input.
  const QString tally = MakeCatalogue(server->Port(), true);
  ASSERT_EQ(TallyBrisk({"--generate", tally}).code, 0);
  CommandRun up = TallyBrisk({"--upload", tally});
  EXPECT_EQ(up.code, 0) << up.out.toStdString() << up.err.toStdString();

  // Missing or extra arguments exit with 2; a catalogue that cannot be found exits with 1.
  struct Case {
    QStringList args;
    int code;
  } cases[] = {
      {{"--site-files"}, 2},
      {{"--site-files", tally, "--frobnicate"}, 2},
      {{"--upload"}, 2},
      {{"--upload", tally, tally}, 2},
      {{"--site-files", m_folder + "absent.tally"}, 1},
      {{"--upload", m_folder + "absent.tally"}, 1},
  };
  for (const Case &c : cases) EXPECT_EQ(TallyBrisk(c.args).code, c.code) << c.args.join(' ').toStdString();

  CommandRun help = TallyBrisk({"--help"});
  EXPECT_EQ(help.code, 0);
  // The help text must show the usage of both publishing commands.
  for (const char *usage : {"--site-files CATALOGUE.tally [--refresh]", "--upload CATALOGUE.tally"})
    EXPECT_TRUE(help.out.contains(usage)) << usage;
}

} // namespace
