#include "TUploadServerWindows.h"

#include "TfrmInternetConnect.h"
#include "TfrmLogin.h"
#include "TfrmUploadProblem.h"
#include "TfrmUploadSteps.h"

#include <QApplication>
#include <QMessageBox>

TUploadServerWindows::~TUploadServerWindows() { CloseSteps(); }

bool TUploadServerWindows::InternetWarning() {
  TfrmInternetConnect dialog(m_parent);
  dialog.exec();
  return dialog.ShowNextTime();
}

void TUploadServerWindows::Warning(const QString &text) {
  QMessageBox::warning(m_parent, QApplication::applicationName(), text);
}

void TUploadServerWindows::Information(const QString &text) {
  QMessageBox::information(m_parent, QApplication::applicationName(), text);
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
  // Shown without waiting, but the other windows take no input while groups are sent.
  m_steps->setWindowModality(Qt::ApplicationModal);
  m_steps->ShowGroups(groups);
  m_steps->show();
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
  if (!m_steps) return;
  m_steps->hide();
  delete m_steps.data();
}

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
