/*
 * Customers page: a group tree whose nodes store a group identifier or a negative Node value in
 * Qt::UserRole, beside address cards that store customer identifiers. Making a node current
 * rebuilds the cards through showCards, from that group's members or from all customers. Edits,
 * deletions and drops go through the customer and group collections, then rebuild the tree or the
 * cards. A dragged card carries its customer identifier in a private MIME type, and a drop on a
 * group node reaches DropCustomerOnNode through the tree's dropped callback.
 */
#include "TCustomersPage.h"

#include "TApp.h"
#include "TCustomer.h"
#include "TCustomerGroup.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TEmailMessage.h"
#include "TGroupTree.h"
#include "TMailSender.h"
#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "TfrmCustomer.h"
#include "TfrmEmail.h"
#include "TfrmGroupProperties.h"
#include "Table.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSplitter>
#include <QTreeWidget>

namespace {

// MIME format of a card drag; the payload is the customer identifier as decimal text, read back
// with toUInt in dropEvent.
const char *kCustomerMime = "application/x-kelvo-customer-id";

class TCardView : public QListWidget {
public:
  using QListWidget::QListWidget;

protected:
  // Replaces the default drag so that only the current card's customer identifier travels, always
  // as a copy; QDrag takes ownership of the MIME data, and the drag is parented to the view.
  void startDrag(Qt::DropActions) override {
    QListWidgetItem *item = currentItem();
    if (!item) return;
    auto *mime = new QMimeData;
    mime->setData(kCustomerMime, QByteArray::number(item->data(Qt::UserRole).toUInt()));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
  }
};

class TGroupsTree : public QTreeWidget {
public:
  using QTreeWidget::QTreeWidget;
  // Set by the page: it receives the customer identifier and the node number, and its result
  // decides whether the drop is accepted.
  std::function<bool(quint32, int)> dropped;

protected:
  // Node number stored in the item under the point, or -1 (the value of AllCustomers) over empty
  // space, so empty space is treated like the All Customers node.
  int nodeAt(const QPoint &pos) const {
    const QTreeWidgetItem *item = itemAt(pos);
    return item ? item->data(0, Qt::UserRole).toInt() : -1;
  }
  void dragEnterEvent(QDragEnterEvent *e) override {
    if (e->mimeData()->hasFormat(kCustomerMime)) e->acceptProposedAction();
    else e->ignore();
  }
  // Only group nodes (positive numbers) accept the drag, so the cursor shows a refusal over All
  // Customers, the Customer Groups heading and empty space.
  void dragMoveEvent(QDragMoveEvent *e) override {
    if (e->mimeData()->hasFormat(kCustomerMime) && nodeAt(e->position().toPoint()) > 0) e->acceptProposedAction();
    else e->ignore();
  }
  void dropEvent(QDropEvent *e) override {
    // The drop is accepted only when the callback is set and reports that the customer joined the
    // group.
    if (dropped && dropped(e->mimeData()->data(kCustomerMime).toUInt(), nodeAt(e->position().toPoint())))
      e->acceptProposedAction();
    else e->ignore();
  }
};

} // namespace

