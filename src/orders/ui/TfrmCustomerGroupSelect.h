#pragma once
// "Select a Customer or Group": the message window's chooser of a recipient, customers with their address
// and groups with their number of members.
#include <QDialog>
#include <memory>

class QRadioButton;
class QTreeWidget;
class TCustomer;
class TCustomerGroup;
class TOrderManagerSession;

class TfrmCustomerGroupSelect : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCustomerGroupSelect(TOrderManagerSession &session, QWidget *parent = nullptr);
  // The chosen customer ("Customer" checked) or group ("Group" checked); null otherwise.
  std::shared_ptr<TCustomer> SelectedCustomer() const;
  std::shared_ptr<TCustomerGroup> SelectedGroup() const;

  QRadioButton *rbCustomer = nullptr;
  QRadioButton *rbGroup = nullptr;
  QTreeWidget *lvCustomers = nullptr;
  QTreeWidget *lvGroups = nullptr;

private:
  void updateEnabled();
  TOrderManagerSession &m_session;
};
