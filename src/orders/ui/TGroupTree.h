#pragma once
// Fills a tree with the customer groups, nested by their parent group; each item carries the group's
// identifier (Qt::UserRole). Used by the customers page, the group dialog and the group chooser.
class QTreeWidget;
class QTreeWidgetItem;
class TCustomerGroups;

namespace TGroupTree {
// Adds the groups below `parent` (the tree's top level when null).
void Fill(QTreeWidget *tree, QTreeWidgetItem *parent, TCustomerGroups &groups);
// The item carrying `id` (null when none).
QTreeWidgetItem *Find(QTreeWidget *tree, int id);
} // namespace TGroupTree
