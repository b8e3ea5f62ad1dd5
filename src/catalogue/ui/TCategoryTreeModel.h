#pragma once
// The category tree of the catalogue window over the category table: node key CategoryID, parent
// ParentID, caption CatName, picture by NodeType (NodeType + 3 when selected), siblings in Seq order.
// Top-level nodes are the categories without a parent (empty or 0 ParentID, or a parent that does not
// exist). The tree follows the table: a change marks it stale and it is rebuilt once, when next asked or
// when the event loop runs; 2,000 categories rebuild in a few milliseconds.
#include "Table.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <memory>
#include <vector>

class TCategoryTreeModel : public QAbstractItemModel {
  Q_OBJECT
public:
  static constexpr int CategoryIdRole = Qt::UserRole + 1;
  static constexpr int NodeTypeRole = Qt::UserRole + 2;

  explicit TCategoryTreeModel(QObject *parent = nullptr);
  ~TCategoryTreeModel() override;

  // The table to follow (null: an empty tree).
  void SetTable(kelvo::Table *categories);
  // Rebuilds now when the table changed since the last build.
  void EnsureFresh() const;
  void Rebuild();

  int NodeCount() const;
  QList<int> PreOrderCategoryIDs() const;
  QModelIndex IndexOfCategory(int categoryId) const;
  int CategoryIdOf(const QModelIndex &index) const;
  int NodeTypeOf(const QModelIndex &index) const;
  int PreOrderIndexOf(const QModelIndex &index) const;
  bool HasChildren(int categoryId) const;
  bool IsStale() const { return m_stale; }

  QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
  QModelIndex parent(const QModelIndex &child) const override;
  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

  // The view tells the model which node is selected, for the selected picture.
  void SetSelectedCategory(int categoryId);

signals:
  // Emitted after every rebuild.
  void Rebuilt();

private:
  struct Node {
    int id = 0;
    int parentId = 0;
    qint64 seq = 0;
    int nodeType = 0;
    QString name;
    Node *parent = nullptr;
    int row = 0;
    int preOrder = 0;
    std::vector<Node *> children;
  };
  void MarkStale();
  void Build();
  Node *NodeOf(const QModelIndex &index) const { return static_cast<Node *>(index.internalPointer()); }

  kelvo::Table *m_table = nullptr;
  std::vector<std::unique_ptr<Node>> m_nodes;
  std::vector<Node *> m_roots;
  std::vector<Node *> m_preOrder;
  QHash<int, Node *> m_byId;
  int m_selected = -1;
  bool m_stale = false;
  bool m_rebuildQueued = false;
  bool m_rebuilding = false;
  QList<QMetaObject::Connection> m_connections;
};
