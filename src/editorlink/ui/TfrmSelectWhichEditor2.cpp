/*
 * Lets the merchant pick, add and remove HTML editors in a TEditorChoice held by reference, so
 * every change lands in the caller's object. FillList rebuilds the list from the choice's entries,
 * and each row change stores the selected index back into the choice. ShowSelected then mirrors
 * the selected entry into the labels and the OK and Delete buttons. Only accept copies the
 * always-use box into the choice, so Cancel keeps its old value while added or deleted editors
 * stay changed.
 */
#include "TfrmSelectWhichEditor2.h"

#include "TEditorChoice.h"
#include "TMessageDlg.h"
#include "TfrmSelectFilenameEditor2.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSelectWhichEditor2::TfrmSelectWhichEditor2(TEditorChoice &choice, QWidget *parent)
    : QDialog(parent), m_choice(choice) {
  setObjectName("frmSelectWhichEditor2");
  auto *layout = new QVBoxLayout(this);
  m_lblIntro = new QLabel(this);
  m_lblIntro->setWordWrap(true);
  layout->addWidget(m_lblIntro);
  auto *middle = new QHBoxLayout;
  lstEditors = new QListWidget(this);
  lstEditors->setObjectName("lstEditors");
  lstEditors->setIconSize(QSize(24, 24));
  lstEditors->installEventFilter(this);
  middle->addWidget(lstEditors, 1);
  auto *side = new QVBoxLayout;
  btnAddEditor = new QPushButton(this);
  btnAddEditor->setObjectName("btnAddEditor");
  btnDeleteEditor = new QPushButton(this);
  btnDeleteEditor->setObjectName("btnDeleteEditor");
  side->addWidget(btnAddEditor);
  side->addWidget(btnDeleteEditor);
  side->addStretch();
  middle->addLayout(side);
  layout->addLayout(middle, 1);
  lblEditorName = new QLabel(this);
  lblEditorName->setObjectName("lblEditorName");
  lblEditorName->setStyleSheet("font-weight: bold;");
  lblEditorPath = new QLabel(this);
  lblEditorPath->setObjectName("lblEditorPath");
  lblEditorPath->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblEditorName);
  layout->addWidget(lblEditorPath);
  chkAlwaysUse = new QCheckBox(this);
  chkAlwaysUse->setObjectName("chkAlwaysUse");
  layout->addWidget(chkAlwaysUse);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  // Kept off until ShowSelected finds a selected entry.
  btnOK->setEnabled(false);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  chkAlwaysUse->setChecked(m_choice.AlwaysUse());
  // Filled before the connections below, and with signals blocked inside, so building the list
  // never rewrites the choice's selection.
  FillList();

  connect(lstEditors, &QListWidget::currentRowChanged, this, [this](int row) {
    // Each new current row becomes the choice's selection before the labels are refreshed, since
    // ShowSelected reads it from the choice.
    m_choice.SetSelected(row);
    ShowSelected();
  });
  connect(lstEditors, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    m_choice.SetSelected(lstEditors->row(item));
    ShowSelected();
    // A double-click closes with OK only when the entry has a program path, and it goes through
    // the accept override so the always-use box is saved too.
    if (const TEditorEntry *e = m_choice.SelectedEntry(); e && !e->path.isEmpty()) accept();
  });
  connect(btnAddEditor, &QPushButton::clicked, this, &TfrmSelectWhichEditor2::AddEditor);
  connect(btnDeleteEditor, &QPushButton::clicked, this, &TfrmSelectWhichEditor2::DeleteEditor);
  connect(btnOK, &QPushButton::clicked, this, &TfrmSelectWhichEditor2::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(480, 400);
  RetranslateUi();
}

void TfrmSelectWhichEditor2::FillList() {
  // Without the blocker, clear and setCurrentRow would fire currentRowChanged and overwrite the
  // choice's selection; ShowSelected is called by hand at the end instead.
  const QSignalBlocker block(lstEditors);
  lstEditors->clear();
  QFileIconProvider icons;
  for (const TEditorEntry &e : m_choice.Entries()) {
    QIcon icon = icons.icon(QFileInfo(e.path));
    auto *item = new QListWidgetItem(icon, e.name, lstEditors);
    item->setToolTip(e.path);
  }
  // An empty list is disabled; setCurrentRow then gets whatever index the choice holds.
  lstEditors->setEnabled(!m_choice.Entries().isEmpty());
  lstEditors->setCurrentRow(m_choice.Selected());
  ShowSelected();
}

void TfrmSelectWhichEditor2::ShowSelected() {
  const TEditorEntry *e = m_choice.SelectedEntry();
  lblEditorName->setText(e ? e->name : QString());
  lblEditorPath->setText(e ? e->path : QString());
  btnOK->setEnabled(e != nullptr);
  btnDeleteEditor->setEnabled(e != nullptr);
}

void TfrmSelectWhichEditor2::AddEditor() {
  TfrmSelectFilenameEditor2 details(this);
  // Cancelling the details window leaves the list untouched.
  if (details.exec() != QDialog::Accepted) return;
  if (!m_choice.AddEditor(details.EditorName(), details.EditorLocation())) {
    // The list is not refilled when the choice refuses the new editor.
    TMessageDlg::Warning(tr("The editor could not be stored in your settings."), this);
    return;
  }
  FillList();
}

void TfrmSelectWhichEditor2::DeleteEditor() {
  m_choice.DeleteSelected();
  FillList();
}

void TfrmSelectWhichEditor2::accept() {
  m_choice.SetAlwaysUse(chkAlwaysUse->isChecked());
  QDialog::accept();
}

bool TfrmSelectWhichEditor2::eventFilter(QObject *watched, QEvent *event) {
  // The Delete key on the list removes the current row through DropFromList and refills only when
  // that reports true; the key is swallowed either way.
  if (watched == lstEditors && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    if (m_choice.DropFromList(lstEditors->currentRow())) FillList();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmSelectWhichEditor2::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmSelectWhichEditor2::RetranslateUi() {
  setWindowTitle(tr("Select Editor"));
  m_lblIntro->setText(tr("Select the editor that you wish to use to modify your web pages."));
  chkAlwaysUse->setText(tr("Always use this editor to edit html files"));
  btnAddEditor->setText(tr("&Add a new editor..."));
  btnDeleteEditor->setText(tr("&Delete editor"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
