#pragma once
// The product grid's model: the table layer's model over the product view with the grid's columns, plus
// the row being added (shown at the end while the product table is inserting, its cells edited in the row
// buffer until "Save"). Rows are read lazily by the table layer, so a view of 100,000 products opens at
// once; only changes of the view's shape reset the grid.
#include "TableModel.h"

#include <QAbstractTableModel>
#include <memory>

class TProductGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Column {
    colShow,
    colProductCode,
    colProductName,
    colPrice,
    colWeight,
    colFreightLocal,
    colFreightDom,
    colFreightInt,
    colTax,
    ColumnCount
  };
  static constexpr const char *MimeType = "application/x-kelvo-product";

  explicit TProductGridModel(QObject *parent = nullptr);
  ~TProductGridModel() override;

  void SetTable(kelvo::Table *products);
  kelvo::Table *GetTable() const { return m_table; }
  static QString FieldOf(int column);
  // The row of the product being added, or -1.
  int InsertRow() const { return m_insertShown ? m_source->rowCount() : -1; }
  int TableRowCount() const { return m_source ? m_source->rowCount() : 0; }
  // Row identity of a grid row (0 for the row being added).
  qint64 RowIdAt(int row) const;
  // Re-reads the translatable captions ("Show" column, "True"/"False").
  void Retranslate();
  // The product row identity carried by a drag from this grid (0 when the data is not ours).
  static qint64 DraggedRowId(const class QMimeData *data);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QStringList mimeTypes() const override;
  QMimeData *mimeData(const QModelIndexList &indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

signals:
  // A cell edit could not be stored (the table raised an error, already shown or to be shown).
  void EditFailed(const QString &message);

private:
  void Connect();
  void BeginShapeChange();
  void EndShapeChange();
  void FollowState();
  QVariant ValueAt(int row, int column) const;

  kelvo::Table *m_table = nullptr;
  std::unique_ptr<kelvo::TableModel> m_source;
  bool m_insertShown = false;
  int m_shapeChanges = 0;
};
