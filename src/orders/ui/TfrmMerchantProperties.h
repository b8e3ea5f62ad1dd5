#pragma once
// The merchant properties of the open account ("Properties"): e-mail address, Registration ID and merchant
// name. They take effect at once: the sender of new messages, the merchant of the order report and the
// merchant identifier of the next download.
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

class TfrmMerchantProperties : public QDialog {
  Q_OBJECT
public:
  TfrmMerchantProperties(const QString &email, const QString &registrationId, const QString &merchantName,
                         QWidget *parent = nullptr);

  QLineEdit *edtEmail = nullptr;
  QLineEdit *edtRegistrationID = nullptr;
  QLineEdit *edtMerchantName = nullptr;
  QDialogButtonBox *btnBox = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  QList<QLabel *> m_labels;
};
