#pragma once
// "Customer Management": links an order-manager account file (".ord") to the catalogue, a new one or an
// existing one (whose password the merchant must give).
#include "TAdminPage.h"

class QLabel;
class QLineEdit;

class TCustomerManagementPage : public TAdminPage {
  Q_OBJECT
public:
  TCustomerManagementPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QLineEdit *edtSelectedFileName = nullptr;
  QPushButton *btnNewAccount = nullptr, *btnSelectAccount = nullptr;

  void CreateAccount();
  void SelectAccount();

protected:
  void RetranslateUi() override;

private:
  QLabel *lblExplanation = nullptr, *lblSelected = nullptr;
};