TCustomersPage::TCustomersPage(TOrderManagerSession &session, QWidget *parent) : TOrderManagerPage(session, parent) {
  setObjectName("CustomersPage");
  btnAddGroup = AddButton("btnAddGroup");
  btnRenameGroup = AddButton("btnRenameGroup");
  btnDeleteGroup = AddButton("btnDeleteGroup");
  btnAddCustomer = AddButton("btnAddCustomer");
  btnEditCustomer = AddButton("btnEditCustomer");
  btnDeleteCustomer = AddButton("btnDeleteCustomer");
  btnSendEmail = AddButton("btnSendEmail");
  auto *split = new QSplitter(Qt::Horizontal, Body());
  auto *tree = new TGroupsTree(split);
  tree->dropped = [this](quint32 id, int node) { return DropCustomerOnNode(id, node); };
  tvwGroups = tree;
  tvwGroups->setObjectName("tvwGroups");
  tvwGroups->setHeaderHidden(true);
  tvwGroups->setAcceptDrops(true);
  tvwGroups->setDragDropMode(QAbstractItemView::DropOnly);
  tvwGroups->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvwGroups->setContextMenuPolicy(Qt::CustomContextMenu);
  tvwGroups->installEventFilter(this);
  auto *cards = new TCardView(split);
  otlkCustomerView = cards;
  otlkCustomerView->setObjectName("otlkCustomerView");
  // Top-to-bottom flow with wrapping and Adjust lays the cards out in columns that reflow when the
  // view is resized.
  otlkCustomerView->setViewMode(QListView::ListMode);
  otlkCustomerView->setFlow(QListView::TopToBottom);
  otlkCustomerView->setWrapping(true);
  otlkCustomerView->setResizeMode(QListView::Adjust);
  otlkCustomerView->setSpacing(8);
  otlkCustomerView->setDragEnabled(true);
  otlkCustomerView->setContextMenuPolicy(Qt::CustomContextMenu);
  otlkCustomerView->installEventFilter(this);
  otlkCustomerView->setStyleSheet("QListWidget::item { border: 1px solid palette(mid); padding: 4px; }"
                                  "QListWidget::item:selected { font-weight: bold; background: palette(highlight);"
                                  " color: palette(highlighted-text); }");
  split->setStretchFactor(1, 1);
  BodyLayout()->addWidget(split);

  connect(tvwGroups, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item, QTreeWidgetItem *previous) {
    if (!item) return;
    // The Customer Groups heading is only a container: selecting it restores the previous node,
    // which fires this handler again for that node.
    if (item->data(0, Qt::UserRole).toInt() == CustomerGroups) { // cannot be selected
      tvwGroups->setCurrentItem(previous);
      return;
    }
    showCards();
  });
  // Commits an in-place rename of a group node. Other code that sets node text blocks the tree's
  // signals so that it never lands here, and restoring an empty name does the same, so the restore
  // is not taken as a new rename.
  connect(tvwGroups, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item) {
    const int id = item->data(0, Qt::UserRole).toInt();
    if (id <= 0) return;
    try {
      auto group = Session().App().CustomerGroups()->ItemByID(quint32(id));
      const QString name = item->text(0).trimmed();
      if (name.isEmpty()) {
        QSignalBlocker block(tvwGroups);
        item->setText(0, group->Name());
        TMessageDlg::Warning(tr("Invalid Group Name"), this);
      } else if (name != group->Name()) {
        group->SetName(name);
        group->Update();
      }
    } catch (const kelvo::TableError &e) {
      TMessageDlg::Error(e.Message(), this);
    }
  });
  connect(tvwGroups, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    QTreeWidgetItem *item = tvwGroups->itemAt(pos);
    if (!item || item->data(0, Qt::UserRole).toInt() == AllCustomers) return;
    // The menu also opens on the Customer Groups heading, where only Add Group is enabled and the
    // selection is left as it is.
    const bool group = item->data(0, Qt::UserRole).toInt() > 0;
    if (group) tvwGroups->setCurrentItem(item);
    QMenu menu(this);
    menu.addAction(tr("Send Email"), this, &TCustomersPage::MailToGroup)->setEnabled(group);
    menu.addAction(tr("Add Group"), this, &TCustomersPage::AddGroup);
    menu.addAction(tr("Rename Group"), this, &TCustomersPage::RenameGroup)->setEnabled(group);
    menu.addAction(tr("Delete Group"), this, &TCustomersPage::DeleteGroup)->setEnabled(group);
    menu.exec(tvwGroups->viewport()->mapToGlobal(pos));
  });
  connect(otlkCustomerView, &QListWidget::itemDoubleClicked, this, &TCustomersPage::EditCustomer);
  connect(otlkCustomerView, &QListWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    if (otlkCustomerView->count() == 0) return;
    QMenu menu(this);
    menu.addAction(tr("Send Email"), this, &TCustomersPage::MailToCustomer);
    menu.addAction(tr("Add Customer"), this, &TCustomersPage::AddCustomer);
    QAction *edit = menu.addAction(tr("Edit Customer"), this, &TCustomersPage::EditCustomer);
    menu.setDefaultAction(edit);
    menu.addAction(tr("Remove Customer From Group"), this, &TCustomersPage::RemoveFromGroup)->setEnabled(SelectedNode() >= 0);
    menu.addAction(tr("Delete Customer"), this, &TCustomersPage::DeleteCustomer);
    menu.exec(otlkCustomerView->viewport()->mapToGlobal(pos));
  });
  connect(btnAddGroup, &QPushButton::clicked, this, &TCustomersPage::AddGroup);
  connect(btnRenameGroup, &QPushButton::clicked, this, &TCustomersPage::RenameGroup);
  connect(btnDeleteGroup, &QPushButton::clicked, this, &TCustomersPage::DeleteGroup);
  connect(btnAddCustomer, &QPushButton::clicked, this, &TCustomersPage::AddCustomer);
  connect(btnEditCustomer, &QPushButton::clicked, this, &TCustomersPage::EditCustomer);
  connect(btnDeleteCustomer, &QPushButton::clicked, this, &TCustomersPage::DeleteCustomer);
  connect(btnSendEmail, &QPushButton::clicked, this, [this] {
    // The shared button mails the selected group when a group node is current, and otherwise the
    // customer of the current card.
    if (SelectedNode() > 0) MailToGroup();
    else MailToCustomer();
  });
  RetranslateUi();
  InitPage();
}

