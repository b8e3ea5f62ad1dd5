#pragma once
// The rows of a flat model gathered into groups by the values of one or more of its columns, as a tree: a
// group row per value (its text "Caption: value (count)"), the next level's groups below it, the source rows
// at the deepest level, in the source's order. With no group column the source rows are the top level.
// Groups follow their values ascending, or descending when the source is sorted descending by that column.
// Every change of the source's rows (insert, remove, move, reset, sort) and every change of a grouped value
// rebuilds the tree with one model reset; a change of other values is passed on as it is.
#include <QAbstractProxyModel>
#include <QList>

#include <memory>
#include <vector>

class TGroupedRowsModel : public QAbstractProxyModel {
  Q_OBJECT
public:
  // True for a group row (any column).
  static constexpr int GroupRowRole = Qt::UserRole + 40;
  // A group row's number of source rows (all levels below it).
  static constexpr int GroupCountRole = Qt::UserRole + 41;
  // A group row's grouped column (of the source) and its value (read with the value role).
  static constexpr int GroupColumnRole = Qt::UserRole + 42;
  static constexpr int GroupValueRole = Qt::UserRole + 43;

  explicit TGroupedRowsModel(QObject *parent = nullptr);
  ~TGroupedRowsModel() override;

  void setSourceModel(QAbstractItemModel *source) override;
  // The source columns grouped, outermost first (a column given twice or out of range is left out).
  void SetGroupColumns(const QList<int> &columns);
  QList<int> GroupColumns() const { return m_groupColumns; }
  // The role groups are made from and ordered by (default Qt::DisplayRole); the text shown is the display text.
  void SetValueRole(int role);
  bool IsGroup(const QModelIndex &index) const;
  // The number of group rows at every level.
  int GroupRowCount() const;

  QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
  QModelIndex parent(const QModelIndex &child) const override;
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  bool hasChildren(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
  QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
  QModelIndex sibling(int row, int column, const QModelIndex &idx) const override;
  // Sorting is the source's (a QSortFilterProxyModel); the groups follow it.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
  struct Node;
  Node *nodeOf(const QModelIndex &index) const; // the group an index stands for; null for a source row
  Node *parentNodeOf(const QModelIndex &index) const;
  void build();
  void buildLevel(Node &node, const QList<int> &rows, int level);
  void beginRebuild();
  void endRebuild();
  void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);

  std::unique_ptr<Node> m_root;
  QList<int> m_groupColumns;
  // Where each source row sits: its group and its position there.
  std::vector<std::pair<Node *, int>> m_place;
  std::vector<QMetaObject::Connection> m_connections;
  int m_valueRole = Qt::DisplayRole;
  int m_sortColumn = -1;
  Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
  bool m_resetting = false;
};
