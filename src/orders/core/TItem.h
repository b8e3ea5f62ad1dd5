#pragma once
// Base of the items of the order model: a live view of one row of an order table.
//
// Reading a property reads the row's column at that moment (an item caches nothing but the changes not yet
// stored). Writing a property keeps the value in the item's own edit buffer; Update stores all of them in
// one post. So writing to one item never posts or disturbs a row another item is changing, and a grid
// over the same table does not jump while properties are read.
//
// An item is tied to its row by the row's identity and checks, at every access, that the row still holds
// the item's key: a deleted row, a closed account, or a table that is gone gives an error instead of
// another row's data. Items are shared (std::shared_ptr): whoever holds one keeps it alive.
#include "TTableBinding.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <memory>

namespace kelvo {
class Table;
}

// Properties of the item classes: a getter reading the column and a setter writing it.
#define KELVO_ITEM_TEXT(Name, Column)                                                                    \
  QString Name() const { return ReadText(QStringLiteral(Column)); }                                      \
  void Set##Name(const QString &value) { Write(QStringLiteral(Column), value); }
#define KELVO_ITEM_NUMBER(Name, Column)                                                                  \
  quint32 Name() const { return ReadNumber(QStringLiteral(Column)); }                                    \
  void Set##Name(quint32 value) { Write(QStringLiteral(Column), qint64(value)); }
#define KELVO_ITEM_FLOAT(Name, Column)                                                                   \
  double Name() const { return ReadFloat(QStringLiteral(Column)); }                                      \
  void Set##Name(double value) { Write(QStringLiteral(Column), value); }

class TItem {
public:
  virtual ~TItem();
  TItem(const TItem &) = delete;
  TItem &operator=(const TItem &) = delete;

  // Stores the changes written since the last Update (a new item: inserts its row). Fails with
  // "Cannot connect to Project Data" when the item's table is gone or closed, and with "Cannot update
  // Project in wrong state" when nothing was written.
  void Update();
  // True until a new item (from Add) is stored.
  bool IsNew() const { return m_rowId == 0; }
  // True while the item's table is open and belongs to the account the item was made in.
  bool IsConnected() const;
  // True when the item has changes not yet stored.
  bool IsModified() const { return !m_pending.isEmpty(); }
  // The identity of the item's row in its table (0 while new).
  qint64 RowIdentity() const { return m_rowId; }

protected:
  // `rowId` 0: a new row, stored by the first Update.
  TItem(std::shared_ptr<TTableBinding> binding, qint64 rowId, const QVariant &key);

  QVariant Read(const QString &field) const;
  QString ReadText(const QString &field) const { return Read(field).toString(); }
  quint32 ReadNumber(const QString &field) const;
  double ReadFloat(const QString &field) const { return Read(field).toDouble(); }
  QDateTime ReadDateTime(const QString &field) const { return Read(field).toDateTime(); }
  void Write(const QString &field, const QVariant &value);

  // Deletes the item's row (after `beforeDelete`, which removes what belongs to it).
  void DeleteRow();
  virtual void BeforeDelete() {}

  TApp &App() const; // fails like Read when the application object is gone
  const TTableBinding &Binding() const { return *m_binding; }
  QVariant Key() const { return m_key; }
  qint64 RowId() const { return m_rowId; }
  // Throws "Cannot connect to Project Data" unless IsConnected().
  void RequireConnected() const;

private:
  // Runs `action` with the item's row current: in the collection's own table when its view shows the
  // row, otherwise in a table of its own (then the collection's view is refreshed afterwards when `wrote`).
  template <class Action> void withRow(Action action, bool wrote) const;
  void checkKey(const kelvo::Table &table) const;

  std::shared_ptr<TTableBinding> m_binding;
  quint64 m_generation;
  qint64 m_rowId;
  QVariant m_key;
  QList<QPair<QString, QVariant>> m_pending;
};
