/*
 * Shows the site upload's progress while TBrantleFTP::Execute runs on a worker thread. Run starts
 * that thread and runs a local event loop until it finishes, so the window keeps repainting and
 * Cancel stays usable. The worker reports through TWindowObserver, which queues every report as a
 * call on the window's thread, so widgets are only touched there. The tree rows are built once
 * from BuildTree, and row numbers in later reports index m_items. Execute wraps Run with an
 * application-modal window and the closing message.
 */
#include "TfrmFTP.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QPointer>

namespace {

// Hands the upload's reports from the worker thread to the window.
class TWindowObserver : public TFtpObserver {
public:
  explicit TWindowObserver(TfrmFTP *window) : m_window(window) {}
  void Log(const QString &line) override {
    Post([line](TfrmFTP *w) { w->AddLog(line); });
  }
  void Status(const QString &text) override {
    Post([text](TfrmFTP *w) { w->SetStatusText(text); });
  }
  void RowChanged(int row, TFtpRowStatus status) override {
    Post([row, status](TfrmFTP *w) { w->SetRowStatus(row, status); });
  }
  void Progress(qint64 fileSent, qint64 fileSize, qint64 totalSent, qint64 total) override {
    Post([=](TfrmFTP *w) { w->SetProgress(fileSent, fileSize, totalSent, total); });
  }

private:
  // The queued lambda runs on the window's thread. The QPointer drops a report that arrives after
  // the window is gone instead of calling into a deleted object.
  template <class F> void Post(F f) {
    QPointer<TfrmFTP> w = m_window;
    QMetaObject::invokeMethod(m_window, [w, f] {
      if (w) f(w.data());
    }, Qt::QueuedConnection);
  }
  TfrmFTP *m_window;
};

QIcon FileIcon(const QString &name) {
  // Takes the text after the last dot, lower-cased: "Index.HTML" gives "html" and the link icon. A
  // name without a dot is compared whole and usually falls to the plain file icon.
  const QString ext = name.section(u'.', -1).toLower();
  QStyle *style = QApplication::style();
  if (ext == u"htm" || ext == u"html" || ext == u"asp") return style->standardIcon(QStyle::SP_FileLinkIcon);
  if (ext == u"jpg" || ext == u"jpeg" || ext == u"gif" || ext == u"bmp") return style->standardIcon(QStyle::SP_DesktopIcon);
  if (ext == u"js") return style->standardIcon(QStyle::SP_ComputerIcon);
  return style->standardIcon(QStyle::SP_FileIcon);
}

} // namespace

