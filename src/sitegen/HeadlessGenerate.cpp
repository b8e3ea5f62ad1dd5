// "TallyBrisk --generate CATALOGUE.tally [--clean]": the Build Web Site command without a window.
#include "HeadlessGenerate.h"
#include "HeadlessSiteFiles.h"
#include "TdmSiteProducer.h"

#include "FileHelpers.h"
#include "TTallyshop_2.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Prints the run's steps and messages.
class TConsoleProgress : public TGenerationProgress {
public:
  TConsoleProgress(QTextStream &out, QTextStream &err) : m_out(out), m_err(err) {}
  void StepStarted(const QString &label) override { m_out << label << Qt::endl; }
  void Message(kelvo::MessageKind, const QString &text) override {
    m_err << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n') << Qt::endl;
  }

private:
  QTextStream &m_out;
  QTextStream &m_err;
};

QString Plain(const QString &text) {
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}
} // namespace

QString HeadlessGenerateUsage() { return QStringLiteral("--generate CATALOGUE.tally [--clean]"); }

QString HeadlessGenerateHelp() {
  return QCoreApplication::translate("HeadlessGenerate", "Generates the web site of the catalogue into its site folder, as the Build Web Site command does; "
            "--clean deletes the site files first.");
}

int RunHeadlessGenerate(const QStringList &args, QTextStream &out, QTextStream &err) {
  QString path;
  bool clean = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == u"--generate") continue;
    if (args[i] == u"--clean") clean = true;
    else if (path.isEmpty() && !args[i].startsWith(QLatin1String("--"))) path = args[i];
  }
  if (path.isEmpty()) {
    err << QCoreApplication::translate("HeadlessGenerate", "Usage: TallyBrisk --generate CATALOGUE.tally [--clean]") << Qt::endl;
    return 2;
  }
  const QFileInfo file(path);
  if (!file.isFile()) {
    err << Plain(QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening catalogue file")) << ": " << path << Qt::endl;
    return 1;
  }
  const QString catalogueFolder = AddPathSeparator(file.absolutePath());
  TTallyshop_2 store;
  QString error;
  if (!store.LoadSettings(file.absoluteFilePath(), &error)) {
    err << Plain(QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening this catalogue. \r\n\r\nPlease ensure it is the correct version."))
        << Qt::endl;
    return 1;
  }
  // Page texts ("Back", "Next", "Price" ...) in the catalogue's language.
  TTranslationLoader::Apply(store.Language());

  TdmTables tables;
  tables.ShowMessage = [&](kelvo::MessageKind, const QString &text) { err << Plain(text) << Qt::endl; };
  try {
    tables.OpenTables(catalogueFolder + QStringLiteral("wwwDB/"));
  } catch (const kelvo::Abort &) {
    return 1;
  } catch (const kelvo::TableError &e) {
    err << Plain(QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening catalogue file")) << ": " << e.Message() << Qt::endl;
    return 1;
  }

  // The checks of the Build Web Site command.
  if (store.Theme()->Name().isEmpty()) {
    err << QCoreApplication::translate("HeadlessGenerate", "Please click the Administration button and select a Theme first.") << Qt::endl;
    return 1;
  }
  if (store.ShoppingCart()->SelectedCart() < 0) {
    err << QCoreApplication::translate("HeadlessGenerate", "A shopping cart has not been selected. Please select one first from Administration") << Qt::endl;
    return 1;
  }
  if (store.BuiltWebsitePath().isEmpty() || !QFileInfo(store.BuiltWebsitePath()).isDir()) {
    const QString folder = AddPathSeparator(catalogueFolder + QStringLiteral("Built Catalogue"));
    if (!QDir().mkpath(folder)) {
      err << QCoreApplication::translate("HeadlessGenerate", "Creating New Folder") << ": " << folder << Qt::endl;
      return 1;
    }
    store.SetBuiltWebsitePath(folder);
  }

  int result = 0;
  try {
    TdmSiteProducer producer(tables, store, catalogueFolder);
    TConsoleProgress progress(out, err);
    if (!producer.GenerateSite(clean, &progress)) {
      result = 1;
    } else {
      out << QCoreApplication::translate("HeadlessGenerate", "%1 pages written. The site is in %2").arg(producer.PagesWritten()).arg(store.BuiltWebsitePath()) << Qt::endl;
      out << store.BuiltWebsitePath() + store.LeadingPagename() << Qt::endl;
      // The site file listing follows the new site, as after "Create Website Now".
      RefreshSiteFileListing(tables, store.BuiltWebsitePath(), err);
    }
  } catch (const kelvo::Abort &) {
    result = 1;
  } catch (const kelvo::TableError &e) {
    err << Plain(e.Message()) << Qt::endl;
    result = 1;
  }
  tables.CloseTables();
  return result;
}
