#pragma once
// The typed part of a collection: items of one item class for the rows it shows.
#include "TCollection.h"
#include "Table.h"

#include <QCoreApplication>
#include <memory>

template <class ItemT> class TCollectionOf : public TCollection {
public:
  using Item = ItemT;
  using ItemPtr = std::shared_ptr<ItemT>;

  // The item of the row the table is on; null when the collection shows no row.
  ItemPtr Current() const {
    if (!IsOpen() || DataSet()->RowId() == 0) return nullptr;
    return makeItem(DataSet()->RowId());
  }
  // The item of the (i + 1)-th row shown; fails with "The item requested is out of bounds in the index"
  // beyond the last row.
  ItemPtr Items(int i) const { return makeItem(RowIdAt(i)); }
  // Makes the item's row the current row of the table (nothing for no item, or a row the view does not show).
  bool GoTo(const ItemPtr &item) {
    if (!item || !IsOpen() || item->IsNew()) return false;
    return DataSet()->GotoRowId(item->RowIdentity());
  }

protected:
  TCollectionOf(TApp &app, const QString &tableName, const QString &keyField)
      : TCollection(app, tableName, keyField) {}

  ItemPtr makeItem(qint64 rowId) const { return std::make_shared<ItemT>(Binding(), rowId, KeyOfRow(rowId)); }
  ItemPtr makeItem(qint64 rowId, const QVariant &key) const { return std::make_shared<ItemT>(Binding(), rowId, key); }
  ItemPtr newItem() const {
    RequireOpen();
    return std::make_shared<ItemT>(Binding(), 0, QVariant());
  }
  // The item whose key is `id` anywhere in the table; fails with "The item requested is out of bounds in
  // the keyset" when there is none.
  ItemPtr itemByKey(const QVariant &id) const {
    const qint64 rowId = FindKey(id);
    if (rowId == 0)
      throw kelvo::TableError(kelvo::TableErrorCode::General,
                              QCoreApplication::translate("TCollection", "The item requested is out of bounds in the keyset"));
    return makeItem(rowId, id);
  }
};
