/*
 * Edits one customer's address fields and note in a tabbed dialog and manages the customer's group
 * memberships. SetCustomer fills the fields from an existing customer, or clears them when given
 * null. On OK, accept copies every field back, adding a customer through the customer set when
 * there is none, and stores it with Update. The Groups tab lists memberships under a fixed add
 * entry at row 0, with each group's ID in the item data, and every add or remove rebuilds that
 * list through fillGroups.
 */
#include "TfrmCustomer.h"

#include "TApp.h"
#include "TCustomer.h"
#include "TCustomerGroup.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "TfrmGroupProperties.h"
#include "Table.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

TfrmCustomer::TfrmCustomer(TOrderManagerSession &session, QWidget *parent) : QDialog(parent), m_session(session) {
  setObjectName("frmCustomer");
  setWindowTitle(tr("Customer Details"));
  setMinimumSize(501, 327);
  auto *layout = new QVBoxLayout(this);
  pgPages = new QTabWidget(this);
  auto *general = new QWidget(pgPages);
  auto *form = new QFormLayout(general);
  // Creates one line edit on the General tab. An empty caption gives a row without a label, which
  // the second address line uses.
  auto edit = [&](QLineEdit **target, const char *name, const QString &caption) {
    *target = new QLineEdit(general);
    (*target)->setObjectName(name);
    if (!caption.isEmpty()) form->addRow(caption, *target);
    else form->addRow(QString(), *target);
  };
  edit(&edtName, "edtName", tr("Name"));
  edit(&edtAddress1, "edtAddress1", tr("Address"));
  edit(&edtAddress2, "edtAddress2", QString());
  edit(&edtCity, "edtCity", tr("City"));
  edit(&edtState, "edtState", tr("State/Province"));
  edit(&edtCountry, "edtCountry", tr("Country"));
  edit(&edtPostCode, "edtPostCode", tr("Postcode"));
  edit(&edtPhone, "edtPhone", tr("Phone"));
  edit(&edtFax, "edtFax", tr("Fax"));
  edit(&edtMobile, "edtMobile", tr("Mobile"));
  edit(&edtWebPage, "edtWebPage", tr("Web Site"));
  edit(&edtEmail, "edtEmail", tr("Email"));
  pgPages->addTab(general, tr("General"));
  memNotes = new QPlainTextEdit(pgPages);
  memNotes->setObjectName("memNotes");
  pgPages->addTab(memNotes, tr("Notes"));
  m_groupsPage = new QWidget(pgPages);
  auto *gl = new QVBoxLayout(m_groupsPage);
  lstGroups = new QListWidget(m_groupsPage);
  lstGroups->setObjectName("lstGroups");
  lstGroups->installEventFilter(this);
  gl->addWidget(lstGroups);
  // Row 0 is the add entry. Any other row opens the properties of the group whose ID is stored in
  // the item, and a TableError from the lookup or the dialog is shown instead.
  connect(lstGroups, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
    if (lstGroups->row(item) == 0) {
      AddToGroup();
      return;
    }
    try {
      TfrmGroupProperties dialog(m_session, this);
      dialog.SetGroup(m_session.App().CustomerGroups()->ItemByID(item->data(Qt::UserRole).toUInt()), true);
      dialog.exec();
    } catch (const kelvo::TableError &e) {
      TMessageDlg::Error(e.Message(), this);
    }
  });
  pgPages->addTab(m_groupsPage, tr("Groups"));
  layout->addWidget(pgPages, 1);
  auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &TfrmCustomer::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  // Starts in the new-customer state, so the dialog is usable even when SetCustomer is never
  // called.
  SetCustomer(nullptr);
}

void TfrmCustomer::SetCustomer(std::shared_ptr<TCustomer> customer) {
  m_customer = std::move(customer);
  const bool existing = m_customer != nullptr;
  edtName->setText(existing ? m_customer->Name() : QString());
  edtAddress1->setText(existing ? m_customer->Address1() : QString());
  edtAddress2->setText(existing ? m_customer->Address2() : QString());
  edtCity->setText(existing ? m_customer->City() : QString());
  edtState->setText(existing ? m_customer->State() : QString());
  edtCountry->setText(existing ? m_customer->Country() : QString());
  edtPostCode->setText(existing ? m_customer->PostCode() : QString());
  edtPhone->setText(existing ? m_customer->Phone() : QString());
  edtFax->setText(existing ? m_customer->Fax() : QString());
  edtMobile->setText(existing ? m_customer->Mobile() : QString());
  edtWebPage->setText(existing ? m_customer->WebPage() : QString());
  edtEmail->setText(existing ? m_customer->EmailAddress() : QString());
  memNotes->setPlainText(existing ? m_customer->Note() : QString());
  // Tab 2 is Groups; it is hidden when there is no customer.
  pgPages->setTabVisible(2, existing);
  lstGroups->setEnabled(existing);
  // fillGroups must run after m_customer is set, because it reads the memberships from it.
  fillGroups();
  pgPages->setCurrentIndex(0);
  edtName->setFocus();
}

