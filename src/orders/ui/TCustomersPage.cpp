#include "TCustomersPage.h"

#include <QPushButton>

TCustomersPage::TCustomersPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("CustomersPage");
  btnAddGroup = AddButton("btnAddGroup");
  btnRenameGroup = AddButton("btnRenameGroup");
  btnDeleteGroup = AddButton("btnDeleteGroup");
  btnAddCustomer = AddButton("btnAddCustomer");
  btnEditCustomer = AddButton("btnEditCustomer");
  btnDeleteCustomer = AddButton("btnDeleteCustomer");
  btnSendEmail = AddButton("btnSendEmail");
  RetranslateUi();
}

void TCustomersPage::RetranslateUi() {
  btnAddGroup->setText(tr("Add Group"));
  btnRenameGroup->setText(tr("Rename Group"));
  btnDeleteGroup->setText(tr("Delete Group"));
  btnAddCustomer->setText(tr("Add Customer"));
  btnEditCustomer->setText(tr("Edit Customer"));
  btnDeleteCustomer->setText(tr("Delete Customer"));
  btnSendEmail->setText(tr("Send Email"));
}
