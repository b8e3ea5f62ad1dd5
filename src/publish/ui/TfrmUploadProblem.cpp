/*
 * Shows the problem text given at construction in a read-only box, below two fixed lines of
 * explanation, with a single OK button.
 */
#include "TfrmUploadProblem.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUploadProblem::TfrmUploadProblem(const QString &problems, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmUploadProblem"));
  setWindowTitle(tr("Upload Problem"));
  auto *layout = new QVBoxLayout(this);
  auto *intro = new QLabel(tr("A problem occurred while trying to send your details to the Tallyshop secure server."), this);
  intro->setWordWrap(true);
  layout->addWidget(intro);
  layout->addWidget(new QLabel(tr("The following information explains the problem"), this));
  memProblems = new QPlainTextEdit(this);
  memProblems->setObjectName(QStringLiteral("memProblems"));
  memProblems->setReadOnly(true);
  // Replaces each CRLF pair with a single newline, so every line reaches the text box with a plain
  // line end.
  memProblems->setPlainText(QString(problems).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  layout->addWidget(memProblems);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  resize(520, 360);
}
