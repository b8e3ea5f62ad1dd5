/*
 * Builds two dialogs over the application's customer groups. TfrmGroupProperties shows a name
 * field and a tree of the groups, filled by TGroupTree under a root item of its own. SetGroup
 * loads a group, or blanks the form for a new one. accept then either renames the existing group
 * or adds a new one under the chosen parent, writing it with Update; a table error is shown and
 * keeps the dialog open. TfrmGroupSelect shows the same tree without that root and turns the
 * current item's stored ID back into a group.
 */
#include "TfrmGroupProperties.h"

#include "TApp.h"
#include "TCustomerGroup.h"
#include "TCustomerGroups.h"
#include "TGroupTree.h"
#include "TMessageDlg.h"
#include "TOrderManagerSession.h"
#include "Table.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Marker stored in the root item's user data. accept only sets a parent for values above zero, so
// choosing the root leaves a new group at the top level.
constexpr int kRoot = -3;
}

TfrmGroupProperties::TfrmGroupProperties(TOrderManagerSession &session, QWidget *parent)
    : QDialog(parent), m_session(session) {
  setObjectName("frmGroupProperties");
  auto *layout = new QVBoxLayout(this);
  auto *tabs = new QTabWidget(this);
  auto *page = new QWidget(tabs);
  auto *form = new QFormLayout(page);
  edtName = new QLineEdit(page);
  edtName->setObjectName("edtName");
  form->addRow(tr("Group Name"), edtName);
  tvwParent = new QTreeWidget(page);
  tvwParent->setObjectName("tvwParent");
  tvwParent->setHeaderHidden(true);
  tvwParent->setItemsExpandable(false);
  form->addRow(tr("Parent Group"), tvwParent);
  tabs->addTab(page, tr("Properties"));
  layout->addWidget(tabs);
  auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &TfrmGroupProperties::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(box);
  // The root is created before Fill so that it is top-level item 0, the item SetGroup selects for
  // a new group and for a parent it cannot find.
  auto *root = new QTreeWidgetItem(tvwParent, {tr("Customer Groups")});
  root->setData(0, Qt::UserRole, kRoot);
  TGroupTree::Fill(tvwParent, root, *session.App().CustomerGroups());
  tvwParent->expandAll();
  // Starts in the new-group state: empty name, tree enabled, root selected.
  SetGroup(nullptr);
}

void TfrmGroupProperties::SetGroup(std::shared_ptr<TCustomerGroup> group, bool readOnlyName) {
  m_group = std::move(group);
  if (!m_group) {
    setWindowTitle(tr("New Group"));
    edtName->clear();
    tvwParent->setEnabled(true);
    tvwParent->setCurrentItem(tvwParent->topLevelItem(0));
  } else {
    setWindowTitle(tr("Group: ") + m_group->Name());
    edtName->setText(m_group->Name());
    // A parent ID of zero means top level. An ID not found in the tree also falls back to the root
    // item.
    QTreeWidgetItem *parent = m_group->ParentGroupID() ? TGroupTree::Find(tvwParent, int(m_group->ParentGroupID())) : nullptr;
    tvwParent->setCurrentItem(parent ? parent : tvwParent->topLevelItem(0));
    // accept never changes an existing group's parent, so the tree only shows it and is locked.
    tvwParent->setEnabled(false);
  }
  // The flag both locks and greys the name. If the dialog is still accepted, the name is unchanged
  // and nothing is written.
  edtName->setReadOnly(readOnlyName);
  edtName->setEnabled(!readOnlyName);
  edtName->setFocus();
}

void TfrmGroupProperties::accept() {
  const QString name = edtName->text().trimmed();
  // The name is trimmed first, so a name of only spaces is rejected and the dialog stays open with
  // focus on the field.
  if (name.isEmpty()) {
    TMessageDlg::Warning(tr("Invalid Group Name"), this);
    edtName->setFocus();
    return;
  }
  try {
    if (m_group) {
      // Only a changed name is written; accepting the same name makes no Update call.
      if (m_group->Name() != name) {
        m_group->SetName(name);
        m_group->Update();
      }
    } else {
      auto group = m_session.App().CustomerGroups()->Add();
      group->SetName(name);
      // The current item's user data is read as the parent ID. The root's kRoot, or no current
      // item (0), fails the check below and leaves no parent set.
      const int parent = tvwParent->currentItem() ? tvwParent->currentItem()->data(0, Qt::UserRole).toInt() : 0;
      if (parent > 0) group->SetParentGroupID(quint32(parent));
      group->Update();
      m_group = group;
    }
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    return;
  }
  QDialog::accept();
}

TfrmGroupSelect::TfrmGroupSelect(TOrderManagerSession &session, QWidget *parent) : QDialog(parent), m_session(session) {
  setObjectName("frmGroupSelect");
  setWindowTitle(tr("Select A Group"));
  auto *layout = new QVBoxLayout(this);
  auto *tabs = new QTabWidget(this);
  tvwGroups = new QTreeWidget(tabs);
  tvwGroups->setObjectName("tvwGroups");
  tvwGroups->setHeaderHidden(true);
  // Unlike the properties dialog, no root item is passed here.
  TGroupTree::Fill(tvwGroups, nullptr, *session.App().CustomerGroups());
  tvwGroups->expandAll();
  tabs->addTab(tvwGroups, tr("Groups"));
  layout->addWidget(tabs);
  auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Double-clicking an item accepts the dialog, the same as OK.
  connect(tvwGroups, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  layout->addWidget(box);
}

std::shared_ptr<TCustomerGroup> TfrmGroupSelect::SelectedGroup() const {
  // With nothing selected there is no group to return.
  if (!tvwGroups->currentItem()) return nullptr;
  try {
    return m_session.App().CustomerGroups()->ItemByID(tvwGroups->currentItem()->data(0, Qt::UserRole).toUInt());
  } catch (const std::exception &) {
    return nullptr;
  }
}
