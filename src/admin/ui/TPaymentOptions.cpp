/*
 * Provides the group box shared by the payment-method panels, plus the credit-card and account
 * panels built on it. The base lays out a content area for the subclass's own controls above a
 * customer-instructions box, keeps the method code and an accepted flag, and forwards language
 * changes to RetranslateUi, which each subclass extends after calling the base version. User edits
 * on a panel are funnelled into Changed, while loading through SetInstructions and SetCards blocks
 * signals so that it reports nothing. The credit-card panel switches between a card list and
 * gateway fields by processing mode and reports that mode as its method.
 */
#include "TPaymentOptions.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kelvo::admin;

// m_content is added before the instructions label, so whatever a subclass puts in Content()
// appears above the instructions. The base constructor does not call RetranslateUi, because
// Heading is pure virtual and a subclass override is not reachable yet; each subclass calls it at
// the end of its own constructor.
TPaymentOptions::TPaymentOptions(int code, QWidget *parent) : QGroupBox(parent), m_code(code) {
  auto *v = new QVBoxLayout(this);
  m_content = new QVBoxLayout;
  v->addLayout(m_content);
  lblInstructions = new QLabel(this);
  memInstructions = new QPlainTextEdit(this);
  memInstructions->setObjectName("memInstructions");
  v->addWidget(lblInstructions);
  v->addWidget(memInstructions, 1);
  connect(memInstructions, &QPlainTextEdit::textChanged, this, &TPaymentOptions::Changed);
}

void TPaymentOptions::SetEnable(bool on) {
  m_enabled = on;
  setEnabled(on);
  // Edits painted in the window colour when enabled, the button face when not.
  for (QWidget *w : findChildren<QWidget *>()) {
    // Only line edits, plain-text edits and list widgets are recoloured; labels, buttons and
    // combos keep their palette.
    if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QPlainTextEdit *>(w) && !qobject_cast<QListWidget *>(w)) continue;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, palette().color(on ? QPalette::Base : QPalette::Button));
    w->setPalette(p);
  }
}

// Only enables the panel and never disables it, so a different code leaves the current state as it
// is.
void TPaymentOptions::SetMethod(int code) {
  if (code == m_code) SetEnable(true);
}

QString TPaymentOptions::Instructions() const { return memInstructions->toPlainText(); }

void TPaymentOptions::SetInstructions(const QString &text) {
  // Blocks textChanged so that loading text does not emit Changed.
  const QSignalBlocker block(memInstructions);
  memInstructions->setPlainText(text);
}

void TPaymentOptions::RetranslateUi() {
  setTitle(Heading());
  lblInstructions->setText(tr("Customer Instructions"));
}

void TPaymentOptions::changeEvent(QEvent *event) {
  // Relabels before the base handler runs, so the new texts are in place when the event finishes.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QGroupBox::changeEvent(event);
}

// ---- credit card ----------------------------------------------------------------------------------------

