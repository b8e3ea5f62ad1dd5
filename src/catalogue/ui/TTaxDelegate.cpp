/*
 * Edits tax cells with a combo box filled from the TaxName values of the tax table, read again
 * each time an editor opens, so tax changes show without a refresh. Empty and repeated names are
 * left out. A value is written back only when a name is chosen and it differs from the cell.
 */
#include "TTaxDelegate.h"

#include "Table.h"

#include <QComboBox>

TTaxDelegate::TTaxDelegate(kelvo::Table *taxes, QObject *parent) : QStyledItemDelegate(parent), m_taxes(taxes) {}

QStringList TTaxDelegate::TaxNames() const {
  QStringList names;
  // No table, or a closed one, gives an empty list, so the editor opens with no choices.
  if (!m_taxes || !m_taxes->Active()) return names;
  const int field = m_taxes->Schema().FieldIndex("TaxName");
  for (const kelvo::TableRecord &r : m_taxes->ReadAll()) {
    const QString name = r.Value(field).toString();
    // Names keep the order in which they first appear; each contains check is a linear scan of the
    // names collected so far.
    if (!name.isEmpty() && !names.contains(name)) names << name;
  }
  return names;
}

QWidget *TTaxDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const {
  auto *box = new QComboBox(parent);
  box->setObjectName("cbTax");
  box->addItems(TaxNames());
  return box;
}

void TTaxDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  auto *box = static_cast<QComboBox *>(editor);
  const int i = box->findText(index.data(Qt::EditRole).toString());
  // A cell value that is not in the list gives -1, which leaves the box with no selection.
  box->setCurrentIndex(i);
}

void TTaxDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const {
  auto *box = static_cast<QComboBox *>(editor);
  // With no selection nothing is written, and an unchanged name is skipped, so no needless edit
  // reaches the table.
  if (box->currentIndex() >= 0 && box->currentText() != index.data(Qt::EditRole).toString())
    model->setData(index, box->currentText(), Qt::EditRole);
}
