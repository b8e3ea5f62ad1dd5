/*
 * Builds a tree view whose model chain runs from the source through a QSortFilterProxyModel, for
 * sorting, to a TGroupedRowsModel, for grouping. It adds a TGroupPanel for choosing group columns
 * and a header whose sections can be dragged off to start grouping. Columns travel from header to
 * panel and back as mime data that names this grid, an origin and the column. Because every
 * grouping or row change resets the grouped model, the grid notes the cursor's row keys or group
 * path whenever the cursor moves. It records the open groups when a reset starts, and after the
 * reset it reopens them, puts the cursor back and spans the group rows across all columns.
 */
#include "TGroupingGrid.h"

#include "TGroupPanel.h"
#include "TGroupedRowsModel.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStyle>

// The format that marks a column drag between this grid's header and its panel.
const char *const TGroupingGrid::ColumnMimeType = "application/x-kelvo-grid-column";

namespace {

// The grid's header: a section pressed and dragged up or down out of the header leaves it as a column drag
// (towards the group panel); moved along the header it moves the column as usual.
class TGroupingHeader : public QHeaderView {
public:
  explicit TGroupingHeader(TGroupingGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {}

protected:
  // A press on a section's resize handle is left to the header alone, so resizing never turns into
  // a column drag. The base handler still runs for every press, so moving sections along the
  // header keeps working.
  void mousePressEvent(QMouseEvent *e) override {
    m_pressed = -1;
    if (e->button() == Qt::LeftButton && !onHandle(e->position().toPoint())) {
      m_pressed = logicalIndexAt(e->position().toPoint());
      m_pressPos = e->position().toPoint();
    }
    QHeaderView::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    const QPoint pos = e->position().toPoint();
    // This is the distance above or below the header, negative while the cursor is inside it.
    // Example: with a header 24 high, y = -12 gives 12 and y = 30 gives 6.
    const int outside = pos.y() < 0 ? -pos.y() : pos.y() - height();
    if (m_pressed >= 0 && (e->buttons() & Qt::LeftButton) && outside > QApplication::startDragDistance()) {
      const int column = m_pressed;
      m_pressed = -1;
      // End the header's own move of the section where it began (no move, no click), then drag the column.
      const QPoint away(m_pressPos.x(), -10 * height());
      // The synthetic move has no button changing and the left button held, so the header treats
      // it as part of the section move it is already doing.
      QMouseEvent back(QEvent::MouseMove, m_pressPos, mapToGlobal(m_pressPos), Qt::NoButton, Qt::LeftButton,
                       e->modifiers());
      QHeaderView::mouseMoveEvent(&back);
      // The release point lies ten header heights above, far outside every section.
      QMouseEvent release(QEvent::MouseButtonRelease, away, mapToGlobal(away), Qt::LeftButton, Qt::NoButton,
                          e->modifiers());
      QHeaderView::mouseReleaseEvent(&release);
      // The drag starts only after the header's own state is closed, because exec blocks until the
      // drop.
      startColumnDrag(column);
      return;
    }
    QHeaderView::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    m_pressed = -1;
    QHeaderView::mouseReleaseEvent(e);
  }

private:
  // True within the grip margin of either edge of the section under pos, where a press resizes
  // rather than moves.
  bool onHandle(const QPoint &pos) const {
    const int section = logicalIndexAt(pos);
    if (section < 0) return false;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    const int left = sectionViewportPosition(section);
    const int right = left + sectionSize(section);
    return pos.x() - left < margin || right - pos.x() <= margin;
  }
  void startColumnDrag(int column) {
    auto *drag = new QDrag(this);
    drag->setMimeData(m_grid->ColumnMimeData(column, TGroupingGrid::ColumnOrigin::Header));
    // The drag picture is drawn by hand at the section's size: a frame with the caption on a
    // transparent pixmap.
    QPixmap picture(sectionSize(column), height());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    painter.drawText(picture.rect().adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     model() ? model()->headerData(column, Qt::Horizontal).toString() : QString());
    painter.end();
    drag->setPixmap(picture);
    // exec blocks until the drop; the panel or the header's filter acts on the result.
    drag->exec(Qt::MoveAction);
  }

  TGroupingGrid *m_grid;
  int m_pressed = -1;
  QPoint m_pressPos;
};

} // namespace

TGroupingGrid::TGroupingGrid(QWidget *parent) : QTreeView(parent) {
  auto *header = new TGroupingHeader(this);
  setHeader(header);
  header->setSectionsMovable(true);
  header->setStretchLastSection(true);
  header->setAcceptDrops(true);
  header->viewport()->setAcceptDrops(true);
  // The header and its viewport are both filtered, so drag events delivered to either one reach
  // eventFilter.
  header->installEventFilter(this);
  header->viewport()->installEventFilter(this);
  // No section is sorted at first, and the indicator can be cleared again.
  header->setSortIndicator(-1, Qt::AscendingOrder);
  header->setSortIndicatorClearable(true);
  setTreePosition(-1); // the tree follows the first column shown, whichever it is
  setUniformRowHeights(true);
  // Root decoration stays off until SetGroupColumns finds a grouping.
  setRootIsDecorated(false);
  setAllColumnsShowFocus(true);
  m_sort = new QSortFilterProxyModel(this);
  m_sort->setDynamicSortFilter(true);
  m_sort->setSortCaseSensitivity(Qt::CaseInsensitive);
  m_sort->setSortLocaleAware(true);
  m_grouped = new TGroupedRowsModel(this);
  // The sort proxy lies under the grouping model, so rows keep the sort order within their groups,
  // and TGroupedRowsModel::sort hands header sorting on to it.
  m_grouped->setSourceModel(m_sort);
  setModel(m_grouped);
  setSortingEnabled(true);
  m_panel = new TGroupPanel(this);
  // When a reset of the grouped model begins, the open groups and the noted cursor are recorded;
  // once the new tree exists, both are restored.
  connect(m_grouped, &QAbstractItemModel::modelAboutToBeReset, this, &TGroupingGrid::rememberCursor);
  connect(m_grouped, &QAbstractItemModel::modelReset, this, &TGroupingGrid::restoreCursor);
  // Every cursor move is noted at once, because by the time a reset starts the source may already
  // hold different rows. CursorChanged is held back while restoreCursor moves the cursor, since
  // restoreCursor emits it once itself at the end.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    noteCursor();
    if (!m_restoring) emit CursorChanged();
  });
}

