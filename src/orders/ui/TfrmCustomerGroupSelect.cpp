/*
 * Lets the user pick one customer or one group from two side-by-side lists, filled once at
 * construction from the application's customer and group sets. Two radio buttons decide which list
 * counts. Pressing an item checks its list's button, and only the checked button's list is drawn
 * in full colour. Each item keeps its record's ID in Qt::UserRole, which SelectedCustomer and
 * SelectedGroup use to look the record up again.
 */
#include "TfrmCustomerGroupSelect.h"

#include "TApp.h"
#include "TCustomer.h"
#include "TCustomerGroup.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TOrderManagerSession.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QTreeWidget>

TfrmCustomerGroupSelect::TfrmCustomerGroupSelect(TOrderManagerSession &session, QWidget *parent)
    : QDialog(parent), m_session(session) {
  setObjectName("frmCustomerGroupSelect");
  setWindowTitle(tr("Select a Customer or Group"));
  auto *layout = new QGridLayout(this);
  rbCustomer = new QRadioButton(tr("Customer"), this);
  rbGroup = new QRadioButton(tr("Group"), this);
  rbCustomer->setChecked(true);
  lvCustomers = new QTreeWidget(this);
  lvCustomers->setObjectName("lvCustomers");
  lvCustomers->setRootIsDecorated(false);
  lvCustomers->setHeaderLabels({tr("Customer"), tr("Email Address")});
  lvGroups = new QTreeWidget(this);
  lvGroups->setObjectName("lvGroups");
  lvGroups->setRootIsDecorated(false);
  lvGroups->setHeaderLabels({tr("Group"), tr("Members")});
  layout->addWidget(rbCustomer, 0, 0);
  layout->addWidget(rbGroup, 0, 1);
  layout->addWidget(lvCustomers, 1, 0);
  layout->addWidget(lvGroups, 1, 1);
  auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(box, 2, 0, 1, 2);
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
  const auto customers = session.App().Customers();
  for (int i = 0; i < customers->Count(); ++i) {
    const auto c = customers->Items(i);
    auto *item = new QTreeWidgetItem(lvCustomers, {c->Name(), c->EmailAddress()});
    // Stored as int; SelectedCustomer reads it back with toUInt.
    item->setData(0, Qt::UserRole, int(c->ID()));
  }
  const auto groups = session.App().CustomerGroups();
  for (int i = 0; i < groups->Count(); ++i) {
    const auto g = groups->Items(i);
    // The member count is read once here and is not updated while the dialog is open.
    auto *item = new QTreeWidgetItem(lvGroups, {g->Name(), QString::number(g->Members()->Count())});
    item->setData(0, Qt::UserRole, int(g->ID()));
  }
  // Both lists get the same wiring: pressing an item checks that list's radio button, and a
  // double-click accepts. radio is copied into an init-capture because C++17 lambdas cannot
  // capture structured bindings.
  for (auto [list, radio] : {std::pair{lvCustomers, rbCustomer}, {lvGroups, rbGroup}}) {
    connect(list, &QTreeWidget::itemPressed, this, [radio = radio] { radio->setChecked(true); });
    connect(list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
  }
  // Only rbCustomer is connected: the two buttons are auto-exclusive siblings, so any change of
  // choice toggles rbCustomer as well.
  connect(rbCustomer, &QRadioButton::toggled, this, &TfrmCustomerGroupSelect::updateEnabled);
  updateEnabled();
  resize(560, 360);
}

void TfrmCustomerGroupSelect::updateEnabled() {
  // The list of the unchecked button is greyed but still takes a click, which checks its button.
  lvCustomers->setStyleSheet(rbCustomer->isChecked() ? QString() : "color: gray");
  lvGroups->setStyleSheet(rbGroup->isChecked() ? QString() : "color: gray");
}

std::shared_ptr<TCustomer> TfrmCustomerGroupSelect::SelectedCustomer() const {
  // Null when Group is checked or no customer row is current. A lookup that throws any
  // std::exception also gives null.
  if (!rbCustomer->isChecked() || !lvCustomers->currentItem()) return nullptr;
  try {
    return m_session.App().Customers()->ItemByID(lvCustomers->currentItem()->data(0, Qt::UserRole).toUInt());
  } catch (const std::exception &) {
    return nullptr;
  }
}

std::shared_ptr<TCustomerGroup> TfrmCustomerGroupSelect::SelectedGroup() const {
  // Null when Customer is checked or no group row is current, and null when the lookup throws.
  if (!rbGroup->isChecked() || !lvGroups->currentItem()) return nullptr;
  try {
    return m_session.App().CustomerGroups()->ItemByID(lvGroups->currentItem()->data(0, Qt::UserRole).toUInt());
  } catch (const std::exception &) {
    return nullptr;
  }
}
