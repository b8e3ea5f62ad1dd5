/*
 * Gives an editor dialog one OK/Cancel button box. Its labels go through the translations of the
 * DialogButtons context, and its signals accept or reject the dialog.
 */
#include "DialogButtons.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

void AddOkCancelButtons(QDialog *dialog, QBoxLayout *layout) {
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("DialogButtons", "OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("DialogButtons", "Cancel"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
}