TGroupingGrid::~TGroupingGrid() = default;

void TGroupingGrid::SetSourceModel(QAbstractItemModel *model, int valueRole, int keyRole) {
  // keyRole identifies a row across resets, for restoring the cursor. The value role drives both
  // sorting and grouping, so the groups and the sort agree, and the source is set last, once both
  // roles are in place.
  m_keyRole = keyRole;
  m_sort->setSortRole(valueRole);
  m_grouped->SetValueRole(valueRole);
  m_sort->setSourceModel(model);
}

QAbstractItemModel *TGroupingGrid::SourceModel() const { return m_sort->sourceModel(); }

QList<int> TGroupingGrid::GroupColumns() const { return m_grouped->GroupColumns(); }

void TGroupingGrid::SetGroupColumns(const QList<int> &columns) {
  // The trimmed list is compared before and after, so a request that the model trims back to the
  // current list emits nothing.
  const QList<int> before = m_grouped->GroupColumns();
  m_grouped->SetGroupColumns(columns);
  setRootIsDecorated(!m_grouped->GroupColumns().isEmpty()); // ungrouped, it looks like a table
  if (m_grouped->GroupColumns() != before) emit GroupColumnsChanged();
}

void TGroupingGrid::SortBy(int column, Qt::SortOrder order) { sortByColumn(column, order); }

bool TGroupingGrid::IsGroupRow(const QModelIndex &index) const { return m_grouped->IsGroup(index); }

QModelIndex TGroupingGrid::SourceIndex(const QModelIndex &index) const {
  // Maps through both proxies; a group row maps to an invalid index.
  return m_sort->mapToSource(m_grouped->mapToSource(index));
}

QModelIndex TGroupingGrid::IndexOfSourceRow(int sourceRow, int column) const {
  if (!SourceModel()) return {};
  return m_grouped->mapFromSource(m_sort->mapFromSource(SourceModel()->index(sourceRow, column)));
}

QVariant TGroupingGrid::CurrentKey() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid() || IsGroupRow(current)) return {};
  // The key is read from column 0 of the current row, whatever column the cursor is on.
  return current.siblingAtColumn(0).data(m_keyRole);
}

QModelIndex TGroupingGrid::findKey(const QVariant &key) const {
  QAbstractItemModel *source = SourceModel();
  if (!source || !key.isValid()) return {};
  // A linear scan of the source rows using QVariant equality on the key role; the first match
  // wins, so a duplicated key finds the earliest source row.
  for (int r = 0, n = source->rowCount(); r < n; ++r)
    if (source->index(r, 0).data(m_keyRole) == key) return IndexOfSourceRow(r);
  return {};
}

