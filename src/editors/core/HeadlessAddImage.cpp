/*
 * Adds a picture to a product from the command line. It parses the arguments, loads the store
 * settings from the .tally file, opens the catalogue tables with filtering off, locates the
 * product and hands the picture to TProductImages. The console UI it passes declines every
 * question, so any step that would ask the user ends in a refusal. File names written go to out
 * and messages to err, and the exit code is 0, 1 or 2.
 */
#include "HeadlessAddImage.h"

#include "MessageReporter.h"

#include "FileHelpers.h"
#include "TProductImages.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Answers the picture operations without asking: every question is declined, every message printed.
class TConsoleImagesUi : public TProductImagesUi {
public:
  explicit TConsoleImagesUi(QTextStream &err) : m_err(err), m_reporter(err) {}
  // The caption and proposed text, such as a new file name, are printed and the prompt is refused.
  bool AskText(const QString &caption, const QString &, QString &text) override {
    m_err << kelvo::StreamReporter::PlainText(caption) << ' ' << text << Qt::endl;
    return false;
  }
  // Every confirmation, such as replacing a file, is answered no.
  bool Confirm(const QString &) override { return false; }
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override { m_reporter.ShowMessage(kind, text); }

private:
  QTextStream &m_err;
  kelvo::StreamReporter m_reporter;
};

} // namespace

QString HeadlessAddImageUsage() {
  return QStringLiteral("--add-image CATALOGUE.tally PRODUCTID PICTURE [--existing] [--no-thumbnail]");
}

QString HeadlessAddImageHelp() {
  return QCoreApplication::translate(
      "HeadlessAddImage",
      "Adds a picture to a product as Add New Product Image does (scaled to the store's large image and "
      "thumbnail settings) and prints the files written; --existing adds a picture already in the "
      "catalogue's images folder, --no-thumbnail makes no thumbnail.");
}

int RunHeadlessAddImage(const QStringList &args, QTextStream &out, QTextStream &err) {
  QStringList positional;
  bool existing = false, thumbnail = true;
  for (const QString &a : args) {
    // The command's own switch is skipped, so it may stand anywhere among the arguments.
    if (a == QLatin1String("--add-image")) continue;
    if (a == QLatin1String("--existing"))
      existing = true;
    else if (a == QLatin1String("--no-thumbnail"))
      thumbnail = false;
    else if (a.startsWith(QLatin1String("--"))) {
      err << QCoreApplication::translate("HeadlessAddImage", "Unknown option %1.").arg(a) << Qt::endl;
      err << QCoreApplication::translate("HeadlessAddImage", "Usage: TallyBrisk %1").arg(HeadlessAddImageUsage())
          << Qt::endl;
      return 2;
    } else
      positional << a;
  }
  bool idOk = false;
  // value(1) gives an empty string when there are fewer arguments, so toInt fails instead of
  // reading past the list. Exactly three positionals are needed: the catalogue, the product ID and
  // the picture.
  const int productId = positional.value(1).toInt(&idOk);
  if (positional.size() != 3 || !idOk) {
    err << QCoreApplication::translate("HeadlessAddImage", "Usage: TallyBrisk %1").arg(HeadlessAddImageUsage())
        << Qt::endl;
    return 2;
  }
  const QFileInfo file(positional[0]);
  // The picture is made absolute against the current directory.
  const QString picture = QFileInfo(positional[2]).absoluteFilePath();
  TTallyshop_2 store;
  QString error;
  // A missing file and settings that fail to load both end with exit code 1.
  if (!file.isFile() || !store.LoadSettings(file.absoluteFilePath(), &error)) {
    err << kelvo::StreamReporter::PlainText(QCoreApplication::translate("HeadlessAddImage", "An error occurred while opening catalogue file"))
        << ": " << positional[0] << Qt::endl;
    return 1;
  }
  // The separator is added because the tables and TProductImages concatenate paths onto this
  // folder.
  const QString catalogueFolder = AddPathSeparator(file.absolutePath());
  TdmTables tables;
  kelvo::StreamReporter reporter(err);
  // The reporter is declared before the try block, so it outlives every use of the tables inside
  // it.
  tables.SetReporter(&reporter);
  // Every product of the catalogue is reachable, whatever category is current.
  tables.FilterOn = false;
  // Starts as 1, and only a picture actually added sets 0.
  int result = 1;
  try {
    tables.OpenTables(catalogueFolder + QStringLiteral("wwwDB/"));
    if (!tables.tblProducts->Locate("ProductID", productId)) {
      err << QCoreApplication::translate("HeadlessAddImage", "The catalogue has no product %1.").arg(productId)
          << Qt::endl;
    } else {
      TConsoleImagesUi ui(err);
      TProductImages images(tables, catalogueFolder, ui);
      if (existing) {
        if (images.AddExistingImage(picture)) {
          out << QFileInfo(picture).fileName() << Qt::endl;
          result = 0;
        }
      } else {
        const QStringList written = images.AddNewImage(picture, store, thumbnail);
        for (const QString &name : written) out << name << Qt::endl;
        // An empty list means nothing was written, which leaves exit code 1.
        if (!written.isEmpty()) result = 0;
      }
    }
  } catch (const kelvo::Abort &) {
    // An abort ends with 1 and prints nothing more here.
    result = 1;
  } catch (const kelvo::TableError &e) {
    err << kelvo::StreamReporter::PlainText(e.Message()) << Qt::endl;
    result = 1;
  }
  // Reached after success and after either caught exception, so open tables are always closed.
  if (tables.TablesOpen()) tables.CloseTables();
  return result;
}
