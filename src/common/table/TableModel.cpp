/*
 * Presents a Table's current view as a flat Qt model. rows_ caches the record count and is
 * refreshed only inside the begin/end pairs driven by the Table's ViewReset, RowInserted,
 * RowRemoved, RowChanged and RowMoved signals, so attached views stay in step. fields_ holds the
 * column names and fieldIndexes_ the matching schema indexes, with -1 for an unknown name. data,
 * setData, headerData and flags map a column through fieldIndexes_ and read or write the record
 * through the Table; edits use its Edit, SetValue, Post sequence.
 */
#include "TableModel.h"

#include "TableValues.h"

namespace kelvo {

TableModel::TableModel(Table *table, const QStringList &fields, QObject *parent)
    : QAbstractTableModel(parent), table_(table) {
  connect(table_, &Table::ViewReset, this, [this] {
    beginResetModel();
    // fields_ is passed to itself, so the comparison in SetFields is false and it opens no second
    // reset inside this one.
    SetFields(fields_);
    rows_ = table_->RecordCount();
    endResetModel();
  });
  connect(table_, &Table::RowInserted, this, [this](int position) {
    beginInsertRows({}, position, position);
    rows_ = table_->RecordCount();
    endInsertRows();
  });
  connect(table_, &Table::RowRemoved, this, [this](int position) {
    beginRemoveRows({}, position, position);
    rows_ = table_->RecordCount();
    endRemoveRows();
  });
  connect(table_, &Table::RowChanged, this, [this](int position) {
    emit dataChanged(index(position, 0), index(position, columnCount() - 1));
  });
  connect(table_, &Table::RowMoved, this, [this](int from, int to) {
    // Qt's move takes the destination before the move; a row moved down lands one past `to`.
    if (beginMoveRows({}, from, from, {}, to > from ? to + 1 : to)) {
      endMoveRows();
    } else {
      beginResetModel();
      endResetModel();
    }
    emit dataChanged(index(to, 0), index(to, columnCount() - 1));
  });
  SetFields(fields);
  rows_ = table_->RecordCount();
}

void TableModel::SetFields(const QStringList &fields) {
  // Only a different column list resets the model; names are compared case sensitively here.
  const bool reset = fields != fields_;
  if (reset) beginResetModel();
  fields_.clear();
  fieldIndexes_.clear();
  const TableSchema &schema = table_->Schema();
  if (fields.isEmpty()) {
    for (int i = 0; i < schema.fields.size(); ++i) {
      fields_ << schema.fields[i].name;
      fieldIndexes_ << i;
    }
  } else {
    for (const QString &f : fields) {
      fields_ << f;
      // A name the schema lacks keeps its column with index -1; that column shows no data and its
      // header falls back to the name.
      fieldIndexes_ << schema.FieldIndex(f);
    }
  }
  if (reset) endResetModel();
}

void TableModel::SetHeader(const QString &field, const QString &caption) {
  // Captions are keyed by the lower-cased name, so one set before its column exists is still found
  // by headerData later.
  headers_.insert(field.toLower(), caption);
  const int c = ColumnOf(field);
  if (c >= 0) emit headerDataChanged(Qt::Horizontal, c, c);
}

void TableModel::SetBooleanTexts(const QString &trueText, const QString &falseText) {
  trueText_ = trueText;
  falseText_ = falseText;
}

int TableModel::ColumnOf(const QString &field) const {
  for (int i = 0; i < fields_.size(); ++i)
    if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int TableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }

int TableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant TableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.row() >= table_->RecordCount()) return {};
  const int fi = fieldIndexes_.value(index.column(), -1);
  if (fi < 0) return {};
  // RowIdRole is answered only for columns that map to a schema field, because the check above
  // returns first otherwise.
  if (role == RowIdRole) return table_->ViewRowIds().value(index.row());
  const FieldDef &f = table_->Schema().fields[fi];
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::CheckStateRole && role != FieldValueRole &&
      role != Qt::TextAlignmentRole)
    return {};
  if (role == Qt::TextAlignmentRole) {
    const bool numeric = f.type == FieldType::Money || f.type == FieldType::Number || f.type == FieldType::Short ||
                         f.type == FieldType::Long || f.type == FieldType::AutoInc;
    return numeric ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
  }
  const QVariant v = table_->RecordAt(index.row()).Value(fi);
  if (role == FieldValueRole) return v;
  if (f.type == FieldType::Logical) {
    if (role == Qt::CheckStateRole) return v.toBool() ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::EditRole) return v.toBool();
    if (trueText_.isEmpty() && falseText_.isEmpty()) return {};
    return v.toBool() ? trueText_ : falseText_;
  }
  if (role == Qt::CheckStateRole) return {};
  if (v.isNull()) return {};
  if (f.type == FieldType::Timestamp) return tablevalues::FormatTimestamp(v.toDateTime());
  return v;
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!editable_ || !index.isValid()) return false;
  const int fi = fieldIndexes_.value(index.column(), -1);
  if (fi < 0) return false;
  const FieldDef &f = table_->Schema().fields[fi];
  QVariant v = value;
  if (role == Qt::CheckStateRole) {
    if (f.type != FieldType::Logical) return false;
    // A check box sends Qt::Checked (2) for on; any other state, PartiallyChecked included, stores
    // false.
    v = value.toInt() == Qt::Checked;
  } else if (role != Qt::EditRole) {
    return false;
  }
  const qint64 rowId = table_->ViewRowIds().value(index.row());
  // The table is moved to the row by its RowId only when it is not already there; if that move
  // fails, nothing is written and false is returned.
  if (table_->RowId() != rowId && !table_->GotoRowId(rowId)) return false;
  table_->Edit();
  table_->SetValue(fi, v);
  table_->Post();
  return true;
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row headers are 1-based row numbers.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= fields_.size()) return {};
  const QString custom = headers_.value(fields_[section].toLower());
  if (!custom.isEmpty()) return custom;
  const int fi = fieldIndexes_.value(section, -1);
  return fi >= 0 ? table_->Schema().fields[fi].DisplayLabel() : fields_[section];
}

Qt::ItemFlags TableModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
  const int fi = fieldIndexes_.value(index.column(), -1);
  if (editable_ && fi >= 0) {
    const FieldDef &f = table_->Schema().fields[fi];
    // Logical fields are changed through the check box, never as text; AutoInc and Calculated
    // fields stay read-only.
    if (f.type == FieldType::Logical) flags |= Qt::ItemIsUserCheckable;
    else if (f.type != FieldType::AutoInc && f.type != FieldType::Calculated) flags |= Qt::ItemIsEditable;
  }
  return flags;
}

} // namespace kelvo
