/*
 * Imports source records into a table one at a time. Run checks the mapping, loads an index of the
 * target's keys and starts a transaction on every table not already in one. It converts each
 * record and writes it through Append or Edit and Post, with the caller's steps around Post, then
 * commits or rolls back. Finally it restores each table's filter, current row and controls. keys_
 * holds key values as normalised text, so a source value matches a stored one whatever its number
 * format. Each new row is added to keys_, so later records with the same key update it. Record
 * errors follow the error policy through passOver. The summary and its trace are appended to the
 * trace file.
 */
#include "TDataImport.h"

#include "TFieldConverter.h"
#include "TImport.h"

#include "FileHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <cmath>
#include <sqlite3.h>

using namespace kelvo;

namespace {

// The first name equal to `name` ignoring case wins, so among names that differ only in case the
// earlier one is used; -1 when none matches.
int FindName(const QStringList &names, const QString &name) {
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Leaves the table in browse state after a row went wrong.
void CancelRow(Table &t) {
  // Cancels only a pending append or edit, and leaves an inactive table untouched.
  if (t.Active() && t.State() != DataSetState::Browse) t.Cancel();
}

} // namespace

bool TDataImport::Mappable(const FieldDef &f) const {
  return f.IsStored() && !NumberedFields.contains(f.name, Qt::CaseInsensitive);
}

QMap<QString, QString> TDataImport::MapByName(const Table &target, const QStringList &sourceFields) const {
  QMap<QString, QString> map;
  for (const FieldDef &f : target.Schema().fields) {
    if (!Mappable(f)) continue;
    const int i = FindName(sourceFields, f.name);
    if (i >= 0) map.insert(f.name, sourceFields[i]);
  }
  return map;
}

// Problems are reported one at a time, in mapping order, and only the first is returned. An empty
// mapping passes the loop and is caught after it. Outside Append mode, the key must exist in the
// schema and equal a mapped target field, ignoring case.
QString TDataImport::CheckMapping(const Table &target, const QStringList &sourceFields,
                                  const TImportSettings &s) const {
  const TableSchema &schema = target.Schema();
  for (auto it = s.mapping.begin(); it != s.mapping.end(); ++it) {
    const FieldDef *f = schema.Field(it.key());
    if (!f) return TImport::tr("The table has no field \"%1\".").arg(it.key());
    if (!Mappable(*f)) return TImport::tr("The field \"%1\" is numbered by the catalogue and cannot be imported.").arg(f->name);
    if (FindName(sourceFields, it.value()) < 0)
      return TImport::tr("The source has no field \"%1\". Its fields: %2").arg(it.value(), sourceFields.join(", "));
  }
  if (s.mapping.isEmpty()) return TImport::tr("No field of the source is mapped to a field of the table.");
  if (s.mode != TImportMode::Append) {
    const FieldDef *key = schema.Field(s.keyField);
    if (s.keyField.isEmpty() || !key) return TImport::tr("Choose the key field the rows are matched on.");
    bool mapped = false;
    for (auto it = s.mapping.begin(); it != s.mapping.end(); ++it)
      mapped = mapped || it.key().compare(key->name, Qt::CaseInsensitive) == 0;
    if (!mapped) return TImport::tr("The key field \"%1\" is not mapped to a field of the source.").arg(key->name);
  }
  return {};
}

// Numeric and logical keys become canonical text, so 5, 5.0 and "5" all give "5". Whole values
// below 9e15 in magnitude print as integers, others with 17 significant digits, so 2.5 stays
// "2.5". Values that do not parse as numbers, and keys of other types, are compared by their text
// exactly.
QString TDataImport::KeyText(const QVariant &value, FieldType type) {
  switch (type) {
  case FieldType::Short:
  case FieldType::Long:
  case FieldType::AutoInc:
  case FieldType::Money:
  case FieldType::Number:
  case FieldType::Logical: {
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok) return value.toString();
    if (d == std::floor(d) && std::abs(d) < 9e15) return QString::number(qint64(d));
    return QString::number(d, 'g', 17);
  }
  default:
    return value.toString();
  }
}

// Reads every stored key with its rowid directly from SQLite. Null and blob keys are skipped. A
// key held by several rows maps to all of them, and a matching record then updates each one.
void TDataImport::LoadKeys(Table &target, const QString &keyField) {
  keys_.clear();
  const FieldDef *f = target.Schema().Field(keyField);
  if (!f) return;
  const QString sql = QStringLiteral("SELECT rowid, %1 FROM %2")
                          .arg(QuoteIdentifier(f->name), QuoteIdentifier(target.Schema().tableName));
  sqlite3_stmt *stmt = nullptr;
  // The throw reaches Run's setup catch, which rolls back the transactions already started and
  // restores the tables.
  if (sqlite3_prepare_v2(target.Handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    throw TableError(TableErrorCode::General, QString::fromUtf8(sqlite3_errmsg(target.Handle())));
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    QVariant v;
    switch (sqlite3_column_type(stmt, 1)) {
    case SQLITE_INTEGER: v = qint64(sqlite3_column_int64(stmt, 1)); break;
    case SQLITE_FLOAT: v = sqlite3_column_double(stmt, 1); break;
    case SQLITE_TEXT:
      v = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)), sqlite3_column_bytes(stmt, 1));
      break;
    default: continue; // an empty key matches nothing
    }
    keys_[KeyText(v, f->type)] << sqlite3_column_int64(stmt, 0);
  }
  sqlite3_finalize(stmt);
}

