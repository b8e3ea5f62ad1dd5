/*
 * Shows one order in a widget and also wraps that widget in a window of its own. TfrmOrder builds
 * a header band and a splitter holding three tabs (amounts and payment properties, customer
 * details, instructions) above a table of lines. RefreshView refills all of these from the held
 * order. When there is no order, or it is no longer connected, it hides them and shows the
 * no-order label instead. Captions are collected in m_captions in creation order so RetranslateUi
 * can set them by index, and delete, print and the e-mail link each check again that the order is
 * still connected. TfrmOrderForm adds a tool bar whose Print and Delete act on the embedded view.
 */
#include "TfrmOrder.h"

#include "ProgramFolder.h"
#include "TApp.h"
#include "TCustomers.h"
#include "TMessageDlg.h"
#include "TOrder.h"
#include "TOrderManagerSession.h"
#include "TOrderProduct.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderProperty.h"
#include "TOrderReport.h"
#include "TReportDocument.h"
#include "TfrmEmail.h"
#include "Table.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Texts from the shopper go through this label. Plain-text format keeps any markup in them from
// being rendered.
QLabel *plainLabel(QWidget *parent) {
  auto *l = new QLabel(parent);
  l->setTextFormat(Qt::PlainText);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

void showMoney(QLabel *label, double value) {
  label->setText(TOrderReport::Money(value));
  // Negative amounts are shown in red. Any other value clears the style, which matters because the
  // same labels are reused for each order shown.
  label->setStyleSheet(value < 0 ? "color: red" : QString());
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto *item = new QTableWidgetItem(text);
  // Cells can be selected but not edited.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(align);
  return item;
}

} // namespace

TfrmOrder::TfrmOrder(TOrderManagerSession &session, QWidget *parent) : QWidget(parent), m_session(session) {
  setObjectName("frmOrder");
  auto *layout = new QVBoxLayout(this);
  auto *header = new QHBoxLayout;
  // Captions are indexed by the order of these calls: 0 Order ID, 1 Customer, 2–6 the amounts,
  // 7–15 the customer fields. RetranslateUi and RefreshView (which hides 0 and 1) both depend on
  // that order.
  auto caption = [&](const char *name) {
    auto *l = new QLabel(this);
    l->setObjectName(name);
    m_captions << l;
    return l;
  };
  header->addWidget(caption("capOrderId"));
  lblOrderId = plainLabel(this);
  header->addWidget(lblOrderId);
  header->addSpacing(16);
  header->addWidget(caption("capCustomer"));
  lblCustomer = plainLabel(this);
  header->addWidget(lblCustomer);
  lblNoOrder = new QLabel(this);
  header->addWidget(lblNoOrder);
  header->addStretch();
  lblLocality = new QLabel(this);
  header->addWidget(lblLocality);
  layout->addLayout(header);

  auto *split = new QSplitter(Qt::Vertical, this);
  pgDetails = new QTabWidget(split);
  // Order details: amounts and payment details.
  auto *details = new QWidget(pgDetails);
  auto *dl = new QHBoxLayout(details);
  auto *amounts = new QFormLayout;
  for (auto [target, name] : {std::pair{&lblSubTotal, "capSubTotal"}, {&lblFreight, "capFreight"}, {&lblTax, "capTax"},
                              {&lblPromotion, "capPromotion"}, {&lblTotal, "capTotal"}}) {
    *target = plainLabel(details);
    (*target)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    amounts->addRow(caption(name), *target);
  }
  dl->addLayout(amounts);
  grdPayment = new QTableWidget(0, 2, details);
  grdPayment->setObjectName("grdPayment");
  grdPayment->horizontalHeader()->hide();
  grdPayment->verticalHeader()->hide();
  grdPayment->horizontalHeader()->setStretchLastSection(true);
  grdPayment->setFrameShape(QFrame::NoFrame);
  dl->addWidget(grdPayment, 1);
  pgDetails->addTab(details, QString());
  // Customer details, from the order.
  auto *customer = new QWidget(pgDetails);
  auto *cl = new QGridLayout(customer);
  int row = 0;
  for (auto [target, name] : {std::pair{&lblName, "capName"}, {&lblEmail, "capEmail"}, {&lblPhone, "capPhone"},
                              {&lblFax, "capFax"}, {&lblAddress, "capAddress"}, {&lblCity, "capCity"},
                              {&lblState, "capState"}, {&lblCountry, "capCountry"}, {&lblPostCode, "capPostCode"}}) {
    *target = plainLabel(customer);
    // Nine fields laid out in columns of five. Fields 0–4 go to grid columns 0 and 1, fields 5–8
    // to columns 2 and 3; for example City, field 5, lands at grid row 0, columns 2 and 3.
    cl->addWidget(caption(name), row % 5, (row / 5) * 2);
    cl->addWidget(*target, row % 5, (row / 5) * 2 + 1);
    ++row;
  }
  // Only the e-mail label is rich text, since it holds a link; RefreshView escapes the address
  // before wrapping it in the link.
  lblEmail->setTextFormat(Qt::RichText);
  lblEmail->setCursor(Qt::PointingHandCursor);
  lblEmail->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // The link target is only a placeholder. Activating it just calls MailToShownAddress, which
  // reads the address from the order again.
  connect(lblEmail, &QLabel::linkActivated, this, [this] { MailToShownAddress(); });
  pgDetails->addTab(customer, QString());
  memInstructions = new QPlainTextEdit(pgDetails);
  memInstructions->setReadOnly(true);
  pgDetails->addTab(memInstructions, QString());

  grdLines = new QTableWidget(0, 7, split);
  grdLines->setObjectName("grdLines");
  grdLines->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdLines->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdLines->horizontalHeader()->setStretchLastSection(true);
  grdLines->verticalHeader()->hide();
  layout->addWidget(split, 1);
  RetranslateUi();
  RefreshView();
}

