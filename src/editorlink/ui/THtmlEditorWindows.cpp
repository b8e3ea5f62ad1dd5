/*
 * Shows the editor hand-off's questions as modal dialogs over the stored parent. Choosing an
 * editor and waiting for it return true only when their window closes accepted; messages are just
 * shown.
 */
#include "THtmlEditorWindows.h"

#include "TMessageDlg.h"
#include "TfrmSelectWhichEditor2.h"
#include "TfrmWaitforEditor2.h"


bool THtmlEditorWindows::ChooseEditor(TEditorChoice &choice) {
  TfrmSelectWhichEditor2 window(choice, m_parent);
  return window.exec() == QDialog::Accepted;
}

bool THtmlEditorWindows::WaitForEditor(const TEditorWait &wait, const std::function<void()> &startEditor) {
  TfrmWaitforEditor2 window(wait, startEditor, m_parent);
  return window.exec() == QDialog::Accepted;
}

void THtmlEditorWindows::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  TMessageDlg::Show(kind, text, m_parent);
}
