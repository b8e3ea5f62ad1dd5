#include "THtmlEditorWindows.h"

#include "TfrmSelectWhichEditor2.h"
#include "TfrmWaitforEditor2.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QMessageBox>

bool THtmlEditorWindows::ChooseEditor(TEditorChoice &choice) {
  TfrmSelectWhichEditor2 window(choice, m_parent);
  return window.exec() == QDialog::Accepted;
}

bool THtmlEditorWindows::WaitForEditor(const TEditorWait &wait, const std::function<void()> &startEditor) {
  TfrmWaitforEditor2 window(wait, startEditor, m_parent);
  return window.exec() == QDialog::Accepted;
}

void THtmlEditorWindows::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  // The captions and buttons of the programs' message boxes (their texts belong to TMessageDlg).
  QString plain = text;
  plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const auto say = [](const char *t) { return QCoreApplication::translate("TMessageDlg", t); };
  const QMessageBox::Icon icon = kind == kelvo::MessageKind::Error     ? QMessageBox::Critical
                                 : kind == kelvo::MessageKind::Warning ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
  const QString caption = kind == kelvo::MessageKind::Error     ? say("Error")
                          : kind == kelvo::MessageKind::Warning ? say("Warning")
                                                                : say("Information");
  QMessageBox box(icon, caption, plain, QMessageBox::Ok, m_parent);
  box.button(QMessageBox::Ok)->setText(say("OK"));
  box.exec();
}