void TfrmOrder::SetOrder(std::shared_ptr<TOrder> order) {
  m_order = std::move(order);
  RefreshView();
}

void TfrmOrder::RefreshView() {
  std::shared_ptr<TOrder> order = m_order;
  // A disconnected order is shown as no order, but m_order keeps its reference, so a later refresh
  // checks the connection again.
  if (order && !order->IsConnected()) order.reset();
  const bool any = order != nullptr;
  // Only the first two captions (Order ID, Customer) are hidden here. The remaining captions sit
  // inside pgDetails, which is hidden as a whole.
  for (QLabel *c : {m_captions.value(0), m_captions.value(1)}) c->setVisible(any);
  lblOrderId->setVisible(any);
  lblCustomer->setVisible(any);
  lblLocality->setVisible(any);
  lblNoOrder->setVisible(!any);
  pgDetails->setVisible(any);
  grdLines->setVisible(any);
  // Both tables are emptied before the early return, so no rows from an earlier order remain.
  grdPayment->setRowCount(0);
  grdLines->setRowCount(0);
  if (!any) return;
  // A TableError stops the filling at that point and is reported. Fields not reached yet keep the
  // texts they had before.
  try {
    lblOrderId->setText(QString::number(order->ID()));
    lblCustomer->setText(order->CustomerName());
    switch (order->Locality()) {
    case TOrder::Local: lblLocality->setText(tr("Local Order")); break;
    case TOrder::Domestic: lblLocality->setText(tr("Domestic Order")); break;
    case TOrder::International: lblLocality->setText(tr("International Order")); break;
    // Any other locality value is shown as unknown.
    default: lblLocality->setText(tr("Unknown Location"));
    }
    showMoney(lblSubTotal, order->SubTotal());
    showMoney(lblFreight, order->Freight());
    showMoney(lblTax, order->Tax());
    showMoney(lblPromotion, order->Promotion());
    showMoney(lblTotal, order->Total());
    const auto properties = order->Properties();
    for (int i = 0; i < properties->Count(); ++i) {
      const auto p = properties->Items(i);
      grdPayment->insertRow(i);
      grdPayment->setItem(i, 0, cell(p->Key()));
      grdPayment->setItem(i, 1, cell(p->Value()));
    }
    lblName->setText(order->CustomerName());
    const QString email = order->EmailAddress();
    // The address is HTML-escaped because this label is rich text. An empty address gives no link
    // at all.
    lblEmail->setText(email.isEmpty() ? QString() : "<a href=\"#\">" + email.toHtmlEscaped() + "</a>");
    lblPhone->setText(order->Phone());
    lblFax->setText(order->Fax());
    // The two address lines are always joined with a newline, even when the second one is empty.
    lblAddress->setText(order->Address1() + "\n" + order->Address2());
    lblCity->setText(order->City());
    lblState->setText(order->State());
    lblCountry->setText(order->Country());
    lblPostCode->setText(order->PostCode());
    memInstructions->setPlainText(order->Instructions());
    const auto lines = order->Products();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < lines->Count(); ++i) {
      const auto l = lines->Items(i);
      grdLines->insertRow(i);
      grdLines->setItem(i, 0, cell(l->ProductCode()));
      grdLines->setItem(i, 1, cell(l->Product()));
      grdLines->setItem(i, 2, cell(TOrderReport::Money(l->UnitPrice()), right));
      grdLines->setItem(i, 3, cell(TOrderReport::TaxPercent(l->TaxRate()), right));
      grdLines->setItem(i, 4, cell(QString::number(l->Quantity()), right));
      // The line subtotal is not stored on the line; TOrderReport computes it from unit price,
      // quantity and tax rate.
      grdLines->setItem(i, 5, cell(TOrderReport::Money(TOrderReport::LineSubTotal(l->UnitPrice(), l->Quantity(), l->TaxRate())), right));
      grdLines->setItem(i, 6, cell(l->CustomFields()));
    }
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
  }
}

