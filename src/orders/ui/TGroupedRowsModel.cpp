/*
 * Builds a tree of Node objects from a flat source model. The root holds either the source rows
 * directly or one group per distinct value of the first grouped column; each group holds the next
 * level's groups or, at the last level, its source row numbers. Every index stores in its internal
 * pointer the Node that holds it, so an index whose row falls among that node's groups is a group
 * row, and any other is a source row. m_place gives the reverse map for mapFromSource. Source
 * changes and setting changes go through beginRebuild and endRebuild, which rebuild the whole tree
 * inside one model reset; m_resetting folds nested begin and end pairs into a single reset.
 */
#include "TGroupedRowsModel.h"

#include <QDateTime>
#include <QFont>
#include <QHash>

#include <algorithm>
#include <numeric>

// A Node is the root or a group, and it holds either groups or rows, never both; size() counts
// whichever of the two is filled.
struct TGroupedRowsModel::Node {
  Node *parent = nullptr;
  int row = 0;     // position among the parent's groups
  int column = -1; // the source column this group is made from
  QVariant value;
  int firstRow = -1; // a source row of the group: its display text names the group
  // The number of source rows at every level below, unlike size(), which counts only direct
  // children.
  int count = 0;
  std::vector<std::unique_ptr<Node>> groups;
  QList<int> rows; // source rows, at the deepest level

  int size() const { return groups.empty() ? int(rows.size()) : int(groups.size()); }
};

namespace {

// Groups compare by value: no value first, then numbers and times by magnitude, texts as the locale sorts them.
bool lessValue(const QVariant &a, const QVariant &b) {
  // Two null values compare equal, false in both directions, so a stable sort keeps them in the
  // order they came.
  if (a.isNull() || b.isNull()) return a.isNull() && !b.isNull();
  // If either side is text, both are compared as text in the locale's order, so a number set
  // against a string falls back to text order.
  if (a.userType() == QMetaType::QString || b.userType() == QMetaType::QString)
    return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
  const QPartialOrdering order = QVariant::compare(a, b);
  // Pairs that QVariant cannot order are compared by their plain text, not locale aware, so the
  // sort still gets an answer.
  if (order == QPartialOrdering::Unordered) return a.toString() < b.toString();
  return order == QPartialOrdering::Less;
}

// Makes the hash key that decides which values share a group. The type id keeps, for example, the
// integer 1 and the text "1" apart. Date-times use ISO text with milliseconds, so times that
// differ by a millisecond fall into separate groups. The "t:" prefix cannot clash with the
// digit-led keys, and every null value shares the empty key.
QString keyOf(const QVariant &v) {
  if (v.isNull()) return QString();
  if (v.userType() == QMetaType::QDateTime) return QLatin1String("t:") + v.toDateTime().toString(Qt::ISODateWithMs);
  return QString::number(v.userType()) + QLatin1Char(':') + v.toString();
}

} // namespace

TGroupedRowsModel::TGroupedRowsModel(QObject *parent) : QAbstractProxyModel(parent), m_root(std::make_unique<Node>()) {}

TGroupedRowsModel::~TGroupedRowsModel() = default;