TCreditCardOptions::TCreditCardOptions(QWidget *parent) : TPaymentOptions(pcCreditCardManual, parent) {
  setObjectName("TCreditCardOptions");
  cbProcessing = new QComboBox(this);
  cbProcessing->setObjectName("cbProcessing");
  // Each entry carries its method code as data; the texts are empty until RetranslateUi sets them.
  cbProcessing->addItem(QString(), int(pcCreditCardManual));
  cbProcessing->addItem(QString(), int(pcCreditCardGateway));
  Content()->addWidget(cbProcessing);
  lblCards = new QLabel(this);
  lstCards = new QListWidget(this);
  lstCards->setObjectName("lstCards");
  Content()->addWidget(lblCards);
  Content()->addWidget(lstCards);
  pnlGateway = new QWidget(this);
  pnlGateway->setObjectName("pnlGateway");
  auto *form = new QFormLayout(pnlGateway);
  form->setContentsMargins(0, 0, 0, 0);
  edtGatewayMerchantID = new QLineEdit(pnlGateway);
  edtGatewayMerchantID->setObjectName("edtGatewayMerchantID");
  edtGatewayPassword = new QLineEdit(pnlGateway);
  edtGatewayPassword->setObjectName("edtGatewayPassword");
  // The gateway password is a secret: never shown.
  edtGatewayPassword->setEchoMode(QLineEdit::Password);
  edtGatewayAuthID = new QLineEdit(pnlGateway);
  edtGatewayAuthID->setObjectName("edtGatewayAuthID");
  lblMerchant = new QLabel(pnlGateway);
  lblPassword = new QLabel(pnlGateway);
  lblAuth = new QLabel(pnlGateway);
  form->addRow(lblMerchant, edtGatewayMerchantID);
  form->addRow(lblPassword, edtGatewayPassword);
  form->addRow(lblAuth, edtGatewayAuthID);
  Content()->addWidget(pnlGateway);
  // Builds the full card list, all unticked, so that RetranslateUi's SetCards(Cards()) has a list
  // to read from.
  SetCards({});
  // currentIndexChanged also fires on programmatic changes, so SetMethod still updates visibility.
  // activated and textEdited fire only on user action, so loading does not emit Changed.
  connect(cbProcessing, &QComboBox::currentIndexChanged, this, &TCreditCardOptions::ProcessingChanged);
  connect(cbProcessing, &QComboBox::activated, this, &TPaymentOptions::Changed);
  connect(lstCards, &QListWidget::itemChanged, this, &TPaymentOptions::Changed);
  for (QLineEdit *e : {edtGatewayMerchantID, edtGatewayPassword, edtGatewayAuthID})
    connect(e, &QLineEdit::textEdited, this, &TPaymentOptions::Changed);
  // Sets the initial visibility for index 0, manual processing.
  ProcessingChanged();
  RetranslateUi();
}

QString TCreditCardOptions::Heading() const { return tr("Credit Card Options"); }

void TCreditCardOptions::RetranslateUi() {
  TPaymentOptions::RetranslateUi();
  cbProcessing->setItemText(0, tr("Manual Card Processing"));
  cbProcessing->setItemText(1, tr("Silkera Realtime Gateway"));
  lblCards->setText(tr("Accepted Cards"));
  lblMerchant->setText(tr("Merchant ID"));
  lblPassword->setText(tr("Password"));
  lblAuth->setText(tr("Authorise ID"));
  // Rebuilding the list renews the card display names while keeping the ticked codes.
  SetCards(Cards());
}

void TCreditCardOptions::ProcessingChanged() {
  // Any index other than 1, including -1 for no selection, counts as manual.
  const bool manual = cbProcessing->currentIndex() != 1;
  lblCards->setVisible(manual);
  lstCards->setVisible(manual);
  pnlGateway->setVisible(!manual);
}

int TCreditCardOptions::Method() const {
  // A disabled panel reports the method as not accepted, whatever mode is selected.
  if (!Enable()) return pcNotAccepted;
  return cbProcessing->currentData().toInt();
}

void TCreditCardOptions::SetMethod(int code) {
  // Codes other than the two card modes are ignored entirely and do not enable the panel.
  if (code != pcCreditCardManual && code != pcCreditCardGateway) return;
  SetEnable(true);
  cbProcessing->setCurrentIndex(code == pcCreditCardGateway ? 1 : 0);
}

QStringList TCreditCardOptions::Cards() const {
  QStringList codes;
  for (int i = 0; i < lstCards->count(); ++i)
    if (lstCards->item(i)->checkState() == Qt::Checked) codes << lstCards->item(i)->data(Qt::UserRole).toString();
  return codes;
}

// Rebuilds one checkable item per CardTypes entry and ticks it when its code is in
// CardCodes(list). A code that matches no card type therefore leaves no trace, and Cards() returns
// codes in table order, not in the given order.
void TCreditCardOptions::SetCards(const QStringList &list) {
  const QSignalBlocker block(lstCards);
  const QStringList codes = CardCodes(list);
  lstCards->clear();
  for (const TCardType &card : CardTypes()) {
    auto *item = new QListWidgetItem(CardDisplayName(card), lstCards);
    item->setData(Qt::UserRole, QString::fromLatin1(card.code));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(codes.contains(QLatin1String(card.code)) ? Qt::Checked : Qt::Unchecked);
  }
}

