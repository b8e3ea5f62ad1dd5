#pragma once
// A structured row filter: conditions (field, operator, value) joined with and / or.
// The filter is turned into SQL with the values bound as parameters; a value never becomes SQL text, and
// field names are checked against the table's schema before they are used.
#include "TableSchema.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace kelvo {

// EqualIgnoringCase compares texts without regard to the letter case of A-Z (file names that came from a
// system whose file names ignore case).
enum class FilterOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, IsNull, IsNotNull, Like,
                      EqualIgnoringCase };

class TableFilter {
public:
  TableFilter() = default; // empty: every row

  // One condition. The value is converted to the field's type before it is bound ("5" matches 5 in an
  // integer field, "True" and true match a logical field that holds 1).
  static TableFilter Condition(const QString &field, FilterOp op, const QVariant &value = {});
  static TableFilter Equals(const QString &field, const QVariant &value) {
    return Condition(field, FilterOp::Equal, value);
  }
  static TableFilter And(const QList<TableFilter> &parts);
  static TableFilter Or(const QList<TableFilter> &parts);
  // A filter that shows no row at all.
  static TableFilter None();

  TableFilter operator&&(const TableFilter &other) const { return And({*this, other}); }
  TableFilter operator||(const TableFilter &other) const { return Or({*this, other}); }

  bool IsEmpty() const { return kind_ == Kind::Empty; }

  // The SQL condition (without WHERE) for `schema`; the values are appended to `params` in order.
  // Throws TableError when a field is unknown. An empty filter gives "1".
  QString ToSql(const TableSchema &schema, QVariantList &params) const;
  // A readable form for logs and tests, e.g. "(CategoryID = 5 and ShowProduct = true)".
  QString ToString() const;

private:
  enum class Kind { Empty, Condition, And, Or, None };
  Kind kind_ = Kind::Empty;
  QString field_;
  FilterOp op_ = FilterOp::Equal;
  QVariant value_;
  QList<TableFilter> parts_;
};

} // namespace kelvo
