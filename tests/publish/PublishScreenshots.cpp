// Pictures of the build window's three pages and of the FTP progress window, with a catalogue whose site is
// generated first.
//   kelvo_publish_screenshots CATALOGUE.tally OUTDIR [LCID]
// Writes build-generate.png, build-files.png, build-upload.png and ftp-progress.png (with "-zh_TW" before the
// extension for LCID 1028).
#include "ProgramFolder.h"
#include "TBrantleFTP.h"
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TTallyshop_2.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"
#include "TfrmBuildWebsite.h"
#include "TfrmFTP.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <cstdio>

namespace {
// Answers the session without windows: never saves changes and writes every message to standard
// error, so the tool runs unattended.
class TQuietUi : public TCatalogueUi {
public:
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

// Waits 300 ms so the window can finish painting, then grabs it into the file. Prints the file
// name, or a failure line, to standard output and returns whether saving worked.
bool Save(QWidget &w, const QString &file) {
  QTest::qWait(300);
  const bool saved = w.grab().save(file);
  std::printf("%s\n", saved ? qPrintable(file) : "could not save the picture");
  return saved;
}
} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TallyBrisk");
  const QStringList args = app.arguments();
  // Exit 2 for wrong usage; 1 when the catalogue does not open or any picture fails to save; 0
  // otherwise.
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: kelvo_publish_screenshots CATALOGUE.tally OUTDIR [LCID]\n");
    return 2;
  }
  kelvo::SetProgramFolder(QStringLiteral(KELVO_BIN_DIR) + "/");
  // Without an LCID, 0 goes to the translation loader; only 1028 changes the picture names'
  // suffix.
  const int lcid = args.size() > 3 ? args[3].toInt() : 0;
  TTranslationLoader::Apply(lcid);
  const QString suffix = lcid == 1028 ? QStringLiteral("-zh_TW.png") : QStringLiteral(".png");
  const QString out = args[2] + u'/';
  TdmTables tables;
  TQuietUi ui;
  TCatalogueSession session(tables, ui);
  if (!session.OpenCatalogueFile(QFileInfo(args[1]).absoluteFilePath())) return 1;
  const QString site = session.CatalogueFolder() + QStringLiteral("Built Catalogue/");
  // The build folder is created and set as the store's built website path before the window opens,
  // so generation writes there.
  QDir().mkpath(site);
  session.Store()->SetBuiltWebsitePath(site);

  bool ok = true;
  {
    TfrmBuildWebsite window(session);
    window.resize(980, 640);
    window.show();
    // Automatic preview is turned off before generating.
    window.chkAutoPreview->setChecked(false);
    window.SetSelectedFolder(site);
    window.CreateWebsiteNow();
    // Account fields are filled only so the upload page has something to show; nothing connects.
    window.edtHost->setText(QStringLiteral("ftp.example.com"));
    window.edtLogin->setText(QStringLiteral("myshop"));
    window.edtPassword->setText(QStringLiteral("password"));
    window.edtHostDir->setText(QStringLiteral("public_html"));
    // Pages are chosen by their translated titles, so the same lookup works in every language the
    // loader applied.
    window.ShowPage(QCoreApplication::translate("TfrmBuildWebsite", "Generate Web Site"));
    ok = Save(window, out + "build-generate" + suffix) && ok;
    window.ShowPage(QCoreApplication::translate("TfrmBuildWebsite", "Manage Web Site Files"));
    window.grdFiles->selectRow(0);
    ok = Save(window, out + "build-files" + suffix) && ok;
    window.ShowPage(QCoreApplication::translate("TfrmBuildWebsite", "Upload To Server"));
    ok = Save(window, out + "build-upload" + suffix) && ok;

    // The progress window part way through an upload of the listing.
    TBrantleFTP ftp;
    // The FTP object is only given the folder and the files marked for upload so the progress
    // window has rows; no transfer runs.
    ftp.SetLocalPath(site);
    ftp.SetUploadList(window.FileManager().FilesWithStatus(fsUpload));
    TfrmFTP progress(ftp);
    progress.show();
    const QList<TFtpRow> &rows = ftp.Rows();
    int done = 0;
    // Folder rows show as created and are not counted; the first five file rows show completed and
    // the sixth in progress, and then the loop stops. For rows folder, a, b, c, d, e, f, g: folder
    // Created, a to e Completed, f Processing, g untouched.
    for (int i = 0; i < rows.size() && done < 6; ++i) {
      if (rows[i].folder) {
        progress.SetRowStatus(i, TFtpRowStatus::Created);
        continue;
      }
      progress.SetRowStatus(i, done < 5 ? TFtpRowStatus::Completed : TFtpRowStatus::Processing);
      progress.AddLog(QCoreApplication::translate("TBrantleFTP", "Uploading %1").arg(rows[i].name));
      ++done;
    }
    progress.SetStatusText(QCoreApplication::translate("TBrantleFTP", "Uploading %1").arg(QStringLiteral("index.htm")));
    // Fixed numbers for the picture: 600 of 1000 and a third of the total bytes.
    progress.SetProgress(600, 1000, ftp.TotalBytes() / 3, ftp.TotalBytes());
    ok = Save(progress, out + "ftp-progress" + suffix) && ok;
  }
  // Runs after the block has destroyed both windows, so nothing still refers to the catalogue when
  // it is released.
  session.ReleaseCatalogue(false);
  return ok ? 0 : 1;
}
