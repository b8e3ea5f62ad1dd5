/*
 * Edits the current row of a workflow table in place, with a combo for the action (stored as 1 to
 * 4) and a stacked widget showing that action's page of fields. Every user edit goes through
 * SetField, which puts a browsing table into edit state, writes the field and then reloads all
 * boxes through LoadFromRow. That keeps fields shared by several pages, the subject and the
 * message, showing the same text everywhere. While m_loading is set, the change signals caused by
 * loading write nothing back, and posting or cancelling the row is left to the caller.
 */
#include "TfrmWorkFlow.h"

#include "Table.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

using kelvo::DataSetState;

namespace {
// Texts of the labels, kept with the label so a language change reaches them.
const char *const kLabelText = "kelvoText";
} // namespace

TfrmWorkFlow::TfrmWorkFlow(kelvo::Table &workflow, QWidget *parent) : QDialog(parent), m_table(workflow) {
  setObjectName("frmWorkFlow");
  auto *layout = new QVBoxLayout(this);
  auto label = [this](const char *text, QWidget *owner) {
    auto *l = new QLabel(owner);
    l->setProperty(kLabelText, QByteArray(text));
    m_labels.append(l);
    return l;
  };
  auto *top = new QFormLayout;
  cbAction = new QComboBox(this);
  cbAction->setObjectName("cbAction");
  // Item data i + 1 is the stored Action value, so entry 0 is action 1. The texts are set in
  // RetranslateUi.
  for (int i = 0; i < 4; ++i) cbAction->addItem(QString(), i + 1);
  m_lblAction = label(QT_TR_NOOP("Action to Perform"), this);
  m_lblAction->setBuddy(cbAction);
  top->addRow(m_lblAction, cbAction);
  layout->addLayout(top);

  pgActions = new QStackedWidget(this);
  pgActions->setObjectName("pgActions");
  auto makePage = [this] {
    auto *page = new QWidget(pgActions);
    auto *form = new QFormLayout(page);
    pgActions->addWidget(page);
    return std::make_pair(page, form);
  };
  auto lineEdit = [](const char *name, int maxLength, QWidget *owner) {
    auto *e = new QLineEdit(owner);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
  };
  auto memo = [](const char *name, QWidget *owner) {
    auto *m = new QPlainTextEdit(owner);
    m->setObjectName(name);
    // Tab moves focus out of the memo instead of inserting a tab character.
    m->setTabChangesFocus(true);
    return m;
  };
  {
    auto [page, form] = makePage();
    edtSubject1 = lineEdit("edtSubject1", 100, page);
    memMessage1 = memo("memMessage1", page);
    form->addRow(label(QT_TR_NOOP("Subject"), page), edtSubject1);
    form->addRow(label(QT_TR_NOOP("Message"), page), memMessage1);
  }
  {
    auto [page, form] = makePage();
    edtSubject2 = lineEdit("edtSubject2", 100, page);
    memMessage2 = memo("memMessage2", page);
    edtWhoEmail = lineEdit("edtWhoEmail", 255, page);
    form->addRow(label(QT_TR_NOOP("Subject"), page), edtSubject2);
    form->addRow(label(QT_TR_NOOP("Message"), page), memMessage2);
    form->addRow(label(QT_TR_NOOP("Email"), page), edtWhoEmail);
  }
  {
    auto [page, form] = makePage();
    memMessage3 = memo("memMessage3", page);
    form->addRow(label(QT_TR_NOOP("Message"), page), memMessage3);
  }
  {
    auto [page, form] = makePage();
    edtWebPage = lineEdit("edtWebPage", 255, page);
    edtLinkText = lineEdit("edtLinkText", 100, page);
    lblTestLink = new QLabel(page);
    lblTestLink->setObjectName("lblTestLink");
    lblTestLink->setTextFormat(Qt::RichText);
    lblTestLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Clicks go to linkActivated, and from there to OpenTestLink, which only opens http or https
    // addresses.
    lblTestLink->setOpenExternalLinks(false);
    form->addRow(label(QT_TR_NOOP("Web Link"), page), edtWebPage);
    form->addRow(label(QT_TR_NOOP("Text on Web Link"), page), edtLinkText);
    form->addRow(label(QT_TR_NOOP("Test Link"), page), lblTestLink);
  }
  layout->addWidget(pgActions, 1);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  connect(cbAction, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (m_loading) return;
    // No entry (index -1) stores a null Action.
    SetField("Action", index >= 0 ? cbAction->itemData(index) : QVariant());
    ShowActionPage();
  });
  // textEdited fires only on user edits and not on setText, so loading a line edit writes nothing
  // back. QPlainTextEdit's textChanged also fires on setPlainText, and there m_loading is what
  // stops the write.
  for (QLineEdit *subject : {edtSubject1, edtSubject2})
    connect(subject, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("EmailSubject", t); });
  for (QPlainTextEdit *message : {memMessage1, memMessage2, memMessage3})
    connect(message, &QPlainTextEdit::textChanged, this,
            [this, message] { SetField("EmailMessage", message->toPlainText()); });
  connect(edtWhoEmail, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("WhoEmail", t); });
  connect(edtWebPage, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("WebPage", t); });
  // The link text is stored in EmailSubject, the same field as the two subject boxes, which is why
  // LoadFromRow fills edtLinkText from the subject.
  connect(edtLinkText, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("EmailSubject", t); });
  connect(lblTestLink, &QLabel::linkActivated, this, &TfrmWorkFlow::OpenTestLink);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  resize(480, 360);
  RetranslateUi();
  // The row is loaded here so the boxes are filled even before the first show.
  LoadFromRow();
}

