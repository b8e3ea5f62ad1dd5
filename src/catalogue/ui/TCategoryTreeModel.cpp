/*
 * Presents the category table as a one-column Qt tree. Build reads every row into Node objects
 * owned by m_nodes, finds them by ID through m_byId, links children to parents, sorts siblings by
 * Seq then ID, and lists every node reachable from a root in pre-order. A change signal from the
 * table only marks the tree stale and queues one rebuild on the event loop. The query methods that
 * take a category ID or count nodes call EnsureFresh to rebuild at once; index, parent, rowCount
 * and data read the last built tree. Rebuild wraps Build in a model reset and then emits Rebuilt.
 */
#include "TCategoryTreeModel.h"

#include "TCatalogueIcons.h"

#include <QTimer>
#include <algorithm>

TCategoryTreeModel::TCategoryTreeModel(QObject *parent) : QAbstractItemModel(parent) {}

TCategoryTreeModel::~TCategoryTreeModel() = default;

void TCategoryTreeModel::SetTable(kelvo::Table *categories) {
  // Connections to the previous table are dropped first, so its signals no longer mark this model
  // stale.
  for (const auto &c : m_connections) disconnect(c);
  m_connections.clear();
  m_table = categories;
  if (m_table) {
    auto stale = [this] { MarkStale(); };
    m_connections << connect(m_table, &kelvo::Table::ViewReset, this, stale)
                  << connect(m_table, &kelvo::Table::RowInserted, this, stale)
                  << connect(m_table, &kelvo::Table::RowRemoved, this, stale)
                  << connect(m_table, &kelvo::Table::RowChanged, this, stale)
                  << connect(m_table, &kelvo::Table::RowMoved, this, stale)
                  << connect(m_table, &QObject::destroyed, this, [this] { SetTable(nullptr); });
  }
  // Rebuilds at once, so views show the new table's tree, or an empty tree for null.
  Rebuild();
}

void TCategoryTreeModel::MarkStale() {
  m_stale = true;
  // Coalesces bursts: a hundred RowInserted signals during an import set m_stale each time but
  // queue only one zero-delay timer. The timer is tied to this object, so it is dropped if the
  // model is deleted first.
  if (m_rebuildQueued) return;
  m_rebuildQueued = true;
  QTimer::singleShot(0, this, [this] {
    m_rebuildQueued = false;
    // An EnsureFresh call in between may already have rebuilt, which leaves m_stale false and
    // nothing to do.
    if (m_stale) Rebuild();
  });
}

void TCategoryTreeModel::EnsureFresh() const {
  // While a rebuild announces itself, the views still read the old tree.
  if (m_stale && !m_rebuilding) const_cast<TCategoryTreeModel *>(this)->Rebuild();
}

void TCategoryTreeModel::Rebuild() {
  // Guards against re-entry from slots that react to the reset signals.
  if (m_rebuilding) return;
  m_rebuilding = true;
  beginResetModel();
  Build();
  endResetModel();
  m_rebuilding = false;
  emit Rebuilt();
}

void TCategoryTreeModel::Build() {
  // Clearing comes first, so a null or inactive table leaves an empty tree that is not stale.
  m_stale = false;
  m_nodes.clear();
  m_roots.clear();
  m_preOrder.clear();
  m_byId.clear();
  if (!m_table || !m_table->Active()) return;
  const kelvo::TableSchema *schema = nullptr;
  const QList<kelvo::TableRecord> rows = m_table->ReadAll();
  // The schema comes from the first row, so a table with no rows builds no nodes.
  if (!rows.isEmpty()) schema = rows.first().Schema();
  if (!schema) return;
  const int fId = schema->FieldIndex("CategoryID"), fParent = schema->FieldIndex("ParentID"),
            fSeq = schema->FieldIndex("Seq"), fType = schema->FieldIndex("NodeType"),
            fName = schema->FieldIndex("CatName");
  m_nodes.reserve(rows.size());
  for (const kelvo::TableRecord &r : rows) {
    auto n = std::make_unique<Node>();
    n->id = int(r.Value(fId).toLongLong());
    n->parentId = int(r.Value(fParent).toLongLong());
    n->seq = r.Value(fSeq).toLongLong();
    n->nodeType = int(r.Value(fType).toLongLong());
    n->name = r.Value(fName).toString();
    m_byId.insert(n->id, n.get());
    m_nodes.push_back(std::move(n));
  }
  for (const auto &n : m_nodes) {
    // A parent ID of 0, or of the node itself, makes a root. So does a parent ID with no row,
    // because m_byId.value returns null for it.
    Node *p = (n->parentId != 0 && n->parentId != n->id) ? m_byId.value(n->parentId) : nullptr;
    n->parent = p;
    (p ? p->children : m_roots).push_back(n.get());
  }
  // Ties in Seq are broken by ID, so the order is the same on every rebuild. Example: (ID 1,
  // parent 0, Seq 2), (ID 2, parent 0, Seq 1) and (ID 3, parent 1, Seq 0) give roots 2 then 1, and
  // pre-order 2, 1, 3.
  auto bySeq = [](const Node *a, const Node *b) { return a->seq != b->seq ? a->seq < b->seq : a->id < b->id; };
  std::sort(m_roots.begin(), m_roots.end(), bySeq);
  for (const auto &n : m_nodes) std::sort(n->children.begin(), n->children.end(), bySeq);
  // Pre-order walk without recursion (deep trees); a node reached twice (a loop of parents) is not listed.
  std::vector<Node *> stack(m_roots.rbegin(), m_roots.rend());
  // Roots are pushed in reverse so the first root is popped first. A node's row is its place among
  // its siblings, which index() and parent() rely on.
  for (size_t i = 0; i < m_roots.size(); ++i) m_roots[i]->row = int(i);
  while (!stack.empty()) {
    Node *n = stack.back();
    stack.pop_back();
    // Nodes on a loop of parents are never under a root, so they never reach m_preOrder.
    n->preOrder = int(m_preOrder.size());
    m_preOrder.push_back(n);
    for (size_t i = 0; i < n->children.size(); ++i) n->children[i]->row = int(i);
    // Children are pushed in reverse as well, so a node's whole subtree is listed before its next
    // sibling.
    for (auto it = n->children.rbegin(); it != n->children.rend(); ++it) stack.push_back(*it);
  }
}

