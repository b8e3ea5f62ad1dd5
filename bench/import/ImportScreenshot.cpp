// Opens a catalogue and saves pictures of the "Import Data" wizard's pages: the source, the text format with
// its preview, the field mapping, the options and the summary of an import of a small product list (written
// beside the pictures' work folder). Run it on a copy of a catalogue: the import is stored.
//   kelvo_import_screenshot CATALOGUE.tally OUT_FOLDER [LCID]
#include "ProgramFolder.h"
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TImportFormatPage.h"
#include "TImportMappingPage.h"
#include "TImportRunPage.h"
#include "TImportSourcePage.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"
#include "TfrmImport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Answers No to save questions and sends messages to standard error so no dialog waits for a
// reply.
class TQuietUi : public TCatalogueUi {
public:
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { std::fprintf(stderr, "%s\n", qPrintable(text)); }
};

// Runs a nested event loop for ms milliseconds, so painting, timers and queued work go on
// meanwhile.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Unlike a show-and-hide helper, this relies on the wizard having been shown once; the result is
// added to the count of saved pictures (true counts 1).
bool Shoot(QWidget &w, const QString &path) {
  w.raise();
  Wait(250);
  if (!w.grab().save(path)) return false;
  std::printf("%s\n", qPrintable(path));
  return true;
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: kelvo_import_screenshot CATALOGUE.tally OUT_FOLDER [LCID]\n");
    return 2;
  }
  const QString beside = QCoreApplication::applicationDirPath() + "/../bin/";
  kelvo::SetProgramFolder(QFileInfo::exists(beside + "translations") ? beside : QStringLiteral(KELVO_BIN_DIR) + "/");
  const QString out = args[2];
  QDir().mkpath(out);
  const int lcid = args.size() > 3 ? args[3].toInt() : 3081;
  TTranslationLoader::Apply(lcid);
  const QString suffix = lcid == 1028 ? QStringLiteral("-zh_TW") : QStringLiteral("-en");

  TdmTables tables;
  TQuietUi ui;
  tables.SetReporter(&ui);
  TCatalogueSession session(tables, ui);
  if (!session.OpenCatalogueFile(QFileInfo(args[1]).absoluteFilePath())) return 1;

  QTemporaryDir work;
  const QString csv = work.filePath("supplier.csv");
  QFile f(csv);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  // The file uses semicolons and decimal commas, with one quoted name containing a comma. The last
  // row has no product name.
  f.write("ProductName;ProductCode;Price;Stock\n"
          "\"Oolong, 100 g\";OL-100;12,50;40\n"
          "Jasmine green tea;JG-50;8,90;25\n"
          "Clay teapot;TP-1;45,00;3\n"
          ";NN-1;1,00;1\n");
  f.close();

  TfrmImport wizard(session, TImportTarget::Products);
  wizard.show();
  TImportSourcePage *source = wizard.Source();
  // The source kind is picked by the item data, not by its translated text.
  source->cbSourceKind->setCurrentIndex(source->cbSourceKind->findData(int(TImportSourceKind::DelimitedText)));
  source->edtSource->setText(csv);
  int saved = 0;
  saved += Shoot(wizard, out + "/import-source" + suffix + ".png");
  wizard.next();
  TImportFormatPage *format = wizard.Format();
  // The delimiter and decimal mark are set to match the file. The preview is refreshed so the
  // picture shows the split columns.
  format->cbDelimiter->setCurrentIndex(format->cbDelimiter->findData(QStringLiteral(";")));
  format->cbDecimal->setCurrentIndex(format->cbDecimal->findData(QStringLiteral(",")));
  format->RefreshPreview();
  saved += Shoot(wizard, out + "/import-format" + suffix + ".png");
  wizard.next();
  // Each mapping is set only if the page has a box for that field; otherwise it is left as the
  // page chose.
  if (QComboBox *price = wizard.Mapping()->SourceFieldBox("CostExTax")) price->setCurrentText("Price");
  if (QComboBox *stock = wizard.Mapping()->SourceFieldBox("Inventory")) stock->setCurrentText("Stock");
  saved += Shoot(wizard, out + "/import-mapping" + suffix + ".png");
  wizard.next();
  saved += Shoot(wizard, out + "/import-options" + suffix + ".png");
  wizard.next();
  QElapsedTimer timer;
  timer.start();
  while (!wizard.Run()->isComplete() && timer.elapsed() < 30000) Wait(50);
  saved += Shoot(wizard, out + "/import-summary" + suffix + ".png");
  wizard.accept();
  session.ReleaseCatalogue(false);
  // Succeeds only when all five pages were saved.
  return saved == 5 ? 0 : 1;
}
