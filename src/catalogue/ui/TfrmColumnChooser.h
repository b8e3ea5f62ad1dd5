#pragma once
// "Custom Columns": ticks the product grid's columns on and off.
#include <QDialog>

class QHeaderView;
class QListWidget;
class QPushButton;

class TfrmColumnChooser : public QDialog {
  Q_OBJECT
public:
  explicit TfrmColumnChooser(QHeaderView *header, QWidget *parent = nullptr);
  QListWidget *lstColumns = nullptr;
  QPushButton *btnClose = nullptr;

private:
  QHeaderView *m_header;
};
