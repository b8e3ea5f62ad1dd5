/*
 * Builds the table of windowless commands and dispatches the program's arguments to them.
 * HeadlessCommands always holds --new-catalogue and adds the site, publishing, image, settings and
 * import commands only when the matching HAVE_KELVO_ macro is defined at build time. Commands that
 * read secrets are wrapped in lambdas that give them a QTextStream on standard input.
 * RunHeadlessCommand prints help, or runs the command named by the first argument with the
 * arguments after it. It refuses any other --option with exit code 2 and returns -1 otherwise, so
 * the caller can go on.
 */
#include "THeadlessCommands.h"

#include "TConsoleCatalogueUi.h"
#include "TCatalogueSession.h"
#include "TLanguages.h"
#include "TTranslationLoader.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef HAVE_KELVO_SITEGEN
#include "HeadlessGenerate.h"
#include "HeadlessSiteFiles.h"
#endif
#ifdef HAVE_KELVO_PUBLISH
#include "HeadlessUpload.h"
#include "HeadlessUploadSettings.h"
#endif
#ifdef HAVE_KELVO_EDITORS
#include "HeadlessAddImage.h"
#endif
#ifdef HAVE_KELVO_ADMIN
#include "TSettingsCommand.h"
#endif
#ifdef HAVE_KELVO_IMPORT
#include "HeadlessImport.h"
#endif

namespace {

// Takes FOLDER and NAME, with an optional --language LCID anywhere in the list, creates the folder
// and a catalogue in it, and prints the catalogue file's native path. It returns 2 for bad
// arguments or an unknown language, and 1 when the folder or the catalogue cannot be made.
int newCatalogue(const QStringList &args, QTextStream &out, QTextStream &err) {
  QStringList rest = args;
  int lcid = kelvo::DefaultLanguage().lcid;
  // Only the first --language is taken out; a second one stays among the positional arguments and
  // fails the count check below.
  const int at = rest.indexOf("--language");
  if (at >= 0) {
    bool ok = false;
    lcid = rest.value(at + 1).toInt(&ok);
    // A missing value gives an empty string and fails toInt; a number whose LanguageByLcid entry
    // has lcid 0 is taken as unknown.
    if (!ok || kelvo::LanguageByLcid(lcid).lcid == 0) {
      err << QCoreApplication::translate("THeadlessCommands", "Unknown language identifier: %1")
                 .arg(rest.value(at + 1))
          << Qt::endl;
      return 2;
    }
    // Removes the option and its value, so for example [dir, Shop, --language, 1031] leaves [dir,
    // Shop].
    rest.remove(at, 2);
  }
  if (rest.size() != 2 || rest[1].trimmed().isEmpty()) {
    err << QCoreApplication::translate("THeadlessCommands", "Usage: TallyBrisk --new-catalogue FOLDER NAME "
                                                            "[--language LCID]")
        << Qt::endl;
    return 2;
  }
  // A relative folder is resolved against the current directory; mkpath also succeeds when the
  // folder already exists.
  const QString folder = QFileInfo(rest[0]).absoluteFilePath();
  if (!QDir().mkpath(folder)) {
    err << QCoreApplication::translate("TfrmNewCatalogue", "Error creating directory '%1'").arg(folder) << Qt::endl;
    return 1;
  }
  // The default rows and starter pages are written in the catalogue's language.
  TTranslationLoader::Apply(lcid);
  TdmTables tables;
  TConsoleCatalogueUi ui(err);
  TCatalogueSession session(tables, ui);
  if (!session.CreateCatalogue(folder, rest[1], lcid)) return 1;
  const QString file = session.CatalogueFile();
  // The path is taken from the session before the catalogue is released.
  session.ReleaseCatalogue(false);
  out << QDir::toNativeSeparators(file) << Qt::endl;
  return 0;
}

} // namespace

