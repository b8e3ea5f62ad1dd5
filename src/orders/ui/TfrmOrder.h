#pragma once
// The order view: one order in full (header band, amounts and payment details, the customer's details, the
// instructions, the lines). It holds a shared reference to the order it shows, or none ("No Order Selected").
// Texts from the shopper are shown as plain text; the e-mail address is a link that writes to the customer
// of that address, or opens the mail program on the address alone.
#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class TOrder;
class TOrderManagerSession;

class TfrmOrder : public QWidget {
  Q_OBJECT
public:
  explicit TfrmOrder(TOrderManagerSession &session, QWidget *parent = nullptr);

  void SetOrder(std::shared_ptr<TOrder> order);
  std::shared_ptr<TOrder> GetOrder() const { return m_order; }
  void RefreshView();
  // Asks "Are you sure you wish to delete this order?"; true when the order was deleted.
  bool DeleteOrder();
  // The report in the print preview (nothing without an order).
  void PrintOrder();
  // The report of the order shown (empty without one).
  QString ReportHtml() const;
  // The e-mail link: a message to the customer of that address, else the mail program.
  void MailToShownAddress();

  QLabel *lblOrderId = nullptr;
  QLabel *lblCustomer = nullptr;
  QLabel *lblLocality = nullptr;
  QLabel *lblNoOrder = nullptr;
  QTabWidget *pgDetails = nullptr;
  QLabel *lblSubTotal = nullptr, *lblFreight = nullptr, *lblTax = nullptr, *lblPromotion = nullptr, *lblTotal = nullptr;
  QTableWidget *grdPayment = nullptr;
  QLabel *lblName = nullptr, *lblEmail = nullptr, *lblPhone = nullptr, *lblFax = nullptr, *lblAddress = nullptr,
         *lblCity = nullptr, *lblState = nullptr, *lblCountry = nullptr, *lblPostCode = nullptr;
  QPlainTextEdit *memInstructions = nullptr;
  QTableWidget *grdLines = nullptr;

signals:
  void OrderDeleted();

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  TOrderManagerSession &m_session;
  std::shared_ptr<TOrder> m_order;
  QList<QLabel *> m_captions;
};

// An order in a window of its own (modeless, frees itself when closed).
class TfrmOrderForm : public QWidget {
  Q_OBJECT
public:
  explicit TfrmOrderForm(TOrderManagerSession &session, QWidget *parent = nullptr);
  void ShowOrder(std::shared_ptr<TOrder> order);
  TfrmOrder *View() const { return m_view; }
  class QAction *actClose = nullptr, *actPrint = nullptr, *actDelete = nullptr;

private:
  TfrmOrder *m_view;
};
