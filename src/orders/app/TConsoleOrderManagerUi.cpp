/*
 * Answers account prompts on the console: CRLF becomes LF before errors are written, and a
 * password gets one line and one check.
 */
#include "TConsoleOrderManagerUi.h"

#include "TAccountLogin.h"

void TConsoleOrderManagerUi::ShowMessage(kelvo::MessageKind, const QString &text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  m_err << t << Qt::endl;
}

bool TConsoleOrderManagerUi::AskPassword(TAccountLogin &login) {
  const QString typed = m_in.readLine();
  QString message;
  // A refused password shows Check's message; no second attempt is made.
  if (login.Check(typed, &message) == TAccountLogin::TResult::Accepted) return true;
  ShowMessage(kelvo::MessageKind::Error, message);
  return false;
}