TfrmFTP::TfrmFTP(TBrantleFTP &ftp, QWidget *parent) : QDialog(parent), m_ftp(ftp) {
  setObjectName(QStringLiteral("frmFTP"));
  setWindowTitle(tr("Kelvo FTP Manager"));
  auto *layout = new QVBoxLayout(this);
  tvFiles = new QTreeWidget(this);
  tvFiles->setObjectName(QStringLiteral("tvFiles"));
  tvFiles->setHeaderLabels({tr("Directory & File"), tr("Process Type"), tr("Status"), tr("File Size (Bytes)")});
  tvFiles->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  tvFiles->setRootIsDecorated(true);
  layout->addWidget(tvFiles, 3);
  memLog = new QPlainTextEdit(this);
  memLog->setObjectName(QStringLiteral("memLog"));
  memLog->setReadOnly(true);
  memLog->setPlainText(tr("Please wait. FTP connection is being established."));
  layout->addWidget(memLog, 2);
  pbFile = new QProgressBar(this);
  pbFile->setObjectName(QStringLiteral("pbFile"));
  pbFile->setRange(0, 100);
  pbFile->setValue(0);
  layout->addWidget(pbFile);
  pbTotal = new QProgressBar(this);
  pbTotal->setObjectName(QStringLiteral("pbTotal"));
  pbTotal->setRange(0, 1000);
  pbTotal->setValue(0);
  layout->addWidget(pbTotal);
  auto *bottom = new QHBoxLayout;
  sbStatus = new QStatusBar(this);
  sbStatus->setSizeGripEnabled(false);
  bottom->addWidget(sbStatus, 1);
  btnCancel = new QPushButton(tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  connect(btnCancel, &QPushButton::clicked, this, &TfrmFTP::CancelTransfer);
  bottom->addWidget(btnCancel);
  layout->addLayout(bottom);
  resize(640, 520);
  FillTree();
}

void TfrmFTP::FillTree() {
  // Relies on BuildTree listing each parent before its children. A parent index not yet in m_items
  // gives a null item, and that row goes to the top level. m_items keeps the order of the rows, so
  // a row number from the upload indexes it directly.
  const QList<TFtpRow> &rows = m_ftp.BuildTree();
  m_items.clear();
  const QLocale locale;
  for (const TFtpRow &r : rows) {
    QTreeWidgetItem *parentItem = r.parent >= 0 ? m_items.value(r.parent) : nullptr;
    auto *item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tvFiles);
    item->setText(0, r.name);
    if (r.folder) {
      item->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    } else {
      item->setIcon(0, FileIcon(r.name));
      item->setText(1, FtpProcessText(r.process));
      item->setText(2, FtpRowStatusText(r.status));
      // A negative size leaves the size column blank.
      if (r.size >= 0) item->setText(3, locale.toString(r.size));
      item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_items << item;
  }
  tvFiles->expandAll();
}

void TfrmFTP::AddLog(const QString &line) { memLog->appendPlainText(line); }

void TfrmFTP::SetStatusText(const QString &text) { sbStatus->showMessage(text); }

void TfrmFTP::SetRowStatus(int row, TFtpRowStatus status) {
  if (QTreeWidgetItem *item = m_items.value(row)) {
    item->setText(2, FtpRowStatusText(status));
    tvFiles->scrollToItem(item);
  }
}

void TfrmFTP::SetProgress(qint64 fileSent, qint64 fileSize, qint64 totalSent, qint64 total) {
  // The file bar runs 0..100 and the total bar 0..1000, with both results clamped; a zero size
  // shows a full bar. For example, 300 of 1200 bytes gives 25, and 5,000 of 2,000,000 bytes gives
  // 2.
  pbFile->setValue(fileSize > 0 ? int(qBound(qint64(0), fileSent * 100 / fileSize, qint64(100))) : 100);
  pbTotal->setValue(total > 0 ? int(qBound(qint64(0), totalSent * 1000 / total, qint64(1000))) : 1000);
}

void TfrmFTP::CancelTransfer() {
  if (!m_running || m_ftp.CancelRequested()) return; // a second Cancel does nothing
  m_ftp.Cancel();
  btnCancel->setEnabled(false);
  // Only the file bar is reset; the total bar keeps showing what was already sent.
  pbFile->setValue(0);
}

void TfrmFTP::reject() {
  // Escape or the window's close button while the upload runs is a cancel; the window closes when it is over.
  if (m_running) CancelTransfer();
  else QDialog::reject();
}

void TfrmFTP::closeEvent(QCloseEvent *event) {
  // Same rule as reject: while the upload runs, a close request is refused and turned into a
  // cancel.
  if (m_running) {
    CancelTransfer();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

TFtpSummary TfrmFTP::Run() {
  show();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  m_running = true;
  TFtpSummary summary;
  TWindowObserver observer(this);
  QEventLoop loop;
  // summary and observer live in this stack frame. The wait below keeps the worker from outliving
  // them.
  QThread *worker = QThread::create([this, &summary, &observer] { summary = m_ftp.Execute(&observer); });
  connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
  worker->start();
  // The nested loop delivers the queued reports and Cancel clicks until the thread's finished
  // signal quits it.
  loop.exec();
  // Makes sure the thread has fully ended before the QThread object is deleted.
  worker->wait();
  delete worker;
  // The reports still queued.
  QApplication::processEvents();
  // Reports queued before this point are already shown; after it, closeEvent and reject close the
  // window normally.
  m_running = false;
  QApplication::restoreOverrideCursor();
  pbFile->setValue(0);
  pbTotal->setValue(0);
  btnCancel->setEnabled(false);
  return summary;
}

TFtpSummary TfrmFTP::Execute(TBrantleFTP &ftp, QWidget *parent) {
  TfrmFTP window(ftp, parent);
  window.setWindowModality(Qt::ApplicationModal);
  const TFtpSummary summary = window.Run();
  // Complete chooses between an information box and a warning; the text is the summary's in both
  // cases.
  if (summary.Complete())
    QMessageBox::information(&window, window.windowTitle(), summary.Text());
  else
    QMessageBox::warning(&window, window.windowTitle(), summary.Text());
  // m_running is false by now, so closeEvent lets the window close.
  window.close();
  return summary;
}
