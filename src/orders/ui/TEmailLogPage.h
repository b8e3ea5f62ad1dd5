#pragma once
// Page 3 of the main window: the mail log, with its commands.
#include "TOrderManagerPage.h"

class TEmailLogPage : public TOrderManagerPage {
  Q_OBJECT
public:
  explicit TEmailLogPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  QPushButton *btnResume = nullptr;
  QPushButton *btnShowMessage = nullptr;
  QPushButton *btnDeleteMessage = nullptr;

protected:
  void RetranslateUi() override;
};
