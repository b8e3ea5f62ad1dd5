#pragma once
// "Customer Details": a customer's address, notes and groups. A new customer is stored on OK; membership
// changes made on the "Groups" page are stored at once (they stay when the dialog is cancelled).
#include <QDialog>
#include <memory>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class TCustomer;
class TOrderManagerSession;

class TfrmCustomer : public QDialog {
  Q_OBJECT
public:
  explicit TfrmCustomer(TOrderManagerSession &session, QWidget *parent = nullptr);
  // None: a new customer.
  void SetCustomer(std::shared_ptr<TCustomer> customer);
  std::shared_ptr<TCustomer> GetCustomer() const { return m_customer; }
  void accept() override;
  // The "Groups" page: the group chooser, then the customer joins the chosen group.
  void AddToGroup();
  // Removes the customer from the selected group (after asking).
  void RemoveFromGroup();

  QTabWidget *pgPages = nullptr;
  QLineEdit *edtName = nullptr, *edtAddress1 = nullptr, *edtAddress2 = nullptr, *edtCity = nullptr, *edtState = nullptr,
            *edtCountry = nullptr, *edtPostCode = nullptr, *edtPhone = nullptr, *edtFax = nullptr, *edtMobile = nullptr,
            *edtWebPage = nullptr, *edtEmail = nullptr;
  QPlainTextEdit *memNotes = nullptr;
  QListWidget *lstGroups = nullptr;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void fillGroups();
  TOrderManagerSession &m_session;
  std::shared_ptr<TCustomer> m_customer;
  QWidget *m_groupsPage = nullptr;
};
