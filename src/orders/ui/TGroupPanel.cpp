/*
 * Keeps a row of draggable buttons, one per grouped column of the grid, in step with the grid's
 * group columns. The grid's GroupColumnsChanged signal, the model's header changes and a language
 * change each call rebuild, which discards every button and makes new ones in group order. Drops
 * arrive through the drag events, which read the column from the grid's mime data (header origin
 * first, then panel) and write the new order back with SetGroupColumns; when the list really
 * changes, that emits the signal that rebuilds the buttons. Dragging a button begins in
 * eventFilter, which tracks a press on each button and its caption, and continues in startDrag,
 * which packs the column as a panel drag.
 */
#include "TGroupPanel.h"

#include "TGroupingGrid.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>

// The hint comes before a stretch, and buttons are later inserted ahead of that stretch, so they
// stay packed to the left. The minimum height lets the panel keep its size while it shows only the
// hint. The closing rebuild reflects the grouping that already holds when the panel is made.
TGroupPanel::TGroupPanel(TGroupingGrid *grid) : QFrame(grid), m_grid(grid) {
  setObjectName("GroupPanel");
  setFrameShape(QFrame::StyledPanel);
  setAcceptDrops(true);
  m_layout = new QHBoxLayout(this);
  m_layout->setContentsMargins(6, 4, 6, 4);
  m_layout->setSpacing(6);
  m_hint = new QLabel(this);
  m_hint->setObjectName("lblGroupHint");
  m_hint->setEnabled(false);
  m_layout->addWidget(m_hint);
  m_layout->addStretch(1);
  setMinimumHeight(m_hint->sizeHint().height() + 16);
  connect(grid, &TGroupingGrid::GroupColumnsChanged, this, &TGroupPanel::rebuild);
  connect(grid->model(), &QAbstractItemModel::headerDataChanged, this, &TGroupPanel::rebuild);
  rebuild();
}

QWidget *TGroupPanel::ColumnButton(int column) const {
  // Buttons are kept in group order, so a column's level in GroupColumns is also its button's
  // index; the bounds check covers a column list that changed before rebuild ran.
  const int i = m_grid->GroupColumns().indexOf(column);
  return i >= 0 && i < m_buttons.size() ? m_buttons[i] : nullptr;
}

void TGroupPanel::rebuild() {
  // Set on every rebuild, so a LanguageChange, which also calls rebuild, retranslates the hint.
  m_hint->setText(tr("Drag a column header here to group by that column"));
  const QList<int> columns = m_grid->GroupColumns();
  m_hint->setVisible(columns.isEmpty());
  // Later: a button may be the one whose drag is ending now.
  for (QWidget *b : std::as_const(m_buttons)) {
    // Hiding and removing from the layout take the old button out of sight and out of the layout
    // at once, because its deletion only happens later.
    b->hide();
    m_layout->removeWidget(b);
    b->deleteLater();
  }
  m_buttons.clear();
  for (int level = 0; level < columns.size(); ++level) {
    const int column = columns[level];
    auto *button = new QFrame(this);
    button->setObjectName(QString("grpColumn%1").arg(column));
    button->setFrameShape(QFrame::StyledPanel);
    button->setFrameShadow(QFrame::Raised);
    button->setCursor(Qt::OpenHandCursor);
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(6, 2, 2, 2);
    row->setSpacing(4);
    // The caption is the model's header text; a headerDataChanged signal rebuilds the buttons, so
    // the caption follows it.
    auto *caption = new QLabel(m_grid->model()->headerData(column, Qt::Horizontal).toString(), button);
    caption->setObjectName("lblCaption");
    row->addWidget(caption);
    auto *remove = new QToolButton(button);
    remove->setObjectName("btnRemove");
    remove->setText(QStringLiteral("\u00D7"));
    remove->setAutoRaise(true);
    remove->setToolTip(tr("Remove this grouping"));
    row->addWidget(remove);
    // The lambda captures the source column, not the level, so it still removes the right column
    // after the levels have been reordered. The resulting GroupColumnsChanged rebuilds the panel
    // while this button's click is still being handled, which is why old buttons are deleted later
    // rather than at once.
    connect(remove, &QToolButton::clicked, this, [this, column] {
      QList<int> now = m_grid->GroupColumns();
      now.removeAll(column);
      m_grid->SetGroupColumns(now);
    });
    // Both the frame and its caption are filtered, because a press on the label reaches the label
    // and not the frame; eventFilter maps the caption back to its frame. The cross is not
    // filtered, so its clicks stay plain clicks.
    button->installEventFilter(this);
    caption->installEventFilter(this);
    // count() - 1 is the index of the stretch, so each new button goes just before it and after
    // the earlier ones, giving level order from left to right.
    m_layout->insertWidget(m_layout->count() - 1, button);
    m_buttons << button;
  }
}

