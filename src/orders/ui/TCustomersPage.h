#pragma once
// Page 1 of the main window: the group tree ("All Customers", "Customer Groups" and the groups nested below
// it) and the customers as address cards (all of them, or the members of the selected group). A card
// dragged onto a group joins it.
#include "TOrderManagerPage.h"

#include <memory>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TCustomer;
class TCustomerGroup;
class TCustomers;

class TCustomersPage : public TOrderManagerPage {
  Q_OBJECT
public:
  enum Node { AllCustomers = -1, CustomerGroups = -2 };

  explicit TCustomersPage(TOrderManagerSession &session, QWidget *parent = nullptr);
  ~TCustomersPage() override;

  void InitPage() override;
  void RebuildGroupTree();
  // Selects the node of that number (a group's identifier, or a Node).
  void SelectNode(int number);
  int SelectedNode() const;
  std::shared_ptr<TCustomer> CurrentCustomer() const;
  std::shared_ptr<TCustomerGroup> SelectedGroup() const;

  void AddCustomer();
  void EditCustomer();
  void DeleteCustomer();
  void AddGroup();
  void EditGroup();
  void RenameGroup();
  void DeleteGroup();
  void RemoveFromGroup();
  void MailToCustomer();
  void MailToGroup();
  // A card dropped on a node: the customer joins that group (refused, false, unless it is a group node).
  bool DropCustomerOnNode(quint32 customerId, int node);

  QPushButton *btnAddGroup = nullptr;
  QPushButton *btnRenameGroup = nullptr;
  QPushButton *btnDeleteGroup = nullptr;
  QPushButton *btnAddCustomer = nullptr;
  QPushButton *btnEditCustomer = nullptr;
  QPushButton *btnDeleteCustomer = nullptr;
  QPushButton *btnSendEmail = nullptr;
  QTreeWidget *tvwGroups = nullptr;
  QListWidget *otlkCustomerView = nullptr;

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void showCards();
  void selectCard(quint32 customerId);
  std::shared_ptr<TCustomers> m_shown;
};