void TGroupingGrid::showIndex(const QModelIndex &index) {
  // Every ancestor group is expanded first, so the row is visible before it becomes current and is
  // scrolled to.
  for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) expand(p);
  setCurrentIndex(index);
  scrollTo(index);
}

bool TGroupingGrid::SelectKey(const QVariant &key) {
  const QModelIndex index = findKey(key);
  if (!index.isValid()) return false;
  showIndex(index);
  return true;
}

void TGroupingGrid::SelectFirstRow() {
  QModelIndex index = model()->index(0, 0);
  while (index.isValid() && IsGroupRow(index)) index = model()->index(0, 0, index);
  if (index.isValid()) showIndex(index);
}

QVariantList TGroupingGrid::pathOf(QModelIndex group) const {
  QVariantList path;
  for (; group.isValid(); group = group.parent())
    path = QVariantList{group.data(TGroupedRowsModel::GroupColumnRole), group.data(TGroupedRowsModel::GroupValueRole)} +
           path;
  return path;
}

QModelIndex TGroupingGrid::groupByPath(const QVariantList &path) const {
  QModelIndex parent;
  for (int i = 0; i + 1 < path.size(); i += 2) {
    QModelIndex found;
    // Each pair is searched for among the rows under the previous match. A level no longer present
    // gives an invalid index; an empty path gives the invalid root.
    for (int r = 0, n = model()->rowCount(parent); r < n && !found.isValid(); ++r) {
      const QModelIndex g = model()->index(r, 0, parent);
      if (IsGroupRow(g) && g.data(TGroupedRowsModel::GroupColumnRole) == path[i] &&
          g.data(TGroupedRowsModel::GroupValueRole) == path[i + 1])
        found = g;
    }
    if (!found.isValid()) return {};
    parent = found;
  }
  return parent;
}

void TGroupingGrid::rememberCursor() {
  m_keepKeys.clear();
  m_keepGroup.clear();
  m_expanded.clear();
  // The open groups.
  std::vector<QModelIndex> todo{QModelIndex()};
  while (!todo.empty()) {
    const QModelIndex parent = todo.back();
    todo.pop_back();
    for (int r = 0, n = model()->rowCount(parent); r < n; ++r) {
      const QModelIndex g = model()->index(r, 0, parent);
      // Only expanded groups are recorded and descended into, each stored by its path.
      if (!IsGroupRow(g) || !isExpanded(g)) continue;
      m_expanded << pathOf(g);
      todo.push_back(g);
    }
  }
  // Noted when the cursor moved: the source may have changed already (a table view reset tells afterwards).
  m_keepKeys = m_cursorKeys;
  m_keepGroup = m_cursorGroup;
}

void TGroupingGrid::noteCursor() {
  m_cursorKeys.clear();
  m_cursorGroup.clear();
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return;
  if (IsGroupRow(current)) {
    // A cursor on any column of a group row is recorded as that group's path.
    m_cursorGroup = pathOf(current.siblingAtColumn(0));
    return;
  }
  // The row itself, then the row after it and the one before, in case it goes.
  m_cursorKeys << CurrentKey();
  // restoreCursor tries the keys in this order, so the row itself comes first, then the row after
  // it, then the row before.
  for (int step : {1, -1}) {
    const QModelIndex i = nextRow(current.siblingAtColumn(0), step);
    if (i.isValid()) m_cursorKeys << i.data(m_keyRole);
  }
}

// Moves step rows in display order across group boundaries, whether or not the groups are
// expanded. Past the end of a group it continues from the group row at the parent level; entering
// a group it goes down to the first or last source row. Past the first or last row of the whole
// model it returns an invalid index.
QModelIndex TGroupingGrid::nextRow(QModelIndex index, int step) const {
  const QAbstractItemModel *m = model();
  while (index.isValid()) {
    const QModelIndex parent = index.parent();
    const int row = index.row() + step;
    if (row < 0 || row >= m->rowCount(parent)) {
      index = parent; // past the end of a group: on from the group itself
      continue;
    }
    index = m->index(row, 0, parent);
    // Into a group: its first row (going on) or its last (going back), at the deepest level.
    while (IsGroupRow(index) && m->rowCount(index) > 0)
      index = m->index(step > 0 ? 0 : m->rowCount(index) - 1, 0, index);
    if (!IsGroupRow(index)) return index;
  }
  return {};
}

