/*
 * Builds the texts shown for an import's result from the summary's counts and end state, one line
 * per fact, with translated and plural-aware wording.
 */
#include "TImportSummary.h"

#include "TImport.h"

#include <QCoreApplication>

QString TImportTraceEntry::Text() const {
  QString line = TImport::tr("row %1").arg(row);
  if (!field.isEmpty()) line += QStringLiteral(", ") + field;
  return line + QStringLiteral(": ") + message;
}

QString TImportSummary::CountsText() const { return TImport::tr("%1 imported, %2 updated").arg(imported).arg(updated); }

QString TImportSummary::Text() const {
  QStringList lines;
  if (cancelled) lines << TImport::tr("The import was cancelled at row %1.").arg(endedAtRow);
  else if (endedAtRow > 0) lines << TImport::tr("The import ended at row %1: %2").arg(endedAtRow).arg(endReason);
  // An undone import says nothing was stored. Otherwise an early end (cancelled or stopped at a
  // row) says the earlier rows were kept, and a completed run adds no such line.
  if (undone) lines << TImport::tr("Nothing was stored: the rows before it were not kept.");
  else if (!Completed()) lines << TImport::tr("The rows before it were kept.");
  lines << CountsText();
  if (skipped > 0) lines << TImport::tr("%n row(s) with errors passed over", "", int(skipped));
  if (unmatched > 0) lines << TImport::tr("%n row(s) matched no row and were passed over", "", int(unmatched));
  return lines.join(QLatin1Char('\n'));
}
