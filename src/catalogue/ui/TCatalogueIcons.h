#pragma once
// Pictures of the catalogue window: the six category-tree pictures (index NodeType for a node, NodeType + 3
// for the selected node) and the tool-bar pictures. Drawn once at run time and kept.
#include <QIcon>

class TCatalogueIcons {
public:
  // 0 product category, 1 standard category, 2 link item; 3 to 5 the same, selected.
  static QIcon NodePicture(int index);
  enum Tool { New, Open, SaveAll, CustomerManagement, Administration, BuildWebSite };
  static QIcon ToolPicture(Tool tool);
};
