/*
 * Builds the start-up choice dialog in code: a splash picture, a prompt, three indented radio
 * buttons and an OK/Cancel box, stacked vertically. The caller runs the dialog, then reads the
 * outcome through SelectedChoice; SetChoice only checks a button. All visible texts come from
 * RetranslateUi, which runs once at the end of construction and again on each language change, so
 * new texts belong there rather than in the constructor.
 */
#include "TfrmWelcome.h"

#include "TBrandPictures.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmWelcome::TfrmWelcome(bool hasLastCatalogue, QWidget *parent) : QDialog(parent) {
  setObjectName("frmWelcome");
  auto *layout = new QVBoxLayout(this);
  m_lblSplash = new QLabel(this);
  m_lblSplash->setPixmap(TBrandPictures::Splash());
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
  // The three buttons share one parent, so Qt's auto-exclusive radio buttons keep exactly one of
  // them checked.
  SetChoice(hasLastCatalogue ? OpenLast : OpenExisting);
  RetranslateUi();
}

TfrmWelcome::Choice TfrmWelcome::SelectedChoice() const {
  // Cancel, Escape or closing the window leave the result Rejected, so the checked button does not
  // count then.
  if (result() != QDialog::Accepted) return NoChoice;
  if (rbOpenExisting->isChecked()) return OpenExisting;
  if (rbOpenLast->isChecked()) return OpenLast;
  if (rbCreateNew->isChecked()) return CreateNew;
  return NoChoice;
}

void TfrmWelcome::SetChoice(Choice choice) {
  switch (choice) {
  case OpenExisting: rbOpenExisting->setChecked(true); break;
  case OpenLast: rbOpenLast->setChecked(true); break;
  case CreateNew: rbCreateNew->setChecked(true); break;
  // NoChoice leaves the current selection unchanged.
  case NoChoice: break;
  }
}

void TfrmWelcome::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmWelcome::RetranslateUi() {
  setWindowTitle(tr("Kelvo Tallyshop Brisk"));
  m_lblPrompt->setText(tr("What would you like to do?"));
  rbOpenExisting->setText(tr("Open an E&xisting Catalogue"));
  rbOpenLast->setText(tr("Open Your L&ast Catalogue"));
  rbCreateNew->setText(tr("Create a &New Catalogue"));
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}
