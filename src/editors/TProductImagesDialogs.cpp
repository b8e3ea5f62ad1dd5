#include "TProductImagesDialogs.h"

#include "TMessageDlg.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

bool TProductImagesDialogs::AskText(const QString &caption, const QString &prompt, QString &text) {
  bool ok = false;
  const QString answer = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, text, &ok);
  if (ok) text = answer;
  return ok;
}

bool TProductImagesDialogs::Confirm(const QString &text) { return TMessageDlg::Confirm(text, m_parent); }

TProductImagesUi::TAnswer TProductImagesDialogs::ConfirmEach(const QString &text) {
  QMessageBox box(QMessageBox::Question, QCoreApplication::translate("TMessageDlg", "Confirm"), text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll, m_parent);
  box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("TMessageDlg", "&Yes"));
  box.button(QMessageBox::No)->setText(QCoreApplication::translate("TMessageDlg", "&No"));
  box.button(QMessageBox::YesToAll)->setText(QCoreApplication::translate("DeleteProductImages", "Yes to &All"));
  const int answer = box.exec();
  return answer == QMessageBox::YesToAll ? TAnswer::YesToAll : answer == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

void TProductImagesDialogs::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  TMessageDlg::Show(kind, text, m_parent);
}
