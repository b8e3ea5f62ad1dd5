/*
 * Builds the waiting window from a TEditorWait: the editor program's icon, its last-update and
 * file-size texts shown as given, and one default button that accepts. The start function is
 * stored and run once, queued from the first non-spontaneous show, so the editor opens while this
 * modal window is already up.
 */
#include "TfrmWaitforEditor2.h"

#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TfrmWaitforEditor2::TfrmWaitforEditor2(const TEditorWait &wait, std::function<void()> startEditor, QWidget *parent)
    : QDialog(parent), m_start(std::move(startEditor)) {
  setObjectName("frmWaitforEditor2");
  auto *layout = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  imgEditor = new QLabel(this);
  imgEditor->setObjectName("imgEditor");
  // The icon comes from the editor program's file at 48 by 48 pixels.
  imgEditor->setPixmap(QFileIconProvider().icon(QFileInfo(wait.editorPath)).pixmap(48, 48));
  imgEditor->setAutoFillBackground(false);
  top->addWidget(imgEditor, 0, Qt::AlignTop);
  auto *info = new QVBoxLayout;
  m_lblIntro = new QLabel(this);
  m_lblIntro->setWordWrap(true);
  info->addWidget(m_lblIntro);
  auto *grid = new QGridLayout;
  m_lblLastUpdateCaption = new QLabel(this);
  lblLastUpdate = new QLabel(wait.lastUpdate, this);
  lblLastUpdate->setObjectName("lblLastUpdate");
  m_lblFileSizeCaption = new QLabel(this);
  lblFileSize = new QLabel(wait.fileSize, this);
  lblFileSize->setObjectName("lblFileSize");
  grid->addWidget(m_lblLastUpdateCaption, 0, 0);
  grid->addWidget(lblLastUpdate, 0, 1);
  grid->addWidget(m_lblFileSizeCaption, 1, 0);
  grid->addWidget(lblFileSize, 1, 1);
  grid->setColumnStretch(1, 1);
  info->addLayout(grid);
  top->addLayout(info, 1);
  layout->addLayout(top);
  btnEdited = new QPushButton(this);
  btnEdited->setObjectName("btnEdited");
  btnEdited->setDefault(true);
  btnEdited->setAutoDefault(true);
  layout->addWidget(btnEdited);
  connect(btnEdited, &QPushButton::clicked, this, &QDialog::accept);
  // The tooltip shows only the page's file name, not its folder.
  setToolTip(QFileInfo(wait.filePath).fileName());
  resize(420, 150);
  RetranslateUi();
}

void TfrmWaitforEditor2::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // m_started keeps later shows from starting the editor again, and spontaneous shows sent by the
  // window system, as on restoring, are ignored.
  if (m_started || event->spontaneous()) return;
  m_started = true;
  // Started once the window is up, so a message about the start shows above it.
  QTimer::singleShot(0, this, [this] {
    // An empty function is allowed, and then nothing is started.
    if (m_start) m_start();
  });
}

void TfrmWaitforEditor2::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmWaitforEditor2::RetranslateUi() {
  setWindowTitle(tr("Editing the page"));
  m_lblIntro->setText(tr("Editing the HTML file with an external editor"));
  m_lblLastUpdateCaption->setText(tr("Last Update Date"));
  m_lblFileSizeCaption->setText(tr("File Size"));
  btnEdited->setText(tr("&Page has been edited and saved."));
}
