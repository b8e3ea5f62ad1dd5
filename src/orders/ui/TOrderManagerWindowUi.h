#pragma once
// The main window's answers to the account operations: message boxes and the account password dialog.
#include "TOrderManagerUi.h"

class QWidget;

class TOrderManagerWindowUi : public TOrderManagerUi {
public:
  explicit TOrderManagerWindowUi(QWidget *window) : m_window(window) {}
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
  bool AskPassword(TAccountLogin &login) override;

private:
  QWidget *m_window;
};
