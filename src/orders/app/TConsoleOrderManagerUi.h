#pragma once
// The command line's answers to the account operations: messages go to standard error, the account password
// is the next line of standard input (one attempt).
#include "TOrderManagerUi.h"

#include <QTextStream>

class TConsoleOrderManagerUi : public TOrderManagerUi {
public:
  TConsoleOrderManagerUi(QTextStream &in, QTextStream &err) : m_in(in), m_err(err) {}
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
  bool AskPassword(TAccountLogin &login) override;

private:
  QTextStream &m_in;
  QTextStream &m_err;
};
