/*
 * Lets the user choose how the order manager starts: three radio buttons, one checked by the
 * constructor, and OK or Cancel. The caller runs exec() and then reads SelectedChoice. A cancelled
 * dialog gives NoChoice; OK gives whichever button is checked.
 */
#include "TfrmOrderWelcome.h"

#include "TOrderManagerPictures.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmOrderWelcome::TfrmOrderWelcome(bool hasLastAccount, QWidget *parent) : QDialog(parent) {
  setObjectName("frmOrderWelcome");
  auto *layout = new QVBoxLayout(this);
  m_lblSplash = new QLabel(this);
  m_lblSplash->setPixmap(TOrderManagerPictures::Splash());
  m_lblSplash->setAlignment(Qt::AlignCenter);
  layout->addWidget(m_lblSplash);
  m_lblPrompt = new QLabel(this);
  layout->addWidget(m_lblPrompt);
  rbOpenExisting = new QRadioButton(this);
  rbOpenExisting->setObjectName("rbOpenExisting");
  rbOpenLast = new QRadioButton(this);
  rbOpenLast->setObjectName("rbOpenLast");
  rbCreateNew = new QRadioButton(this);
  rbCreateNew->setObjectName("rbCreateNew");
  // The buttons stay children of the dialog, so Qt's auto-exclusive radio buttons act as one group
  // although each sits in its own row, indented by 24 pixels.
  for (QRadioButton *rb : {rbOpenExisting, rbOpenLast, rbCreateNew}) {
    auto *row = new QHBoxLayout;
    row->addSpacing(24);
    row->addWidget(rb);
    layout->addLayout(row);
  }
  btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(btnBox);
  connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // With a history entry the last account is preselected; otherwise opening an existing account
  // is.
  SetChoice(hasLastAccount ? OpenLast : OpenExisting);
  RetranslateUi();
}

TfrmOrderWelcome::Choice TfrmOrderWelcome::SelectedChoice() const {
  // Tested first, so a cancelled dialog yields NoChoice whatever button is checked.
  if (result() != QDialog::Accepted) return NoChoice;
  if (rbOpenExisting->isChecked()) return OpenExisting;
  if (rbOpenLast->isChecked()) return OpenLast;
  if (rbCreateNew->isChecked()) return CreateNew;
  return NoChoice;
}

void TfrmOrderWelcome::SetChoice(Choice choice) {
  switch (choice) {
  case OpenExisting: rbOpenExisting->setChecked(true); break;
  case OpenLast: rbOpenLast->setChecked(true); break;
  case CreateNew: rbCreateNew->setChecked(true); break;
  // NoChoice changes nothing: the current check stays.
  case NoChoice: break;
  }
}

void TfrmOrderWelcome::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmOrderWelcome::RetranslateUi() {
  setWindowTitle(tr("Kelvo Customer Management"));
  m_lblPrompt->setText(tr("What would you like to do?"));
  rbOpenExisting->setText(tr("Open an E&xisting Account"));
  rbOpenLast->setText(tr("Open Your L&ast Account"));
  rbCreateNew->setText(tr("Create a &New Account"));
  // The standard buttons get their texts through tr like the rest of the dialog, so they follow
  // the program's language.
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}