// Counts the buttons whose centre lies left of x. Example: buttons centred at 40, 120 and 200 with
// a drop at x = 150 give 2, placing the column third; an x left of every centre gives 0, the
// outermost level.
int TGroupPanel::DropPosition(int x) const {
  int position = 0;
  for (QWidget *b : m_buttons)
    if (b->geometry().center().x() < x) ++position;
  return position;
}

// Each lookup also requires the mime data to name this grid, so a column dragged from another grid
// gives -1 and is refused.
int TGroupPanel::draggedColumn(const QDropEvent *event) const {
  const int fromHeader = m_grid->DraggedColumn(event->mimeData(), TGroupingGrid::ColumnOrigin::Header);
  return fromHeader >= 0 ? fromHeader : m_grid->DraggedColumn(event->mimeData(), TGroupingGrid::ColumnOrigin::Panel);
}

void TGroupPanel::dragEnterEvent(QDragEnterEvent *event) {
  // Enter and move accept only drags that decode to a column of this grid, so every other drag is
  // refused over the panel.
  if (draggedColumn(event) >= 0) event->acceptProposedAction();
  else event->ignore();
}

void TGroupPanel::dragMoveEvent(QDragMoveEvent *event) {
  if (draggedColumn(event) >= 0) event->acceptProposedAction();
  else event->ignore();
}

void TGroupPanel::dropEvent(QDropEvent *event) {
  const int column = draggedColumn(event);
  if (column < 0) {
    event->ignore();
    return;
  }
  // A column already grouped moves to the new place: its old place does not count.
  QList<int> columns = m_grid->GroupColumns();
  int position = DropPosition(event->position().toPoint().x());
  const int old = columns.indexOf(column);
  if (old >= 0) {
    columns.removeAt(old);
    // Example: groups [3, 5, 7] with column 3 dropped between the buttons of 5 and 7 give position
    // 2; removing 3 leaves [5, 7], the old index 0 is below 2, so the position becomes 1 and the
    // result is [5, 3, 7].
    if (old < position) --position;
  }
  // qBound keeps the insert index within 0..size even if the position counted more buttons than
  // the list now holds.
  columns.insert(qBound(0, position, int(columns.size())), column);
  // Dropping a column back at its own place yields the same list, so nothing is rebuilt.
  m_grid->SetGroupColumns(columns);
  event->acceptProposedAction();
}

bool TGroupPanel::eventFilter(QObject *watched, QEvent *event) {
  QWidget *button = qobject_cast<QWidget *>(watched);
  // A press on a caption comes from the label named lblCaption and is mapped to its frame, so both
  // find the same level. Any other watched object is not in m_buttons, gets level -1 and passes
  // through unchanged.
  if (button && button->objectName() == "lblCaption") button = button->parentWidget();
  const int level = m_buttons.indexOf(button);
  if (level >= 0) {
    const QList<int> columns = m_grid->GroupColumns();
    if (event->type() == QEvent::MouseButtonPress) {
      auto *e = static_cast<QMouseEvent *>(event);
      if (e->button() == Qt::LeftButton && level < columns.size()) {
        // The column is recorded rather than the level, because startDrag and the drop handlers
        // work by column.
        m_pressed = columns[level];
        m_pressPos = e->globalPosition().toPoint();
      }
    } else if (event->type() == QEvent::MouseMove) {
      auto *e = static_cast<QMouseEvent *>(event);
      // A drag starts only once the cursor, with the left button still held, has moved the
      // platform's start-drag distance from the press, so a plain click never drags. Clearing
      // m_pressed first means one press starts at most one drag, and returning true keeps that
      // move from the frame.
      if (m_pressed >= 0 && (e->buttons() & Qt::LeftButton) &&
          (e->globalPosition().toPoint() - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        const int column = m_pressed;
        m_pressed = -1;
        startDrag(column);
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease) {
      m_pressed = -1;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void TGroupPanel::startDrag(int column) {
  // The button's grab is the drag image; a column with no button gives a drag without a picture.
  QWidget *button = ColumnButton(column);
  auto *drag = new QDrag(this);
  drag->setMimeData(m_grid->ColumnMimeData(column, TGroupingGrid::ColumnOrigin::Panel));
  if (button) drag->setPixmap(button->grab());
  // exec runs the drag until it is dropped. A drop on the panel or the grid's header changes the
  // group columns, which rebuilds the panel and schedules this button for deletion while still
  // inside this call.
  drag->exec(Qt::MoveAction);
}

void TGroupPanel::changeEvent(QEvent *event) {
  // Rebuilding retranslates the hint and the crosses' tooltips and reads the captions again.
  if (event->type() == QEvent::LanguageChange) rebuild();
  QFrame::changeEvent(event);
}