void TGroupingGrid::markGroupRows(const QModelIndex &parent) {
  for (int r = 0, n = model()->rowCount(parent); r < n; ++r) {
    const QModelIndex g = model()->index(r, 0, parent);
    if (!IsGroupRow(g)) return; // a level holds groups or rows, never both
    // The group row's first column spans the whole row, so its "Caption: value (count)" text is
    // drawn across it.
    setFirstColumnSpanned(r, parent, true);
    markGroupRows(g);
  }
}

void TGroupingGrid::restoreCursor() {
  m_restoring = true;
  // Spans are set again on each reset, because the rows of the tree are all new.
  markGroupRows({});
  for (const QVariantList &path : std::as_const(m_expanded)) {
    const QModelIndex g = groupByPath(path);
    if (g.isValid()) expand(g);
  }
  bool placed = false;
  // A remembered group takes precedence over remembered rows. After it, the keys are tried in
  // order until one is still present; if none is, the first source row is chosen.
  if (!m_keepGroup.isEmpty()) {
    const QModelIndex g = groupByPath(m_keepGroup);
    if (g.isValid()) {
      showIndex(g);
      placed = true;
    }
  }
  for (const QVariant &key : std::as_const(m_keepKeys))
    if (!placed && SelectKey(key)) placed = true;
  if (!placed) SelectFirstRow();
  noteCursor(); // also when the cursor is where it was (no change reported) or there is no row
  m_keepKeys.clear();
  m_keepGroup.clear();
  m_expanded.clear();
  // m_restoring is cleared before the single CursorChanged, so listeners get one notice per reset.
  m_restoring = false;
  emit CursorChanged();
}

QMimeData *TGroupingGrid::ColumnMimeData(int column, ColumnOrigin origin) const {
  // The payload is three fields separated by spaces: this grid's address, the origin word and the
  // column number. Both callers pass the object to QDrag::setMimeData, which takes ownership of
  // it.
  auto *mime = new QMimeData;
  mime->setData(ColumnMimeType, QByteArray::number(quintptr(this)) + (origin == ColumnOrigin::Panel ? " panel " : " header ") +
                                    QByteArray::number(column));
  return mime;
}

int TGroupingGrid::DraggedColumn(const QMimeData *mime, ColumnOrigin origin) const {
  if (!mime || !mime->hasFormat(ColumnMimeType)) return -1;
  // Anything other than exactly three fields, with this grid's address and the requested origin,
  // is rejected. Example: data made with the panel origin and read as header gives -1.
  const QList<QByteArray> parts = mime->data(ColumnMimeType).split(' ');
  if (parts.size() != 3 || parts[0] != QByteArray::number(quintptr(this)) ||
      parts[1] != (origin == ColumnOrigin::Panel ? "panel" : "header"))
    return -1;
  bool ok = false;
  const int column = parts[2].toInt(&ok);
  // A column that fails to parse or lies outside the grouping model's columns, which equal the
  // source's, also gives -1.
  return ok && column >= 0 && column < model()->columnCount() ? column : -1;
}

bool TGroupingGrid::isColumnFromPanel(const QDropEvent *event) const {
  return DraggedColumn(event->mimeData(), ColumnOrigin::Panel) >= 0;
}

// A grouped column brought back from the panel onto the grid's header: no longer grouped. Other drags over the
// header are refused.
bool TGroupingGrid::handleColumnDrop(QEvent *event) {
  // Enter, move and drop all arrive here. Only a drop changes the grouping; enter and move just
  // accept, so the drop is shown as allowed.
  auto *drop = static_cast<QDropEvent *>(event);
  if (!isColumnFromPanel(drop)) return false;
  if (event->type() == QEvent::Drop) {
    QList<int> columns = GroupColumns();
    columns.removeAll(DraggedColumn(drop->mimeData(), ColumnOrigin::Panel));
    SetGroupColumns(columns);
  }
  drop->acceptProposedAction();
  return true;
}

bool TGroupingGrid::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
    // Every drag event over the header or its viewport is consumed here. A refused one is ignored,
    // so a section dragged off the header and brought back groups nothing.
    if (watched == header()->viewport() || watched == header()) {
      if (!handleColumnDrop(event)) event->ignore();
      return true;
    }
  }
  return QTreeView::eventFilter(watched, event);
}
