/*
 * The progress window of a generation run: a heading, one label per step, an endless progress bar
 * and "Cancel". The run calls StepStarted to bold the current step, ShowMessage for message boxes
 * and Cancelled to poll the flag. StepStarted and Cancelled both process pending events, so clicks
 * on "Cancel" are handled while the run works.
 */
#include "TfrmGenerating.h"

#include "Table.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGenerating::TfrmGenerating(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGenerating"));
  setWindowTitle(tr("Generating...."));
  setWindowModality(Qt::ApplicationModal);
  auto *layout = new QVBoxLayout(this);
  auto *heading = new QLabel(tr("Generating your Web Site"), this);
  QFont big = heading->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.2);
  heading->setFont(big);
  layout->addWidget(heading);
  // The step labels are the run's own texts.
  static const char *const steps[] = {
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Clean Up Directory"),
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Generating Navigation Buttons"),
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Copying and Generating Theme Files"),
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Generating Category Tree"),
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Generating Product Pages"),
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Copying required HTML pages"),
      QT_TRANSLATE_NOOP("TdmSiteProducer", "Copying required Images")};
  // Labels are keyed by their translated text, so StepStarted must be given that same translated
  // string.
  for (const char *step : steps) {
    const QString text = QCoreApplication::translate("TdmSiteProducer", step);
    auto *label = new QLabel(text, this);
    layout->addWidget(label);
    m_steps.insert(text, label);
  }
  pbAnimation = new QProgressBar(this);
  // A range of 0 to 0 makes the bar a busy indicator rather than a percentage.
  pbAnimation->setRange(0, 0); // moving while the run works
  pbAnimation->setTextVisible(false);
  layout->addWidget(pbAnimation);
  btnCancel = new QPushButton(tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  // The click only sets the flag; the run sees it the next time it calls Cancelled.
  connect(btnCancel, &QPushButton::clicked, this, [this] {
    m_cancelled = true;
    btnCancel->setEnabled(false);
  });
  layout->addWidget(btnCancel, 0, Qt::AlignRight);
  setMinimumWidth(360);
}

void TfrmGenerating::StepStarted(const QString &label) {
  // Only the label whose key equals the given text turns bold; an unknown text leaves every label
  // plain.
  for (auto it = m_steps.cbegin(); it != m_steps.cend(); ++it) {
    QFont f = it.value()->font();
    f.setBold(it.key() == label);
    it.value()->setFont(f);
  }
  QApplication::processEvents();
}

void TfrmGenerating::ShowMessage(kelvo::MessageKind kind, const QString &text) {
  switch (kind) {
  case kelvo::MessageKind::Error: QMessageBox::critical(this, QApplication::applicationName(), text); break;
  case kelvo::MessageKind::Warning: QMessageBox::warning(this, QApplication::applicationName(), text); break;
  case kelvo::MessageKind::Information: QMessageBox::information(this, QApplication::applicationName(), text); break;
  }
}

bool TfrmGenerating::Cancelled() {
  QApplication::processEvents();
  return m_cancelled;
}

// Closing the window counts as "Cancel", but the event is ignored, so the window stays open.
void TfrmGenerating::closeEvent(QCloseEvent *event) {
  m_cancelled = true;
  event->ignore();
}
