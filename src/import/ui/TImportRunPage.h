#pragma once
// The wizard's last page: runs the import with a progress bar (Cancel stops it between rows), asks about
// records with errors when the setting says so, and shows the summary and the error trace.
#include "TImportSummary.h"

#include <QWizardPage>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class TfrmImport;

class TImportRunPage : public QWizardPage {
  Q_OBJECT
public:
  explicit TImportRunPage(TfrmImport &wizard);

  void initializePage() override;
  bool isComplete() const override { return finished_; }

  bool Running() const { return running_; }
  void RequestCancel() { cancel_ = true; }
  const std::optional<TImportSummary> &Summary() const { return summary_; }

  QProgressBar *pbProgress;
  QLabel *lblProgress, *lblSummary;
  QPlainTextEdit *memTrace;

signals:
  void ImportFinished();

private:
  void RunImport();

  TfrmImport &wizard_;
  bool running_ = false;
  bool cancel_ = false;
  bool finished_ = false;
  std::optional<TImportSummary> summary_;
};