// The previous source's connections are dropped before switching. The tree is built inside the
// reset this method opens itself, not through beginRebuild, so m_resetting is left untouched.
void TGroupedRowsModel::setSourceModel(QAbstractItemModel *source) {
  beginResetModel();
  for (const auto &c : m_connections) disconnect(c);
  m_connections.clear();
  QAbstractProxyModel::setSourceModel(source);
  if (source) {
    // Every "about to" signal of the source opens a rebuild, and its matching completion signal
    // builds the tree and closes the reset. Data changes go to sourceDataChanged, and header
    // changes are forwarded unchanged because the columns are the same.
    const auto begin = [this] { beginRebuild(); };
    const auto end = [this] { endRebuild(); };
    using M = QAbstractItemModel;
    m_connections = {
        connect(source, &M::modelAboutToBeReset, this, begin),
        connect(source, &M::modelReset, this, end),
        connect(source, &M::layoutAboutToBeChanged, this, begin),
        connect(source, &M::layoutChanged, this, end),
        connect(source, &M::rowsAboutToBeInserted, this, begin),
        connect(source, &M::rowsInserted, this, end),
        connect(source, &M::rowsAboutToBeRemoved, this, begin),
        connect(source, &M::rowsRemoved, this, end),
        connect(source, &M::rowsAboutToBeMoved, this, begin),
        connect(source, &M::rowsMoved, this, end),
        connect(source, &M::columnsAboutToBeInserted, this, begin),
        connect(source, &M::columnsInserted, this, end),
        connect(source, &M::columnsAboutToBeRemoved, this, begin),
        connect(source, &M::columnsRemoved, this, end),
        connect(source, &M::columnsAboutToBeMoved, this, begin),
        connect(source, &M::columnsMoved, this, end),
        connect(source, &M::dataChanged, this, &TGroupedRowsModel::sourceDataChanged),
        connect(source, &M::headerDataChanged, this, &TGroupedRowsModel::headerDataChanged),
    };
  }
  build();
  endResetModel();
}

// Example: with five source columns, [2, 7, 2, 0] becomes [2, 0]; if that equals the current list,
// nothing is reset.
void TGroupedRowsModel::SetGroupColumns(const QList<int> &requested) {
  QList<int> columns;
  // With no source, every column is out of range and the list becomes empty.
  const int count = sourceModel() ? sourceModel()->columnCount() : 0;
  for (int c : requested)
    if (c >= 0 && c < count && !columns.contains(c)) columns << c;
  if (columns == m_groupColumns) return;
  beginRebuild();
  m_groupColumns = columns;
  endRebuild();
}

void TGroupedRowsModel::SetValueRole(int role) {
  if (role == m_valueRole) return;
  beginRebuild();
  m_valueRole = role;
  endRebuild();
}

// A second begin while a rebuild is open is ignored. In sort(), the source's
// layoutAboutToBeChanged arrives after the rebuild is already open, and its layoutChanged builds
// and closes it, so the explicit endRebuild that follows finds nothing to do.
void TGroupedRowsModel::beginRebuild() {
  if (m_resetting) return;
  m_resetting = true;
  beginResetModel();
}

// Only an end that finds a rebuild open builds the tree; a completion signal without its begin
// does nothing.
void TGroupedRowsModel::endRebuild() {
  if (!m_resetting) return;
  build();
  m_resetting = false;
  endResetModel();
}

void TGroupedRowsModel::build() {
  // The old tree is freed here, and indexes made before hold pointers into it, which is why every
  // rebuild runs inside a model reset.
  m_root = std::make_unique<Node>();
  m_place.clear();
  QAbstractItemModel *source = sourceModel();
  const int n = source ? source->rowCount() : 0;
  // Every source row gets a slot. A slot left null makes mapFromSource return an invalid index.
  m_place.assign(size_t(n), {nullptr, 0});
  QList<int> all(n);
  std::iota(all.begin(), all.end(), 0);
  m_root->count = n;
  // Without group columns, the root holds all rows in source order, and each row maps to the root
  // at its own row number.
  if (m_groupColumns.isEmpty()) {
    m_root->rows = all;
    for (int i = 0; i < n; ++i) m_place[size_t(i)] = {m_root.get(), i};
    return;
  }
  buildLevel(*m_root, all, 0);
}

