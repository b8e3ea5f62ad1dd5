/*
 * Builds a QTreeWidget hierarchy from a flat list of customer groups and finds items by the group
 * identifier stored in them. Fill first indexes every group under its parent identifier, then adds
 * items recursively downward from identifier 0, sorting siblings by name; Find scans every item of
 * the tree.
 */
#include "TGroupTree.h"

#include "TCustomerGroup.h"
#include "TCustomerGroups.h"

#include <QHash>
#include <QMultiHash>
#include <QTreeWidget>
#include <functional>

namespace TGroupTree {

void Fill(QTreeWidget *tree, QTreeWidgetItem *parent, TCustomerGroups &groups) {
  QMultiHash<quint32, std::pair<quint32, QString>> children; // parent -> (id, name)
  QSet<quint32> ids;
  for (int i = 0; i < groups.Count(); ++i) ids.insert(groups.Items(i)->ID());
  for (int i = 0; i < groups.Count(); ++i) {
    const auto g = groups.Items(i);
    const quint32 p = ids.contains(g->ParentGroupID()) ? g->ParentGroupID() : 0; // a lost parent: top level
    children.insert(p, {g->ID(), g->Name()});
  }
  QSet<quint32> placed;
  std::function<void(QTreeWidgetItem *, quint32)> add = [&](QTreeWidgetItem *under, quint32 parentId) {
    QList<std::pair<quint32, QString>> list = children.values(parentId);
    // Siblings are put in the order the locale sorts their names, because the multi-hash returns
    // them in no useful order.
    std::sort(list.begin(), list.end(), [](const auto &a, const auto &b) { return a.second.localeAwareCompare(b.second) < 0; });
    for (const auto &[id, name] : list) {
      if (placed.contains(id)) continue; // a cycle of parents is shown once
      placed.insert(id);
      auto *item = under ? new QTreeWidgetItem(under, {name}) : new QTreeWidgetItem(tree, {name});
      item->setData(0, Qt::UserRole, int(id));
      add(item, id);
    }
  };
  // Starting at 0 takes the top-level groups: those whose parent is 0 or is not in the list.
  add(parent, 0);
}

// Walks the whole tree in pre-order and returns the first match. The identifier is read with
// toInt, so an item without UserRole data reads as 0 and matches an id of 0.
QTreeWidgetItem *Find(QTreeWidget *tree, int id) {
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() == id) return *it;
  return nullptr;
}

} // namespace TGroupTree
