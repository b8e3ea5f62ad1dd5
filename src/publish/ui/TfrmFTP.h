#pragma once
// "Kelvo FTP Manager": the progress window of a site upload. It shows the folders and files of the three
// lists with what happens to each, the log, a bar for the current file and one for the whole upload, and
// "Cancel". The upload runs on a worker thread while the window stays responsive; Cancel stops it within
// about a second, keeping what was sent.
#include "TBrantleFTP.h"

#include <QDialog>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

class TfrmFTP : public QDialog {
  Q_OBJECT
public:
  TfrmFTP(TBrantleFTP &ftp, QWidget *parent = nullptr);

  // Shows the window, runs the upload and, after the closing message, closes the window. Returns the
  // upload's summary (the per-file results stay with `ftp`).
  static TFtpSummary Execute(TBrantleFTP &ftp, QWidget *parent);
  // Runs the upload with this window shown; returns when it is over (the message is not shown).
  TFtpSummary Run();

  QTreeWidget *tvFiles;
  QPlainTextEdit *memLog;
  QProgressBar *pbFile;
  QProgressBar *pbTotal;
  QStatusBar *sbStatus;
  QPushButton *btnCancel;

  // Called on the window's thread with what the upload reports.
  void AddLog(const QString &line);
  void SetStatusText(const QString &text);
  void SetRowStatus(int row, TFtpRowStatus status);
  void SetProgress(qint64 fileSent, qint64 fileSize, qint64 totalSent, qint64 total);

protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;

private:
  void FillTree();
  void CancelTransfer();
  TBrantleFTP &m_ftp;
  QList<QTreeWidgetItem *> m_items;
  bool m_running = false;
};
