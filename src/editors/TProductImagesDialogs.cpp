/*
 * Implements TProductImagesUi with Qt input boxes and TMessageDlg boxes, all over the parent
 * widget given at construction.
 */
#include "TProductImagesDialogs.h"

#include "TMessageDlg.h"

#include <QInputDialog>

bool TProductImagesDialogs::AskText(const QString &caption, const QString &prompt, QString &text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, text, &ok);
  // On cancel `text` keeps the value it came with.
  if (ok) text = answer;
  return ok;
}

bool TProductImagesDialogs::Confirm(const QString &text) { return TMessageDlg::Confirm(text, m_parent); }

void TProductImagesDialogs::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  TMessageDlg::Show(kind, text, m_parent);
}
