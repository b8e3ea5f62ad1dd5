// Writes the shipped table files at build time.
//   kelvo_maketables template OUT            the template archive: the eleven empty catalogue tables in a zip
//                                            archive encrypted (AES-256) with the built-in archive password
//   kelvo_maketables reference SOURCES OUT   currency.db, country.db and state.db from SOURCES/*.csv
#include "Table.h"
#include "TdmTables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <zip.h>
#include <sqlite3.h>

using kelvo::Table;

namespace {

// One CSV line: fields separated by commas, a field in double quotes may hold commas and "" for a quote.
QStringList SplitCsv(const QString &line) {
  // A character-by-character state machine: `quoted` turns on at an opening quote and off at a
  // lone closing quote. While quoted, a doubled quote becomes one quote and commas are kept.
  // Example: a,"b,""c""",d gives the fields a, then b,"c", then d. A trailing comma yields an
  // empty last field, and an empty line yields one empty field.
  QStringList fields;
  QString field;
  bool quoted = false;
  for (int i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields << field;
      field.clear();
    } else {
      field += c;
    }
  }
  // The last field has no comma after it, so it is pushed once the loop ends.
  fields << field;
  return fields;
}

// The rows of a CSV source without comments and header.
QList<QStringList> ReadCsv(const QString &path, int columns) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error(("cannot read " + path).toStdString());
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  QList<QStringList> rows;
  bool header = true;
  int lineNo = 0;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    ++lineNo;
    // Blank lines and lines whose first character is '#' are skipped before the header test, so
    // the header is the first line with content. A '#' after leading spaces does not mark a
    // comment. lineNo still counts skipped lines, so error messages point at the file's real line.
    if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
    if (header) {
      header = false;
      continue;
    }
    QStringList row = SplitCsv(line);
    // Rows with more fields than `columns` are accepted; the callers read only the first `columns`
    // fields.
    if (row.size() < columns)
      throw std::runtime_error(QString("%1:%2: expected %3 fields").arg(path).arg(lineNo).arg(columns).toStdString());
    rows << row;
  }
  return rows;
}

const QList<int> kEnglish = {3081, 1033, 2057, 5129};
constexpr int kTraditional = 1028, kHongKong = 3076, kSimplified = 2052;

// (LCID, name) for every language of a row whose names are English, Traditional, Simplified, Hong Kong.
QList<QPair<int, QString>> Languages(const QString &en, const QString &tw, const QString &cn, const QString &hk) {
  QList<QPair<int, QString>> out;
  for (int lcid : kEnglish) out << qMakePair(lcid, en);
  // Example: names en A, tw B, cn C and an empty hk give seven pairs: the four kEnglish LCIDs with
  // A, kTraditional with B, kHongKong also with B (an empty Hong Kong name falls back to
  // Traditional), and kSimplified with C.
  out << qMakePair(kTraditional, tw) << qMakePair(kHongKong, hk.isEmpty() ? tw : hk)
      << qMakePair(kSimplified, cn);
  return out;
}

kelvo::TableSchema SchemaFor(const QString &table) {
  // Searches the reference schemas, then the catalogue schemas, and returns the first match by
  // table name. An unknown name throws, which stops the build.
  for (const auto &s : TdmTables::ReferenceSchemas() + TdmTables::CatalogueSchemas())
    if (s.tableName == table) return s;
  throw std::runtime_error(("no schema " + table).toStdString());
}

// Creates `file` in `folder`, fills it through `fill`, and moves it over `target`.
void BuildTable(const QString &tmp, const QString &target, const QString &table,
                const std::function<void(Table &)> &fill) {
  // The work file takes the target's name inside the temporary folder. Any leftover from an
  // earlier run is removed so CreateTableFile starts from nothing.
  const QString path = tmp + "/" + QFileInfo(target).fileName();
  QFile::remove(path);
  Table::CreateTableFile(path, SchemaFor(table));
  {
    // The braces destroy the Table before sqlite3 reopens the same file below.
    Table t(SchemaFor(table));
    t.SetFileName(path);
    t.Open();
    // All rows go into one transaction. If `fill` throws, Commit is skipped and the exception
    // leaves BuildTable before the target is touched.
    t.StartTransaction();
    fill(t);
    t.Commit();
    t.Close();
  }
  // Shipped read-only: the rollback journal, so that reading never needs "-wal"/"-shm" files beside it.
  sqlite3 *db = nullptr;
  const bool switched = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                            SQLITE_OK &&
                        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
  // The close runs on every path. sqlite3_close_v2 on a null handle does nothing, and after a
  // failed open it releases the handle that the open still returned.
  sqlite3_close_v2(db);
  if (!switched) throw std::runtime_error(("cannot switch the journal of " + path).toStdString());
  // QFile::rename does not overwrite, so the old target is removed first. If the rename fails, a
  // copy is tried, and the work file left behind goes away with the temporary folder.
  QFile::remove(target);
  if (!QFile::rename(path, target) && !QFile::copy(path, target))
    throw std::runtime_error(("cannot write " + target).toStdString());
}

