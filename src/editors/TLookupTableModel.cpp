/*
 * Wraps a kelvo::TableModel so that chosen columns show a text and an icon computed from the
 * stored value, some columns lose the editable flag, and refused in-place edits become a signal
 * instead of an exception. Field names are lower-cased both when registered and when looked up, so
 * matching ignores letter case.
 */
#include "TLookupTableModel.h"

TLookupTableModel::TLookupTableModel(kelvo::Table *table, const QStringList &fields, QObject *parent)
    : kelvo::TableModel(table, fields, parent) {}

void TLookupTableModel::SetDisplay(const QString &field, Display display, Decoration decoration) {
  displays_.insert(field.toLower(), std::move(display));
  // Without a decoration the column keeps the base model's icon.
  if (decoration) decorations_.insert(field.toLower(), std::move(decoration));
}

void TLookupTableModel::SetReadOnly(const QString &field) { readOnly_.insert(field.toLower()); }

QVariant TLookupTableModel::data(const QModelIndex &index, int role) const {
  if (index.isValid() && (role == Qt::DisplayRole || role == Qt::DecorationRole || role == Qt::TextAlignmentRole)) {
    // A column beyond the field list yields an empty name, matches nothing registered and falls
    // through to the base model.
    const QString field = Fields().value(index.column()).toLower();
    // A number shown by its name reads as text.
    if (role == Qt::TextAlignmentRole && displays_.contains(field)) return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DisplayRole && displays_.contains(field))
      return displays_.value(field)(kelvo::TableModel::data(index, FieldValueRole));
    if (role == Qt::DecorationRole && decorations_.contains(field))
      return decorations_.value(field)(kelvo::TableModel::data(index, FieldValueRole));
  }
  return kelvo::TableModel::data(index, role);
}

Qt::ItemFlags TLookupTableModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = kelvo::TableModel::flags(index);
  if (index.isValid() && readOnly_.contains(Fields().value(index.column()).toLower())) f &= ~Qt::ItemIsEditable;
  return f;
}

bool TLookupTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  try {
    return kelvo::TableModel::setData(index, value, role);
  } catch (const kelvo::TableError &e) {
    // A refused value leaves the row in edit or insert state; cancelling returns it to browse, so
    // the grid shows the stored row again before the window hears of it.
    if (GetTable()->State() != kelvo::DataSetState::Browse) GetTable()->Cancel();
    emit EditRefused(e.Kind(), e.Message());
  } catch (const kelvo::Abort &) {
    if (GetTable()->State() != kelvo::DataSetState::Browse) GetTable()->Cancel();
  }
  return false;
}
