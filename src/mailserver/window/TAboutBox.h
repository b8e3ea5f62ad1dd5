#pragma once
#include <QDialog>

// The about box: the product name and its version.
class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget *parent = nullptr);
};
