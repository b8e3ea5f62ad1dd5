#pragma once
// The file grid of the build window over the file table: preserve mark, "FTP Process" (the status as its
// description, with an icon), "Type", "File Name", "File DateTime", "Description", "Size", "Upload Date".
// Only the preserve mark and the description can be edited.
#include "TableModel.h"

class TFileGridModel : public kelvo::TableModel {
  Q_OBJECT
public:
  enum TColumn { colPreserve, colStatus, colType, colFileName, colDateTime, colDescription, colSize, colUploadDate };
  explicit TFileGridModel(kelvo::Table *table, QObject *parent = nullptr);
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  void Retranslate();
};
