#pragma once
// "About Kelvo": the program's version and the "Customer Support" link that starts an e-mail to the support
// address ("SupportEmail" under "\Software\Kelvo\TallyBrisk\Settings").
#include <QDialog>

class QLabel;
class QPushButton;

class TfrmAbout : public QDialog {
  Q_OBJECT
public:
  explicit TfrmAbout(QWidget *parent = nullptr);
  // "mailto:" + the support address ("mailto:" is not doubled).
  static QString SupportAddress();
  static QString Version();

  QLabel *lblVersion = nullptr;
  QLabel *lblSupport = nullptr;
  QPushButton *btnOK = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  QLabel *m_lblTitle = nullptr;
  QLabel *m_lblCopyright = nullptr;
};
