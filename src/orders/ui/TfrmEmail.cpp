/*
 * Composes and sends an HTML e-mail to a list of recipients: customers, groups and typed
 * addresses. m_recipients and the items of lstTo are added together in addItem and removed
 * together, so a list row indexes the recipient vector. The body is edited in a TDHTMLEdit.
 * GetBody waits for that editor, reads the body's inner HTML and wraps it. SendMessage hands the
 * recipients, subject and body to m_sender and accepts only when every recipient was queued.
 * TfrmTemplate reuses the same window without recipients, and its saving only accepts the dialog.
 */
#include "TfrmEmail.h"

#include "TApp.h"
#include "TCustomer.h"
#include "TCustomerGroup.h"
#include "TDHTMLEdit.h"
#include "TEmailMessage.h"
#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "TfrmCustomerGroupSelect.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QInputDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using kelvo::pageeditor::TDHTMLEdit;

// Without a hand-over from the caller the window makes its own TSmtpServerHandOver. m_sender is
// given a reference to it during initialisation, so m_ownHandOver must be initialised first, that
// is, declared before m_sender.
TfrmEmail::TfrmEmail(TOrderManagerSession &session, QWidget *parent, TMailHandOver *handOver)
    : QDialog(parent, Qt::Window), m_session(session),
      m_ownHandOver(handOver ? nullptr : std::make_unique<TSmtpServerHandOver>()),
      m_sender(session.App(), handOver ? *handOver : *m_ownHandOver) {
  setObjectName("frmEmail");
  setWindowTitle(tr("Message"));
  setMinimumSize(600, 200);
  resize(760, 520);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  QMenu *file = menuBar->addMenu(tr("&File"));
  actSend = file->addAction(tr("Send"), this, [this] { SendMessage(); });
  actClose = file->addAction(tr("&Close"), this, &QWidget::close);
  layout->setMenuBar(menuBar);
  tlbMain = new QToolBar(this);
  tlbMain->addAction(actSend);
  layout->addWidget(tlbMain);

  pnlRecipients = new QWidget(this);
  auto *to = new QHBoxLayout(pnlRecipients);
  to->setContentsMargins(0, 0, 0, 0);
  btnTo = new QPushButton(tr("To"), pnlRecipients);
  btnTo->setObjectName("btnTo");
  connect(btnTo, &QPushButton::clicked, this, &TfrmEmail::ChooseRecipient);
  to->addWidget(btnTo, 0, Qt::AlignTop);
  auto *list = new QVBoxLayout;
  lstTo = new QListWidget(pnlRecipients);
  lstTo->setObjectName("lstTo");
  lstTo->setViewMode(QListView::IconMode);
  lstTo->setFlow(QListView::LeftToRight);
  lstTo->setMaximumHeight(64);
  lstTo->installEventFilter(this);
  // Mouse events on the list arrive at its viewport, so the viewport gets the filter too; a click
  // on empty space there opens the chooser.
  lstTo->viewport()->installEventFilter(this);
  list->addWidget(lstTo);
  edtAddress = new QLineEdit(pnlRecipients);
  edtAddress->setObjectName("edtAddress");
  edtAddress->setPlaceholderText(tr("Type an e-mail address and press Enter"));
  // Enter adds the typed address, only trimmed, and clears the field.
  connect(edtAddress, &QLineEdit::returnPressed, this, [this] {
    AddAddressRecipient(edtAddress->text());
    edtAddress->clear();
  });
  list->addWidget(edtAddress);
  to->addLayout(list, 1);
  layout->addWidget(pnlRecipients);

  auto *subject = new QHBoxLayout;
  subject->addWidget(new QLabel(tr("Subject"), this));
  edtSubject = new QLineEdit(this);
  edtSubject->setObjectName("edtSubject");
  subject->addWidget(edtSubject, 1);
  layout->addLayout(subject);

  tlbEdit = new QToolBar(this);
  tlbEdit->setObjectName("tlbEdit");
  edtBody = new TDHTMLEdit(true, this);
  edtBody->setObjectName("edtBody");
  // Each entry pairs a caption, marked with QT_TR_NOOP and translated when the action is made,
  // with the command name given to ExecCommand.
  const struct {
    const char *text, *command;
  } commands[] = {{QT_TR_NOOP("Bold"), "bold"}, {QT_TR_NOOP("Italic"), "italic"}, {QT_TR_NOOP("Underline"), "underline"},
                  {QT_TR_NOOP("Left Justify"), "justifyleft"}, {QT_TR_NOOP("Center"), "justifycenter"},
                  {QT_TR_NOOP("Right Justify"), "justifyright"}, {QT_TR_NOOP("Numbered List"), "insertorderedlist"},
                  {QT_TR_NOOP("Bulleted List"), "insertunorderedlist"}, {QT_TR_NOOP("Outdent"), "outdent"},
                  {QT_TR_NOOP("Indent"), "indent"}};
  for (const auto &c : commands) {
    const QString command = QString::fromLatin1(c.command);
    tlbEdit->addAction(tr(c.text), this, [this, command] { edtBody->ExecCommand(command); });
  }
  // Font, size and colours of the selection; clipboard; links and pictures; find.
  auto *font = new QFontComboBox(tlbEdit);
  font->setObjectName("cbxFontName");
  connect(font, &QFontComboBox::currentFontChanged, this, [this](const QFont &f) { edtBody->ExecCommand("fontname", f.family()); });
  tlbEdit->addWidget(font);
  auto *size = new QComboBox(tlbEdit);
  size->setObjectName("cbxFontSize");
  // Sizes 1 to 7 are offered; index 2 makes 3 the starting choice.
  for (int i = 1; i <= 7; ++i) size->addItem(QString::number(i));
  size->setCurrentIndex(2);
  // textActivated fires only on a user's choice, so setting the starting index sends no command.
  connect(size, &QComboBox::textActivated, this, [this](const QString &n) { edtBody->ExecCommand("fontsize", n); });
  tlbEdit->addWidget(size);
  const struct {
    const char *text, *command;
  } colours[] = {{QT_TR_NOOP("Background Color"), "backcolor"}, {QT_TR_NOOP("Foreground Color"), "forecolor"}};
  for (const auto &c : colours) {
    const QString command = QString::fromLatin1(c.command);
    tlbEdit->addAction(tr(c.text), this, [this, command] {
      // Cancelling the colour dialog returns an invalid colour, and then nothing is applied. A
      // chosen #ff8000 is passed on as ff8000.
      const QColor colour = QColorDialog::getColor(Qt::black, this);
      if (colour.isValid()) edtBody->ExecCommand(command, colour.name().mid(1)); // six lower-case hex digits
    });
  }
  const struct {
    const char *text, *command;
  } clipboard[] = {{QT_TR_NOOP("Cu&t"), "cut"}, {QT_TR_NOOP("&Copy"), "copy"}, {QT_TR_NOOP("&Paste"), "paste"}};
  for (const auto &c : clipboard) {
    const QString command = QString::fromLatin1(c.command);
    tlbEdit->addAction(tr(c.text), this, [this, command] { edtBody->ExecCommand(command); });
  }
  tlbEdit->addAction(tr("Insert Hyperlink"), this, [this] {
    const QString address = QInputDialog::getText(this, tr("Insert Hyperlink"), tr("Address"), QLineEdit::Normal, "https://");
    // A blank address inserts nothing; the text is trimmed before use.
    if (!address.trimmed().isEmpty()) edtBody->ExecCommand("createlink", address.trimmed());
  });
  tlbEdit->addAction(tr("Insert Image"), this, [this] {
    const QString address = QInputDialog::getText(this, tr("Insert Image"), tr("Address"), QLineEdit::Normal, "https://");
    if (!address.trimmed().isEmpty()) edtBody->ExecCommand("insertimage", address.trimmed());
  });
  tlbEdit->addAction(tr("Find"), this, [this] {
    const QString text = QInputDialog::getText(this, tr("Find"), tr("Find what:"));
    if (!text.isEmpty()) edtBody->findText(text);
  });
  layout->addWidget(tlbEdit);
  layout->addWidget(edtBody, 1);
  stbStatus = new QStatusBar(this);
  layout->addWidget(stbStatus);
  // The editor starts with an empty wrapped body, so the window works even when SetBody is never
  // called.
  SetBody(TEmailMessage::WrapBody(QString()));
}

