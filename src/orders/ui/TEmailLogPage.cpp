#include "TEmailLogPage.h"

#include <QPushButton>

TEmailLogPage::TEmailLogPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("EmailLogPage");
  btnResume = AddButton("btnResume");
  btnShowMessage = AddButton("btnShowMessage");
  btnDeleteMessage = AddButton("btnDeleteMessage");
  RetranslateUi();
}

void TEmailLogPage::RetranslateUi() {
  btnResume->setText(tr("Resume Email Transmission"));
  btnShowMessage->setText(tr("Show Message"));
  btnDeleteMessage->setText(tr("Delete Message"));
}
