/*
 * Builds a form of three line edits, filled from the constructor's arguments, with OK and Cancel;
 * the caller reads the edits' texts after the dialog closes. The labels are kept in m_labels in
 * the order they are created, so RetranslateUi can set their texts by index, both at construction
 * and on each language change.
 */
#include "TfrmMerchantProperties.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMerchantProperties::TfrmMerchantProperties(const QString &email, const QString &registrationId,
                                               const QString &merchantName, QWidget *parent)
    : QDialog(parent) {
  setObjectName("frmMerchantProperties");
  auto *form = new QFormLayout;
  // Creates one labelled row. The label's buddy lets its mnemonic move focus to the edit. Rows
  // must be added in the order RetranslateUi indexes them: 0 e-mail, 1 Registration ID, 2 merchant
  // name.
  auto add = [&](QLineEdit *&edit, const char *name, const QString &text) {
    edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    auto *label = new QLabel(this);
    label->setBuddy(edit);
    m_labels << label;
    form->addRow(label, edit);
  };
  add(edtEmail, "edtEmail", email);
  add(edtRegistrationID, "edtRegistrationID", registrationId);
  add(edtMerchantName, "edtMerchantName", merchantName);
  btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(btnBox);
  setMinimumWidth(400);
  RetranslateUi();
}

void TfrmMerchantProperties::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmMerchantProperties::RetranslateUi() {
  setWindowTitle(tr("Properties"));
  m_labels[0]->setText(tr("Email Address"));
  m_labels[1]->setText(tr("Registration ID"));
  m_labels[2]->setText(tr("Merchant Name"));
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}
