// Pictures of every page of the Administration window on a catalogue, in one language:
//   kelvo_admin_screenshots CATALOGUE.tally OUTFOLDER LCID SUFFIX
// writes OUTFOLDER/admin-NN-PAGE-SUFFIX.png for the nineteen pages.
#include "ProgramFolder.h"
#include "TAdminPage.h"
#include "TAdminPages.h"
#include "TAdminServices.h"
#include "TCatalogueSession.h"
#include "TConsoleCatalogueUi.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"
#include "TfrmAdmin.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  // Four arguments are needed after the program name. With fewer, the program prints the usage
  // line and exits with 2.
  if (args.size() < 5) {
    std::fprintf(stderr, "usage: kelvo_admin_screenshots CATALOGUE.tally OUTFOLDER LCID SUFFIX\n");
    return 2;
  }
  // The bin folder beside the executable is used when it has a translations folder. Otherwise the
  // build-time KELVO_BIN_DIR is used.
  const QString beside = QCoreApplication::applicationDirPath() + "/../bin/";
  kelvo::SetProgramFolder(QFileInfo::exists(beside + "translations") ? beside : QStringLiteral(KELVO_BIN_DIR) + "/");
  // The LCID argument is read as an integer, and a non-number gives 0.
  TTranslationLoader::Apply(args[3].toInt());
  TdmTables tables;
  QTextStream err(stderr);
  TConsoleCatalogueUi ui(err);
  TCatalogueSession session(tables, ui);
  // If the catalogue cannot be opened, the program exits with 1 before making the output folder.
  if (!session.OpenCatalogueFile(QFileInfo(args[1]).absoluteFilePath())) return 1;
  QDir().mkpath(args[2]);
  int written = 0;
  {
    TfrmAdmin window(session, DefaultAdminServices());
    window.resize(960, 660);
    window.show();
    // Waiting lets events run so the window is laid out and painted before the first grab.
    QTest::qWait(200);
    for (int p = 0; p < kelvo::admin::kPageCount; ++p) {
      window.ShowPage(p);
      QTest::qWait(150);
      // For example, p = 3 with the caption "Page Name" and suffix "en" gives
      // OUTFOLDER/admin-03-page-name-en.png.
      const QString name = QString::fromLatin1(kelvo::admin::PageSourceCaption(p)).toLower().replace(' ', '-');
      const QString file = QStringLiteral("%1/admin-%2-%3-%4.png").arg(args[2]).arg(p, 2, 10, QLatin1Char('0')).arg(name, args[4]);
      if (window.grab().save(file)) {
        std::printf("%s\n", qPrintable(file));
        ++written;
      }
    }
  }
  session.ReleaseCatalogue(false);
  // The exit code is 0 only when every page's picture was saved.
  return written == kelvo::admin::kPageCount ? 0 : 1;
}