void TfrmCustomer::fillGroups() {
  lstGroups->clear();
  // Row 0 is always the add entry with ID 0, which is why the add and remove handlers skip row 0.
  auto *add = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogNewFolder), tr("Add Customer To Group"), lstGroups);
  add->setData(Qt::UserRole, 0);
  // A customer not yet stored (IsNew) gets only the add entry.
  if (!m_customer || m_customer->IsNew()) return;
  const auto groups = m_customer->Groups();
  // The membership set is refreshed before every rebuild, including the rebuild after each add and
  // remove.
  groups->Refresh();
  for (int i = 0; i < groups->Count(); ++i) {
    const auto g = groups->Items(i);
    auto *item = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirIcon), g->Name(), lstGroups);
    // Stored as int and read back with toUInt by the activation, add and remove handlers.
    item->setData(Qt::UserRole, int(g->ID()));
  }
}

void TfrmCustomer::AddToGroup() {
  if (!m_customer) return;
  TfrmGroupSelect chooser(m_session, this);
  // A cancelled chooser, or no group chosen, leaves everything unchanged.
  if (chooser.exec() != QDialog::Accepted) return;
  const auto group = chooser.SelectedGroup();
  if (!group) return;
  // A group already listed is not joined twice; the loop starts at 1 to skip the add entry. With
  // rows [add, 7, 12], choosing group 12 returns here.
  for (int i = 1; i < lstGroups->count(); ++i)
    if (lstGroups->item(i)->data(Qt::UserRole).toUInt() == group->ID()) return;
  try {
    group->AddMember(*m_customer);
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  // The list is rebuilt even after an error, so it shows what the customer's group set now
  // reports.
  fillGroups();
}

void TfrmCustomer::RemoveFromGroup() {
  QListWidgetItem *item = lstGroups->currentItem();
  // Does nothing without a customer or a selected item, or when the selected item is the add entry
  // at row 0.
  if (!m_customer || !item || lstGroups->row(item) == 0) return;
  if (!TMessageDlg::Confirm(tr("Are you sure you want to remove this customer from this group?"), this)) return;
  try {
    // The group is found again by the ID stored in the item. A TableError from the lookup or the
    // removal is shown, and the list is rebuilt either way.
    m_session.App().CustomerGroups()->ItemByID(item->data(Qt::UserRole).toUInt())->RemoveMember(*m_customer);
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  fillGroups();
}

bool TfrmCustomer::eventFilter(QObject *watched, QEvent *event) {
  // Delete on the group list removes the membership and is consumed; other keys pass on.
  if (watched == lstGroups && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
    RemoveFromGroup();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmCustomer::accept() {
  try {
    // With no customer a new one is added to the customer set. All its fields are filled before
    // the single Update that stores it.
    auto c = m_customer ? m_customer : m_session.App().Customers()->Add();
    c->SetName(edtName->text());
    c->SetAddress1(edtAddress1->text());
    c->SetAddress2(edtAddress2->text());
    c->SetCity(edtCity->text());
    c->SetState(edtState->text());
    c->SetCountry(edtCountry->text());
    c->SetPostCode(edtPostCode->text());
    c->SetPhone(edtPhone->text());
    c->SetFax(edtFax->text());
    c->SetMobile(edtMobile->text());
    c->SetWebPage(edtWebPage->text());
    c->SetEmailAddress(edtEmail->text());
    c->SetNote(memNotes->toPlainText());
    c->Update();
    // The stored customer becomes the dialog's customer, so GetCustomer returns it after OK, for a
    // new customer too.
    m_customer = c;
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    // On a TableError the dialog stays open with the entered values, so they can be corrected.
    return;
  }
  QDialog::accept();
}