bool TfrmOrder::DeleteOrder() {
  // With no order, or a disconnected one, nothing is asked and false is returned.
  if (!m_order || !m_order->IsConnected()) return false;
  if (!TMessageDlg::Confirm(tr("Are you sure you wish to delete this order?"), this)) return false;
  // Deleted through a reference of its own: the view may be given the next order while the delete runs.
  const std::shared_ptr<TOrder> order = m_order;
  try {
    order->Delete();
  } catch (const kelvo::TableError &e) {
    TMessageDlg::Error(e.Message(), this);
    return false;
  }
  // The reference is cleared only if the view still holds the deleted order; an order set in the
  // meantime is kept.
  if (m_order == order) m_order.reset();
  RefreshView();
  // Emitted after the refresh, so receivers find the view already updated.
  emit OrderDeleted();
  return true;
}

QString TfrmOrder::ReportHtml() const {
  if (!m_order || !m_order->IsConnected()) return QString();
  // The report is built from the order, the merchant's properties and the program folder.
  return TOrderReport::Html(*m_order, m_session.App().Merchant(), kelvo::ProgramFolder());
}

void TfrmOrder::PrintOrder() {
  const QString html = ReportHtml();
  // An empty report, meaning there is no connected order, opens no preview.
  if (!html.isEmpty()) TReportDocument::PrintPreview(html, this);
}

void TfrmOrder::MailToShownAddress() {
  if (!m_order || !m_order->IsConnected()) return;
  // The address is trimmed before it is used for both the customer lookup and the mailto link.
  const QString address = m_order->EmailAddress().trimmed();
  if (address.isEmpty()) return;
  // The customer of exactly this address (a bound lookup), else the mail program on the address alone.
  const auto customers = m_session.App().Customers();
  std::shared_ptr<TCustomer> found;
  // Linear scan comparing addresses without regard to case; the loop stops at the first match.
  for (int i = 0; i < customers->Count() && !found; ++i)
    if (customers->Items(i)->EmailAddress().compare(address, Qt::CaseInsensitive) == 0) found = customers->Items(i);
  if (found) {
    // The message window is modal and is destroyed before this returns; whether it was sent is not
    // checked.
    TfrmEmail message(m_session, this);
    message.AddCustomerRecipient(found);
    message.exec();
    return;
  }
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(address, QUrl::DecodedMode); // "?" and "&" are encoded: no header or body rides along
  QDesktopServices::openUrl(url);
}

void TfrmOrder::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    // The view is refilled after retranslating because RefreshView itself sets translated texts,
    // such as the locality.
    RefreshView();
  }
  QWidget::changeEvent(event);
}

void TfrmOrder::RetranslateUi() {
  const QStringList captions{tr("Order ID"), tr("Customer"), tr("Sub-Total"), tr("Freight"), tr("Inc. Tax"),
                             tr("Promotions"), tr("Total"), tr("Name"), tr("Email"), tr("Phone"), tr("Fax"),
                             tr("Address"), tr("City"), tr("State"), tr("Country"), tr("Zip/Post Code")};
  // Sets as many captions as both lists hold. This list's order must match the order in which the
  // constructor created the captions.
  for (int i = 0; i < m_captions.size() && i < captions.size(); ++i) m_captions[i]->setText(captions[i]);
  lblNoOrder->setText(tr("No Order Selected"));
  // Tab indices follow the order of addTab: details, customer, instructions.
  pgDetails->setTabText(0, tr("Order Details"));
  pgDetails->setTabText(1, tr("Customer Details"));
  pgDetails->setTabText(2, tr("Instructions"));
  grdLines->setHorizontalHeaderLabels({tr("Product Code"), tr("Product Name"), tr("Unit Price"), tr("Tax"),
                                       tr("Quantity"), tr("SubTotal"), tr("Custom Fields")});
}

TfrmOrderForm::TfrmOrderForm(TOrderManagerSession &session, QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmOrderForm");
  // The window deletes itself on close, so a caller must not use its pointer after that.
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QToolBar(this);
  actClose = bar->addAction(tr("Close"), this, &QWidget::close);
  actClose->setToolTip(tr("Close this window"));
  actPrint = bar->addAction(tr("Print"));
  actPrint->setToolTip(tr("Print the current order"));
  actDelete = bar->addAction(tr("Delete"));
  actDelete->setToolTip(tr("Delete this order"));
  layout->addWidget(bar);
  m_view = new TfrmOrder(session, this);
  layout->addWidget(m_view, 1);
  connect(actPrint, &QAction::triggered, m_view, &TfrmOrder::PrintOrder);
  connect(actDelete, &QAction::triggered, this, [this] {
    // The window closes only when the delete went through. A cancel or an error leaves it open.
    if (m_view->DeleteOrder()) close();
  });
  resize(760, 560);
}

void TfrmOrderForm::ShowOrder(std::shared_ptr<TOrder> order) {
  // A null order leaves only the prefix in the title, and the view then shows no order.
  setWindowTitle(tr("Order ID: ") + (order ? QString::number(order->ID()) : QString()));
  m_view->SetOrder(std::move(order));
}