void TfrmWorkFlow::LoadFromRow() {
  m_loading = true;
  const QString subject = m_table.Value("EmailSubject").toString();
  const QString message = m_table.Value("EmailMessage").toString();
  for (QLineEdit *e : {edtSubject1, edtSubject2, edtLinkText})
    if (e->text() != subject) e->setText(subject);
  for (QPlainTextEdit *m : {memMessage1, memMessage2, memMessage3})
    if (m->toPlainText() != message) m->setPlainText(message);
  edtWhoEmail->setText(m_table.Value("WhoEmail").toString());
  edtWebPage->setText(m_table.Value("WebPage").toString());
  const QVariant action = m_table.Value("Action");
  // A null Action gives -1, and a value with no matching entry also gives -1 from findData.
  // Because m_loading is still set, the combo's handler returns early and does not switch pages;
  // showEvent and the handler call ShowActionPage instead.
  cbAction->setCurrentIndex(action.isNull() ? -1 : cbAction->findData(int(action.toLongLong())));
  m_loading = false;
  // Runs on every load, so the test link follows each edit made through SetField.
  RefreshTestLink();
}

void TfrmWorkFlow::SetField(const QString &field, const QVariant &value) {
  if (m_loading) return;
  // Only a browsing row is put into edit state, and a row already in insert or edit state is left
  // as it is.
  if (m_table.State() == DataSetState::Browse) m_table.Edit();
  m_table.SetValue(field, value);
  // The subject and the message have a box on more than one page: the others follow.
  LoadFromRow();
}

void TfrmWorkFlow::ShowActionPage() {
  // The page of the action's position; the first page while no action is chosen.
  const int index = cbAction->currentIndex();
  // For example, no action (-1) shows page 0.
  pgActions->setCurrentIndex(index >= 0 && index < pgActions->count() ? index : 0);
}

QString TfrmWorkFlow::TestLinkAddress() const {
  // The text is trimmed before parsing. An address with any scheme other than http or https, or
  // with no host, gives an empty result.
  const QUrl url(edtWebPage->text().trimmed());
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
             ? url.toString()
             : QString();
}

void TfrmWorkFlow::RefreshTestLink() {
  const QString link = edtWebPage->text();
  // The caption is the address when one is set, else the link text. Both parts are HTML-escaped,
  // and OpenTestLink ignores the href and re-reads the web page box.
  const QString caption = link.isEmpty() ? edtLinkText->text() : link;
  lblTestLink->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(link.toHtmlEscaped(), caption.isEmpty() ? QString() : caption.toHtmlEscaped()));
}

void TfrmWorkFlow::OpenTestLink() {
  // Only web addresses are handed to the browser; anything else would open a local program or file.
  const QString address = TestLinkAddress();
  // Nothing happens when the address is not an http or https one, and the result of openUrl is not
  // checked.
  if (!address.isEmpty()) QDesktopServices::openUrl(QUrl(address));
}

void TfrmWorkFlow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Every programmatic show reloads the row, so changes made to it between shows appear.
  if (event->spontaneous()) return;
  LoadFromRow();
  ShowActionPage();
}

void TfrmWorkFlow::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmWorkFlow::RetranslateUi() {
  setWindowTitle(tr("Workflow"));
  // tr finds the translation because each stored source text was marked with QT_TR_NOOP.
  for (QLabel *l : m_labels) l->setText(tr(l->property(kLabelText).toByteArray().constData()));
  const char *const actions[] = {QT_TR_NOOP("Email Customer"), QT_TR_NOOP("Email Someone else"),
                                 QT_TR_NOOP("Show the Customer a message"), QT_TR_NOOP("Display a web page link")};
  // Item texts go by position 0 to 3, matching the item data 1 to 4.
  for (int i = 0; i < 4; ++i) cbAction->setItemText(i, tr(actions[i]));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
