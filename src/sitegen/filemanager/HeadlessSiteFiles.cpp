/*
 * Runs the site file manager's listing from the command line. The arguments are parsed, the
 * catalogue is opened through THeadlessCatalogue, and with "--refresh" a TBrantleFileManager
 * rescans the site folder into the catalogue's file table before the rows are printed. The file
 * manager reaches the console through a small UI object: it forwards warnings to the error stream
 * and refuses every delete request. RefreshSiteFileListing can also be called on its own, without
 * the printing step.
 */
#include "HeadlessSiteFiles.h"

#include "TBrantleFileManager.h"
#include "THeadlessCatalogue.h"

#include "TTallyshop_2.h"
#include "TdmTables.h"
#include "Table.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Warnings go to the error stream; nothing is deleted from the command line, so nothing is asked.
class TConsoleFileManagerUi : public TFileManagerUi {
public:
  explicit TConsoleFileManagerUi(QTextStream &err) : m_reporter(err) {}
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override { m_reporter.ShowMessage(kind, text); }
  // Every delete request is refused, so no local file is removed through this UI and the statuses
  // that depend on a deletion stay unchanged.
  TFileDeleteAnswer AskDelete(const QString &, bool) override { return TFileDeleteAnswer::No; }

private:
  kelvo::StreamReporter m_reporter;
};

} // namespace

QString HeadlessSiteFilesUsage() { return QStringLiteral("--site-files CATALOGUE.tally [--refresh]"); }

QString HeadlessSiteFilesHelp() {
  return QCoreApplication::translate("HeadlessSiteFiles",
                                     "Prints the site file listing: status, preserve mark (P), type, size and name "
                                     "of every file; --refresh lists the site folder first, as Refresh File Listing "
                                     "does.");
}

void RefreshSiteFileListing(TdmTables &tables, const QString &siteFolder, QTextStream &err) {
  TConsoleFileManagerUi ui(err);
  TBrantleFileManager files(tables.tblFileManager, &ui);
  files.SetDestinationFolder(siteFolder);
  files.RefreshFileList();
}

int RunHeadlessSiteFiles(const QStringList &args, QTextStream &out, QTextStream &err) {
  QString path;
  bool refresh = false, wrong = false;
  // Only one bare argument becomes the path. A second bare argument, or any option other than
  // "--refresh", sets the wrong flag. For example, "a.tally b.tally" takes "a.tally" as the path
  // and then marks the arguments wrong, which gives exit code 2.
  for (const QString &a : args) {
    if (a == u"--refresh") refresh = true;
    else if (path.isEmpty() && !a.startsWith(QLatin1String("--"))) path = a;
    else wrong = true;
  }
  if (wrong || path.isEmpty()) {
    err << QCoreApplication::translate("HeadlessSiteFiles", "Usage: TallyBrisk %1").arg(HeadlessSiteFilesUsage())
        << Qt::endl;
    return 2;
  }
  THeadlessCatalogue catalogue(err);
  if (!catalogue.Open(path)) return 1;
  if (refresh) {
    const QString site = catalogue.SiteFolder();
    if (site.isEmpty()) {
      err << QCoreApplication::translate("HeadlessSiteFiles",
                                         "The catalogue has no site folder yet; generate the site first.")
          << Qt::endl;
      return 1;
    }
    // A table error during the refresh does not reach the caller: it is printed as plain text and
    // ends with exit code 1.
    try {
      RefreshSiteFileListing(catalogue.Tables(), site, err);
    } catch (const kelvo::TableError &e) {
      err << kelvo::StreamReporter::PlainText(e.Message()) << Qt::endl;
      return 1;
    }
  }
  // The table is read after any refresh, so "--refresh" prints the new statuses. An unknown status
  // number is printed as the number itself.
  kelvo::Table &t = *catalogue.Tables().tblFileManager;
  for (const kelvo::TableRecord &rec : t.ReadAll()) {
    out << FileStatusDescription(rec.Value(QStringLiteral("FileStatus")).toInt()) << '\t'
        << (rec.Value(QStringLiteral("Preserve")).toBool() ? "P" : "-") << '\t'
        << rec.Value(QStringLiteral("FileType")).toString() << '\t'
        << rec.Value(QStringLiteral("FileSize")).toLongLong() << '\t' << rec.Value(QStringLiteral("FileName")).toString()
        << '\n';
  }
  out.flush();
  return 0;
}
