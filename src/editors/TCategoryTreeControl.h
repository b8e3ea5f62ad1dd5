#pragma once
// What the category dialog needs of the catalogue window's category tree: the selected node, its level and
// children, and selecting (expanded) the node of a category.
class TCategoryTreeControl {
public:
  virtual ~TCategoryTreeControl() = default;
  // CategoryID of the selected node, or -1 when none is selected.
  virtual int SelectedCategoryID() const = 0;
  // Level of the selected node (0 = top level), or -1 when none is selected.
  virtual int SelectedLevel() const = 0;
  // Whether the node of a category has children.
  virtual bool HasChildren(int categoryId) const = 0;
  // Expands, focuses and selects the node of a category (the category table follows).
  virtual void SelectCategory(int categoryId) = 0;
};