void TGroupedRowsModel::buildLevel(Node &node, const QList<int> &rows, int level) {
  QAbstractItemModel *source = sourceModel();
  const int column = m_groupColumns[level];
  // The rows of each value, in the source's order; the values in the order they first come.
  QHash<QString, int> slot;
  std::vector<std::pair<QVariant, QList<int>>> parts;
  for (int r : rows) {
    // Values are read with m_valueRole, so groups can be formed from a role other than the display
    // text.
    const QVariant v = source->data(source->index(r, column), m_valueRole);
    const QString key = keyOf(v);
    auto it = slot.find(key);
    if (it == slot.end()) {
      it = slot.insert(key, int(parts.size()));
      parts.push_back({v, {}});
    }
    // Example: rows 0 to 4 with values B, A, B, null, A give the parts B:[0, 2], A:[1, 4] and
    // null:[3] in first-seen order; the stable sort then gives null, A, B.
    parts[size_t(*it)].second << r;
  }
  std::stable_sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return lessValue(a.first, b.first); });
  // Groups are reversed only when the source is sorted descending by this same column; in that
  // case nulls come last. Sorting by another column leaves the groups ascending and only orders
  // the rows within them.
  if (column == m_sortColumn && m_sortOrder == Qt::DescendingOrder) std::reverse(parts.begin(), parts.end());
  for (auto &[value, groupRows] : parts) {
    auto child = std::make_unique<Node>();
    child->parent = &node;
    child->row = int(node.groups.size());
    child->column = column;
    child->value = value;
    // groupRows is never empty, because each part is created together with its first row.
    child->firstRow = groupRows.first();
    child->count = int(groupRows.size());
    if (level + 1 < m_groupColumns.size()) {
      buildLevel(*child, groupRows, level + 1);
    } else {
      // Only the deepest groups record rows in m_place, with each row's index in this group's list
      // as its position.
      for (int i = 0; i < groupRows.size(); ++i) m_place[size_t(groupRows[i])] = {child.get(), i};
      child->rows = std::move(groupRows);
    }
    node.groups.push_back(std::move(child));
  }
}

void TGroupedRowsModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                          const QList<int> &roles) {
  // During a rebuild the tree is about to be made again, so these changes are dropped.
  if (m_resetting || !topLeft.isValid() || !bottomRight.isValid()) return;
  for (int c : m_groupColumns)
    if (c >= topLeft.column() && c <= bottomRight.column()) {
      // A grouped value changed: the row may belong to another group now.
      beginRebuild();
      endRebuild();
      return;
    }
  // Other changes are passed on one source row at a time, because the rows of a source range can
  // land in different groups and positions.
  for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
    const QModelIndex first = mapFromSource(sourceModel()->index(r, topLeft.column()));
    const QModelIndex last = mapFromSource(sourceModel()->index(r, bottomRight.column()));
    if (first.isValid() && last.isValid()) emit dataChanged(first, last, roles);
  }
}

// The internal pointer is the node that holds the index, that is, its parent in the tree, not the
// node the index stands for; nodeOf picks the child group.
TGroupedRowsModel::Node *TGroupedRowsModel::parentNodeOf(const QModelIndex &index) const {
  return static_cast<Node *>(index.internalPointer());
}

TGroupedRowsModel::Node *TGroupedRowsModel::nodeOf(const QModelIndex &index) const {
  if (!index.isValid()) return nullptr;
  Node *parent = parentNodeOf(index);
  // Under a node that has rows instead of groups, an index is a source row and gives null.
  if (parent->groups.empty() || index.row() < 0 || index.row() >= int(parent->groups.size())) return nullptr;
  return parent->groups[size_t(index.row())].get();
}

bool TGroupedRowsModel::IsGroup(const QModelIndex &index) const {
  // The model is checked first, because an index of another model carries an unrelated pointer.
  return index.model() == this && nodeOf(index) != nullptr;
}

// Walks the tree with an explicit stack, adding each node's child groups; the root itself is not
// counted.
int TGroupedRowsModel::GroupRowCount() const {
  int count = 0;
  std::vector<const Node *> todo{m_root.get()};
  while (!todo.empty()) {
    const Node *n = todo.back();
    todo.pop_back();
    count += int(n->groups.size());
    for (const auto &g : n->groups) todo.push_back(g.get());
  }
  return count;
}

QModelIndex TGroupedRowsModel::index(int row, int column, const QModelIndex &parent) const {
  if (row < 0 || column < 0 || column >= columnCount()) return {};
  Node *node = parent.isValid() ? nodeOf(parent) : m_root.get();
  // Children are given only under column 0 of a group, as rowCount also reports.
  if (!node || (parent.isValid() && parent.column() != 0) || row >= node->size()) return {};
  // Every index under a node carries that node, whether it names a group or a source row.
  return createIndex(row, column, node);
}

