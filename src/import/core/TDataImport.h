#pragma once
// Writes the records of a source into a target table, one by one through the table, so that the table's
// own rules apply to every row: each mapped source field is converted to its target field, the record is
// appended or updates the rows that match it on the key field, the before-post step of the caller runs,
// and the row is posted.
//
// The whole import is one transaction over the target table (and the other tables the caller names). A
// record that ends the import (refused by the table's rules, an error the merchant chose not to pass over,
// an unreadable source, Cancel) undoes everything unless the setting keeps the rows before it; the summary
// counts only what is stored. Identifiers (autoincrement fields) are never written: on append they are
// made by the table, and a mapped identifier serves only to match rows in update mode (or the caller's own
// use). Fields the caller numbers itself are never written from the source either.
#include "TImportSettings.h"
#include "TImportSource.h"
#include "TImportSummary.h"
#include "Table.h"

#include <QHash>
#include <QSet>
#include <functional>

// One record on its way into the target.
struct TImportRow {
  qint64 row = 0;                  // data row, counted from 1
  bool inserting = false;          // appended (or updating an existing row)
  QHash<QString, QVariant> values; // the converted value of every mapped target field (identifiers too)
  kelvo::TableRecord before;       // an update: the row as it was stored before
};

struct TImportProgress {
  qint64 row = 0;
  double fraction = 0; // of the source read
  qint64 imported = 0, updated = 0, skipped = 0;
};

enum class TSkipAnswer { Skip, SkipAll, Stop };

class TDataImport {
public:
  // The caller's steps. BeforePost runs with the target on the new or changed row, its mapped values set;
  // it may change values. AfterPost runs when the row is stored. BeforeCommit runs once, inside the
  // transaction, when every record has been written (not when the import is undone).
  std::function<void(kelvo::Table &target, const TImportRow &row)> BeforePost, AfterPost;
  std::function<void()> BeforeCommit;
  // Progress now and then; return false to cancel.
  std::function<bool(const TImportProgress &progress)> Progress;
  // The message with which the table's rules refused a row (their last one), for the summary and the trace.
  std::function<QString()> RefusalReason;
  // Asked for a record with an error when the policy is Ask; without it such a record ends the import.
  std::function<TSkipAnswer(qint64 row, const QString &message)> AskSkip;

  // Fields the caller numbers itself ("Seq"): never taken from the source.
  QStringList NumberedFields;
  // Further tables written by the caller's steps that share the import's transaction.
  QList<kelvo::Table *> OtherTables;

  // Checks the mapping against the target and the source: every target field exists and may be mapped,
  // every source field exists, the key field is mapped in update modes. Returns the problem, or empty.
  QString CheckMapping(const kelvo::Table &target, const QStringList &sourceFields, const TImportSettings &s) const;
  // The mapping of target fields to source fields of the same name in any letter case.
  QMap<QString, QString> MapByName(const kelvo::Table &target, const QStringList &sourceFields) const;

  // Runs the import. Raises nothing for the records: their errors end up in the summary. A mapping that
  // does not fit (CheckMapping) ends the import before anything is written.
  TImportSummary Run(TImportSource &source, kelvo::Table &target, const TImportSettings &settings);

private:
  struct Mapped {
    int field;  // index in the target schema
    int source; // index in the source record
  };
  bool Mappable(const kelvo::FieldDef &f) const;
  void LoadKeys(kelvo::Table &target, const QString &keyField);
  static QString KeyText(const QVariant &value, kelvo::FieldType type);
  void WriteTrace(const TImportSettings &settings, const TImportSource &source, const TImportSummary &summary) const;

  QHash<QString, QList<qint64>> keys_; // key text -> row identities of the target
};
