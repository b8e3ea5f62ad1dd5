/*
 * Shows a plain-text box preloaded with the given text under the given caption, with OK and
 * Cancel. The caller runs exec and reads Text() afterwards, and the button texts are reapplied on
 * every language change.
 */
#include "TfrmTextEdit.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmTextEdit::TfrmTextEdit(const QString &caption, const QString &text, QWidget *parent) : QDialog(parent) {
  setObjectName("frmTextEdit");
  setWindowTitle(caption);
  auto *layout = new QVBoxLayout(this);
  memText = new QPlainTextEdit(this);
  memText->setObjectName("memText");
  memText->setPlainText(text);
  layout->addWidget(memText);
  btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(btnBox);
  connect(btnBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  resize(560, 380);
  RetranslateUi();
}

// Returns the box's current contents whatever button closed the dialog, so the caller must check
// the exec result.
QString TfrmTextEdit::Text() const { return memText->toPlainText(); }

void TfrmTextEdit::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmTextEdit::RetranslateUi() {
  // The standard buttons get this class's own translations instead of Qt's defaults.
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}
