/*
 * Maps each freight mode to the five table columns that hold its ranges, then checks, reads and
 * writes a range through those columns. CheckFreightRange refuses a reversed range before anything
 * else. It then hands the lower and upper column names to the tables' overlap check, filtered by
 * ModeType, so only rows of the same mode compete. ReadFreightRange and WriteFreightRange index
 * the same column list, so a range read from one row can be written to another row of that mode.
 */
#include "TFreightRanges.h"

#include "TdmTables.h"

#include <QCoreApplication>

namespace kelvo::admin {

// Per-product (2) and initial-only (4) modes have no ranges, so RangeFields gives them an empty
// list and the other functions do nothing for them.
bool HasRanges(int mode) { return mode == fmSubtotal || mode == fmWeight || mode == fmPercentage; }

// Callers index the result by position: [0] is the lower bound, [1] the upper, then local,
// domestic and international. Subtotal and percentage share the Minimum and Maximum columns and
// are told apart only by ModeType.
QStringList RangeFields(int mode) {
  switch (mode) {
  case fmSubtotal: return {"Minimum", "Maximum", "AmountLocal", "AmountDomestic", "AmountInternational"};
  case fmWeight: return {"MinWeight", "MaxWeight", "WeightLocal", "WeightDomestic", "WeightInternational"};
  case fmPercentage:
    return {"Minimum", "Maximum", "PercentageLocal", "PercentageDomestic", "PercentageInternational"};
  default: return {};
  }
}

TFreightCheck CheckFreightRange(TdmTables &tables, int mode, double minimum, double maximum) {
  // Tested before the mode and the table state, so a reversed range is refused even for modes
  // without ranges or when the table is closed.
  if (minimum > maximum) return TFreightCheck::MinimumAboveMaximum;
  const QStringList f = RangeFields(mode);
  // With no range columns or a closed table there is nothing to compare against, so the range
  // passes.
  if (f.isEmpty() || !tables.tblFreightRanges->Active()) return TFreightCheck::Ok;
  const TRangeCheck r =
      tables.CheckRangeOverlap(*tables.tblFreightRanges, f[0], f[1], QStringLiteral("ModeType"), mode, minimum, maximum);
  // A failed check counts as SameRange when the tables report an exact duplicate, and as Overlap
  // otherwise. For example, 20 to 30 against an existing 0 to 20 is an Overlap, because the bounds
  // touch at 20.
  if (r.ok) return TFreightCheck::Ok;
  return r.duplicate ? TFreightCheck::SameRange : TFreightCheck::Overlap;
}

QString FreightCheckMessage(TFreightCheck check) {
  switch (check) {
  case TFreightCheck::Ok: return {};
  case TFreightCheck::MinimumAboveMaximum:
    return QCoreApplication::translate("TfrmFreight", "You cannot have a minimum amount larger than the maximum amount");
  case TFreightCheck::SameRange:
    return QCoreApplication::translate("TfrmFreight", "A freight range with this minimum and maximum already exists. "
                                                      "Change the range, or press Cancel to keep the existing one.");
  case TFreightCheck::Overlap:
    return QCoreApplication::translate(
               "TfrmFreight", "The values that you entered overlap an existing subtotal range or may be incorrect. ") +
           "\r\n\r\n" +
           QCoreApplication::translate(
               "TfrmFreight", "For example, you may have entered a freight range $20.00 to $30.00, where there already "
                              "exists a freight range from $0.00 to $20.00. The range that you would need to add is "
                              "$20.01 to $30.00.");
  }
  // Reached only when check holds a value outside the four enumerators.
  return {};
}

TFreightRangeValues ReadFreightRange(kelvo::Table &t, int mode) {
  const QStringList f = RangeFields(mode);
  TFreightRangeValues v;
  // A mode without ranges, or an empty table, gives the all-zero defaults.
  if (f.isEmpty() || t.IsEmpty()) return v;
  v.minimum = t.Value(f[0]).toDouble();
  v.maximum = t.Value(f[1]).toDouble();
  v.local = t.Value(f[2]).toDouble();
  v.domestic = t.Value(f[3]).toDouble();
  v.international = t.Value(f[4]).toDouble();
  return v;
}

void WriteFreightRange(kelvo::Table &t, int mode, const TFreightRangeValues &v) {
  const QStringList f = RangeFields(mode);
  if (f.isEmpty()) return;
  // ModeType is written so that the row falls under the same mode filter CheckFreightRange uses.
  t.SetValue(QStringLiteral("ModeType"), mode);
  t.SetValue(f[0], v.minimum);
  t.SetValue(f[1], v.maximum);
  t.SetValue(f[2], v.local);
  t.SetValue(f[3], v.domestic);
  t.SetValue(f[4], v.international);
}

} // namespace kelvo::admin
