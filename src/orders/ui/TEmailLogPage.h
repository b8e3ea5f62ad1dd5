#pragma once
// Page 3 of the main window: the mail log — "Sent Items", "Outbox" and "Failed Items" read from the mail
// folders and read again whenever the folders change — with "Resume Email Transmission", "Show Message" and
// "Delete Message".
#include "TMailLog.h"
#include "TOrderManagerPage.h"

class QTabWidget;
class QTableWidget;

class TEmailLogPage : public TOrderManagerPage {
  Q_OBJECT
public:
  explicit TEmailLogPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  void InitPage() override;
  void Reload();
  // The list of the active tab.
  TMailLog::TList ActiveList() const;
  QTableWidget *Grid(TMailLog::TList list) const;
  void OpenMessage();
  void DeleteMessage();
  // Starts the mail server (it resumes its queue as it starts).
  void ResumeTransmission();

  QPushButton *btnResume = nullptr;
  QPushButton *btnShowMessage = nullptr;
  QPushButton *btnDeleteMessage = nullptr;
  QTabWidget *pgLists = nullptr;

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QString databaseDirectory() const;
  QList<QTableWidget *> m_grids;
  TMailLogWatcher m_watcher;
};
