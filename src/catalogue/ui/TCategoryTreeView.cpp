/*
 * A read-only, single-selection tree that only takes drops, never starts drags. Each drag event
 * decodes the payload with TProductGridModel::DraggedRowId, where 0 means the data is missing or
 * came from another process. Entering accepts any such drag, while moving also needs a node under
 * the cursor. Dropping reports the node index and the row identity through ProductDropped and
 * leaves the category move to whoever receives the signal.
 */
#include "TCategoryTreeView.h"

#include "TProductGridModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

TCategoryTreeView::TCategoryTreeView(QWidget *parent) : QTreeView(parent) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHeaderHidden(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setAcceptDrops(true);
  // Drop events go to the viewport, so it must accept drops as well as the view.
  viewport()->setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DropOnly);
  setUniformRowHeights(true);
  // Keep the selected node visible when the tree loses the focus.
  QPalette pal = palette();
  // Both the highlight and the highlighted text of the inactive group take the active colours, so
  // the selected row looks the same with or without focus.
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(pal);
}

void TCategoryTreeView::dragEnterEvent(QDragEnterEvent *event) {
  // Any node or none: entering only checks that the payload belongs to this process's grid.
  if (TProductGridModel::DraggedRowId(event->mimeData()) != 0) event->acceptProposedAction();
  else event->ignore();
}

void TCategoryTreeView::dragMoveEvent(QDragMoveEvent *event) {
  // Unlike entering, hovering also needs a node under the cursor, so the cursor shows no drop over
  // empty space below the last node.
  if (TProductGridModel::DraggedRowId(event->mimeData()) != 0 && indexAt(event->position().toPoint()).isValid())
    event->acceptProposedAction();
  else
    event->ignore();
}

void TCategoryTreeView::dropEvent(QDropEvent *event) {
  const qint64 rowId = TProductGridModel::DraggedRowId(event->mimeData());
  if (rowId == 0) {
    event->ignore();
    return;
  }
  // The index can still be invalid here when the drop lands outside every node; the receiver of
  // ProductDropped has to check it.
  event->acceptProposedAction();
  emit ProductDropped(indexAt(event->position().toPoint()), rowId);
}
