#pragma once
// "Internet Connection required": shown before the programs go on line, unless the merchant switched it off.
#include <QDialog>

class QCheckBox;

class TfrmInternetConnect : public QDialog {
  Q_OBJECT
public:
  explicit TfrmInternetConnect(QWidget *parent = nullptr);
  // "Display this warning next time".
  bool ShowNextTime() const;
  QCheckBox *chkShowNextTime;
};
