#pragma once
// The tree script that holds the categories as nested arrays and draws the tree frame itself.
#include "TWebTreeview.h"

#include <QList>
#include <QStringList>

class TJavaTreeView : public TWebTreeview {
public:
  struct TJVRec {
    int level = -1;       // level number; -1 for a childless entry
    int parentLevel = 0;  // level number of the entry it hangs under (0: the root)
    int open = 0;
    int childless = 1;
    QString label;        // escaped for the script string
    qint32 key = 0;
    QString link;
    int target = 0;
  };
  using TJVRecs = QList<TJVRec>;

  TJavaTreeView();

  // The script template (lines).
  QStringList JavaScript;

  // The tree script.
  QString GenerateTreeScript();
  // The reached categories in visiting order with their level numbers.
  TJVRecs CollectTreeLevels() const;
  // The generated lines (each ended by "\r") of the tree: the root, then every reached category.
  QString GeneratedCategories(const TJVRecs &recs) const;

  static QString DefaultScriptTemplate();
};