int TCategoryTreeModel::NodeCount() const {
  EnsureFresh();
  return int(m_preOrder.size());
}

QList<int> TCategoryTreeModel::PreOrderCategoryIDs() const {
  EnsureFresh();
  QList<int> ids;
  ids.reserve(int(m_preOrder.size()));
  for (const Node *n : m_preOrder) ids << n->id;
  return ids;
}

QModelIndex TCategoryTreeModel::IndexOfCategory(int categoryId) const {
  EnsureFresh();
  Node *n = m_byId.value(categoryId);
  // A node missing from the pre-order list gets no index; the check compares the slot its preOrder
  // points at against the node itself.
  if (!n || (n->preOrder >= int(m_preOrder.size())) || m_preOrder[n->preOrder] != n) return {};
  return createIndex(n->row, 0, n);
}

int TCategoryTreeModel::CategoryIdOf(const QModelIndex &index) const {
  return index.isValid() ? NodeOf(index)->id : -1;
}

int TCategoryTreeModel::NodeTypeOf(const QModelIndex &index) const {
  return index.isValid() ? NodeOf(index)->nodeType : -1;
}

int TCategoryTreeModel::PreOrderIndexOf(const QModelIndex &index) const {
  return index.isValid() ? NodeOf(index)->preOrder : -1;
}

bool TCategoryTreeModel::HasChildren(int categoryId) const {
  EnsureFresh();
  const Node *n = m_byId.value(categoryId);
  return n && !n->children.empty();
}

QModelIndex TCategoryTreeModel::index(int row, int column, const QModelIndex &parent) const {
  if (column != 0 || row < 0) return {};
  // An invalid parent stands for the top level, whose rows are the sorted roots.
  const std::vector<Node *> &list = parent.isValid() ? NodeOf(parent)->children : m_roots;
  if (row >= int(list.size())) return {};
  return createIndex(row, 0, list[size_t(row)]);
}

QModelIndex TCategoryTreeModel::parent(const QModelIndex &child) const {
  if (!child.isValid()) return {};
  Node *p = NodeOf(child)->parent;
  return p ? createIndex(p->row, 0, p) : QModelIndex();
}

int TCategoryTreeModel::rowCount(const QModelIndex &parent) const {
  // Only column 0 has children, as Qt's tree views expect.
  if (parent.column() > 0) return 0;
  return int(parent.isValid() ? NodeOf(parent)->children.size() : m_roots.size());
}

int TCategoryTreeModel::columnCount(const QModelIndex &) const { return 1; }

QVariant TCategoryTreeModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  const Node *n = NodeOf(index);
  switch (role) {
  case Qt::DisplayRole:
  case Qt::ToolTipRole: return n->name;
  case Qt::DecorationRole: {
    // Node types outside 0 to 2 are clamped to the nearest of them. The selected category gets its
    // type's picture index plus 3.
    const int type = qBound(0, n->nodeType, 2);
    return TCatalogueIcons::NodePicture(n->id == m_selected ? type + 3 : type);
  }
  case CategoryIdRole: return n->id;
  case NodeTypeRole: return n->nodeType;
  default: return {};
  }
}

Qt::ItemFlags TCategoryTreeModel::flags(const QModelIndex &index) const {
  // The invalid index stands for the view's empty area; it still reports drops as enabled, so
  // drops are offered there as well as on nodes.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
}

void TCategoryTreeModel::SetSelectedCategory(int categoryId) {
  if (categoryId == m_selected) return;
  // The old index is read before m_selected changes. Only the decoration of the old and new rows
  // is announced, and a category with no node sends no signal.
  const QModelIndex before = IndexOfCategory(m_selected);
  m_selected = categoryId;
  const QModelIndex after = IndexOfCategory(m_selected);
  if (before.isValid()) emit dataChanged(before, before, {Qt::DecorationRole});
  if (after.isValid()) emit dataChanged(after, after, {Qt::DecorationRole});
}
