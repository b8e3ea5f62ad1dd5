#pragma once
// The group dialog ("New Group" / "Group: NAME"): the group's name and, for a new group, its parent chosen in
// a tree of the groups. TfrmGroupSelect ("Select A Group") chooses one group.
#include <QDialog>
#include <memory>

class QLineEdit;
class QTreeWidget;
class TCustomerGroup;
class TOrderManagerSession;

class TfrmGroupProperties : public QDialog {
  Q_OBJECT
public:
  explicit TfrmGroupProperties(TOrderManagerSession &session, QWidget *parent = nullptr);
  // None: a new group.
  void SetGroup(std::shared_ptr<TCustomerGroup> group, bool readOnlyName = false);
  // The group made or edited (after OK).
  std::shared_ptr<TCustomerGroup> Group() const { return m_group; }
  void accept() override;

  QLineEdit *edtName = nullptr;
  QTreeWidget *tvwParent = nullptr;

private:
  TOrderManagerSession &m_session;
  std::shared_ptr<TCustomerGroup> m_group;
};

class TfrmGroupSelect : public QDialog {
  Q_OBJECT
public:
  explicit TfrmGroupSelect(TOrderManagerSession &session, QWidget *parent = nullptr);
  std::shared_ptr<TCustomerGroup> SelectedGroup() const;
  QTreeWidget *tvwGroups = nullptr;

private:
  TOrderManagerSession &m_session;
};
