#pragma once
// "Generating....": the steps of a generation run, the current one in bold, an animation and "Cancel".
// It is the run's progress object: the run shows its messages through it and looks at "Cancel" between
// steps.
#include "TdmSiteProducer.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmGenerating : public QDialog, public TGenerationProgress {
  Q_OBJECT
public:
  explicit TfrmGenerating(QWidget *parent = nullptr);

  void StepStarted(const QString &label) override;
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;
  bool Cancelled() override;

  QLabel *Step(const QString &label) const { return m_steps.value(label); }
  QPushButton *btnCancel;
  QProgressBar *pbAnimation;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  QHash<QString, QLabel *> m_steps;
  bool m_cancelled = false;
};
