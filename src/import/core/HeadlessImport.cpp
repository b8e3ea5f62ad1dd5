/*
 * Runs a product or category import from the command line: parses the arguments into
 * TImportSettings, works out the source kind, opens the catalogue through TCatalogueSession with a
 * console reporter, matches field names to the import's mappable fields and runs
 * TCatalogueImport::Import. The settings stop at the first refused row and keep none of the rows
 * before it, so an import stores all or nothing. The exit code is 2 for argument errors, which
 * also print the usage line, 1 for an unreadable file, a failed open or an incomplete import, and
 * 0 otherwise.
 */
#include "HeadlessImport.h"

#include "TCatalogueSession.h"
#include "TConsoleCatalogueUi.h"
#include "TImport.h"
#include "TOdbcConnection.h"
#include "TTextDecoder.h"
#include "TdmTables.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

QString CommandName(TImportTarget target) {
  return target == TImportTarget::Products ? QStringLiteral("--import-products") : QStringLiteral("--import-categories");
}

bool IsSqliteFile(const QString &path) {
  QFile f(path);
  // Compares the first 16 bytes with the SQLite file header, its trailing zero byte included; an
  // unopenable or shorter file gives false.
  return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// The delimiter argument: one character, or "tab" / "\t" for a tab.
bool ParseDelimiter(const QString &arg, QChar &c) {
  // The two-character text backslash-t and "tab" in any case both mean a tab; any other value must
  // be exactly one character, e.g. ";" passes and "ab" is refused.
  if (arg == QLatin1String("\\t") || arg.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0) {
    c = QLatin1Char('\t');
    return true;
  }
  if (arg.size() != 1) return false;
  c = arg.at(0);
  return true;
}

} // namespace

QString HeadlessImportUsage(TImportTarget target) {
  return CommandName(target) + QStringLiteral(" SOURCE CATALOGUE.tally [--table NAME] [--map FIELD=COLUMN]... "
                                              "[--delimiter C] [--encoding NAME] [--update-by FIELD]");
}

QString HeadlessImportHelp(TImportTarget target) {
  const QString what = target == TImportTarget::Products
                           ? TImport::tr("Imports products into the catalogue, as Import Products does")
                           : TImport::tr("Imports categories into the catalogue, as Import Categories does");
  return what + TImport::tr(
                    ": SOURCE is a text file (comma-separated with \" as the quote unless --delimiter says "
                    "otherwise, UTF-8 unless --encoding names the character set, a first line naming the "
                    "fields), a .dbf file, an SQLite file or odbc:CONNECTION-STRING (an empty PWD= reads the "
                    "password from standard input). Columns map to the fields of the same name unless --map "
                    "says otherwise; --update-by updates the rows with the same value of FIELD and appends the "
                    "others. All or nothing: a refused row is named and nothing is stored. Prints \"N imported, "
                    "M updated\".");
}

