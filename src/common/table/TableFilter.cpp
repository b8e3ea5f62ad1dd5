/*
 * Builds row filters as trees: Condition leaves, And/Or nodes holding sub-filters, plus the Empty
 * (every row) and None (no row) kinds. ToSql walks the tree depth first, resolving each field
 * through the TableSchema and converting the value with tablevalues::ToField in non-strict mode.
 * Each value is appended to params in the same order as its "?" placeholder. ToString walks the
 * same tree for a readable form and needs no schema.
 */
#include "TableFilter.h"

#include "Table.h"
#include "TableValues.h"

#include <QCoreApplication>

namespace kelvo {

TableFilter TableFilter::Condition(const QString &field, FilterOp op, const QVariant &value) {
  TableFilter f;
  f.kind_ = Kind::Condition;
  f.field_ = field;
  f.op_ = op;
  f.value_ = value;
  return f;
}


// Empty parts are dropped; with none left the result is the empty filter, and with one left that
// part is returned as it is, so And({a, {}}) is just a. A None part is not empty, so it stays and
// still forces "0" inside the AND.
TableFilter TableFilter::And(const QList<TableFilter> &parts) {
  TableFilter f;
  for (const TableFilter &p : parts)
    if (!p.IsEmpty()) f.parts_ << p;
  if (f.parts_.isEmpty()) return {};
  if (f.parts_.size() == 1) return f.parts_.first();
  f.kind_ = Kind::And;
  return f;
}

TableFilter TableFilter::Or(const QList<TableFilter> &parts) {
  TableFilter f;
  for (const TableFilter &p : parts)
    if (!p.IsEmpty()) f.parts_ << p;
  if (f.parts_.isEmpty()) return {};
  if (f.parts_.size() == 1) return f.parts_.first();
  f.kind_ = Kind::Or;
  return f;
}

TableFilter TableFilter::None() {
  TableFilter f;
  f.kind_ = Kind::None;
  return f;
}

static const char *OpText(FilterOp op) {
  switch (op) {
  case FilterOp::Equal: return "=";
  case FilterOp::NotEqual: return "<>";
  case FilterOp::Less: return "<";
  case FilterOp::LessOrEqual: return "<=";
  case FilterOp::Greater: return ">";
  case FilterOp::GreaterOrEqual: return ">=";
  case FilterOp::IsNull: return "is null";
  case FilterOp::IsNotNull: return "is not null";
  case FilterOp::Like: return "like";
  case FilterOp::EqualIgnoringCase: return "=~";
  }
  return "?";
}

// Parts recurse left to right, so each part's values land in params exactly where its placeholders
// fall in the joined text.
QString TableFilter::ToSql(const TableSchema &schema, QVariantList &params) const {
  switch (kind_) {
  case Kind::Empty:
    return "1";
  case Kind::None:
    return "0";
  case Kind::And:
  case Kind::Or: {
    QStringList sql;
    for (const TableFilter &p : parts_) sql << p.ToSql(schema, params);
    return '(' + sql.join(kind_ == Kind::And ? " AND " : " OR ") + ')';
  }
  case Kind::Condition:
    break;
  }
  const FieldDef *f = schema.Field(field_);
  // A calculated field has no column, so it is reported the same way as an unknown one.
  if (!f || !f->IsStored())
    throw TableError(TableErrorCode::UnknownField,
                     QCoreApplication::translate("kelvo::Table", "Field '%1' not found").arg(field_));
  const QString col = QuoteIdentifier(f->name);
  // A logical field reads 1/0 however another program wrote it ("True", "T", "1", ...).
  const QString expr =
      f->type == FieldType::Logical
          ? QString("(CASE WHEN %1 IS NULL THEN NULL WHEN typeof(%1)='text' THEN lower(trim(%1)) IN "
                    "('true','t','yes','y','1') ELSE %1<>0 END)")
                .arg(col)
          : col;
  if (op_ == FilterOp::IsNull) return expr + " IS NULL";
  if (op_ == FilterOp::IsNotNull) return expr + " IS NOT NULL";
  // Like and EqualIgnoringCase bind the value as plain text against the raw column, without the
  // field-type conversion; in Like a backslash escapes % and _.
  if (op_ == FilterOp::Like) {
    params << value_.toString();
    return col + " LIKE ? ESCAPE '\\'";
  }
  if (op_ == FilterOp::EqualIgnoringCase) {
    params << value_.toString();
    return col + " = ? COLLATE NOCASE";
  }
  // Non-strict, so a bad value does not throw: Condition("CategoryID", Equal, "5") on a Long field
  // binds the integer 5 and yields the quoted column name followed by = ?.
  const QVariant v = tablevalues::ToField(*f, value_, false);
  // A value that converts to null (empty text, or an unparsable date) turns Equal into IS NULL and
  // NotEqual into IS NOT NULL, and any ordering operator into "0", which matches no row.
  if (v.isNull()) {
    if (op_ == FilterOp::Equal) return expr + " IS NULL";
    if (op_ == FilterOp::NotEqual) return expr + " IS NOT NULL";
    return "0";
  }
  params << v;
  return expr + ' ' + OpText(op_) + " ?";
}

QString TableFilter::ToString() const {
  switch (kind_) {
  case Kind::Empty: return {};
  case Kind::None: return "false";
  case Kind::And:
  case Kind::Or: {
    QStringList parts;
    for (const TableFilter &p : parts_) parts << p.ToString();
    return '(' + parts.join(kind_ == Kind::And ? " and " : " or ") + ')';
  }
  case Kind::Condition: break;
  }
  QString v = value_.toString();
  if (value_.metaType().id() == QMetaType::Bool) v = value_.toBool() ? "true" : "false";
  if (op_ == FilterOp::IsNull || op_ == FilterOp::IsNotNull) return field_ + ' ' + OpText(op_);
  return field_ + ' ' + OpText(op_) + ' ' + v;
}

} // namespace kelvo
