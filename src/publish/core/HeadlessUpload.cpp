/*
 * Runs the Upload Now sequence from the command line. RunHeadlessUpload opens the catalogue and
 * checks the FTP account of the store's ISP, reading the password from `in` when none is saved. It
 * then refreshes the site file listing and hands the files marked for upload, update and removal
 * to TBrantleFTP. Afterwards it applies the transfer results to the file listing and prints one
 * line per file and a summary. TConsoleFtpObserver writes the FTP log to the error stream during
 * the transfer, so the log and the per-file result lines go to different streams.
 */
#include "HeadlessUpload.h"

#include "HeadlessSiteFiles.h"
#include "TBrantleFTP.h"
#include "TBrantleFileManager.h"
#include "THeadlessCatalogue.h"

#include "TISP.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// The run's log goes to the error stream as it happens.
class TConsoleFtpObserver : public TFtpObserver {
public:
  explicit TConsoleFtpObserver(QTextStream &err) : m_err(err) {}
  // Each log line is converted by StreamReporter::PlainText and flushed with endl, so it shows as
  // the transfer goes.
  void Log(const QString &line) override { m_err << kelvo::StreamReporter::PlainText(line) << Qt::endl; }

private:
  QTextStream &m_err;
};

} // namespace

QString HeadlessUploadUsage() { return QStringLiteral("--upload CATALOGUE.tally"); }

QString HeadlessUploadHelp() {
  return QCoreApplication::translate(
      "HeadlessUpload",
      "Lists the site folder, sends the new and changed files to the store's FTP account and removes the "
      "deleted ones, as Upload Now does; the FTP password is read from standard input when the catalogue "
      "holds none.");
}

int RunHeadlessUpload(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err) {
  // Exactly one argument is accepted, and it must not look like an option; for example "--upload
  // shop.tally extra" fails the count.
  if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
    err << QCoreApplication::translate("HeadlessUpload", "Usage: TallyBrisk %1").arg(HeadlessUploadUsage())
        << Qt::endl;
    return 2;
  }
  THeadlessCatalogue catalogue(err);
  if (!catalogue.Open(args[0])) return 1;
  const QString site = catalogue.SiteFolder();
  if (site.isEmpty()) {
    err << QCoreApplication::translate("HeadlessSiteFiles", "The catalogue has no site folder yet; generate the site first.")
        << Qt::endl;
    return 1;
  }
  // The fields are checked in the order host, login, password, port, so the first empty one is the
  // one reported.
  TFtpAccount account = TFtpAccount::FromISP(*catalogue.Store().ISP());
  // The checks of "Upload Now"; the password comes from standard input when none is saved.
  const auto refuse = [&err](const char *label) {
    err << QCoreApplication::translate("TfrmBuildWebsite", "The required field %1 is empty")
               .arg(QCoreApplication::translate("TfrmBuildWebsite", label))
        << Qt::endl;
    return 1;
  };
  if (account.HostName.isEmpty()) return refuse(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "FTP Host"));
  if (account.Login.isEmpty()) return refuse(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Login"));
  // Only one line of input is read; an empty line or end of input leaves the password empty, and
  // the next check refuses it.
  if (account.Password.isEmpty()) account.Password = in.readLine();
  if (account.Password.isEmpty()) return refuse(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Password"));
  if (account.Port <= 0) return refuse(QT_TRANSLATE_NOOP("TfrmBuildWebsite", "Port"));

  TdmTables &tables = catalogue.Tables();
  try {
    // The listing is refreshed before the file statuses are read, so the lists below reflect the
    // site folder as it is now.
    RefreshSiteFileListing(tables, site, err);
  } catch (const kelvo::TableError &e) {
    err << kelvo::StreamReporter::PlainText(e.Message()) << Qt::endl;
    return 1;
  }
  TBrantleFileManager files(tables.tblFileManager);
  files.SetDestinationFolder(site);
  TBrantleFTP ftp;
  ftp.SetLocalPath(site);
  ftp.SetUploadList(files.FilesWithStatus(fsUpload));
  ftp.SetUpdateList(files.FilesWithStatus(fsUpdate));
  ftp.SetRemoveList(files.FilesWithStatus(fsRemove));
  // Having nothing to upload, update or remove counts as success, with exit code 0.
  if (!ftp.HasWork()) {
    out << kelvo::StreamReporter::PlainText(QCoreApplication::translate(
               "TfrmBuildWebsite", "There is no files which require processing. Please look at the\r\n'Manage Web "
                                   "Site Files' page for details on the current status of your build directory."))
        << Qt::endl;
    return 0;
  }
  ftp.SetAccount(account);
  TConsoleFtpObserver observer(err);
  const TFtpSummary summary = ftp.Execute(&observer);
  // The results count also when the run ended early.
  files.ApplyTransferResults(fsSynchronized, ftp.Uploaded_OK());
  // Removed files are passed back with the fsRemove status, while sent files are passed with
  // fsSynchronized.
  files.ApplyTransferResults(fsRemove, ftp.Removed_OK());

  for (const TFtpFileResult &r : ftp.Results()) {
    switch (r.kind) {
    case TFtpFileResult::Sent: out << "sent\t" << r.name << '\n'; break;
    case TFtpFileResult::Removed: out << "removed\t" << r.name << '\n'; break;
    case TFtpFileResult::Failed: out << "failed\t" << r.name << '\t' << r.reason << '\n'; break;
    case TFtpFileResult::Skipped: out << "skipped\t" << r.name << '\t' << r.reason << '\n'; break;
    }
  }
  out << kelvo::StreamReporter::PlainText(summary.Text()) << Qt::endl;
  // Any file not dealt with makes the exit code 1, even though the results have already been
  // applied.
  return summary.Complete() ? 0 : 1;
}