TCustomersPage::~TCustomersPage() = default;

void TCustomersPage::InitPage() {
  // RebuildGroupTree already makes All Customers current with signals blocked, so no selection
  // signal fires and the cards must be built here.
  RebuildGroupTree();
  SelectNode(AllCustomers);
  showCards();
}

void TCustomersPage::RebuildGroupTree() {
  // With signals blocked, clearing and refilling the tree trigger neither showCards nor the rename
  // handler.
  QSignalBlocker block(tvwGroups);
  tvwGroups->clear();
  auto *all = new QTreeWidgetItem(tvwGroups, {tr("All Customers")});
  all->setData(0, Qt::UserRole, int(AllCustomers));
  auto *groups = new QTreeWidgetItem(tvwGroups, {tr("Customer Groups")});
  groups->setData(0, Qt::UserRole, int(CustomerGroups));
  auto collection = Session().App().CustomerGroups();
  // Groups are listed only while the groups table is open; otherwise the tree holds just the two
  // fixed nodes.
  if (collection->IsOpen()) TGroupTree::Fill(tvwGroups, groups, *collection);
  QTreeWidgetItemIterator it(groups);
  // The iterator starts at the heading and is advanced once, so every node below the heading
  // becomes renamable, but the two fixed nodes do not.
  for (++it; *it; ++it) (*it)->setFlags((*it)->flags() | Qt::ItemIsEditable);
  tvwGroups->expandAll();
  tvwGroups->setCurrentItem(all);
}

void TCustomersPage::SelectNode(int number) {
  if (QTreeWidgetItem *item = TGroupTree::Find(tvwGroups, number)) tvwGroups->setCurrentItem(item);
}

int TCustomersPage::SelectedNode() const {
  return tvwGroups->currentItem() ? tvwGroups->currentItem()->data(0, Qt::UserRole).toInt() : AllCustomers;
}

std::shared_ptr<TCustomerGroup> TCustomersPage::SelectedGroup() const {
  const int node = SelectedNode();
  // Negative node numbers are not groups, and a TableError from the lookup also yields null, so
  // callers only test for null.
  if (node <= 0) return nullptr;
  try {
    return Session().App().CustomerGroups()->ItemByID(quint32(node));
  } catch (const kelvo::TableError &) {
    return nullptr;
  }
}

