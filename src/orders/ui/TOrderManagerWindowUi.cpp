/*
 * Answers the account operations' requests with dialogs parented to the main window: messages
 * through TMessageDlg, and the password prompt through TfrmAccountPassword, whose result is
 * returned unchanged.
 */
#include "TOrderManagerWindowUi.h"

#include "TMessageDlg.h"
#include "TfrmAccountPassword.h"

void TOrderManagerWindowUi::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  TMessageDlg::Show(kind, text, m_window);
}

bool TOrderManagerWindowUi::AskPassword(TAccountLogin &login) { return TfrmAccountPassword::Ask(login, m_window); }
