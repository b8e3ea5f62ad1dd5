#include "TTemplatesPage.h"

#include <QPushButton>

TTemplatesPage::TTemplatesPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("TemplatesPage");
  btnAddTemplate = AddButton("btnAddTemplate");
  btnEditTemplate = AddButton("btnEditTemplate");
  btnDeleteTemplate = AddButton("btnDeleteTemplate");
  btnSendEmail = AddButton("btnSendEmail");
  RetranslateUi();
}

void TTemplatesPage::RetranslateUi() {
  btnAddTemplate->setText(tr("Add Template"));
  btnEditTemplate->setText(tr("Edit Template"));
  btnDeleteTemplate->setText(tr("Delete Template"));
  btnSendEmail->setText(tr("Send Email"));
}
