#pragma once
// An item model over a Table for the grids (QTableView) and as the source of the tree models: one model
// row per row of the table's view, one column per chosen field. It follows the table's changes (posts,
// deletes, filter and order changes) and reads rows lazily, so a view of 100,000 rows opens at once.
#include "Table.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace kelvo {

class TableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  // Role giving a row's identity (Table::RowId) for any column.
  static constexpr int RowIdRole = Qt::UserRole + 1;
  // Role giving the value of the column's field unconverted (QVariant of the stored type).
  static constexpr int FieldValueRole = Qt::UserRole + 2;

  // `fields` = the columns in order (empty: every field of the schema, calculated ones included).
  explicit TableModel(Table *table, const QStringList &fields = {}, QObject *parent = nullptr);

  Table *GetTable() const { return table_; }
  QStringList Fields() const { return fields_; }
  void SetFields(const QStringList &fields);
  // The column header (default: the field's label).
  void SetHeader(const QString &field, const QString &caption);
  // Texts shown for a logical field (default "True"/"False" through the check state only).
  void SetBooleanTexts(const QString &trueText, const QString &falseText);
  // Lets the grid edit cells: a change moves the table to the row, edits, sets the field and posts.
  void SetEditable(bool editable) { editable_ = editable; }
  int ColumnOf(const QString &field) const;

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
  Table *table_;
  QStringList fields_;
  QList<int> fieldIndexes_;
  QHash<QString, QString> headers_;
  QString trueText_, falseText_;
  bool editable_ = false;
  int rows_ = 0;
};

} // namespace kelvo
