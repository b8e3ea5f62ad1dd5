#pragma once
// A grid model over a table whose columns may show a text and an icon made from the stored value (a type
// number shown by its name) and may be read-only while others are edited in place.
#include "TableModel.h"

#include <QHash>
#include <QIcon>
#include <QSet>
#include <functional>

class TLookupTableModel : public kelvo::TableModel {
  Q_OBJECT
public:
  using Display = std::function<QString(const QVariant &value)>;
  using Decoration = std::function<QIcon(const QVariant &value)>;

  TLookupTableModel(kelvo::Table *table, const QStringList &fields, QObject *parent = nullptr);
  // The text (and icon) a column shows for its stored value.
  void SetDisplay(const QString &field, Display display, Decoration decoration = {});
  // A column the grid never edits.
  void SetReadOnly(const QString &field);

  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  // An edit in the grid is stored at once; when the table refuses it, EditRefused tells the window.
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
  void EditRefused(kelvo::MessageKind kind, const QString &message);

private:
  QHash<QString, Display> displays_;
  QHash<QString, Decoration> decorations_;
  QSet<QString> readOnly_;
};
