#pragma once
// The freight ranges of the "Freight" page: which fields a mode uses, the checks of the range dialog, and
// writing a range into the freight-range table.
#include <QString>
#include <QStringList>

class TdmTables;

namespace kelvo {
class Table;
}

namespace kelvo::admin {

// Freight modes (the list index + 1).
enum TFreightMode { fmSubtotal = 1, fmPerProduct = 2, fmWeight = 3, fmInitialOnly = 4, fmPercentage = 5 };
// Whether a mode prices by ranges (1, 3 and 5).
bool HasRanges(int mode);
// The mode's range fields: lower, upper, local, domestic, international (empty for modes without ranges).
QStringList RangeFields(int mode);

struct TFreightRangeValues {
  double minimum = 0, maximum = 0;
  double local = 0, domestic = 0, international = 0;
};

enum class TFreightCheck { Ok, MinimumAboveMaximum, SameRange, Overlap };

// Checks a typed range against the other rows of its mode. The minimum may not be above the maximum (on every
// page, weights too). While the table is in edit state its current row (the range being edited) is left
// out. Bounds that touch overlap.
TFreightCheck CheckFreightRange(TdmTables &tables, int mode, double minimum, double maximum);
// The message a refused range shows (empty for Ok).
QString FreightCheckMessage(TFreightCheck check);

// The values of the table's current row for a mode, and writing them (with ModeType) into the row being
// inserted or edited.
TFreightRangeValues ReadFreightRange(kelvo::Table &ranges, int mode);
void WriteFreightRange(kelvo::Table &ranges, int mode, const TFreightRangeValues &values);

} // namespace kelvo::admin
