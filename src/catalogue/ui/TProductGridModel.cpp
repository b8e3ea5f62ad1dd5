/*
 * Wraps a table-layer model over the product table and adds one extra row at the end while the
 * table is inserting. Shape signals from the source model are counted, so nested changes give this
 * model a single reset. Cell changes are passed on only outside a reset. The table's
 * CurrentChanged decides when the extra row appears or disappears. The extra row reads from and
 * writes to the table's current record buffer, and drags carry the process id next to the row
 * identity so that only this process's drags are recognised.
 */
#include "TProductGridModel.h"

#include "MoneyFormat.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QLocale>
#include <QMimeData>

namespace {
// Field names by Column value; the order must match both the Column enum and kCaptions, because
// all three are indexed by the same column number.
const char *const kFields[] = {"ShowProduct",           "ProductCode",           "ProductName",
                               "CostExTax",             "PerUnitWeight",         "PerUnitShippingCharge1",
                               "PerUnitShippingCharge2", "PerUnitShippingCharge3", "TaxName"};
const char *const kCaptions[] = {
    QT_TRANSLATE_NOOP("TfrmMain", "Show"),         QT_TRANSLATE_NOOP("TfrmMain", "Product Code"),
    QT_TRANSLATE_NOOP("TfrmMain", "Product Name"), QT_TRANSLATE_NOOP("TfrmMain", "Price Exc.Tax"),
    QT_TRANSLATE_NOOP("TfrmMain", "Weight"),       QT_TRANSLATE_NOOP("TfrmMain", "Freight Local"),
    QT_TRANSLATE_NOOP("TfrmMain", "Freight Dom"),  QT_TRANSLATE_NOOP("TfrmMain", "Freight Int"),
    QT_TRANSLATE_NOOP("TfrmMain", "Tax")};
// Translates each time it is called, so a language change shows on the next read without
// rebuilding the arrays.
QString caption(const char *text) { return QCoreApplication::translate("TfrmMain", text); }
const char *const kTrue = QT_TRANSLATE_NOOP("TfrmMain", "True");
const char *const kFalse = QT_TRANSLATE_NOOP("TfrmMain", "False");
} // namespace

TProductGridModel::TProductGridModel(QObject *parent) : QAbstractTableModel(parent) {}

TProductGridModel::~TProductGridModel() = default;

QString TProductGridModel::FieldOf(int column) {
  // Columns outside 0..ColumnCount-1 give an empty name instead of reading past the array.
  return column >= 0 && column < ColumnCount ? QString::fromLatin1(kFields[column]) : QString();
}

void TProductGridModel::SetTable(kelvo::Table *products) {
  // The whole switch happens inside one reset, so no view sees the new table through the old
  // source.
  beginResetModel();
  // The old source goes first; destroying it also ends its signal connections to this model.
  m_source.reset();
  m_table = products;
  if (m_table) {
    QStringList fields;
    for (const char *f : kFields) fields << QString::fromLatin1(f);
    m_source = std::make_unique<kelvo::TableModel>(m_table, fields);
    m_source->SetEditable(true);
    Connect();
  }
  // Set before endResetModel, so the first rowCount after the reset already counts the extra row
  // when the table is inserting at that moment.
  m_insertShown = m_table && m_table->State() == kelvo::DataSetState::Insert;
  endResetModel();
}