void Reference(const QString &sources, const QString &out) {
  QDir().mkpath(out);
  // The temporary folder is created inside `out`, beside the targets. QTemporaryDir deletes it
  // with its contents when Reference returns or throws.
  QTemporaryDir tmp(out + "/.tables-XXXXXX");
  if (!tmp.isValid()) throw std::runtime_error("cannot create a temporary folder");

  BuildTable(tmp.path(), out + "/currency.db", "currency", [&](Table &t) {
    for (const QStringList &r : ReadCsv(sources + "/currency.csv", 4)) {
      t.Append();
      t.SetValue("CurrencyID", r[0].toInt());
      t.SetValue("Name", r[1]);
      t.SetValue("Symbol", r[2]);
      t.SetValue("Abbreviation", r[3]);
      t.Post();
    }
  });
  BuildTable(tmp.path(), out + "/country.db", "country", [&](Table &t) {
    for (const QStringList &r : ReadCsv(sources + "/country.csv", 5)) {
      // Each country row becomes seven records, one per LCID from Languages. They share ID and
      // Translation, both taken from the CSV ID, and columns 1 to 4 hold the English, Traditional,
      // Simplified and Hong Kong names.
      for (const auto &[lcid, name] : Languages(r[1], r[2], r[3], r[4])) {
        t.Append();
        t.SetValue("ID", r[0].toInt());
        t.SetValue("LCID", lcid);
        t.SetValue("CountryName", name);
        t.SetValue("Translation", r[0].toInt());
        t.Post();
      }
    }
  });
  BuildTable(tmp.path(), out + "/state.db", "state", [&](Table &t) {
    for (const QStringList &r : ReadCsv(sources + "/state.csv", 7)) {
      // state.csv columns are country ID, state ID, symbol, then the four names. As with
      // countries, each row gives seven records, with Translation holding the state ID.
      for (const auto &[lcid, name] : Languages(r[3], r[4], r[5], r[6])) {
        t.Append();
        t.SetValue("LCID", lcid);
        t.SetValue("CountryID", r[0].toInt());
        t.SetValue("ID", r[1].toInt());
        t.SetValue("StateName", name);
        t.SetValue("Symbol", r[2]);
        t.SetValue("Translation", r[1].toInt());
        t.Post();
      }
    }
  });
}

void Template(const QString &out) {
  QTemporaryDir tmp;
  if (!tmp.isValid()) throw std::runtime_error("cannot create a temporary folder");
  const QStringList files = TdmTables::CatalogueFileNames();
  const QList<kelvo::TableSchema> schemas = TdmTables::CatalogueSchemas();
  // files[i] is created with schemas[i], so CatalogueFileNames and CatalogueSchemas must list the
  // tables in the same order.
  for (int i = 0; i < files.size(); ++i) Table::CreateTableFile(tmp.path() + "/" + files[i], schemas[i]);

  // The archive is written as OUT.part and renamed only after zip_close succeeds, so a failed run
  // leaves an existing OUT untouched.
  const QString partial = out + ".part";
  QFile::remove(partial);
  int error = 0;
  zip_t *za = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!za) throw std::runtime_error("cannot create " + partial.toStdString());
  const QByteArray password = TdmTables::DefaultTemplateArchivePassword().toUtf8();
  for (const QString &name : files) {
    const QByteArray path = QFile::encodeName(tmp.path() + "/" + name);
    // Start 0 and length -1 take the whole file. libzip reads it only when zip_close writes the
    // archive, so the temporary folder must still exist then; it does, since it is destroyed only
    // when Template ends.
    zip_source_t *src = zip_source_file(za, path.constData(), 0, -1);
    const zip_int64_t index = src ? zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE) : -1;
    if (index < 0 || zip_file_set_encryption(za, zip_uint64_t(index), ZIP_EM_AES_256, password.constData()) != 0) {
      // Once zip_file_add succeeds, the source belongs to the archive, so it is freed here only
      // when the add failed. zip_discard then drops the archive without writing it.
      if (src && index < 0) zip_source_free(src);
      const std::string reason = zip_strerror(za);
      zip_discard(za);
      throw std::runtime_error("cannot add " + name.toStdString() + ": " + reason);
    }
  }
  // zip_close writes and encrypts every entry. On failure the archive stays open, so the message
  // is read before zip_discard frees it.
  if (zip_close(za) != 0) {
    const std::string reason = zip_strerror(za);
    zip_discard(za);
    throw std::runtime_error("cannot write the archive: " + reason);
  }
  QFile::remove(out);
  if (!QFile::rename(partial, out)) throw std::runtime_error("cannot write " + out.toStdString());
}

} // namespace

int main(int argc, char **argv) {
  try {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "template" && argc == 3) {
      Template(QString::fromLocal8Bit(argv[2]));
      return 0;
    }
    if (mode == "reference" && argc == 4) {
      Reference(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
      return 0;
    }
    // Exit codes: 0 when done, 2 for wrong arguments, 1 when a build step threw.
    std::fprintf(stderr, "usage: kelvo_maketables template OUT | reference SOURCES OUTFOLDER\n");
    return 2;
  } catch (const kelvo::TableError &e) {
    std::fprintf(stderr, "kelvo_maketables: %s\n", qPrintable(e.Message()));
  } catch (const std::exception &e) {
    std::fprintf(stderr, "kelvo_maketables: %s\n", e.what());
  }
  return 1;
}
