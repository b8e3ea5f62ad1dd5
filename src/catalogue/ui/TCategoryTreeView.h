#pragma once
// The category tree control: read-only, keeps its selection visible, and accepts products dragged from the
// product grid of this program.
#include <QTreeView>

class TCategoryTreeView : public QTreeView {
  Q_OBJECT
public:
  explicit TCategoryTreeView(QWidget *parent = nullptr);

signals:
  // A product (row identity) was dropped on the node at `index` (invalid: outside any node).
  void ProductDropped(const QModelIndex &index, qint64 productRowId);

protected:
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;
};
