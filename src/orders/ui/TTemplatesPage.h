#pragma once
// Page 2 of the main window: the e-mail templates, with their commands.
#include "TOrderManagerPage.h"

class TTemplatesPage : public TOrderManagerPage {
  Q_OBJECT
public:
  explicit TTemplatesPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  QPushButton *btnAddTemplate = nullptr;
  QPushButton *btnEditTemplate = nullptr;
  QPushButton *btnDeleteTemplate = nullptr;
  QPushButton *btnSendEmail = nullptr;

protected:
  void RetranslateUi() override;
};