QModelIndex TGroupedRowsModel::parent(const QModelIndex &child) const {
  if (!child.isValid()) return {};
  Node *parent = parentNodeOf(child);
  // Top-level indexes carry the root and have no parent. For a deeper index, the parent is the
  // holding group itself, placed by its row in its own parent, at column 0.
  if (parent == m_root.get() || !parent->parent) return {};
  return createIndex(parent->row, 0, parent->parent);
}

QModelIndex TGroupedRowsModel::sibling(int row, int column, const QModelIndex &idx) const {
  if (!idx.isValid()) return {};
  Node *parent = parentNodeOf(idx);
  // Siblings share the holding node, so the index is made directly from it.
  if (row < 0 || row >= parent->size() || column < 0 || column >= columnCount()) return {};
  return createIndex(row, column, parent);
}

int TGroupedRowsModel::rowCount(const QModelIndex &parent) const {
  if (!parent.isValid()) return m_root->size();
  if (parent.column() != 0) return 0;
  const Node *node = nodeOf(parent);
  return node ? node->size() : 0;
}

int TGroupedRowsModel::columnCount(const QModelIndex &) const {
  return sourceModel() ? sourceModel()->columnCount() : 0;
}

bool TGroupedRowsModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QVariant TGroupedRowsModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || !sourceModel()) return {};
  if (const Node *group = nodeOf(index)) {
    switch (role) {
    // A group row answers these roles in every column.
    case GroupRowRole: return true;
    case GroupCountRole: return group->count;
    case GroupColumnRole: return group->column;
    case GroupValueRole: return group->value;
    case Qt::FontRole: {
      QFont font;
      font.setBold(true);
      return font;
    }
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      // The text comes from the display role of firstRow, even when groups are made from another
      // role. Example: caption "Status", value "Open" and 12 rows give "Status: Open (12)".
      const QString caption = sourceModel()->headerData(group->column, Qt::Horizontal).toString();
      const QString value = sourceModel()->data(sourceModel()->index(group->firstRow, group->column)).toString();
      return tr("%1: %2 (%3)").arg(caption, value).arg(group->count);
    }
    default: return {};
    }
  }
  // Source rows answer false, so a view can test this role on any row.
  if (role == GroupRowRole) return false;
  return sourceModel()->data(mapToSource(index), role);
}

QVariant TGroupedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
}

Qt::ItemFlags TGroupedRowsModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // Group rows are only enabled and selectable, never editable.
  if (nodeOf(index)) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return sourceModel()->flags(mapToSource(index));
}

QModelIndex TGroupedRowsModel::mapToSource(const QModelIndex &proxyIndex) const {
  if (!proxyIndex.isValid() || !sourceModel() || nodeOf(proxyIndex)) return {};
  const Node *parent = parentNodeOf(proxyIndex);
  // An index past the node's rows maps to nothing.
  if (proxyIndex.row() >= parent->rows.size()) return {};
  return sourceModel()->index(parent->rows[proxyIndex.row()], proxyIndex.column());
}

QModelIndex TGroupedRowsModel::mapFromSource(const QModelIndex &sourceIndex) const {
  // A source row the tree has not placed maps to an invalid index.
  if (!sourceIndex.isValid() || sourceIndex.row() >= int(m_place.size())) return {};
  const auto &[node, position] = m_place[size_t(sourceIndex.row())];
  if (!node) return {};
  // The proxy index carries the row's group node and its position there; the column is kept as it
  // is.
  return createIndex(position, sourceIndex.column(), node);
}

void TGroupedRowsModel::sort(int column, Qt::SortOrder order) {
  // The column and order are stored before the source sorts, so the rebuild that follows reverses
  // that column's groups when the order is descending.
  beginRebuild();
  m_sortColumn = column;
  m_sortOrder = order;
  if (sourceModel()) sourceModel()->sort(column, order); // its layout change ends the rebuild
  endRebuild();
}
