#pragma once
// Page 1 of the main window: customers and their groups, with the group and customer commands.
#include "TOrderManagerPage.h"

class TCustomersPage : public TOrderManagerPage {
  Q_OBJECT
public:
  explicit TCustomersPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  QPushButton *btnAddGroup = nullptr;
  QPushButton *btnRenameGroup = nullptr;
  QPushButton *btnDeleteGroup = nullptr;
  QPushButton *btnAddCustomer = nullptr;
  QPushButton *btnEditCustomer = nullptr;
  QPushButton *btnDeleteCustomer = nullptr;
  QPushButton *btnSendEmail = nullptr;

protected:
  void RetranslateUi() override;
};
