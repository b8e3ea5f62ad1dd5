#pragma once
// The settings upload with its windows: "Internet Connection required", "Login", the step window
// "Uploading...", the messages and "Upload Problem". The Administration window's "Update Server" buttons
// call UploadServerSettings.
#include "TUploadServerData.h"

#include <QPointer>
#include <QWidget>

class QWidget;
class TfrmUploadSteps;

class TUploadServerWindows : public TUploadServerUi {
public:
  explicit TUploadServerWindows(QWidget *parent) : m_parent(parent) {}
  ~TUploadServerWindows() override;
  bool InternetWarning() override;
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
  bool AskLogin(QString *user, QString *password) override;
  void ShowSteps(int groups) override;
  void StepStarted(int group) override;
  void StepFinished(int group, bool accepted) override;
  void CloseSteps() override;
  void Waiting() override;
  bool CancelRequested() override;
  void ShowProblems(const QString &problems) override;

private:
  QWidget *m_parent;
  QPointer<TfrmUploadSteps> m_steps;
  QPointer<QWidget> m_disabled; // the window taking no input while the groups are sent
};

// Sends `groups` (TServerGroup bits) of the store's settings with the windows above; true when the server
// accepted every group. A merchant ID the server returns is stored in the store.
bool UploadServerSettings(QWidget *parent, TTallyshop_2 &store, TdmTables &tables, int groups,
                          TUploadResult *result = nullptr);
