#include "TOrdersPage.h"

#include "TOrderManagerSession.h"
#include "TOrders.h"
#include "TfrmOrderDownload.h"

#include <QPushButton>

TOrdersPage::TOrdersPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("OrdersPage");
  btnDownload = AddButton("btnDownload");
  btnPrint = AddButton("btnPrint");
  btnDelete = AddButton("btnDelete");
  connect(session.App().Orders().get(), &TCollection::DataChanged, this, &TOrdersPage::UpdateCommands);
  RetranslateUi();
  UpdateCommands();
}

void TOrdersPage::InitPage() { UpdateCommands(); }

void TOrdersPage::UpdateCommands() {
  const bool any = Session().App().Orders()->Count() > 0;
  btnPrint->setEnabled(any);
  btnDelete->setEnabled(any);
}

void TOrdersPage::StartDownload() {
  TfrmOrderDownload dialog(Session().App().Orders(), this);
  dialog.exec();
  UpdateCommands();
  update();
}

void TOrdersPage::RetranslateUi() {
  btnDownload->setText(tr("Download Orders"));
  btnPrint->setText(tr("Print"));
  btnDelete->setText(tr("Delete"));
}