TfrmEmail::~TfrmEmail() = default;

void TfrmEmail::addItem(const TMailRecipient &r, const QString &caption) {
  // The recipient and its list item land at the same index, which RemoveSelectedRecipient depends
  // on.
  m_recipients << r;
  auto *item = new QListWidgetItem(caption, lstTo);
  item->setIcon(style()->standardIcon(r.kind == TMailRecipient::Kind::Group ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
}

bool TfrmEmail::AddCustomerRecipient(const std::shared_ptr<TCustomer> &customer) {
  if (!customer) return false;
  const TMailRecipient r = TMailRecipient::Customer(customer->ID());
  // A customer already listed counts as success without a second item. Only customers have their
  // address checked here; groups and typed addresses do not.
  if (m_recipients.contains(r)) return true;
  if (!TEmailMessage::IsValidRecipient(customer->EmailAddress().trimmed())) {
    TMessageDlg::Error(TMailSender::InvalidAddressReason(), this);
    return false;
  }
  addItem(r, customer->Name());
  return true;
}

void TfrmEmail::AddGroupRecipient(const std::shared_ptr<TCustomerGroup> &group) {
  if (!group) return;
  const TMailRecipient r = TMailRecipient::Group(group->ID());
  if (!m_recipients.contains(r)) addItem(r, group->Name());
}

void TfrmEmail::AddAddressRecipient(const QString &address) {
  const QString a = address.trimmed();
  if (a.isEmpty()) return;
  const TMailRecipient r = TMailRecipient::Address(a);
  // Duplicates are compared after trimming, so the same address typed with spaces is added once.
  if (!m_recipients.contains(r)) addItem(r, a);
}

void TfrmEmail::RemoveSelectedRecipient() {
  const int row = lstTo->currentRow();
  // A row outside the vector is ignored; with no selection the row is -1. The same index removes
  // both the recipient and its list item.
  if (row < 0 || row >= m_recipients.size()) return;
  m_recipients.removeAt(row);
  delete lstTo->takeItem(row);
}

void TfrmEmail::ChooseRecipient() {
  TfrmCustomerGroupSelect chooser(m_session, this);
  if (chooser.exec() != QDialog::Accepted) return;
  // The chooser gives a customer only when Customer is checked and a group only when Group is
  // checked, so at most one branch runs.
  if (auto customer = chooser.SelectedCustomer()) AddCustomerRecipient(customer);
  else if (auto group = chooser.SelectedGroup()) AddGroupRecipient(group);
}

void TfrmEmail::SetSubject(const QString &subject) { edtSubject->setText(subject); }

QString TfrmEmail::GetSubject() const { return TEmailMessage::SubjectToSend(edtSubject->text()); }

void TfrmEmail::SetBody(const QString &document) {
  // The editor gets a full page around the document's inner body, with an empty base href and no
  // base URL.
  edtBody->LoadHtml(QStringLiteral("<html><head><base href=\"\"></head><body>") + TEmailMessage::InnerBody(document) +
                        QStringLiteral("</body></html>"),
                    QString());
}

// Returns at once when the editor is ready. Otherwise a local event loop runs until
// DocumentComplete or until ms milliseconds pass, whichever comes first, and readiness is checked
// again. The timer and the connection are tied to the loop object, so they go away with it.
bool TfrmEmail::WaitUntilReady(int ms) {
  if (edtBody->IsReady()) return true;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  connect(edtBody, &TDHTMLEdit::DocumentComplete, &loop, &QEventLoop::quit);
  loop.exec();
  return edtBody->IsReady();
}

QString TfrmEmail::GetBody() {
  WaitUntilReady();
  // Run evaluates the script in the editor's page. A page without a body gives an empty string,
  // which is still wrapped.
  return TEmailMessage::WrapBody(edtBody->Run(QStringLiteral("document.body ? document.body.innerHTML : ''")).toString());
}

bool TfrmEmail::SendMessage() {
  // With no recipients only an information message is shown, and false is returned.
  if (m_recipients.isEmpty()) {
    TMessageDlg::Information(tr("Please Select a recipient before sending this email"), this);
    return false;
  }
  const QString body = GetBody();
  stbStatus->showMessage(tr("Sending..."));
  QStringList problems;
  int queued = 0;
  for (const auto &o : m_sender.Send(m_recipients, edtSubject->text(), body)) {
    if (o.queued) ++queued;
    else problems << (o.address.isEmpty() || o.address == o.name ? o.name : o.name + " <" + o.address + ">") + ": " + o.reason;
  }
  // If any recipient was not queued, the window stays open and shows how many were handed over
  // plus every problem, and m_sent stays false.
  if (!m_sender.AllQueued()) {
    stbStatus->showMessage(tr("%1 message(s) handed over").arg(queued));
    TMessageDlg::Error(tr("The message was not sent to every recipient:") + "\n\n" + problems.join('\n'), this);
    return false;
  }
  // m_sent lets closeEvent close the window without asking.
  m_sent = true;
  accept();
  return true;
}

void TfrmEmail::closeEvent(QCloseEvent *event) {
  // Closes without asking once the message is sent, in a window that does not ask (the template
  // window), or when the dialog was already accepted.
  if (m_sent || !m_asking || result() == QDialog::Accepted) {
    QDialog::closeEvent(event);
    return;
  }
  switch (TMessageDlg::AskYesNoCancel(tr("You have not sent this email do you want to send it now?"), this)) {
  case QMessageBox::Yes:
    // Yes with no recipients only warns. Either way this close is ignored; a successful
    // SendMessage ends the window through accept instead.
    if (m_recipients.isEmpty()) TMessageDlg::Warning(tr("Please Select a recipient before sending this email"), this);
    else SendMessage();
    event->ignore();
    return;
  // No closes without sending; Cancel or any other answer keeps the window open.
  case QMessageBox::No: QDialog::closeEvent(event); return;
  default: event->ignore(); return;
  }
}

void TfrmEmail::keyPressEvent(QKeyEvent *event) {
  // Ctrl+Enter sends; plain Enter falls through to QDialog's handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::ControlModifier)) {
    SendMessage();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    // Escape goes through close(), so the unsent-message question in closeEvent runs; QDialog's
    // own Escape handling would reject without asking.
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TfrmEmail::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstTo && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    RemoveSelectedRecipient();
    return true;
  }
  // A release on empty space in the recipient list opens the chooser; releases on an item pass on
  // to the list.
  if (watched == lstTo->viewport() && event->type() == QEvent::MouseButtonRelease &&
      !lstTo->itemAt(static_cast<QMouseEvent *>(event)->position().toPoint())) {
    ChooseRecipient();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

TfrmTemplate::TfrmTemplate(TOrderManagerSession &session, QWidget *parent) : TfrmEmail(session, parent) {
  setObjectName("frmTemplate");
  setWindowTitle(tr("Email Template"));
  // Turns off the unsent-message question in closeEvent for the template window.
  m_asking = false;
  pnlRecipients->hide();
  tlbMain->hide();
  stbStatus->hide();
  menuBar->hide();
  actSend->setText(tr("Save"));
  btnBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  layout()->addWidget(btnBox);
  // Save runs TfrmTemplate::SendMessage, which only accepts.
  connect(btnBox, &QDialogButtonBox::accepted, this, [this] { SendMessage(); });
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool TfrmTemplate::SendMessage() {
  // Nothing is sent: accepting is enough, because the caller reads GetSubject and GetBody after
  // exec returns.
  accept();
  return true;
}