// Builds a new list on each call; RunHeadlessCommand calls it once for help and again for
// dispatch.
QList<THeadlessCommand> HeadlessCommands() {
  QList<THeadlessCommand> commands;
  commands << THeadlessCommand{"--new-catalogue", "--new-catalogue FOLDER NAME [--language LCID]",
                               QCoreApplication::translate("THeadlessCommands",
                                                           "Creates a new catalogue NAME.tally in FOLDER, as the "
                                                           "New Catalogue command does, and prints its path."),
                               newCatalogue};
#ifdef HAVE_KELVO_SITEGEN
  // Site generation (library kelvo_sitegen).
  commands << THeadlessCommand{"--generate", HeadlessGenerateUsage(), HeadlessGenerateHelp(), RunHeadlessGenerate};
  commands << THeadlessCommand{"--site-files", HeadlessSiteFilesUsage(), HeadlessSiteFilesHelp(), RunHeadlessSiteFiles};
#endif
#ifdef HAVE_KELVO_PUBLISH
  // Publishing (library kelvo_publish); secrets come from standard input.
  commands << THeadlessCommand{"--upload", HeadlessUploadUsage(), HeadlessUploadHelp(),
                               [](const QStringList &args, QTextStream &out, QTextStream &err) {
                                 // Each run opens its own stream on stdin, so input is read only
                                 // when the command actually runs, not when the list is built.
                                 QTextStream in(stdin);
                                 return RunHeadlessUpload(args, in, out, err);
                               }};
  commands << THeadlessCommand{"--upload-settings", HeadlessUploadSettingsUsage(), HeadlessUploadSettingsHelp(),
                               [](const QStringList &args, QTextStream &out, QTextStream &err) {
                                 QTextStream in(stdin);
                                 return RunHeadlessUploadSettings(args, in, out, err);
                               }};
#endif
#ifdef HAVE_KELVO_EDITORS
  // Product pictures (library kelvo_editors).
  commands << THeadlessCommand{"--add-image", HeadlessAddImageUsage(), HeadlessAddImageHelp(), RunHeadlessAddImage};
#endif
#ifdef HAVE_KELVO_ADMIN
  // Store settings (library kelvo_admin); secrets are read from standard input.
  commands << THeadlessCommand{"--settings", kelvo::admin::SettingsCommandUsage(), kelvo::admin::SettingsCommandHelp(),
                               [](const QStringList &args, QTextStream &out, QTextStream &err) {
                                 QTextStream in(stdin);
                                 return kelvo::admin::RunSettingsCommand(args, in, out, err);
                               }};
#endif
#ifdef HAVE_KELVO_IMPORT
  // Product and category import (library kelvo_import); an ODBC password comes from standard input.
  for (const TImportTarget target : {TImportTarget::Products, TImportTarget::Categories})
    commands << THeadlessCommand{HeadlessImportUsage(target).section(' ', 0, 0), HeadlessImportUsage(target),
                                 HeadlessImportHelp(target),
                                 [target](const QStringList &args, QTextStream &out, QTextStream &err) {
                                   // The lambda captures target by value, so the products entry
                                   // and the categories entry each keep their own target; each
                                   // entry's name is the first word of its usage text.
                                   QTextStream in(stdin);
                                   return RunHeadlessImport(target, args, in, out, err);
                                 }};
#endif
  return commands;
}

// Looks only at arguments[1], since arguments[0] is the program; a matching command gets the
// arguments from index 2 on.
int RunHeadlessCommand(const QStringList &arguments) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QString first = arguments.value(1);
  if (first == "--help" || first == "-h") {
    out << "Usage: TallyBrisk [CATALOGUE.tally]\n       TallyBrisk COMMAND ...\n\n"
        << QCoreApplication::translate("THeadlessCommands",
                                       "Without a command TallyBrisk opens its catalogue window, on the given "
                                       "catalogue file if there is one.")
        << "\n\n"
        << QCoreApplication::translate("THeadlessCommands", "Commands (no window):") << "\n";
    // Each command's usage line is followed by its help text on an indented line.
    for (const THeadlessCommand &c : HeadlessCommands()) out << "  " << c.usage << "\n      " << c.help << "\n";
    out << "  --help\n      " << QCoreApplication::translate("THeadlessCommands", "Shows this text.") << "\n";
    return 0;
  }
  // The first command whose name equals the argument exactly runs; the comparison is
  // case-sensitive.
  for (const THeadlessCommand &c : HeadlessCommands())
    if (c.name == first) return c.run(arguments.mid(2), out, err);
  // An argument that does not start with -- (such as a catalogue file), or no argument at all,
  // falls through to -1.
  if (first.startsWith("--")) {
    err << QCoreApplication::translate("THeadlessCommands", "Unknown command %1; see TallyBrisk --help.").arg(first)
        << Qt::endl;
    return 2;
  }
  return -1;
}