// Every shape signal of the source is mapped onto one begin/end pair of this model's reset, so
// insertions, removals, moves and layout changes all reach the views as resets.
void TProductGridModel::Connect() {
  kelvo::TableModel *s = m_source.get();
  connect(s, &QAbstractItemModel::modelAboutToBeReset, this, &TProductGridModel::BeginShapeChange);
  connect(s, &QAbstractItemModel::modelReset, this, &TProductGridModel::EndShapeChange);
  connect(s, &QAbstractItemModel::rowsAboutToBeInserted, this, &TProductGridModel::BeginShapeChange);
  connect(s, &QAbstractItemModel::rowsInserted, this, &TProductGridModel::EndShapeChange);
  connect(s, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TProductGridModel::BeginShapeChange);
  connect(s, &QAbstractItemModel::rowsRemoved, this, &TProductGridModel::EndShapeChange);
  connect(s, &QAbstractItemModel::rowsAboutToBeMoved, this, &TProductGridModel::BeginShapeChange);
  connect(s, &QAbstractItemModel::rowsMoved, this, &TProductGridModel::EndShapeChange);
  connect(s, &QAbstractItemModel::layoutAboutToBeChanged, this, &TProductGridModel::BeginShapeChange);
  connect(s, &QAbstractItemModel::layoutChanged, this, &TProductGridModel::EndShapeChange);
  connect(s, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &a, const QModelIndex &b, const QList<int> &roles) {
            // Source rows and columns map one to one onto this model. During an open reset the
            // change is dropped, because the views read everything again when the reset ends.
            if (m_shapeChanges == 0) emit dataChanged(index(a.row(), a.column()), index(b.row(), b.column()), roles);
          });
  // The table's current-row signal is what notices the table entering or leaving insert state.
  connect(m_table, &kelvo::Table::CurrentChanged, this, &TProductGridModel::FollowState);
}

void TProductGridModel::BeginShapeChange() {
  // Only the outermost begin starts a reset. For example, a layout change announced inside a model
  // reset raises the count to 2 but calls beginResetModel once.
  if (m_shapeChanges++ == 0) beginResetModel();
}

void TProductGridModel::EndShapeChange() {
  // An end with the count already at 0 has no matching begin and is ignored, so the reset calls
  // stay paired.
  if (m_shapeChanges == 0) return;
  if (--m_shapeChanges == 0) {
    // The insert state is read again when the outermost change ends, which catches any switch that
    // FollowState skipped while the count was above 0.
    m_insertShown = m_table && m_table->State() == kelvo::DataSetState::Insert;
    endResetModel();
  }
}

void TProductGridModel::FollowState() {
  const bool inserting = m_table && m_table->State() == kelvo::DataSetState::Insert;
  if (m_shapeChanges > 0) return; // settled when the shape change ends
  // Entering or leaving insert state changes the row count by one, so a reset is needed. Still
  // inserting means the record buffer may have changed, so only the extra row's cells are
  // refreshed.
  if (inserting != m_insertShown) {
    beginResetModel();
    m_insertShown = inserting;
    endResetModel();
  } else if (inserting) {
    const int row = InsertRow();
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
  }
}

qint64 TProductGridModel::RowIdAt(int row) const {
  // The extra row lies at the source's rowCount(), outside the checked range, so it also gives 0.
  if (!m_source || row < 0 || row >= m_source->rowCount()) return 0;
  return m_source->data(m_source->index(row, 0), kelvo::TableModel::RowIdRole).toLongLong();
}

void TProductGridModel::Retranslate() {
  emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
  // Only the Show column's text (True/False) depends on translation; the other cells show data.
  if (rowCount() > 0) emit dataChanged(index(0, colShow), index(rowCount() - 1, colShow), {Qt::DisplayRole});
}

int TProductGridModel::rowCount(const QModelIndex &parent) const {
  if (parent.isValid() || !m_source) return 0;
  // One more than the source while inserting. For example, 5 stored products plus one being added
  // give 6 rows, and the new one is row 5.
  return m_source->rowCount() + (m_insertShown ? 1 : 0);
}

int TProductGridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TProductGridModel::ValueAt(int row, int column) const {
  // The extra row reads the current record by field name; the other rows ask the source for the
  // raw field value rather than its display text.
  if (row == InsertRow()) return m_table->CurrentRecord().Value(FieldOf(column));
  return m_source->data(m_source->index(row, column), kelvo::TableModel::FieldValueRole);
}

