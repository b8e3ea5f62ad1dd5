#pragma once
// The order manager's about box ("About"): its title picture, version and the support e-mail link.
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmOrderAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfrmOrderAbout(QWidget *parent = nullptr);

  QLabel *lblVersion = nullptr;
  QLabel *lblSupport = nullptr;
  QPushButton *btnOK = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  QLabel *m_lblBanner = nullptr;
  QLabel *m_lblText = nullptr;
};
