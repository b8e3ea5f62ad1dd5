// "TallyBrisk --generate CATALOGUE.tally [--clean]": the Build Web Site command without a window.
#include "HeadlessGenerate.h"
#include "HeadlessSiteFiles.h"
#include "TdmSiteProducer.h"

#include "FileHelpers.h"
#include "TCatalogueSession.h"
#include "TConsoleCatalogueUi.h"
#include "TTallyshop_2.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Prints the run's steps and messages.
class TConsoleProgress : public TGenerationProgress {
public:
  TConsoleProgress(QTextStream &out, QTextStream &err) : m_out(out), m_messages(err) {}
  // Each step label goes to the normal output, one per line.
  void StepStarted(const QString &label) override { m_out << label << Qt::endl; }
  // Messages of every kind go to the error stream through the stream reporter.
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override { m_messages.ShowMessage(kind, text); }

private:
  QTextStream &m_out;
  kelvo::StreamReporter m_messages;
};

// Strips the message text to plain text for console output.
QString Plain(const QString &text) { return kelvo::StreamReporter::PlainText(text); }
} // namespace

QString HeadlessGenerateUsage() { return QStringLiteral("--generate CATALOGUE.tally [--clean]"); }

QString HeadlessGenerateHelp() {
  return QCoreApplication::translate("HeadlessGenerate", "Generates the web site of the catalogue into its site folder, as the Build Web Site command does; "
            "--clean deletes the site files first.");
}

int RunHeadlessGenerate(const QStringList &args, QTextStream &out, QTextStream &err) {
  QString path;
  bool clean = false;
  // The first argument not starting with "--" is the catalogue path; later such arguments and
  // unknown options are ignored. For example, "--generate a.tally --clean b" gives path a.tally
  // with clean on.
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args[i] == u"--generate") continue;
    if (args[i] == u"--clean") clean = true;
    else if (path.isEmpty() && !args[i].startsWith(QLatin1String("--"))) path = args[i];
  }
  if (path.isEmpty()) {
    err << QCoreApplication::translate("HeadlessGenerate", "Usage: TallyBrisk --generate CATALOGUE.tally [--clean]") << Qt::endl;
    // Exit code 2 marks wrong arguments and is kept apart from the failures that return 1.
    return 2;
  }
  const QFileInfo file(path);
  if (!file.isFile()) {
    err << Plain(QCoreApplication::translate("HeadlessGenerate", "An error occurred while opening catalogue file")) << ": " << path << Qt::endl;
    return 1;
  }
  // The catalogue is opened and checked by the same session the catalogue window uses.
  TdmTables tables;
  TConsoleCatalogueUi ui(err);
  TCatalogueSession session(tables, ui);
  // The session reports its own open errors through the console UI, so nothing more is printed
  // here.
  if (!session.OpenCatalogueFile(file.absoluteFilePath())) return 1;
  TTallyshop_2 &store = *session.Store();
  // Page texts ("Back", "Next", "Price" ...) in the catalogue's language.
  TTranslationLoader::Apply(store.Language());
  // The settings are checked before the site folder is prepared, so a missing theme or cart stops
  // the run before any folder is touched.
  if (!session.CheckSiteBuildSettings() || !session.PrepareSiteFolder()) return 1;
  const QString catalogueFolder = session.CatalogueFolder();

  int result = 0;
  // Both exceptions below end the run with exit code 1; only a table error prints its message
  // here.
  try {
    TdmSiteProducer producer(tables, store, catalogueFolder);
    TConsoleProgress progress(out, err);
    if (!producer.GenerateSite(clean, &progress)) {
      result = 1;
    } else {
      out << QCoreApplication::translate("HeadlessGenerate", "%1 pages generated, %2 files changed. The site is in %3")
                 .arg(producer.PagesWritten())
                 .arg(producer.FilesChanged())
                 .arg(store.BuiltWebsitePath())
          << Qt::endl;
      // The full path of the leading page goes on its own line after the summary.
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
  return result;
}
