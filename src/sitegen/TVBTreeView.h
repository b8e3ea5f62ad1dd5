#pragma once
// The tree page whose branches are blocks that a script in the page shows and hides. Every category is a
// small table row; a branch's children sit in a block after it. Every branch is written open, and the
// branches that must start closed are closed by a script right after them.
#include "TWebTreeview.h"

#include <QList>
#include <QStringList>

class TVBTreeView : public TWebTreeview {
public:
  // One entry of the tree; entry 0 is the root.
  struct TVBRec {
    QString label;
    QString link;
    qint32 key = 0;
    bool startOpen = false;
    bool childless = true;
    QList<int> children;
    int depth = 0;
    qint32 parentKey = 0;
    bool last = false;
  };
  using TVBRecs = QList<TVBRec>;

  TVBTreeView();

  // The page template (lines); the row template is fixed.
  QStringList VBScript;
  // The character set written into the page's head.
  QString Charset;

  // The whole tree page.
  QString GenerateTreePage();
  // The entries: root first, then the reached categories in visiting order.
  TVBRecs CollectTreeEntries() const;
  // The HTML of an entry and all its descendants, given the left-side prefix.
  QString WriteBranchHtml(const TVBRecs &recs, int entry, const QString &leftSide) const;
  // The HTML of the entry's own row; `expandCommand` receives its expand command.
  QString NodeHtml(const TVBRecs &recs, int entry, const QString &leftSide, QString *expandCommand) const;
  // The same, appended to `html`.
  void AppendNodeHtml(QString &html, const TVBRecs &recs, int entry, const QString &leftSide, QString *expandCommand) const;

  static QString DefaultPageTemplate();
  static QString NodeTemplate();

private:
  // Page texts set by GenerateTreePage.
  QString m_bgColor, m_textColor, m_fontFace, m_fontSize, m_fontWeight, m_highlight, m_bgGraphic;
};
