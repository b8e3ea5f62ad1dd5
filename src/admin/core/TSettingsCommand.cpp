/*
 * Runs the --settings command: it checks the arguments, loads the catalogue's settings and opens
 * the reference tables beside it read-only. It then answers get, set or set-secret through
 * TAdminSettings. The arguments are checked before the file is touched. Every set assignment is
 * checked before Apply and the save. A refused value returns before anything is applied or saved.
 * Changed settings are printed only after a successful save.
 */
#include "TSettingsCommand.h"

#include "FileHelpers.h"
#include "ProgramFolder.h"
#include "TAdminSettings.h"
#include "TLookupLists.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <memory>

namespace kelvo::admin {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSettingsCommand", text); }

// The reference tables of a catalogue, opened read-only: the catalogue's own "wwwDB/" copy when there is one,
// otherwise the program folder's "Common/".
class TReferenceTables {
public:
  // Schemas and file names are paired by index, so ReferenceSchemas has to list currency, country
  // and state in this same order; the accessors below rely on that order.
  explicit TReferenceTables(const QString &catalogueFolder) {
    const QList<kelvo::TableSchema> schemas = TdmTables::ReferenceSchemas();
    const QStringList files = {QStringLiteral("currency.db"), QStringLiteral("country.db"), QStringLiteral("state.db")};
    for (int i = 0; i < files.size() && i < schemas.size(); ++i) {
      QString path = catalogueFolder + QStringLiteral("wwwDB/") + files[i];
      // Falls back to the shared copy when the catalogue has none. If neither file exists, the
      // table is still created but left closed.
      if (!QFileInfo(path).isFile()) path = kelvo::ProgramFolder() + QStringLiteral("Common/") + files[i];
      auto t = std::make_unique<kelvo::Table>(schemas[i]);
      if (QFileInfo(path).isFile()) {
        t->SetFileName(path);
        t->SetReadOnly(true);
        try {
          // An unreadable file leaves the table closed instead of failing the command; the lookups
          // built on it then give empty lists.
          t->Open();
        } catch (const kelvo::TableError &) {
        }
      }
      m_tables.push_back(std::move(t));
    }
  }
  // These indexes assume all three tables were created, which needs ReferenceSchemas to return at
  // least three entries.
  kelvo::Table *Currencies() const { return m_tables[0].get(); }
  kelvo::Table *Countries() const { return m_tables[1].get(); }
  kelvo::Table *States() const { return m_tables[2].get(); }

private:
  std::vector<std::unique_ptr<kelvo::Table>> m_tables;
};

int usage(QTextStream &err) {
  err << tr("Usage: TallyBrisk %1").arg(SettingsCommandUsage()) << Qt::endl;
  // Exit code 2 marks wrong arguments.
  return 2;
}

} // namespace

QString SettingsCommandUsage() {
  return QStringLiteral("--settings CATALOGUE.tally [get PATH... | set PATH=VALUE... | set-secret PATH]");
}

QString SettingsCommandHelp() {
  return tr("Prints every store setting of the catalogue as Path=Value, or the named ones (get); set changes "
            "settings with the Administration window's rules and saves the catalogue; set-secret reads a password "
            "from standard input.");
}

int RunSettingsCommand(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err) {
  if (args.isEmpty()) return usage(err);
  const QString file = QFileInfo(args[0]).absoluteFilePath();
  const QString verb = args.value(1);
  const QStringList rest = args.mid(2);
  if (!verb.isEmpty() && verb != QLatin1String("get") && verb != QLatin1String("set") &&
      verb != QLatin1String("set-secret"))
    return usage(err);
  // get and set need at least one path; set-secret needs exactly one, because it reads a single
  // line of input.
  if ((verb == QLatin1String("get") || verb == QLatin1String("set")) && rest.isEmpty()) return usage(err);
  if (verb == QLatin1String("set-secret") && rest.size() != 1) return usage(err);

  if (!QFileInfo(file).isFile()) {
    err << tr("The catalogue file '%1' does not exist.").arg(file) << Qt::endl;
    return 1;
  }
  TTallyshop_2 store;
  QString error;
  if (!store.LoadSettings(file, &error)) {
    err << tr("The catalogue file '%1' could not be read: %2").arg(file, error) << Qt::endl;
    return 1;
  }
  // Ends with a separator so that "wwwDB/" can be appended directly.
  const QString folder = AddPathSeparator(QFileInfo(file).absolutePath());
  TReferenceTables reference(folder);
  TLookupLists lookups(reference.Countries(), reference.States(), reference.Currencies());
  // settings receives &lookups, and lookups points at tables owned by reference, so these locals
  // are declared in this order to outlive settings.
  TAdminSettings settings(store, {kelvo::ProgramFolder(), &lookups});

  if (verb.isEmpty()) {
    for (const QString &line : settings.Lines()) out << line << '\n';
    out.flush();
    return 0;
  }
  if (verb == QLatin1String("get")) {
    QStringList lines;
    // All paths are resolved before anything is written, so one unknown path prints nothing to
    // out.
    for (const QString &path : rest) {
      const QString line = settings.Line(path);
      if (line.isEmpty()) {
        err << tr("Unknown setting %1.").arg(path) << Qt::endl;
        return 2;
      }
      lines << line;
    }
    for (const QString &line : lines) out << line << '\n';
    out.flush();
    return 0;
  }

  QStringList changed;
  if (verb == QLatin1String("set")) {
    for (const QString &assignment : rest) {
      const int eq = assignment.indexOf('=');
      // eq <= 0 refuses both a missing '=' and an empty path such as "=5". Only the first '='
      // splits, so a value may contain more of them.
      if (eq <= 0) {
        err << tr("'%1' is not PATH=VALUE.").arg(assignment) << Qt::endl;
        return 2;
      }
      const QString path = assignment.left(eq);
      if (settings.Set(path, assignment.mid(eq + 1), &error) != TSetResult::Ok) {
        err << error << Qt::endl;
        return 2;
      }
      changed << path;
    }
  } else {
    // Only the first line is read. An empty input gives an empty secret, which SetSecret then
    // judges.
    const QString secret = in.readLine();
    if (settings.SetSecret(rest[0], secret, &error) != TSetResult::Ok) {
      err << error << Qt::endl;
      return 2;
    }
    changed << rest[0];
  }
  // Reached only after every value was accepted; SaveSettings then writes the store.
  settings.Apply();
  if (!store.SaveSettings(file, &error)) {
    err << tr("The catalogue file '%1' could not be written: %2").arg(file, error) << Qt::endl;
    return 1;
  }
  // Prints each setting as stored, which can differ from the typed value after normalisation.
  for (const QString &path : changed) out << settings.Line(path) << '\n';
  out.flush();
  return 0;
}

} // namespace kelvo::admin