int RunHeadlessImport(TImportTarget target, const QStringList &args, QTextStream &in, QTextStream &out,
                      QTextStream &err) {
  // Prints an optional problem and the usage line to err and returns 2, the exit code of every
  // argument error.
  const auto usage = [&](const QString &problem = {}) {
    if (!problem.isEmpty()) err << problem << Qt::endl;
    err << TImport::tr("Usage: TallyBrisk %1").arg(HeadlessImportUsage(target)) << Qt::endl;
    return 2;
  };
  TImportSettings s;
  s.errors = TImportErrorPolicy::Stop;
  s.keepRowsBeforeError = false;
  QStringList positional;
  QList<QPair<QString, QString>> maps;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString &a = args[i];
    // The command's own name may appear in args and is skipped.
    if (a == CommandName(target)) continue;
    const bool takesValue = a == QLatin1String("--table") || a == QLatin1String("--map") ||
                            a == QLatin1String("--delimiter") || a == QLatin1String("--encoding") ||
                            a == QLatin1String("--update-by");
    if (takesValue) {
      // An option at the end of args, without its value, is a usage error.
      if (i + 1 >= args.size()) return usage(TImport::tr("%1 needs a value.").arg(a));
      const QString v = args[++i];
      if (a == QLatin1String("--table")) {
        s.table = v;
      } else if (a == QLatin1String("--map")) {
        const qsizetype eq = v.indexOf(QLatin1Char('='));
        // eq <= 0 refuses a missing '=' or an empty field, eq == size - 1 an empty column; e.g.
        // "Name=Title" gives ("Name", "Title"), while "=Title" and "Name=" are refused. Only the
        // field is trimmed.
        if (eq <= 0 || eq == v.size() - 1) return usage(TImport::tr("--map takes FIELD=COLUMN, not \"%1\".").arg(v));
        maps << qMakePair(v.left(eq).trimmed(), v.mid(eq + 1));
      } else if (a == QLatin1String("--delimiter")) {
        if (!ParseDelimiter(v, s.delimiter)) return usage(TImport::tr("--delimiter takes one character, not \"%1\".").arg(v));
      } else if (a == QLatin1String("--encoding")) {
        s.encoding = v;
      } else {
        // The remaining value option, --update-by, switches to append-and-update matched on the
        // named field.
        s.mode = TImportMode::AppendUpdate;
        s.keyField = v;
      }
    } else if (a.startsWith(QLatin1String("--"))) {
      // Any other "--" argument is refused; everything else is positional.
      return usage(TImport::tr("Unknown option %1.").arg(a));
    } else {
      positional << a;
    }
  }
  // Exactly two positional arguments: the source and the catalogue.
  if (positional.size() != 2) return usage();
  const QString sourceArg = positional[0];
  const QFileInfo catalogue(positional[1]);

  // The kind of source.
  if (sourceArg.startsWith(QLatin1String("odbc:"), Qt::CaseInsensitive)) {
    s.sourceKind = TImportSourceKind::ODBC;
    s.source = sourceArg.mid(5);
    // A password written in the arguments is refused; a PWD attribute with no value makes the
    // password come as one line from standard input, and the attribute is then removed from the
    // connection string.
    if (!TOdbcConnection::Password(s.source).isEmpty())
      return usage(TImport::tr("Give the ODBC password on standard input (write PWD= with no value), never in the "
                               "arguments."));
    if (TOdbcConnection::HasPasswordAttribute(s.source)) {
      s.odbcPassword = in.readLine();
      s.source = TOdbcConnection::WithoutPassword(s.source);
    }
  } else {
    const QFileInfo file(sourceArg);
    s.source = file.absoluteFilePath();
    if (!file.isFile()) {
      err << TImport::tr("The file \"%1\" cannot be read.").arg(sourceArg) << Qt::endl;
      return 1;
    }
    // The suffix decides first (.dbf, then .tally), then the content: a file with the SQLite
    // header is read as SQLite, any other as delimited text.
    if (file.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0) s.sourceKind = TImportSourceKind::DBase;
    else if (file.suffix().compare(QLatin1String("tally"), Qt::CaseInsensitive) == 0 || IsSqliteFile(s.source))
      s.sourceKind = TImportSourceKind::SQLite;
    else s.sourceKind = TImportSourceKind::DelimitedText;
  }
  // An unknown character set is refused before the catalogue is opened.
  if (!s.encoding.isEmpty() && !TTextDecoder::IsKnownEncoding(s.encoding))
    return usage(TImport::tr("The character set \"%1\" is not known.").arg(s.encoding));

  if (!catalogue.isFile()) {
    err << kelvo::StreamReporter::PlainText(TImport::tr("An error occurred while opening catalogue file")) << ": " << positional[1]
        << Qt::endl;
    return 1;
  }
  TdmTables tables;
  TConsoleCatalogueUi ui(err);
  TCatalogueSession session(tables, ui);
  // A failed open reports its own message through the console reporter, so only the exit code is
  // set here.
  if (!session.OpenCatalogueFile(catalogue.absoluteFilePath())) return 1;

  TCatalogueImport import(tables);
  // Field names as the table spells them.
  const QStringList fields = import.MappableFields(target);
  // Matches ignoring case and returns the table's own spelling, e.g. "productname" gives
  // "ProductName" when that field exists; an empty text when none matches.
  const auto canonical = [&](const QString &name) {
    for (const QString &f : fields)
      if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    return QString();
  };
  for (const auto &[field, column] : maps) {
    const QString f = canonical(field);
    if (f.isEmpty())
      return usage(TImport::tr("The table has no field \"%1\" to import into. Its fields: %2").arg(field, fields.join(", ")));
    s.mapping.insert(f, column);
  }
  // Only the update mode has a key field, and it must name a field of the table as well.
  if (s.mode != TImportMode::Append) {
    const QString key = canonical(s.keyField);
    if (key.isEmpty())
      return usage(TImport::tr("The table has no field \"%1\" to match on. Its fields: %2").arg(s.keyField, fields.join(", ")));
    s.keyField = key;
  }

  const std::optional<TImportSummary> summary = import.Import(target, s);
  if (!summary) return 1;
  // An incomplete import names the row and reason where it stopped; the counts still go to out and
  // the exit code is 1.
  if (!summary->Completed()) {
    err << kelvo::StreamReporter::PlainText(TImport::tr("row %1: %2").arg(summary->endedAtRow).arg(summary->endReason))
        << Qt::endl;
    err << TImport::tr("Nothing was stored: the rows before it were not kept.") << Qt::endl;
  }
  out << summary->CountsText() << Qt::endl;
  return summary->Completed() ? 0 : 1;
}
