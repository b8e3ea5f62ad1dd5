/*
 * Shows the file table in the build window's grid. The base table model maps the eight columns by
 * field name. This class changes how the status and size cells appear, blanks the preserve header
 * behind a tool tip, and narrows editing to two columns.
 */
#include "TFileGridModel.h"

#include "TBrantleFileManager.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>

TFileGridModel::TFileGridModel(kelvo::Table *table, QObject *parent)
    : kelvo::TableModel(table,
                        {QStringLiteral("Preserve"), QStringLiteral("FileStatus"), QStringLiteral("FileType"),
                         QStringLiteral("FileName"), QStringLiteral("FileDateTimeStamp"), QStringLiteral("Desc"),
                         QStringLiteral("FileSize"), QStringLiteral("UploadDate")},
                        parent) {
  // Turns editing on for the whole model; flags below narrows it back to the preserve and
  // description columns.
  SetEditable(true);
  Retranslate();
}

void TFileGridModel::Retranslate() {
  SetHeader(QStringLiteral("Preserve"), QString());
  SetHeader(QStringLiteral("FileStatus"), tr("FTP Process"));
  SetHeader(QStringLiteral("FileType"), tr("Type"));
  SetHeader(QStringLiteral("FileName"), tr("File Name"));
  SetHeader(QStringLiteral("FileDateTimeStamp"), tr("File DateTime"));
  SetHeader(QStringLiteral("Desc"), tr("Description"));
  SetHeader(QStringLiteral("FileSize"), tr("Size"));
  SetHeader(QStringLiteral("UploadDate"), tr("Upload Date"));
}

QVariant TFileGridModel::data(const QModelIndex &index, int role) const {
  if (index.column() == colStatus && (role == Qt::DisplayRole || role == Qt::DecorationRole)) {
    // Reads the stored number rather than its display text, so the switch sees the TFileStatus
    // value. For example, 3 shows "Upload" with an up arrow, and any unknown value gets the pause
    // icon.
    const int status = kelvo::TableModel::data(index, FieldValueRole).toInt();
    if (role == Qt::DisplayRole) return FileStatusDescription(status);
    QStyle *style = QApplication::style();
    switch (status) {
    case fsUpload: return style->standardIcon(QStyle::SP_ArrowUp);
    case fsUpdate: return style->standardIcon(QStyle::SP_BrowserReload);
    case fsRemove: return style->standardIcon(QStyle::SP_TrashIcon);
    case fsSynchronized: return style->standardIcon(QStyle::SP_DialogApplyButton);
    default: return style->standardIcon(QStyle::SP_MediaPause);
    }
  }
  if (index.column() == colStatus && role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  if (index.column() == colSize && role == Qt::DisplayRole)
    return QLocale().toString(kelvo::TableModel::data(index, FieldValueRole).toLongLong());
  if (index.column() == colSize && role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
  return kelvo::TableModel::data(index, role);
}

QVariant TFileGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && section == colPreserve) {
    // The preserve column is a narrow column of check boxes; its meaning is in the tool tip.
    if (role == Qt::DisplayRole) return QString();
    if (role == Qt::ToolTipRole) return tr("Prevents a file from being written over");
  }
  return kelvo::TableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TFileGridModel::flags(const QModelIndex &index) const {
  Qt::ItemFlags f = kelvo::TableModel::flags(index);
  // Clears both editable and checkable on every other column. Status, name, size and times change
  // only through the file manager's commands, never by typing in the grid.
  if (index.column() != colPreserve && index.column() != colDescription) f &= ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
  return f;
}
