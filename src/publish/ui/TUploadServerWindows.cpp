/*
 * Carries out the upload's questions, messages and progress with windows. The warning, login,
 * message and problem windows are modal and run to completion inside each call. The step window is
 * not modal: ShowSteps creates it, StepStarted and StepFinished update it, and CloseSteps hides
 * and deletes it. Each step call and Waiting process pending events, so the step window repaints
 * and its Cancel can be pressed while a post waits. UploadServerSettings pairs one
 * TUploadServerWindows with one TUploadServerData for a single upload and copies the result out.
 */
#include "TUploadServerWindows.h"

#include "TfrmInternetConnect.h"
#include "TfrmLogin.h"
#include "TfrmUploadProblem.h"
#include "TfrmUploadSteps.h"

#include <QApplication>
#include <QMessageBox>

// Closes the step window and enables the disabled window again when the upload returned without
// calling CloseSteps itself.
TUploadServerWindows::~TUploadServerWindows() { CloseSteps(); }

bool TUploadServerWindows::InternetWarning() {
  TfrmInternetConnect dialog(m_parent);
  dialog.exec();
  return dialog.ShowNextTime();
}

void TUploadServerWindows::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  switch (kind) {
  case kelvo::MessageKind::Error: QMessageBox::critical(m_parent, QApplication::applicationName(), text); break;
  case kelvo::MessageKind::Warning: QMessageBox::warning(m_parent, QApplication::applicationName(), text); break;
  case kelvo::MessageKind::Information:
    QMessageBox::information(m_parent, QApplication::applicationName(), text);
    break;
  }
}

bool TUploadServerWindows::AskLogin(QString *user, QString *password) {
  TfrmLogin dialog(m_parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  *user = dialog.UserName();
  *password = dialog.Password();
  return true;
}

void TUploadServerWindows::ShowSteps(int groups) {
  m_steps = new TfrmUploadSteps(m_parent);
  // Not modal; the window that started the upload takes no input while groups are sent.
  if (m_parent) {
    // The parent's top-level window takes no input, not only the parent widget; the step window is
    // enabled explicitly so that its Cancel button still works.
    m_disabled = m_parent->window();
    m_disabled->setEnabled(false);
    m_steps->setEnabled(true);
  }
  m_steps->ShowGroups(groups);
  m_steps->show();
  // Lets the step window appear before the first post starts.
  QApplication::processEvents();
}

void TUploadServerWindows::StepStarted(int group) {
  if (m_steps) m_steps->SetCurrent(group);
  QApplication::processEvents();
}

void TUploadServerWindows::StepFinished(int group, bool accepted) {
  if (m_steps) m_steps->SetFinished(group, accepted);
  QApplication::processEvents();
}

void TUploadServerWindows::CloseSteps() {
  if (m_disabled) m_disabled->setEnabled(true);
  m_disabled = nullptr;
  // A second call, such as the destructor's after the upload's own, finds nothing to do:
  // m_disabled is already null, and the QPointer m_steps became null when the window was deleted.
  if (!m_steps) return;
  m_steps->hide();
  delete m_steps.data();
}

// Processes pending events for at most 20 ms, so each call between the 50 ms polls returns
// promptly.
void TUploadServerWindows::Waiting() { QApplication::processEvents(QEventLoop::AllEvents, 20); }

bool TUploadServerWindows::CancelRequested() { return m_steps && m_steps->CancelRequested(); }

void TUploadServerWindows::ShowProblems(const QString &problems) {
  TfrmUploadProblem dialog(problems, m_parent);
  dialog.exec();
}

bool UploadServerSettings(QWidget *parent, TTallyshop_2 &store, TdmTables &tables, int groups, TUploadResult *result) {
  TUploadServerWindows windows(parent);
  TUploadServerData upload(store, tables);
  const bool accepted = upload.Upload(groups, windows);
  if (result) *result = upload.LastResult();
  return accepted;
}
