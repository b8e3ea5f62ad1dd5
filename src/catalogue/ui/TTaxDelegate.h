#pragma once
// The product grid's "Tax" cells are chosen from the names in the tax table.
#include <QStyledItemDelegate>

namespace kelvo {
class Table;
}

class TTaxDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  TTaxDelegate(kelvo::Table *taxes, QObject *parent = nullptr);
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
  // The tax names in table order.
  QStringList TaxNames() const;

private:
  kelvo::Table *m_taxes;
};