void TCustomersPage::showCards() {
  // The current card's customer is remembered so that the same customer is selected again after
  // the rebuild; it is 0 when no card is current.
  const quint32 current = otlkCustomerView->currentItem() ? otlkCustomerView->currentItem()->data(Qt::UserRole).toUInt() : 0;
  otlkCustomerView->clear();
  m_shown.reset();
  // m_shown stays null when the customers table is not open, which leaves an empty card list.
  if (!Session().App().Customers()->IsOpen()) return;
  try {
    const auto group = SelectedGroup();
    m_shown = group ? group->Members() : Session().App().Customers();
    m_shown->Refresh();
    for (int i = 0; i < m_shown->Count(); ++i) {
      const auto c = m_shown->Items(i);
      auto *item = new QListWidgetItem(c->Name() + "\n" + tr("Email") + ": " + c->EmailAddress() + "\n" + tr("Phone") +
                                           ": " + c->Phone(),
                                       otlkCustomerView);
      // The identifier stored on the card ties it back to its customer for selection, drags and
      // the lookup in CurrentCustomer.
      item->setData(Qt::UserRole, int(c->ID()));
    }
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  selectCard(current);
  // If the remembered customer is no longer shown, the first card becomes current.
  if (!otlkCustomerView->currentItem() && otlkCustomerView->count() > 0) otlkCustomerView->setCurrentRow(0);
}

void TCustomersPage::selectCard(quint32 customerId) {
  for (int i = 0; i < otlkCustomerView->count(); ++i)
    if (otlkCustomerView->item(i)->data(Qt::UserRole).toUInt() == customerId) otlkCustomerView->setCurrentRow(i);
}

std::shared_ptr<TCustomer> TCustomersPage::CurrentCustomer() const {
  QListWidgetItem *item = otlkCustomerView->currentItem();
  if (!item) return nullptr;
  try {
    // The lookup goes through the customers collection, not m_shown, so it works whichever node is
    // selected.
    return Session().App().Customers()->ItemByID(item->data(Qt::UserRole).toUInt());
  } catch (const kelvo::TableError &) {
    return nullptr;
  }
}

void TCustomersPage::AddCustomer() {
  if (!Session().IsOpen()) return;
  TfrmCustomer dialog(Session(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A new customer may be in no group, so All Customers is selected. SelectNode rebuilds the cards
  // only when the node actually changes, hence the explicit showCards before the new card is
  // selected.
  SelectNode(AllCustomers);
  showCards();
  selectCard(dialog.GetCustomer()->ID());
}

void TCustomersPage::EditCustomer() {
  const auto customer = CurrentCustomer();
  if (!customer) return;
  TfrmCustomer dialog(Session(), this);
  dialog.SetCustomer(customer);
  const bool ok = dialog.exec() == QDialog::Accepted;
  showCards(); // memberships may have changed even when cancelled
  if (ok) selectCard(customer->ID());
}

void TCustomersPage::DeleteCustomer() {
  const auto customer = CurrentCustomer();
  if (!customer) return;
  if (!TMessageDlg::Confirm(tr("Are you sure you want to delete this item?"), this)) return;
  try {
    customer->Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  showCards();
}

void TCustomersPage::AddGroup() {
  if (!Session().IsOpen()) return;
  TfrmGroupProperties dialog(Session(), this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The identifier is read before the rebuild; the new node is then selected, which fires the
  // selection signal and shows that group's cards.
  const int id = int(dialog.Group()->ID());
  RebuildGroupTree();
  SelectNode(id);
}

void TCustomersPage::EditGroup() {
  const auto group = SelectedGroup();
  if (!group) return;
  TfrmGroupProperties dialog(Session(), this);
  dialog.SetGroup(group);
  if (dialog.exec() == QDialog::Accepted) {
    // Signals are blocked so that writing the new caption does not go through the rename handler.
    QSignalBlocker block(tvwGroups);
    tvwGroups->currentItem()->setText(0, group->Name());
  }
}

void TCustomersPage::RenameGroup() {
  if (SelectedNode() > 0) tvwGroups->editItem(tvwGroups->currentItem());
}

void TCustomersPage::DeleteGroup() {
  const auto group = SelectedGroup();
  if (!group) return;
  if (!TMessageDlg::Confirm(tr("Are you sure you want to delete this item?"), this)) return;
  try {
    group->Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    return;
  }
  // The rebuild leaves All Customers current with signals blocked, so the cards are rebuilt
  // explicitly.
  RebuildGroupTree();
  showCards();
}

void TCustomersPage::RemoveFromGroup() {
  const auto group = SelectedGroup();
  const auto customer = CurrentCustomer();
  if (!group || !customer) return;
  try {
    group->RemoveMember(*customer);
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
  showCards();
}

void TCustomersPage::MailToCustomer() {
  const auto customer = CurrentCustomer();
  if (!customer) return;
  // The address is checked before any window opens, so an unusable address shows the mail sender's
  // reason instead.
  if (!TEmailMessage::IsValidRecipient(customer->EmailAddress().trimmed())) {
    TMessageDlg::Error(TMailSender::InvalidAddressReason(), this);
    return;
  }
  // A message to one customer is a modeless window parented to the main window and deleted on
  // close; a group message runs modally.
  auto *message = new TfrmEmail(Session(), window());
  message->setAttribute(Qt::WA_DeleteOnClose);
  message->AddCustomerRecipient(customer);
  message->show();
}

void TCustomersPage::MailToGroup() {
  const auto group = SelectedGroup();
  if (!group) return;
  TfrmEmail message(Session(), this);
  message.AddGroupRecipient(group);
  message.exec();
}

bool TCustomersPage::DropCustomerOnNode(quint32 customerId, int node) {
  if (node <= 0) return false;
  try {
    const auto customer = Session().App().Customers()->ItemByID(customerId);
    // Selecting the target first switches the cards to that group before the member is added, so
    // showCards runs again afterwards to include the new card.
    SelectNode(node);
    Session().App().CustomerGroups()->ItemByID(quint32(node))->AddMember(*customer);
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  showCards();
  return true;
}

bool TCustomersPage::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == tvwGroups) { // while a name is edited the keys go to the editor
      // The comma operator runs the action and then returns true, which marks the key as handled
      // so the tree does not also process it.
      if (key == Qt::Key_Return || key == Qt::Key_Enter) return EditGroup(), true;
      if (key == Qt::Key_Space) return RenameGroup(), true;
      if (key == Qt::Key_Delete) return DeleteGroup(), true;
    }
    if (watched == otlkCustomerView && key == Qt::Key_Delete) return DeleteCustomer(), true;
  }
  return TOrderManagerPage::eventFilter(watched, event);
}

void TCustomersPage::RetranslateUi() {
  btnAddGroup->setText(tr("Add Group"));
  btnRenameGroup->setText(tr("Rename Group"));
  btnDeleteGroup->setText(tr("Delete Group"));
  btnAddCustomer->setText(tr("Add Customer"));
  btnEditCustomer->setText(tr("Edit Customer"));
  btnDeleteCustomer->setText(tr("Delete Customer"));
  btnSendEmail->setText(tr("Send Email"));
}
