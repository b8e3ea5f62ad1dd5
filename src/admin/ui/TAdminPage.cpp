/*
 * Base of every Administration page, providing a shaded bold title above a body layout that
 * subclasses fill. It offers helpers to add a right-aligned "Update Server" button and a
 * left-aligned row of named push buttons. Watch connects an input widget's change signal to
 * Modified. On a language change the title, the Update Server text and the subclass's
 * RetranslateUi are all refreshed. DeleteViewRow deletes a grid row's table record after
 * confirmation.
 */
#include "TAdminPage.h"

#include "TAdminPages.h"
#include "TColorBox.h"
#include "TMessageDlg.h"
#include "Table.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

TAdminPage::TAdminPage(int page, TAdminContext &context, QWidget *parent)
    : QWidget(parent), m_page(page), m_context(context) {
  // The object name comes from the source caption without blanks, so "Additional Pages" becomes
  // "AdditionalPages".
  setObjectName(QString::fromLatin1(kelvo::admin::PageSourceCaption(page)).remove(' '));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_title = new QLabel(this);
  m_title->setObjectName("lblPageTitle");
  QFont f = m_title->font();
  f.setBold(true);
  // The title font is 1.3 times the default, so 9 points become 11.7.
  f.setPointSizeF(f.pointSizeF() * 1.3);
  m_title->setFont(f);
  m_title->setAutoFillBackground(true);
  m_title->setBackgroundRole(QPalette::Mid);
  m_title->setForegroundRole(QPalette::BrightText);
  m_title->setContentsMargins(8, 4, 8, 4);
  outer->addWidget(m_title);
  m_body = new QVBoxLayout;
  m_body->setContentsMargins(8, 4, 8, 8);
  // The body gets stretch 1 so it takes all space below the title.
  outer->addLayout(m_body, 1);
  RetranslateTitle();
}

void TAdminPage::AddUpdateServerButton() {
  m_updateServer = new QPushButton(this);
  m_updateServer->setObjectName("btnUpdateServer");
  // The text is set here and again in changeEvent, since RetranslateUi of subclasses does not
  // cover it.
  m_updateServer->setText(tr("Update Server"));
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(m_updateServer);
  m_body->addLayout(row);
  connect(m_updateServer, &QPushButton::clicked, this, &TAdminPage::UpdateServerRequested);
}

QList<QPushButton *> TAdminPage::AddButtonRow(const QStringList &objectNames) {
  QList<QPushButton *> buttons;
  auto *row = new QHBoxLayout;
  for (const QString &name : objectNames) {
    auto *button = new QPushButton(this);
    button->setObjectName(name);
    row->addWidget(button);
    buttons << button;
  }
  // The trailing stretch keeps the buttons packed at the left.
  row->addStretch(1);
  m_body->addLayout(row);
  return buttons;
}

void TAdminPage::Watch(QWidget *c) {
  // The first matching type wins, so the colour controls are tried before the generic widget
  // kinds. Text edits use textEdited, which fires on user edits but not on setText.
  if (auto *box = qobject_cast<TColorBox *>(c)) connect(box, &TColorBox::ColorChosen, this, &TAdminPage::Modified);
  else if (auto *button = qobject_cast<TColorButton *>(c))
    connect(button, &TColorButton::ColorChosen, this, &TAdminPage::Modified);
  else if (auto *e = qobject_cast<QLineEdit *>(c)) connect(e, &QLineEdit::textEdited, this, &TAdminPage::Modified);
  else if (auto *d = qobject_cast<QDateTimeEdit *>(c)) connect(d, &QDateTimeEdit::dateTimeChanged, this, &TAdminPage::Modified);
  else if (auto *s = qobject_cast<QSpinBox *>(c)) connect(s, &QSpinBox::valueChanged, this, &TAdminPage::Modified);
  else if (auto *ds = qobject_cast<QDoubleSpinBox *>(c)) connect(ds, &QDoubleSpinBox::valueChanged, this, &TAdminPage::Modified);
  else if (auto *sl = qobject_cast<QAbstractSlider *>(c)) connect(sl, &QAbstractSlider::valueChanged, this, &TAdminPage::Modified);
  else if (auto *cb = qobject_cast<QComboBox *>(c)) {
    // activated fires only on a user's choice, so filling the box in code does not emit Modified.
    connect(cb, &QComboBox::activated, this, &TAdminPage::Modified);
    if (cb->isEditable()) connect(cb, &QComboBox::editTextChanged, this, &TAdminPage::Modified);
  } else if (auto *b = qobject_cast<QAbstractButton *>(c)) {
    // A checkable button uses toggled, which also fires when code calls setChecked, so loading a
    // value can emit Modified.
    if (b->isCheckable()) connect(b, &QAbstractButton::toggled, this, &TAdminPage::Modified);
    else connect(b, &QAbstractButton::clicked, this, &TAdminPage::Modified);
  } else if (auto *p = qobject_cast<QPlainTextEdit *>(c)) {
    connect(p, &QPlainTextEdit::textChanged, this, &TAdminPage::Modified);
  } else if (auto *t = qobject_cast<QTextEdit *>(c)) {
    connect(t, &QTextEdit::textChanged, this, &TAdminPage::Modified);
  }
}

void TAdminPage::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateTitle();
    if (m_updateServer) m_updateServer->setText(tr("Update Server"));
    RetranslateUi();
  }
  // Every event, including a language change, still reaches QWidget's handler.
  QWidget::changeEvent(event);
}

void TAdminPage::RetranslateTitle() { m_title->setText(kelvo::admin::PageCaption(m_page)); }

void TAdminPage::DeleteViewRow(kelvo::Table &table, int row, const QString &question) {
  // Nothing happens without an open, non-empty table or with a negative row, meaning no selection.
  if (!table.Active() || table.IsEmpty() || row < 0) return;
  if (!TMessageDlg::Confirm(question, this)) return;
  try {
    // The view row is mapped to its row id before deleting.
    table.GotoRowId(table.ViewRowIds().value(row));
    table.Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
    return;
  }
  // Modified is emitted only after a successful delete, not on refusal or error.
  emit Modified();
}