QString TCreditCardOptions::GatewayMerchantID() const { return edtGatewayMerchantID->text(); }
QString TCreditCardOptions::GatewayPassword() const { return edtGatewayPassword->text(); }
QString TCreditCardOptions::GatewayAuthID() const { return edtGatewayAuthID->text(); }

// setText does not emit textEdited, so loading the gateway values emits no Changed.
void TCreditCardOptions::SetGateway(const QString &merchantId, const QString &password, const QString &authId) {
  edtGatewayMerchantID->setText(merchantId);
  edtGatewayPassword->setText(password);
  edtGatewayAuthID->setText(authId);
}

// ---- account ----------------------------------------------------------------------------------------------

TAccountOptions::TAccountOptions(QWidget *parent) : TPaymentOptions(pcAccount, parent) {
  setObjectName("TAccountOptions");
  lblAccounts = new QLabel(this);
  lstAccounts = new QListWidget(this);
  lstAccounts->setObjectName("lstAccounts");
  lstAccounts->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto *row = new QHBoxLayout;
  btnAdd = new QPushButton(this);
  btnAdd->setObjectName("btnAdd");
  btnEdit = new QPushButton(this);
  btnEdit->setObjectName("btnEdit");
  btnDelete = new QPushButton(this);
  btnDelete->setObjectName("btnDelete");
  row->addWidget(btnAdd);
  row->addWidget(btnEdit);
  row->addWidget(btnDelete);
  row->addStretch(1);
  Content()->addWidget(lblAccounts);
  Content()->addWidget(lstAccounts);
  Content()->addLayout(row);
  // A cancelled or blank answer is ignored; AskAccount has already trimmed it.
  connect(btnAdd, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QString account = AskAccount(QString(), &ok);
    if (!ok || account.isEmpty()) return;
    lstAccounts->addItem(account);
    emit Changed();
  });
  // With several rows selected, only the topmost one is edited.
  connect(btnEdit, &QPushButton::clicked, this, [this] {
    const QList<QListWidgetItem *> selected = lstAccounts->selectedItems();
    if (selected.isEmpty()) return;
    QListWidgetItem *first = lstAccounts->item(lstAccounts->row(selected.first()));
    for (QListWidgetItem *i : selected)
      if (lstAccounts->row(i) < lstAccounts->row(first)) first = i;
    bool ok = false;
    const QString account = AskAccount(first->text(), &ok);
    if (!ok || account.isEmpty()) return;
    first->setText(account);
    emit Changed();
  });
  // Removes only the topmost selected item: with rows 2 and 5 selected, row 2 goes and row 5
  // stays.
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    const QList<QListWidgetItem *> selected = lstAccounts->selectedItems();
    if (selected.isEmpty()) return;
    QListWidgetItem *first = selected.first();
    for (QListWidgetItem *i : selected)
      if (lstAccounts->row(i) < lstAccounts->row(first)) first = i;
    delete first;
    emit Changed();
  });
  RetranslateUi();
}

QString TAccountOptions::Heading() const { return tr("Account Options"); }

void TAccountOptions::RetranslateUi() {
  TPaymentOptions::RetranslateUi();
  lblAccounts->setText(tr("Accepted Accounts"));
  btnAdd->setText(tr("Add"));
  btnEdit->setText(tr("Edit"));
  btnDelete->setText(tr("Delete"));
}

QString TAccountOptions::AskAccount(const QString &current, bool *ok) {
  // ok is set by the dialog and tells a cancel apart from an empty answer; the returned text is
  // trimmed.
  return QInputDialog::getText(this, tr("Kelvo Tallyshop Brisk"), tr("Account Number"), QLineEdit::Normal, current, ok)
      .trimmed();
}

QStringList TAccountOptions::Accounts() const {
  QStringList out;
  for (int i = 0; i < lstAccounts->count(); ++i) out << lstAccounts->item(i)->text();
  return out;
}

void TAccountOptions::SetAccounts(const QStringList &accounts) {
  // Replaces the whole list and emits no Changed.
  lstAccounts->clear();
  lstAccounts->addItems(accounts);
}
