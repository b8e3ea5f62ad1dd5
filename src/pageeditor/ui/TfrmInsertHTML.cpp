/*
 * Shows a plain-text box pre-filled with sample markup. Html() returns what the user typed, and
 * the main window inserts it at the saved selection.
 */
#include "TfrmInsertHTML.h"

#include "DialogButtons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::pageeditor {

TfrmInsertHTML::TfrmInsertHTML(QWidget *parent) : QDialog(parent) {
  setWindowTitle(tr("Insert raw HTML"));
  setObjectName(QStringLiteral("frmInsertHTML"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("HTML:"), this));
  mmoHTML = new QPlainTextEdit(this);
  mmoHTML->setObjectName(QStringLiteral("mmoHTML"));
  mmoHTML->setPlainText(QStringLiteral("<B> Here's some <I>HTML</I> text</B>"));
  mmoHTML->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoHTML->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmoHTML->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(mmoHTML);
  AddOkCancelButtons(this, layout);
  resize(420, 260);
}

// toPlainText separates lines with "\n". The lines are rejoined with CR LF, so "a\nb" becomes
// "a\r\nb".
QString TfrmInsertHTML::Html() const { return mmoHTML->toPlainText().split(u'\n').join(QStringLiteral("\r\n")); }

} // namespace kelvo::pageeditor
