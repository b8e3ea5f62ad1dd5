#pragma once
// What an import did: rows read, appended, updated and passed over, the row that ended it, whether what it
// wrote was kept, and the error trace. Its text is what the wizard and the command line show.
#include <QList>
#include <QString>

struct TImportTraceEntry {
  qint64 row = 0; // data row, counted from 1
  QString field;  // the target field, when the error is one field's
  QString message;
  QString Text() const;
};

struct TImportSummary {
  qint64 rowsRead = 0;
  qint64 imported = 0;  // rows appended (and stored)
  qint64 updated = 0;   // rows updated (and stored)
  qint64 skipped = 0;   // rows with errors passed over
  qint64 unmatched = 0; // update only: rows whose key matched no row, passed over
  qint64 endedAtRow = 0; // the row that ended the import (0: it ran to the end)
  QString endReason;
  bool cancelled = false;
  bool undone = false; // the import ended early and nothing it wrote was kept
  QList<TImportTraceEntry> trace;

  bool Completed() const { return endedAtRow == 0 && !cancelled; }
  // "12 imported, 3 updated".
  QString CountsText() const;
  // The whole summary: how it ended, the counts, what was passed over.
  QString Text() const;
};
