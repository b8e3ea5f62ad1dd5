/*
 * Builds a notice with a single OK button and a checkbox; after exec the caller reads the checkbox
 * through ShowNextTime.
 */
#include "TfrmInternetConnect.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInternetConnect::TfrmInternetConnect(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmInternetConnect"));
  setWindowTitle(tr("Internet Connection required"));
  auto *layout = new QVBoxLayout(this);
  auto *text = new QLabel(tr("You have selected an option that requires an active Internet connection. Please make "
                             "sure that your computer is connected to the Internet before continuing."),
                          this);
  text->setWordWrap(true);
  layout->addWidget(text);
  chkShowNextTime = new QCheckBox(tr("Display this warning next time"), this);
  chkShowNextTime->setObjectName(QStringLiteral("chkShowNextTime"));
  // Checked by default, so the warning keeps appearing unless the merchant clears the box.
  chkShowNextTime->setChecked(true);
  layout->addWidget(chkShowNextTime);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  // Only accepted is connected. Escape still rejects the dialog, and ShowNextTime reports the
  // checkbox either way.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  setMinimumWidth(380);
}

bool TfrmInternetConnect::ShowNextTime() const { return chkShowNextTime->isChecked(); }
