/*
 * Runs the import once the wizard reaches this page and shows how it went. initializePage resets
 * the page and defers RunImport to the event loop with a zero-delay timer, so the page appears
 * before the import blocks. RunImport attaches Progress and AskSkip callbacks to the wizard's
 * import, runs it, detaches them, and fills in the summary and trace. A cancel request reaches the
 * import only through cancel_: RequestCancel sets it, and the Progress callback hands it back on
 * each row.
 */
#include "TImportRunPage.h"

#include "TCatalogueSession.h"
#include "TImportSettingsStore.h"
#include "TfrmImport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TImportRunPage::TImportRunPage(TfrmImport &wizard) : wizard_(wizard) {
  setTitle(tr("Import"));
  pbProgress = new QProgressBar(this);
  pbProgress->setObjectName("pbProgress");
  // The range 0 to 1000 gives tenths of a percent: a fraction of 0.4567 becomes int(456.7) = 456.
  pbProgress->setRange(0, 1000);
  lblProgress = new QLabel(this);
  lblProgress->setObjectName("lblProgress");
  lblSummary = new QLabel(this);
  lblSummary->setObjectName("lblSummary");
  lblSummary->setWordWrap(true);
  lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  memTrace = new QPlainTextEdit(this);
  memTrace->setObjectName("memTrace");
  memTrace->setReadOnly(true);
  memTrace->setPlaceholderText(tr("No errors."));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(pbProgress);
  layout->addWidget(lblProgress);
  layout->addWidget(lblSummary);
  layout->addWidget(new QLabel(tr("Error trace:"), this));
  layout->addWidget(memTrace, 1);
  setFinalPage(true);
}

void TImportRunPage::initializePage() {
  // Cleared here so isComplete reports false until RunImport ends, and so a cancel request from an
  // earlier visit does not stop this run.
  finished_ = false;
  cancel_ = false;
  summary_.reset();
  pbProgress->setValue(0);
  lblProgress->setText(tr("Importing..."));
  lblSummary->clear();
  memTrace->clear();
  QTimer::singleShot(0, this, &TImportRunPage::RunImport);
}

void TImportRunPage::RunImport() {
  running_ = true;
  TCatalogueImport &import = wizard_.Import();
  import.Progress = [this](const TImportProgress &p) {
    pbProgress->setValue(int(p.fraction * 1000));
    lblProgress->setText(tr("Row %1: %2 imported, %3 updated, %4 passed over")
                             .arg(p.row)
                             .arg(p.imported)
                             .arg(p.updated)
                             .arg(p.skipped));
    // Cancel is read between rows.
    QApplication::processEvents();
    // Returning false asks the import to stop. cancel_ can change only during the processEvents
    // call above, when a click on the wizard's Cancel is handled.
    return !cancel_;
  };
  import.AskSkip = [this](qint64, const QString &message) {
    QMessageBox box(QMessageBox::Warning, wizard_.windowTitle(),
                    message + QStringLiteral("\n\n") + tr("Pass over this record and go on?"), QMessageBox::NoButton,
                    this);
    QPushButton *skip = box.addButton(tr("&Pass Over"), QMessageBox::YesRole);
    QPushButton *skipAll = box.addButton(tr("Pass Over &All"), QMessageBox::YesRole);
    QPushButton *stop = box.addButton(tr("&Stop"), QMessageBox::NoRole);
    box.setDefaultButton(skip);
    box.setEscapeButton(stop);
    box.exec();
    // Any other button, including the escape button Stop, answers Stop.
    if (box.clickedButton() == skipAll) return TSkipAnswer::SkipAll;
    if (box.clickedButton() == skip) return TSkipAnswer::Skip;
    return TSkipAnswer::Stop;
  };
  TImportSettings settings = wizard_.Settings();
  // The settings are saved as the last used before the import starts, so the wizard offers them
  // again on its next opening even if the import fails.
  TImportSettingsStore::SaveLast(wizard_.Target(), settings);
  summary_ = import.Import(wizard_.Target(), settings);
  import.Progress = nullptr;
  import.AskSkip = nullptr;
  running_ = false;
  finished_ = true;
  pbProgress->setValue(1000);
  lblProgress->clear();
  // An empty optional means the import produced no summary, so the wizard is not marked as
  // imported.
  if (summary_) {
    lblSummary->setText(summary_->Text());
    QStringList lines;
    for (const TImportTraceEntry &e : summary_->trace) lines << e.Text();
    memTrace->setPlainText(lines.join(QLatin1Char('\n')));
    wizard_.SetImported(true);
  } else {
    lblSummary->setText(tr("The import did not start."));
  }
  emit completeChanged();
  emit ImportFinished();
}