QVariant TProductGridModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || !m_source) return {};
  const int column = index.column();
  const QVariant value = ValueAt(index.row(), column);
  switch (role) {
  case Qt::DisplayRole:
    switch (column) {
    // Show displays a translated True/False; its check box comes from CheckStateRole below.
    case colShow: return value.toBool() ? caption(kTrue) : caption(kFalse);
    case colPrice:
    case colFreightLocal:
    case colFreightDom:
    case colFreightInt:
      // Money in the store's money format.
      return value.isNull() ? QString() : kelvo::FormatMoney(value.toDouble());
    // Weight keeps up to 10 significant digits in the locale's number format; a null value shows
    // as empty rather than 0.
    case colWeight: return value.isNull() ? QString() : QLocale().toString(value.toDouble(), 'g', 10);
    default: return value.toString();
    }
  // Show edits as a bool and the other columns as the raw value, so editors get numbers for money
  // columns rather than formatted text.
  case Qt::EditRole: return column == colShow ? QVariant(value.toBool()) : value;
  case Qt::CheckStateRole:
    if (column == colShow) return value.toBool() ? Qt::Checked : Qt::Unchecked;
    return {};
  case Qt::TextAlignmentRole:
    // Relies on the enum order: colPrice to colFreightInt covers price, weight and the three
    // freight columns.
    if (column >= colPrice && column <= colFreightInt) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  default: return {};
  }
}

bool TProductGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || !m_source) return false;
  const int column = index.column();
  QVariant v = value;
  // A check box click arrives as CheckStateRole. It is turned into a bool, so the field gets the
  // same type as through the EditRole path.
  if (role == Qt::CheckStateRole) {
    if (column != colShow) return false;
    v = value.toInt() == Qt::Checked;
  } else if (role != Qt::EditRole) {
    return false;
  }
  try {
    // The extra row has no source row, so the value goes into the table's record buffer by field
    // name.
    if (index.row() == InsertRow()) {
      m_table->SetValue(FieldOf(column), v);
      emit dataChanged(index, index);
      return true;
    }
    // The source always receives EditRole, whichever role came in.
    const bool ok = m_source->setData(m_source->index(index.row(), column), v, Qt::EditRole);
    if (ok) emit dataChanged(index, index);
    return ok;
  } catch (const kelvo::TableError &e) {
    emit EditFailed(e.Message());
  } catch (const kelvo::Abort &) {
  }
  return false;
}

QVariant TProductGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
    return caption(kCaptions[section]);
  if (orientation == Qt::Vertical && role == Qt::DisplayRole)
    return section == InsertRow() ? QStringLiteral("*") : QString();
  return {};
}

Qt::ItemFlags TProductGridModel::flags(const QModelIndex &index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Show is changed through its check box rather than an editor; every other column is editable.
  if (index.column() == colShow) f |= Qt::ItemIsUserCheckable;
  else f |= Qt::ItemIsEditable;
  // The row being added has no row identity yet, so it cannot be dragged.
  if (index.row() != InsertRow()) f |= Qt::ItemIsDragEnabled;
  return f;
}

QStringList TProductGridModel::mimeTypes() const { return {QString::fromLatin1(MimeType)}; }

QMimeData *TProductGridModel::mimeData(const QModelIndexList &indexes) const {
  if (indexes.isEmpty()) return nullptr;
  // Only the first index's row is carried; with single-row selection this is the selected product.
  const qint64 rowId = RowIdAt(indexes.first().row());
  // A row without identity starts no drag, because no MIME data is returned.
  if (rowId == 0) return nullptr;
  auto *mime = new QMimeData;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  // The payload is the sending process id followed by the row identity, both qint64; DraggedRowId
  // reads them back in the same order.
  out << qint64(QCoreApplication::applicationPid()) << rowId;
  mime->setData(QString::fromLatin1(MimeType), bytes);
  return mime;
}

qint64 TProductGridModel::DraggedRowId(const QMimeData *data) {
  // Missing data or another format gives 0 before any bytes are read.
  if (!data || !data->hasFormat(QString::fromLatin1(MimeType))) return 0;
  const QByteArray bytes = data->data(QString::fromLatin1(MimeType));
  QDataStream in(bytes);
  qint64 pid = 0, rowId = 0;
  in >> pid >> rowId;
  // Only a drag from this program's own grid counts.
  return pid == QCoreApplication::applicationPid() ? rowId : 0;
}