TImportSummary TDataImport::Run(TImportSource &source, Table &target, const TImportSettings &s) {
  TImportSummary sum;
  const QStringList names = source.FieldNames();
  const QString problem = CheckMapping(target, names, s);
  if (!problem.isEmpty()) throw TImportSourceError(problem);

  const TableSchema &schema = target.Schema();
  QList<Mapped> mapped;
  for (auto it = s.mapping.begin(); it != s.mapping.end(); ++it)
    mapped << Mapped{schema.FieldIndex(it.key()), FindName(names, it.value())};
  const FieldDef *keyDef = s.mode == TImportMode::Append ? nullptr : schema.Field(s.keyField);
  const TFieldConverter converter(s.decimalSeparator, s.thousandsSeparator);

  // The tables of the transaction, each left as it was found afterwards.
  QList<Table *> tables = OtherTables;
  // The target comes first in `tables`, and so first in `own`. Commit goes through `own` in
  // reverse, so the other tables commit before the target.
  tables.prepend(&target);
  QList<Table *> own;
  const TableFilter oldFilter = target.Filter();
  const bool oldFiltered = target.Filtered();
  QHash<Table *, qint64> oldRows;
  // Each table's current row is remembered and its controls are disabled before anything changes;
  // restore puts both back after the run and when setup fails.
  for (Table *t : tables) {
    t->CheckBrowseMode();
    oldRows.insert(t, t->RowId());
    t->DisableControls();
  }
  const auto restore = [&] {
    for (Table *t : tables) {
      if (!t->Active()) continue;
      CancelRow(*t);
      if (t == &target && (t->Filtered() != oldFiltered)) t->ApplyFilter(oldFilter, oldFiltered);
      // A remembered rowid of 0 means there was no current row to return to.
      if (oldRows.value(t) != 0) t->GotoRowId(oldRows.value(t));
      t->EnableControls();
    }
  };

  try {
    // Rows to update are found whatever the view shows.
    if (target.Filtered()) target.SetFiltered(false);
    if (keyDef) LoadKeys(target, keyDef->name);
    // A table already in a transaction joins it: this run neither commits nor rolls it back. `own`
    // lists only the transactions this run started.
    for (Table *t : tables)
      if (!t->InTransaction()) {
        t->StartTransaction();
        own << t;
      }
  } catch (...) {
    for (Table *t : own) t->Rollback();
    restore();
    throw;
  }

  // A local copy, because a SkipAll answer switches it to Skip for the remaining records.
  TImportErrorPolicy policy = s.errors;
  const auto endAt = [&](qint64 row, const QString &reason) {
    sum.endedAtRow = row;
    sum.endReason = reason;
  };
  // A record with an error: traced, then passed over or the end of the import.
  const auto passOver = [&](qint64 row, const QString &field, const QString &message) {
    sum.trace << TImportTraceEntry{row, field, message};
    TSkipAnswer answer = TSkipAnswer::Stop;
    if (policy == TImportErrorPolicy::Skip) answer = TSkipAnswer::Skip;
    else if (policy == TImportErrorPolicy::Ask && AskSkip) answer = AskSkip(row, sum.trace.last().Text());
    if (answer == TSkipAnswer::SkipAll) policy = TImportErrorPolicy::Skip;
    if (answer == TSkipAnswer::Stop) {
      endAt(row, message);
      return false;
    }
    ++sum.skipped;
    return true;
  };
  const auto setValues = [&](const TImportRow &r) {
    for (const Mapped &m : mapped) {
      const FieldDef &f = schema.fields[m.field];
      if (f.type == FieldType::AutoInc) continue; // identifiers are the table's own
      target.SetValue(m.field, r.values.value(f.name));
    }
  };

  QElapsedTimer clock;
  clock.start();
  qint64 row = 0;
  TSourceRecord rec;
  const auto report = [&](double fraction) {
    if (!Progress) return true;
    return Progress(TImportProgress{row, fraction, sum.imported, sum.updated, sum.skipped});
  };
  try {
    for (;;) {
      if (!source.Next(rec)) break;
      ++row;
      sum.rowsRead = row;
      // Progress is reported on the first row and then at most every 100 ms. A false answer
      // cancels the import, with the current row already counted as read.
      if (row == 1 || clock.elapsed() >= 100) {
        clock.restart();
        if (!report(source.Progress())) {
          sum.cancelled = true;
          endAt(row, TImport::tr("Cancelled"));
          break;
        }
      }
      // A record the source could not read goes through the policy like a conversion error.
      if (!rec.error.isEmpty()) {
        if (!passOver(row, {}, rec.error)) break;
        continue;
      }
      TImportRow r;
      r.row = row;
      bool bad = false, stop = false;
      for (const Mapped &m : mapped) {
        const FieldDef &f = schema.fields[m.field];
        QVariant out;
        QString error;
        // The first field that fails to convert decides the record; later fields are not tried.
        if (!converter.Convert(rec.values.value(m.source), f, out, error)) {
          bad = true;
          stop = !passOver(row, f.name, error);
          break;
        }
        r.values.insert(f.name, out);
      }
      if (stop) break;
      if (bad) continue;

      QList<qint64> matches;
      QString keyText;
      if (keyDef) {
        const QVariant key = r.values.value(keyDef->name);
        // A null key matches nothing, so in Update mode the record counts as unmatched, and in
        // other modes it is appended.
        if (!key.isNull()) {
          keyText = KeyText(key, keyDef->type);
          matches = keys_.value(keyText);
        }
      }
      // Update mode counts records without a match and writes nothing for them.
      if (s.mode == TImportMode::Update && matches.isEmpty()) {
        ++sum.unmatched;
        continue;
      }
      try {
        if (matches.isEmpty()) {
          r.inserting = true;
          target.Append();
          setValues(r);
          if (BeforePost) BeforePost(target, r);
          target.Post();
          if (AfterPost) AfterPost(target, r);
          ++sum.imported;
          // A later record with the same key then updates this row instead of adding a second one.
          if (keyDef && !keyText.isEmpty()) keys_[keyText] << target.RowId();
        } else {
          // Every matching row is updated and counted; a rowid that can no longer be found is
          // passed over.
          for (qint64 id : matches) {
            if (!target.GotoRowId(id)) continue;
            r.before = target.CurrentRecord();
            target.Edit();
            setValues(r);
            if (BeforePost) BeforePost(target, r);
            target.Post();
            if (AfterPost) AfterPost(target, r);
            ++sum.updated;
          }
        }
      } catch (const Abort &) {
        // The table's rules refused the row: the import ends here, the reason in the summary and the trace.
        CancelRow(target);
        // Read right after the refusal, while the rules' last message still belongs to this row.
        QString reason = RefusalReason ? RefusalReason() : QString();
        if (reason.isEmpty()) reason = TImport::tr("The catalogue refused the row.");
        sum.trace << TImportTraceEntry{row, {}, reason};
        endAt(row, reason);
        break;
      } catch (const TableError &e) {
        CancelRow(target);
        if (!passOver(row, {}, e.Message())) break;
      }
    }
  } catch (const TImportSourceError &e) {
    CancelRow(target);
    sum.trace << TImportTraceEntry{row + 1, {}, e.Message()};
    endAt(row + 1, e.Message());
  }

  // If the import ended at a row or was cancelled, the rows before it are kept only when
  // keepRowsBeforeError is set.
  const bool ended = sum.endedAtRow > 0 || sum.cancelled;
  bool keep = !ended || s.keepRowsBeforeError;
  if (keep) {
    try {
      // BeforeCommit runs inside the open transactions, so its writes are undone too if it or a
      // commit fails.
      if (BeforeCommit) BeforeCommit();
      // The tables the caller's steps wrote go first, so the target never points at a missing row.
      for (int i = int(own.size()) - 1; i >= 0; --i) own[i]->Commit();
    } catch (const Abort &) {
      keep = false;
      // Leaves the reason empty for the caller to fill, unless the import had already ended with
      // its own reason.
      if (!ended) endAt(row, QString());
    } catch (const TableError &e) {
      keep = false;
      if (!ended) endAt(row, e.Message());
      sum.trace << TImportTraceEntry{row, {}, e.Message()};
    }
  }
  // Rolls back only this run's transactions. imported and updated are zeroed so the summary counts
  // nothing stored, while rowsRead, skipped and the trace remain.
  if (!keep) {
    for (Table *t : own)
      if (t->Active() && t->InTransaction()) {
        CancelRow(*t);
        t->Rollback();
      }
    sum.undone = true;
    sum.imported = sum.updated = 0;
  }
  restore();
  // The answer to this final report is not used.
  report(1.0);
  WriteTrace(s, source, sum);
  return sum;
}

void TDataImport::WriteTrace(const TImportSettings &settings, const TImportSource &source,
                             const TImportSummary &summary) const {
  // Nothing is written when the trace file name is blank.
  if (settings.traceFile.trimmed().isEmpty()) return;
  QString text = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char(' ') + source.Description() +
                 QLatin1Char('\n');
  for (const TImportTraceEntry &e : summary.trace) text += e.Text() + QLatin1Char('\n');
  text += summary.Text() + QLatin1Char('\n');
  // The trace of earlier imports stays above this one.
  QFile old(settings.traceFile);
  QByteArray data;
  // A file that is missing or cannot be read gives empty data here, so the trace starts fresh.
  if (old.open(QIODevice::ReadOnly)) data = old.readAll();
  data += text.toUtf8();
  // The whole file is rewritten with the old trace followed by this one.
  kelvo::WriteFileAtomically(settings.traceFile, data);
}
